// High-speed reading page: the mode on or off.
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& TouchAndGoPage() {
  // The radios and the note are both bound to this one field.
  constexpr auto kMode = Field<&SETTINGS::TchAndGo, &TchAndGoValues::highSpeed>();
  // Built on the first call and kept from then on, so the returned reference stays valid. The
  // radios stand 11 units apart, and the second runs from 21 to 31, inside the 34-unit box.
  static const PageDeclaration page{
      .id = PageId::TchAndGo,
      .className = "CFrameTchAndGo",
      .dialogId = 248,
      .treeTextId = 11563,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1140, ControlKind::GroupBox, 11615, 0, 0, 150, 34},
                   {1047, ControlKind::Radio, 10221, 9, 10, 110, 10},
                   {1048, ControlKind::Radio, 10222, 9, 21, 110, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1047, 1048}, kMode), LoadNote(kMode, {}, 0)},
  };
  return page;
}

}  // namespace tarnel
