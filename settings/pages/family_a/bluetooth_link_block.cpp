/*
 * Builds the Bluetooth connection block that pages embed as a Fragment: controls, bindings, and
 * the conditions that show or enable them. The Connection binding carries the central state,
 * translating the record's mode code and target text into radios, a device list and an edit box,
 * and back again. A list row of -1 stands for an adapter number throughout, so row + 1 is the
 * master's mode code. Values that no control can express are kept beside the controls on loading
 * and written back on storing. Target checks go through TargetError, both for the page and for the
 * label dialog.
 */
#include "settings/pages/family_a/bluetooth_link_block.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/family_a/connect_label_request.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/interface/pin_code_box.h"
#include "settings/report/connect_label.h"

namespace tarnel::bt_link {
namespace {

using family_a::LinkRow;
using family_a::LinkScope;
using K = ControlKind;

// Shortens a reference to one member of the Bluetooth record for the bindings at the end.
template <auto M>
constexpr FieldRef BluetoothLinkBlockBt() {
  return Field<&SETTINGS::Bluetooth, M>();
}

constexpr int kMinutes = 10961;
constexpr int kDisabled = 10221;
constexpr int kExplainNoChange = 62123;
constexpr int kExplainAdapter = 62124;
constexpr int kSkilledOnly = 10067;
// An adapter's name is this prefix followed by six digits; TargetError accepts it in place of the
// sixteen-digit number.
constexpr std::string_view kAdapterPrefix = "UO41--";

// Mode codes of the record: master towards an adapter number, an address or
// a local name; slave; no change.
enum ModeCode { kToAdapterNumber, kToAddress, kToLocalName, kAsSlave, kKeepSettings };

// Decides whether the device list has its second entry, and so whether the local name code can map
// to a row at all.
bool LocalNameListed(const SETTINGS& s) { return s.FamilyA.availBluetoothLocalname == 1; }

// Gives -1 for an adapter number, for slave and no change, and for a local name that the list does
// not offer.
int DeviceRowOf(int code, const SETTINGS& s) {
  if (code == kToAddress) return kAddressRow;
  if (code == kToLocalName && LocalNameListed(s)) return kLocalNameRow;
  return -1;
}

// An address takes 12 hex digits. A local name and an adapter number, row -1 included, may use the
// full target length.
int LimitOf(int row) { return row == kAddressRow ? 12 : kTargetChars; }

// The entry a shown master target takes where its code names none of the
// list: an address the first; a loaded adapter number (code 0) otherwise the
// second, whose local name the adapter's "UO41--" name is, where the list
// has one. Without an entry the box would ask for an adapter's 16 digits
// that nothing on the page names.
int EntryForMaster(int code, std::string_view text, const SETTINGS& s) {
  const int row = DeviceRowOf(code, s);
  if (row >= 0) return row;
  // An adapter code whose text is a valid address, such as 12AB34CD56EF, goes to the address
  // entry. With other text, such as UO41--123456, it goes to the local name entry if that is
  // listed. Slave and no change end at the address entry.
  const bool address = BluetoothDestinationError(text, kAddressRow) == 0;
  return code == kToAdapterNumber && !address && LocalNameListed(s) ? kLocalNameRow : kAddressRow;
}

// Row -1 falls through to the adapter's explanation.
int TargetNote(int row) {
  if (row == kAddressRow) return ids::kToolExplainAddress;
  if (row == kLocalNameRow) return ids::kToolExplainLocalName;
  return kExplainAdapter;
}

// Master or slave, the device list and the target with its label.
class Connection : public Binding {
 public:
  std::vector<int> Controls() const override {
    return {kModeGroup,  kMaster,    kSlave, kNoChange, kTargetGroup,
            kDeviceList, kTargetBox, kPrint, kPreview,  ctl::kNoteBox};
  }
  // Besides the list entries and notes, this names the messages a refused target can bring up.
  std::vector<int> TextIds() const override {
    return {10957,
            10963,
            ids::kToolExplainCentral,
            ids::kToolExplainPeripheral,
            kExplainNoChange,
            kExplainAdapter,
            ids::kToolExplainAddress,
            ids::kToolExplainLocalName,
            ids::kToolNeedSixteenDigits,
            ids::kToolNeedTwelveHex,
            ids::kToolNeedName};
  }
  // The three radios stand on two lines of the layout but exclude one another as one group.
  std::vector<std::vector<int>> ExclusiveGroups() const override {
    return {{kMaster, kSlave, kNoChange}};
  }
  // Starts with the widest limit; Load and a change of the device list narrow it to 12 for an
  // address.
  void Build(PageControls& c) const override { c.SetTextLimit(kTargetBox, kTargetChars); }
  void Texts(int, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // The row is read before the items are replaced and set again afterwards. If the new list is
    // shorter, for instance row 1 with only the address entry left, the selection becomes -1.
    const int row = c.Index(kDeviceList);
    std::vector<std::string> items{LoadResString(10957)};
    if (LocalNameListed(ctx.host.CurrentSettings())) items.push_back(LoadResString(10963));
    c.SetItems(kDeviceList, items);
    c.SetIndex(kDeviceList, row < static_cast<int>(items.size()) ? row : -1);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const int code = s.Bluetooth.connectKind;
    c.SetChecked(kMaster, code >= kToAdapterNumber && code <= kToLocalName);
    c.SetChecked(kSlave, code == kAsSlave);
    c.SetChecked(kNoChange, code == kKeepSettings);
    // Store falls back on this code when no radio is checked, and Changed uses it to pick an entry
    // once master is chosen.
    c.Kept(kModeGroup) = code;
    // Slave and no change keep the list where it was. Towards the adapter
    // the target is hidden and an adapter number stays one.
    const char* text = s.Bluetooth.connectData;
    // The length is bounded because a target that fills all its characters need not end in a zero
    // byte.
    const std::string_view target(text, strnlen(text, kTargetChars));
    // Without an adapter radio on the page the connection goes straight to the device, whatever
    // connectMethod says.
    const bool toDevice = !c.Has(kToAdapter) || s.Bluetooth.connectMethod == 1;
    // Towards a device a master gets a list entry even if its code names none. Towards the
    // adapter, code 0 gives row -1, which Store turns back into 0.
    if (code <= kToLocalName)
      c.SetIndex(kDeviceList, toDevice ? EntryForMaster(code, target, s) : DeviceRowOf(code, s));
    const int row = c.Index(kDeviceList);
    // The limit is widened before the text goes in, so that a 12-character limit from an earlier
    // address does not meet a longer adapter number. The row's own limit follows.
    c.SetTextLimit(kTargetBox, kTargetChars);
    c.Edit(kTargetBox)->SetText(std::string(target));
    c.SetTextLimit(kTargetBox, LimitOf(row));
  }
  // For a master the code is the list row plus one: -1 gives 0 for an adapter number, 0 gives 1
  // for an address, 1 gives 2 for a local name. The order of ModeCode and of the list entries must
  // therefore stay in step.
  void Store(SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    int32_t& code = s.Bluetooth.connectKind;
    if (c.Checked(kMaster))
      code = c.Index(kDeviceList) + 1;
    else if (c.Checked(kSlave))
      code = kAsSlave;
    else if (c.Checked(kNoChange))
      code = kKeepSettings;
    else if (const int* kept = std::any_cast<int>(&c.Kept(kModeGroup)))
      code = *kept;
    // The block carries 16 characters; the record keeps no more.
    const std::string text = c.Edit(kTargetBox)->GetText();
    // Clearing the whole field first keeps the end of a longer earlier target from surviving
    // behind a shorter one.
    std::memset(s.Bluetooth.connectData, 0, sizeof s.Bluetooth.connectData);
    std::memcpy(s.Bluetooth.connectData, text.data(), std::min<size_t>(text.size(), kTargetChars));
  }
  // Handles the mode radios, the device list and the two label buttons. Choosing master or the
  // device method also fills in a missing list entry, since both can bring the target box into
  // view with row -1.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    if (id == kMaster && c.Checked(kMaster)) ShowNote(ids::kToolExplainCentral, ctx);
    // The master's target as it shows: with an entry to say what it takes.
    if ((id == kMaster || id == kToDevice) && c.Checked(kMaster) &&
        (!c.Has(kToAdapter) || c.Checked(kToDevice)) && c.Index(kDeviceList) < 0) {
      // If nothing was kept, the code counts as slave, which leads EntryForMaster to the address
      // entry.
      const int* loaded = std::any_cast<int>(&c.Kept(kModeGroup));
      const int row = EntryForMaster(loaded ? *loaded : kAsSlave, c.Edit(kTargetBox)->GetText(),
                                     ctx.host.CurrentSettings());
      c.SetIndex(kDeviceList, row);
      c.SetTextLimit(kTargetBox, LimitOf(row));
    }
    if (id == kSlave && c.Checked(kSlave)) ShowNote(ids::kToolExplainPeripheral, ctx);
    if (id == kNoChange && c.Checked(kNoChange)) ShowNote(kExplainNoChange, ctx);
    if (id == kDeviceList) {
      const int row = c.Index(kDeviceList);
      // The entries take different kinds of text, so a new choice starts with an empty box and its
      // own limit.
      c.Edit(kTargetBox)->SetText({});
      c.SetTextLimit(kTargetBox, LimitOf(row));
      ShowNote(TargetNote(row), ctx);
    }
    if (id == kPrint || id == kPreview) RunLabel(id == kPreview, ctx);
  }
  // An address shows as the reader keeps it, in capitals, once it is typed.
  void FocusLeft(int id, PageContext& ctx) const override {
    if (id == kTargetBox) ShowAddressAsKept(ctx.controls);
  }
  // Capitals are put in first, so that a page closed without leaving the box shows the address as
  // it is kept. The target is then checked only if it is shown and master is chosen; leftover text
  // cannot hold up a slave.
  bool Validate(PageContext& ctx) const override {
    ShowAddressAsKept(ctx.controls);
    if (!ctx.controls.Shown(kTargetBox) || !ctx.controls.Checked(kMaster)) return true;
    return CheckTarget(ctx);
  }
  // Odd shifts give a slave with an empty target, even ones a master with a 12-digit address. The
  // copy brings no end mark; the zeros written before it supply one.
  void Sample(SETTINGS& s, int shift) const override {
    s.Bluetooth.connectKind = shift % 2 ? kAsSlave : kToAddress;
    std::memset(s.Bluetooth.connectData, 0, sizeof s.Bluetooth.connectData);
    if (!(shift % 2)) std::memcpy(s.Bluetooth.connectData, "12AB34CD56EF", 12);
  }

