#pragma once
// The Bluetooth page's state machine: what the settings choice, the
// destination and the profile show, what choosing a destination resets in
// the page's copy of the group (the link role, the address, the class of
// device), and the settings of other pages a choice changes in the current
// record.
#include "settings/pages/framework/binding.h"

namespace tarnel {

// What a family's form of the page has not, or does more simply.
struct BluetoothPageVariant {
  // The iAP profile; without it an iPhone or iPad host is always served by HID.
  bool iap = true;
  // The virtual keyboard's switch setting; without it the virtual keyboard
  // radios only explain themselves.
  bool keyboardSwitch = true;
  // The model's magic key control spares data verification from the HID
  // warning.
  bool magicKeyKeepsVerification = true;
};

// Declared after the bindings of the page's controls; `copySlot` is the kept
// slot of the page's copy of the Bluetooth group.
BindingPtr BluetoothRules(int copySlot, BluetoothPageVariant variant = {});

}  // namespace tarnel
