// Family A's keyboard page: the landed keyboard page with family A's layout
// order, its interval captions and packet field, no scan-code-set or code
// page, and on a Bluetooth keyboard with a local device ID the Bluetooth
// block of the serial page.
#include "settings/core/image/family_a/connection_method.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/core/vocab/keyboard_layouts.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/interface/keyboard_layout_lists.h"

namespace tarnel {
namespace {

using family_a::LinkScope;

constexpr int kKeyboardATypeGroup = 1158;  // the landed page keeps the link type here
constexpr int kIntervalGroup = 1161, kKeyboardAIntervalList = 1003;
constexpr int kCapsLockGroup = 1156, kCapsLockLabel = 1498, kCapsOff = 1075, kCapsOn = 1076;
constexpr int kCapsAuto = 1096;
// The host's NUM LOCK, asked for a keyboard wedge (link type 1) only. No
// byte of the block and no key of the setting file holds it: it shows
// greyed with a note.
constexpr int kNumLockGroup = 1157, kNumLockOn = 1077, kNumLockOff = 1078, kNumLockNote = 5247;
constexpr int kKeyboardAKanji = 1011;
constexpr int kDash = 62113;
constexpr int kBlockTop = 190;
constexpr int kCountries[] = {10165, 10166, 10167, 10168, 10169, 10170, 10171};
constexpr int kCzech = 11667;
// The scan-code-set and code-page groups family A never shows.
constexpr int kNeverShown[] = {1125, 1120, 1084, 1085, 1086, 1087, 1088, 1041, 1126, 1006, 1007};

bool LocalDeviceId(const SETTINGS& s) { return s.Serial.availBluetoothLocaldeviceid == 1; }
bool PacketInterval(const SETTINGS& s) { return s.Keyboard.availPacketsendinterval == 1; }
bool BluetoothKeyboard(const SETTINGS& s) { return s.Head.interfaceType == 2 && LocalDeviceId(s); }

// A Bluetooth keyboard connects to an optional device: storing the page
// sets the connection method the serial page shows where the block it
// sends tells a read so (a master, a slave where the model has the
// no-change capability), which the file and the reader then give back.
// Elsewhere the block is the same under either method (a keyboard's PIN
// goes whatever the method), so the serial page's choice stays as the
// user left it: a trip through the keyboard link changes nothing the user
// did not.
bool KeyboardSetsDevice(const SETTINGS& s) {
  return BluetoothKeyboard(s) &&
         BlockTellsDeviceMethod(s.Bluetooth.connectKind, s.Serial.availBluetoothNochange == 1);
}

// The two conversions after the countries. The reader's block names no IBM
// 5576 layout on any link: offered, it would come back as another layout.
std::vector<int> Pair(const SETTINGS& s, int /*link*/) {
  if (s.Keyboard.availUtf) return {kLayoutSjisUtf16, kLayoutUtf8Utf16};
  return {};
}

// On screen: the countries, the pair, then Czech.
std::vector<int> ShownLayouts(const SETTINGS& s, int link) {
  std::vector<int> ids(std::begin(kCountries), std::end(kCountries));
  const std::vector<int> pair = Pair(s, link);
  ids.insert(ids.end(), pair.begin(), pair.end());
  if (s.Keyboard.availCzech) ids.push_back(kCzech);
  return ids;
}

// Stored: Czech before the pair, as the reader's block and the listing
// number the layouts.
std::vector<int> StoredLayouts(const SETTINGS& s, int link) {
  std::vector<int> ids(std::begin(kCountries), std::end(kCountries));
  if (s.Keyboard.availCzech) ids.push_back(kCzech);
  const std::vector<int> pair = Pair(s, link);
  ids.insert(ids.end(), pair.begin(), pair.end());
  return ids;
}

// The interval list: its captions by model and link; on a model with the
// packet interval the value lives in the packet field (and the list is
// not shown).
class Interval : public Binding {
 public:
  std::vector<int> Controls() const override { return {kKeyboardAIntervalList}; }
  void Texts(int link, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    const int index = ctx.controls.Index(kKeyboardAIntervalList);
    std::vector<std::string> items;
    if (PacketInterval(s))
      items = {"0ms", "4ms", "8ms", "11ms", "14ms", "17ms", "20ms"};
    else if (link != 0 || s.Keyboard.availIntvltype2)
      items = {"1ms", "5ms", "10ms", "15ms", "30ms", "50ms", "100ms"};
    else
      items = {"3ms", "6ms", "10ms", "16ms", "30ms", "50ms", "100ms"};
    ctx.controls.SetItems(kKeyboardAIntervalList, items);
    ctx.controls.SetIndex(kKeyboardAIntervalList, index);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    ctx.controls.Kept(kIntervalGroup) = s.Keyboard.transmitInterval;
    if (PacketInterval(s)) ctx.controls.SetIndex(kKeyboardAIntervalList, s.PacketInterval.interval);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    if (!PacketInterval(s)) return;
    const int index = ctx.controls.Index(kKeyboardAIntervalList);
    if (index >= 0) s.PacketInterval.interval = index;
    // The landed list wrote its index into the normal field: put it back.
    if (const int* kept = std::any_cast<int>(&ctx.controls.Kept(kIntervalGroup)))
      s.Keyboard.transmitInterval = *kept;
  }
};

// With a local device ID the interval's note is "-"; on a model with
// BINDATATRANSFORMKANJI the kanji conversion's note is "-". Declared after
// the landed notes, so these have the last word.
class DashNotes : public Binding {
 public:
  std::vector<int> Controls() const override { return {kKeyboardAIntervalList, kKeyboardAKanji}; }
  std::vector<int> TextIds() const override { return {kDash}; }
  void Changed(int id, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    const bool dash = id == kKeyboardAIntervalList ? LocalDeviceId(s)
                      : id == kKeyboardAKanji      ? ctx.controls.Checked(kKeyboardAKanji) &&
                                                    s.Keyboard.availBindatatransformkanji == 1
                                              : false;
    if (dash) ctx.controls.SetText(ctl::kNoteBox, LoadResString(kDash));
  }
};

PageDeclaration KeyboardAMake() {
  // Family A's readers send special keys with a UTF-16 conversion too.
  PageDeclaration page = KeyboardPageWith(
      {.shown = ShownLayouts, .stored = StoredLayouts, .utf16StopsSpecialKeys = false});
  page.heightDu = kBlockTop + 145;
  bt_link::Fragment block = bt_link::BluetoothLinkBlock(
      kBlockTop, BluetoothKeyboard,
      [](const LinkScope& s) { return s.model.Serial.availBluetoothLocaldeviceid == 1; },
      [](const LinkScope& s) {
        return s.model.Serial.availBluetoothBufclear == 1 ||
               s.model.Serial.availBluetoothStealth == 1;
      });
  page.controls.insert(page.controls.end(), block.controls.begin(), block.controls.end());
  page.viewOnly.insert(page.viewOnly.end(), block.viewOnly.begin(), block.viewOnly.end());
  page.controls.insert(page.controls.end(),
                       {{kNumLockGroup, ControlKind::GroupBox, 10159, 0, 200, 164, 22},
                        {kNumLockOn, ControlKind::Radio, 10183, 8, 210, 74, 10},
                        {kNumLockOff, ControlKind::Radio, 10184, 84, 210, 74, 10},
                        {kNumLockNote, ControlKind::Static, ids::a::kNotKept, 168, 203, 164, 18}});
  page.bindings.push_back(std::make_shared<Interval>());
  page.bindings.push_back(Radios({kNumLockOn, kNumLockOff},
                                 Field<&SETTINGS::InterfaceA, &InterfaceAValues::numLock>()));
  page.bindings.push_back(Note(kNumLockOn, 10185));
  page.bindings.push_back(Note(kNumLockOff, 10405));
  page.bindings.push_back(std::make_shared<DashNotes>());
  page.bindings.insert(page.bindings.end(), block.bindings.begin(), block.bindings.end());
  // After the block: it tests what the block stored.
  page.bindings.push_back(
      StoreIf(KeyboardSetsDevice,
              StoreConstant(Field<&SETTINGS::Bluetooth, &BluetoothValues::connectMethod>(), 1)));

  family_a::LinkTables tables;
  tables.shown = {
      // CAPS mode "Auto" reads the host's CAPS LOCK itself.
      {{kCapsLockGroup, kCapsLockLabel, kCapsOff, kCapsOn},
       family_a::kEveryLink,
       [](const LinkScope& s) {
         return s.model.Keyboard.availCapslock == 1 && !s.controls.Checked(kCapsAuto);
       }},
  };
  tables.shown.push_back(
      {{kNumLockGroup, kNumLockOn, kNumLockOff, kNumLockNote}, family_a::kRs232c});
  tables.shown.insert(tables.shown.end(), block.shown.begin(), block.shown.end());
  tables.enabled = block.enabled;
  tables.enabled.push_back({{kNumLockGroup}, family_a::kRs232c, [](const LinkScope& s) {
                              return s.model.Keyboard.availNumlock == 1;
                            }});
  tables.enabled.push_back(
      {{kNumLockOn, kNumLockOff}, family_a::kRs232c, [](const LinkScope&) { return false; }});
  std::vector<int> blockIds;
  for (const ControlDecl& c : block.controls) blockIds.push_back(c.id);
  tables.hidden = {
      {std::vector<int>(std::begin(kNeverShown), std::end(kNeverShown)), family_a::kEveryLink},
      {{kIntervalGroup, kKeyboardAIntervalList},
       family_a::kEveryLink,
       [](const LinkScope& s) { return PacketInterval(s.model); }},
      {blockIds, family_a::kWired},
      {{kNumLockGroup, kNumLockOn, kNumLockOff, kNumLockNote},
       family_a::kUsb | family_a::kBluetooth},
  };
  page.bindings.push_back(family_a::LinkTable(kKeyboardATypeGroup, std::move(tables)));
  return page;
}

}  // namespace

const PageDeclaration& FamilyAKeyboardPage() {
  static const PageDeclaration page = KeyboardAMake();
  return page;
}

}  // namespace tarnel
