// The codec's acceptance over family A's plan, for every family-A sample
// model: two-way fields survive settings -> image -> settings, each default
// image survives image -> settings -> image, writing never touches a bit
// outside the owned map, and two steps write the same bits only where the
// format says so. The tests take the rows from the tables, so they hold
// whatever the sections carry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "a_samples.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// Fields the plan writes and reads but that do not come back as written.
struct OneWayField {
  const char* name;
  const char* reason;
  std::string_view onlyFor = {};  // a product rule; empty: every model
};
const OneWayField kOneWayFields[] = {
    {"Bluetooth.connectKind",
     "the no-change capability with connection method 0 reads every mode back as no change, "
     "and an adapter entry needs a device text of six characters"},
    {"MarkerPos.mode", "a model without the second point-scanning mode reads mode 2 back as 1"},
    {"Triger.mode",
     "the lean HN57 keeps its trigger byte without [TRIGGER] MODE: written only under the key, "
     "read always",
     a_rule::kLeanHn57},
    {"Adf.condCode",
     "the lean HN57 keeps its ADF bytes without [ADF] MODE: written only under the key, read "
     "always",
     a_rule::kLeanHn57},
};

bool IsOneWay(const std::string& name, const ASample& sample) {
  for (const OneWayField& f : kOneWayFields)
    if (name == f.name &&
        (f.onlyFor.empty() || FamilyAModelRules().In(f.onlyFor, sample.Env().seriesName)))
      return true;
  return false;
}

// Bits two steps may both write for one model; the later step's value stands.
struct SharedBits {
  int first, last;
  uint8_t mask;
  const char* why;
};
const SharedBits kSharedBits[] = {
    {14, 14, 0xC0, "Codabar and the reading-mode bits"},
    {17, 17, 0x08, "the serial ACK/NAK bit under the Bluetooth communication mode"},
    {46, 46, 0xFF, "the Special USB DEFAULT time and the trigger byte of WP4 models"},
    {47, 47, 0xFF, "the DPM brightness level under the Special USB times of WP4 models"},
    {52, 52, 0xFF, "double-read prevention and the reading-control time"},
    {80, 80, 0x02, "exposure sensor under the read target (pinned below)"},
    {368, 375, 0xFF, "the keyboard header and terminator under the Bluetooth destination"},
    {512, 558, 0xFF, "the user code marks and the pages that share their cells"},
    {906, 906, 0xFF, "the eco mode, written from one setting by exposure and option sections"},
};

// The model's last line and the no-change area that follows its first byte.
bool InModelLine(int byte, const ParamImageEnv& env) {
  const int first = LastLineInfoByte(env);
  return byte >= first && byte <= first + 16;
}

uint8_t AllowedSharedBits(int byte, const ParamImageEnv& env) {
  if (InModelLine(byte, env)) return 0xFF;
  uint8_t mask = 0;
  for (const SharedBits& b : kSharedBits)
    if (byte >= b.first && byte <= b.last) mask |= b.mask;
  return mask;
}

// A sample's record made ready for the round trip: the switches that other
// fields are written only under are on.
SETTINGS RoundTripStart(const ASample& sample) {
  SETTINGS s = sample.Settings();
  s.Codabar.read = s.Code39.read = s.Interleaved.read = s.Standard.read = 1;
  s.Code39.toCode32 = 1;
  s.QrCode.readOff = 0;
  s.Bluetooth.connectMethod = 1;
  return s;
}

TEST(FamilyAAcceptance, SamplesAreThere) {
  EXPECT_GE(FamilyASamples().size(), 15u);
  for (const ASample& sample : FamilyASamples()) {
    EXPECT_EQ(sample.defaults.lines, 65) << sample.Name();
    EXPECT_EQ(sample.defaults.image.size(), 1040u) << sample.Name();
  }
}

TEST(FamilyAAcceptance, TwoWayFieldsSurviveSettingsImageSettings) {
  size_t tested = 0;
  for (const ASample& sample : FamilyASamples()) {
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
      ++tested;
    }
  }
  std::printf("round-tripped %zu fields over the samples\n", tested);
  EXPECT_GT(tested, 0u);
}

