/*
 * Tests the named rules that answer questions about family A models from a rule name, a model name
 * and, for some rules, a version text. Most tests hand a table of cases to ExpectAnswers, which
 * asks the shared rule object and compares the answer text. The tables set matching names beside
 * near misses, so a changed member, order or version limit shows up as a wrong row.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

namespace tarnel {
namespace {

const ModelRules& Rules() { return FamilyAModelRules(); }

struct FamilyAModelRulesCase {
  std::string_view rule;
  const char* name;
  const char* answer;  // "" when the name is outside the rule
  const char* version = "";
};

// The rule, name and version are printed on failure, since all rows of a table fail at the same
// source line.
void ExpectAnswers(std::initializer_list<FamilyAModelRulesCase> cases) {
  for (const FamilyAModelRulesCase& c : cases)
    EXPECT_EQ(Rules().Answer(c.rule, c.name, c.version), c.answer)
        << c.rule << " / " << c.name << " / " << c.version;
}

constexpr const char* Y = "yes";

TEST(FamilyAModelRules, SetsKeepTheirMembersAndStayCaseSensitive) {
  using namespace a_rule;
  // Longer names still belong to a series, as LM41XN does, but LM4 is too short. Lower-case lm41
  // and FJ78 without its hyphen fail too, so the spelling must reach the rule unchanged. The sets
  // overlap without being equal: WP52 is in kS7 but not in kS5.
  ExpectAnswers({
      {kS7, "LM41XN", Y},
      {kS7, "LM52", Y},
      {kS7, "FJ-78", Y},
      {kS7, "WP52", Y},
      {kS7, "ZE41", Y},
      {kS7, "RV52", Y},
      {kS7, "WP43", ""},
      {kS7, "RV41", ""},
      {kS7, "HN57", ""},
      {kS7, "FJ78", ""},
      {kS7, "lm41", ""},
      {kS7, "LM4", ""},
      {kS5, "LM43", Y},
      {kS5, "WP52", ""},
      {kS5, "RV52", ""},
      {kS5, "ZE41", Y},
      {kGroupG, "LM5", Y},
      {kGroupG, "RV52", ""},
      {kGroupK, "WP53", Y},
      {kGroupK, "RV46", ""},
      {kGroupV, "FJ-78", Y},
      {kGroupV, "RV52", ""},
      {kRv52, "RV52", Y},
      {kRv52, "RV5", ""},
      {kRangeRule, "FJ-78", ""},
      {kRangeRule, "WP52", Y},
      {kKeyboardPreset, "WP52", ""},
      {kKeyboardPreset, "FJ-78", Y},
      {kVerificationMode, "FJ-78", Y},
      {kSoundTiming, "WP52", Y},
      {kSoundTiming, "WP53", ""},
      {kSoundTiming, "ZE41", ""},
  });
}

TEST(FamilyAModelRules, IndicatorAndReversedToneSplitTheWpSeries) {
  using namespace a_rule;
  // WP52 and WP43 get opposite answers from both rules, so a check on the letters WP alone would
  // be wrong. RV41 and HN57 side with WP52.
  ExpectAnswers({
      {kIndicator, "WP52", Y},
      {kIndicator, "WP43", ""},
      {kIndicator, "RV41", Y},
      {kIndicator, "HN57", Y},
      {kReversedTone, "WP43", Y},
      {kReversedTone, "WP52", ""},
      {kReversedTone, "RV41", ""},
      {kReversedTone, "HN57", ""},
  });
}

TEST(FamilyAModelRules, PicturesIconsAndHelpFilesByFirstMatch) {
  using namespace a_rule;
  // Order matters where a specific name shares its start with a general one. If a row matching RV
  // in general came first, RV46 would get the help file of RV41 and RV52 instead of its own.
  ExpectAnswers({
      {kCategoryPicture, "LM43XW", "283"},
      {kCategoryPicture, "LM52", "282"},
      {kCategoryPicture, "LM41", "233"},
      {kCategoryPicture, "WP52", "245"},
      {kCategoryPicture, "WP43", "204"},
      {kCategoryPicture, "HN57", ""},
      {kWindowIcon, "LM43XW", "130"},
      {kWindowIcon, "ZE41", "130"},
      {kWindowIcon, "LM52", "281"},
      {kWindowIcon, "HN57", ""},
      {kHelpFile, "RV46", "Quorell_2D_RV46.chm"},
      {kHelpFile, "RV41", "Quorell_2D_RV.chm"},
      {kHelpFile, "RV52", "Quorell_2D_RV.chm"},
      {kHelpFile, "WP43", "Quorell_2D_WP.chm"},
      {kHelpFile, "WP52", "Quorell_2D_WP52.chm"},
      {kHelpFile, "LM52", "Quorell_2D_LM52.chm"},
      {kHelpFile, "LM43", "Quorell_2D_LM43.chm"},
      {kHelpFile, "ZE41", "Quorell_2D_LM.chm"},
      {kHelpFile, "LM41", "Quorell_2D_LM.chm"},
      {kHelpFile, "FJ-78", "FJ_Set.chm"},
      {kHelpFile, "HN57", ""},
  });
  // Number gives the answer as an integer and hands back its third argument when there is no
  // answer, as for HN57.
  EXPECT_EQ(Rules().Number(kCategoryPicture, "LM43XW", -1), 283);
  EXPECT_EQ(Rules().Number(kWindowIcon, "LM43XW", -1), 130);
  EXPECT_EQ(Rules().Number(kCategoryPicture, "HN57", -1), -1);
}

TEST(FamilyAModelRules, VersionClausesFallThroughBelowTheirVersion) {
  using namespace a_rule;
  // For JPEG, the ending 09 sorts before 10 and is refused, while 10 and 16 pass; RV41 without a
  // version gets no answer, but RV46 needs none. In the extra step the limit depends on the reply:
  // S11 fails and S12 passes, whereas for H the border lies between 15 and 16.
  ExpectAnswers({
      // JPEG: the row's version text, its last two characters compared as text.
      {kJpegCapable, "RV41", "", "RV41XS :RV41S09"},
      {kJpegCapable, "RV41", Y, "RV41XS :RV41S10"},
      {kJpegCapable, "RV41", Y, "RV41XS :RV41S16"},
      {kJpegCapable, "RV41", ""},
      {kJpegCapable, "RV46", Y},
      {kJpegCapable, "WP43", ""},
      // The extra step: reply 3 and its own version, read as a number.
      {kExtraIdentStep, "RV41XS :RV41S11", "", "RV41XS :RV41S11"},
      {kExtraIdentStep, "RV41XS :RV41S12", Y, "RV41XS :RV41S12"},
      {kExtraIdentStep, "RV41XH :RV41H15", "", "RV41XH :RV41H15"},
      {kExtraIdentStep, "RV41XH :RV41H16", Y, "RV41XH :RV41H16"},
      {kExtraIdentStep, "RV41XW :RV41W12", Y, "RV41XW :RV41W12"},
      {kExtraIdentStep, "RV41XW :RV41Wx9", "", "RV41XW :RV41Wx9"},
      {kExtraIdentStep, "RV41XS :RV41S1a", "", "RV41XS :RV41S1a"},  // 1, not 12
      {kExtraIdentStep, "WP52+S :WP52S01", Y, "WP52+S :WP52S01"},
      {kExtraIdentStep, "WP43S  :WP43S10", "", "WP43S  :WP43S10"},
  });
  for (const auto& [rule, name] :
       {std::pair{kExtraIdentStep, "RV41XS :RV41S12"}, std::pair{kJpegCapable, "RV41"}}) {
    // The version clause reads the version handed in, never the name.
    EXPECT_TRUE(Rules().In(rule, name, "12")) << rule;
    // The first name itself ends in 12, yet version 0 is refused, which shows that the name was
    // not consulted.
    EXPECT_FALSE(Rules().In(rule, name, "0")) << rule;
  }
}

TEST(FamilyAModelRules, ReplyAndSeriesSpellingsAreNeverConfused) {
  using namespace a_rule;
  // The extra step knows the spelling FJ78 and kS7 knows FJ-78. The command group links the two,
  // taking FJ-78 and answering FJ78, so its answer cannot be passed back in as a series name.
  ExpectAnswers({
      {kExtraIdentStep, "FJ78N  :FJ78N10", Y},
      {kExtraIdentStep, "FJ-78", ""},
      {kS7, "FJ78", ""},
      {kS7, "FJ-78", Y},
      {kFirmwareCommandGroup, "FJ-78", "FJ78"},
      {kFirmwareCommandGroup, "FJ78", ""},
      {kFirmwareFileGroup, "FJ78", "FJ"},
  });
}

TEST(FamilyAModelRules, FirmwareCodeMarkAndListingGroups) {
  using namespace a_rule;
  // The command group and file group of one model can differ: WP53 shares the commands of WP52 but
  // has its own file group. The adapter picture rule has three outcomes to tell apart: "-" for
  // LM43, yes for LM52 and nothing for FJ-78.
  ExpectAnswers({
      {kFirmwareCommandGroup, "RV46", "RV46"},
      {kFirmwareCommandGroup, "RV52", "RV52E"},
      {kFirmwareCommandGroup, "RV41", "RV41"},
      {kFirmwareCommandGroup, "WP53", "WP52"},
      {kFirmwareCommandGroup, "WP43", "WP43"},
      {kFirmwareCommandGroup, "LM52", "LM52X"},
      {kFirmwareCommandGroup, "LM41", "LM41"},
      {kFirmwareCommandGroup, "HN57", "HN57"},
      {kFirmwareFileGroup, "WP53", "WP53"},
      {kFirmwareFileGroup, "WP52", "WP52"},
      {kFirmwareFileGroup, "WP43", "WP"},
      {kFirmwareFileGroup, "LM52", "LM52"},
      {kFirmwareFileGroup, "LM53", "LM"},
      {kFirmwareFileGroup, "RV52", "RV52"},
      {kCodeMarkGroup, "RV41", "RV4"},
      {kCodeMarkGroup, "RV46", "RV4"},
      {kCodeMarkGroup, "FJ-78", "LM41"},
      {kCodeMarkGroup, "ZE41", "LM41"},
      {kCodeMarkGroup, "LM52", "LM5"},
      {kCodeMarkGroup, "WP53", "WP5"},
      {kCodeMarkGroup, "HN57", "HN"},
      {kCodeMarkGroup, "XX1", ""},
      {kCodeMarkNewType, "WP52", Y},
      {kCodeMarkNewType, "HN57", ""},
      {kReportMarkType, "LM52", "1"},
      {kReportMarkType, "FJ-78", "2"},
      {kReportMarkType, "FJ78", ""},
      {kReportDataEdit, "WP52", Y},
      {kReportVerification, "WP52", ""},
      {kBeeperHeading, "ZE41", "11074"},
      {kBeeperHeading, "WP52", "11074"},
      {kBeeperHeading, "HN57", ""},
      {kTriggerHeading, "WP52", "11564"},
      {kTriggerHeading, "WP43", ""},
      {kThumbnailMark, "HN57", "41X_T"},
      {kThumbnailMark, "WP52", "P52_T"},
      {kNoImageCapture, "WP43", Y},
      {kNoImageCapture, "WP52", ""},
      {kNoSettingBarcodes, "HN57", Y},
      {kDefaultSelectedGroup, "HN57", "HN57"},
      {kDefaultSelectedGroup, "HN58", ""},
      {kAssemblyConversion, "LM53XN ", Y},
      {kAssemblyConversion, "LM52XN ", ""},
      {kIndicatorAdfHelp, "WP52", Y},
      {kIndicatorAdfHelp, "WP53", ""},
      {kAdapterPictureRow, "LM43", "-"},
      {kAdapterPictureRow, "LM52", Y},
      {kAdapterPictureRow, "FJ-78", ""},
      {kSpecialUsbLateTimes, "WP43", Y},
      {kSpecialUsbLateTimes, "WP52", ""},
      {kLedThirdState, "WP43", Y},
      {kLeanHn57, "HN57", Y},
      {kLeanHn57, "HN5", ""},
      {kRtsInverted, "HN57", Y},
      {kAutoOffNote, "RV41", ""},
  });
}

TEST(FamilyAModelRules, OtherFamiliesHaveNoNamedRulesAndAKeepsTheFileRules) {
  // A family without named rules, or a rule name that does not exist, gives a plain no, so callers
  // can ask without checking the family first.
  EXPECT_TRUE(FamilyDModelRules().named.empty());
  EXPECT_FALSE(FamilyDModelRules().In(a_rule::kS7, "LM41"));
  EXPECT_FALSE(Rules().In("no such rule", "LM41"));
  EXPECT_STREQ(Rules().line2Label, FamilyDModelRules().line2Label);
  // Compares addresses, not contents: family A must refer to the shared labels rather than hold a
  // copy of them.
  EXPECT_EQ(Rules().oldFileLabels.data(), SharedOldFileLabels().data());
  EXPECT_TRUE(Rules().RuleOf("KB3").empty());  // no charger series in family A
}

}  // namespace
}  // namespace tarnel
