#pragma once
#include <string_view>

#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/bindings/number.h"

namespace tarnel {

// A decimal number box whose range and text limit follow a product rule of
// the applied model's series: `whenHolds` for the series the named rule
// answers, `otherwise` for the rest, decided afresh at every check. An empty
// or out-of-range entry takes the field's model default with the range
// warning.
BindingPtr ModelNumber(int id, FieldRef field, std::string_view rule, NumberRange whenHolds,
                       NumberRange otherwise);

}  // namespace tarnel
