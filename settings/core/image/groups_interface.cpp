// Host interface groups: interface selector, serial line, USB keyboard, the
// reader's Bluetooth link, command response and the dispatcher's own fields.
#include <cctype>
#include <cstring>

#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/keyboard_form_rows.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/image/shared_rows.h"
#include "settings/core/record/bluetooth_address.h"

// Translates the settings of the host connection (serial line, USB keyboard, Bluetooth link) to
// and from the parameter image. Plain fields are table rows; functions handle those where the
// stored value depends on the model or on another setting. The tables reuse the same bytes for
// different connections: byte 32 serves both keyboards, byte 17 both the serial line and the
// Bluetooth communication mode. When reading the Bluetooth table, later rows use fields that
// earlier ones have just filled, so its order must be kept. The converters at the end make the
// tables available to callers.
#define F TARNEL_FIELD

namespace tarnel {
namespace {

// --- interface selector --------------------------------------------------

void KeyboardFlagRow(CodecRun& run, const Row&) {
  SETTINGS& s = run.s;
  if (run.writing()) {
    // The flag needs both conditions: a profile kept in the settings of a reader with another
    // interface type is written as 0, and so reads back as 0.
    ImgPut(run, 117, 0x0F, (s.Head.interfaceType == 0 && s.Bluetooth.profile != 0) ? 1 : 0);
  } else if (const uint8_t* b = run.at(117)) {
    // The upper bits are the special USB type's.
    s.Bluetooth.profile = (*b & 0x0F) == 1 ? 1 : 0;
  }
}

}  // namespace

const Row kInterfaceCommonRows[] = {
    Custom(117, 0x0F, KeyboardFlagRow, F(Bluetooth.profile)),
};

namespace {

// --- serial line -----------------------------------------------------------

constexpr MapPair kParityPairs[] = {{0, 0b000}, {1, 0b010}, {2, 0b100}, {0, 0b001},
                                    {0, 0b011}, {3, 0b001}, {4, 0b011}};
// Setting 0 has three codes, and 001 and 011 are listed both for it and for 3 or 4. What such a
// code reads as depends on the order of the search, so the pairs must not be sorted.
constexpr ValueMap kParityMap{kParityPairs};

// Used on reading when the interface type is 0. The four rows for byte 16 are gated off then, and
// without this the fields would keep what an earlier model or file had left in them.
void UsbFixedLineRow(CodecRun& run, const Row&) {
  // A USB reader has no line of its own; the pages show 9600 8N1.
  run.s.Serial.baudIndex = 3;
  run.s.Serial.dataBitsIndex = 1;
  run.s.Serial.stopBitsIndex = 0;
  run.s.Serial.parityIndex = 0;
}

// Guards byte 16 as a whole: the four rows that use it cover its eight bits between them.
constexpr GateFn kRs232c = TARNEL_GATE(s.Head.interfaceType == 1);

// Bytes 17, 19 and 20 have no gate and are converted for other interface types too. Bit 3 of byte
// 17 and the whole of byte 20 are also used by the Bluetooth table, so the converter that writes
// last decides them.
const Row kSerialLineRows[] = {
    Bits(16, 0x07, F(Serial.baudIndex)).when(kRs232c),
    Mapped(16, 0x38, kParityMap, F(Serial.parityIndex)).when(kRs232c),
    Bits(16, 0x40, F(Serial.dataBitsIndex)).when(kRs232c),
    Bits(16, 0x80, F(Serial.stopBitsIndex)).when(kRs232c),
    Bits(17, 0x02, F(Serial.rtsControl)),
    Inverted(17, 0x01, F(Serial.noCtsMonitoring)),
    Bits(17, 0x08, F(Serial.commMode)),
    Bits(19, 0xFF, F(Serial.ctsTime)),
    Bits(20, 0xFF, F(Serial.ackNakTime)),
    Custom(16, 0, UsbFixedLineRow).readOnly().when(TARNEL_GATE(s.Head.interfaceType == 0)),
};

// --- USB keyboard ----------------------------------------------------------

// Keyboard names joined to their image codes.
enum KeyboardName {
  kUs,
  kGermany,
  kFrench,
  kUk,
  kItalian,
  kSwedish,
  kJapanese,
  kCzech,
  kSjis,
  kUtf8
};
// The name is the link between two numberings: the position in the page's list, which varies with
// the model, and the code in the image, which does not.
struct KeyboardCode {
  KeyboardName name;
  int code;
};
// Code 7 has no keyboard; such a value in the image ends up as list position 0.
constexpr KeyboardCode kKeyboardCodes[] = {{kJapanese, 0}, {kGermany, 1}, {kFrench, 2}, {kUk, 3},
                                           {kItalian, 4},  {kSjis, 5},    {kUtf8, 6},   {kUs, 8},
                                           {kSwedish, 9},  {kCzech, 10}};

// The keyboard list the USB keyboard page shows for this model.
int UsbKeyboardList(const SETTINGS& s, KeyboardName* list) {
  int n = 0;
  // Positions 0 to 6 are the same for all models. What follows moves: kSjis is at 7 without the
  // Czech keyboard and at 8 with it, which is why a position means nothing without the model's
  // flags.
  for (KeyboardName k : {kUs, kGermany, kFrench, kUk, kItalian, kSwedish, kJapanese}) list[n++] = k;
  if (s.Keyboard.availCzech == 1) list[n++] = kCzech;
  if (s.Keyboard.availUtf == 1) {
    list[n++] = kSjis;
    list[n++] = kUtf8;
  }
  // Between 7 and 10 entries; the caller's array must have room for 10, and a further keyboard
  // needs that array enlarged.
  return n;
}

void UsbKeyboardTypeRow(CodecRun& run, const Row&) {
  KeyboardName list[10];
  const int n = UsbKeyboardList(run.s, list);
  if (run.writing()) {
    // Code 0 is also that of kJapanese, so a position outside the list is written as that
    // keyboard.
    int code = 0;
    const int index = run.s.Keyboard.keyboardType;
    if (index >= 0 && index < n)
      for (const KeyboardCode& k : kKeyboardCodes)
        if (k.name == list[index]) code = k.code;
    // With the UTF flag and no Czech keyboard, position 7 is kSjis and goes out as code 5.
    ImgPut(run, 32, 0xF0, code);
    return;
  }
  // The default comes first, since the loops below may find nothing: code 10 on a model without
  // the Czech keyboard matches a name but no list entry, and the setting stays 0.
  run.s.Keyboard.keyboardType = 0;
  const int code = ImgGet(run, 32, 0xF0);
  for (const KeyboardCode& k : kKeyboardCodes) {
    if (k.code != code) continue;
    for (int i = 0; i < n; ++i)
      if (list[i] == k.name) run.s.Keyboard.keyboardType = i;
  }
}

constexpr MapPair kKeyIntervalPairs[] = {{0, 0}, {1, 2}, {2, 4}, {3, 7}, {4, 14}, {5, 24}, {6, 49}};
// The setting is a step number, not the stored amount: step 4 is stored as 14. The largest value,
// 49, fits the six bits of the row.
constexpr ValueMap kKeyIntervalMap{kKeyIntervalPairs, 0, 0};

// This table has no bytes for the two fields, so reading sets them to 0 rather than leaving them
// from an earlier read.
void KeyboardResetRow(CodecRun& run, const Row&) {
  run.s.Keyboard.connectionType = 0;
  run.s.Keyboard.scanCodeSet = 0;
}

}  // namespace

// Preset index of a keyboard header or terminator, or -1.
constexpr uint8_t kHeaderPresets[14][4] = {
    {0xFF, 0xFF, 0xFF, 0xFF}, {0x02, 0xFF, 0xFF, 0xFF}, {0x03, 0xFF, 0xFF, 0xFF},
    {0x0D, 0xFF, 0xFF, 0xFF}, {0x0A, 0xFF, 0xFF, 0xFF}, {0x0D, 0x0A, 0xFF, 0xFF},
    {0xEA, 0xFF, 0xFF, 0xFF}, {0xEB, 0xFF, 0xFF, 0xFF}, {0xEC, 0xFF, 0xFF, 0xFF},
    {0xFD, 0xFF, 0xFF, 0xFF}, {0xED, 0xFF, 0xFF, 0xFF}, {0xEE, 0xFF, 0xFF, 0xFF},
    {0xEF, 0xFF, 0xFF, 0xFF}, {0xF0, 0xFF, 0xFF, 0xFF}};

// Writes exactly four bytes, unused ones as 0xFF. A number outside 0 to 13 falls back to preset 0,
// which is 0xFF throughout.
void HeaderPresetBytes(int32_t preset, uint8_t out[4]) {
  if (preset < 0 || preset >= 14) preset = 0;
  std::memcpy(out, kHeaderPresets[preset], 4);
}

// The four bytes must match as a whole, filler included: 0D 0A FF FF is preset 5, but 0D 0A 00 00
// gives -1.
int HeaderPresetOfBytes(const uint8_t bytes[4]) {
  for (int i = 0; i < 14; ++i)
    if (std::memcmp(bytes, kHeaderPresets[i], 4) == 0) return i;
  return -1;
}

const Row kUsbKeyboardRows[] = {
    Bits(32, 0x02, F(Keyboard.capsLockStatus)),
    Custom(32, 0xF0, UsbKeyboardTypeRow, F(Keyboard.keyboardType)),
    Bits(35, 0x08, F(Keyboard.codePage)),
    Bits(38, 0x04, F(Keyboard.fastTransfer)),
    Mapped(33, 0x3F, kKeyIntervalMap, F(Keyboard.transmitInterval)),
    KeyboardNibble(0),
    KeyboardNibble(1),
    KeyboardChars(0, 368).at(Place::Alt300),
    KeyboardChars(1, 372).at(Place::Alt300),
    Bits(32, 0x08, F(Keyboard.numericKeys)),
    Bits(38, 0x03, F(Keyboard.binaryConversion)),
    Bits(32, 0x01, F(Keyboard.capsMode)),
    Bits(32, 0x04, F(Keyboard.specialKeyTransfer)),
    Custom(0, 0, KeyboardResetRow).readOnly(),
};

// Four communication modes in byte 17: ACK/NAK in bit 3, packaging in bits
// 5-7; reading takes a packaging pattern first, else the ACK/NAK bit.
void CommModeRow(CodecRun& run, const Row&) {
  // The mask 0xE8 leaves out bit 4, so that bit of byte 17 survives in all modes, as do the serial
  // flags in bits 0 and 1.
  static constexpr uint8_t kBits[4] = {0x00, 0x08, 0xC8, 0xE8};
  if (run.writing()) {
    const int32_t m = run.s.Bluetooth.commMode;
    // ImgPut moves a value up to the lowest bit of its mask, here bit 3, so the ready-made byte is
    // first shifted down: 0xC8 goes in as 0x19 and lands as 0xC8. A mode outside 0 to 3 leaves the
    // byte alone.
    if (m >= 0 && m < 4) ImgPut(run, 17, 0xE8, kBits[m] >> 3);
    return;
  }
  const int32_t high = ImgGet(run, 17, 0xE0);
  // 0xC8 gives 2 and 0xE8 gives 3. Other packaging patterns are ignored: 0xA8 reads as 1 because
  // of bit 3 alone.
  run.s.Bluetooth.commMode = high == 0b110 ? 2 : high == 0b111 ? 3 : ImgGet(run, 17, 0x08);
}

// --- the reader's Bluetooth link -------------------------------------------

void ClearLineRow(CodecRun& run, const Row& row) {
  // The line's position comes from the environment, and the loop stops at the end of a shorter
  // image. This must happen before the row that sets a bit in the line, or that bit would be lost.
  const int first = LastLineLineByte(run.env);
  for (int i = first; i < first + 16 && i < run.imageSize; ++i) run.image[i] = 0;
}

// Declares the 16 bytes that ClearLineRow zeroes, as full masks. Both take their start from the
// same call and use the same length; a change to one has to be made in the other.
void OwnLine(uint8_t* owned, int size, const ParamImageEnv& env) {
  const int first = LastLineLineByte(env);
  for (int i = first; i < first + 16 && i < size; ++i) owned[i] = 0xFF;
}

namespace {

constexpr MapPair kServicePairs[] = {{0, 0}, {1, 2}, {2, 3}};
// Code 1 is not among the pairs, though the two-bit field can hold it.
constexpr ValueMap kServiceMap{kServicePairs};

// Repeats the service in byte 776. With two bits, service 0 sets only bit 4, service 1 only bit 3
// and service 2 both; with one bit, bit 4 is set for service 0 alone and bit 3 is not touched. It
// is never read, as byte 39 gives the service.
void ServiceBitsRow(CodecRun& run, const Row&) {
  const int32_t service = run.s.Bluetooth.service;
  if (run.s.Bluetooth.availBluetoothService2bit == 1) {
    ImgPut(run, 776, 0x08, service == 1 || service == 2 ? 1 : 0);
    ImgPut(run, 776, 0x10, service == 1 ? 0 : 1);
  } else {
    ImgPut(run, 776, 0x10, service == 0 ? 1 : 0);
  }
}

constexpr MapPair kBtKeyboardPairs[] = {{0, 8}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 9}, {6, 0}};
// Uses the same four bits as the USB keyboard, but with fixed setting numbers: here 0 is code 8 on
// any model.
constexpr ValueMap kBtKeyboardMap{kBtKeyboardPairs, kLeave, 0};

// Towards an iPhone or iPad the field holds that destination's own
// security, whatever the user's is: there only the PIN's length, sent with
// the user's security on, tells it, and where that is 0 (or the model has
// no PIN) the setting stays, so a block read back gives what was sent.
void SecurityRow(CodecRun& run, const Row&) {
  SETTINGS& s = run.s;
  if (run.writing()) {
    // For destination 2 the user's security does not enter the value: it is 4 or 3 by the SSP
    // flag. Otherwise it is 3 with security on and 0 with it off.
    int32_t v;
    if (s.Bluetooth.connectionDevice == 2)
      v = s.Bluetooth.availBluetoothSsp ? 4 : 3;
    else
      v = s.Bluetooth.security == 1 ? 3 : 0;
    ImgPut(run, 39, 0x38, v);
  } else if (s.Bluetooth.connectionDevice == 2) {
    const uint8_t* length = run.at(kImagePinLengthOffset);
    // This branch can only switch security on. A length of 0 proves nothing, so it must not be
    // turned into a 0 here.
    if (s.Bluetooth.availBluetoothPincode != 0 && length && *length != 0) s.Bluetooth.security = 1;
  } else {
    s.Bluetooth.security = ImgGet(run, 39, 0x38) != 0 ? 1 : 0;
  }
}

// Stops at the capacity, so a text that fills its array without a closing zero is measured without
// reading beyond it.
int BoundedLength(const char* text, int capacity) {
  int n = 0;
  while (n < capacity && text[n] != 0) ++n;
  return n;
}

// With security off no PIN is in use: its length is cleared, so that no
// trace of an earlier PIN stays in the image.
void PinLengthRow(CodecRun& run, const Row&) {
  const int length =
      run.s.Bluetooth.security == 1 ? BoundedLength(run.s.Bluetooth.pinCode, kPinCodeChars - 1) : 0;
  ImgPut(run, 468, 0xFF, length);
}

void PinCodeRow(CodecRun& run, const Row&) {
  char* pin = run.s.Bluetooth.pinCode;
  // 476 is the last of the eight PIN bytes; testing it first means the whole field lies in the
  // image before the pointer is used.
  if (!run.at(476)) return;
  uint8_t* b = run.image + kImagePinOffset;
  if (run.writing()) {
    if (run.s.Bluetooth.security == 1) {
      // A PIN of eight characters fills the field and leaves no closing zero; a shorter one is
      // filled up with zeros.
      const int n = BoundedLength(pin, 8);
      for (int i = 0; i < 8; ++i) b[i] = i < n ? static_cast<uint8_t>(pin[i]) : 0;
    } else {
      // The fixed default PIN, and nothing of an earlier PIN after it.
      const char* def = run.env.defaultPin ? run.env.defaultPin : kDefaultBluetoothPin;
      // A default shorter than four characters is filled up with the digit 0, so "12" would be
      // stored as "1200".
      const int n = BoundedLength(def, 4);
      for (int i = 0; i < 4; ++i) b[i] = i < n ? static_cast<uint8_t>(def[i]) : '0';
      for (int i = 4; i < 8; ++i) b[i] = 0;
    }
    return;
  }
  std::memset(pin, 0, kPinCodeChars);
  // Ends at a zero or after eight bytes, whichever comes first. After a block written with
  // security off, the PIN read here is the default one.
  for (int i = 0; i < 8 && b[i] != 0; ++i) pin[i] = static_cast<char>(b[i]);
}

// Field value 1 stands for role 0 and 2 for role 1. For destination device 0 the field is always
// 2, so a role of 0 does not survive a write and read there.
void LinkRoleRow(CodecRun& run, const Row&) {
  if (run.writing()) {
    int32_t v = 2;
    if (run.s.Bluetooth.connectionDevice != 0) v = run.s.Bluetooth.linkRole == 0 ? 1 : 2;
    ImgPut(run, 30, 0x03, v);
  } else {
    run.s.Bluetooth.linkRole = ImgGet(run, 30, 0x03) == 1 ? 0 : 1;
  }
}

// Destination field code: 1 = a 12-character address, 0 or 2 = 16 characters.
int32_t DestinationCode(const SETTINGS& s) {
  // This test takes precedence over the kind: with device 0 or role 1 the result is 0, even if a
  // 12-character address is set.
  if (s.Bluetooth.connectionDevice == 0 || s.Bluetooth.linkRole == 1) return 0;
  return s.Bluetooth.destinationKind == 0 ? 1 : 2;
}

void DestinationKindRow(CodecRun& run, const Row&) {
  if (run.writing())
    ImgPut(run, 30, 0x30, DestinationCode(run.s));
  else
    run.s.Bluetooth.destinationKind = ImgGet(run, 30, 0x30) == 2 ? 1 : 0;
}

void DestinationRow(CodecRun& run, const Row&) {
  char* text = run.s.Bluetooth.destination;
  // 383 is the last of the 16 bytes from 368, so the longer form fits as well once it is present.
  if (!run.at(383)) return;
  uint8_t* b = run.image + 368;
  if (run.writing()) {
    // With code 1 only bytes 368 to 379 are written and this row leaves the last four as they
    // were.
    const int count = DestinationCode(run.s) == 1 ? 12 : 16;
    // Goes by the kind, not by the code. With kind 0 and code 0, all 16 positions pass through
    // AddressChar, including the zeros behind a short text.
    const bool address = run.s.Bluetooth.destinationKind == 0;
    const int n = BoundedLength(text, count);
    for (int i = 0; i < count; ++i) {
      const char c = i < n ? text[i] : 0;
      b[i] = static_cast<uint8_t>(address ? AddressChar(c) : c);
    }
    return;
  }
  // Relies on the kind that DestinationKindRow has just read; run before it, this would take the
  // length from an older setting.
  const int count = run.s.Bluetooth.destinationKind == 1 ? 16 : 12;
  std::memset(text, 0, kBtDestinationChars);
  for (int i = 0; i < count; ++i) text[i] = static_cast<char>(b[i]);
}

constexpr MapPair kWaitingPairs[] = {{0, 1}, {1, 2}, {2, 5}, {3, 15}};
constexpr ValueMap kWaitingMap{kWaitingPairs};
constexpr MapPair kClassPairs[] = {{0, 3}, {1, 0}, {2, 2}, {1, 1}};
// Setting 1 is paired with codes 0 and 1, so the four values of the two-bit field are all covered.
constexpr ValueMap kClassMap{kClassPairs};

}  // namespace

