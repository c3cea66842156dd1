// Code 93 page: reading and the readable-digit pair (1 to 99).
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {

// Assembles the page once from three reading controls, the shared length group and a note box,
// then returns the same object on each call. CFrameCode93 describes the same dialog, 155, with the
// same limits and positions, so a change to either description has to be matched in the other.
const PageDeclaration& Code93Page() {
  using G = GroupRefs<&SETTINGS::Code93>;
  constexpr auto kRead = G::Field<&Code93Values::read>();
  constexpr auto kMin = G::Field<&Code93Values::minDigits>();
  constexpr auto kMax = G::Field<&Code93Values::maxDigits>();
  // Minimum and maximum have separate availability flags, and both go to the length gates.
  constexpr auto kAvailMin = G::Avail<&Code93Avail::availReadDigitMin>();
  constexpr auto kAvailMax = G::Avail<&Code93Avail::availReadDigitMax>();
  // The same number as CFrameCode93::kCodeType; the two must stay equal.
  constexpr int kCodeType = 19;
  // The pair runs from 1 to 99 without the variable lower limit that the Code 39 page sets. The
  // gates name no mode here, whereas Code 39 asks for GateMode::Hide.
  static const PageDeclaration page{
      .id = PageId::Code93,
      .className = "CFrameCode93",
      .dialogId = 155,
      .treeTextId = 10019,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead}},
      .widthDu = 325,
      .heightDu = 311,
      .controls =
          Joined<ControlDecl>({{{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 119, 34},
                                {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 61, 10},
                                {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 47, 10}},
                               LengthGroupControls(WithNote(kLengthBesideNarrow, 10401)),
                               {{ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 315, 40}}}),
      .bindings = Joined<BindingPtr>(
          {{Radios({ctl::kDisabled, ctl::kEnabled}, kRead),
            DigitPair(LengthPair(kMin, kMax, 1, 99)),
            Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 WhenAvail({G::Avail<&Code93Avail::availRead>()}))},
           LengthGroupGates({.min = kAvailMin, .max = kAvailMax}),
           {Readings({{ctl::kDisabled, ctl::kEnabled, kCodeType, kRead}}, true)}}),
  };
  return page;
}

}  // namespace tarnel
