#pragma once
// The Bluetooth page's own copy of the record's Bluetooth group: a load
// takes the group, the page's rules and the specific-settings dialog change
// the copy, and a store writes the copied part back whole, so that fields
// no control shows travel unchanged.
#include "settings/pages/framework/binding.h"

namespace tarnel {

// Declared before the bindings of the page's controls, which store over it.
// The copied part runs from the destination to the group's end; the fields
// before it belong to the link and the interface choice of the window.
BindingPtr BluetoothGroupCopy(int slotId);

// The copy a load took; null before the first load.
BluetoothBlock* BluetoothCopyOf(PageControls& controls, int slotId);

// Writes the copied part of `from` over `to`.
void StoreBluetoothPart(const BluetoothBlock& from, BluetoothBlock& to);

}  // namespace tarnel
