// Multi-line reading page: two or three barcodes stacked above each other
// read in one attempt. Each line names its symbology, up to two heading
// characters and its readable digits; the symbologies in use are switched
// on, and switching the page on switches bar-code reader mode off.
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radio_notes.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/reading/multi_line_lines.h"
#include "settings/pages/reading/reading_exclusions.h"

namespace tarnel {

namespace {

using K = ControlKind;

constexpr int kReadingGroup = 1139, kLinesGroup = 1140, kWildcardNote = 1217;
constexpr int kLineTop = 30, kLineStep = 68;

bool ReadOffered(const SETTINGS& s) { return s.Stacked.availRead != 0; }
// The first byte of "BLOCK_NUM" offers the line count, the others a line each.
template <int I>
bool BlockOffered(const SETTINGS& s) {
  return s.Stacked.availBlockNum[I] != 0;
}

void AddLine(std::vector<ControlDecl>& out, const multi_line::LineControls& l, int captionId,
             int y) {
  out.insert(out.end(), {
                            {l.group, K::GroupBox, captionId, 0, y, 337, 65},
                            {l.codeGroup, K::GroupBox, 10444, 5, y + 9, 200, 52},
                            {l.list, K::Combo, 0, 10, y + 21, 120, 12},
                            {l.heading[0], K::CellsBox, 0, 10, y + 40, 18, 13},
                            {l.heading[1], K::CellsBox, 0, 30, y + 40, 18, 13},
                            {l.select, K::Button, 10290, 56, y + 39, 70, 14},
                            {l.clear, K::Button, 10291, 130, y + 39, 70, 14},
                            {l.digitGroup, K::GroupBox, 10220, 210, y + 9, 122, 52},
                            {l.minLabel, K::Static, 10227, 215, y + 20, 84, 17},
                            {l.minBox, K::NumberBox, 0, 302, y + 21, 24, 12, 2},
                            {l.maxLabel, K::Static, 10228, 215, y + 39, 84, 17},
                            {l.maxBox, K::NumberBox, 0, 302, y + 40, 24, 12, 2},
                        });
}

std::vector<ControlDecl> Layout() {
  std::vector<ControlDecl> out = {
      {kReadingGroup, K::GroupBox, 10216, 0, 0, 120, 26},
      {multi_line::kDisabled, K::Radio, 10221, 9, 11, 50, 10},
      {multi_line::kEnabled, K::Radio, 10222, 62, 11, 52, 10},
      {kLinesGroup, K::GroupBox, 10438, 126, 0, 160, 26},
      {multi_line::kTwoLines, K::Radio, 10439, 135, 11, 65, 10},
      {multi_line::kThreeLines, K::Radio, 10440, 205, 11, 75, 10},
  };
  const int captions[] = {10445, 10446, 10447};
  for (size_t k = 0; k < multi_line::kLines.size(); ++k)
    AddLine(out, multi_line::kLines[k], captions[k], kLineTop + kLineStep * static_cast<int>(k));
  out.push_back({kWildcardNote, K::Static, 10549, 0, 236, 250, 10});
  out.push_back({ctl::kNoteBox, K::NoteBox, 0, 0, 250, 340, 40});
  return out;
}

std::vector<int> LineIds(const multi_line::LineControls& l) {
  return {l.group, l.codeGroup,  l.list,     l.heading[0], l.heading[1], l.select,
          l.clear, l.digitGroup, l.minLabel, l.minBox,     l.maxLabel,   l.maxBox};
}

// What the "Enabled" choice shows: the line count and each line's symbology
// and heading; a line's digits only for a symbology that has a range.
std::vector<BindingPtr> Visibility() {
  std::vector<int> shown = {kWildcardNote, kLinesGroup, multi_line::kTwoLines,
                            multi_line::kThreeLines};
  for (const multi_line::LineControls& l : multi_line::kLines)
    shown.insert(shown.end(),
                 {l.group, l.codeGroup, l.list, l.heading[0], l.heading[1], l.select, l.clear});
  std::vector<BindingPtr> out = {
      Gate(shown, WhenChecked(multi_line::kDisabled, false), GateMode::Hide)};
  // The three UPC/EAN entries head every list.
  const std::vector<int> withDigits = {3, 4, 5, 6, 7, 8, 9, 10};
  for (const multi_line::LineControls& l : multi_line::kLines)
    out.push_back(
        Gate({l.digitGroup, l.minLabel, l.minBox, l.maxLabel, l.maxBox},
             AllOf({WhenChecked(multi_line::kDisabled, false), WhenIndex(l.list, withDigits)}),
             GateMode::Hide));
  return out;
}

// The model's keys grey the groups; the third line also follows the line
// count while the model offers the choice.
std::vector<BindingPtr> ModelGates() {
  return {
      Gate({kReadingGroup, multi_line::kDisabled, multi_line::kEnabled}, WhenAvail({ReadOffered})),
      Gate({kLinesGroup, multi_line::kTwoLines, multi_line::kThreeLines},
           WhenAvail({BlockOffered<0>})),
      Gate(LineIds(multi_line::kLines[0]), WhenAvail({BlockOffered<1>})),
      Gate(LineIds(multi_line::kLines[1]), WhenAvail({BlockOffered<2>})),
      Gate(LineIds(multi_line::kLines[2]),
           AllOf({WhenAvail({BlockOffered<3>}), [](const GateScope& g) {
                    return !BlockOffered<0>(g.passed) ||
                           g.controls.Checked(multi_line::kThreeLines);
                  }}))};
}

std::vector<BindingPtr> Bindings() {
  constexpr auto kEnabledField = Field<&SETTINGS::Stacked, &StackedValues::enabled>();
  std::vector<BindingPtr> out = {
      Radios({multi_line::kDisabled, multi_line::kEnabled}, kEnabledField),
      Radios({multi_line::kTwoLines, multi_line::kThreeLines},
             Field<&SETTINGS::Stacked, &StackedValues::thirdLine>()),
      multi_line::Lines(),
      LoadIf(
          ReadOffered,
          RadioNotes({kEnabledField, {multi_line::kDisabled, multi_line::kEnabled}, {0, 10562}})),
      OnChosen(multi_line::kEnabled, exclusions::MultiLineOn())};
  for (auto* part : {Visibility, ModelGates})
    for (BindingPtr& b : part()) out.push_back(std::move(b));
  return out;
}

}  // namespace

const PageDeclaration& MultiLinePage() {
  static const PageDeclaration page{
      .id = PageId::Stacked,
      .className = "CFrameStacked",
      .dialogId = 176,
      .treeTextId = 10511,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .commitOnClose = true,
      .widthDu = 340,
      .heightDu = 300,
      .controls = Layout(),
      .bindings = Bindings(),
  };
  return page;
}

}  // namespace tarnel
