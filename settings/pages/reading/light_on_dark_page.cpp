// Black-and-white inversion page: dark-on-light, light-on-dark or automatic,
// or, on models that offer it, a choice per symbology (the mode is then
// stored as 3, "individual"). oLV has no choice of its own here.
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/refusal.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/reading/reversal_rules.h"

namespace tarnel {

namespace {

// Negated in the gates of the mode radios and used as it stands in the gate of the combos, so a
// model shows one group or the other, never both.
constexpr auto kLightOnDarkIndividual =
    Avail<&SETTINGS::WbReversal, &WbReversalAvail::availIndivisualWbinverse>();
// Goes into the mode field through StoreConstant, and only when LightOnDarkIndividual holds.
constexpr int kIndividualMode = 3;

// The same flag as kLightOnDarkIndividual, as a plain function for StoreIf and LoadIf. It decides
// three things together: whether the combos load, whether they store, and whether the mode becomes
// 3.
bool LightOnDarkIndividual(const SETTINGS& s) { return s.WbReversal.availIndivisualWbinverse != 0; }

template <int I>
BindingPtr LightOnDarkPerCode(int id) {
  // On a model without the individual choice the hidden combo neither loads nor stores, so the
  // record's entry stays as it was. The three texts are those of the mode radios 1045, 1046 and
  // 1072.
  return StoreIf(
      LightOnDarkIndividual,
      LoadIf(LightOnDarkIndividual,
             Combo(id, FieldAt<&SETTINGS::WbReversal, &WbReversalValues::individual, I>(),
                   {10450, 10451, 10452})));
}

}  // namespace

// The array index is the combo id minus 1497, so 1500 goes with entry 3 and 1502 with entry 5;
// entry 4 has no combo, and this page does not write it. Each label's id is its combo's plus 8,
// such as 1505 for 1497.
const PageDeclaration& LightOnDarkPage() {
  // Both the radios and StoreConstant write this field. The constant stands later in the bindings,
  // so that storing in list order ends with 3 and not with a value from the hidden radios.
  constexpr auto kMode = Field<&SETTINGS::WbReversal, &WbReversalValues::mode>();
  // Radio 1072 has a gate of its own because it needs Head.availAutoread as well: without that
  // flag the group still shows, with 1045 and 1046 only.
  static const PageDeclaration page{
      .id = PageId::WbReversal,
      .className = "CFrameWbReversal",
      .dialogId = 179,
      .treeTextId = 10513,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1139, ControlKind::GroupBox, 10449, 0, 0, 250, 50},
                   {1045, ControlKind::Radio, 10450, 9, 11, 230, 10},
                   {1046, ControlKind::Radio, 10451, 9, 23, 230, 10},
                   {1072, ControlKind::Radio, 10452, 9, 35, 230, 10},
                   {1513, ControlKind::GroupBox, 12025, 0, 54, 320, 108},
                   {1505, ControlKind::Static, 10507, 9, 68, 70, 8},
                   {1497, ControlKind::Combo, 0, 85, 66, 225, 12},
                   {1506, ControlKind::Static, 10765, 9, 81, 70, 8},
                   {1498, ControlKind::Combo, 0, 85, 79, 225, 12},
                   {1507, ControlKind::Static, 10764, 9, 94, 70, 8},
                   {1499, ControlKind::Combo, 0, 85, 92, 225, 12},
                   {1508, ControlKind::Static, 11548, 9, 107, 70, 8},
                   {1500, ControlKind::Combo, 0, 85, 105, 225, 12},
                   {1510, ControlKind::Static, 10510, 9, 120, 70, 8},
                   {1502, ControlKind::Combo, 0, 85, 118, 225, 12},
                   {1511, ControlKind::Static, 10604, 9, 133, 70, 8},
                   {1503, ControlKind::Combo, 0, 85, 131, 225, 12},
                   {1512, ControlKind::Static, 10114, 9, 146, 70, 8},
                   {1504, ControlKind::Combo, 0, 85, 144, 225, 12},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1045, 1046, 1072}, kMode), LightOnDarkPerCode<0>(1497),
           LightOnDarkPerCode<1>(1498), LightOnDarkPerCode<2>(1499), LightOnDarkPerCode<3>(1500),
           LightOnDarkPerCode<5>(1502), LightOnDarkPerCode<6>(1503), LightOnDarkPerCode<7>(1504),
           StoreIf(LightOnDarkIndividual, StoreConstant(kMode, kIndividualMode)),
           RefuseChoice({[](const SETTINGS&) { return 1046; }, [](const SETTINGS&) { return 1045; },
                         reversal::TravelDocumentsRead, reversal::kTextRefused}),
           Gate({1139, 1045, 1046, 1072},
                WhenAvail({Avail<&SETTINGS::WbReversal, &WbReversalAvail::availRead>()})),
           Gate({1139, 1045, 1046}, Not(WhenAvail({kLightOnDarkIndividual})), GateMode::Hide),
           Gate({1072},
                AllOf({WhenAvail({Avail<&SETTINGS::Head, &HeadAvail::availAutoread>()}),
                       Not(WhenAvail({kLightOnDarkIndividual}))}),
                GateMode::Hide),
           Gate({1513, 1505, 1506, 1507, 1508, 1510, 1511, 1512, 1497, 1498, 1499, 1500, 1502, 1503,
                 1504},
                WhenAvail({kLightOnDarkIndividual}), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
