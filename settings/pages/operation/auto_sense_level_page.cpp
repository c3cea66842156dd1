// Auto-sense level page (a maintenance page): the manual mode of automatic
// sensing and its three parameters.
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& AutoSenseLevelPage() {
  // The four fields are named as compile-time constants so that the static declaration below can
  // use them in its initializer without depending on anything local to one call.
  constexpr auto kManual = Field<&SETTINGS::AutoSenseLevel, &AutoSenseLevelValues::manual>();
  constexpr auto kAreas = Field<&SETTINGS::AutoSenseLevel, &AutoSenseLevelValues::areas>();
  constexpr auto kMinDiff =
      Field<&SETTINGS::AutoSenseLevel, &AutoSenseLevelValues::minDifference>();
  constexpr auto kThreshold = Field<&SETTINGS::AutoSenseLevel, &AutoSenseLevelValues::threshold>();
  // The checking order differs from the order on screen. The threshold, box 1017 at the bottom,
  // comes first, then the areas in box 1015 and the minimum difference in box 1016. If the
  // threshold and the areas are both out of the range 0 to 255, the threshold is therefore met
  // first. Reordering the bindings changes which box the user hears about.
  static const PageDeclaration page{
      .id = PageId::AutoSenseLevel,
      .className = "CFrameAutoSenseLevel",
      .dialogId = 249,
      .treeTextId = 11580,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1388, ControlKind::GroupBox, 11581, 0, 0, 150, 34},
                   {1006, ControlKind::Radio, 10221, 9, 10, 110, 10},
                   {1007, ControlKind::Radio, 10222, 9, 21, 110, 10},
                   {1381, ControlKind::GroupBox, 11785, 0, 40, 200, 28},
                   {1015, ControlKind::NumberBox, 0, 9, 51, 30, 12, 3},
                   {1382, ControlKind::GroupBox, 11786, 0, 72, 200, 28},
                   {1016, ControlKind::NumberBox, 0, 9, 83, 30, 12, 3},
                   {1385, ControlKind::GroupBox, 11787, 0, 104, 200, 28},
                   {1017, ControlKind::NumberBox, 0, 9, 115, 30, 12, 3},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      // Checked in this order when the page is left.
      .bindings = {Radios({1006, 1007}, kManual), Number(1017, kThreshold, 0, 255),
                   Number(1015, kAreas, 0, 255), Number(1016, kMinDiff, 0, 255)},
  };
  return page;
}

}  // namespace tarnel
