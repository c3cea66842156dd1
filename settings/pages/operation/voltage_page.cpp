// Starting voltage page: the starting voltage confirmation on or off.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// The radios and the group box share one gate on availRead, so the frame and its choices follow
// the same flag. Text 11945 titles both the tree entry and the group box.
const PageDeclaration& VoltagePage() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold on to it.
  static const PageDeclaration page{
      .id = PageId::Voltage,
      .className = "CFrameVoltage",
      .dialogId = 301,
      .treeTextId = 11945,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1139, ControlKind::GroupBox, 11945, 0, 0, 170, 34},
                   {1045, ControlKind::Radio, 10034, 9, 10, 130, 10},
                   {1046, ControlKind::Radio, 10033, 9, 21, 130, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1045, 1046}, Field<&SETTINGS::Voltage, &VoltageValues::mode>()),
                   Gate({1139, 1045, 1046},
                        WhenAvail({Avail<&SETTINGS::Voltage, &VoltageAvail::availRead>()}))},
  };
  return page;
}

}  // namespace tarnel
