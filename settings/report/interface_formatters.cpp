// Host interface categories: RS-232C, USB, Bluetooth and the four forms of a
// reader with a charger cradle.
#include "settings/core/record/bluetooth_address.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// Value lists.
template <size_t N>
constexpr std::array<TextRef, N> Literals(const std::array<const char*, N>& texts) {
  // Wraps plain strings as text references at compile time, so a list shared with other code can
  // serve a report row without being typed again.
  std::array<TextRef, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = Lit(texts[i]);
  return out;
}

// Length and order follow kBaudRates8, so a stored baud index means the same speed here as in that
// list.
constexpr auto kSpeeds = Literals(kBaudRates8);
constexpr TextRef kParities[] = {Id(ids::kRepParityNone), Id(ids::kRepParityEven),
                                 Id(ids::kRepParityOdd)};
constexpr TextRef kDataBits[] = {Lit("7"), Lit("8")};
constexpr TextRef kStopBits[] = {Lit("1"), Lit("2")};
// This list and kEnabledOrDisabled belong to R::OneElse rows, which choose between two texts by
// testing for one value. They are not in stored order and must not be given to an R::List row.
constexpr TextRef kAckNakOrNot[] = {Id(ids::kRepAckNak), Id(ids::kRepNonAcknowledge)};
constexpr TextRef kRtsModes[] = {Id(ids::kRepScannerReady), Id(ids::kRepDataReady)};
constexpr TextRef kEnabledOrDisabled[] = {Id(ids::kRepEnabled), Id(ids::kRepDisabled)};
// Manual is 0 here, while the charger's list has it at 1. That is why the caps lock rows for USB
// and Bluetooth test for 0 and the charger's row tests for 1.
constexpr TextRef kCapsModes[] = {Id(ids::kRepManual), Id(ids::kRepAuto)};
constexpr TextRef kCapsLock[] = {Id(ids::kRepOff), Id(ids::kRepOn)};
constexpr TextRef kKeyboardTypes[] = {Id(ids::kRepKbUsEnglish), Id(ids::kRepKbGermany),
                                      Id(ids::kRepKbFrench),    Id(ids::kRepKbUkEnglish),
                                      Id(ids::kRepKbItalian),   Id(ids::kRepKbSwedish),
                                      Id(ids::kRepKbJapanese)};
// Disabled comes first because R::List rows use the stored value as the position. kEnabledKbOrNot
// has the opposite order for the R::OneElse and R::ZeroElse rows, so the two cannot be exchanged.
constexpr TextRef kDisabledEnabled[] = {Id(ids::kRepDisabledKb), Id(ids::kRepEnabledKb)};
constexpr TextRef kEnabledKbOrNot[] = {Id(ids::kRepEnabledKb), Id(ids::kRepDisabledKb)};
// Two scales for the same stored code: 1 means 6ms here and 5ms in kIntervalsType2. UsbInterval
// chooses the list by the model.
constexpr TextRef kIntervals[] = {Lit("3ms"),  Lit("6ms"),  Lit("10ms"), Lit("16ms"),
                                  Lit("30ms"), Lit("50ms"), Lit("100ms")};
constexpr TextRef kIntervalsType2[] = {Lit("1ms"),  Lit("5ms"),  Lit("10ms"), Lit("15ms"),
                                       Lit("30ms"), Lit("50ms"), Lit("100ms")};
constexpr TextRef kNumericKeys[] = {Id(ids::kRepInboardKeys), Id(ids::kRepTenKeys)};
constexpr TextRef kNumericKeysLong[] = {Id(ids::kRepAlphanumericKeys), Id(ids::kRepNumericKeypad)};
// The position is the stored code for USB and for Bluetooth alike, so a change here affects the
// rows of both.
constexpr TextRef kBinaryConversions[] = {Id(ids::kRepConversionNone), Id(ids::kRepBinaryConverted),
                                          Id(ids::kRepKanjiConversion)};
constexpr TextRef kBtChange[] = {Id(ids::kRepBtChange), Id(ids::kRepBtDoNotChange)};
// The Bluetooth row conditions rest on this order: 0 is the charger, 1 Windows or Android, 2 the
// iPhone. The BtDevice comparisons further down use these numbers directly.
constexpr TextRef kDestinations[] = {Id(ids::kRepDestCharger), Id(ids::kRepDestWindowsAndroid),
                                     Id(ids::kRepDestIphone)};
