// Family A's host-interface sections: the reader's Bluetooth link, the USB
// remote wake-up and reconnect bits and the Special USB page.
#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "settings/core/image/family_a/connection_method.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/shared_rows.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/record/bluetooth_address.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

using Rows = std::span<const Row>;

// The device text a mode sends: at most 16 characters, whatever the record's
// field could hold.
constexpr int kDestinationChars = 16;
constexpr std::string_view kAdapterPrefix = "UO41--";
constexpr int kAdapterTail = 6;
constexpr int kAddressChars = 12;
constexpr uint8_t kNoChangeFlag = 0x80;

enum ConnectMode { kAdapter, kAddress, kName, kSlave, kNoChange };

int TextLength(const char* text, int capacity) {
  int n = 0;
  while (n < capacity && text[n] != 0) ++n;
  return n;
}

// The no-change area: the 16 bytes from the second byte of the model's last
// line; on a 65-line model its last byte would lie past the block.
void ClearNoChangeAreaRow(CodecRun& run, const Row&) {
  const int first = LastLineLineByte(run.env);
  for (int n = first; n < first + 16 && n < run.imageSize; ++n) run.image[n] = 0;
}

void OwnNoChangeArea(uint8_t* owned, int size, const ParamImageEnv& env) {
  const int first = LastLineLineByte(env);
  for (int n = first; n < first + 16 && n < size; ++n) owned[n] = 0xFF;
}

void SetNoChangeFlag(CodecRun& run) {
  if (uint8_t* b = run.at(LastLineLineByte(run.env))) *b |= kNoChangeFlag;
}

// Connection mode, device text, role (byte 30 bits 0x03), destination kind
// (bits 0x30) and the destination text at 368.
void WriteConnection(CodecRun& run) {
  SETTINGS& s = run.s;
  const int32_t mode = s.Bluetooth.connectKind;
  const char* device = s.Bluetooth.connectData;
  const int deviceLength = TextLength(device, kConnectDataChars);
  if (mode == kNoChange) {
    SetNoChangeFlag(run);
    return;
  }
  if (mode < kAdapter || mode > kNoChange) {
    run.FailSection();
    return;
  }
  char text[kDestinationChars] = {};
  int count = 12;
  int32_t role = 1, kind = 2;
  switch (mode) {
    case kAdapter:
      // The adapter's name ends in the last six characters of the device
      // text; a shorter text names no adapter.
      if (deviceLength < kAdapterTail) {
        run.FailSection();
        return;
      }
      std::memcpy(text, kAdapterPrefix.data(), kAdapterPrefix.size());
      std::memcpy(text + kAdapterPrefix.size(), device + deviceLength - kAdapterTail, kAdapterTail);
      break;
    case kAddress:
      for (int i = 0; i < count && i < deviceLength; ++i) text[i] = AddressChar(device[i]);
      kind = 1;
      break;
    case kName:
      count = kDestinationChars;
      std::memcpy(text, device, std::min(deviceLength, count));
      break;
    default:  // slave
      count = 9;
      role = 2;
      break;
  }
  ImgPut(run, 30, 0x03, role);
  if (mode != kSlave) ImgPut(run, 30, 0x30, kind);
  if (uint8_t* b = run.at(368 + count - 1))
    std::memcpy(b - (count - 1), text, static_cast<size_t>(count));
  if (s.Serial.availBluetoothNochange == 1 && s.Bluetooth.connectMethod == kMethodToAdapter)
    SetNoChangeFlag(run);
}

// A master's destination: the kind bits name an address or a name, and a
// name that is an adapter's "UO41--" and six characters is the adapter.
void ReadMasterTarget(CodecRun& run) {
  int32_t& mode = run.s.Bluetooth.connectKind;
  const int32_t kind = ImgGet(run, 30, 0x30);
  if (kind == 1) mode = kAddress;
  if (kind == 2) mode = kName;
  char* device = run.s.Bluetooth.connectData;
  std::memset(device, 0, kConnectDataChars);
  if (const uint8_t* b = run.at(368 + kDestinationChars - 1))
    std::memcpy(device, b - (kDestinationChars - 1), kDestinationChars);
  if (mode == kAddress) {
    // An address is the twelve characters it sends; what follows them was
    // left by an earlier, longer target.
    std::memset(device + kAddressChars, 0, kConnectDataChars - kAddressChars);
  } else {
    const std::string_view text(device, TextLength(device, kDestinationChars));
    if (text.size() == kAdapterPrefix.size() + kAdapterTail && text.starts_with(kAdapterPrefix))
      mode = kAdapter;
  }
}