 private:
  // Only the address entry is changed, as capitals in a local name matter. The text is written
  // back only if it differs, and the cast to unsigned char is needed because toupper is undefined
  // for negative values.
  static void ShowAddressAsKept(PageControls& c) {
    if (c.Index(kDeviceList) != kAddressRow) return;
    const std::string text = c.Edit(kTargetBox)->GetText();
    std::string upper = text;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper != text) c.Edit(kTargetBox)->SetText(upper);
  }
  static void ShowNote(int textId, PageContext& ctx) {
    ctx.controls.SetText(ctl::kNoteBox, LoadResString(textId));
  }
  // A refused target empties the box and keeps the page open.
  static bool CheckTarget(PageContext& ctx) {
    const std::string text = ctx.controls.Edit(kTargetBox)->GetText();
    // The result is 0 or a text id, which serves below as both the message's id and its wording.
    const int error = TargetError(text, ctx.controls.Index(kDeviceList));
    if (!error) return true;
    ctx.controls.Edit(kTargetBox)->SetText({});
    ShowResMessage(ctx.Ui(), plat::MsgKind::Error, error, LoadResString(error));
    ctx.controls.Focus(kTargetBox);
    return false;
  }
  // Print and preview differ only in one flag, and neither opens the dialog with a target that the
  // page would refuse.
  static void RunLabel(bool preview, PageContext& ctx) {
    if (!CheckTarget(ctx)) return;
    ConnectLabelRequest request;
    request.target = ctx.controls.Edit(kTargetBox)->GetText();
    // Same coding as in Store: row + 1, so an adapter number is kind 0.
    request.kind = ctx.controls.Index(kDeviceList) + 1;
    request.preview = preview;
    const PageModel model = ctx.host.Model();
    // The cell sizes come from the model's own rules where it has them, otherwise from the shared
    // set.
    const CellSizeChoices cells =
        model.rules ? CellSizesFor(*model.rules, model.Series()) : SharedCellSizes();
    request.cellRows = cells.entries;
    request.chosenRow = cells.initial;
    // Takes the 1 off again, so the dialog checks a target by the same rule as the page: kind 0
    // becomes row -1, an adapter number.
    request.targetError = [](std::string_view target, int kind) {
      return TargetError(target, kind - 1);
    };
    RunPageDialog(ctx.host, kConnectLabelDialog, request);
  }
};

