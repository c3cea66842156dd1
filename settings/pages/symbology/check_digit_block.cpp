/*
 * Supplies the controls and the matching bindings of a block that pages join with their own parts.
 * The two lists share their ids, so a page needs both, while the caller decides which fields are
 * edited.
 */
#include "settings/pages/symbology/check_digit_block.h"

#include "settings/pages/framework/bindings/radios.h"

namespace tarnel {

std::vector<ControlDecl> ReadCheckDigitControls() {
  // The transmission group has no caption and sits inside the check-digit group: it ends at 73 +
  // 28 = 101, above the outer edge at 39 + 66 = 105.
  return {{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 150, 34},
          {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 80, 10},
          {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 80, 10},
          {kCheckDigitGroup, ControlKind::GroupBox, 10217, 0, 39, 150, 66},
          {kCheckDigitOff, ControlKind::Radio, 10223, 8, 51, 80, 10},
          {kCheckDigitOn, ControlKind::Radio, 10224, 8, 62, 80, 10},
          {kCheckSendGroup, ControlKind::GroupBox, 0, 4, 73, 140, 28},
          {kCheckSendOff, ControlKind::Radio, 10225, 12, 77, 120, 10},
          {kCheckSendOn, ControlKind::Radio, 10226, 12, 88, 120, 10}};
}

// No gates are included, so the page adds them; CodabarPage hides the three pairs by three
// separate flags.
std::vector<BindingPtr> ReadCheckDigitBindings(FieldRef read, FieldRef checkDigit,
                                               FieldRef checkDigitSend) {
  return {Radios({ctl::kDisabled, ctl::kEnabled}, read),
          Radios({kCheckDigitOff, kCheckDigitOn}, checkDigit),
          Radios({kCheckSendOff, kCheckSendOn}, checkDigitSend)};
}

}  // namespace tarnel
