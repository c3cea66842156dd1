#pragma once
// The top of the Codabar and Code 39 pages: the reading choice and the check
// digit with its transmission, at the same places under the same ids.
#include <vector>

#include "settings/core/record/field_ref.h"
#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Ids of the check-digit radios and their groups.
inline constexpr int kCheckDigitGroup = 1140, kCheckDigitOff = 1047, kCheckDigitOn = 1048;
inline constexpr int kCheckSendGroup = 1141, kCheckSendOff = 1049, kCheckSendOn = 1050;

// The controls, in tab order.
std::vector<ControlDecl> ReadCheckDigitControls();
// Reading, check digit and its transmission, each a radio pair.
std::vector<BindingPtr> ReadCheckDigitBindings(FieldRef read, FieldRef checkDigit,
                                               FieldRef checkDigitSend);

}  // namespace tarnel