// BtService is called with these positions: 0 for SPP and 1 for HID.
constexpr TextRef kProfiles[] = {Id(ids::kRepSpp), Id(ids::kRepHid), Id(ids::kRepIap)};
constexpr TextRef kBtCommModes[] = {Id(ids::kRepNonAckMode), Id(ids::kRepAckNakMode),
                                    Id(ids::kRepPackagingHost), Id(ids::kRepPackagingUo)};
// This list starts with 0ms, so its codes are one higher than those of kIntervalsType2: 5ms is
// code 2 here and code 1 there.
constexpr TextRef kBtIntervals[] = {Lit("0ms"),  Lit("1ms"),  Lit("5ms"),  Lit("10ms"),
                                    Lit("15ms"), Lit("30ms"), Lit("50ms"), Lit("100ms")};
// Role 0 is central and 1 is peripheral; Peripheral and the destination row below test for these
// values.
constexpr TextRef kLinkRoles[] = {Id(ids::kRepCentral), Id(ids::kRepPeripheral)};
constexpr TextRef kBufferClear[] = {Id(ids::kRepDisabledBuf), Id(ids::kRepEnabledBuf)};
constexpr TextRef kClassesOfDevice[] = {Id(ids::kRepUnclassified), Id(ids::kRepKeyboardDevice)};
constexpr TextRef kSwitchOperations[] = {Id(ids::kRepHoldMagicKey), Id(ids::kRepTriggerTwice)};

// The charger's own codes: keyboard types 0 to 4 and 8 to 11, intervals by
// their stored code.
constexpr CodedText kChargerKeyboardTypes[] = {
    {0, Id(ids::kRepKbUsEnglish)}, {1, Id(ids::kRepKbGermany)},     {2, Id(ids::kRepKbFrench)},
    {3, Id(ids::kRepKbUkEnglish)}, {4, Id(ids::kRepKbItalian)},     {8, Id(ids::kRepKbSwedish)},
    {9, Id(ids::kRepKbJapanese)},  {10, Id(ids::kRepKbIbm5576001)}, {11, Id(ids::kRepKbIbm5576002)},
};
// The code is not the interval itself: code 10 stands for 15ms, and 10ms has code 5.
constexpr CodedText kChargerIntervals[] = {
    {0, Lit("1ms")},   {2, Lit("5ms")},   {5, Lit("10ms")},   {10, Lit("15ms")},
    {15, Lit("30ms")}, {25, Lit("50ms")}, {50, Lit("100ms")},
};
// The reverse of kCapsModes: here 0 is automatic and 1 is manual.
constexpr TextRef kChargerCapsModes[] = {Id(ids::kRepAuto), Id(ids::kRepManual)};

// Hooks.

// 0 to 6 the fixed types; from 7 on the optional types the model offers.
std::string UsbKeyboardType(Scope s, int value) {
  if (value < 7) return ListText(kKeyboardTypes, value);
  // Room for the most the code below can add: one Czech entry and the two that come with availUtf.
  TextRef optional[3];
  size_t count = 0;
  // Optional types are packed without gaps, so the meaning of a code depends on the model. With
  // Czech offered, 7 is Czech and 8 is Shift-JIS; without it, 7 is Shift-JIS and 8 is UTF-8.
  if (On(s.cur.Keyboard.availCzech)) optional[count++] = Id(ids::kRepKbCzech);
  if (On(s.cur.Keyboard.availUtf)) {
    optional[count++] = Id(ids::kRepKbShiftJis);
    optional[count++] = Id(ids::kRepKbUtf8);
  }
  return ListText(std::span<const TextRef>(optional, count), value - 7);
}

// The stored code needs the model's scale: code 3 reads 15ms when availIntvltype2 is on and 16ms
// otherwise.
std::string UsbInterval(Scope s, int value) {
  return ListText(On(s.cur.Keyboard.availIntvltype2) ? kIntervalsType2 : kIntervals, value);
}

// The field counts the other way round: 1 or more means no monitoring, and 0 means the line is
// monitored.
std::string CtsMonitoring(Scope, int value) {
  return LoadResString(value >= 1 ? ids::kRepNoCtsMonitoring : ids::kRepWithCtsMonitoring);
}

std::string Minutes(int value) {
  // The number is filled in first and the unit second, so 5 gives "5 %s" and then 5 with the word
  // for minutes in the loaded strings.
  return FillPlaceholder(FillPlaceholder("%d %s", std::to_string(value)),
                         LoadResString(ids::kRepMinutes));
}