void ReadConnection(CodecRun& run) {
  SETTINGS& s = run.s;
  int32_t& mode = s.Bluetooth.connectKind;
  const uint8_t* flag = run.at(LastLineLineByte(run.env));
  if (flag && (*flag & kNoChangeFlag)) {
    mode = kNoChange;
    return;
  }
  if (ImgGet(run, 30, 0x03) == 2) {
    // A slave sends no target: the block's destination bytes are the zeros
    // it wrote over an earlier one. The target the pages keep behind
    // "Slave" stays as the record holds it, as it does under no change.
    mode = kSlave;
  } else {
    ReadMasterTarget(run);
  }
  // The method is no byte of the block, but where the block tells it, the
  // read shows the connection it holds; elsewhere the method stays.
  if (BlockTellsDeviceMethod(mode, s.Serial.availBluetoothNochange == 1))
    s.Bluetooth.connectMethod = kMethodToDevice;
}

void ConnectionRow(CodecRun& run, const Row&) {
  if (run.writing())
    WriteConnection(run);
  else
    ReadConnection(run);
}

void OwnConnection(uint8_t* owned, int size, const ParamImageEnv& env) {
  if (size > 383) {
    owned[30] |= 0x33;
    for (int n = 368; n <= 383; ++n) owned[n] = 0xFF;
  }
  OwnNoChangeArea(owned, size, env);
}

template <uint8_t SerialAvail::*Key>
bool LibraryHas(const CodecRun& run) {
  return run.library().Serial.*Key == 1;
}

// A Bluetooth keyboard with a local device ID connects to an optional
// device whatever the serial link's connection method: its page shows the
// security and PIN as sent. Read from the block where it holds the profile.
bool KeyboardLink(const CodecRun& run) {
  const SETTINGS& s = run.s;
  if (s.Serial.availBluetoothLocaldeviceid != 1) return false;
  if (!run.writing() && LibraryHas<&SerialAvail::availBluetoothSspHid>(run))
    return ImgGet(run, 39, 0x02) != 0;
  return s.Bluetooth.profile == 1;
}

// PIN code: the entered one with security on towards an optional device (a
// Bluetooth keyboard is one), else the fixed default in the first four
// places, the other places and the length cleared so that nothing of an
// earlier PIN stays. Reading empties the PIN first, also on a model without
// one.
void PinRow(CodecRun& run, const Row&) {
  SETTINGS& s = run.s;
  char* pin = s.Bluetooth.pinCode;
  const bool hasPin = s.Serial.availBluetoothPincode == 1;
  uint8_t* b = run.at(476);
  if (!b) return;
  b = run.image + 469;
  if (run.writing()) {
    if (!hasPin) return;
    if (s.Bluetooth.security == 1 &&
        (s.Bluetooth.connectMethod == kMethodToDevice || KeyboardLink(run))) {
      const int n = TextLength(pin, 8);
      run.image[468] = static_cast<uint8_t>(n);
      for (int i = 0; i < 8; ++i) b[i] = i < n ? static_cast<uint8_t>(pin[i]) : 0;
    } else {
      const char* def = run.env.defaultPin ? run.env.defaultPin : kDefaultBluetoothPin;
      const int n = TextLength(def, 4);
      run.image[468] = 0;
      for (int i = 0; i < 4; ++i) b[i] = i < n ? static_cast<uint8_t>(def[i]) : '0';
      for (int i = 4; i < 8; ++i) b[i] = 0;
    }
    return;
  }
  std::memset(pin, 0, kPinCodeChars);
  if (!hasPin) return;
  for (int i = 0; i < 8 && b[i] != 0; ++i) pin[i] = static_cast<char>(b[i]);
  // A PIN's length goes out only with security on towards an optional
  // device: where the block holds one, it tells both (setting files keep
  // them as keys of their own). A keyboard's PIN tells no method of the
  // serial link.
  if (run.image[468] != 0) {
    s.Bluetooth.security = 1;
    if (!KeyboardLink(run)) s.Bluetooth.connectMethod = kMethodToDevice;
  }
}

// Bluetooth HID: sub-kind 1 sends profile code 2; reading takes bit 0x02.
void HidProfileRow(CodecRun& run, const Row&) {
  int32_t& subKind = run.s.Bluetooth.profile;
  if (run.writing()) {
    if (subKind == 0 || subKind == 1) ImgPut(run, 39, 0x03, subKind == 1 ? 2 : 0);
  } else {
    subKind = ImgGet(run, 39, 0x02);
  }
}

constexpr MapPair kWaitingPairs[] = {{0, 1}, {1, 2}, {2, 5}, {3, 15}};
constexpr ValueMap kWaitingMap{kWaitingPairs};
constexpr MapPair kLocalIdPairs[] = {{1, 0}, {0, 3}};
constexpr ValueMap kLocalIdMap{kLocalIdPairs};
constexpr MapPair kSecurityPairs[] = {{0, 0}, {1, 3}, {2, 4}};
constexpr ValueMap kSecurityMap{kSecurityPairs};

