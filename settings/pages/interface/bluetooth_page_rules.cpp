#include "settings/pages/interface/bluetooth_page_rules.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/interface/bluetooth_dialogs.h"
#include "settings/pages/interface/bluetooth_group_copy.h"
#include "settings/pages/interface/bluetooth_page_ids.h"

namespace tarnel {
namespace {

using namespace bt_page;
using Ids = std::initializer_list<int>;

// What the profile-dependent controls show.
enum class Profile { None, Spp, Hid, HidForPhone, Iap };

// Page state kept between the handlers (the radio groups' own slots hold
// their loaded values).
constexpr int kLastChoiceSlot = kSettingsGroup;
constexpr int kLastDestinationSlot = kDestinationGroup;
constexpr int kHeldProtocolSlot = kSppGroup;

constexpr Ids kTimeControls = {kTimeGroup, kTimeBox, kTimeSpin, kTimeUnit};
constexpr Ids kSecurityControls = {kSecurityGroup, kSecurityOff, kSecurityOn};
constexpr Ids kPinControls = {kPinGroup, kPinBox};
constexpr Ids kVirtualKeyboardControls = {kKeyboardOnPhoneGroup, kVkOff, kVkOn};
constexpr Ids kSwitchControls = {kSwitchGroup, kSwitchMagicKey, kSwitchTrigger};
constexpr Ids kDestinationControls = {kDestinationGroup, kCharger, kWindows, kPhone};
constexpr Ids kSppControls = {kSppGroup, kNoAck, kAckNak, kPackHost, kPackCharger};

constexpr int kInfoChange = 11760, kInfoKeep = 11761, kWarnIap = 11969;
constexpr int kInfoPackCharger = 11496, kNoteCharger = 11191, kWarnAutoSense = 11817;
constexpr int kWarnDataCompare = 11467, kInfoSpecific = 11245;
constexpr int kNoteVirtualKeyboard = 11764, kNoteSpecialKeys = 11202;
constexpr int kNotePinAlnum = 11866, kNotePin = 11252;
constexpr int kNoteCapsManual = 11203, kNoteCapsAuto = 11204;
constexpr int kProtocolNotes[] = {11107, 11108, 11109, 11110};
constexpr int kFormatNotes[] = {11239, 11240, 11241};

bool On(uint8_t flag) { return flag != 0; }

void Show(PageControls& c, Ids ids, bool on) {
  for (int id : ids) c.SetVisible(id, on);
}
void EnableAll(PageControls& c, Ids ids, bool on) {
  for (int id : ids) c.SetEnabled(id, on);
}

// The position of the checked radio, -1 when none is.
int Selected(const PageControls& c, Ids radios) {
  int at = 0;
  for (int id : radios) {
    if (c.Checked(id)) return at;
    ++at;
  }
  return -1;
}

void Select(PageControls& c, int on, Ids off) {
  for (int id : off) c.SetChecked(id, false);
  c.SetChecked(on, true);
}

int& Slot(PageControls& c, int slot) {
  std::any& kept = c.Kept(slot);
  if (!std::any_cast<int>(&kept)) kept = 0;
  return *std::any_cast<int>(&kept);
}

void Note(PageControls& c, int textId) {
  c.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

void Box(PageContext& ctx, plat::MsgKind kind, int textId) {
  ShowResMessage(ctx.Ui(), kind, textId, LoadResString(textId));
}

class Rules : public Binding {
 public:
  Rules(int copySlot, BluetoothPageVariant variant) : copySlot_(copySlot), variant_(variant) {}

  std::vector<int> Controls() const override {
    std::vector<int> ids = AllControls();
    // A form without iAP or the switch setting has not those controls.
    std::erase_if(ids, [this](int id) {
      return (id == kIap && !variant_.iap) ||
             (!variant_.keyboardSwitch &&
              std::find(std::begin(kSwitchControls), std::end(kSwitchControls), id) !=
                  std::end(kSwitchControls));
    });
    return ids;
  }
  static std::vector<int> AllControls() {
    return {kSettingsGroup,
            kChange,
            kKeep,
            kDestinationGroup,
            kCharger,
            kWindows,
            kPhone,
            kProtocolFrame,
            kProfileGroup,
            kSpp,
            kHid,
            kIap,
            kSppGroup,
            kNoAck,
            kAckNak,
            kPackHost,
            kPackCharger,
            kTimeGroup,
            kTimeBox,
            kTimeSpin,
            kTimeUnit,
            kKeyboardGroup,
            kTypeGroup,
            kTypeList,
            kNumericGroup,
            kInboardKeys,
            kTenKeys,
            kCapsGroup,
            kCapsManual,
            kCapsAuto,
            kLockGroup,
            kLockLabel,
            kLockOff,
            kLockOn,
            kIntervalGroup,
            kIntervalList,
            kFormatGroup,
            kFormatList,
            kSpecialGroup,
            kSpecialOff,
            kSpecialOn,
            kFastGroup,
            kFast,
            kSecurityGroup,
            kSecurityOff,
            kSecurityOn,
            kPinGroup,
            kPinBox,
            kKeyboardOnPhoneGroup,
            kVkOff,
            kVkOn,
            kSwitchGroup,
            kSwitchMagicKey,
            kSwitchTrigger,
            kSpecific,
            ctl::kNoteBox};
  }
  std::vector<int> TextIds() const override {
    std::vector<int> ids{kInfoChange,      kInfoKeep,        kInfoPackCharger, kNoteCharger,
                         kWarnAutoSense,   kWarnDataCompare, kInfoSpecific,    kNoteVirtualKeyboard,
                         kNoteSpecialKeys, kNotePinAlnum,    kNotePin,         kNoteCapsManual,
                         kNoteCapsAuto};
    if (variant_.iap) ids.push_back(kWarnIap);
    ids.insert(ids.end(), std::begin(kProtocolNotes), std::end(kProtocolNotes));
    ids.insert(ids.end(), std::begin(kFormatNotes), std::end(kFormatNotes));
    return ids;
  }

  // The SPP and HID blocks share one place, as do the security and the
  // virtual keyboard controls: one of each pair is hidden until a load.
  void Build(PageControls& c) const override {
    c.SetText(kTimeUnit, "(x 100ms)");
    Show(c, kSppControls, false);
    Show(c, kTimeControls, false);
    Show(c, kVirtualKeyboardControls, false);
    Show(c, kSwitchControls, false);
  }

  // A record as the page leaves it: without iAP a phone host's profile is HID.
  void Sample(SETTINGS& s, int) const override {
    if (!variant_.iap && s.Bluetooth.connectionDevice == 2) s.Bluetooth.service = 1;
  }

  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    Slot(c, kLastChoiceSlot) = s.Bluetooth.settingsChange;
    Slot(c, kLastDestinationSlot) = s.Bluetooth.connectionDevice;
    Slot(c, kHeldProtocolSlot) = s.Bluetooth.commMode;
    EnableByModel(ctx);
    if (s.Bluetooth.settingsChange == 1) {
      ShowBluetoothControls(ctx, false);
      return;
    }
    // Without iAP an iPhone or iPad host is HID's: a file that stored another
    // profile for it stores the one the page shows.
    if (!variant_.iap && c.Checked(kPhone) && !c.Checked(kHid)) Select(c, kHid, {kSpp, kIap});
    ShowBluetoothControls(ctx, true);
    if (s.Bluetooth.connectionDevice == 2 && s.Bluetooth.virtualKeyboard == 1) AutoSenseCheck(ctx);
  }

  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& current = ctx.host.CurrentSettings();
    const bool checked = c.Checked(id);
    switch (id) {
      case kChange:
      case kKeep: {
        const int choice = id == kChange ? 0 : 1;
        int& last = Slot(c, kLastChoiceSlot);
        if (!checked || (choice == 0) != (last == 1)) return;
        Box(ctx, plat::MsgKind::Information, choice == 0 ? kInfoChange : kInfoKeep);
        ShowBluetoothControls(ctx, choice == 0);
        last = choice;
        return;
      }
      case kCharger:
      case kWindows:
      case kPhone: {
        const int destination = id == kCharger ? 0 : id == kWindows ? 1 : 2;
        int& last = Slot(c, kLastDestinationSlot);
        if (!checked || last == destination) return;
        if (destination == 0) ChargerChosen(ctx);
        if (destination == 1) WindowsChosen(ctx);
        if (destination == 2) PhoneChosen(ctx);
        last = destination;
        return;
      }
      case kSpp:
        if (!checked) return;
        ShowProfileControls(ctx, Profile::Spp);
        Note(c, 0);
        roles::InterfaceKind(ctx.host.CurrentSettings()) = 0;
        return;
      case kHid:
        if (!checked) return;
        ShowProfileControls(ctx, c.Checked(kPhone) ? Profile::HidForPhone : Profile::Hid);
        Note(c, 0);
        HidCheck(ctx);
        roles::InterfaceKind(ctx.host.CurrentSettings()) = 1;
        return;
      case kIap:
        if (!checked) return;
        Box(ctx, plat::MsgKind::Warning, kWarnIap);
        ShowProfileControls(ctx, c.Checked(kPhone) ? Profile::Iap
                                 : c.Checked(kSpp) ? Profile::Spp
                                                   : Profile::Hid);
        Note(c, 0);
        roles::InterfaceKind(ctx.host.CurrentSettings()) = 0;
        return;
      case kNoAck:
      case kAckNak:
      case kPackHost:
      case kPackCharger:
        ProtocolChosen(id, ctx);
        return;
      case kCapsManual:
      case kCapsAuto:
        EnableAll(c, {kLockLabel, kLockOff, kLockOn}, id == kCapsManual);
        Note(c, id == kCapsManual ? kNoteCapsManual : kNoteCapsAuto);
        return;
      case kSpecialOn:
        if (checked)
          c.SetText(ctl::kNoteBox, FormatResString(kNoteSpecialKeys,
                                                   {On(current.Head.availSpkeyHe) ? "E5" : "E7"}));
        return;
      case kSecurityOff:
        if (!checked) return;
        Show(c, kPinControls, false);
        Note(c, 0);
        return;
      case kSecurityOn:
        if (!checked) return;
        Show(c, kPinControls, On(current.Bluetooth.availBluetoothPincode));
        Note(c, On(current.Bluetooth.availBluetoothPincodeCheck) ? kNotePinAlnum : kNotePin);
        return;
      // Shown again for the switch setting, which follows the choice.
      case kVkOff:
        Note(c, 0);
        if (variant_.keyboardSwitch) ShowVirtualKeyboardControls(ctx, true);
        return;
      case kVkOn:
        AutoSenseCheck(ctx);
        Note(c, kNoteVirtualKeyboard);
        if (variant_.keyboardSwitch) ShowVirtualKeyboardControls(ctx, true);
        return;
      case kFormatList: {
        const int at = c.Index(kFormatList);
        if (at >= 0 && at < static_cast<int>(std::size(kFormatNotes))) Note(c, kFormatNotes[at]);
        return;
      }
      case kSpecific:
        SpecificSettings(ctx);
        return;
      default:
        return;
    }
  }