// Order matters in three places. The line is cleared before settingsChange is put into it; the
// connection device is read before the security that depends on it; the destination kind is read
// before the destination text.
const Row kBluetoothLinkRows[] = {
    Custom(0, 0xFF, ClearLineRow).writeOnly().owning(OwnLine),
    Bits(0, 0x80, F(Bluetooth.settingsChange)).at(Place::LineByte),
    Bits(776, 0x60, F(Bluetooth.connectionDevice)).domain(0, 2),
    Bits(777, 0x80, F(Bluetooth.windowsAndroid))
        .when(TARNEL_NZ(Bluetooth.availDevideWindowsAndroid)),
    Mapped(39, 0x03, kServiceMap, F(Bluetooth.service)),
    Custom(776, 0x18, ServiceBitsRow).writeOnly().when(TARNEL_IS1(Bluetooth.availBluetoothService)),
    Custom(17, 0xE8, CommModeRow, F(Bluetooth.commMode)).domain(0, 3),
    Bits(20, 0xFF, F(Bluetooth.ackNakTime)),
    Mapped(32, 0xF0, kBtKeyboardMap, F(Bluetooth.keyboardType)),
    Bits(32, 0x08, F(Bluetooth.numericKeys)),
    Bits(32, 0x01, F(Bluetooth.capsMode)),
    Bits(32, 0x02, F(Bluetooth.capsLockStatus)),
    Bits(776, 0x07, F(Bluetooth.transmitInterval)),
    Bits(38, 0x03, F(Bluetooth.binaryConversion)),
    Bits(32, 0x04, F(Bluetooth.specialKeyTransfer)),
    Custom(39, 0x38, SecurityRow, F(Bluetooth.security)),
    Custom(468, 0xFF, PinLengthRow).writeOnly().when(TARNEL_NZ(Bluetooth.availBluetoothPincode)),
    Custom(469, 0xFF, PinCodeRow).span(8).when(TARNEL_NZ(Bluetooth.availBluetoothPincode)),
    Custom(30, 0x03, LinkRoleRow, F(Bluetooth.linkRole)),
    Custom(30, 0x30, DestinationKindRow, F(Bluetooth.destinationKind)),
    Custom(368, 0xFF, DestinationRow).span(16),
    Scaled(31, 0xFF, 5, F(Bluetooth.autoDisconnectMinutes)),
    Mapped(29, 0xFF, kWaitingMap, F(Bluetooth.waitingTimeIndex)),
    Bits(30, 0x04, F(Bluetooth.clearBufferOnBreak)),
    Bits(30, 0x08, F(Bluetooth.stealthMode))
        .whenWriting(TARNEL_IS1(Bluetooth.availBluetoothStealth)),
    Mapped(39, 0xC0, kClassMap, F(Bluetooth.localClassOfDevice))
        .when(TARNEL_IS1(Bluetooth.availLocaldevid)),
    Bits(38, 0x20, F(Bluetooth.virtualKeyboard)).when(TARNEL_IS1(Bluetooth.availBluetoothSwkb)),
    Bits(38, 0x40, F(Bluetooth.virtualKeyboardTimer))
        .when(TARNEL_IS1(Bluetooth.availBluetoothSwkbtmr)),
    Bits(38, 0x80, F(Bluetooth.virtualKeyboardSwitch))
        .when(TARNEL_IS1(Bluetooth.availBluetoothSwkbdisp)),
    Bits(38, 0x04, F(Bluetooth.fastTransfer)).when(TARNEL_IS1(Keyboard.availFasttrans)),
    Bits(630, 0x08, F(Bluetooth.sniffModeOff)).when(TARNEL_IS1(Bluetooth.availBluetoothSniffmode)),
};

