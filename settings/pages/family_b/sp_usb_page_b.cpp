// Special USB page, family B: the noise immunity level with its two USB
// times, and the specific interface. A time out of range is warned about
// and reset to the reference value; leaving the page is never refused.
#include "settings/core/strings/family_b_ids.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

// M is a member pointer fixed at compile time, so each binding below names its field directly and
// the SpUsb record is written in one place.
template <auto M>
constexpr FieldRef SpUsbBU() {
  return Field<&SETTINGS::SpUsb, M>();
}
// M is a flag of SpUsbAvail here, where SpUsbBU takes a member of SpUsbValues. Each call tests one
// flag; a control that depends on two wraps two of these in AllOf.
template <auto M>
GateCondition SpUsbBKey() {
  return WhenAvail({Avail<&SETTINGS::SpUsb, M>()}, RecordChoice::Current);
}

}  // namespace

// The ids in the bindings have to match those in the control list. The interface radios share
// availSpif, and all but 1011 need one flag more: with availSpif 1, availSpifN 0 and availSpifT 1,
// the group and 1011, 1013, 1023 and 1024 show while 1022 is hidden. The two times have different
// floors, so 4 is out of range for the suspend time (5 to 255) but in range for the disconnect
// time (0 to 255).
const PageDeclaration& FamilyBSpecialUsbPage() {
  // Made once, on the first call, so the reference handed out stays good until the program ends.
  static const PageDeclaration page{
      .id = PageId::SpUsb,
      .className = "CFrameSpUsb",
      .dialogId = 107,
      .treeTextId = ids::b::kSpecialUsb,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1422, K::GroupBox, 11627, 0, 0, 325, 66},
                   {5042, K::Static, 11681, 10, 14, 190, 8},
                   {1002, K::Combo, 0, 210, 12, 100, 12},
                   {5040, K::Static, 11682, 10, 32, 190, 8},
                   {5043, K::NumberBox, 0, 210, 30, 30, 12, 3},
                   {5041, K::Static, 11683, 10, 50, 190, 8},
                   {5044, K::NumberBox, 0, 210, 48, 30, 12, 3},
                   {1423, K::GroupBox, 11628, 0, 72, 325, 74},
                   {1011, K::Radio, 11623, 10, 84, 140, 10},
                   {1022, K::Radio, 11625, 10, 96, 140, 10},
                   {1013, K::Radio, 11686, 10, 108, 140, 10},
                   {1023, K::Radio, 11687, 10, 120, 140, 10},
                   {1024, K::Radio, 11739, 10, 132, 140, 10},
                   {1190, K::NoteBox, 0, 0, 152, 325, 40}},
      // The suspend time first, then the disconnect time; both always checked.
      .bindings =
          {Combo(1002, SpUsbBU<&SpUsbValues::antinoise>(), {10034, 11263}),
           WarnOnly(Number(5043, SpUsbBU<&SpUsbValues::suspendedTime>(), 5, 255)),
           WarnOnly(Number(5044, SpUsbBU<&SpUsbValues::disconnectTime>(), 0, 255)),
           Radios({1011, 1022, 1013, 1023, 1024}, SpUsbBU<&SpUsbValues::specificInterface>()),
           Gate({5042, 1002, 5040, 5041, 5043, 5044}, SpUsbBKey<&SpUsbAvail::availNoise>()),
           Gate({1423, 1011}, SpUsbBKey<&SpUsbAvail::availSpif>(), GateMode::Hide),
           Gate({1022},
                AllOf({SpUsbBKey<&SpUsbAvail::availSpif>(), SpUsbBKey<&SpUsbAvail::availSpifN>()}),
                GateMode::Hide),
           Gate({1013, 1023, 1024},
                AllOf({SpUsbBKey<&SpUsbAvail::availSpif>(), SpUsbBKey<&SpUsbAvail::availSpifT>()}),
                GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