// The switch-off time as a list: one row for each number of minutes and a last row for disabled.
class AutoOffList : public Binding {
 public:
  std::vector<int> Controls() const override { return {kAutoOffList}; }
  std::vector<int> TextIds() const override { return {kMinutes, kDisabled}; }
  void Texts(int, PageContext& ctx) const override {
    // Remembered because the items are replaced below; the number of rows is fixed, so the same
    // row fits again.
    const int row = ctx.controls.Index(kAutoOffList);
    const std::string unit = LoadResString(kMinutes);
    std::vector<std::string> items;
    items.reserve(kAutoOffRows);
    // The loop stops one short of kAutoOffRows, leaving the last row for the disabled entry.
    for (int r = 0; r + 1 < kAutoOffRows; ++r)
      items.push_back(std::to_string(AutoOffMinutes(r)) + " " + unit);
    items.push_back(LoadResString(kDisabled));
    ctx.controls.SetItems(kAutoOffList, items);
    ctx.controls.SetIndex(kAutoOffList, row);
  }
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    // With no row selected, Store writes these minutes back, so a loaded time that the list cannot
    // show is not lost.
    ctx.controls.Kept(kAutoOffList) = s.Bluetooth.autoDisconnectMinutes;
    ctx.controls.SetIndex(kAutoOffList, AutoOffRow(s.Bluetooth.autoDisconnectMinutes));
  }
  void Store(SETTINGS& s, PageContext& ctx) const override {
    const int row = ctx.controls.Index(kAutoOffList);
    if (row >= 0)
      s.Bluetooth.autoDisconnectMinutes = AutoOffMinutes(row);
    else if (const int* kept = std::any_cast<int>(&ctx.controls.Kept(kAutoOffList)))
      s.Bluetooth.autoDisconnectMinutes = *kept;
  }
  void Sample(SETTINGS& s, int shift) const override {
    // Runs through the multiples of 5 from 5 to 640: shift 0 gives 5, 127 gives 640 and 128 starts
    // again at 5.
    s.Bluetooth.autoDisconnectMinutes = 5 * (1 + shift % 128);
  }
};

