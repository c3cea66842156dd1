// Output signal page: the external output signal and its output time in ms
// (10 to 2550 in steps of 10).
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& OutputSignalPage() {
  constexpr auto kSignal = Field<&SETTINGS::OutPut, &OutPutValues::mode>();
  constexpr auto kTime = Field<&SETTINGS::OutPut, &OutPutValues::time>();
  static const PageDeclaration page{
      .id = PageId::OutPut,
      .className = "CFrameOutPut",
      .dialogId = 228,
      .treeTextId = 11947,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1299, ControlKind::GroupBox, 11947, 0, 0, 150, 34},
                   {1494, ControlKind::Radio, 11361, 9, 10, 130, 10},
                   {1495, ControlKind::Radio, 11356, 9, 21, 130, 10},
                   {1239, ControlKind::GroupBox, 11944, 0, 40, 200, 28},
                   {1303, ControlKind::Static, 11366, 9, 53, 80, 8},
                   {1015, ControlKind::NumberBox, 0, 95, 51, 30, 12, 4},
                   {1297, ControlKind::Spin, 0, 126, 51, 10, 12},
                   {1304, ControlKind::Static, 19953, 140, 53, 20, 8},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      // The time is checked when its box is left, and by the page's check
      // only while the box holds the focus.
      .bindings = {Radios({1494, 1495}, kSignal),
                   ValidateWhileFocused(1015, Number(1015, kTime, 10, 2550, false)),
                   ValidateWhileFocused(1015, Multiple(1015, kTime, 10)),
                   Spin(1297, 1015, 10, 2550, 10),
                   Gate({1299, 1494, 1495, 1239, 1303},
                        WhenAvail({Avail<&SETTINGS::OutPut, &OutPutAvail::availRead>()})),
                   LoadNote(kSignal, {0}, 11943), Note(1495, 11943), Note(1494, 0)},
  };
  return page;
}

}  // namespace tarnel
