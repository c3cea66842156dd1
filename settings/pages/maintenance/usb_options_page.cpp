// Special USB page (a maintenance page): how a USB reader watches and
// recovers its connection, and its specific interface protocol. A model in
// the simple mode shows the anti-noise measures alone. Leaving the page is
// never refused: a time out of range is warned about and reset.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace {

using K = ControlKind;
// The captions shared by the off and on radios of this page. Each such pair lists its off radio
// first, both in the controls table and in its binding, so a new pair should keep that order.
constexpr int kOff = 10221, kOn = 10222;

// Shortens a field reference into the SpUsb part of the record. The member is a template argument,
// so a member that does not belong to that part fails to compile instead of reaching a wrong field
// at run time.
template <auto M>
constexpr FieldRef U() {
  return Field<&SETTINGS::SpUsb, M>();
}
// Builds a condition on one availability flag; the flag itself is not read here. The current
// record is named explicitly, whereas the battery and data comparison pages call WhenAvail without
// that second argument, so copying a gate between pages can change which record it asks.
template <auto M>
GateCondition Key() {
  return WhenAvail({Avail<&SETTINGS::SpUsb, M>()}, RecordChoice::Current);
}

// Shown outside the simple mode while the condition holds.
BindingPtr Full(std::vector<int> ids, GateCondition when) {
  // Both parts must hold, so a set simple-mode flag hides the controls whatever their own key
  // says. With availUsbSuspended set, for example, group 1445 shows while the simple-mode flag is
  // clear and disappears once it is set. The ids and the condition are taken by value and moved
  // on, as the gate keeps them.
  return Gate(std::move(ids),
              AllOf({Not(Key<&SpUsbAvail::availSpusbSimplemode>()), std::move(when)}),
              GateMode::Hide);
}

// Gives the six time boxes of the page one common range, 0 to 255, so that a change of the limit
// or of the way a bad value is handled is made in one place.
BindingPtr Time(int id, FieldRef field) { return WarnOnly(Number(id, field, 0, 255)); }

}  // namespace

