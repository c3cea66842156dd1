// Family B's USB keyboard, Bluetooth and special USB sections.
#include <span>

#include "settings/core/image/family_b/family_b_sections.h"
#include "settings/core/image/shared_rows.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

using Rows = std::span<const Row>;

// Keyboard kinds 0-8 travel as their codes; a code no kind has reads as 0.
constexpr MapPair kKindPairs[] = {{0, 8}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                  {5, 9}, {6, 0}, {7, 5}, {8, 6}};
constexpr ValueMap kKindMap{kKindPairs, 0, 0};
const Row kKindRows[] = {Mapped(32, 0xF0, kKindMap, F(Keyboard.keyboardType)).domain(0, 8)};

// The line is cleared as the shared rows clear it, with no bits of byte 0
// named, which family A's steps write.
const Row kClearLineRows[] = {Custom(0, 0, ClearLineRow).writeOnly().owning(OwnLine)};

// The reader's Bluetooth link offers SPP and HID alone, one bit of byte 39
// (bit 0 is left as it is); the keyboard flag follows the profile read.
const Row kServiceRows[] = {
    Bits(39, 0x02, F(Bluetooth.service)).domain(0, 1),
    Bits(39, 0x02, F(Bluetooth.profile)).readOnly(),
};

// Special USB: the noise immunity level, the two times and the USB type.
constexpr MapPair kUsbTypePairs[] = {{0, 0}, {1, 2}, {2, 4}, {3, 5}, {4, 6}};
constexpr ValueMap kUsbTypeMap{kUsbTypePairs, 0, 0};
const Row kSpUsbRowsB[] = {
    Bits(41, 0xC0, F(SpUsb.antinoise)),
    Bits(42, 0xFF, F(SpUsb.suspendedTime)),
    Bits(43, 0xFF, F(SpUsb.disconnectTime)),
    Mapped(41, 0x38, kUsbTypeMap, F(SpUsb.specificInterface)).domain(0, 4),
};

}  // namespace

// The shared keyboard rows with family B's kind codes and without the
// fast-transfer bit (byte 38 bit 0x04).
const Converter& ConvertBUsbKeyboard() {
  static const Rows parts[] = {kKindRows, Rows(kUsbKeyboardRows).subspan(2, 1),
                               Rows(kUsbKeyboardRows).subspan(4)};
  static const Converter conv{"ConvertUsbKeyboardB", Rows(kUsbKeyboardRows).first(1), parts};
  return conv;
}

// The shared Bluetooth rows with family B's profile bit and without the
// Windows/Android bit (byte 777 bit 0x80) and the virtual keyboard's switch
// (byte 38 bit 0x80).
const Converter& ConvertBBluetooth() {
  static const Rows parts[] = {Rows(kBluetoothLinkRows).subspan(1, 2), kServiceRows,
                               Rows(kBluetoothLinkRows).subspan(5, 23),
                               Rows(kBluetoothLinkRows).subspan(29)};
  static const Converter conv{"ConvertBluetoothB", kClearLineRows, parts};
  return conv;
}

const Converter& ConvertBSpUsb() {
  static const Converter conv{"ConvertSpUsbB", kSpUsbRowsB};
  return conv;
}

}  // namespace tarnel
