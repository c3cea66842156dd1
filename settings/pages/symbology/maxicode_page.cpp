// MaxiCode page: reading on or off.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {

// The declaration is a function-local static: the first call builds it and later calls return the
// same object. Nothing read from a model or from the settings may therefore be fixed here; such
// differences have to go through the field references and the gate's condition.
const PageDeclaration& MaxiCodePage() {
  using G = GroupRefs<&SETTINGS::MaxiCode>;
  // One reference feeds the icon, the radio pair and the reading entry, so the three cannot drift
  // apart to different settings.
  constexpr auto kRead = G::Field<&MaxiCodeValues::read>();
  constexpr int kCodeType = 5;
  static const PageDeclaration page{
      .id = PageId::MaxiCode,
      .className = "CFrameMaxiCode",
      .dialogId = 175,
      .treeTextId = 10510,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::Own,
      .icon = {{kRead}},
      .widthDu = 339,
      .heightDu = 263,
      .controls = {{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 119, 34},
                   {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 61, 10},
                   {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 47, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({ctl::kDisabled, ctl::kEnabled}, kRead),
                   Gate({ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                        WhenAvail({G::Avail<&MaxiCodeAvail::availRead>()})),
                   Readings({{ctl::kDisabled, ctl::kEnabled, kCodeType, kRead}})},
  };
  return page;
}

}  // namespace tarnel
