// Code response level page: the response level of automatic sensing. The
// trigger, illumination and magic key pages edit the same field; the page
// stored last decides.
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& CodeLevelPage() {
  constexpr auto kLevel = Field<&SETTINGS::Triger, &TrigerValues::sensitivity>();
  static const PageDeclaration page{
      .id = PageId::CodeLv,
      .className = "CFrameCodeLv",
      .dialogId = 295,
      .treeTextId = 11794,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1129, ControlKind::GroupBox, 11793, 0, 0, 130, 46},
                   {1011, ControlKind::Radio, 10280, 9, 10, 110, 10},
                   {1012, ControlKind::Radio, 10281, 9, 21, 110, 10},
                   {1013, ControlKind::Radio, 10282, 9, 32, 110, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1011, 1012, 1013}, kLevel)},
  };
  return page;
}

}  // namespace tarnel
