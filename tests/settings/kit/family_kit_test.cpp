#include "settings/kit/family_kit.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

// Every family library's kit; each new family adds its own here.
const FamilyKit* const kKits[] = {&FamilyDKit()};

// The image size is told to each layer separately (codec, session, files,
// profile); a kit whose pieces disagree would send or save a cut image.
TEST(FamilyKit, EveryPieceAgreesOnTheImageSize) {
  for (const FamilyKit* kit : kKits) {
    SCOPED_TRACE(kit->profile.letter);
    const int size = kit->profile.ParamImageSize();
    EXPECT_EQ(kit->image.ImageSize(), size);
    EXPECT_EQ(kit->timings.imageBytes, size);
    EXPECT_EQ(static_cast<int>(kit->fileFormat.ImageBytes()), size);
    EXPECT_FALSE(kit->image.plan.empty());
  }
}

TEST(FamilyKit, FamilyDKeepsItsLargeImageAndReferenceRules) {
  const FamilyKit& d = FamilyDKit();
  EXPECT_EQ(d.profile.family, Family::D);
  EXPECT_EQ(d.ParamImageSize(), 3088);
  EXPECT_TRUE(d.link.hidModeAvailable);
  EXPECT_STREQ(d.modelRules.line2Label, "RV41XH ");
  EXPECT_EQ(d.modelRules.oldFileLabels.size(), 2u);
  EXPECT_EQ(&FamilyDKit(), &d);  // built once for the library
}

TEST(FamilyKit, OnlyTheChargerSeriesConnectsThroughItsCharger) {
  const ModelRules& rules = FamilyDKit().modelRules;
  struct Case {
    const char* product;
    bool viaCharger;
  };
  for (const Case& c : {Case{"KB3-R50", true}, Case{"KB3", true}, Case{"KB2-R50", false},
                        Case{"XKB3", false}, Case{"KB", false}, Case{"", false}})
    EXPECT_EQ(rules.Holds(model_rule::kChargerConnected, c.product), c.viaCharger) << c.product;
}

}  // namespace
}  // namespace tarnel
