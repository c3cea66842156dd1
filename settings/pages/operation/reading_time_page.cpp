// Reading time page (a maintenance page): output of the scan time and the
// scan-time monitoring with its time-out.
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/shown_while_checked.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the page table on the first call and joins three groups that the model can offer
// separately: the output radios, the monitoring check box and the time-out. Each group is hidden
// by its own availability key. The time-out controls have a second gate that depends on check box
// 1014 and does not hide them, so both gates must pass before the time can be edited.
const PageDeclaration& ReadingTimePage() {
  constexpr auto kOutput = Field<&SETTINGS::ReadingTime, &ReadingTimeValues::output>();
  // The check box works in reverse for the time-out: WhenChecked is given false, so the time
  // controls are usable while 1014 is clear.
  constexpr auto kWatch = Field<&SETTINGS::ReadingTime, &ReadingTimeValues::monitoring>();
  // Accepts 0 to 99, which matches the two characters the number box takes. Zero is a valid entry
  // here.
  constexpr auto kTime = Field<&SETTINGS::ReadingTime, &ReadingTimeValues::monitorTime>();
  static const PageDeclaration page{
      .id = PageId::ReadingTime,
      .className = "CFrameReadingTime",
      .dialogId = 221,
      .treeTextId = 11303,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1293, ControlKind::GroupBox, 11303, 0, 0, 130, 34},
                   {1006, ControlKind::Radio, 10034, 9, 10, 110, 10},
                   {1007, ControlKind::Radio, 10033, 9, 21, 110, 10},
                   {1294, ControlKind::GroupBox, 11304, 0, 38, 170, 24},
                   {1014, ControlKind::CheckBox, 11305, 9, 49, 150, 10},
                   {1168, ControlKind::GroupBox, 11306, 0, 66, 200, 28},
                   {1295, ControlKind::Static, 11307, 9, 79, 140, 8},
                   {1015, ControlKind::NumberBox, 0, 155, 77, 24, 12, 2},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      // The time box is loaded even while its model key hides it, so that a
      // store never writes a value left from an earlier record.
      .bindings =
          {Radios({1006, 1007}, kOutput), Check(1014, kWatch, 0, 1), Number(1015, kTime, 0, 99),
           ShownWhileChecked({1014, 1015, kTime, 0, kWatch, 0}),
           Gate({1168, 1295, 1015}, WhenChecked(1014, false)),
           Gate({1293, 1006, 1007},
                WhenAvail({Avail<&SETTINGS::ReadingTime, &ReadingTimeAvail::availReadTime>()}),
                GateMode::Hide),
           Gate({1294, 1014},
                WhenAvail({Avail<&SETTINGS::ReadingTime, &ReadingTimeAvail::availWatch>()}),
                GateMode::Hide),
           Gate({1168, 1295, 1015},
                WhenAvail({Avail<&SETTINGS::ReadingTime, &ReadingTimeAvail::availReadTimeout>()}),
                GateMode::Hide),
           LoadNote(kWatch, {}, 0)},
  };
  return page;
}

}  // namespace tarnel