namespace {

const Row kCommandResponseRows[] = {Bits(901, 0x80, F(Serial.cmdResponseExpansion))};

// --- dispatcher fields -------------------------------------------------------

}  // namespace

// One bit, two fields: reading fills both, but only remoteWakeup is written. If the second row
// wrote as well, it would overwrite the first one's bit.
const Row kRemoteWakeupRows[] = {
    Bits(40, 0x80, F(Keyboard.remoteWakeup)),
    Bits(40, 0x80, F(Keyboard.remoteWakeupCom)).readOnly(),
};
const Row kReconnectRows[] = {Bits(40, 0x01, F(Serial.reconnect))};

namespace {
const Row kScannerIdRows[] = {Bits(502, 0x08, F(ScannerId.scanMode))};
}  // namespace

const Converter kConvertInterfaceCommon{"ConvertInterfaceCommon", kInterfaceCommonRows};
const Converter kConvertSerialLine{"ConvertSerialLine", kSerialLineRows};
const Converter kConvertUsbKeyboard{"ConvertUsbKeyboard", kUsbKeyboardRows};
const Converter kConvertBluetooth{"ConvertBluetooth", kBluetoothLinkRows};
const Converter kConvertCommandResponse{"ConvertCommandResponse", kCommandResponseRows};
const Converter kConvertRemoteWakeup{"RemoteWakeup", kRemoteWakeupRows};
const Converter kConvertReconnect{"Reconnect", kReconnectRows};
const Converter kConvertScannerIdMode{"ScannerIdMode", kScannerIdRows};

}  // namespace tarnel
