// Double-read prevention page: the period during which the same code is not
// read again, or double reading allowed (the period is then 0).
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/shown_while_checked.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the declaration of the double-read page, tying number box 1015 to the period and check
// box 1014 to the permit flag. The box's 1 to 99 check is wrapped in a test of 1014, because a
// ticked box goes with period 0, which that range would refuse. Ticking 1014 also closes the gate
// of 1015, which needs both the time's availability and an unticked box.
const PageDeclaration& DoubleReadPage() {
  constexpr auto kPeriod = Field<&SETTINGS::Read2prevent, &Read2preventValues::period>();
  // The check box, the shown-while-checked rule and the load note share this key, so all three
  // must keep reading the same flag.
  constexpr auto kPermit = Field<&SETTINGS::Read2prevent, &Read2preventValues::doubleReadEnabled>();
  constexpr auto kTime = Avail<&SETTINGS::Read2prevent, &Read2preventAvail::availTime>();
  // Built on the first call and kept for the program's life, so callers may hold the returned
  // reference.
  static const PageDeclaration page{
      .id = PageId::Read2prevent,
      .className = "CFrameRead2prevent",
      .dialogId = 188,
      .treeTextId = 10616,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1239, ControlKind::GroupBox, 10617, 0, 0, 200, 30},
                   {1015, ControlKind::NumberBox, 0, 9, 12, 24, 12, 2},
                   {1014, ControlKind::CheckBox, 10618, 0, 36, 150, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {ValidateUnlessChecked(1014, Number(1015, kPeriod, 1, 99)), Check(1014, kPermit),
           ShownWhileChecked({1014, 1015, kPeriod, 0, kPermit, 1}),
           Gate({1239}, WhenAvail({kTime}, RecordChoice::Current)),
           Gate({1015},
                AllOf({WhenAvail({kTime}, RecordChoice::Current), WhenChecked(1014, false)})),
           Gate(
               {1014},
               WhenAvail({Avail<&SETTINGS::Read2prevent, &Read2preventAvail::availRead2enabled>()}),
               GateMode::Hide),
           LoadNote(kPermit, {}, 0), CheckNote(1014, 11082, 0), FocusNote(1015, 11081)},
  };
  return page;
}

}  // namespace tarnel
