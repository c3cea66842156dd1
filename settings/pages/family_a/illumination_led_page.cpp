// Illumination LED page: when the illumination lights and for how long.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// The five radios are bound to the mode in the order listed, so their order is part of what is
// stored. The time is a separate field with its own box.
const PageDeclaration& FamilyAIlluminationLedPage() {
  using K = ControlKind;
  // Lighting time, held to 0 to 15 by the number box.
  constexpr auto kTime = Field<&SETTINGS::LightLED, &LightLEDValues::lightingTime>();
  // The limits 0 and 15 stand in both the Number and the Spin binding. Change them together, or
  // the arrows and the box would disagree on the range. The page has its own validation because
  // the time is typed, while the radios offer only fixed choices.
  static const PageDeclaration page{
      .id = PageId::LightLED,
      .className = "CFrameLightLED",
      .dialogId = 227,
      .treeTextId = 11324,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1294, K::GroupBox, 11324, 0, 0, 220, 67},
                   {1111, K::Radio, 11335, 9, 10, 205, 10},
                   {1112, K::Radio, 11351, 9, 21, 205, 10},
                   {1113, K::Radio, 11352, 9, 32, 205, 10},
                   {1171, K::Radio, 11353, 9, 43, 205, 10},
                   {1172, K::Radio, 11354, 9, 54, 205, 10},
                   {1295, K::GroupBox, 11355, 0, 71, 220, 28},
                   {1015, K::NumberBox, 0, 9, 82, 24, 12, 2},
                   {1296, K::Spin, 0, 33, 82, 10, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1111, 1112, 1113, 1171, 1172},
                          Field<&SETTINGS::LightLED, &LightLEDValues::mode>()),
                   ValidateWhileFocused(1015, Number(1015, kTime, 0, 15, false)),
                   Spin(1296, 1015, 0, 15)},
  };
  return page;
}

}  // namespace tarnel