// The value is an index, not a time: 0 stands for 2 minutes and 3 for 30. Anything outside 0 to 3
// gives an empty text, and this check also keeps the table access in range.
std::string WaitingTime(Scope, int value) {
  static constexpr const char* kPatterns[] = {"2 %s", "4 %s", "10 %s", "30 %s"};
  if (value < 0 || value > 3) return {};
  return FillPlaceholder(kPatterns[value], LoadResString(ids::kRepMinutes));
}

// Unlike the waiting time, this value is the number of minutes itself, with 0 meaning that the
// function is disabled.
std::string AutoDisconnect(Scope, int value) {
  return value == 0 ? LoadResString(ids::kRepDisabled) : Minutes(value);
}

std::string BtDestination(Scope, int value) { return ListText(kDestinations, value); }

std::string BtProfile(Scope, int value) { return ListText(kProfiles, value); }

std::string BtLinkRole(Scope, int value) { return ListText(kLinkRoles, value); }

// Destination 1 covers Windows and Android together. Where the model tells them apart, a second
// field names the system, 0 for Windows and anything else for Android; otherwise the joint text
// from kDestinations stands.
std::string HogpDestination(Scope s, int value) {
  if (value == 1 && NonZero(s.cur.Bluetooth.availDevideWindowsAndroid))
    return LoadResString(s.cur.Bluetooth.windowsAndroid == 0 ? ids::kRepDestWindows
                                                             : ids::kRepDestAndroid);
  return ListText(kDestinations, value);
}

std::string ChargerNumericKeys(Scope, int value) { return ListText(kNumericKeysLong, value); }

// The destination field holds either an address or a local name, so the label has to follow the
// kind. Any other kind leaves the label empty.
std::string TargetLabel(Scope s) {
  switch (s.cur.Bluetooth.destinationKind) {
    case 0:
      return LoadResString(ids::kRepAddress);
    case 1:
      return LoadResString(ids::kRepLocalName);
    default:
      return {};
  }
}

// The destination as the block carries it: an address in capitals.
std::string DestinationText(Scope s, int) {
  // The text is read from the current record through the same accessor that the row itself names;
  // the row's integer value plays no part.
  const std::string_view text = TARNEL_REPORT_TEXT(Bluetooth, destination)(s.cur);
  // Only an address is put in capitals. A local name keeps its letters as they are stored.
  return UserText(s.cur.Bluetooth.destinationKind == 0 ? AddressInCapitals(text)
                                                       : std::string(text));
}

// The label is joined from two strings, which a row's single label id cannot express, hence the
// label hook.
std::string SwitchSettingLabel(Scope) {
  return LoadResString(ids::kRepVirtualKeyboard) + LoadResString(ids::kRepSwitchSetting);
}

std::string SniffLabel(Scope) { return LoadResString(ids::kRepSniffMode); }

// Short names for the row tables only; both are undefined again after the last table.
#define FIELD TARNEL_REPORT_FIELD
#define TEXT TARNEL_REPORT_TEXT

// The serial record values. RS-232C lists them all; USB-COM has no line
// settings and no RTS control, so it lists only the handshake and command
// response rows.
const ReportRow kSerialLineRows[] = {
    {Id(ids::kRepTransmissionSpeed), R::List, FIELD(Serial, baudIndex), {}, kSpeeds},
    {Id(ids::kRepParity), R::List, FIELD(Serial, parityIndex), {}, kParities},
    {Id(ids::kRepDataBit), R::List, FIELD(Serial, dataBitsIndex), {}, kDataBits},
    {Id(ids::kRepStopBit), R::List, FIELD(Serial, stopBitsIndex), {}, kStopBits},
};

// ReportSerial and ReportInterface share these rows, so a change here shows in both categories.
// Each row depends on its own availability field alone: the two time rows are listed whatever
// monitoring or communication mode is set.
const ReportRow kSerialHandshakeRows[] = {
    {.label = Id(ids::kRepCtsMonitoring),
     .rendering = R::Hook,
     .field = FIELD(Serial, noCtsMonitoring),
     .hook = CtsMonitoring,
     .shown = [](Scope s) { return On(s.cur.Serial.availCts); }},
    {.label = Id(ids::kRepCommMode),
     .rendering = R::OneElse,
     .field = FIELD(Serial, commMode),
     .list = kAckNakOrNot,
     .shown = [](Scope s) { return On(s.cur.Serial.availAcknak); }},
    {.label = Id(ids::kRepCtsTime),
     .rendering = R::Number,
     .field = FIELD(Serial, ctsTime),
     .shown = [](Scope s) { return On(s.cur.Serial.availCtsTime); }},
    {.label = Id(ids::kRepAckNakTime),
     .rendering = R::Number,
     .field = FIELD(Serial, ackNakTime),
     .shown = [](Scope s) { return On(s.cur.Serial.availAcknakRectime); }},
};

