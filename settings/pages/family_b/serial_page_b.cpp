// Serial page, family B: family A's form, laid out for each link type from
// one table of places, with family B's own visible sets. On a Bluetooth
// link the handshake frame holds the communication mode (buffering beside
// it when the model buffers) and the time-out; packaging to the adapter goes
// with ACK/NAK alone and the specific settings with the buffer clearing; a
// USB-COM reader shows its remote wake-up. Family B has no series tests.
#include <algorithm>

#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/family_a_forms.h"
#include "settings/pages/family_a/link_table.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/serial_link_ids.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/pass_through.h"
#include "settings/pages/framework/bindings/service_gate.h"

namespace tarnel {

const PageDeclaration& SerialPage();

namespace {

using family_a::LinkRow;
using family_a::LinkScope;
using family_a::LinkTables;
using K = ControlKind;
using SA = SerialAvail;

constexpr int kSerialBHandshake = 1155;
constexpr int kSerialBTimeGroup = 1495, kSerialBTimeBox = 1038, kSerialBTimeSpin = 1340,
              kSerialBTimeUnit = 1497;
constexpr int kWakeGroup = 1118, kWakeBox = 1014;
constexpr int kReconnectGroup = 1119, kReconnectBox = 1021;
constexpr int kSerialBRtsControls[] = {1172, 1034, 1035};
constexpr int kSerialBLinkSlot = bt_link::kMethodGroup;
constexpr unsigned kUsb = family_a::kUsb, kRs232c = family_a::kRs232c, kBt = family_a::kBluetooth;

// The model's keys a place depends on.
enum class When { Always, Buffering, NoBuffering, LocalId, NoLocalId };

struct SerialBSpot {
  int id;
  unsigned links;
  When when;
  int x, y, w, h;
};

// Where the controls stand for each link type (dialog units). The wired
// forms keep the landed handshake block, with the remote wake-up and the
// re-connection under it on USB, and the re-connection beside the RTS
// group on RS-232C. On a Bluetooth link: the method and the
// security at the top, the handshake frame round the communication mode and
// the time-out, then the mode with the local device ID beside it (without
// one, the auto-disconnection and the PIN take that place), the device or
// the waiting time, and the specific settings.
constexpr SerialBSpot kPlaces[] = {
    // What the Bluetooth form moves and sizes goes back to the landed places.
    {kSerialBHandshake, kUsb, When::Always, 0, 0, 332, 90},
    {kSerialBTimeGroup, kUsb, When::Always, 176, 50, 140, 30},
    {kSerialBTimeBox, kUsb, When::Always, 184, 62, 24, 12},
    {kSerialBTimeSpin, kUsb, When::Always, 208, 62, 9, 12},
    {kSerialBTimeUnit, kUsb, When::Always, 222, 64, 50, 9},
    {kSerialBHandshake, kRs232c, When::Always, 0, 38, 332, 90},
    {kSerialBTimeGroup, kRs232c, When::Always, 176, 88, 140, 30},
    {kSerialBTimeBox, kRs232c, When::Always, 184, 100, 24, 12},
    {kSerialBTimeSpin, kRs232c, When::Always, 208, 100, 9, 12},
    {kSerialBTimeUnit, kRs232c, When::Always, 222, 102, 50, 9},
    {kWakeGroup, kUsb, When::Always, 0, 96, 164, 26},
    {kWakeBox, kUsb, When::Always, 8, 108, 150, 10},
    {kReconnectGroup, kUsb, When::Always, 0, 126, 164, 26},
    {kReconnectBox, kUsb, When::Always, 8, 138, 150, 10},
    {kReconnectGroup, kRs232c, When::Always, 168, 134, 164, 26},
    {kReconnectBox, kRs232c, When::Always, 176, 146, 150, 10},

    {bt_link::kMethodGroup, kBt, When::Always, 0, 0, 196, 34},
    {bt_link::kToAdapter, kBt, When::Always, 8, 11, 182, 10},
    {bt_link::kToDevice, kBt, When::Always, 8, 22, 182, 10},
    {bt_link::kSecurityGroup, kBt, When::Always, 200, 0, 132, 34},
    {bt_link::kSecurityOff, kBt, When::Always, 206, 12, 60, 10},
    {bt_link::kSecurityOn, kBt, When::Always, 268, 12, 60, 10},
    {bt_link::kSecurityThird, kBt, When::Always, 206, 22, 60, 10},

    {kSerialBHandshake, kBt, When::Always, 0, 38, 332, 110},
    {serial_link::kCommGroup, kBt, When::Buffering, 6, 50, 188, 60},
    {serial_link::kCommGroup, kBt, When::NoBuffering, 6, 50, 320, 60},
    {serial_link::kNoAck, kBt, When::Always, 14, 62, 172, 10},
    {serial_link::kAckNak, kBt, When::Always, 14, 73, 172, 10},
    {serial_link::kPackHost, kBt, When::Always, 14, 84, 172, 10},
    {serial_link::kPackAdapter, kBt, When::Always, 14, 95, 172, 10},
    {serial_link::kBufferGroup, kBt, When::Always, 198, 50, 128, 60},
    {serial_link::kBufferOff, kBt, When::Always, 206, 62, 56, 10},
    {serial_link::kBufferOn, kBt, When::Always, 264, 62, 56, 10},
    {serial_link::kStartGroup, kBt, When::Always, 202, 74, 120, 34},
    {serial_link::kStartAuto, kBt, When::Always, 208, 85, 110, 10},
    {serial_link::kStartTrigger, kBt, When::Always, 208, 96, 110, 10},
    {serial_link::kBufferNote, kBt, When::Always, 210, 114, 116, 30},
    {kSerialBTimeGroup, kBt, When::Always, 6, 114, 200, 30},
    {kSerialBTimeBox, kBt, When::Always, 14, 126, 24, 12},
    {kSerialBTimeSpin, kBt, When::Always, 38, 126, 9, 12},
    {kSerialBTimeUnit, kBt, When::Always, 52, 128, 50, 9},

    {bt_link::kModeGroup, kBt, When::Always, 0, 152, 164, 36},
    {bt_link::kMaster, kBt, When::Always, 8, 163, 70, 10},
    {bt_link::kSlave, kBt, When::Always, 84, 163, 74, 10},
    {bt_link::kNoChange, kBt, When::Always, 8, 174, 150, 10},
    {bt_link::kLocalIdGroup, kBt, When::Always, 168, 152, 164, 36},
    {bt_link::kLocalId0, kBt, When::Always, 176, 163, 150, 10},
    {bt_link::kLocalId1, kBt, When::Always, 176, 174, 150, 10},
    {bt_link::kAutoOffGroup, kBt, When::NoLocalId, 168, 152, 100, 30},
    {bt_link::kAutoOffList, kBt, When::NoLocalId, 176, 164, 84, 12},
    {bt_link::kPinGroup, kBt, When::NoLocalId, 272, 152, 60, 30},
    {bt_link::kPinBox, kBt, When::NoLocalId, 278, 164, 48, 12},

    {bt_link::kTargetGroup, kBt, When::Always, 0, 192, 332, 30},
    {bt_link::kDeviceList, kBt, When::Always, 8, 204, 80, 12},
    {bt_link::kTargetBox, kBt, When::Always, 92, 204, 100, 12},
    {bt_link::kPrint, kBt, When::Always, 196, 203, 84, 14},
    {bt_link::kPreview, kBt, When::Always, 284, 203, 44, 14},
    {bt_link::kWaitGroup, kBt, When::Always, 0, 192, 332, 30},
    {bt_link::kWait2, kBt, When::Always, 8, 205, 60, 10},
    {bt_link::kWait4, kBt, When::Always, 72, 205, 60, 10},
    {bt_link::kWait10, kBt, When::Always, 136, 205, 60, 10},
    {bt_link::kWait30, kBt, When::Always, 200, 205, 60, 10},

    {bt_link::kAutoOffGroup, kBt, When::LocalId, 0, 226, 100, 30},
    {bt_link::kAutoOffList, kBt, When::LocalId, 8, 238, 84, 12},
    {bt_link::kPinGroup, kBt, When::LocalId, 104, 226, 76, 30},
    {bt_link::kPinBox, kBt, When::LocalId, 110, 238, 64, 12},
    {bt_link::kSpecific, kBt, When::LocalId, 188, 236, 144, 10},
    {bt_link::kClearBuffer, kBt, When::LocalId, 0, 260, 332, 10},
    {serial_link::kCharger, kBt, When::LocalId, 0, 271, 332, 10},
    {serial_link::kChargerNote, kBt, When::LocalId, 12, 282, 320, 9},
    {bt_link::kStealth, kBt, When::LocalId, 0, 293, 332, 10},
    {bt_link::kSpecific, kBt, When::NoLocalId, 0, 226, 160, 10},
    {bt_link::kClearBuffer, kBt, When::NoLocalId, 0, 238, 332, 10},
    {serial_link::kCharger, kBt, When::NoLocalId, 0, 249, 332, 10},
    {serial_link::kChargerNote, kBt, When::NoLocalId, 12, 260, 320, 9},
    {bt_link::kStealth, kBt, When::NoLocalId, 0, 271, 332, 10},
};

bool Holds(When when, const SETTINGS& s) {
  const bool buffering = s.Serial.availBluetoothBuffering == 1;
  const bool localId = s.Serial.availBluetoothLocaldeviceid == 1;
  switch (when) {
    case When::Always:
      return true;
    case When::Buffering:
      return buffering;
    case When::NoBuffering:
      return !buffering;
    case When::LocalId:
      return localId;
    case When::NoLocalId:
      return !localId;
  }
  return false;
}

bool KnownLink(int link) { return link >= 0 && link <= 2; }

// Places the controls for the link type the model was applied with; any
// other type only empties the note.
class InterfaceLayout : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids{ctl::kNoteBox};
    for (const SerialBSpot& p : kPlaces) ids.push_back(p.id);
    return ids;
  }
  void Texts(int link, PageContext& ctx) const override {
    const SETTINGS& s = ctx.host.CurrentSettings();
    if (KnownLink(link))
      for (const SerialBSpot& p : kPlaces)
        if ((p.links & (1u << link)) && Holds(p.when, s))
          ctx.controls.Place(p.id, p.x, p.y, p.w, p.h);
    ctx.controls.SetText(ctl::kNoteBox, {});
  }
};