// Captions built from a number and the unit.
class WaitCaptions : public Binding {
 public:
  std::vector<int> Controls() const override { return {kWait2, kWait4, kWait10, kWait30}; }
  std::vector<int> TextIds() const override { return {kMinutes}; }
  void Texts(int, PageContext& ctx) const override {
    const std::string unit = " " + LoadResString(kMinutes);
    // The numbers are wording only; the record stores the index of the chosen radio, so the order
    // must match the Radios binding below.
    const std::pair<int, const char*> captions[] = {
        {kWait2, "2"}, {kWait4, "4"}, {kWait10, "10"}, {kWait30, "30"}};
    for (auto [id, n] : captions) ctx.controls.SetText(id, n + unit);
  }
};

// The specific settings: a switch of the page, never stored.
class SpecificSwitch : public Binding {
 public:
  std::vector<int> Controls() const override { return {kSpecific}; }
  std::vector<int> TextIds() const override { return {kSkilledOnly}; }
  // Setting the texts also clears the switch, which hides the clear-buffer and stealth options
  // that depend on it.
  void Texts(int, PageContext& ctx) const override { ctx.controls.SetChecked(kSpecific, false); }
  // The message comes only when the switch is turned on; turning it off is silent.
  void Changed(int id, PageContext& ctx) const override {
    if (id == kSpecific && ctx.controls.Checked(kSpecific))
      ShowResMessage(ctx.Ui(), plat::MsgKind::Information, kSkilledOnly,
                     LoadResString(kSkilledOnly));
  }
};

