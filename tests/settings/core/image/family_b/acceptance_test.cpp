// The codec's acceptance over family B's plan, for every family-B sample
// model: two-way fields survive settings -> image -> settings, each default
// image survives image -> settings -> image, writing never touches a bit
// outside the owned map, the map holds the bytes family B's sections own,
// and two steps write the same bits only where the format says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "b_samples.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// Fields written and read that do not come back as written, with the reason.
struct OneWayField {
  const char* name;
  const char* reason;
};
const OneWayField kOneWayFields[] = {
    {"Bluetooth.connectKind",
     "the no-change capability with connection method 0 reads every mode back as no change, "
     "and an adapter entry needs a device text of six characters"},
};

bool IsOneWay(const std::string& name) {
  for (const OneWayField& f : kOneWayFields)
    if (name == f.name) return true;
  return false;
}

// Image values that a read and a write give back changed: the maps stay as
// the reader's format gives them (a read-then-send changes values only the
// reader uses).
struct OneWayCode {
  const char* what;
  int byte;
  uint8_t mask;
  std::vector<int> codes;  // field values that do not come back
};
const OneWayCode kOneWayCodes[] = {
    {"transmission forms 3, 4 and 6 are no setting; the setting keeps the code and writes 0",
     7,
     0x07,
     {3, 4, 6}},
    {"keyboard codes 7 and from 10 up are no kind; they read as kind 0 (code 8)",
     32,
     0xF0,
     {7, 10, 11, 12, 13, 14, 15}},
    {"point-scanning codes 1 and 2 leave the setting, which writes 0 or 3", 71, 0x0C, {1, 2}},
};

// Bits two steps may both write for one model; the later step's value stands.
struct SharedBits {
  int first, last;
  uint8_t mask;
  const char* why;
};
const SharedBits kSharedBits[] = {
    {14, 14, 0xC0, "Codabar and the reading-mode bits"},
    {17, 17, 0x08, "the serial ACK/NAK bit under the Bluetooth communication mode"},
    {52, 52, 0xFF, "double-read prevention and the reading-control time"},
    {80, 80, 0x02, "exposure sensor under the reading subject (pinned below)"},
    {368, 375, 0xFF, "the keyboard header and terminator under the Bluetooth destination"},
    {512, 558, 0xFF, "the user code marks and the pages that share their cells"},
    {906, 906, 0xFF, "the eco mode, written from one setting by exposure and option sections"},
};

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

SETTINGS RoundTripStart(const BSample& sample) {
  SETTINGS s = sample.Settings();
  s.Codabar.read = s.Code39.read = s.Interleaved.read = s.Standard.read = 1;
  s.Code39.toCode32 = 1;
  s.QrCode.readOff = 0;
  s.Bluetooth.connectMethod = 1;
  return s;
}

TEST(FamilyBAcceptance, SamplesAreThere) {
  ASSERT_GE(FamilyBSamples().size(), 4u);
  std::set<int> types;
  bool shortModel = false;
  for (const BSample& sample : FamilyBSamples()) {
    EXPECT_EQ(sample.defaults.image.size(), 1040u) << sample.Name();
    types.insert(sample.Settings().Head.interfaceType);
    shortModel |= sample.defaults.lines < 22;
  }
  EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(shortModel) << "a model of fewer than 22 lines";
}

TEST(FamilyBAcceptance, TwoWayFieldsSurviveSettingsImageSettings) {
  size_t tested = 0;
  std::set<std::string> replaced;
  for (const BSample& sample : FamilyBSamples()) {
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
      if (IsOneWay(row.name)) continue;
      const std::vector<int32_t> values = RoundTripValues(row);
      if (values.empty()) continue;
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
      if (const Converter* c = ConverterOfB(&row)) replaced.insert(c->name);
      ++tested;
    }
  }
  std::printf("round-tripped %zu fields over the samples\n", tested);
  EXPECT_GT(tested, 0u);
  // Family B's own forms are among them.
  for (const char* name : {"ConvertUsbKeyboardB", "ConvertSpUsbB", "ConvertDecodeB",
                           "ConvertExposureB", "ConvertReadingSubjectB", "ConvertPointScanningB",
                           "ConvertDataOutputB", "ConvertDataCompareB"})
    EXPECT_TRUE(replaced.count(name)) << name;
}

TEST(FamilyBAcceptance, DefaultImagesSurviveImageSettingsImage) {
  for (const BSample& sample : FamilyBSamples()) {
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

// The listed codes change on a read and a write, and nothing else does.
TEST(FamilyBAcceptance, OneWayCodesAreTheListedOnes) {
  const BSample& sample = FamilyBSamples().front();
  const ParamImageEnv env = sample.Env();
  for (const OneWayCode& c : kOneWayCodes) {
    SCOPED_TRACE(c.what);
    const int shift = __builtin_ctz(c.mask);
    for (int code = 0; code <= (c.mask >> shift); ++code) {
      Image image = sample.defaults.image;
      image[c.byte] = static_cast<uint8_t>((image[c.byte] & ~c.mask) | (code << shift));
      SETTINGS s = sample.Settings();
      ASSERT_TRUE(ParamImageToSettings(image, s, env));
      Image out = image;
      ASSERT_TRUE(SettingsToParamImage(out, s, env));
      const bool listed = std::count(c.codes.begin(), c.codes.end(), code) > 0;
      EXPECT_EQ((out[c.byte] & c.mask) != (image[c.byte] & c.mask), listed) << "code " << code;
    }
  }
}

TEST(FamilyBAcceptance, WritingNeverChangesABitOutsideTheOwnedMap) {
  for (const BSample& sample : FamilyBSamples()) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    const Image owned = OwnedBitsMap(env);
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      const Image base = RandomImage(seed, kImageSizeB);
      SETTINGS s = sample.Settings();
      ParamImageToSettings(RandomImage(seed + 100, kImageSizeB), s, env);
      Image image = base;
      SettingsToParamImage(image, s, env);
      for (size_t n = 0; n < image.size(); ++n)
        ASSERT_EQ((image[n] ^ base[n]) & ~owned[n], 0) << "byte " << n << " seed " << seed;
    }
  }
}

