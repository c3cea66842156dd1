// Family A's interface category: one formatter whose sections follow the
// interface type (the line or the Bluetooth link, the link settings, the
// keyboard, USB remote wake-up), each heading closed by its not-changed check.
#include <array>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/record/bluetooth_address.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// Wraps a vocabulary table of plain strings as text references at compile time, so that it can
// serve as a row's list. N is deduced from the argument, which keeps the list as long as the table
// and its indexes unchanged.
template <size_t N>
constexpr std::array<TextRef, N> Literals(const std::array<const char*, N>& texts) {
  std::array<TextRef, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = Lit(texts[i]);
  return out;
}

// ReportInterfaceA handles 0, 1 and 2: type 1 gets the serial rows, type 2 the Bluetooth rows, and
// type 0 has the keyboard and USB sections.
int Type(Scope s) { return s.cur.Head.interfaceType; }
// The profile counts in the row conditions only while this holds: they test "not SspHid, or
// profile 0", so a profile value left in a record without the key hides nothing.
bool SspHid(Scope s) { return On(s.cur.Serial.availBluetoothSspHid); }
// The family lists the link without the profile, security and device rows.
bool Lean(Scope s) { return s.variant.interfaceWithoutBluetoothExtras; }
// 0 is SPP and 1 is HID, the order of kProfiles.
int Profile(Scope s) { return s.cur.Bluetooth.profile; }
// While the reader's settings go to Word the link is listed as connected to
// a device of the user's choice; the record itself is left as it was.
int Method(Scope s) { return s.flags.readerSettingsToWord ? 1 : s.cur.Bluetooth.connectMethod; }
int Kind(Scope s) { return s.cur.Bluetooth.connectKind; }
constexpr int kKindAddress = 1;  // the order of the connection keywords

constexpr auto kSpeeds = Literals(kBaudRates8);
constexpr TextRef kParities[] = {Id(10145), Id(10146), Id(10147)};
constexpr auto kDataBits = Literals(kLineDataBits);
constexpr auto kStopBits = Literals(kLineStopBits);

const ReportRow kSerialRows[] = {
    {Id(10134), R::List, FIELD(Serial, baudIndex), {}, kSpeeds},
    {Id(10135), R::List, FIELD(Serial, parityIndex), {}, kParities},
    {Id(10136), R::List, FIELD(Serial, dataBitsIndex), {}, kDataBits},
    {Id(10137), R::List, FIELD(Serial, stopBitsIndex), {}, kStopBits},
};

constexpr TextRef kProfiles[] = {Lit("SPP"), Lit("HID")};
constexpr TextRef kMethods[] = {Id(11187), Id(11188)};
// Kinds 0 to 2 share one text; the partner row that follows tells them apart by its label. Kind 3
// brings the waiting time instead, and kind 4 neither.
constexpr TextRef kModes[] = {Id(10954), Id(10954), Id(10954), Id(10955), Id(10968)};
constexpr TextRef kOffOn34[] = {Id(10034), Id(10033)};

// Zero stands for "no automatic disconnection" and shows text 10034 without a unit; 5 gives "5", a
// blank and text 10961.
std::string Minutes(Scope, int value) {
  if (value == 0) return TextOf(Id(10034));
  return std::to_string(value) + " " + TextOf(Id(10961));
}
// The value is an index into kTimes, not a time: 2 shows "10" with the unit. An index outside 0 to
// 3 gives an empty text and never reaches the array.
std::string WaitingTime(Scope, int value) {
  static constexpr const char* kTimes[] = {"2", "4", "10", "30"};
  if (value < 0 || value >= static_cast<int>(std::size(kTimes))) return {};
  return FillPlaceholder(std::string(kTimes[value]) + " %s", TextOf(Id(10961)));
}
// The partner's address or name, labelled by the mode.
std::string PartnerLabel(Scope s) {
  // Indexed by the connection kind. The partner row is shown for kinds 0 to 2 only, which matches
  // these three entries.
  static constexpr TextRef kLabels[] = {Id(10977), Id(10957), Id(10963)};
  return ListText(kLabels, Kind(s));
}

// The partner as the block carries it: an address in capitals.
std::string PartnerText(Scope s, int) {
  // The text is read from the current record and the row's number is ignored. Kind 1 alone goes
  // through AddressInCapitals; kinds 0 and 2 keep the letters as stored.
  const std::string_view text = TARNEL_REPORT_TEXT(Bluetooth, connectData)(s.cur);
  return UserText(Kind(s) == kKindAddress ? AddressInCapitals(text) : std::string(text));
}