 private:
  static void EnableByModel(PageContext& ctx) {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& b = s.Bluetooth;
    EnableAll(c, kDestinationControls, true);
    EnableAll(c, {kProtocolFrame, kProfileGroup, kSpp, kHid, kIap}, true);
    EnableAll(c, kVirtualKeyboardControls, true);
    EnableAll(c, kSwitchControls, true);
    EnableAll(c, {kFastGroup, kFast, kKeyboardGroup, kSpecific}, true);
    const bool ackNak = On(b.availAcknak);
    EnableAll(c, {kSppGroup, kNoAck, kAckNak}, ackNak);
    c.SetEnabled(kPackHost, ackNak && On(b.availDatapackhost));
    c.SetEnabled(kPackCharger, ackNak && On(b.availDatapackuo));
    EnableAll(c, kTimeControls, On(b.availAcknakRectime));
    EnableAll(c, {kTypeGroup, kTypeList}, On(b.availType));
    EnableAll(c, {kNumericGroup, kInboardKeys, kTenKeys}, On(b.availNumkey));
    EnableAll(c, {kCapsGroup, kCapsManual, kCapsAuto}, On(b.availCapsmode));
    EnableAll(c, {kLockGroup, kLockLabel, kLockOff, kLockOn}, On(b.availCapslock));
    EnableAll(c, {kIntervalGroup, kIntervalList}, On(b.availTransInterval));
    EnableAll(c, {kFormatGroup, kFormatList}, On(b.availKoutputformat));
    EnableAll(c, {kSpecialGroup, kSpecialOff, kSpecialOn}, On(b.availSpecific));
    const bool pin = On(b.availBluetoothPincode);
    EnableAll(c, kSecurityControls, pin);
    EnableAll(c, kPinControls, pin);
  }