// Kept apart from the handshake rows so that ReportInterface can leave it out.
const ReportRow kRtsControlRows[] = {
    {.label = Id(ids::kRepRtsControl),
     .rendering = R::List,
     .field = FIELD(Serial, rtsControl),
     .list = kRtsModes,
     .shown =
         [](Scope s) {
           // availRts is required in any case. If availRtsReal is 0 as well, the row appears only
           // in a report that asks for additional items.
           return NonZero(s.cur.Serial.availRts) &&
                  (s.flags.additionalItems || NonZero(s.cur.Serial.availRtsReal));
         }},
};

// Two conditions must hold together: the model offers the setting and the report lists additional
// items.
const ReportRow kCmdResponseRows[] = {
    {.label = Id(ids::kRepCmdResponseExpansion),
     .rendering = R::OneElse,
     .field = FIELD(Serial, cmdResponseExpansion),
     .list = kEnabledOrDisabled,
     .shown = [](Scope s) { return On(s.cur.Serial.availCmdresex) && s.flags.additionalItems; }},
};

// The caps lock status is listed only while the caps mode is 0, manual. Keyboard type, interval,
// numeric keys and binary conversion have no condition, so the caller must decide whether the
// whole group applies.
const ReportRow kUsbKeyboardRows[] = {
    {.label = Id(ids::kRepCapsMode),
     .rendering = R::List,
     .field = FIELD(Keyboard, capsMode),
     .list = kCapsModes,
     .shown = [](Scope s) { return On(s.cur.Keyboard.availCapsmode); }},
    {.label = Id(ids::kRepCapsLockStatus),
     .rendering = R::List,
     .field = FIELD(Keyboard, capsLockStatus),
     .list = kCapsLock,
     .shown = [](Scope s) { return s.cur.Keyboard.capsMode == 0; }},
    {.label = Id(ids::kRepKeyboardType),
     .rendering = R::Hook,
     .field = FIELD(Keyboard, keyboardType),
     .hook = UsbKeyboardType},
    {.label = Id(ids::kRepFastTransfer),
     .rendering = R::List,
     .field = FIELD(Keyboard, fastTransfer),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return On(s.cur.Keyboard.availHighspeed); }},
    {.label = Id(ids::kRepTransmitInterval),
     .rendering = R::Hook,
     .field = FIELD(Keyboard, transmitInterval),
     .hook = UsbInterval},
    {.label = Id(ids::kRepNumericKeys),
     .rendering = R::List,
     .field = FIELD(Keyboard, numericKeys),
     .list = kNumericKeys},
    {.label = Id(ids::kRepBinaryConversion),
     .rendering = R::List,
     .field = FIELD(Keyboard, binaryConversion),
     .list = kBinaryConversions},
    {.label = Id(ids::kRepSpecialKeyTransfer),
     .rendering = R::List,
     .field = FIELD(Keyboard, specialKeyTransfer),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return On(s.cur.Keyboard.availSpecific); }},
};

// A table of its own because ReportInterface lists it under a separate heading and on a separate
// condition from the keyboard rows.
const ReportRow kRemoteWakeupRows[] = {
    {.label = Id(ids::kRepRemoteWakeup),
     .rendering = R::OneElse,
     .field = FIELD(Keyboard, remoteWakeup),
     .list = kEnabledKbOrNot},
};

bool BtService(Scope s, int service) { return s.cur.Bluetooth.service == service; }
int BtDevice(Scope s) { return s.cur.Bluetooth.connectionDevice; }
// With the charger as destination the mode row is hidden, so a role of 1 left in the record must
// not bring up the peripheral items.
bool Peripheral(Scope s) { return BtDevice(s) != 0 && s.cur.Bluetooth.linkRole == 1; }

// Separate from kBluetoothRows because this row is listed even when the settings are not sent and
// the rest is left out.
const ReportRow kBtSettingsRow[] = {
    {.label = Id(ids::kRepBtSettings),
     .rendering = R::List,
     .field = FIELD(Bluetooth, settingsChange),
     .list = kBtChange},
};