// Conditions go through Method, not the raw field. With readerSettingsToWord set and a stored
// method of 0, the method row is hidden, yet Method returns 1 and the kind row, and the partner or
// waiting time that belongs to it, are listed. A condition that read connectMethod directly would
// drop them.
const ReportRow kBluetoothRows[] = {
    {.label = Id(ids::a::kProfileLabel),
     .rendering = R::List,
     .field = FIELD(Bluetooth, profile),
     .list = kProfiles,
     .shown = [](Scope s) { return SspHid(s) && !Lean(s); }},
    {.label = Id(11209),
     .rendering = R::List,
     .field = FIELD(Bluetooth, connectMethod),
     .list = kMethods,
     .shown =
         [](Scope s) { return !s.flags.readerSettingsToWord && (!SspHid(s) || Profile(s) == 0); }},
    {.label = Id(10953),
     .rendering = R::List,
     .field = FIELD(Bluetooth, connectKind),
     .list = kModes,
     .shown = [](Scope s) { return Method(s) == 1; }},
    {.rendering = R::Hook,
     .text = TARNEL_REPORT_TEXT(Bluetooth, connectData),
     .hook = PartnerText,
     .shown = [](Scope s) { return Method(s) == 1 && Kind(s) >= 0 && Kind(s) <= 2; },
     .labelHook = PartnerLabel},
    {.label = Id(10958),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, autoDisconnectMinutes),
     .hook = Minutes},
    {.label = Id(ids::a::kWaitingTimeAtSlave),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, waitingTimeIndex),
     .hook = WaitingTime,
     .shown = [](Scope s) { return Kind(s) == 3 && Method(s) == 1; }},
};

// The field is negative, so the texts turn round: anything below 1 takes 10533, anything else
// 10476.
std::string CtsMonitoring(Scope, int value) { return TextOf(Id(value < 1 ? 10533 : 10476)); }
std::string BluetoothCommMode(Scope s, int value) {
  static constexpr TextRef kModesBt[] = {Id(11103), Id(11104), Id(11105)};
  // Mode 3 is taken before the list because its text depends on a model rule, while kModesBt ends
  // at index 2.
  if (value == 3) return TextOf(Id(s.flags.RuleIn(a_rule::kPackagingToUo) ? 11491 : 11106));
  return ListText(kModesBt, value);
}
constexpr TextRef kAckNak[] = {Id(10153), Id(10035)};
constexpr TextRef kSecurity[] = {Id(11501), Id(11502), Id(11719)};
constexpr TextRef kLocalDevice[] = {Id(ids::a::kOtherDevice), Id(ids::a::kPeripheralKeyboard)};
constexpr TextRef kRts[] = {Id(10149), Id(10150)};
constexpr TextRef kBufferClear[] = {Id(10223), Id(10224)};

