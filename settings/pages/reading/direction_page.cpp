// Direction restriction page: the QR code reading direction restricted to
// one of four angles, and the deviation allowed from it.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// One availability flag, availMode, governs the whole page: the gate names both group boxes and
// all seven radios and leaves out only the note box. A radio added here has to go into three
// lists, the controls, its Radios binding and the gate, because control ids alone tie them
// together.
const PageDeclaration& DirectionPage() {
  // Built once, on the first call, and shared by later callers. Rows step by 12, so the radios of
  // height 10 start at 11, 23, 35, 47 and 59, and the last ends at 69, inside its box of height
  // 74.
  static const PageDeclaration page{
      .id = PageId::DirRestrict,
      .className = "CFrameDirRestrict",
      .dialogId = 112,
      .treeTextId = 11823,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1427, ControlKind::GroupBox, 11824, 0, 0, 220, 74},
                   {1428, ControlKind::Radio, 11836, 9, 11, 150, 10},
                   {1006, ControlKind::Radio, 11826, 9, 23, 150, 10},
                   {1007, ControlKind::Radio, 11827, 9, 35, 150, 10},
                   {1008, ControlKind::Radio, 11828, 9, 47, 150, 10},
                   {1009, ControlKind::Radio, 11829, 9, 59, 150, 10},
                   {1433, ControlKind::GroupBox, 11830, 0, 78, 220, 38},
                   {1436, ControlKind::Radio, 11831, 9, 89, 180, 10},
                   {1437, ControlKind::Radio, 11832, 9, 101, 180, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1428, 1006, 1007, 1008, 1009},
                          Field<&SETTINGS::DirRestrict, &DirRestrictValues::angle>()),
                   Radios({1436, 1437}, Field<&SETTINGS::DirRestrict, &DirRestrictValues::range>()),
                   Gate(
                       {1427, 1433, 1428, 1006, 1007, 1008, 1009, 1436, 1437},
                       WhenAvail({Avail<&SETTINGS::DirRestrict, &DirRestrictAvail::availMode>()}))},
  };
  return page;
}

}  // namespace tarnel
