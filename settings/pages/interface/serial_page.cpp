// RS-232C interface page: the serial line, CTS monitoring and the ACK/NAK
// protocol with their time-outs, and RTS control. A USB-COM reader uses the
// same page without the line settings and RTS, with its USB options behind
// the service-options switch.
#include <array>

#include "settings/core/vocab/comm_lists.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/interface/interface_names.h"

namespace tarnel {
namespace {

// Declares one settings page that serves two wired links, RS-232C when the record's interfaceType
// is 1 and USB-COM when it is 0. InterfaceMode switches the form: Texts shows, hides and moves
// controls for the link, Load keeps a flag for the RTS radios, and Enable reads that flag and
// reveals the USB-COM options that Texts hid. SpeedList converts between a row of the shortened
// speed list and the index into the full list that the record holds. SerialForLink wraps the
// bindings of link-specific fields, and SerialPage ties all of this to the layout and the
// availability gates.
constexpr auto kSerialBaud = Field<&SETTINGS::Serial, &SerialValues::baudIndex>();
constexpr auto kSerialDataBits = Field<&SETTINGS::Serial, &SerialValues::dataBitsIndex>();
constexpr auto kSerialStopBits = Field<&SETTINGS::Serial, &SerialValues::stopBitsIndex>();
constexpr auto kSerialParity = Field<&SETTINGS::Serial, &SerialValues::parityIndex>();
constexpr auto kRts = Field<&SETTINGS::Serial, &SerialValues::rtsControl>();
constexpr auto kNoCts = Field<&SETTINGS::Serial, &SerialValues::noCtsMonitoring>();
constexpr auto kProtocol = Field<&SETTINGS::Serial, &SerialValues::commMode>();
constexpr auto kCtsTime = Field<&SETTINGS::Serial, &SerialValues::ctsTime>();
constexpr auto kAckNakTime = Field<&SETTINGS::Serial, &SerialValues::ackNakTime>();
constexpr auto kSerialReconnect = Field<&SETTINGS::Serial, &SerialValues::reconnect>();
constexpr auto kCmdResponse = Field<&SETTINGS::Serial, &SerialValues::cmdResponseExpansion>();

// Also the key under which SpeedList keeps the loaded speed index, so its Load and Store must
// agree on it.
constexpr int kSpeedList = 1028;
// Besides naming the RTS group box, this id is the key under which InterfaceMode::Load leaves its
// flag for Enable.
constexpr int kRtsGroup = 1172;
constexpr int kHandshakeGroup = 1155;
// The USB-COM form closes the gap the line settings leave.
constexpr int kLineRowHeight = 38;

bool SerialRs232c(const SETTINGS& s) { return s.Head.interfaceType == 1; }
bool UsbCom(const SETTINGS& s) { return s.Head.interfaceType == 0; }
// The CTS settings appear in both forms, so their bindings use this wider test. A record with an
// interfaceType other than 0 or 1 passes none of the three tests.
bool Wired(const SETTINGS& s) { return SerialRs232c(s) || UsbCom(s); }

// Loaded and stored only for the link types the test accepts.
BindingPtr SerialForLink(RecordTest when, BindingPtr inner) {
  // Both directions take the same test. If only loading were skipped, a store would write whatever
  // the unloaded control shows over the record's value.
  return StoreIf(when, LoadIf(when, std::move(inner)));
}

// The full speed list; a model lists it from the slowest speed it offers.
constexpr const auto& kSpeeds = kBaudRates8;

// Counts the entries to leave off the front of kSpeeds. The flags are tested from 4800 down and
// the first clear one decides: with avail4800bps clear the result is 3 whatever the other two say,
// and with only avail1200bps clear it is 1.
int SpeedOffset(const SETTINGS& s) {
  if (!s.Serial.avail4800bps) return 3;
  if (!s.Serial.avail2400bps) return 2;
  if (!s.Serial.avail1200bps) return 1;
  return 0;
}

// The stored speed is an index into the full list. A speed the model does
// not list shows no selection and survives a store.
class SpeedList : public Binding {
 public:
  std::vector<int> Controls() const override { return {kSpeedList}; }
  void Texts(int, PageContext& ctx) const override {
    // The offset here comes from the current settings, while Load and Store take it from the
    // record they are given. Rows and stored indexes match only while both give the same offset.
    std::vector<std::string> items(kSpeeds.begin() + SpeedOffset(ctx.host.CurrentSettings()),
                                   kSpeeds.end());
    // Read before SetItems replaces the rows and put back afterwards, so that refreshing the texts
    // does not cost the user the selection.
    const int current = ctx.controls.Index(kSpeedList);
    ctx.controls.SetItems(kSpeedList, items);
    ctx.controls.SetIndex(kSpeedList, current);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    const int value = kSerialBaud.get(s);
    // Keeps the full-list index, before the offset is taken off, as a plain int because Store
    // casts to exactly that type.
    ctx.controls.Kept(kSpeedList) = value;
    // With offset 3, a stored 5 selects row 2, while a stored 1 gives -2 and becomes -1, no
    // selection.
    const int index = value - SpeedOffset(s);
    ctx.controls.SetIndex(kSpeedList, index >= 0 ? index : -1);
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    // A selected row is turned back by adding the offset: row 2 with offset 3 stores 5. Without a
    // selection the index kept by Load goes back, and if no int was kept the pointer cast gives
    // null and the field is left alone.
    const int index = ctx.controls.Index(kSpeedList);
    if (index >= 0)
      kSerialBaud.set(s, index + SpeedOffset(s));
    else if (const int* kept = std::any_cast<int>(&ctx.controls.Kept(kSpeedList)))
      kSerialBaud.set(s, *kept);
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Stays within the rows the model lists: offset 3 leaves 5 rows, so shift 7 gives 3 + 7 % 5 =
    // 5. Records of other links are left as they are.
    if (SerialRs232c(s)) kSerialBaud.set(s, SpeedOffset(s) + shift % (8 - SpeedOffset(s)));
  }
};

// Where the handshake block stands in the RS-232C form (dialog units);
// the USB-COM form puts it kLineRowHeight higher.
struct Spot {
  int id, y;
};
// The y values repeat those in the page's control list. Texts places the controls from this table,
// so a row moved there must be moved here as well.
constexpr Spot kHandshake[] = {{1155, 38},  {1169, 50},  {1007, 61},  {1006, 73},  {1494, 88},
                               {1037, 100}, {1339, 100}, {1496, 102}, {1170, 50},  {1009, 61},
                               {1010, 73},  {1495, 88},  {1038, 100}, {1340, 100}, {1497, 102},
                               {1119, 134}, {1021, 146}, {1120, 134}, {1015, 146}};
constexpr int kLineControls[] = {1121, 1028, 1122, 1029, 1123, 1030, 1124, 1005};
constexpr int kRtsControls[] = {1172, 1034, 1035};
// In the layout 1119 and 1021 take the same area as the RTS group, so the two sets must not be
// visible together.
constexpr int kUsbOptions[] = {1119, 1021, 1120, 1015};

// The RS-232C or USB-COM form by the link type of the applied model, the
// RTS rule, and the USB-COM options behind the service-options switch.
class InterfaceMode : public Binding {
 public:
  // kUsbOptions needs no loop of its own because its four ids already stand in kHandshake.
  std::vector<int> Controls() const override {
    std::vector<int> ids;
    for (const Spot& s : kHandshake) ids.push_back(s.id);
    for (int id : kLineControls) ids.push_back(id);
    for (int id : kRtsControls) ids.push_back(id);
    return ids;
  }
  // The Combo bindings for 1030 and 1005 are declared with empty lists, so their rows come from
  // here.
  void Build(PageControls& c) const override {
    c.SetItems(1030, {"7", "8"});
    c.SetItems(1005, {"1", "2"});
    // The time boxes accept 1 to 99, which in this unit is 0.1 to 9.9 seconds; 15 means 1.5
    // seconds.
    c.SetText(1496, "(x 100ms)");
    c.SetText(1497, "(x 100ms)");
  }
  void Texts(int link, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // Zero selects the USB-COM form, any other link value the RS-232C form.
    const bool serial = link != 0;
    for (int id : kLineControls) c.SetVisible(id, serial);
    const bool rts = serial && ctx.host.CurrentSettings().Serial.availRts;
    for (int id : kRtsControls) c.SetVisible(id, rts);
    // Hidden for both links at first. Enable shows them again when the record allows it, so it has
    // to run after this.
    for (int id : kUsbOptions) c.SetVisible(id, false);
    // With the line row gone, group box 1155 goes from y 38 to 0 and number box 1037 from 100 to
    // 62.
    for (const Spot& s : kHandshake) c.Place(s.id, -1, serial ? s.y : s.y - kLineRowHeight);
    c.SetText(ctl::kNoteBox, {});
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // Decided at load, so a user who then moves the radios away from value 1 does not lock the
    // group against moving back. The expression is a bool, the exact type Enable casts to.
    ctx.controls.Kept(kRtsGroup) = kRts.get(s) == 1 || ctx.host.Model().serviceOptions;
    ctx.controls.SetText(ctl::kNoteBox, {});
  }
  void Enable(const SETTINGS& passed, const SETTINGS&, PageContext& ctx) const override {
    // Null until Load has kept the flag, which counts as not allowed. availRts is required in
    // every case; beyond it either availRtsReal or the kept flag is enough. A model with availRts
    // alone therefore gets working radios only if the loaded value was 1 or service options were
    // on.
    const bool* allowed = std::any_cast<bool>(&ctx.controls.Kept(kRtsGroup));
    const bool rts =
        passed.Serial.availRts && (passed.Serial.availRtsReal || (allowed && *allowed));
    for (int id : kRtsControls) ctx.controls.SetEnabled(id, rts);
    // The USB-COM options are service options of a USB-COM reader.
    const bool usb = UsbCom(passed) && ctx.host.Model().serviceOptions;
    // Without the avail flag the pair is not touched here and stays hidden, as Texts left it.
    if (passed.Serial.availReconnect)
      for (int id : {1119, 1021}) ctx.controls.SetVisible(id, usb);
    if (passed.Serial.availCmdresex)
      for (int id : {1120, 1015}) ctx.controls.SetVisible(id, usb);
  }
  void Changed(int id, PageContext& ctx) const override {
    // Clears a note that belonged to an earlier choice once parity, data bits or stop bits change.
    if (id == 1029 || id == 1030 || id == 1005) ctx.controls.SetText(ctl::kNoteBox, {});
  }
};

}  // namespace

const PageDeclaration& SerialPage() {
  constexpr auto kAvailBps = Avail<&SETTINGS::Serial, &SerialAvail::availBps>();
  constexpr auto kAvailParity = Avail<&SETTINGS::Serial, &SerialAvail::availParity>();
  constexpr auto kAvailDataBits = Avail<&SETTINGS::Serial, &SerialAvail::availDatabit>();
  constexpr auto kAvailStopBits = Avail<&SETTINGS::Serial, &SerialAvail::availStopbit>();
  constexpr auto kAvailCts = Avail<&SETTINGS::Serial, &SerialAvail::availCts>();
  constexpr auto kAvailCtsTime = Avail<&SETTINGS::Serial, &SerialAvail::availCtsTime>();
  constexpr auto kAvailAckNak = Avail<&SETTINGS::Serial, &SerialAvail::availAcknak>();
  constexpr auto kAvailAckNakTime = Avail<&SETTINGS::Serial, &SerialAvail::availAcknakRectime>();
  // Built on the first call and shared by later ones. The 1 to 99 range of each time is given
  // twice, to the Number and to its Spin, and both must change together. The protocol radios and
  // the ACK/NAK time carry no link test, unlike the CTS settings. The ids in Radios({1006, 1007})
  // are not in screen order: 1006 stands below 1007.
  static const PageDeclaration page{
      .id = PageId::Serial,
      .className = "CFrameSerial",
      .dialogId = 136,
      .treeText = SerialName,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{}, false, SerialIcon},
      .cradleAlternate = PageId::UoUsbserial,
      .lineCombos = {1028, 1030, 1029, 1005},
      .widthDu = 335,
      .heightDu = 263,
      .controls = {{1121, ControlKind::GroupBox, 10134, 0, 0, 80, 32},
                   {1028, ControlKind::Combo, 0, 8, 13, 64, 12},
                   {1122, ControlKind::GroupBox, 10135, 84, 0, 80, 32},
                   {1029, ControlKind::Combo, 0, 92, 13, 64, 12},
                   {1123, ControlKind::GroupBox, 10136, 168, 0, 80, 32},
                   {1030, ControlKind::Combo, 0, 176, 13, 64, 12},
                   {1124, ControlKind::GroupBox, 10137, 252, 0, 80, 32},
                   {1005, ControlKind::Combo, 0, 260, 13, 64, 12},
                   {1155, ControlKind::GroupBox, 10140, 0, 38, 332, 90},
                   {1169, ControlKind::GroupBox, 10475, 8, 50, 156, 72},
                   {1007, ControlKind::Radio, 10476, 16, 61, 140, 10},
                   {1006, ControlKind::Radio, 10533, 16, 73, 140, 10},
                   {1494, ControlKind::GroupBox, 11770, 16, 88, 140, 30},
                   {1037, ControlKind::NumberBox, 0, 24, 100, 24, 12, 2},
                   {1339, ControlKind::Spin, 0, 48, 100, 9, 12},
                   {1496, ControlKind::Static, 0, 62, 102, 50, 9},
                   {1170, ControlKind::GroupBox, 10142, 168, 50, 156, 72},
                   {1009, ControlKind::Radio, 11103, 176, 61, 140, 10},
                   {1010, ControlKind::Radio, 10153, 176, 73, 140, 10},
                   {1495, ControlKind::GroupBox, 11771, 176, 88, 140, 30},
                   {1038, ControlKind::NumberBox, 0, 184, 100, 24, 12, 2},
                   {1340, ControlKind::Spin, 0, 208, 100, 9, 12},
                   {1497, ControlKind::Static, 0, 222, 102, 50, 9},
                   {1172, ControlKind::GroupBox, 10141, 0, 134, 164, 34},
                   {1034, ControlKind::Radio, 10149, 8, 145, 150, 10},
                   {1035, ControlKind::Radio, 10150, 8, 156, 150, 10},
                   {1119, ControlKind::GroupBox, 11575, 0, 134, 164, 26},
                   {1021, ControlKind::CheckBox, 11576, 8, 146, 150, 10},
                   {1120, ControlKind::GroupBox, 11992, 168, 134, 164, 26},
                   {1015, ControlKind::CheckBox, 10033, 176, 146, 150, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {std::make_shared<InterfaceMode>(),
           SerialForLink(SerialRs232c, std::make_shared<SpeedList>()),
           SerialForLink(SerialRs232c, Combo(1029, kSerialParity, {10145, 10146, 10147})),
           SerialForLink(SerialRs232c, Combo(1030, kSerialDataBits, {})),
           SerialForLink(SerialRs232c, Combo(1005, kSerialStopBits, {})),
           SerialForLink(SerialRs232c, Radios({1034, 1035}, kRts)),
           SerialForLink(Wired, Radios({1006, 1007}, kNoCts)),
           SerialForLink(Wired, ValidateWhileShown(1037, Number(1037, kCtsTime, 1, 99, false))),
           Spin(1339, 1037, 1, 99),
           SerialForLink(UsbCom, Check(1021, kSerialReconnect)),
           SerialForLink(UsbCom, Check(1015, kCmdResponse)),
           Radios({1009, 1010}, kProtocol),
           ValidateWhileShown(1038, Number(1038, kAckNakTime, 1, 99, false)),
           Spin(1340, 1038, 1, 99),
           HiddenAtStart({1119, 1021, 1120, 1015}),
           Gate({1121, 1028}, WhenAvail({kAvailBps}, RecordChoice::Current)),
           Gate({1122, 1029}, WhenAvail({kAvailParity}, RecordChoice::Current)),
           Gate({1123, 1030}, WhenAvail({kAvailDataBits}, RecordChoice::Current)),
           Gate({1124, 1005}, WhenAvail({kAvailStopBits}, RecordChoice::Current)),
           Gate({1169}, WhenAvail({kAvailCts}, RecordChoice::Current)),
           Gate({1006, 1007}, WhenAvail({kAvailCts}, RecordChoice::Current), GateMode::Hide),
           Gate({1494, 1037, 1339, 1496}, WhenAvail({kAvailCtsTime}, RecordChoice::Current)),
           Gate({1170, 1009, 1010}, WhenAvail({kAvailAckNak}, RecordChoice::Current),
                GateMode::Hide),
           Gate({1495, 1038, 1340, 1497}, WhenAvail({kAvailAckNakTime}, RecordChoice::Current),
                GateMode::Hide),
           Note(1034, 10151),
           Note(1035, 10152)},
  };
  return page;
}

}  // namespace tarnel