// Two rows carry label 10142, one from the Serial block and one from the Bluetooth block. Their
// tests on the type exclude each other, so at most one is listed; keep them opposite when changing
// either. The tests against type 2 let type 0 through as well, where the availability keys decide.
const ReportRow kLinkRows[] = {
    {.label = Id(10475),
     .rendering = R::Hook,
     .field = FIELD(Serial, noCtsMonitoring),
     .hook = CtsMonitoring,
     .shown = [](Scope s) { return On(s.cur.Serial.availCts) && Type(s) != 2; }},
    {.label = Id(10142),
     .rendering = R::OneElse,
     .field = FIELD(Serial, commMode),
     .list = kAckNak,
     .shown = [](Scope s) { return On(s.cur.Serial.availAcknak) && Type(s) != 2; }},
    {.label = Id(10142),
     .rendering = R::Hook,
     .field = FIELD(Bluetooth, commMode),
     .hook = BluetoothCommMode,
     .shown = [](Scope s) { return Type(s) == 2 && (!SspHid(s) || Profile(s) == 0); }},
    {.label = Id(11489),
     .rendering = R::List,
     .field = FIELD(Bluetooth, stealthMode),
     .list = kOffOn34,
     .shown =
         [](Scope s) {
           // The same method and kind as the waiting time row, with the model's key added.
           return Method(s) == 1 && Kind(s) == 3 && On(s.cur.Serial.availBluetoothStealth);
         }},
    {.label = Id(11244),
     .rendering = R::List,
     .field = FIELD(Bluetooth, security),
     .list = kSecurity,
     .shown = [](Scope s) { return On(s.cur.Serial.availBluetoothSecurityssp) && !Lean(s); }},
    {.label = Id(ids::a::kLocalDeviceLabel),
     .rendering = R::List,
     .field = FIELD(Bluetooth, localClassOfDevice),
     .list = kLocalDevice,
     .shown = [](Scope s) { return On(s.cur.Serial.availBluetoothLocaldeviceid) && !Lean(s); }},
    {.label = Id(10154),
     .field = FIELD(Serial, ctsTime),
     .shown = [](Scope s) { return On(s.cur.Serial.availCtsTime) && Type(s) != 2; }},
    {.label = Id(10155),
     .field = FIELD(Serial, ackNakTime),
     .shown =
         [](Scope s) {
           // Types 0 and 1 need the key alone. On Bluetooth the row also needs a communication
           // mode other than 0.
           return On(s.cur.Serial.availAcknakRectime) &&
                  (Type(s) != 2 || s.cur.Bluetooth.commMode != 0);
         }},
    {.label = Id(10141),
     .rendering = R::List,
     .field = FIELD(Serial, rtsControl),
     .list = kRts,
     .shown =
         [](Scope s) {
           // additionalItems stands in for availRtsReal but not for availRts: without the latter
           // the row stays hidden whatever the flag says.
           return Type(s) == 1 && On(s.cur.Serial.availRts) &&
                  (s.flags.additionalItems || On(s.cur.Serial.availRtsReal));
         }},
    {.label = Id(11115),
     .rendering = R::Text,
     .text = TARNEL_REPORT_TEXT(Bluetooth, pinCode),
     .shown =
         [](Scope s) {
           // The PIN is listed for security 1 alone; 0 and 2 hide it even if a code is stored.
           return Type(s) == 2 && s.cur.Bluetooth.security == 1 && Method(s) == 1 &&
                  On(s.cur.Serial.availBluetoothPincode);
         }},
    {.label = Id(11111),
     .rendering = R::List,
     .field = FIELD(Bluetooth, clearBufferOnBreak),
     .list = kBufferClear,
     .shown = [](Scope s) { return Type(s) == 2 && On(s.cur.Serial.availBluetoothBufclear); }},
};

// Layouts 7 to 9 name the entries of a list the model's keys build.
std::string KeyboardLayout(Scope s, int value) {
  static constexpr TextRef kLayouts[] = {Id(10165), Id(10166), Id(10167), Id(10168),
                                         Id(10169), Id(10170), Id(10171)};
  if (value >= 0 && value < 7) return ListText(kLayouts, value);
  // Entries are numbered by what the model has, so the order of the pushes is part of the meaning.
  // For type 2 with the Czech key and not Lean, the list is 11667, 10172, 10173, and value 7 shows
  // 11667. Without Czech, value 7 shows 10172 and value 9 falls off the end.
  std::vector<int> more;
  if (On(s.cur.Keyboard.availCzech) && !Lean(s)) more.push_back(11667);
  if (Type(s) == 2) more.insert(more.end(), {10172, 10173});
  if (Type(s) == 0 && On(s.cur.Keyboard.availUtf)) more.insert(more.end(), {11733, 11734});
  const int entry = value - 7;
  // Negative values get here too: -1 becomes entry -8 and gives an empty text. The test must stay
  // ahead of the cast to size_t.
  if (entry < 0 || entry >= static_cast<int>(more.size())) return {};
  return TextOf(Id(more[static_cast<size_t>(entry)]));
}
std::string Interval(Scope s, int value) {
  // The two tables differ at indexes 0, 1 and 3: index 1 is 5ms here and 6ms in the other.
  static constexpr TextRef kType2[] = {Lit("1ms"),  Lit("5ms"),  Lit("10ms"), Lit("15ms"),
                                       Lit("30ms"), Lit("50ms"), Lit("100ms")};
  static constexpr TextRef kOther[] = {Lit("3ms"),  Lit("6ms"),  Lit("10ms"), Lit("16ms"),
                                       Lit("30ms"), Lit("50ms"), Lit("100ms")};
  return ListText(On(s.cur.Keyboard.availIntvltype2) ? std::span<const TextRef>(kType2) : kOther,
                  value);
}
constexpr TextRef kCapsModes[] = {Id(11100), Id(11101)};
constexpr TextRef kCapsLock[] = {Id(10181), Id(10180)};
constexpr TextRef kNumericKeys[] = {Id(11038), Id(11039)};
constexpr TextRef kConversions[] = {Id(11042), Id(11043), Id(11044)};
constexpr TextRef kOffOn221[] = {Id(10221), Id(10222)};