  // Everything below the settings choice, shown or hidden.
  void ShowBluetoothControls(PageContext& ctx, bool show) const {
    PageControls& c = ctx.controls;
    const bool iap2 = variant_.iap && On(ctx.host.CurrentSettings().Bluetooth.availBluetoothIap2);
    if (!show) {
      Show(c, kDestinationControls, false);
      Show(c, {kProtocolFrame, kProfileGroup, kSpp, kHid, kIap}, false);
      ShowProfileControls(ctx, Profile::None);
      Show(c, kSecurityControls, false);
      Show(c, kPinControls, false);
      ShowVirtualKeyboardControls(ctx, false);
      c.SetVisible(kSpecific, false);
      return;
    }
    Show(c, kDestinationControls, true);
    switch (Selected(c, {kCharger, kWindows, kPhone})) {
      case 1:
        EnableAll(c, {kSpp, kHid}, true);
        c.SetEnabled(kIap, false);
        ShowSecurityControls(ctx);
        ShowVirtualKeyboardControls(ctx, false);
        break;
      case 2:
        c.SetEnabled(kSpp, false);
        c.SetEnabled(kHid, true);
        c.SetEnabled(kIap, iap2);
        Show(c, kSecurityControls, false);
        Show(c, kPinControls, false);
        ShowVirtualKeyboardControls(ctx, true);
        break;
      default:
        c.SetEnabled(kSpp, true);
        EnableAll(c, {kHid, kIap}, false);
        Show(c, kSecurityControls, false);
        Show(c, kPinControls, false);
        ShowVirtualKeyboardControls(ctx, false);
        break;
    }
    Show(c, {kProtocolFrame, kProfileGroup, kSpp, kHid}, true);
    c.SetVisible(kIap, iap2);
    ShowProfileControls(ctx, CurrentProfile(c));
    c.SetVisible(kSpecific, true);
  }

