// Power saving page: the current mode for standby and the automatic
// power-off time in minutes (0 off, else 5 to 640 in steps of 5).
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/shown_while_checked.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the page table on the first call and leaves all the work to standard bindings. The mode
// is a plain pair of radios. The power-off time is one stored number behind two controls: check
// box 1250 tells whether it is non-zero, and number box 1251 holds the minutes. The range check
// applies only while 1250 is checked, since the 0 shown for a clear box lies outside 5 to 640.
const PageDeclaration& PowerSavingPage() {
  constexpr auto kMode = Field<&SETTINGS::ConsCurrent, &ConsCurrentValues::powerSaving>();
  // Holds the minutes. No separate on/off field exists, so the check box is derived from this one:
  // 0 leaves it clear, 30 checks it.
  constexpr auto kOff = Field<&SETTINGS::ConsCurrent, &ConsCurrentValues::autoPowerOff>();
  constexpr auto kModeKey = Avail<&SETTINGS::ConsCurrent, &ConsCurrentAvail::availMode>();
  // Needed in addition to kModeKey for radio 1112 alone, so a model can offer the first mode
  // without the second.
  constexpr auto kWaitKey = Avail<&SETTINGS::ConsCurrent, &ConsCurrentAvail::availWaitecurrnt>();
  // Gates the whole power-off group. Number box 1251 also needs check box 1250 to be checked.
  constexpr auto kOffKey = Avail<&SETTINGS::ConsCurrent, &ConsCurrentAvail::availAutopwofftime>();
  static const PageDeclaration page{
      .id = PageId::ConsCurrent,
      .className = "CFrameConsCurrent",
      .dialogId = 183,
      .treeTextId = 10516,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Validation,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1153, ControlKind::GroupBox, 10460, 0, 0, 150, 34},
                   {1111, ControlKind::Radio, 10461, 9, 10, 130, 10},
                   {1112, ControlKind::Radio, 10462, 9, 21, 130, 10},
                   {1245, ControlKind::GroupBox, 10978, 0, 40, 200, 44},
                   {1250, ControlKind::CheckBox, 10484, 9, 51, 80, 10},
                   {1253, ControlKind::Static, 10994, 9, 67, 120, 8},
                   {1251, ControlKind::NumberBox, 0, 135, 65, 30, 12, 3},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      // A clear check box shows 0 in the box, and 0 is what is stored.
      .bindings = {Radios({1111, 1112}, kMode),
                   ValidateWhileChecked(1250, Number(1251, kOff, 5, 640, false)), RoundUp(1251, 5),
                   CheckedWhenNonZero(1250, kOff),
                   ShownWhileChecked({1250, 1251, kOff, 0, kOff, 0, false}),
                   Gate({1153, 1111}, WhenAvail({kModeKey})),
                   Gate({1112}, AllOf({WhenAvail({kModeKey}), WhenAvail({kWaitKey})})),
                   Gate({1245, 1250, 1253}, WhenAvail({kOffKey})),
                   Gate({1251}, AllOf({WhenAvail({kOffKey}), WhenChecked(1250)})),
                   LoadNote(kMode, {11028}, 10572), Note(1111, 11028), Note(1112, 10572),
                   CheckNote(1250, 11029, 0)},
  };
  return page;
}

}  // namespace tarnel
