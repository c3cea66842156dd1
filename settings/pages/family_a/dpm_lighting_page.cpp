// DPM lighting page: the illumination LED (the exposure control page's
// field), the dome and the four parts of the ring illumination, and the
// brightness. A choice of the LED is stored at once; "Always turns off"
// greys the dome and the ring.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/bindings/slider.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& FamilyADpmLightingPage() {
  using K = ControlKind;
  using V = ProLightValues;
  constexpr auto kLed = Field<&SETTINGS::ExpsrCtrlA, &ExpsrCtrlAValues::led>();
  static const PageDeclaration page{
      .id = PageId::ProLight,
      .className = "CFrameProLight",
      .dialogId = 240,
      .treeTextId = 11520,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .storeOnClick = {1058, 1059, 1060},
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1136, K::GroupBox, 10630, 0, 0, 160, 45},
                   {1058, K::Radio, 11076, 9, 10, 148, 10},
                   {1059, K::Radio, 11077, 9, 21, 148, 10},
                   {1060, K::Radio, 11078, 9, 32, 148, 10},
                   {1341, K::GroupBox, 11523, 0, 49, 160, 26},
                   {1018, K::CheckBox, 11524, 9, 60, 148, 10},
                   {1337, K::GroupBox, 11525, 164, 0, 160, 90},
                   // Each ring position's box carries its own caption.
                   {1015, K::CheckBox, 11527, 234, 14, 52, 10},
                   {1014, K::CheckBox, 11526, 234, 74, 52, 10},
                   {1016, K::CheckBox, 11529, 174, 44, 48, 10},
                   {1017, K::CheckBox, 11528, 266, 44, 52, 10},
                   {1293, K::GroupBox, 11541, 0, 94, 324, 30},
                   {1348, K::Slider, 0, 9, 106, 250, 14},
                   {1019, K::NumberBox, 0, 266, 106, 30, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1058, 1059, 1060}, kLed),
                   Check(1018, Field<&SETTINGS::ProLight, &V::dome>()),
                   Check(1015, Field<&SETTINGS::ProLight, &V::ringHigh>()),
                   Check(1014, Field<&SETTINGS::ProLight, &V::ringLow>()),
                   Check(1016, Field<&SETTINGS::ProLight, &V::ringLeft>()),
                   Check(1017, Field<&SETTINGS::ProLight, &V::ringRight>()),
                   Slider(1348, Field<&SETTINGS::ProLight, &V::brightness>(), 0, 255, 1019),
                   Gate({1019}, Never()),
                   Gate({1018, 1015, 1014, 1016, 1017}, WhenValue(kLed, {1, 2}))},
  };
  return page;
}

}  // namespace tarnel