  // Without iAP an iPhone or iPad host has no other profile than HID.
  Profile CurrentProfile(const PageControls& c) const {
    if (c.Checked(kPhone) && (c.Checked(kHid) || !variant_.iap)) return Profile::HidForPhone;
    if (c.Checked(kPhone) && c.Checked(kIap)) return Profile::Iap;
    if (c.Checked(kSpp)) return Profile::Spp;
    if (c.Checked(kHid)) return Profile::Hid;
    return Profile::None;
  }

  void ShowProfileControls(PageContext& ctx, Profile profile) const {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& b = s.Bluetooth;
    // A flag the profile does not take counts as off.
    const bool spp = profile == Profile::Spp;
    const bool hid = profile == Profile::Hid || profile == Profile::HidForPhone;
    const bool ackNak = spp && On(b.availAcknak);
    const bool recTime = spp && On(b.availAcknakRectime);
    const bool packCharger = spp && On(b.availDatapackuo);
    const bool packHost = spp && On(b.availDatapackhost);
    const bool type = hid && On(b.availType);
    const bool numeric = hid && On(b.availNumkey);
    const bool capsMode = hid && On(b.availCapsmode);
    const bool capsLock = hid && On(b.availCapslock);
    const bool format = profile == Profile::Hid && On(b.availKoutputformat);
    const bool special = hid && On(b.availSpecific);
    const bool fast = hid && On(s.Keyboard.availFasttrans);
    const bool interval = hid && On(b.availTransInterval);
    if (profile == Profile::HidForPhone) ShowVirtualKeyboardControls(ctx, true);
    if (profile == Profile::Iap) ShowVirtualKeyboardControls(ctx, false);

    c.SetVisible(kSppGroup, ackNak);
    if (spp && c.Checked(kWindows)) {
      // The host is no charger: packaging for the charger is no choice.
      c.SetVisible(kPackCharger, false);
      if (c.Checked(kPackCharger)) {
        Select(c, kNoAck, {kPackCharger});
        Slot(c, kHeldProtocolSlot) = 0;
      }
    } else {
      c.SetVisible(kPackCharger, ackNak && packCharger);
    }
    c.SetVisible(kPackHost, ackNak && packHost);
    Show(c, {kAckNak, kNoAck}, ackNak);
    EnableAll(c, kTimeControls, !c.Checked(kNoAck));
    Show(c, kTimeControls, recTime);

    c.SetVisible(kKeyboardGroup, type || numeric || capsMode);
    Show(c, {kTypeGroup, kTypeList}, type);
    Show(c, {kNumericGroup, kInboardKeys, kTenKeys}, numeric);
    Show(c, {kCapsGroup, kCapsManual, kCapsAuto}, capsMode);
    EnableAll(c, {kLockLabel, kLockOff, kLockOn}, !c.Checked(kCapsAuto));
    Show(c, {kLockGroup, kLockLabel, kLockOff, kLockOn}, capsLock);
    Show(c, {kIntervalGroup, kIntervalList}, interval);
    Show(c, {kFormatGroup, kFormatList}, format);
    Show(c, {kSpecialGroup, kSpecialOff, kSpecialOn}, special);
    Show(c, {kFastGroup, kFast}, fast);
  }

