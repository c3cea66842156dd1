#pragma once
// The Bluetooth page's state machine: what the settings choice, the
// destination and the profile show, what choosing a destination resets in
// the page's copy of the group (the link role, the address, the class of
// device), and the settings of other pages a choice changes in the current
// record.
#include "settings/pages/framework/binding.h"

namespace tarnel {

// Declared after the bindings of the page's controls; `copySlot` is the kept
// slot of the page's copy of the Bluetooth group.
BindingPtr BluetoothRules(int copySlot);

}  // namespace tarnel
