// Exposure mode page (a maintenance page): normal or long exposure.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Declares a page with one choice: radios 1111 and 1112 are bound together to the single exposure
// mode field. One gate hides the group box and both radios together when the mode is not
// available, leaving the note box outside it. Both checks are declared as always true, so the page
// has no validation of its own.
const PageDeclaration& ExposurePage() {
  // A function-local static, so each call returns the same object.
  static const PageDeclaration page{
      .id = PageId::ExpsrCtrl,
      .className = "CFrameExpsrCtrl",
      .dialogId = 189,
      .treeTextId = 10619,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1153, ControlKind::GroupBox, 10256, 0, 0, 150, 34},
                   {1111, ControlKind::Radio, 10620, 9, 10, 130, 10},
                   {1112, ControlKind::Radio, 11783, 9, 21, 130, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1111, 1112}, Field<&SETTINGS::ExpsrCtrl, &ExpsrCtrlValues::mode>()),
                   Gate({1153, 1111, 1112},
                        WhenAvail({Avail<&SETTINGS::ExpsrCtrl, &ExpsrCtrlAvail::availMode>()}),
                        GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