// The caps lock row follows the stored capsMode and not availCapsmode, so it is listed at mode 0
// even where the mode row is hidden.
const ReportRow kKeyboardRows[] = {
    {.label = Id(11099),
     .rendering = R::List,
     .field = FIELD(Keyboard, capsMode),
     .list = kCapsModes,
     .shown = [](Scope s) { return On(s.cur.Keyboard.availCapsmode); }},
    {.label = Id(10158),
     .rendering = R::List,
     .field = FIELD(Keyboard, capsLockStatus),
     .list = kCapsLock,
     .shown = [](Scope s) { return s.cur.Keyboard.capsMode == 0; }},
    {.label = Id(10156),
     .rendering = R::Hook,
     .field = FIELD(Keyboard, keyboardType),
     .hook = KeyboardLayout},
    {.label = Id(10162),
     .rendering = R::Hook,
     .field = FIELD(Keyboard, transmitInterval),
     .hook = Interval,
     .shown = [](Scope s) { return Type(s) != 2; }},
    {Id(11037), R::List, FIELD(Keyboard, numericKeys), {}, kNumericKeys},
    {Id(11041), R::List, FIELD(Keyboard, binaryConversion), {}, kConversions},
    {.label = Id(11102),
     .rendering = R::List,
     .field = FIELD(Keyboard, specialKeyTransfer),
     .list = kOffOn221,
     .shown = [](Scope s) { return On(s.cur.Keyboard.availSpecific); }},
};

// The same two texts as kOffOn221 in the opposite order, for a OneElse row; the one array can't
// replace the other.
constexpr TextRef kWakeUp[] = {Id(10222), Id(10221)};
const ReportRow kUsbRows[] = {
    {Id(10144), R::OneElse, FIELD(Keyboard, remoteWakeup), {}, kWakeUp},
};

}  // namespace

int ReportInterfaceA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  // The scope pairs both records with the report's flags and variant, so the choices made here
  // agree with those the row conditions make.
  const ReportScope scope = report.ScopeOf(cur, ref);
  const int type = Type(scope);
  // Moves the shared y past the heading and returns the item count taken afterwards. Whatever the
  // heading itself adds is thus left out when ReportNotChanged is given that count.
  auto heading = [&](const std::string& text) {
    y = report.ReportLine(text, x, y, context);
    return report.ItemsWritten();
  };
  int items = report.ItemsWritten();
  switch (type) {
    case 0:
      // With availKey two headings follow each other: text 10109 joined to 10111 or 10112 by the
      // profile, then 10111. The first call's count is dropped because the rows belong to the
      // second heading.
      if (On(cur.Head.availKey))
        heading(TextOf(Id(10109)) + "-" + TextOf(Id(Profile(scope) == 0 ? 10111 : 10112)));
      items = heading(TextOf(Id(10111)));
      break;
    case 1:
      items = heading(TextOf(Id(10110)));
      y = report.ReportRows(kSerialRows, cur, ref, context, x, y);
      break;
    case 2:
      items = heading(TextOf(Id(10962)));
      y = report.ReportRows(kBluetoothRows, cur, ref, context, x, y);
      break;
    default:
      // Leaves before any heading or row is written, and hands y back unchanged.
      return y;  // a type the family has no interface for
  }
  // The link rows have no heading of their own. They continue the section opened in the switch,
  // and the one check after them covers both sets of rows.
  y = report.ReportRows(kLinkRows, cur, ref, context, x, y);
  y = report.ReportNotChanged(items, x, y, context);

  // The two cases need different types, so the keyboard rows are listed at most once.
  const bool usbKeyboard = type == 0 && On(cur.Head.availKey);
  const bool bluetoothHid = type == 2 && SspHid(scope) && Profile(scope) == 1 && !Lean(scope);
  if (usbKeyboard || bluetoothHid) {
    // Only the USB keyboard opens a new section. For Bluetooth, items keeps the count from the
    // Bluetooth heading, so the check below measures from there and takes in the link rows too.
    if (usbKeyboard) items = heading(TextOf(Id(10112)));
    y = report.ReportRows(kKeyboardRows, cur, ref, context, x, y);
    y = report.ReportNotChanged(items, x, y, context);
  }
  // Depends on its own key and not on availKey, so the section can appear without the keyboard
  // rows.
  if (type == 0 && On(cur.Keyboard.availRemoteWakeup)) {
    items = heading("USB");
    y = report.ReportRows(kUsbRows, cur, ref, context, x, y);
    y = report.ReportNotChanged(items, x, y, context);
  }
  return y;
}

}  // namespace tarnel