  // The PIN only while security is on and the model offers it: a PIN box
  // under hidden security radios could not be reached.
  static void ShowSecurityControls(PageContext& ctx) {
    PageControls& c = ctx.controls;
    const bool pin = On(ctx.host.CurrentSettings().Bluetooth.availBluetoothPincode);
    Show(c, kSecurityControls, pin);
    Show(c, kPinControls, pin && c.Checked(kSecurityOn));
  }

  void ShowVirtualKeyboardControls(PageContext& ctx, bool show) const {
    PageControls& c = ctx.controls;
    const auto& b = ctx.host.CurrentSettings().Bluetooth;
    if (!show) {
      Show(c, kVirtualKeyboardControls, false);
      Show(c, kSwitchControls, false);
      return;
    }
    Show(c, kVirtualKeyboardControls, On(b.availBluetoothSwkb));
    Show(c, kSwitchControls, variant_.keyboardSwitch && On(b.availBluetoothSwkbdisp));
    EnableAll(c, kSwitchControls, c.Checked(kVkOn));
  }

  // The charger is reached as a peripheral by its own address: the link
  // settings of the specific settings start over.
  void ChargerChosen(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    Select(c, kSpp, {kHid, kIap});
    c.SetEnabled(kSpp, true);
    EnableAll(c, {kHid, kIap}, false);
    ShowProfileControls(ctx, Profile::Spp);
    Show(c, kSecurityControls, false);
    Show(c, kPinControls, false);
    ShowVirtualKeyboardControls(ctx, false);
    if (BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_)) {
      copy->linkRole = 1;
      copy->destinationKind = 0;
      std::memset(copy->destination, 0, sizeof copy->destination);
      copy->stealthMode = 0;
      copy->localClassOfDevice = 0;
    }
    Note(c, kNoteCharger);
  }

