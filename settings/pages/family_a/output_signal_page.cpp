// Output signal page, family A: the reader's four signal terminals, the
// length of the OK and fail signals and the delay before them. Only the
// box holding the focus is checked when the page is left; the arrows step
// in whole units and write plain digits. A refused entry becomes 500 ms
// (output time) or 100 ms (delay), whatever was read.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {
namespace {

using K = ControlKind;

// Ties a member of OutTerminalValues to the OutTerminal section, so that the bindings below name
// just the member. Two bindings given the same M work on one stored value, as the range check and
// the step check of the output time do.
template <auto M>
constexpr FieldRef OutTerminalField() {
  return Field<&SETTINGS::OutTerminal, M>();
}

// Each fallback has to pass both checks of its own box. 500 lies within 10 to 2550 and is a
// multiple of 10; 100 lies within 0 to 9900 and is a multiple of 100. A change of range or step
// must keep this true.
constexpr int kOutputTimeFallback = 500, kDelayFallback = 100;

// A time box: its range, then its step.
BindingPtr Time(int id, FieldRef field, int low, int high, int fallback, bool warnIfEmpty) {
  // The id is given twice and must name the same box: the outer one decides whose focus counts,
  // the inner one whose number is checked. The step is not checked here but by a MultipleOr
  // binding of its own.
  return ValidateWhileFocused(id, NumberOr(id, field, low, high, fallback, warnIfEmpty));
}

}  // namespace

// Range and step of each time box are written out in Time, MultipleOr and Spin, and have to be
// changed together. For the output time, 1234 passes the range of 10 to 2550 but is no multiple of
// 10, so the step check refuses it and 500 takes its place. Radio 1119 stays third among the
// ready-terminal radios although the last gate hides it under Never().
const PageDeclaration& FamilyAOutputSignalPage() {
  // Built on the first call and handed out by reference from then on, so a page that differs has
  // to start from a copy.
  static const PageDeclaration page{
      .id = PageId::OutPut,
      .className = "CFrameOutPut",
      .dialogId = 228,
      .treeTextId = 11325,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1299, K::GroupBox, 11356, 0, 0, 160, 34},
                   {1111, K::Radio, 10221, 9, 10, 140, 10},
                   {1112, K::Radio, 10222, 9, 21, 140, 10},
                   {1308, K::GroupBox, 11357, 164, 0, 160, 34},
                   {1113, K::Radio, 10221, 173, 10, 140, 10},
                   {1171, K::Radio, 10222, 173, 21, 140, 10},
                   {1300, K::GroupBox, 11358, 0, 38, 160, 45},
                   {1172, K::Radio, 11359, 9, 48, 148, 10},
                   {1019, K::Radio, 11360, 9, 59, 148, 10},
                   {1119, K::Radio, 11361, 9, 70, 148, 10},
                   {1301, K::GroupBox, 11362, 164, 38, 160, 45},
                   {1120, K::Radio, 11363, 173, 48, 148, 10},
                   {1014, K::Radio, 11364, 173, 59, 148, 10},
                   {1302, K::GroupBox, 11365, 0, 87, 324, 44},
                   {1303, K::Static, 11366, 9, 101, 100, 8},
                   {1015, K::NumberBox, 0, 112, 99, 36, 12, 4},
                   {1297, K::Spin, 0, 148, 99, 10, 12},
                   {1292, K::Static, 11367, 9, 115, 100, 8},
                   {1016, K::NumberBox, 0, 112, 113, 36, 12, 4},
                   {1298, K::Spin, 0, 148, 113, 10, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1111, 1112}, OutTerminalField<&OutTerminalValues::okSignal>()),
                   Radios({1113, 1171}, OutTerminalField<&OutTerminalValues::failSignal>()),
                   Radios({1172, 1019, 1119},
                          OutTerminalField<&OutTerminalValues::readyTerminal>()),
                   Radios({1120, 1014}, OutTerminalField<&OutTerminalValues::shtTerminal>()),
                   Time(1015, OutTerminalField<&OutTerminalValues::outputTime>(), 10, 2550,
                        kOutputTimeFallback, true),
                   ValidateWhileFocused(
                       1015, MultipleOr(1015, OutTerminalField<&OutTerminalValues::outputTime>(),
                                        10, kOutputTimeFallback)),
                   Time(1016, OutTerminalField<&OutTerminalValues::outputDelay>(), 0, 9900,
                        kDelayFallback, false),
                   ValidateWhileFocused(
                       1016, MultipleOr(1016, OutTerminalField<&OutTerminalValues::outputDelay>(),
                                        100, kDelayFallback)),
                   Spin(1297, 1015, 10, 2550, 10), Spin(1298, 1016, 0, 9900, 100),
                   Gate({1119}, Never(), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
