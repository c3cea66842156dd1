// Family A's form of the auto-sense level page: three manual modes and
// three values set with sliders, each beside the number it stands at.
#include "settings/core/strings/family_a_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/slider.h"

namespace tarnel {

// The shared page that FamilyAAutoSenseLevelPage passes to Form as the base of the delta.
const PageDeclaration& AutoSenseLevelPage();

namespace {

using K = ControlKind;

// Controls 1015 to 1017 leave the base page and come back under the same ids as sliders, so
// dropControls and addControls have to change together.
family_a::PageDelta SenseDelta() {
  family_a::PageDelta d;
  d.dropControls = {1015, 1016, 1017};
  // The controls captioned here have text 0 in the layout below; their wording comes from this
  // list.
  d.captions = {{1007, ids::a::kSenseMode1},
                {1381, ids::a::kSenseChangeRate},
                {1382, ids::a::kSenseMaxBrightness},
                {1385, ids::a::kSenseBlocks}};
  d.controls = {{1388, K::GroupBox, 11581, 0, 0, 200, 46},
                {1006, K::Radio, 10221, 9, 10, 180, 10},
                {1007, K::Radio, 0, 9, 21, 180, 10},
                {1008, K::Radio, ids::a::kSenseMode2, 9, 32, 180, 10},
                {1381, K::GroupBox, 0, 0, 52, 320, 32},
                {1382, K::GroupBox, 0, 0, 90, 320, 32},
                {1385, K::GroupBox, 0, 0, 128, 320, 32}};
  d.addControls = {{1015, K::Slider, 0, 9, 64, 250, 14},  {1018, K::Static, 0, 266, 67, 40, 8},
                   {1016, K::Slider, 0, 9, 102, 250, 14}, {1019, K::Static, 0, 266, 105, 40, 8},
                   {1017, K::Slider, 0, 9, 140, 250, 14}, {1020, K::Static, 0, 266, 143, 40, 8}};
  // One binding spans all three radios, 1008 included, so they share the single mode field.
  d.bindings = {
      {{1006, 1007},
       Radios({1006, 1007, 1008}, Field<&SETTINGS::AutoSenseMode, &AutoSenseModeValues::mode>())}};
  // Each slider names its field, its lowest and highest position and the static that shows its
  // number: 1015 with 1018, 1016 with 1019, 1017 with 1020. A changed id must be changed in both
  // places.
  d.added = {Slider(1015, Field<&SETTINGS::AutoSenseMode, &AutoSenseModeValues::changeMaxRatio>(),
                    0, 100, 1018),
             Slider(1016, Field<&SETTINGS::AutoSenseMode, &AutoSenseModeValues::expMaxHeight>(), 0,
                    255, 1019),
             Slider(1017, Field<&SETTINGS::AutoSenseMode, &AutoSenseModeValues::changeCountMdl>(),
                    0, 15, 1020)};
  return d;
}

}  // namespace

// The page is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const PageDeclaration& FamilyAAutoSenseLevelPage() {
  static const PageDeclaration page = family_a::Form(AutoSenseLevelPage(), SenseDelta());
  return page;
}

}  // namespace tarnel