// The simple-mode flag splits the page into two sets that do not show together. With it set, only
// group 1461 can show, and the inner group 1462 also needs radio 1032 to be checked. With it
// clear, each group waits for its own key, and the outer frames 1422 and 1454 show when at least
// one of their inner groups does. Positions are fixed: if availUsbAddress is the only watch key,
// group 1447 stays at y 98 inside frame 1422 and the places above it remain empty.
const PageDeclaration& SpecialUsbPage() {
  // The radio and time bindings carry no condition of their own; the keys act through the gates
  // alone. The specific interface list needs most care, since its rows have different keys. With
  // availSpif and availSpifT set and the other interface keys clear, radios 1011, 1013, 1023 and
  // 1024 show, while 1022 waits for availSpifN, 1033 for availSpifT4 and 1034 for availSpifHidpos.
  // Control ids count within one page only: 1016 is a radio here and a number box on the
  // auto-sense level page.
  static const PageDeclaration page{
      .id = PageId::SpUsb,
      .className = "CFrameSpUsb",
      .dialogId = 107,
      .treeTextId = 11680,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 355,
      .controls = {{1422, K::GroupBox, 11796, 0, 0, 160, 178},
                   {1445, K::GroupBox, 11797, 5, 10, 150, 40},
                   {1006, K::Radio, kOff, 10, 21, 65, 10},
                   {1007, K::Radio, kOn, 80, 21, 65, 10},
                   {5050, K::NumberBox, 0, 10, 33, 24, 12, 3},
                   {1455, K::Static, 19784, 38, 35, 40, 8},
                   {1446, K::GroupBox, 11798, 5, 54, 150, 40},
                   {1008, K::Radio, kOff, 10, 65, 65, 10},
                   {1009, K::Radio, kOn, 80, 65, 65, 10},
                   {5046, K::NumberBox, 0, 10, 77, 24, 12, 3},
                   {1456, K::Static, 19785, 38, 79, 20, 8},
                   {1447, K::GroupBox, 11799, 5, 98, 150, 40},
                   {1010, K::Radio, kOff, 10, 109, 65, 10},
                   {1012, K::Radio, kOn, 80, 109, 65, 10},
                   {5047, K::NumberBox, 0, 10, 121, 24, 12, 3},
                   {1457, K::Static, 19785, 38, 123, 20, 8},
                   {1448, K::GroupBox, 11800, 5, 142, 150, 30},
                   {5048, K::NumberBox, 0, 10, 154, 24, 12, 3},
                   {1458, K::Static, 19785, 38, 156, 20, 8},
                   {1424, K::GroupBox, 11801, 0, 182, 160, 26},
                   {1027, K::Radio, kOff, 9, 193, 65, 10},
                   {1028, K::Radio, kOn, 80, 193, 65, 10},
                   {1452, K::GroupBox, 11802, 0, 212, 160, 38},
                   {1020, K::Radio, 10303, 9, 223, 145, 10},
                   {1021, K::Radio, 10304, 9, 235, 145, 10},
                   {1453, K::GroupBox, 11803, 0, 254, 160, 50},
                   {1094, K::Radio, 11804, 9, 265, 145, 10},
                   {1017, K::Radio, 11805, 9, 277, 145, 10},
                   {1029, K::Radio, 11806, 9, 289, 145, 10},
                   {1461, K::GroupBox, 11839, 165, 0, 160, 62},
                   {1026, K::Radio, 11748, 174, 11, 140, 10},
                   {1032, K::Radio, 11747, 174, 23, 140, 10},
                   {1462, K::GroupBox, 0, 170, 34, 150, 24},
                   {1019, K::Radio, kOff, 178, 44, 65, 10},
                   {1025, K::Radio, kOn, 248, 44, 65, 10},
                   {1454, K::GroupBox, 11808, 165, 66, 160, 80},
                   {1450, K::GroupBox, 11809, 170, 76, 150, 26},
                   {1030, K::Radio, 11810, 175, 87, 70, 10},
                   {1031, K::Radio, 11811, 248, 87, 70, 10},
                   {1451, K::GroupBox, 11812, 170, 106, 150, 34},
                   {5044, K::NumberBox, 0, 175, 118, 24, 12, 3},
                   {1460, K::Static, 19784, 203, 120, 40, 8},
                   {1423, K::GroupBox, 11628, 165, 150, 160, 98},
                   {1011, K::Radio, 11623, 174, 161, 140, 10},
                   {1022, K::Radio, 11625, 174, 173, 140, 10},
                   {1013, K::Radio, 11686, 174, 185, 140, 10},
                   {1023, K::Radio, 11687, 174, 197, 140, 10},
                   {1024, K::Radio, 11739, 174, 209, 140, 10},
                   {1033, K::Radio, 12130, 174, 221, 140, 10},
                   {1034, K::Radio, 12136, 174, 233, 140, 10},
                   {1449, K::GroupBox, 11807, 0, 308, 325, 40},
                   {1016, K::Radio, kOff, 9, 319, 65, 10},
                   {1018, K::Radio, kOn, 80, 319, 65, 10},
                   {5049, K::NumberBox, 0, 9, 331, 24, 12, 3},
                   {1459, K::Static, 19784, 37, 333, 40, 8}},
      // The times are checked in this order.
      .bindings =
          {Radios({1026, 1032}, U<&SpUsbValues::antinoiseChange>()),
           Radios({1019, 1025}, U<&SpUsbValues::antinoise>()),
           Radios({1006, 1007}, U<&SpUsbValues::suspendedMonitor>()),
           Radios({1008, 1009}, U<&SpUsbValues::defaultMonitor>()),
           Radios({1010, 1012}, U<&SpUsbValues::addressMonitor>()),
           Radios({1027, 1028}, U<&SpUsbValues::transferMonitor>()),
           Radios({1020, 1021}, U<&SpUsbValues::readNotify>()),
           Radios({1094, 1017, 1029}, U<&SpUsbValues::errorBehavior>()),
           Radios({1016, 1018}, U<&SpUsbValues::waitAfterConnect>()),
           Radios({1030, 1031}, U<&SpUsbValues::resetKind>()),
           Radios({1011, 1022, 1013, 1023, 1024, 1033, 1034}, U<&SpUsbValues::specificInterface>()),
           Time(5050, U<&SpUsbValues::suspendedTime>()),
           Time(5046, U<&SpUsbValues::defaultTime>()),
           Time(5047, U<&SpUsbValues::addressTime>()),
           Time(5048, U<&SpUsbValues::configuredTime>()),
           Time(5049, U<&SpUsbValues::waitAfterConnectTime>()),
           Time(5044, U<&SpUsbValues::disconnectTime>()),
           Gate({1461, 1026, 1032}, Key<&SpUsbAvail::availSpusbSimplemode>(), GateMode::Hide),
           Gate({1462, 1019, 1025},
                AllOf({Key<&SpUsbAvail::availSpusbSimplemode>(), WhenChecked(1032)}),
                GateMode::Hide),
           Full({1422},
                AnyOf({Key<&SpUsbAvail::availUsbSuspended>(), Key<&SpUsbAvail::availUsbDefault>(),
                       Key<&SpUsbAvail::availUsbAddress>(),
                       Key<&SpUsbAvail::availUsbConfigured>()})),
           Full({1445, 1006, 1007, 5050, 1455}, Key<&SpUsbAvail::availUsbSuspended>()),
           Full({1446, 1008, 1009, 5046, 1456}, Key<&SpUsbAvail::availUsbDefault>()),
           Full({1447, 1010, 1012, 5047, 1457}, Key<&SpUsbAvail::availUsbAddress>()),
           Full({1448, 5048, 1458}, Key<&SpUsbAvail::availUsbConfigured>()),
           Full({1424, 1452, 1453, 1027, 1028, 1020, 1021, 1094, 1017, 1029},
                Key<&SpUsbAvail::availUsbTransfer>()),
           Full({1449, 1016, 1018, 5049, 1459}, Key<&SpUsbAvail::availUsbWaittime>()),
           Full({1454},
                AnyOf({Key<&SpUsbAvail::availUsbReset>(), Key<&SpUsbAvail::availUsbDisconnect>()})),
           Full({1450, 1030, 1031}, Key<&SpUsbAvail::availUsbReset>()),
           Full({1451, 5044, 1460}, Key<&SpUsbAvail::availUsbDisconnect>()),
           Full({1423, 1011}, Key<&SpUsbAvail::availSpif>()),
           Full({1022}, AllOf({Key<&SpUsbAvail::availSpif>(), Key<&SpUsbAvail::availSpifN>()})),
           Full({1013, 1023, 1024},
                AllOf({Key<&SpUsbAvail::availSpif>(), Key<&SpUsbAvail::availSpifT>()})),
           Full({1033}, AllOf({Key<&SpUsbAvail::availSpif>(), Key<&SpUsbAvail::availSpifT>(),
                               Key<&SpUsbAvail::availSpifT4>()})),
           Full({1034},
                AllOf({Key<&SpUsbAvail::availSpif>(), Key<&SpUsbAvail::availSpifHidpos>()}))},
  };
  // Each call returns the same static object, so the gates built above are shared by all uses of
  // the page and must not hold the state of one reader.
  return page;
}

}  // namespace tarnel
