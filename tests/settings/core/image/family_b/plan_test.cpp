// Family B's plan is family A's, step for step, with family B's forms of
// ten sections in the places of the sections they replace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "b_samples.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

bool Replaced(std::string_view name) {
  for (std::string_view r : FamilyBReplacedSections())
    if (r == name) return true;
  return false;
}

TEST(FamilyBPlan, FamilyAsStepsWithFamilyBFormsInPlace) {
  EXPECT_EQ(&FamilyBImage(), &FamilyBImage());
  EXPECT_EQ(FamilyBImage().ImageSize(), 1040);
  EXPECT_TRUE(FamilyBImage().refusesOtherLineCounts);
  EXPECT_EQ(FamilyBReplacedSections().size(), 10u);
  const auto a = FamilyAImage().plan;
  const auto b = FamilyBImage().plan;
  size_t j = 0, replacedSteps = 0;
  std::vector<std::string> skipped;
  bool keyboardPlaced = false;
  for (const Step& step : a) {
    ASSERT_LT(j, b.size());
    if (!Replaced(step.converter->name)) {
      EXPECT_EQ(b[j].converter, step.converter) << j;
      EXPECT_EQ(b[j].gate, step.gate) << step.converter->name;
      // The reconnect bit has a gate of its own (below).
      if (std::string(step.converter->name) != "ConvertReconnectBit") {
        EXPECT_EQ(b[j].libraryGate, step.libraryGate) << step.converter->name;
      }
      ++j;
      continue;
    }
    // The keyboard runs once, where family A first runs it.
    if (std::string(step.converter->name) == "ConvertKeyboardSection" && keyboardPlaced) {
      skipped.push_back(step.converter->name);
      continue;
    }
    keyboardPlaced |= std::string(step.converter->name) == "ConvertKeyboardSection";
    EXPECT_NE(b[j].converter, step.converter) << step.converter->name;
    EXPECT_FALSE(b[j].converter->rows.empty() && b[j].converter->parts.empty())
        << b[j].converter->name;
    ++replacedSteps;
    ++j;
  }
  EXPECT_EQ(j, b.size());
  EXPECT_EQ(replacedSteps, 10u);
  EXPECT_EQ(skipped, std::vector<std::string>{"ConvertKeyboardSection"});
}

// The sections a USB, an RS-232C and a Bluetooth record run.
std::vector<std::string> SectionsRun(int type) {
  return StepsRun(FamilyBImage(), FullyEnabledRecord(type), kDirWrite, BEnv());
}

TEST(FamilyBPlan, TheKeyboardRunsOnUsbOnly) {
  auto has = [](const std::vector<std::string>& v, const char* name) {
    return std::find(v.begin(), v.end(), name) != v.end();
  };
  EXPECT_TRUE(has(SectionsRun(0), "ConvertUsbKeyboardB"));
  EXPECT_FALSE(has(SectionsRun(1), "ConvertUsbKeyboardB"));
  EXPECT_FALSE(has(SectionsRun(2), "ConvertUsbKeyboardB"));
  for (int type : {0, 1, 2})
    for (const char* name :
         {"ConvertDataCompareB", "ConvertDataOutputB", "ConvertDecodeB", "ConvertExposureB",
          "ConvertReadingSubjectB", "ConvertPointScanningB", "ConvertSpUsbB"})
      EXPECT_TRUE(has(SectionsRun(type), name)) << name << " " << type;
}

// The Bluetooth page's link goes in family B's form, on Bluetooth only.
TEST(FamilyBPlan, TheBluetoothLinkRunsInFamilyBsFormOnBluetoothOnly) {
  for (int type : {0, 1, 2}) {
    const std::vector<std::string> run = SectionsRun(type);
    EXPECT_EQ(std::count(run.begin(), run.end(), "ConvertBluetoothB"), type == 2 ? 1 : 0) << type;
    EXPECT_EQ(std::count(run.begin(), run.end(), "ConvertBluetoothSection"), 0) << type;
  }
}

// The reconnect bit goes where the serial page offers it: with the USB
// keyboard, and on a wired link whose model offers the re-connection; never
// on Bluetooth.
TEST(FamilyBPlan, TheReconnectBitGoesWhereThePageOffersIt) {
  struct Case {
    int type;
    bool key, reconnect;
    bool runs;
  } cases[] = {{0, true, false, true}, {0, false, true, true},  {0, false, false, false},
               {1, false, true, true}, {1, true, false, false}, {2, true, true, false}};
  for (const Case& c : cases) {
    SETTINGS s = FullyEnabledRecord(c.type);
    s.Head.availKey = c.key ? 1 : 0;
    s.Serial.availReconnect = c.reconnect ? 1 : 0;
    const std::vector<std::string> run = StepsRun(FamilyBImage(), s, kDirWrite, BEnv());
    EXPECT_EQ(std::find(run.begin(), run.end(), "ConvertReconnectBit") != run.end(), c.runs)
        << c.type << c.key << c.reconnect;
  }
}

// A refused direction or a line count outside the image refuses the whole
// conversion and changes nothing.
TEST(FamilyBPlan, BadDirectionAndLineCountsAreRefused) {
  SETTINGS s = FullyEnabledRecord(0);
  std::vector<uint8_t> image(kImageSizeB, 0x5A);
  EXPECT_FALSE(ConvertParamImage(image, s, 2, BEnv()));
  EXPECT_FALSE(SettingsToParamImage(image, s, BEnv(66)));
  EXPECT_FALSE(SettingsToParamImage(image, s, BEnv(0)));
  EXPECT_EQ(image, std::vector<uint8_t>(kImageSizeB, 0x5A));
}

}  // namespace
}  // namespace tarnel::testing
