// The codec's acceptance over each family's plan, for every sample model of
// the family: two-way fields survive settings -> image -> settings, each
// default image survives image -> settings -> image, writing never touches a
// bit outside the owned map, and two steps write the same bits only where
// the format says so. The tests take the rows from the tables, so they hold
// whatever the sections carry; a family's row below names what is its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "tests/settings/core/image/codec_fixture.h"
#include "tests/settings/core/image/family_a/a_samples.h"
#include "tests/support/family_samples.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// A field the plan writes and reads but that does not come back as written.
struct OneWayField {
  const char* name;
  const char* reason;
  std::string_view onlyFor = {};  // a product rule; empty: every model
};

// Bits two steps may both write for one model; the later step's value stands.
struct SharedBits {
  int first, last;
  uint8_t mask;
  const char* why;
};

// A record with every key on and the series it is written for.
struct FullyEnabled {
  SETTINGS (*record)(int interfaceType);
  std::vector<std::string_view> series;
};

// The shared bits of every family's format.
const SharedBits kSharedBits[] = {
    {14, 14, 0xC0, "Codabar and the reading-mode bits"},
    {17, 17, 0x08, "the serial ACK/NAK bit under the Bluetooth communication mode"},
    {52, 52, 0xFF, "double-read prevention and the reading-control time"},
    {368, 375, 0xFF, "the keyboard header and terminator under the Bluetooth destination"},
    {512, 558, 0xFF, "the user code marks and the pages that share their cells"},
    {906, 906, 0xFF, "the eco mode, written from one setting by exposure and option sections"},
};

struct FamilyAcceptanceCase {
  char family;
  const ImageFamily& (*image)();
  std::vector<OneWayField> oneWay;
  std::vector<SharedBits> shared;  // the family's own, beside the common ones
  FullyEnabled fullyEnabled;
  // Steps of the family's own that the round trip must go through.
  std::vector<const char*> ownForms;
};

const OneWayField kConnectKind = {
    "Bluetooth.connectKind",
    "the no-change capability with connection method 0 reads every mode back as no change, and "
    "an adapter entry needs a device text of six characters"};

const FamilyAcceptanceCase kFamilyA = {
    'A',
    FamilyAImage,
    {kConnectKind,
     {"MarkerPos.mode", "a model without the second point-scanning mode reads mode 2 back as 1"},
     {"Triger.mode",
      "the lean HN57 keeps its trigger byte without [TRIGGER] MODE: written only under the key, "
      "read always",
      a_rule::kLeanHn57},
     {"Adf.condCode",
      "the lean HN57 keeps its ADF bytes without [ADF] MODE: written only under the key, read "
      "always",
      a_rule::kLeanHn57}},
    {{46, 46, 0xFF, "the Special USB DEFAULT time and the trigger byte of WP4 models"},
     {47, 47, 0xFF, "the DPM brightness level under the Special USB times of WP4 models"},
     {80, 80, 0x02, "exposure sensor under the read target (pinned in the family's tests)"}},
    // Every key on, on each interface and with either series form.
    {FullyEnabledA, {"WP43", "RV41"}},
    {},
};

const FamilyAcceptanceCase kFamilyB = {
    'B',
    FamilyBImage,
    {kConnectKind},
    {{80, 80, 0x02, "exposure sensor under the reading subject (pinned in the family's tests)"},
     {20, 20, 0xFF,
      "the serial ACK/NAK time under the Bluetooth link's, whose page stands in the serial "
      "page's place"}},
    {[](int type) { return FullyEnabledRecord(type); }, {""}},
    {"ConvertUsbKeyboardB", "ConvertSpUsbB", "ConvertDecodeB", "ConvertExposureB",
     "ConvertReadingSubjectB", "ConvertPointScanningB", "ConvertDataOutputB", "ConvertDataCompareB",
     "ConvertBluetoothB"},
};

class FamilyAcceptance : public ::testing::TestWithParam<const FamilyAcceptanceCase*> {
 protected:
  const FamilyAcceptanceCase& Case() const { return *GetParam(); }
  const ImageFamily& ImageOf() const { return Case().image(); }
  int Size() const { return ImageOf().ImageSize(); }
  const std::vector<FamilySample>& Samples() const { return FamilySamples(Case().family); }

  bool IsOneWay(const std::string& name, const FamilySample& sample) const {
    for (const OneWayField& f : Case().oneWay)
      if (name == f.name &&
          (f.onlyFor.empty() || ImageOf().modelRules().In(f.onlyFor, sample.Env().seriesName)))
        return true;
    return false;
  }

  uint8_t AllowedSharedBits(int byte, const ParamImageEnv& env) const {
    // The model's last line and the no-change area that follows its first byte.
    const int first = LastLineInfoByte(env);
    if (byte >= first && byte <= first + 16) return 0xFF;
    uint8_t mask = 0;
    auto add = [&](const SharedBits& b) {
      if (byte >= b.first && byte <= b.last) mask |= b.mask;
    };
    for (const SharedBits& b : kSharedBits) add(b);
    for (const SharedBits& b : Case().shared) add(b);
    return mask;
  }

