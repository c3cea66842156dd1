// Family A's serial page: the landed RS-232C / USB-COM page, and on a
// Bluetooth link the reader's own link settings (the connection method, the
// communication mode and the Bluetooth block) in place of the line.
// Buffering and reading on the charger, which neither the block nor the
// setting file holds, show greyed with a note saying so.
#include "settings/core/image/family_a/connection_method.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/family_a/serial_link_ids.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"

namespace tarnel {

const PageDeclaration& SerialPage();

namespace {

using family_a::LinkRow;
using family_a::LinkScope;
using K = ControlKind;

constexpr int kLinkSlot = bt_link::kMethodGroup;
constexpr int kSerialABlockTop = 134;
constexpr int kSkilledOnly = 10067;
constexpr int kNoteToAdapter = 62120, kNoteToDevice = 62121;
constexpr int kNoteOwnPackaging = 62125, kPackagingNotice = 62126;

// The landed form's controls: the line, CTS, ACK/NAK, RTS and the USB-COM
// options; only the ACK/NAK time-out stays on a Bluetooth link.
constexpr int kWiredOnly[] = {1121, 1028, 1122, 1029, 1123, 1030, 1124, 1005, 1155,
                              1169, 1007, 1006, 1494, 1037, 1339, 1496, 1170, 1009,
                              1010, 1172, 1034, 1035, 1119, 1021, 1120, 1015};
constexpr int kTimeGroup = 1495, kTimeBox = 1038, kTimeSpin = 1340, kTimeUnit = 1497;
constexpr int kSerialARtsControls[] = {1172, 1034, 1035};

bool OnBluetooth(const SETTINGS& s) { return s.Head.interfaceType == 2; }

bool Holds(PageContext& ctx, std::string_view rule) {
  const PageModel m = ctx.host.Model();
  return m.rules && m.rules->In(rule, m.Series());
}

void ShowNote(PageContext& ctx, int textId) {
  ctx.controls.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

// The connection method and the communication mode: their notes, what
// choosing the adapter resets, the packaging notice and where the
// ACK/NAK time-out stands on a Bluetooth link.
class BluetoothSerialRules : public Binding {
 public:
  explicit BluetoothSerialRules(PackagingNoticeStart start) : start_(start) {}
  std::vector<int> Controls() const override {
    return {bt_link::kToAdapter,
            bt_link::kToDevice,
            serial_link::kNoAck,
            serial_link::kAckNak,
            serial_link::kPackHost,
            serial_link::kPackAdapter,
            bt_link::kMaster,
            bt_link::kSlave,
            bt_link::kNoChange,
            bt_link::kStealth,
            kTimeGroup,
            kTimeBox,
            kTimeSpin,
            kTimeUnit,
            serial_link::kBufferOff,
            serial_link::kBufferOn};
  }
  std::vector<int> TextIds() const override {
    return {kSkilledOnly, kNoteToAdapter,    kNoteToDevice,    11107, 11108, 11109, 11110,
            11491,        kNoteOwnPackaging, kPackagingNotice, 62112};
  }
  void Texts(int link, PageContext& ctx) const override {
    const bool toUo = Holds(ctx, a_rule::kPackagingToUo);
    ctx.controls.SetText(serial_link::kPackAdapter, LoadResString(toUo ? 11491 : 62112));
    PageControls& c = ctx.controls;
    if (link == 0 || link == 1) {
      // Back where the landed form declares it after a Bluetooth model moved
      // it; the landed form sets the row.
      for (const ControlDecl& d : SerialPage().controls)
        if (d.id == kTimeGroup || d.id == kTimeBox || d.id == kTimeSpin || d.id == kTimeUnit)
          c.Place(d.id, d.x, -1, d.w, d.h);
    }
    if (link != 2) return;
    c.Place(kTimeGroup, 0, 100, 200, 30);
    c.Place(kTimeBox, 8, 112);
    c.Place(kTimeSpin, 32, 112);
    c.Place(kTimeUnit, 46, 114);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    if (!OnBluetooth(s)) return;
    const int method = s.Bluetooth.connectMethod;
    ctx.controls.Kept(bt_link::kToDevice) = method;
    if (start_ == PackagingNoticeStart::ToldByLoadedPackaging)
      ctx.controls.Kept(serial_link::kCommGroup) = s.Bluetooth.commMode == 3;
    ShowNote(ctx, method == 0 ? kNoteToAdapter : method == 1 ? kNoteToDevice : 0);
  }
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if (id == bt_link::kToAdapter && c.Checked(bt_link::kToAdapter)) {
      // The adapter connects to a slave; stealth would hide the reader from it.
      if (c.Checked(bt_link::kMaster) || c.Checked(bt_link::kNoChange)) {
        c.SetChecked(bt_link::kMaster, false);
        c.SetChecked(bt_link::kNoChange, false);
        c.SetChecked(bt_link::kSlave, true);
      }
      c.SetChecked(bt_link::kStealth, false);
      c.Kept(bt_link::kToDevice) = 0;
      ShowNote(ctx, kNoteToAdapter);
    } else if (id == bt_link::kToDevice && c.Checked(bt_link::kToDevice)) {
      const int* before = std::any_cast<int>(&c.Kept(bt_link::kToDevice));
      if (before && *before == 0)
        ShowResMessage(ctx.Ui(), plat::MsgKind::Information, kSkilledOnly,
                       LoadResString(kSkilledOnly));
      c.Kept(bt_link::kToDevice) = 1;
      ShowNote(ctx, kNoteToDevice);
    } else if (id == serial_link::kNoAck || id == serial_link::kAckNak ||
               id == serial_link::kPackHost) {
      if (!c.Checked(id)) return;
      c.Kept(serial_link::kCommGroup) = false;
      // Only packaging towards the adapter buffers.
      c.SetChecked(serial_link::kBufferOn, false);
      c.SetChecked(serial_link::kBufferOff, true);
      ShowNote(ctx, id == serial_link::kNoAck ? 11107 : id == serial_link::kAckNak ? 11108 : 11109);
    } else if (id == serial_link::kPackAdapter && c.Checked(serial_link::kPackAdapter)) {
      if (!Holds(ctx, a_rule::kPackagingToUo)) {
        ShowNote(ctx, kNoteOwnPackaging);
        return;
      }
      ShowNote(ctx, 11110);
      // Shown once for each loaded record.
      const bool* shown = std::any_cast<bool>(&c.Kept(serial_link::kCommGroup));
      if (!shown || !*shown)
        ShowResMessage(ctx.Ui(), plat::MsgKind::Information, kPackagingNotice,
                       LoadResString(kPackagingNotice));
      c.Kept(serial_link::kCommGroup) = true;
    } else if (id == serial_link::kBufferOn && c.Checked(serial_link::kBufferOn)) {
      for (int mode : {serial_link::kNoAck, serial_link::kAckNak, serial_link::kPackHost})
        c.SetChecked(mode, false);
      c.SetChecked(serial_link::kPackAdapter, true);
      c.Kept(serial_link::kCommGroup) = true;
    }
  }

 private:
  PackagingNoticeStart start_;
};

// On the series whose RTS rule is inverted the RTS group works exactly when
// the model has no RTS key.
class InvertedRts : public Binding {
 public:
  std::vector<int> Controls() const override { return {1172, 1034, 1035}; }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    if (!Holds(ctx, a_rule::kRtsInverted)) return;
    for (int id : kSerialARtsControls) ctx.controls.SetEnabled(id, passed.Serial.availRts == 0);
  }
};

bool SerialAKey(const LinkScope& s, uint8_t SerialAvail::*key) { return s.model.Serial.*key == 1; }

// Whether a read from the reader would show the connection method the page
// holds: only where the connection it sends could not come from the other.
bool MethodReadBack(const LinkScope& s) {
  const PageControls& c = s.controls;
  const int mode = c.Checked(bt_link::kMaster)     ? 1
                   : c.Checked(bt_link::kSlave)    ? 3
                   : c.Checked(bt_link::kNoChange) ? 4
                                                   : -1;
  // A PIN sent with security on tells it too.
  const bool pinSent =
      c.Checked(bt_link::kSecurityOn) && SerialAKey(s, &SerialAvail::availBluetoothPincode);
  return c.Checked(bt_link::kToDevice) &&
         (pinSent ||
          BlockTellsDeviceMethod(mode, SerialAKey(s, &SerialAvail::availBluetoothNochange)));
}

BindingPtr OnBluetoothOnly(BindingPtr inner) {
  return StoreIf(OnBluetooth, LoadIf(OnBluetooth, std::move(inner)));
}

// What each link type shows and greys: the page's own rows and the block's.
family_a::LinkTables LinkRows(const bt_link::Fragment& block) {
  using SA = SerialAvail;
  const unsigned bt = family_a::kBluetooth;
  family_a::LinkTables tables;
  tables.shown = {
      {{bt_link::kMethodGroup, bt_link::kToAdapter, bt_link::kToDevice}, bt},
      // Said after a read that could not tell the method, not before one.
      {{serial_link::kMethodNote},
       bt,
       [](const LinkScope& s) { return s.applied.settingsRead && !MethodReadBack(s); }},
      {{serial_link::kCommGroup, serial_link::kNoAck, serial_link::kAckNak, serial_link::kPackHost},
       bt,
       [](const LinkScope& s) { return SerialAKey(s, &SA::availAcknak); }},
      {{serial_link::kPackAdapter},
       bt,
       [](const LinkScope& s) {
         return SerialAKey(s, &SA::availAcknak) && s.model.FamilyA.availBluetoothDatapackUo == 1;
       }},
  };
  tables.shown.push_back(
      {{serial_link::kBufferGroup, serial_link::kBufferOff, serial_link::kBufferOn,
        serial_link::kStartGroup, serial_link::kStartAuto, serial_link::kStartTrigger,
        serial_link::kBufferNote},
       bt,
       [](const LinkScope& s) { return SerialAKey(s, &SA::availBluetoothBuffering); }});
  tables.shown.push_back(
      {{serial_link::kCharger, serial_link::kChargerNote}, bt, [](const LinkScope& s) {
         return s.controls.Checked(bt_link::kSpecific) &&
                SerialAKey(s, &SA::availBluetoothMountcharger);
       }});
  tables.shown.insert(tables.shown.end(), block.shown.begin(), block.shown.end());
  // What the Bluetooth form hid and no gate of the wired forms shows again.
  tables.shown.push_back({{1155, 1169, 1494, 1037, 1339, 1496}, family_a::kWired, nullptr});
  tables.enabled = {
      // Neither byte nor key holds them: shown as they are, never edited.
      {{serial_link::kBufferOff, serial_link::kBufferOn, serial_link::kStartGroup,
        serial_link::kStartAuto, serial_link::kStartTrigger, serial_link::kCharger},
       bt,
       [](const LinkScope&) { return false; }},
      {{serial_link::kPackHost, serial_link::kPackAdapter},
       bt,
       [](const LinkScope& s) { return SerialAKey(s, &SA::availBluetoothDatapack); }},
      // No acknowledgement, no time-out to wait for.
      {{kTimeGroup, kTimeBox, kTimeSpin, kTimeUnit},
       bt,
       [](const LinkScope& s) {
         return SerialAKey(s, &SA::availAcknakRectime) && !s.controls.Checked(serial_link::kNoAck);
       }},
  };
  tables.enabled.insert(tables.enabled.end(), block.enabled.begin(), block.enabled.end());
  std::vector<int> bluetoothOnly{
      bt_link::kMethodGroup,     bt_link::kToAdapter,     bt_link::kToDevice,
      serial_link::kMethodNote,  serial_link::kCommGroup, serial_link::kNoAck,
      serial_link::kAckNak,      serial_link::kPackHost,  serial_link::kPackAdapter,
      serial_link::kBufferGroup, serial_link::kBufferOff, serial_link::kBufferOn,
      serial_link::kStartGroup,  serial_link::kStartAuto, serial_link::kStartTrigger,
      serial_link::kBufferNote,  serial_link::kCharger,   serial_link::kChargerNote};
  for (const ControlDecl& c : block.controls) bluetoothOnly.push_back(c.id);
  tables.hidden = {{std::vector<int>(std::begin(kWiredOnly), std::end(kWiredOnly)), bt},
                   {bluetoothOnly, family_a::kWired}};
  return tables;
}

bt_link::Fragment Block() {
  // The switch opens the clear-buffer choice: a model without it has none.
  return bt_link::BluetoothLinkBlock(
      kSerialABlockTop, OnBluetooth, [](const LinkScope&) { return true; },
      [](const LinkScope& s) { return SerialAKey(s, &SerialAvail::availBluetoothBufclear); });
}

PageDeclaration SerialAMake() {
  PageDeclaration page = SerialPage();
  page.heightDu = 300;
  const bt_link::Fragment block = Block();
  page.controls.insert(
      page.controls.end(),
      {{bt_link::kMethodGroup, K::GroupBox, 62101, 0, 0, 200, 34},
       {bt_link::kToAdapter, K::Radio, 62102, 8, 11, 186, 10},
       {bt_link::kToDevice, K::Radio, 62103, 8, 22, 186, 10},
       {serial_link::kMethodNote, K::Static, ids::a::kMethodNotRead, 204, 2, 128, 32},
       {serial_link::kCommGroup, K::GroupBox, 10142, 0, 38, 200, 58},
       {serial_link::kNoAck, K::Radio, 11103, 8, 49, 186, 10},
       {serial_link::kAckNak, K::Radio, 11104, 8, 60, 186, 10},
       {serial_link::kPackHost, K::Radio, 11105, 8, 71, 186, 10},
       {serial_link::kPackAdapter, K::Radio, 0, 8, 82, 186, 10},
       {serial_link::kBufferGroup, K::GroupBox, 62140, 204, 38, 128, 58},
       {serial_link::kBufferOff, K::Radio, 10221, 212, 49, 56, 10},
       {serial_link::kBufferOn, K::Radio, 10222, 270, 49, 56, 10},
       {serial_link::kStartGroup, K::GroupBox, 62141, 208, 60, 120, 33},
       {serial_link::kStartAuto, K::Radio, 62142, 214, 71, 110, 10},
       {serial_link::kStartTrigger, K::Radio, 62143, 214, 81, 110, 10},
       {serial_link::kBufferNote, K::Static, ids::a::kNotKept, 208, 100, 124, 27},
       {serial_link::kCharger, K::CheckBox, 62144, 0, kSerialABlockTop + 142, 332, 10},
       {serial_link::kChargerNote, K::Static, ids::a::kNotKept, 12, kSerialABlockTop + 153, 320,
        9}});
  page.controls.insert(page.controls.end(), block.controls.begin(), block.controls.end());
  page.viewOnly.insert(page.viewOnly.end(), block.viewOnly.begin(), block.viewOnly.end());

  page.bindings.push_back(
      OnBluetoothOnly(Radios({bt_link::kToAdapter, bt_link::kToDevice},
                             Field<&SETTINGS::Bluetooth, &BluetoothValues::connectMethod>())));
  page.bindings.push_back(
      OnBluetoothOnly(Radios({serial_link::kNoAck, serial_link::kAckNak, serial_link::kPackHost,
                              serial_link::kPackAdapter},
                             Field<&SETTINGS::Bluetooth, &BluetoothValues::commMode>())));
  page.bindings.push_back(
      OnBluetoothOnly(Radios({serial_link::kBufferOff, serial_link::kBufferOn},
                             Field<&SETTINGS::InterfaceA, &InterfaceAValues::buffering>())));
  page.bindings.push_back(
      OnBluetoothOnly(Radios({serial_link::kStartAuto, serial_link::kStartTrigger},
                             Field<&SETTINGS::InterfaceA, &InterfaceAValues::bufferingStart>())));
  page.bindings.push_back(OnBluetoothOnly(Check(
      serial_link::kCharger, Field<&SETTINGS::InterfaceA, &InterfaceAValues::readOnCharger>())));
  page.bindings.push_back(CheckNote(serial_link::kCharger, 62145, 0));
  page.bindings.insert(page.bindings.end(), block.bindings.begin(), block.bindings.end());
  page.bindings.push_back(FamilyASerialModeRules(PackagingNoticeStart::ToldByLoadedPackaging));
  page.bindings.push_back(std::make_shared<InvertedRts>());
  page.bindings.push_back(FamilyASerialFrames());

  page.bindings.push_back(family_a::LinkTable(kLinkSlot, LinkRows(block)));
  return page;
}

}  // namespace

family_a::LinkTables FamilyASerialLinkRows() { return LinkRows(Block()); }

BindingPtr FamilyASerialModeRules(PackagingNoticeStart start) {
  return std::make_shared<BluetoothSerialRules>(start);
}

const PageDeclaration& FamilyASerialPage() {
  static const PageDeclaration page = SerialAMake();
  return page;
}

}  // namespace tarnel