// Guards both directions with one test. While it fails, the inner binding neither fills its
// controls from the record nor writes them to it, so a block that is not in use leaves the values
// alone.
BindingPtr Stored(RecordTest active, BindingPtr inner) {
  return StoreIf(active, LoadIf(active, std::move(inner)));
}

// Reads one of the model's serial keys through a member pointer. Only the value 1 counts as
// present.
bool Key(const LinkScope& s, uint8_t SerialAvail::*key) { return s.model.Serial.*key == 1; }

}  // namespace

int AutoOffRow(int minutes) { return AutoDisconnectRow(minutes); }
int AutoOffMinutes(int row) { return AutoDisconnectMinutes(row); }

// Returns 0 for a good target, otherwise the text id of the message. A row of 0 or more is checked
// as an address or a local name, and -1 as an adapter number.
int TargetError(std::string_view target, int deviceRow) {
  // DEL is no character a local name can show.
  if (deviceRow == kLocalNameRow && target.find('\x7F') != std::string_view::npos)
    return ids::kToolNeedName;
  if (deviceRow >= 0) return BluetoothDestinationError(target, deviceRow);
  // An adapter number: its 16 digits, or the adapter's name and the last six.
  if (target.starts_with(kAdapterPrefix)) {
    // The length test is needed besides the digit test, since all_of is true for an empty tail.
    // UO41--123456 passes, while UO41-- alone or with five digits is refused.
    const std::string_view tail = target.substr(kAdapterPrefix.size());
    const bool digits =
        std::all_of(tail.begin(), tail.end(), [](char c) { return c >= '0' && c <= '9'; });
    return tail.size() == 6 && digits ? 0 : ids::kToolNeedSixteenDigits;
  }
  return ConnectLabelDestinationError(target, kLabelAdapterNumber);
}

// Without an adapter radio there is no choice of method, and the connection counts as going to the
// device.
bool MethodToDevice(const LinkScope& s) {
  return !s.controls.Has(kToAdapter) || s.controls.Checked(kToDevice);
}
bool MasterChosen(const LinkScope& s) { return s.controls.Checked(kMaster); }
bool SlaveChosen(const LinkScope& s) { return s.controls.Checked(kSlave); }

