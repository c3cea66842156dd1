// DPM read mode page (a maintenance page): automatic, or one of four fixed
// conditions shown only for "Manual". The condition is kept in both modes.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Two separate sets of radios, each tied to a field of its own: 1309 and 1310 to the mode, 1314 to
// 1317 to the condition. A change of the mode therefore writes nothing to the condition.
const PageDeclaration& FamilyADpmReadModePage() {
  using K = ControlKind;
  // The gate watches radio 1310 rather than the stored mode, so the conditions follow what is
  // selected on the page. Frame 1312 is in its list with the four radios; left out, it would stay
  // as an empty box.
  static const PageDeclaration page{
      .id = PageId::DpmRdMd,
      .className = "CFrameDpmRdMd",
      .dialogId = 234,
      .treeTextId = 11472,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1311, K::GroupBox, 11478, 0, 0, 160, 34},
                   {1309, K::Radio, 11101, 9, 10, 110, 10},
                   {1310, K::Radio, 11100, 9, 21, 110, 10},
                   {1312, K::GroupBox, 11473, 0, 38, 160, 56},
                   {1314, K::Radio, 11474, 9, 49, 140, 10},
                   {1315, K::Radio, 11475, 9, 60, 140, 10},
                   {1316, K::Radio, 11476, 9, 71, 140, 10},
                   {1317, K::Radio, 11477, 9, 82, 140, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1309, 1310}, Field<&SETTINGS::DpmRdMd, &DpmRdMdValues::mode>()),
                   Radios({1314, 1315, 1316, 1317},
                          Field<&SETTINGS::DpmRdMd, &DpmRdMdValues::condition>()),
                   Gate({1312, 1314, 1315, 1316, 1317}, WhenChecked(1310), GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