// Listed only while the Bluetooth settings are sent (settings change 0).
const ReportRow kBluetoothRows[] = {
    {.label = Id(ids::kRepDestination),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, connectionDevice),
     .hook = BtDestination},
    {.label = Id(ids::kRepProfile),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, service),
     .hook = BtProfile},
    {.label = Id(ids::kRepCommMode),
     .rendering = R::List,
     .field = FIELD(Bluetooth, commMode),
     .list = kBtCommModes,
     .shown = [](Scope s) { return BtService(s, 0); }},
    {.label = Id(ids::kRepAckNakTime),
     .rendering = R::Number,
     .field = FIELD(Bluetooth, ackNakTime),
     .shown =
         [](Scope s) {
           // The response time matters only for SPP with a communication mode other than 0, the
           // one without acknowledgement. The serial rows have no such dependency.
           return BtService(s, 0) && s.cur.Bluetooth.commMode != 0 &&
                  On(s.cur.Bluetooth.availAcknakRectime);
         }},
    {.label = Id(ids::kRepKeyboardType),
     .rendering = R::List,
     .field = FIELD(Bluetooth, keyboardType),
     .list = kKeyboardTypes,
     .shown = [](Scope s) { return BtService(s, 1); }},
    {.label = Id(ids::kRepNumericKeys),
     .rendering = R::List,
     .field = FIELD(Bluetooth, numericKeys),
     .list = kNumericKeys,
     .shown = [](Scope s) { return BtService(s, 1); }},
    {.label = Id(ids::kRepCapsMode),
     .rendering = R::List,
     .field = FIELD(Bluetooth, capsMode),
     .list = kCapsModes,
     .shown = [](Scope s) { return BtService(s, 1) && On(s.cur.Bluetooth.availCapsmode); }},
    {.label = Id(ids::kRepCapsLockStatus),
     .rendering = R::List,
     .field = FIELD(Bluetooth, capsLockStatus),
     .list = kCapsLock,
     .shown = [](Scope s) { return BtService(s, 1) && s.cur.Bluetooth.capsMode == 0; }},
    {.label = Id(ids::kRepTransmitInterval),
     .rendering = R::List,
     .field = FIELD(Bluetooth, transmitInterval),
     .list = kBtIntervals,
     .shown = [](Scope s) { return BtService(s, 1) && On(s.cur.Bluetooth.availTransInterval); }},
    {.label = Id(ids::kRepBinaryConversion),
     .rendering = R::List,
     .field = FIELD(Bluetooth, binaryConversion),
     .list = kBinaryConversions,
     .shown =
         [](Scope s) {
           // Needs the HID profile and destination 1, Windows or Android, besides the model's
           // support; for the charger or the iPhone the row is left out.
           return BtService(s, 1) && BtDevice(s) == 1 && On(s.cur.Bluetooth.availKoutputformat);
         }},
    {.label = Id(ids::kRepSpecialKeyTransfer),
     .rendering = R::List,
     .field = FIELD(Bluetooth, specialKeyTransfer),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return BtService(s, 1) && On(s.cur.Bluetooth.availSpecific); }},
    {.label = Id(ids::kRepPinCode),
     .rendering = R::Text,
     .text = TEXT(Bluetooth, pinCode),
     .shown =
         [](Scope s) {
           // The code is listed only for destination 1 with security set to 1; for any other
           // combination a stored code stays out of the report.
           return BtDevice(s) == 1 && s.cur.Bluetooth.security == 1 &&
                  On(s.cur.Bluetooth.availBluetoothPincode);
         }},
    {.label = Id(ids::kRepMode),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, linkRole),
     .hook = BtLinkRole,
     .shown = [](Scope s) { return BtDevice(s) != 0; }},
    {.rendering = R::Hook,
     .text = TEXT(Bluetooth, destination),
     .hook = DestinationText,
     .shown = [](Scope s) { return BtDevice(s) != 0 && s.cur.Bluetooth.linkRole == 0; },
     .labelHook = TargetLabel},
    {.label = Id(ids::kRepWaitingTime),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, waitingTimeIndex),
     .hook = WaitingTime,
     .shown = [](Scope s) { return Peripheral(s) && On(s.cur.Bluetooth.availBluetoothStarttime); }},
    {.label = Id(ids::kRepClearBuffer),
     .rendering = R::List,
     .field = FIELD(Bluetooth, clearBufferOnBreak),
     .list = kBufferClear,
     .shown = [](Scope s) { return On(s.cur.Bluetooth.availBluetoothBuffClear); }},
    {.label = Id(ids::kRepStealth),
     .rendering = R::OnOff,
     .field = FIELD(Bluetooth, stealthMode),
     .shown = [](Scope s) { return Peripheral(s) && On(s.cur.Bluetooth.availBluetoothStealth); }},
    {.label = Id(ids::kRepAutoDisconnect),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, autoDisconnectMinutes),
     .hook = AutoDisconnect,
     .shown = [](Scope s) { return On(s.cur.Bluetooth.availBluetoothAutodis); }},
    {.label = Id(ids::kRepClassOfDevice),
     .rendering = R::List,
     .field = FIELD(Bluetooth, localClassOfDevice),
     .list = kClassesOfDevice,
     .shown = [](Scope s) { return BtDevice(s) != 0 && On(s.cur.Bluetooth.availLocaldevid); }},
    {.label = Id(ids::kRepVirtualKeyboard),
     .rendering = R::List,
     .field = FIELD(Bluetooth, virtualKeyboard),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return BtDevice(s) == 2 && On(s.cur.Bluetooth.availBluetoothSwkb); }},
    {.rendering = R::List,
     .field = FIELD(Bluetooth, virtualKeyboardSwitch),
     .list = kSwitchOperations,
     .shown =
         [](Scope s) {
           // The switch operation appears wherever the virtual keyboard row does, if the model
           // also offers this setting. Whether the virtual keyboard is enabled makes no
           // difference.
           return BtDevice(s) == 2 && On(s.cur.Bluetooth.availBluetoothSwkb) &&
                  On(s.cur.Bluetooth.availBluetoothSwkbdisp);
         },
     .labelHook = SwitchSettingLabel},
    {.label = Id(ids::kRepFastTransfer),
     .rendering = R::List,
     .field = FIELD(Bluetooth, fastTransfer),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return BtDevice(s) == 1 && On(s.cur.Keyboard.availFasttrans); }},
    {.rendering = R::ZeroElse,
     .field = FIELD(Bluetooth, sniffModeOff),
     .list = kEnabledKbOrNot,
     .shown =
         [](Scope s) {
           // The field records that sniff mode is off, so the row uses R::ZeroElse with the
           // enabled text first. It is listed only together with the additional items.
           return NonZero(s.cur.Bluetooth.availBluetoothSniffmode) && s.flags.additionalItems;
         },
     .labelHook = SniffLabel},
};

