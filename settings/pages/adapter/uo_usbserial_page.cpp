// The communications adapter's USB-COM page: CTS monitoring only.
#include "settings/core/record/record_roles.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// The CTS group uses the same control and text ids as the RS-232C page, but reads and writes the
// UoUsbserial part of the record, so the two interfaces keep separate CTS settings.
const PageDeclaration& UoUsbserialPage() {
  constexpr auto kCts = Field<&SETTINGS::UoUsbserial, &UoUsbserialValues::ctsMonitoring>();
  constexpr auto kAvailCts = Avail<&SETTINGS::UoUsbserial, &UoUsbserialAvail::availCts>();
  // The icon test holds for host interface 2. The group box and both radios share one gate, so no
  // empty frame is left when the option is hidden. The object is built on the first call and stays
  // valid until the program ends.
  static const PageDeclaration page{
      .id = PageId::UoUsbserial,
      .className = "CFrameUoUsbserial",
      .dialogId = 202,
      .treeTextId = 10111,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::NotCalled,
      .icon = {{}, false, [](const SETTINGS& s) { return roles::AdapterHostInterface(s) == 2; }},
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{1169, ControlKind::GroupBox, 10475, 0, 0, 164, 40},
                   {ctl::kDisabled, ControlKind::Radio, 10223, 8, 12, 150, 10},
                   {ctl::kEnabled, ControlKind::Radio, 10224, 8, 24, 150, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      // Unlike the RS-232C page, a model without the option does not show it.
      .bindings = {Radios({ctl::kDisabled, ctl::kEnabled}, kCts), LoadNote(kCts, {}, 0),
                   Gate({1169, ctl::kDisabled, ctl::kEnabled}, WhenAvail({kAvailCts}),
                        GateMode::Hide)},
  };
  return page;
}

}  // namespace tarnel