TEST(FamilyAAcceptance, DefaultImagesSurviveImageSettingsImage) {
  for (const ASample& sample : FamilyASamples()) {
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

TEST(FamilyAAcceptance, WritingNeverChangesABitOutsideTheOwnedMap) {
  for (const ASample& sample : FamilyASamples()) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    const Image owned = OwnedBitsMap(env);
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      const Image base = RandomImage(seed, kImageSizeA);
      SETTINGS s = sample.Settings();
      ParamImageToSettings(RandomImage(seed + 100, kImageSizeA), s, env);
      Image image = base;
      SettingsToParamImage(image, s, env);
      for (size_t n = 0; n < image.size(); ++n)
        ASSERT_EQ((image[n] ^ base[n]) & ~owned[n], 0) << "byte " << n << " seed " << seed;
    }
  }
}

// The bits of more than one step in a write with this record, outside the
// shared bits above, as "byte n bits 0x..; ".
std::string UnexpectedOverlaps(const SETTINGS& s, const Image& base, const ParamImageEnv& env) {
  std::map<const Converter*, Image> bits;
  for (const WrittenRow& w : WrittenRows(s, base, env)) {
    Image& mine = bits.try_emplace(w.converter, Image(kImageSizeA, 0)).first->second;
    AddRowFootprint(*w.row, s, env, mine);
  }
  Image seen(kImageSizeA, 0), twice(kImageSizeA, 0);
  for (const auto& [converter, mine] : bits)
    for (int n = 0; n < kImageSizeA; ++n) {
      twice[n] |= seen[n] & mine[n];
      seen[n] |= mine[n];
    }
  std::string unexpected;
  for (int n = 0; n < kImageSizeA; ++n) {
    const uint8_t other = twice[n] & ~AllowedSharedBits(n, env);
    if (!other) continue;
    char text[32];
    std::snprintf(text, sizeof text, "byte %d bits 0x%02X; ", n, other);
    unexpected += text;
  }
  return unexpected;
}

TEST(FamilyAAcceptance, OnlyTheFormatsOverlapsAreWrittenTwice) {
  for (const ASample& sample : FamilyASamples()) {
    SCOPED_TRACE(sample.Name());
    EXPECT_EQ(UnexpectedOverlaps(sample.Settings(), sample.defaults.image, sample.Env()), "")
        << "bits two steps write";
  }
  // Every key on, on each interface and with either series form.
  for (int type : {0, 1, 2})
    for (const char* series : {"WP43", "RV41"}) {
      SCOPED_TRACE(std::to_string(type) + " " + series);
      const SETTINGS s = FullyEnabledA(type);
      EXPECT_EQ(UnexpectedOverlaps(s, Image(kImageSizeA, 0), AEnv(65, series)), "")
          << "bits two steps write";
    }
}

TEST(FamilyAAcceptance, ReadTargetStandsOverTheExposureSensorBit) {
  const auto plan = FamilyAImage().plan;
  auto stepOf = [&](const Converter& c) {
    for (size_t i = 0; i < plan.size(); ++i)
      if (plan[i].converter == &c) return static_cast<int>(i);
    return -1;
  };
  ASSERT_LT(stepOf(kConvertAExposure), stepOf(kConvertAReadTarget));
  for (const ASample& sample : FamilyASamples()) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    for (uint32_t seed : {11u, 12u, 13u, 14u}) {
      SETTINGS s = sample.Settings();
      ParamImageToSettings(RandomImage(seed, kImageSizeA), s, env);
      Image image = sample.defaults.image;
      SettingsToParamImage(image, s, env);
      // Running the read target's section again changes nothing there: its
      // bit is the one that stands.
      Image again = image;
      CodecRun run{again.data(), kImageSizeA, s, kDirWrite, env};
      RunConverter(run, kConvertAReadTarget);
      EXPECT_EQ(again[80] & 0x02, image[80] & 0x02) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tarnel::testing
