// Code information page: whether the reader adds a QR code's rotation angle
// and its position coordinates to its output. The position is the same
// setting as on the debug information output page.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& CodeInfoPage() {
  constexpr int kOff = 10221, kOn = 10222;
  static const PageDeclaration page{
      .id = PageId::CodeInfo,
      .className = "CFrameCodeInfo",
      .dialogId = 111,
      .treeTextId = 11835,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1438, ControlKind::GroupBox, 11834, 0, 0, 220, 26},
                   {1439, ControlKind::Radio, kOff, 9, 11, 90, 10},
                   {1440, ControlKind::Radio, kOn, 110, 11, 90, 10},
                   {1163, ControlKind::GroupBox, 11833, 0, 30, 220, 26},
                   {1006, ControlKind::Radio, kOff, 9, 41, 90, 10},
                   {1007, ControlKind::Radio, kOn, 110, 41, 90, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1439, 1440},
                          Field<&SETTINGS::CodeInfo, &CodeInfoValues::rotationAngles>()),
                   Radios({1006, 1007},
                          Field<&SETTINGS::DebuginfOut, &DebuginfOutValues::codePosition>()),
                   Gate({1438, 1439, 1440},
                        WhenAvail({Avail<&SETTINGS::CodeInfo, &CodeInfoAvail::availCodeskew>()})),
                   Gate({1163, 1006, 1007},
                        WhenAvail({Avail<&SETTINGS::CodeInfo, &CodeInfoAvail::availCodepos>()}))},
  };
  return page;
}

}  // namespace tarnel
