// The codec's acceptance over family B's plan where it is family B's own:
// the samples there are, the image codes a read and a write change, the
// bytes family B's sections own, and the reading subject's bit over the
// exposure sensor's. What every family's plan must hold runs over every
// family.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "b_samples.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "tests/settings/core/image/codec_fixture.h"
#include "tests/support/family_samples.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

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

TEST(FamilyBAcceptance, SamplesAreThere) {
  ASSERT_GE(FamilySamples('B').size(), 4u);
  std::set<int> types;
  bool shortModel = false;
  for (const FamilySample& sample : FamilySamples('B')) {
    EXPECT_EQ(sample.defaults.image.size(), 1040u) << sample.Name();
    types.insert(sample.Settings().Head.interfaceType);
    shortModel |= sample.defaults.lines < 22;
  }
  EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(shortModel) << "a model of fewer than 22 lines";
}

// The listed codes change on a read and a write, and nothing else does.
TEST(FamilyBAcceptance, OneWayCodesAreTheListedOnes) {
  const FamilySample& sample = FamilySamples('B').front();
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