// The last items of a cradle model's direct Bluetooth link, with and without keyboard.
const ReportRow kBtTailRows[] = {
    {.label = Id(ids::kRepClearBuffer),
     .rendering = R::List,
     .field = FIELD(Bluetooth, clearBufferOnBreak),
     .list = kBufferClear,
     .shown = [](Scope s) { return On(s.cur.Bluetooth.availBluetoothBuffClear); }},
    {.label = Id(ids::kRepVirtualKeyboard),
     .rendering = R::List,
     .field = FIELD(Bluetooth, virtualKeyboard),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return BtDevice(s) == 2 && On(s.cur.Bluetooth.availBluetoothSwkb); }},
    {.rendering = R::List,
     .field = FIELD(Bluetooth, virtualKeyboardSwitch),
     .list = kSwitchOperations,
     .shown =
         [](Scope s) {
           // The three rows of this table repeat those in kBluetoothRows with the same conditions,
           // so a change to one set normally belongs in the other as well.
           return BtDevice(s) == 2 && On(s.cur.Bluetooth.availBluetoothSwkb) &&
                  On(s.cur.Bluetooth.availBluetoothSwkbdisp);
         },
     .labelHook = SwitchSettingLabel},
};

// These rows do not test the profile before listing keyboard items, as kBluetoothRows does, so
// they are meant for a link that is a keyboard already. The destination can name Windows or
// Android separately, and the numeric keys use the longer texts.
const ReportRow kHogpRows[] = {
    {.label = Id(ids::kRepDestination),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, connectionDevice),
     .hook = HogpDestination},
    {.label = Id(ids::kRepProfile),
     .rendering = R::List,
     .field = FIELD(Bluetooth, service),
     .list = kProfiles},
    {.label = Id(ids::kRepKeyboardType),
     .rendering = R::List,
     .field = FIELD(Bluetooth, keyboardType),
     .list = kKeyboardTypes},
    {.label = Id(ids::kRepNumericKeys),
     .rendering = R::List,
     .field = FIELD(Bluetooth, numericKeys),
     .list = kNumericKeysLong},
    {.label = Id(ids::kRepCapsMode),
     .rendering = R::List,
     .field = FIELD(Bluetooth, capsMode),
     .list = kCapsModes,
     .shown = [](Scope s) { return On(s.cur.Bluetooth.availCapsmode); }},
    {.label = Id(ids::kRepCapsLockStatus),
     .rendering = R::List,
     .field = FIELD(Bluetooth, capsLockStatus),
     .list = kCapsLock,
     .shown = [](Scope s) { return s.cur.Bluetooth.capsMode == 0; }},
    {.label = Id(ids::kRepTransmitInterval),
     .rendering = R::List,
     .field = FIELD(Bluetooth, transmitInterval),
     .list = kBtIntervals,
     .shown = [](Scope s) { return On(s.cur.Bluetooth.availTransInterval); }},
    {.label = Id(ids::kRepBinaryConversion),
     .rendering = R::List,
     .field = FIELD(Bluetooth, binaryConversion),
     .list = kBinaryConversions,
     .shown = [](Scope s) { return BtDevice(s) == 1 && On(s.cur.Bluetooth.availKoutputformat); }},
    {.label = Id(ids::kRepSpecialKeyTransfer),
     .rendering = R::List,
     .field = FIELD(Bluetooth, specialKeyTransfer),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return On(s.cur.Bluetooth.availSpecific); }},
    {.label = Id(ids::kRepWaitingTime),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, waitingTimeIndex),
     .hook = WaitingTime,
     .shown = [](Scope s) { return Peripheral(s) && On(s.cur.Bluetooth.availBluetoothStarttime); }},
};