// The bytes and masks family B's eight sections own.
TEST(FamilyBAcceptance, OwnedMapHoldsFamilyBSectionBytes) {
  struct Owned {
    int first, last;
    uint8_t mask;
  };
  const Owned kOwned[] = {
      // data comparison
      {58, 58, 0xFE},
      {63, 63, 0x80},
      {172, 173, 0xFF},
      {211, 214, 0xFF},
      {224, 322, 0xFF},
      {11, 11, 0x30},
      {502, 502, 0xF0},
      // data output
      {7, 7, 0xFF},
      {8, 8, 0xFF},
      {176, 191, 0xFF},
      {18, 18, 0x3F},
      {503, 510, 0xFF},
      {37, 37, 0xFF},
      {768, 775, 0xFF},
      {512, 535, 0xFF},
      {536, 555, 0xFF},
      {560, 619, 0xFF},
      {912, 935, 0xFF},
      {9, 9, 0x80},
      {11, 11, 0xC8},
      {12, 12, 0x3D},
      {13, 13, 0x8F},
      {71, 71, 0x20},
      // decode
      {83, 83, 0x0F},
      {77, 79, 0xFF},
      {80, 80, 0xF0},
      {81, 81, 0xFF},
      {82, 82, 0xFF},
      {86, 86, 0x0F},
      // exposure
      {74, 74, 0x3E},
      {75, 75, 0x7F},
      {87, 94, 0xFF},
      {51, 51, 0xC0},
      {80, 80, 0x02},
      {906, 906, 0xFF},
      // keyboard
      {32, 32, 0xFF},
      {33, 33, 0x3F},
      {35, 35, 0x08},
      {38, 38, 0x03},
      {368, 375, 0xFF},
      // reading subject, point scanning
      {80, 80, 0x03},
      {71, 71, 0x0C},
      // special USB
      {41, 41, 0xF8},
      {42, 43, 0xFF},
  };
  for (int lines : {65, 20}) {
    const Image owned = OwnedBitsMap(BEnv(lines));
    for (const Owned& o : kOwned)
      for (int n = o.first; n <= o.last; ++n)
        EXPECT_EQ(owned[n] & o.mask, o.mask) << "byte " << n << " lines " << lines;
    // The exposure information bit follows the model's line count.
    EXPECT_EQ(owned[lines > 22 ? lines * 16 - 16 : 352] & 0x10, 0x10) << lines;
  }
}

std::string UnexpectedOverlaps(const SETTINGS& s, const Image& base, const ParamImageEnv& env) {
  std::map<const Converter*, Image> bits;
  for (const Row* row : TraceRows(s, kDirWrite, base, env)) {
    if (row->access == Access::ReadOnly) continue;
    Image& mine = bits.try_emplace(ConverterOfB(row), Image(kImageSizeB, 0)).first->second;
    AddRowFootprint(*row, s, env, mine);
  }
  Image seen(kImageSizeB, 0), twice(kImageSizeB, 0);
  for (const auto& [converter, mine] : bits)
    for (int n = 0; n < kImageSizeB; ++n) {
      twice[n] |= seen[n] & mine[n];
      seen[n] |= mine[n];
    }
  std::string unexpected;
  for (int n = 0; n < kImageSizeB; ++n) {
    const uint8_t other = twice[n] & ~AllowedSharedBits(n, env);
    if (!other) continue;
    char text[32];
    std::snprintf(text, sizeof text, "byte %d bits 0x%02X; ", n, other);
    unexpected += text;
  }
  return unexpected;
}

TEST(FamilyBAcceptance, OnlyTheFormatsOverlapsAreWrittenTwice) {
  for (const BSample& sample : FamilyBSamples()) {
    SCOPED_TRACE(sample.Name());
    EXPECT_EQ(UnexpectedOverlaps(sample.Settings(), sample.defaults.image, sample.Env()), "")
        << "bits two steps write";
  }
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(UnexpectedOverlaps(FullyEnabledRecord(type), Image(kImageSizeB, 0), BEnv()), "")
        << "bits two steps write";
  }
}

// Byte 80 bit 0x02 is written by the exposure sensor and again by the
// reading subject, which runs later: the subject's bit stands.
TEST(FamilyBAcceptance, ReadingSubjectStandsOverTheExposureSensorBit) {
  const auto plan = FamilyBImage().plan;
  auto stepOf = [&](const Converter& c) {
    for (size_t i = 0; i < plan.size(); ++i)
      if (plan[i].converter == &c) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(stepOf(ConvertBExposure()), 0);
  ASSERT_LT(stepOf(ConvertBExposure()), stepOf(ConvertBReadingSubject()));
  SETTINGS s = FullyEnabledRecord(0);
  for (int subject : {0, 1, 2})
    for (int sensor : {0, 1}) {
      s.ReadTarget.subject = subject;
      s.ExpsrCtrlA.sensor = sensor;
      Image image(kImageSizeB, 0);
      ASSERT_TRUE(SettingsToParamImage(image, s, BEnv()));
      EXPECT_EQ(image[80] & 0x03, subject) << subject << " " << sensor;
    }
}

}  // namespace
}  // namespace tarnel::testing
