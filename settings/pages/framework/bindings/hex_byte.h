#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A byte edited as up to two hexadecimal digits, shown in lower case without
// leading zeros. A keystroke that makes the text anything but hexadecimal
// digits is undone (the last accepted text comes back, the caret at its
// end); an empty box stores 0.
BindingPtr HexByteBox(int id, FieldRef field);

}  // namespace tarnel