// The values come from the charger's own record, with its own numbering, so the lists of the
// reader's keyboard rows do not fit here. The caps lock status needs caps mode 1, which is manual
// in this record, and the model's support for it.
const ReportRow kChargerKeyboardRows[] = {
    {.label = Id(ids::kRepKeyboardType),
     .rendering = R::Coded,
     .field = FIELD(UoUsbhid, keyboardType),
     .coded = kChargerKeyboardTypes},
    {.label = Id(ids::kRepTransmitInterval),
     .rendering = R::Coded,
     .field = FIELD(UoUsbhid, transmitInterval),
     .coded = kChargerIntervals},
    {.label = Id(ids::kRepCapsMode),
     .rendering = R::List,
     .field = FIELD(UoUsbhid, capsMode),
     .list = kChargerCapsModes,
     .shown = [](Scope s) { return On(s.cur.UoUsbhid.availCapsmode); }},
    {.label = Id(ids::kRepCapsLockStatus),
     .rendering = R::List,
     .field = FIELD(UoUsbhid, capsLockStatus),
     .list = kCapsLock,
     .shown =
         [](Scope s) { return s.cur.UoUsbhid.capsMode == 1 && On(s.cur.UoUsbhid.availCapslock); }},
    {.label = Id(ids::kRepNumericKeys),
     .rendering = R::Hook,
     .field = FIELD(UoUsbhid, numericKeys),
     .hook = ChargerNumericKeys,
     .shown = [](Scope s) { return On(s.cur.UoUsbhid.availNumkey); }},
    {.label = Id(ids::kRepSpecialKeyTransfer),
     .rendering = R::List,
     .field = FIELD(UoUsbhid, specialKeyTransfer),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return On(s.cur.UoUsbhid.availSpecific); }},
    {.label = Id(ids::kRepKanjiMode),
     .rendering = R::List,
     .field = FIELD(UoUsbhid, kanjiMode),
     .list = kDisabledEnabled,
     .shown = [](Scope s) { return On(s.cur.UoUsbhid.availKanjimode); }},
};

#undef FIELD
#undef TEXT

}  // namespace

// Writes the heading and then four row groups, passing y from one to the next. The groups are
// separate tables because ReportInterface uses only the second and the last.
int ReportSerial(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  // A model with an external trigger gets the general serial heading instead of RS-232C; the rows
  // below are the same for both.
  const int heading =
      NonZero(cur.Triger.availExternal) ? ids::kRepSerialInterface : ids::kRepRs232c;
  y = report.ReportLine(LoadResString(heading), x, y, context);
  y = report.ReportRows(kSerialLineRows, cur, ref, context, x, y);
  y = report.ReportRows(kSerialHandshakeRows, cur, ref, context, x, y);
  y = report.ReportRows(kRtsControlRows, cur, ref, context, x, y);
  return report.ReportRows(kCmdResponseRows, cur, ref, context, x, y);
}