// The landed wired layout, run for the three link types only.
class KnownLinksOnly : public PassThrough {
 public:
  using PassThrough::PassThrough;
  void Texts(int link, PageContext& ctx) const override {
    if (KnownLink(link)) inner_->Texts(link, ctx);
  }
};

family_a::LinkCondition Key(uint8_t SA::*key) {
  return [key](const LinkScope& s) { return s.model.Serial.*key == 1; };
}

// Family A's rows with family B's own visible sets.
LinkTables Rows() {
  LinkTables t = FamilyASerialLinkRows();
  const std::vector<int> reworded[] = {{serial_link::kPackAdapter}, {bt_link::kSpecific}};
  std::erase_if(t.shown, [&](const LinkRow& r) {
    return std::find(std::begin(reworded), std::end(reworded), r.ids) != std::end(reworded);
  });
  for (LinkRow& r : t.hidden) std::erase(r.ids, kSerialBHandshake);
  t.shown.push_back({{kSerialBHandshake}, kBt, nullptr});
  t.shown.push_back({{serial_link::kPackAdapter}, kBt, Key(&SA::availAcknak)});
  t.shown.push_back({{bt_link::kSpecific}, kBt, Key(&SA::availBluetoothBufclear)});
  t.shown.push_back({{kWakeGroup, kWakeBox}, kUsb, Key(&SA::availRemoteWakeup)});
  t.hidden.push_back({{kWakeGroup, kWakeBox}, kRs232c | kBt});
  // The security takes the place of family A's note on the method.
  t.hidden.push_back({{serial_link::kMethodNote}, family_a::kEveryLink});
  return t;
}

