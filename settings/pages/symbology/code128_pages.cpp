// Code 128 and GS1-128 pages: reading, readable digits (1 to 99) and how
// FNC1 is transmitted: not at all, as GS, or as a user-defined character
// chosen with the picker.
#include "settings/pages/framework/bindings/cells.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/height_gate.h"
#include "settings/pages/framework/bindings/picked_cells.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/length_group.h"

namespace tarnel {
namespace {

// One template builds both pages from a settings group, its value and availability types, and a
// small struct of ids and sizes; an edit to Declare therefore changes both. Each page function
// keeps its result in a static object and returns a reference to it. The user-defined character
// depends on two things at once: a missing model flag hides its controls, and choosing another
// FNC1 radio greys the box and its buttons.
constexpr int kFnc1Group = 1148, kFnc1Off = 1109, kFnc1Gs = 1114, kFnc1User = 1115;
// The frame takes part in the hiding gate but not in the WhenChecked gate, so only the box and the
// two buttons are greyed.
constexpr int kCharFrame = 1434, kCharBox = 1426, kCode128PagesSelect = 1427,
              kCode128PagesClear = 1428;
// Concerns the case where kFnc1User is chosen but the box is empty. The capacity is 1, so the box
// holds one character or none.
constexpr int kUserFnc1Warning = 11684;

// The page functions fill this by position, and everything after className is an int, so two
// swapped numbers would still compile. The last four are page width, page height, and the top and
// width of the note box.
struct Code128Kind {
  PageId id;
  const char* className;
  int dialogId, treeTextId, codeType;
  int widthDu, heightDu, noteY, noteW;
};

// G is a pointer to a member of SETTINGS, and V and A must be the value and availability types of
// that same group. Member names such as minDigits and availUserfnc1 are looked up at compile time,
// so a group that lacks one of them does not build.
template <auto G, class V, class A>
PageDeclaration Declare(const Code128Kind& k) {
  constexpr auto kRead = Field<G, &V::read>();
  constexpr auto kMin = Field<G, &V::minDigits>();
  constexpr auto kMax = Field<G, &V::maxDigits>();
  constexpr auto kAvailMin = Avail<G, &A::availReadDigitMin>();
  constexpr auto kAvailMax = Avail<G, &A::availReadDigitMax>();
  // Besides hiding the user-defined controls, this flag sets the height of the FNC1 group. With 89
  // the group reaches 47 + 89 = 136, below the character frame's end at 90 + 42 = 132; with 34 it
  // reaches 81, just below the GS radio's end at 68 + 10 = 78.
  constexpr auto kUserFnc1 = Avail<G, &A::availUserfnc1>();
  return PageDeclaration{
      .id = k.id,
      .className = k.className,
      .dialogId = k.dialogId,
      .treeTextId = k.treeTextId,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead}},
      .widthDu = k.widthDu,
      .heightDu = k.heightDu,
      .controls = Joined<ControlDecl>(
          {{{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 120, 34},
            {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 61, 10},
            {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 47, 10}},
           LengthGroupControls(WithNote(kLengthBesideNarrow, 10232)),
           {{kFnc1Group, ControlKind::GroupBox, 10231, 0, 47, 120, 89},
            {kFnc1Off, ControlKind::Radio, 10233, 9, 57, 100, 10},
            {kFnc1Gs, ControlKind::Radio, 10234, 9, 68, 100, 10},
            {kFnc1User, ControlKind::Radio, 11036, 9, 79, 100, 10},
            {kCharFrame, ControlKind::GroupBox, 0, 6, 90, 108, 42},
            {kCharBox, ControlKind::CellsBox, 0, 12, 98, 44, 12},
            {kCode128PagesSelect, ControlKind::Button, 10290, 10, 113, 48, 14},
            {kCode128PagesClear, ControlKind::Button, 10291, 61, 113, 48, 14},
            {ctl::kNoteBox, ControlKind::NoteBox, 0, 4, k.noteY, k.noteW, 40}}}),
      .bindings = Joined<BindingPtr>(
          {{Radios({ctl::kDisabled, ctl::kEnabled}, kRead),
            Radios({kFnc1Off, kFnc1Gs, kFnc1User}, Field<G, &V::fnc1>()),
            DigitPair(LengthPair(kMin, kMax, 1, 99)),
            PickedCells({.boxId = kCharBox,
                         .selectId = kCode128PagesSelect,
                         .clearId = kCode128PagesClear,
                         .cells = Cells<G, &V::fnc1Char>(),
                         .options = {.capacity = 1, .tableSwitch = true},
                         .shownWhileChecked = kFnc1User,
                         .emptyWarningId = kUserFnc1Warning}),
            Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 WhenAvail({Avail<G, &A::availRead>()}), GateMode::Hide),
            Gate({kFnc1Group, kFnc1Off, kFnc1Gs}, WhenAvail({Avail<G, &A::availFnc1>()}),
                 GateMode::Hide),
            Gate({kFnc1User, kCharFrame, kCharBox, kCode128PagesSelect, kCode128PagesClear},
                 WhenAvail({kUserFnc1}), GateMode::Hide),
            HeightGate(kFnc1Group, WhenAvail({kUserFnc1}), 89, 34)},
           LengthGroupGates({.min = kAvailMin, .max = kAvailMax, .mode = GateMode::Hide}),
           {// The character is kept, greyed, while FNC1 goes out otherwise.
            Gate({kCharBox, kCode128PagesSelect, kCode128PagesClear}, WhenChecked(kFnc1User)),
            Readings({{ctl::kDisabled, ctl::kEnabled, k.codeType, kRead}}, true)}}),
  };
}

}  // namespace

const PageDeclaration& Code128Page() {
  // The code type is 10. The note box ends at 254 + 40 = 294 within the height of 311, and at 4 +
  // 339 = 343 within the width of 347.
  static const PageDeclaration page = Declare<&SETTINGS::Code128, Code128Values, Code128Avail>(
      {PageId::Code128, "CFrameCode128", 147, 10020, 10, 347, 311, 254, 339});
  return page;
}

const PageDeclaration& Ean128Page() {
  // The code type is 11, and the page is smaller, so the note box moves up: it ends at 207 + 40 =
  // 247 of 256 in height and 4 + 313 = 317 of 321 in width.
  static const PageDeclaration page = Declare<&SETTINGS::Ean128, Ean128Values, Ean128Avail>(
      {PageId::Ean128, "CFrameEan128", 150, 11651, 11, 321, 256, 207, 313});
  return page;
}

}  // namespace tarnel
