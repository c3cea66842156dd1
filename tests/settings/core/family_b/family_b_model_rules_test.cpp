#include <gtest/gtest.h>

#include <string_view>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {
namespace {

// Family B has no series groups: every family-A rule answers for any family-B
// name as it does for the LM41 branch.
TEST(FamilyBModelRules, EveryFamilyARuleAnswersAsTheLm41Branch) {
  const ModelRules& a = FamilyAModelRules();
  const ModelRules& b = FamilyBModelRules();
  ASSERT_FALSE(a.named.empty());
  ASSERT_EQ(b.named.size(), a.named.size());
  for (const NamedRule& rule : a.named) {
    const std::string_view want = a.Answer(rule.name, "LM41");
    for (std::string_view series : {"SQB12-U", "SQB15-B", "SQB10-R", "", "RV41"})
      EXPECT_EQ(b.Answer(rule.name, series, "07"), want) << rule.name << " / " << series;
  }
}

// The branch is one the four series of that branch share where the codec and
// the pages ask: sets, groups and model-specific sections.
TEST(FamilyBModelRules, TheBranchIsSharedByItsFourSeries) {
  const ModelRules& a = FamilyAModelRules();
  const ModelRules& b = FamilyBModelRules();
  using namespace a_rule;
  for (std::string_view rule :
       {kS7, kS5, kGroupG, kGroupK, kGroupV, kRv52, kVerificationMode, kRangeRule, kKeyboardPreset,
        kIndicator, kReversedTone, kSpecialUsbLateTimes, kLedThirdState, kLeanHn57,
        kCodeMarkNewType, kPackagingToUo, kReportVerification}) {
    for (std::string_view series : {"LM41", "LM43", "LM52", "ZE41"})
      EXPECT_EQ(a.In(rule, series), b.In(rule, "SQB12-U")) << rule << " / " << series;
  }
}

TEST(FamilyBModelRules, ShortReaderAndSharedFileRules) {
  const ModelRules& b = FamilyBModelRules();
  EXPECT_EQ(b.ParamLinesOf("SQB10R07", 65), 20);
  EXPECT_EQ(b.ParamLinesOf("SQB12U07", 65), 65);
  EXPECT_EQ(b.line2Label, SharedModelRules().line2Label);
  EXPECT_EQ(b.oldFileLabels.size(), SharedModelRules().oldFileLabels.size());
}

}  // namespace
}  // namespace tarnel