  void WindowsChosen(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    EnableAll(c, {kSpp, kHid}, true);
    ShowProfileControls(ctx, c.Checked(kHid) ? Profile::Hid : Profile::Spp);
    c.SetEnabled(kIap, false);
    if (c.Checked(kIap)) {
      Select(c, kSpp, {kIap});
      ShowProfileControls(ctx, Profile::Spp);
    }
    ShowSecurityControls(ctx);
    ShowVirtualKeyboardControls(ctx, false);
    if (BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_)) copy->localClassOfDevice = 0;
    Note(c, 0);
  }

  void PhoneChosen(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    Select(c, kHid, {kSpp});
    c.SetEnabled(kSpp, false);
    c.SetEnabled(kHid, true);
    c.SetEnabled(kIap, variant_.iap);
    ShowProfileControls(ctx, Profile::HidForPhone);
    Show(c, kSecurityControls, false);
    Show(c, kPinControls, false);
    ShowVirtualKeyboardControls(ctx, true);
    if (BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_)) copy->localClassOfDevice = 1;
    Show(c, {kFastGroup, kFast}, false);
    Note(c, 0);
    AutoSenseCheck(ctx);
  }

  static void ProtocolChosen(int id, PageContext& ctx) {
    PageControls& c = ctx.controls;
    const int at = id == kNoAck ? 0 : id == kAckNak ? 1 : id == kPackHost ? 2 : 3;
    EnableAll(c, kTimeControls, id != kNoAck);
    Note(c, kProtocolNotes[at]);
    int& held = Slot(c, kHeldProtocolSlot);
    if (id == kPackCharger && held != 3) Box(ctx, plat::MsgKind::Information, kInfoPackCharger);
    const int now = Selected(c, {kNoAck, kAckNak, kPackHost, kPackCharger});
    if (now >= 0) held = now;
  }

  // A hands-free stand that switches its auto sense by hand cannot serve a
  // virtual keyboard: the switching goes to auto with the model's time.
  static void AutoSenseCheck(PageContext& ctx) {
    SETTINGS& current = ctx.host.CurrentSettings();
    auto& t = current.Triger;
    if (!On(t.availChangeStand) || t.mode != 6 || t.autoSenseSwitch != 0) return;
    t.autoSenseTime = ctx.host.ModelDefaults().Triger.autoSenseTime;
    t.autoSenseSwitch = 1;
    Box(ctx, plat::MsgKind::Warning, kWarnAutoSense);
  }

  // Keyboard output cannot verify data against a preset without the magic key.
  void HidCheck(PageContext& ctx) const {
    SETTINGS& current = ctx.host.CurrentSettings();
    if (variant_.magicKeyKeepsVerification && On(current.Magickey.availMagicKeycontorl)) return;
    if (current.Datacmp.mode != 1 || current.Datacmp.presetOn != 0) return;
    Box(ctx, plat::MsgKind::Warning, kWarnDataCompare);
    current.Datacmp.mode = 0;
    current.Datacmp.presetOn = 1;
  }

  // OK replaces the page's copy; the page's controls stay as they are.
  void SpecificSettings(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    Box(ctx, plat::MsgKind::Information, kInfoSpecific);
    BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_);
    if (!copy) return;
    copy->connectionDevice = std::max(0, Selected(c, {kCharger, kWindows, kPhone}));
    BluetoothBlock edited = *copy;
    if (RunPageDialog(ctx.host, kBluetoothSpecificDialog, edited)) *copy = edited;
  }

  int copySlot_;
  BluetoothPageVariant variant_;
};

}  // namespace

BindingPtr BluetoothRules(int copySlot, BluetoothPageVariant variant) {
  return std::make_shared<Rules>(copySlot, variant);
}

}  // namespace tarnel