int ReportInterface(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y) {
  const bool keyboardModel = On(cur.Head.availKey);
  if (keyboardModel) {
    // This line names the interface in use, keyboard when the profile is not 0 and USB-COM
    // otherwise. It does not narrow what follows: a keyboard model lists both sections.
    const int kind = cur.Bluetooth.profile != 0 ? ids::kRepUsbKeyboard : ids::kRepUsbCom;
    y = report.ReportLine(LoadResString(ids::kRepInterface) + "-" + LoadResString(kind), x, y,
                          context);
  }
  // The USB-COM section is written for each model, with or without a keyboard. Its rows may all be
  // hidden by their own conditions.
  y = report.ReportLine(LoadResString(ids::kRepUsbCom), x, y, context);
  y = report.ReportRows(kSerialHandshakeRows, cur, ref, context, x, y);
  y = report.ReportRows(kCmdResponseRows, cur, ref, context, x, y);
  if (keyboardModel) {
    y = report.ReportLine(LoadResString(ids::kRepUsbKeyboard), x, y, context);
    y = report.ReportRows(kUsbKeyboardRows, cur, ref, context, x, y);
  }
  // Independent of the keyboard section: a model without availKey still lists remote wakeup if it
  // offers it.
  if (On(cur.Keyboard.availRemoteWakeup)) {
    y = report.ReportLine("USB", x, y, context);
    y = report.ReportRows(kRemoteWakeupRows, cur, ref, context, x, y);
  }
  return y;
}

// The span refers to an array that lives as long as the program, so a caller may keep it. The
// elements are const and cannot be altered through it.
std::span<const ReportRow> BluetoothRows() { return kBluetoothRows; }

// The caller supplies the detail rows, while the heading, the settings row and the rule for
// leaving out the details stay the same for all callers.
int ReportBluetoothRows(std::span<const ReportRow> rows, SettingsReport& report,
                        const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                        int y) {
  y = report.ReportLine(LoadResString(ids::kRepBluetooth), x, y, context);
  // Written before the check below, so that the report still says why no Bluetooth details follow.
  y = report.ReportRows(kBtSettingsRow, cur, ref, context, x, y);
  // "Do not change": the reader keeps its Bluetooth settings, none is listed.
  if (cur.Bluetooth.settingsChange != 0) return y;
  return report.ReportRows(rows, cur, ref, context, x, y);
}

int ReportBluetooth(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y) {
  return ReportBluetoothRows(kBluetoothRows, report, cur, ref, context, x, y);
}

// Unlike ReportBluetoothRows, this form neither lists the settings change row nor consults that
// field, so its rows are always considered. The tail rows follow under the same heading.
int ReportBluetoothKeyboard(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                            ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(ids::kRepBluetoothHogp), x, y, context);
  y = report.ReportRows(kHogpRows, cur, ref, context, x, y);
  return report.ReportRows(kBtTailRows, cur, ref, context, x, y);
}

// Writes no heading: the rows join whatever stands above them, so the order in which the caller
// runs its formatters matters.
int ReportBluetoothBuffer(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  return report.ReportRows(kBtTailRows, cur, ref, context, x, y);
}

// As with BluetoothRows, the span points at a constant table that outlives every caller.
std::span<const ReportRow> ChargerKeyboardRows() { return kChargerKeyboardRows; }

// Only the rows vary between callers. The heading is joined here from the charger's name and the
// keyboard's, so all of them show the same one.
int ReportChargerUsbKeyboardRows(std::span<const ReportRow> rows, SettingsReport& report,
                                 const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
                                 int x, int y) {
  y = report.ReportLine(
      LoadResString(ids::kRepCharger) + " - " + LoadResString(ids::kRepChargerUsbKeyboard), x, y,
      context);
  return report.ReportRows(rows, cur, ref, context, x, y);
}

int ReportChargerUsbKeyboard(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y) {
  return ReportChargerUsbKeyboardRows(kChargerKeyboardRows, report, cur, ref, context, x, y);
}

// The charger's USB-COM side has a heading and no rows, so the two records are not read. The
// returned y is the one after that heading.
int ReportChargerUsbCom(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  return report.ReportLine(LoadResString(ids::kRepCharger) + " - " + LoadResString(ids::kRepUsbCom),
                           x, y, context);
}

}  // namespace tarnel