// Everything is placed relative to top, so a page can set the block at any height. The record test
// active governs loading and storing, while shownWhen governs what is visible; specificWhen adds a
// condition for the specific-settings switch alone. The method radios kToAdapter and kToDevice are
// not laid out here, only asked about.
Fragment BluetoothLinkBlock(int top, RecordTest active, family_a::LinkCondition shownWhen,
                            family_a::LinkCondition specificWhen) {
  const int y = top;
  Fragment f;
  f.viewOnly = {kSpecific};
  // The target group and the wait group occupy the same place at y + 40. That works because one is
  // shown for a master and the other for a slave. Controls with text 0 get their wording or
  // content from the bindings.
  f.controls = {
      {kModeGroup, K::GroupBox, 10953, 0, y, 164, 36},
      {kMaster, K::Radio, 19503, 8, y + 11, 70, 10},
      {kSlave, K::Radio, 19504, 84, y + 11, 74, 10},
      {kNoChange, K::Radio, 62104, 8, y + 22, 150, 10},
      {kLocalIdGroup, K::GroupBox, ids::a::kLocalDeviceLabel, 168, y, 164, 36},
      {kLocalId0, K::Radio, ids::a::kOtherDevice, 176, y + 11, 150, 10},
      {kLocalId1, K::Radio, ids::a::kPeripheralKeyboard, 176, y + 22, 150, 10},
      {kTargetGroup, K::GroupBox, 62105, 0, y + 40, 332, 30},
      {kDeviceList, K::Combo, 0, 8, y + 52, 80, 12},
      {kTargetBox, K::LineBox, 0, 92, y + 52, 100, 12, kTargetChars},
      {kPrint, K::Button, ids::kToolPrintConnectLabel, 196, y + 51, 84, 14},
      {kPreview, K::Button, ids::kToolPreview, 284, y + 51, 44, 14},
      {kWaitGroup, K::GroupBox, 62106, 0, y + 40, 332, 30},
      {kWait2, K::Radio, 0, 8, y + 53, 60, 10},
      {kWait4, K::Radio, 0, 72, y + 53, 60, 10},
      {kWait10, K::Radio, 0, 136, y + 53, 60, 10},
      {kWait30, K::Radio, 0, 200, y + 53, 60, 10},
      {kAutoOffGroup, K::GroupBox, 10958, 0, y + 74, 100, 30},
      {kAutoOffList, K::Combo, 0, 8, y + 86, 84, 12},
      {kSecurityGroup, K::GroupBox, 11244, 104, y + 74, 156, 30},
      {kSecurityOff, K::Radio, 10221, 110, y + 87, 50, 10},
      {kSecurityOn, K::Radio, 10222, 162, y + 87, 50, 10},
      {kSecurityThird, K::Radio, ids::a::kSspRadio, 214, y + 87, 40, 10},
      {kPinGroup, K::GroupBox, 11115, 264, y + 74, 68, 30},
      {kPinBox, K::LineBox, 0, 270, y + 86, 56, 12, 8},
      {kSpecific, K::CheckBox, 10164, 0, y + 108, 160, 10},
      {kClearBuffer, K::CheckBox, 62110, 0, y + 120, 332, 10},
      {kStealth, K::CheckBox, 11489, 0, y + 131, 332, 10},
  };
  // WaitCaptions and SpecificSwitch go without the Stored guard because they touch no record. The
  // PIN is validated only while its box is shown, so a hidden one cannot keep the page open.
  f.bindings = {
      Stored(active, std::make_shared<Connection>()),
      Stored(active, std::make_shared<AutoOffList>()),
      Stored(active, Radios({kWait2, kWait4, kWait10, kWait30},
                            BluetoothLinkBlockBt<&BluetoothValues::waitingTimeIndex>())),
      std::make_shared<WaitCaptions>(),
      Stored(active, Radios({kSecurityOff, kSecurityOn, kSecurityThird},
                            BluetoothLinkBlockBt<&BluetoothValues::security>())),
      Stored(active, ValidateWhileShown(kPinBox, PinCodeBox(kPinBox))),
      Stored(active, Radios({kLocalId0, kLocalId1},
                            BluetoothLinkBlockBt<&BluetoothValues::localClassOfDevice>())),
      std::make_shared<SpecificSwitch>(),
      Stored(active,
             Check(kClearBuffer, BluetoothLinkBlockBt<&BluetoothValues::clearBufferOnBreak>())),
      Stored(active, Check(kStealth, BluetoothLinkBlockBt<&BluetoothValues::stealthMode>())),
      CheckNote(kClearBuffer, 11113, 0),
      CheckNote(kStealth, ids::kToolExplainStealth, 0),
      Note(kSecurityOn, 11252),
      Note(kSecurityOff, 0),
      Note(kSecurityThird, 0),
      Note(kWait2, 0),
      Note(kWait4, 0),
      Note(kWait10, 0),
      Note(kWait30, 0),
      Note(kLocalId0, 0),
      Note(kLocalId1, 0),
  };

  using SA = SerialAvail;
  // Joins the block's own condition with a further one; an empty one adds nothing. Both are
  // captured by value because the fragment keeps the conditions after this function has returned.
  auto on = [shownWhen](family_a::LinkCondition more) -> family_a::LinkCondition {
    return [shownWhen, more](const LinkScope& s) { return shownWhen(s) && (!more || more(s)); };
  };
  auto toDevice = [](const LinkScope& s) { return MethodToDevice(s); };
  // The base condition for the security radios, the third radio and the PIN; the last two add a
  // test of their own.
  auto security = [](const LinkScope& s) {
    return MethodToDevice(s) && Key(s, &SA::availBluetoothPincode);
  };
  const unsigned bt = family_a::kBluetooth;
  f.shown = {
      {{kModeGroup, kMaster, kSlave, kNoChange}, bt, on(toDevice)},
      {{kTargetGroup, kDeviceList, kTargetBox, kPrint, kPreview}, bt, on([](const LinkScope& s) {
         return MethodToDevice(s) && MasterChosen(s);
       })},
      {{kWaitGroup, kWait2, kWait4, kWait10, kWait30}, bt, on([](const LinkScope& s) {
         return MethodToDevice(s) && SlaveChosen(s);
       })},
      {{kAutoOffGroup, kAutoOffList}, bt, on(nullptr)},
      {{kSecurityGroup, kSecurityOff, kSecurityOn}, bt, on(security)},
      {{kSecurityThird}, bt, on([security](const LinkScope& s) {
         return security(s) && Key(s, &SA::availBluetoothSecurityssp);
       })},
      {{kPinGroup, kPinBox}, bt, on([security](const LinkScope& s) {
         // The PIN appears only for the second radio, not for the third.
         return security(s) && s.controls.Checked(kSecurityOn);
       })},
      {{kLocalIdGroup, kLocalId0, kLocalId1}, bt, on([](const LinkScope& s) {
         return Key(s, &SA::availBluetoothLocaldeviceid);
       })},
      {{kSpecific}, bt, on(std::move(specificWhen))},
      {{kClearBuffer}, bt, on([](const LinkScope& s) { return s.controls.Checked(kSpecific); })},
      {{kStealth}, bt, on([](const LinkScope& s) {
         // Stealth needs the most: the specific switch on, the model's key, the device method and
         // the slave mode.
         return s.controls.Checked(kSpecific) && Key(s, &SA::availBluetoothStealth) &&
                MethodToDevice(s) && SlaveChosen(s);
       })},
  };
  // These conditions only grey controls out by the model's keys. Visibility is settled above, so a
  // control can be shown and still be disabled.
  f.enabled = {
      {{kModeGroup, kMaster, kSlave, kNoChange, kTargetGroup, kDeviceList, kTargetBox},
       bt,
       [](const LinkScope& s) { return Key(s, &SA::availBluetoothConnectdev); }},
      // A local name has no connection label.
      {{kPrint, kPreview},
       bt,
       [](const LinkScope& s) {
         // Row -1, an adapter number, leaves the buttons enabled, as it has a label of its own
         // kind.
         return Key(s, &SA::availBluetoothConnectdev) &&
                s.controls.Index(kDeviceList) != kLocalNameRow;
       }},
      {{kAutoOffGroup, kAutoOffList},
       bt,
       [](const LinkScope& s) { return Key(s, &SA::availBluetoothAutodis); }},
      {{kWaitGroup, kWait2, kWait4, kWait10, kWait30},
       bt,
       [](const LinkScope& s) { return Key(s, &SA::availBluetoothStarttime); }},
      {{kClearBuffer}, bt, [](const LinkScope& s) { return Key(s, &SA::availBluetoothBufclear); }},
      {{kPinGroup, kPinBox},
       bt,
       [](const LinkScope& s) { return Key(s, &SA::availBluetoothPincode); }},
  };
  return f;
}

}  // namespace tarnel::bt_link
