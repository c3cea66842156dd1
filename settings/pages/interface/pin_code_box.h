#pragma once
// The Bluetooth PIN code box: at most eight characters, checked when the box
// is left and when the page is checked, so that no refused PIN is stored.
#include "settings/pages/framework/binding.h"

namespace tarnel {

BindingPtr PinCodeBox(int id);

}  // namespace tarnel
