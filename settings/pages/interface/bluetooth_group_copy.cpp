/*
 * Holds the loaded Bluetooth group in a slot of the page's controls, where it can be edited, and
 * on store copies its bytes from connectionDevice onward into the record.
 */
#include "settings/pages/interface/bluetooth_group_copy.h"

#include <cstddef>
#include <cstring>

namespace tarnel {
namespace {

// Where the copied part starts within the group.
std::size_t CopiedFrom() {
  static const BluetoothBlock probe{};
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&probe.connectionDevice) -
                                  reinterpret_cast<const char*>(&probe));
}

class GroupCopyBinding : public Binding {
 public:
  explicit GroupCopyBinding(int slot) : slot_(slot) {}
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.Kept(slot_) = s.Bluetooth;
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // A slot without a group gives null, and the record stays untouched.
    if (const BluetoothBlock* copy = BluetoothCopyOf(ctx.controls, slot_))
      StoreBluetoothPart(*copy, s.Bluetooth);
  }

 private:
  int slot_;
};

}  // namespace

BindingPtr BluetoothGroupCopy(int slotId) { return std::make_shared<GroupCopyBinding>(slotId); }

BluetoothBlock* BluetoothCopyOf(PageControls& controls, int slotId) {
  // The pointer leads into the slot, so the next Load invalidates it.
  return std::any_cast<BluetoothBlock>(&controls.Kept(slotId));
}

void StoreBluetoothPart(const BluetoothBlock& from, BluetoothBlock& to) {
  const std::size_t at = CopiedFrom();
  // A member declared after connectionDevice is copied too; one declared before it is not.
  std::memcpy(reinterpret_cast<char*>(&to) + at, reinterpret_cast<const char*>(&from) + at,
              sizeof(BluetoothBlock) - at);
}

}  // namespace tarnel