  // The bits of more than one step in a write with this record, outside the
  // shared bits, as "byte n bits 0x..; ".
  std::string UnexpectedOverlaps(const SETTINGS& s, const Image& base,
                                 const ParamImageEnv& env) const {
    std::map<const Converter*, Image> bits;
    for (const Row* row : TraceRows(s, kDirWrite, base, env)) {
      if (row->access == Access::ReadOnly) continue;
      Image& mine = bits.try_emplace(ConverterIn(ImageOf(), row), Image(Size(), 0)).first->second;
      AddRowFootprint(*row, s, env, mine);
    }
    Image seen(Size(), 0), twice(Size(), 0);
    for (const auto& [converter, mine] : bits)
      for (int n = 0; n < Size(); ++n) {
        twice[n] |= seen[n] & mine[n];
        seen[n] |= mine[n];
      }
    std::string unexpected;
    for (int n = 0; n < Size(); ++n) {
      const uint8_t other = twice[n] & ~AllowedSharedBits(n, env);
      if (!other) continue;
      char text[32];
      std::snprintf(text, sizeof text, "byte %d bits 0x%02X; ", n, other);
      unexpected += text;
    }
    return unexpected;
  }
};

// A sample's record made ready for the round trip: the switches that other
// fields are written only under are on.
SETTINGS RoundTripStart(const FamilySample& sample) {
  SETTINGS s = sample.Settings();
  s.Codabar.read = s.Code39.read = s.Interleaved.read = s.Standard.read = 1;
  s.Code39.toCode32 = 1;
  s.QrCode.readOff = 0;
  s.Bluetooth.connectMethod = 1;
  return s;
}

TEST_P(FamilyAcceptance, TwoWayFieldsSurviveSettingsImageSettings) {
  size_t tested = 0;
  std::set<std::string> replaced;
  for (const FamilySample& sample : Samples()) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    const SETTINGS start = RoundTripStart(sample);
    const Image& base = sample.defaults.image;
    const auto written = TraceRows(start, kDirWrite, base, env);
    const auto read = TraceRows(start, kDirRead, base, env);
    const std::set<const Row*> readSet(read.begin(), read.end());
    for (size_t i = 0; i < written.size(); ++i) {
      const Row& row = *written[i];
      if (!row.field || row.access != Access::Both || !readSet.count(&row)) continue;
      if (IsOneWay(row.name, sample)) continue;
      const std::vector<int32_t> values = RoundTripValues(row);
      if (values.empty()) continue;
      // A later row that writes the same bits decides them.
      Image mine(base.size(), 0), later(base.size(), 0);
      AddRowFootprint(row, start, env, mine);
      for (size_t j = i + 1; j < written.size(); ++j)
        if (written[j] != &row) AddRowFootprint(*written[j], start, env, later);
      if (Overlaps(mine, later)) continue;
      for (int32_t v : values) {
        SETTINGS s = start;
        SetField(row, s, v);
        Image image = base;
        EXPECT_TRUE(SettingsToParamImage(image, s, env)) << row.name << " = " << v;
        SETTINGS back = start;
        SetField(row, back, v == values.front() ? values.back() : values.front());
        EXPECT_TRUE(ParamImageToSettings(image, back, env)) << row.name;
        EXPECT_EQ(GetField(row, back), v) << row.name << " at byte " << row.byte;
      }
      if (const Converter* c = ConverterIn(ImageOf(), &row)) replaced.insert(c->name);
      ++tested;
    }
  }
  std::printf("round-tripped %zu fields over the samples\n", tested);
  EXPECT_GT(tested, 0u);
  for (const char* name : Case().ownForms) EXPECT_TRUE(replaced.count(name)) << name;
}

TEST_P(FamilyAcceptance, DefaultImagesSurviveImageSettingsImage) {
  for (const FamilySample& sample : Samples()) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    const Image& image = sample.defaults.image;
    SETTINGS s = sample.Settings();
    ASSERT_TRUE(ParamImageToSettings(image, s, env));
    Image out(image.size(), 0);
    ASSERT_TRUE(WriteParamImageFromBase(image, out, s, env));
    const size_t stored = static_cast<size_t>(sample.defaults.lines) * kParamLineBytes;
    for (size_t n = 0; n < stored; ++n) EXPECT_EQ(out[n], image[n]) << "byte " << n;
  }
}

TEST_P(FamilyAcceptance, WritingNeverChangesABitOutsideTheOwnedMap) {
  for (const FamilySample& sample : Samples()) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    const Image owned = OwnedBitsMap(env);
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      const Image base = RandomImage(seed, Size());
      SETTINGS s = sample.Settings();
      ParamImageToSettings(RandomImage(seed + 100, Size()), s, env);
      Image image = base;
      SettingsToParamImage(image, s, env);
      for (size_t n = 0; n < image.size(); ++n)
        ASSERT_EQ((image[n] ^ base[n]) & ~owned[n], 0) << "byte " << n << " seed " << seed;
    }
  }
}

TEST_P(FamilyAcceptance, OnlyTheFormatsOverlapsAreWrittenTwice) {
  for (const FamilySample& sample : Samples()) {
    SCOPED_TRACE(sample.Name());
    EXPECT_EQ(UnexpectedOverlaps(sample.Settings(), sample.defaults.image, sample.Env()), "")
        << "bits two steps write";
  }
  for (int type : {0, 1, 2})
    for (std::string_view series : Case().fullyEnabled.series) {
      SCOPED_TRACE(std::to_string(type) + " " + std::string(series));
      ParamImageEnv env(ImageOf(), 65);
      env.seriesName = series;
      EXPECT_EQ(UnexpectedOverlaps(Case().fullyEnabled.record(type), Image(Size(), 0), env), "")
          << "bits two steps write";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyAcceptance, ::testing::Values(&kFamilyA, &kFamilyB),
                         [](const auto& info) { return std::string(1, info.param->family); });

}  // namespace
}  // namespace tarnel::testing
