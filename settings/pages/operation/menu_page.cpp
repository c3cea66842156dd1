// Menu restriction page: whether the reader's QR-code parameter menu is
// restricted. A USB reader that types its data as keyboard input keeps the
// restriction as it is.
#include "settings/core/record/record_roles.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

namespace {

bool UsbKeyboard(const GateScope& g) {
  return roles::LinkType(g.current) == 0 && roles::InterfaceKind(g.current) == 1;
}

}  // namespace

const PageDeclaration& MenuPage() {
  static const PageDeclaration page{
      .id = PageId::Menu,
      .className = "CFrameMenu",
      .dialogId = 115,
      .treeTextId = 11946,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1464, ControlKind::GroupBox, 11925, 0, 0, 220, 38},
                   {1465, ControlKind::Radio, 11927, 9, 11, 150, 10},
                   {1466, ControlKind::Radio, 11926, 9, 23, 150, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1465, 1466}, Field<&SETTINGS::Menu, &MenuValues::restrictQrMenu>()),
                   Gate({1464, 1465, 1466},
                        AllOf({WhenAvail({Avail<&SETTINGS::Menu, &MenuAvail::availMenuset>()}),
                               Not(UsbKeyboard)}))},
  };
  return page;
}

}  // namespace tarnel
