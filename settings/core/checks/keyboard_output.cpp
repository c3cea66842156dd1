/*
 * Decides from the link type, the model's key flag and the family whether keyboard output is
 * possible, and from the interface kind whether it is chosen; the record is only read.
 */
#include "settings/core/checks/keyboard_output.h"

#include "settings/core/record/record_roles.h"

namespace tarnel {
namespace {

constexpr int kUsb = 0, kBluetooth = 2;

}  // namespace

bool KeyboardSide(const FamilyProfile& family, const SETTINGS& s) {
  const int link = roles::LinkType(s);
  if (link != kUsb && link != kBluetooth) return false;
  // The family flag helps a Bluetooth link alone; USB needs availKey.
  return s.Head.availKey != 0 || (link == kBluetooth && family.bluetoothKeyboardWithoutKey);
}

bool KeyboardOutput(const FamilyProfile& family, const SETTINGS& s) {
  return KeyboardSide(family, s) && roles::InterfaceKind(s) == 1;
}

}  // namespace tarnel
