#include "settings/kit/family_kit.h"

#include <gtest/gtest.h>

#include "settings/core/image/family_b/family_b_image.h"
#include "settings/kit/session_rules_of.h"
#include "settings/pages/page_set.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/family_b/family_b_report.h"

namespace tarnel {
namespace {

// The image size is told to each layer separately (codec, session, files,
// profile); a kit whose pieces disagree would send or save a cut image.
TEST(FamilyKit, EveryPieceAgreesOnTheImageSize) {
  // Every family library's kit (each new family adds its own here), made in
  // the test: a kit builds its pages, which must not run before main.
  const FamilyKit* const kKits[] = {&FamilyDKit(), &FamilyBKit()};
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

// Family A's kit: its own profile, small image, timings, link, rules, page
// set and texts; its converter plan and listing come with their own layers.
TEST(FamilyKit, FamilyAKitHoldsTheFamilyAPieces) {
  const FamilyKit& a = FamilyAKit();
  EXPECT_EQ(&a, &FamilyAKit());
  EXPECT_EQ(a.profile.family, Family::A);
  EXPECT_EQ(a.ParamImageSize(), 1040);
  EXPECT_EQ(a.timings.imageBytes, 1040);
  EXPECT_EQ(static_cast<int>(a.fileFormat.ImageBytes()), 1040);
  EXPECT_EQ(a.profile.paramImageLines * kParamLineBytes, 1040);
  EXPECT_FALSE(a.link.hidModeAvailable);
  EXPECT_EQ(a.link.tools.replyBytes, 3000u);
  EXPECT_EQ(a.link.tools.jpegThumbnailMarks[0], "");  // the model's mark
  EXPECT_EQ(&a.modelRules, &FamilyAModelRules());
  EXPECT_EQ(a.modelRules.Answer("help file", "LM52"), "Quorell_2D_LM52.chm");
  EXPECT_TRUE(FamilyDKit().modelRules.Answer("help file", "LM52").empty());
  ASSERT_NE(a.pages, nullptr);
  EXPECT_GE(a.pages->HighestNumber(), 75);
  EXPECT_FALSE(a.stringRows.empty());
  EXPECT_EQ(&a.report, &FamilyAReport());
  EXPECT_FALSE(a.report.categories.empty());
}

// Family B's kit: its profile, the plan derived from family A's, family A's
// timings with the kept-open Bluetooth link, and rules that answer family
// A's series questions as the LM41 branch does, and its listing; pages come later.
TEST(FamilyKit, FamilyBKitHoldsTheFamilyBPieces) {
  const FamilyKit& b = FamilyBKit();
  EXPECT_EQ(&b, &FamilyBKit());
  EXPECT_EQ(b.profile.family, Family::B);
  EXPECT_EQ(b.ParamImageSize(), 1040);
  EXPECT_EQ(&b.image, &FamilyBImage());
  EXPECT_NE(b.image.plan.data(), FamilyAKit().image.plan.data());
  EXPECT_EQ(b.image.plan.size(), FamilyAKit().image.plan.size() - 1);  // one keyboard step
  EXPECT_TRUE(b.link.keepBluetoothOpen);
  EXPECT_FALSE(FamilyAKit().link.keepBluetoothOpen);
  EXPECT_EQ(b.timings.imageBytes, FamilyAKit().timings.imageBytes);
  EXPECT_EQ(&b.modelRules, &FamilyBModelRules());
  EXPECT_EQ(b.modelRules.Answer("S7", "SQB12-U"), "yes");
  ASSERT_NE(b.pages, nullptr);
  EXPECT_EQ(b.pages->Number(PageId::Bluetooth), 76);
  EXPECT_FALSE(b.stringRows.empty());
  EXPECT_EQ(b.timings.textWaitExtraBluetoothMs, 800);
  // The sound download's own Bluetooth waits stay family D's; its replies
  // hold 3,000 bytes like the others.
  START_DATA launch{};
  const SessionRules sound = SessionRulesOf(b, launch).ForSoundDownload();
  EXPECT_EQ(sound.timings.textWaitExtraBluetoothMs, 2500);
  EXPECT_EQ(sound.timings.ackWaitBluetoothMs, 2650);
  EXPECT_EQ(sound.protocol.replyBufferBytes, 3000);
  EXPECT_EQ(b.link.tools.replyBytes, 3000u);
  EXPECT_EQ(b.link.tools.jpegThumbnailMarks[0], "41X_T");
  EXPECT_EQ(&b.report, &FamilyBReport());
  EXPECT_FALSE(b.report.categories.empty());
}

// The session asks the model the user works with now: applying another
// model changes the answer without a new session.
TEST(FamilyKit, SessionAsksTheLaunchRecordsCurrentModel) {
  START_DATA launch{};
  const SessionRules rules = SessionRulesOf(FamilyDKit(), launch);
  EXPECT_FALSE(rules.ModelHolds(model_rule::kChargerConnected));
  launch::SetText(launch.model.productName, "KB3-R50");
  EXPECT_TRUE(rules.ModelHolds(model_rule::kChargerConnected));
  // Family D's protocol waits the long "PARA" wait for every model.
  EXPECT_TRUE(rules.protocol.longParaWaitRule.empty());
  EXPECT_EQ(rules.protocol.replyBufferBytes, 8000);
}

}  // namespace
}  // namespace tarnel