const Row kBluetoothRows[] = {
    Custom(0, 0, ClearNoChangeAreaRow).writeOnly(),
    Custom(30, 0x33, ConnectionRow, F(Bluetooth.connectKind)).owning(OwnConnection).domain(0, 4),
    // The serial step wrote the ACK/NAK bit; the link's four modes stand over it.
    Custom(17, 0xE8, CommModeRow, F(Bluetooth.commMode)).domain(0, 3),
    Scaled(31, 0xFF, 5, F(Bluetooth.autoDisconnectMinutes)),
    Mapped(29, 0xFF, kWaitingMap, F(Bluetooth.waitingTimeIndex)),
    Bits(30, 0x04, F(Bluetooth.clearBufferOnBreak)),
    Custom(468, 0xFF, PinRow).span(9),
    Bits(30, 0x08, F(Bluetooth.stealthMode)).whenWriting(TARNEL_IS1(Serial.availBluetoothStealth)),
    Mapped(39, 0xC0, kLocalIdMap, F(Bluetooth.localClassOfDevice))
        .whenRun(LibraryHas<&SerialAvail::availBluetoothLocaldeviceid>),
    Mapped(39, 0x38, kSecurityMap, F(Bluetooth.security))
        .whenRun(LibraryHas<&SerialAvail::availBluetoothSecurityssp>),
    Custom(39, 0x03, HidProfileRow, F(Bluetooth.profile))
        .whenRun(LibraryHas<&SerialAvail::availBluetoothSspHid>)
        .domain(0, 1),
};

// Special USB: the DEFAULT and ADDRESS times lie at 46 and 47 on the models
// whose rule says so; the USB type is sent as its code.
bool LateTimes(const CodecRun& run) { return ModelRuleHolds(run, a_rule::kSpecialUsbLateTimes); }
bool UsualTimes(const CodecRun& run) { return !LateTimes(run); }

const Row kDefaultTimeRows[] = {
    Bits(46, 0xFF, F(SpUsb.defaultTime)).whenRun(LateTimes),
    Bits(34, 0xFF, F(SpUsb.defaultTime)).whenRun(UsualTimes),
};
const Row kAddressTimeRows[] = {
    Bits(47, 0xFF, F(SpUsb.addressTime)).whenRun(LateTimes),
    Bits(36, 0xFF, F(SpUsb.addressTime)).whenRun(UsualTimes),
};
constexpr MapPair kUsbTypePairs[] = {{0, 0}, {1, 2}, {2, 4}, {3, 5}, {4, 6}};
constexpr ValueMap kUsbTypeMap{kUsbTypePairs, 0, 0};
const Row kUsbTypeRows[] = {Mapped(41, 0x38, kUsbTypeMap, F(SpUsb.specificInterface))};

// SUSPENDED monitoring: with the saved values written instead of the page's,
// an enabled anti-noise switch sends 1 and a disabled one the saved value.
void SuspendedMonitorRow(CodecRun& run, const Row&) {
  SpUsbValues& u = run.s.SpUsb;
  if (run.writing()) {
    const bool forced = run.spUsbSwapped && run.spUsbStash.antinoise == 1;
    ImgPut(run, 41, 0x40, forced ? 1 : u.suspendedMonitor);
  } else if (run.at(41)) {
    u.suspendedMonitor = ImgGet(run, 41, 0x40);
    u.antinoise = u.suspendedMonitor;
  }
}
const Row kSuspendedMonitorRows[] = {
    Custom(41, 0x40, SuspendedMonitorRow, F(SpUsb.suspendedMonitor)).domain(0, 1)};

// The shared page rows: saved-block swap, monitors and times, with the
// family's own rows in place of the shared suspended, time and type rows.
const Rows kSpUsbParts[] = {
    kSuspendedMonitorRows, Rows(kSpUsbRows).subspan(2, 1),
    kDefaultTimeRows,      Rows(kSpUsbRows).subspan(4, 1),
    kAddressTimeRows,      Rows(kSpUsbRows).subspan(6, 9),
    kUsbTypeRows,          Rows(kSpUsbRows).subspan(17),
};

}  // namespace

const Converter kConvertABluetooth{"ConvertBluetoothSection", kBluetoothRows};
const Converter kConvertARemoteWakeupBit{"ConvertRemoteWakeupBit", kRemoteWakeupRows};
const Converter kConvertAReconnectBit{"ConvertReconnectBit", kReconnectRows};
const Converter kConvertASpUsb{"ConvertSpUsbSection", Rows(kSpUsbRows).first(1), kSpUsbParts};

}  // namespace tarnel