bool SerialBUsbCom(const SETTINGS& s) { return s.Head.interfaceType == 0; }
bool SerialBWired(const SETTINGS& s) {
  return s.Head.interfaceType == 0 || s.Head.interfaceType == 1;
}

template <auto M>
GateCondition SerialKey() {
  return WhenAvail({Avail<&SETTINGS::Serial, M>()}, RecordChoice::Current);
}

PageDeclaration SerialBMake() {
  const PageDeclaration& a = FamilyASerialPage();
  constexpr auto kWakeup = Field<&SETTINGS::Keyboard, &KeyboardValues::remoteWakeup>();
  constexpr auto kWakeupCom = Field<&SETTINGS::Keyboard, &KeyboardValues::remoteWakeupCom>();
  constexpr auto kReconnect = Field<&SETTINGS::Serial, &SerialValues::reconnect>();
  family_a::PageDelta delta{
      .bindings = {{family_a::LinkTable(kSerialBLinkSlot, FamilyASerialLinkRows())->Controls(),
                    family_a::LinkTable(kSerialBLinkSlot, Rows())},
                   // The packing notice is told on the first choice of packing
                   // to the adapter, also when the loaded record packs so.
                   {FamilyASerialModeRules(PackagingNoticeStart::ToldByLoadedPackaging)->Controls(),
                    FamilyASerialModeRules(PackagingNoticeStart::UntoldWhenBuilt)},
                   // No series of family B inverts the RTS rule.
                   {std::vector<int>(std::begin(kSerialBRtsControls),
                                     std::end(kSerialBRtsControls)),
                    nullptr},
                   // Its forms are laid out by link type alone.
                   {FamilyASerialFrames()->Controls(), nullptr},
                   // The re-connection is kept on both wired links.
                   {{kReconnectBox},
                    StoreIf(SerialBWired, LoadIf(SerialBWired, Check(kReconnectBox, kReconnect)))}},
      // The lowest place of the Bluetooth form, so the note stays below it.
      .controls = {{bt_link::kStealth, K::CheckBox, 11489, 0, 293, 332, 10}},
      .addControls = {{kWakeGroup, K::GroupBox, 10144, 0, 96, 164, 26},
                      {kWakeBox, K::CheckBox, 10395, 8, 108, 150, 10}},
  };
  PageDeclaration page = family_a::Form(a, delta);
  page.heightDu = 340;
  for (BindingPtr& b : page.bindings) {
    const auto& landed = SerialPage().bindings;
    const std::vector<int> ids = b->Controls();
    const bool movesHandshake = std::find(ids.begin(), ids.end(), kSerialBHandshake) != ids.end();
    if (movesHandshake && std::find(landed.begin(), landed.end(), b) != landed.end())
      b = std::make_shared<KnownLinksOnly>(b);
  }
  page.bindings.insert(
      page.bindings.end(),
      {std::make_shared<InterfaceLayout>(),
       // One remote wake-up box for both values the reader keeps.
       StoreIf(SerialBUsbCom, LoadIf(SerialBUsbCom, Check(kWakeBox, kWakeup))),
       StoreIf(SerialBUsbCom,
               LoadIf([](const SETTINGS&) { return false; }, Check(kWakeBox, kWakeupCom))),
       Gate({kWakeGroup, kWakeBox}, SerialKey<&SA::availRemoteWakeup>()),
       Gate({kSerialBHandshake}, WhenAvail({Avail<&SETTINGS::Serial, &SA::availCtsTime>(),
                                            Avail<&SETTINGS::Serial, &SA::availAcknakRectime>(),
                                            Avail<&SETTINGS::Serial, &SA::availAcknak>()},
                                           RecordChoice::Current)),
       // The re-connection is an option of the hidden pages on a wired
       // link, where the model's definition offers it.
       Gate({kReconnectGroup, kReconnectBox},
            AllOf(
                {SerialKey<&SA::availReconnect>(),
                 [](const GateScope& g) { return SerialBWired(g.current) && g.model.extraPages; }}),
            GateMode::Hide)});
  return page;
}

}  // namespace

const PageDeclaration& FamilyBSerialPage() {
  static const PageDeclaration page = SerialBMake();
  return page;
}

}  // namespace tarnel
