// Buzzer, LED and vibrator page, family A: the shared page without the
// forced beep off, the power LED, the vibrator details, touch vibration and
// FIND ME. The LED group and the tones are named by the model: indicator
// models list the tones high to low, the reversed-tone models low first.
// The groups stand in three columns that close up over the groups a model
// has not, so the scan-complete and audio-volume groups take the vibrator's
// place and the audio choice the marker's on a model without them.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/stacked_groups.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/rule_caption.h"

namespace tarnel {

const PageDeclaration& SignalPage();

namespace {

using family_a::StackedColumn;

std::vector<StackedColumn> Columns() {
  return {
      {5,
       0,
       {{1134, {1054, 1055}},
        {1135, {1056, 1057, 1021}},
        {1139, {1065, 1066, 1069}, 1069},
        {1239, {1068, 1067, 1022}},
        // The power-on caption stands over its radios' frame.
        {1428, {1288, 1289, 1290}, 0, 39}}},
      {110,
       0,
       {{1136, {1058, 1059}}, {1138, {1062, 1063, 1064}, 1064}, {1295, {1297, 1298, 1002}}}},
      {220, 0, {{1137, {1060, 1061, 1018}}, {1292, {1293, 1294}}, {1296, {1026}}}},
  };
}

family_a::PageDelta SignalDelta() {
  const std::string_view indicator = a_rule::kIndicator, reversed = a_rule::kReversedTone;
  return {
      // The audio volumes are the reader's own: the audio choice is not needed.
      .bindings = {{{1296, 1026},
                    Gate({1296, 1026},
                         WhenAvail({Avail<&SETTINGS::Blv, &BlvAvail::availSoundVolume>()}),
                         GateMode::Hide)}},
      .dropControls = {1427, 1554, 1140, 1070, 1071, 1019, 1145, 1311, 1312, 1141,
                       1302, 1303, 1142, 1304, 1305, 1144, 1306, 1310, 1143, 1307,
                       1308, 1309, 1291, 1429, 1299, 1300, 1146, 1313, 1314},
      .added = {Gate({1134, 1054, 1055},
                     WhenAvail({Avail<&SETTINGS::Blv, &BlvAvail::availBeeper>()}), GateMode::Hide),
                RuleCaption(1136, {{indicator, 10299}, {reversed, 11086}}),
                RuleCaption(1065, {{indicator, 11069}, {reversed, 11071}}),
                RuleCaption(1066, {{indicator, 11070}, {reversed, 11069}}),
                RuleCaption(1069, {{indicator, 11071}}),
                family_a::StackedColumns(SignalPage(), Columns(), 2)}};
}

}  // namespace

const PageDeclaration& FamilyASignalPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = family_a::Form(SignalPage(), SignalDelta());
    p.treeText = nullptr;  // family A's tree names the page by the model
    return p;
  }();
  return page;
}

}  // namespace tarnel
