/*
 * Keeps the Bluetooth page consistent while a record is loaded and while the user changes it. Load
 * notes the loaded choices in kept slots, enables controls by the model's flags and then shows
 * those that suit the destination and profile. Changed receives a control id, compares it with the
 * slots where a repeat must stay silent, and passes larger steps to the private helpers. Those
 * also correct the current settings where a choice conflicts with the trigger or data comparison
 * settings. The binding itself holds only its slot number and variant; changing state lives in
 * PageControls and the record.
 */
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

using Ids = std::initializer_list<int>;

// What the profile-dependent controls show.
enum class Profile { None, Spp, Hid, HidForPhone, Iap };

// Page state kept between the handlers (the radio groups' own slots hold
// their loaded values).
constexpr int kLastChoiceSlot = bt_page::kSettingsGroup;
// Holds 0 for the charger, 1 for Windows and 2 for the phone, as connectionDevice does, and lets
// Changed ignore the destination that is already chosen.
constexpr int kLastDestinationSlot = bt_page::kDestinationGroup;
// Holds the last protocol as its position, from 0 for kNoAck to 3 for kPackCharger. ProtocolChosen
// compares with it, so the packaging message appears on a change to 3 and not on a repeat.
constexpr int kHeldProtocolSlot = bt_page::kSppGroup;

// This list and those after it are what Show and EnableAll work on, so a control added to one
// follows its group wherever the list is used.
constexpr Ids kTimeControls = {bt_page::kTimeGroup, bt_page::kTimeBox, bt_page::kTimeSpin,
                               bt_page::kTimeUnit};
constexpr Ids kSecurityControls = {bt_page::kSecurityGroup, bt_page::kSecurityOff,
                                   bt_page::kSecurityOn};
constexpr Ids kPinControls = {bt_page::kPinGroup, bt_page::kPinBox};
constexpr Ids kVirtualKeyboardControls = {bt_page::kKeyboardOnPhoneGroup, bt_page::kVkOff,
                                          bt_page::kVkOn};
constexpr Ids kSwitchControls = {bt_page::kSwitchGroup, bt_page::kSwitchMagicKey,
                                 bt_page::kSwitchTrigger};
constexpr Ids kDestinationControls = {bt_page::kDestinationGroup, bt_page::kCharger,
                                      bt_page::kWindows, bt_page::kPhone};
constexpr Ids kSppControls = {bt_page::kSppGroup, bt_page::kNoAck, bt_page::kAckNak,
                              bt_page::kPackHost, bt_page::kPackCharger};

constexpr int kInfoChange = 11760, kInfoKeep = 11761, kWarnIap = 11969;
// Why the page holds "Do not change", also after a read over Bluetooth.
constexpr int kNoteKeep = 19972;
constexpr int kInfoPackCharger = 11496, kNoteCharger = 11191, kWarnAutoSense = 11817;
constexpr int kWarnDataCompare = 11467, kInfoSpecific = 11245;
constexpr int kNoteVirtualKeyboard = 11764, kNoteSpecialKeys = 11202;
constexpr int kNotePinAlnum = 11866, kNotePin = 11252;
constexpr int kNoteCapsManual = 11203, kNoteCapsAuto = 11204;
// Indexed by the position of the protocol radio, so the order must stay kNoAck, kAckNak,
// kPackHost, kPackCharger. kPackHost, at position 2, gives 11109.
constexpr int kProtocolNotes[] = {11107, 11108, 11109, 11110};
// Indexed by the selected row of kFormatList. A row beyond these entries gets no note, so a
// further format needs its entry here.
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
  // Counts in the order the caller lists the ids. Callers list them in the order of the stored
  // values, so the position serves as the value: with only kPhone checked, two radios are passed
  // and the answer is 2.
  int at = 0;
  for (int id : radios) {
    if (c.Checked(id)) return at;
    ++at;
  }
  return -1;
}

// Clears just the radios named in off and then checks the new one. A radio of the same group that
// is not named keeps its mark.
void Select(PageControls& c, int on, Ids off) {
  for (int id : off) c.SetChecked(id, false);
  c.SetChecked(on, true);
}

// Returns a reference to the int kept under a slot, so callers can read and assign it in place. A
// slot that is empty or holds another type is first set to 0, which means a slot id must not be
// shared with a binding that keeps something else there.
int& Slot(PageControls& c, int slot) {
  std::any& kept = c.Kept(slot);
  if (!std::any_cast<int>(&kept)) kept = 0;
  return *std::any_cast<int>(&kept);
}

// Text id 0 empties the note box instead of loading a text, which is how the handlers remove a
// note that no longer applies.
void BluetoothRulesNote(PageControls& c, int textId) {
  c.SetText(ctl::kNoteBox, textId ? LoadResString(textId) : std::string());
}

void Box(PageContext& ctx, plat::MsgKind kind, int textId) {
  ShowResMessage(ctx.Ui(), kind, textId, LoadResString(textId));
}

class Rules : public Binding {
 public:
  // The slot must be the one given to the group copy binding of the same page, because
  // BluetoothCopyOf finds the page's copy by it.
  Rules(int copySlot, BluetoothPageVariant variant) : copySlot_(copySlot), variant_(variant) {}

  std::vector<int> Controls() const override {
    std::vector<int> ids = AllControls();
    // A form without iAP or the switch setting has not those controls.
    std::erase_if(ids, [this](int id) {
      // With keyboardSwitch false the three ids of kSwitchControls go, while the radios that turn
      // the virtual keyboard on and off stay. The iAP radio depends on its own flag.
      return (id == bt_page::kIap && !variant_.iap) ||
             (!variant_.keyboardSwitch &&
              std::find(std::begin(kSwitchControls), std::end(kSwitchControls), id) !=
                  std::end(kSwitchControls));
    });
    return ids;
  }
  // The full set before the variant is considered. An id that a handler starts to show, enable or
  // react to belongs here too.
  static std::vector<int> AllControls() {
    return {bt_page::kSettingsGroup,
            bt_page::kChange,
            bt_page::kKeep,
            bt_page::kDestinationGroup,
            bt_page::kCharger,
            bt_page::kWindows,
            bt_page::kPhone,
            bt_page::kProtocolFrame,
            bt_page::kProfileGroup,
            bt_page::kSpp,
            bt_page::kHid,
            bt_page::kIap,
            bt_page::kSppGroup,
            bt_page::kNoAck,
            bt_page::kAckNak,
            bt_page::kPackHost,
            bt_page::kPackCharger,
            bt_page::kTimeGroup,
            bt_page::kTimeBox,
            bt_page::kTimeSpin,
            bt_page::kTimeUnit,
            bt_page::kKeyboardGroup,
            bt_page::kTypeGroup,
            bt_page::kTypeList,
            bt_page::kNumericGroup,
            bt_page::kInboardKeys,
            bt_page::kTenKeys,
            bt_page::kCapsGroup,
            bt_page::kCapsManual,
            bt_page::kCapsAuto,
            bt_page::kLockGroup,
            bt_page::kLockLabel,
            bt_page::kLockOff,
            bt_page::kLockOn,
            bt_page::kIntervalGroup,
            bt_page::kIntervalList,
            bt_page::kFormatGroup,
            bt_page::kFormatList,
            bt_page::kSpecialGroup,
            bt_page::kSpecialOff,
            bt_page::kSpecialOn,
            bt_page::kFastGroup,
            bt_page::kFast,
            bt_page::kSecurityGroup,
            bt_page::kSecurityOff,
            bt_page::kSecurityOn,
            bt_page::kPinGroup,
            bt_page::kPinBox,
            bt_page::kKeyboardOnPhoneGroup,
            bt_page::kVkOff,
            bt_page::kVkOn,
            bt_page::kSwitchGroup,
            bt_page::kSwitchMagicKey,
            bt_page::kSwitchTrigger,
            bt_page::kSpecific,
            ctl::kNoteBox};
  }
  // Lists the texts the handlers load by number themselves. A text id newly used in a handler has
  // to be added here as well.
  std::vector<int> TextIds() const override {
    std::vector<int> ids{kInfoChange,          kInfoKeep,        kNoteKeep,        kInfoPackCharger,
                         kNoteCharger,         kWarnAutoSense,   kWarnDataCompare, kInfoSpecific,
                         kNoteVirtualKeyboard, kNoteSpecialKeys, kNotePinAlnum,    kNotePin,
                         kNoteCapsManual,      kNoteCapsAuto};
    // Only the kIap case shows this warning, and Controls drops that radio for a variant without
    // iAP.
    if (variant_.iap) ids.push_back(kWarnIap);
    ids.insert(ids.end(), std::begin(kProtocolNotes), std::end(kProtocolNotes));
    ids.insert(ids.end(), std::begin(kFormatNotes), std::end(kFormatNotes));
    return ids;
  }

  // The SPP and HID blocks share one place, as do the security and the
  // virtual keyboard controls: one of each pair is hidden until a load.
  void Build(PageControls& c) const override {
    // The box counts in this unit, so an entry of 5 means 500 ms.
    c.SetText(bt_page::kTimeUnit, "(x 100ms)");
    Show(c, kSppControls, false);
    Show(c, kTimeControls, false);
    Show(c, kVirtualKeyboardControls, false);
    Show(c, kSwitchControls, false);
  }

  // A record as the page leaves it: without iAP a phone host's profile is HID.
  void Sample(SETTINGS& s, int) const override {
    // Value 2 is the phone and service 1 is HID, the second of the profile radios. Load makes the
    // same correction on the controls.
    if (!variant_.iap && s.Bluetooth.connectionDevice == 2) s.Bluetooth.service = 1;
  }

  // Expects the radios to hold the record's values already, because the helpers decide by what is
  // checked and not by s.
  void Load(const SETTINGS& s, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    // The slots are filled before the early return below, so that a later move from "Do not
    // change" to "Change" starts from the loaded destination and protocol.
    Slot(c, kLastChoiceSlot) = s.Bluetooth.settingsChange;
    Slot(c, kLastDestinationSlot) = s.Bluetooth.connectionDevice;
    Slot(c, kHeldProtocolSlot) = s.Bluetooth.commMode;
    // Has to come before ShowBluetoothControls: it enables all destinations and profiles, and the
    // later call narrows the profiles to those the destination allows.
    EnableByModel(ctx);
    // With the value 1 everything below the settings choice is hidden, and the corrections further
    // down are skipped, so a record that is to be kept is not altered by them.
    if (s.Bluetooth.settingsChange == 1) {
      ShowBluetoothControls(ctx, false);
      BluetoothRulesNote(c, kNoteKeep);
      return;
    }
    // The kept choice's note goes with it.
    if (c.Text(ctl::kNoteBox) == LoadResString(kNoteKeep)) BluetoothRulesNote(c, 0);
    // Without iAP an iPhone or iPad host is HID's: a file that stored another
    // profile for it stores the one the page shows.
    if (!variant_.iap && c.Checked(bt_page::kPhone) && !c.Checked(bt_page::kHid)) {
      // A phone host stored with service 0 thus shows HID, and KeepProfileSide then sets the
      // interface kind to 1 to match.
      Select(c, bt_page::kHid, {bt_page::kSpp, bt_page::kIap});
      KeepProfileSide(ctx);
    }
    ShowBluetoothControls(ctx, true);
    // Loading can change the record here: a phone host with its virtual keyboard on gets the same
    // check as a click on kVkOn, with the same warning.
    if (s.Bluetooth.connectionDevice == 2 && s.Bluetooth.virtualKeyboard == 1) AutoSenseCheck(ctx);
  }

  // The destination, profile and security cases return when their radio is not checked, so they
  // act for the radio that was chosen and not for one that lost its mark.
  void Changed(int id, PageContext& ctx) const override {
    PageControls& c = ctx.controls;
    const SETTINGS& current = ctx.host.CurrentSettings();
    const bool checked = c.Checked(id);
    switch (id) {
      case bt_page::kChange:
      case bt_page::kKeep: {
        const int choice = id == bt_page::kChange ? 0 : 1;
        int& last = Slot(c, kLastChoiceSlot);
        // Passes only a real change. Choice 0 with last 1 compares true with true and goes on, as
        // does choice 1 with last 0; choice 0 with last 0 compares true with false and returns
        // without a message.
        if (!checked || (choice == 0) != (last == 1)) return;
        Box(ctx, plat::MsgKind::Information, choice == 0 ? kInfoChange : kInfoKeep);
        ShowBluetoothControls(ctx, choice == 0);
        BluetoothRulesNote(c, choice == 0 ? 0 : kNoteKeep);
        last = choice;
        return;
      }
      case bt_page::kCharger:
      case bt_page::kWindows:
      case bt_page::kPhone: {
        const int destination = id == bt_page::kCharger ? 0 : id == bt_page::kWindows ? 1 : 2;
        int& last = Slot(c, kLastDestinationSlot);
        if (!checked || last == destination) return;
        if (destination == 0) ChargerChosen(ctx);
        if (destination == 1) WindowsChosen(ctx);
        if (destination == 2) PhoneChosen(ctx);
        // Runs after the destination handler because that may have moved the profile: the phone
        // checks HID, which stores 1, and the charger checks SPP, which stores 0.
        KeepProfileSide(ctx);
        last = destination;
        return;
      }
      case bt_page::kSpp:
        if (!checked) return;
        ShowProfileControls(ctx, Profile::Spp);
        BluetoothRulesNote(c, 0);
        KeepProfileSide(ctx);
        return;
      case bt_page::kHid:
        if (!checked) return;
        // With a phone host, HID also brings the virtual keyboard controls and leaves out the
        // format list, hence the separate profile.
        ShowProfileControls(ctx, c.Checked(bt_page::kPhone) ? Profile::HidForPhone : Profile::Hid);
        BluetoothRulesNote(c, 0);
        HidCheck(ctx);
        KeepProfileSide(ctx);
        return;
      case bt_page::kIap:
        if (!checked) return;
        Box(ctx, plat::MsgKind::Warning, kWarnIap);
        ShowProfileControls(ctx, c.Checked(bt_page::kPhone) ? Profile::Iap
                                 : c.Checked(bt_page::kSpp) ? Profile::Spp
                                                            : Profile::Hid);
        BluetoothRulesNote(c, 0);
        KeepProfileSide(ctx);
        return;
      case bt_page::kNoAck:
      case bt_page::kAckNak:
      case bt_page::kPackHost:
      case bt_page::kPackCharger:
        ProtocolChosen(id, ctx);
        return;
      case bt_page::kCapsManual:
      case bt_page::kCapsAuto:
        // The lock status can be set only in manual caps mode. ShowProfileControls applies the
        // same rule, so both places have to change together.
        EnableAll(c, {bt_page::kLockLabel, bt_page::kLockOff, bt_page::kLockOn},
                  id == bt_page::kCapsManual);
        BluetoothRulesNote(c, id == bt_page::kCapsManual ? kNoteCapsManual : kNoteCapsAuto);
        return;
      case bt_page::kSpecialOn:
        if (checked)
          c.SetText(ctl::kNoteBox, FormatResString(kNoteSpecialKeys,
                                                   {On(current.Head.availSpkeyHe) ? "E5" : "E7"}));
        return;
      case bt_page::kSecurityOff:
        if (!checked) return;
        Show(c, kPinControls, false);
        BluetoothRulesNote(c, 0);
        return;
      case bt_page::kSecurityOn:
        if (!checked) return;
        // The first flag decides whether the PIN controls appear; the second only chooses between
        // the two notes.
        Show(c, kPinControls, On(current.Bluetooth.availBluetoothPincode));
        BluetoothRulesNote(
            c, On(current.Bluetooth.availBluetoothPincodeCheck) ? kNotePinAlnum : kNotePin);
        return;
      // Shown again for the switch setting, which follows the choice.
      case bt_page::kVkOff:
        BluetoothRulesNote(c, 0);
        if (variant_.keyboardSwitch) ShowVirtualKeyboardControls(ctx, true);
        return;
      case bt_page::kVkOn:
        AutoSenseCheck(ctx);
        BluetoothRulesNote(c, kNoteVirtualKeyboard);
        if (variant_.keyboardSwitch) ShowVirtualKeyboardControls(ctx, true);
        return;
      case bt_page::kFormatList: {
        const int at = c.Index(bt_page::kFormatList);
        // An index outside the notes leaves the note box as it is and keeps the lookup inside the
        // array.
        if (at >= 0 && at < static_cast<int>(std::size(kFormatNotes)))
          BluetoothRulesNote(c, kFormatNotes[at]);
        return;
      }
      case bt_page::kSpecific:
        SpecificSettings(ctx);
        return;
      default:
        return;
    }
  }

 private:
  // Applies the model's flags to the enabled state only; visibility is left to the Show helpers.
  // Controls without a flag here, such as the destinations, are enabled outright, which undoes
  // what an earlier record had disabled.
  static void EnableByModel(PageContext& ctx) {
    PageControls& c = ctx.controls;
    const SETTINGS& s = ctx.host.CurrentSettings();
    const auto& b = s.Bluetooth;
    EnableAll(c, kDestinationControls, true);
    EnableAll(c,
              {bt_page::kProtocolFrame, bt_page::kProfileGroup, bt_page::kSpp, bt_page::kHid,
               bt_page::kIap},
              true);
    EnableAll(c, kVirtualKeyboardControls, true);
    EnableAll(c, kSwitchControls, true);
    EnableAll(c, {bt_page::kFastGroup, bt_page::kFast, bt_page::kKeyboardGroup, bt_page::kSpecific},
              true);
    const bool ackNak = On(b.availAcknak);
    EnableAll(c, {bt_page::kSppGroup, bt_page::kNoAck, bt_page::kAckNak}, ackNak);
    // Packaging needs two flags, the one of the whole protocol block and its own. With availAcknak
    // 0 and availDatapackhost 1 the radio stays disabled.
    c.SetEnabled(bt_page::kPackHost, ackNak && On(b.availDatapackhost));
    c.SetEnabled(bt_page::kPackCharger, ackNak && On(b.availDatapackuo));
    EnableAll(c, kTimeControls, On(b.availAcknakRectime));
    EnableAll(c, {bt_page::kTypeGroup, bt_page::kTypeList}, On(b.availType));
    EnableAll(c, {bt_page::kNumericGroup, bt_page::kInboardKeys, bt_page::kTenKeys},
              On(b.availNumkey));
    EnableAll(c, {bt_page::kCapsGroup, bt_page::kCapsManual, bt_page::kCapsAuto},
              On(b.availCapsmode));
    EnableAll(c, {bt_page::kLockGroup, bt_page::kLockLabel, bt_page::kLockOff, bt_page::kLockOn},
              On(b.availCapslock));
    EnableAll(c, {bt_page::kIntervalGroup, bt_page::kIntervalList}, On(b.availTransInterval));
    EnableAll(c, {bt_page::kFormatGroup, bt_page::kFormatList}, On(b.availKoutputformat));
    EnableAll(c, {bt_page::kSpecialGroup, bt_page::kSpecialOff, bt_page::kSpecialOn},
              On(b.availSpecific));
    const bool pin = On(b.availBluetoothPincode);
    EnableAll(c, kSecurityControls, pin);
    EnableAll(c, kPinControls, pin);
  }

  // The other pages show the serial or keyboard side of the profile the
  // page holds, also where a destination chose the profile: it is the side
  // the reader and the file get.
  static void KeepProfileSide(PageContext& ctx) {
    // iAP counts as 0, like SPP. The HID radio must already have its final state when this runs.
    roles::InterfaceKind(ctx.host.CurrentSettings()) = ctx.controls.Checked(bt_page::kHid) ? 1 : 0;
  }

  // Everything below the settings choice, shown or hidden.
  void ShowBluetoothControls(PageContext& ctx, bool show) const {
    PageControls& c = ctx.controls;
    // Takes both the variant and the model: where either lacks iAP, the radio stays hidden.
    const bool iap2 = variant_.iap && On(ctx.host.CurrentSettings().Bluetooth.availBluetoothIap2);
    if (!show) {
      Show(c, kDestinationControls, false);
      Show(c,
           {bt_page::kProtocolFrame, bt_page::kProfileGroup, bt_page::kSpp, bt_page::kHid,
            bt_page::kIap},
           false);
      // Profile::None turns off each flag that ShowProfileControls computes, which hides the SPP
      // and HID blocks together. It leaves the virtual keyboard controls alone, so they are hidden
      // separately below.
      ShowProfileControls(ctx, Profile::None);
      Show(c, kSecurityControls, false);
      Show(c, kPinControls, false);
      ShowVirtualKeyboardControls(ctx, false);
      c.SetVisible(bt_page::kSpecific, false);
      return;
    }
    Show(c, kDestinationControls, true);
    // The default case serves the charger and also the answer -1, so with no destination checked
    // the page offers SPP only, without security or virtual keyboard.
    switch (Selected(c, {bt_page::kCharger, bt_page::kWindows, bt_page::kPhone})) {
      case 1:
        EnableAll(c, {bt_page::kSpp, bt_page::kHid}, true);
        c.SetEnabled(bt_page::kIap, false);
        ShowSecurityControls(ctx);
        ShowVirtualKeyboardControls(ctx, false);
        break;
      case 2:
        c.SetEnabled(bt_page::kSpp, false);
        c.SetEnabled(bt_page::kHid, true);
        c.SetEnabled(bt_page::kIap, iap2);
        Show(c, kSecurityControls, false);
        Show(c, kPinControls, false);
        ShowVirtualKeyboardControls(ctx, true);
        break;
      default:
        c.SetEnabled(bt_page::kSpp, true);
        EnableAll(c, {bt_page::kHid, bt_page::kIap}, false);
        Show(c, kSecurityControls, false);
        Show(c, kPinControls, false);
        ShowVirtualKeyboardControls(ctx, false);
        break;
    }
    Show(c, {bt_page::kProtocolFrame, bt_page::kProfileGroup, bt_page::kSpp, bt_page::kHid}, true);
    c.SetVisible(bt_page::kIap, iap2);
    // Has to follow the switch: for a phone on iAP, case 2 may show the virtual keyboard controls,
    // and this call hides them again.
    ShowProfileControls(ctx, CurrentProfile(c));
    c.SetVisible(bt_page::kSpecific, true);
  }

  // Without iAP an iPhone or iPad host has no other profile than HID.
  Profile CurrentProfile(const PageControls& c) const {
    // Stands before the plain HID test, since a phone with HID checked would otherwise come out as
    // Profile::Hid and miss its virtual keyboard controls.
    if (c.Checked(bt_page::kPhone) && (c.Checked(bt_page::kHid) || !variant_.iap))
      return Profile::HidForPhone;
    if (c.Checked(bt_page::kPhone) && c.Checked(bt_page::kIap)) return Profile::Iap;
    if (c.Checked(bt_page::kSpp)) return Profile::Spp;
    if (c.Checked(bt_page::kHid)) return Profile::Hid;
    return Profile::None;
  }

  // Sets both the SPP and the HID block in one pass, so callers need not hide the previous profile
  // first. It is not display alone: it can also move the protocol back to kNoAck.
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
    // Only plain HID takes the format list; for HidForPhone it stays hidden even when the model
    // offers it.
    const bool format = profile == Profile::Hid && On(b.availKoutputformat);
    const bool special = hid && On(b.availSpecific);
    // This flag comes from the record's Keyboard block, unlike the others here.
    const bool fast = hid && On(s.Keyboard.availFasttrans);
    const bool interval = hid && On(b.availTransInterval);
    if (profile == Profile::HidForPhone) ShowVirtualKeyboardControls(ctx, true);
    if (profile == Profile::Iap) ShowVirtualKeyboardControls(ctx, false);

    c.SetVisible(bt_page::kSppGroup, ackNak);
    if (spp && c.Checked(bt_page::kWindows)) {
      // The host is no charger: packaging for the charger is no choice.
      c.SetVisible(bt_page::kPackCharger, false);
      // A hidden radio must not stay chosen, so protocol 3 becomes 0. Resetting the slot as well
      // makes a later choice of charger packaging count as a change and show its message again.
      if (c.Checked(bt_page::kPackCharger)) {
        Select(c, bt_page::kNoAck, {bt_page::kPackCharger});
        Slot(c, kHeldProtocolSlot) = 0;
      }
    } else {
      c.SetVisible(bt_page::kPackCharger, ackNak && packCharger);
    }
    c.SetVisible(bt_page::kPackHost, ackNak && packHost);
    Show(c, {bt_page::kAckNak, bt_page::kNoAck}, ackNak);
    // Placed after the block above, so that a fall back to kNoAck also disables the time-out.
    EnableAll(c, kTimeControls, !c.Checked(bt_page::kNoAck));
    Show(c, kTimeControls, recTime);

    // The frame encloses three groups, and one of them is enough to need it: a model with only the
    // numeric key setting still gets the frame.
    c.SetVisible(bt_page::kKeyboardGroup, type || numeric || capsMode);
    Show(c, {bt_page::kTypeGroup, bt_page::kTypeList}, type);
    Show(c, {bt_page::kNumericGroup, bt_page::kInboardKeys, bt_page::kTenKeys}, numeric);
    Show(c, {bt_page::kCapsGroup, bt_page::kCapsManual, bt_page::kCapsAuto}, capsMode);
    EnableAll(c, {bt_page::kLockLabel, bt_page::kLockOff, bt_page::kLockOn},
              !c.Checked(bt_page::kCapsAuto));
    Show(c, {bt_page::kLockGroup, bt_page::kLockLabel, bt_page::kLockOff, bt_page::kLockOn},
         capsLock);
    Show(c, {bt_page::kIntervalGroup, bt_page::kIntervalList}, interval);
    Show(c, {bt_page::kFormatGroup, bt_page::kFormatList}, format);
    Show(c, {bt_page::kSpecialGroup, bt_page::kSpecialOff, bt_page::kSpecialOn}, special);
    Show(c, {bt_page::kFastGroup, bt_page::kFast}, fast);
  }

  // The PIN only while security is on and the model offers it: a PIN box
  // under hidden security radios could not be reached.
  static void ShowSecurityControls(PageContext& ctx) {
    PageControls& c = ctx.controls;
    const bool pin = On(ctx.host.CurrentSettings().Bluetooth.availBluetoothPincode);
    Show(c, kSecurityControls, pin);
    Show(c, kPinControls, pin && c.Checked(bt_page::kSecurityOn));
  }

  void ShowVirtualKeyboardControls(PageContext& ctx, bool show) const {
    PageControls& c = ctx.controls;
    const auto& b = ctx.host.CurrentSettings().Bluetooth;
    if (!show) {
      Show(c, kVirtualKeyboardControls, false);
      Show(c, kSwitchControls, false);
      return;
    }
    // The flags decide what is shown, while the switch setting is usable only with kVkOn checked.
    // The enabled state is computed on each call, so this has to run again after the on or off
    // choice changes.
    Show(c, kVirtualKeyboardControls, On(b.availBluetoothSwkb));
    Show(c, kSwitchControls, variant_.keyboardSwitch && On(b.availBluetoothSwkbdisp));
    EnableAll(c, kSwitchControls, c.Checked(bt_page::kVkOn));
  }

  // The charger is reached as a peripheral by its own address: the link
  // settings of the specific settings start over.
  void ChargerChosen(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    // SPP is the one profile left for a charger, so the other two are cleared here and disabled
    // below.
    Select(c, bt_page::kSpp, {bt_page::kHid, bt_page::kIap});
    c.SetEnabled(bt_page::kSpp, true);
    EnableAll(c, {bt_page::kHid, bt_page::kIap}, false);
    ShowProfileControls(ctx, Profile::Spp);
    Show(c, kSecurityControls, false);
    Show(c, kPinControls, false);
    ShowVirtualKeyboardControls(ctx, false);
    // Without a copy only the controls change. The size passed to memset is that of the whole
    // destination field, so nothing of an earlier address remains in it.
    if (BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_)) {
      copy->linkRole = 1;
      copy->destinationKind = 0;
      std::memset(copy->destination, 0, sizeof copy->destination);
      copy->stealthMode = 0;
      copy->localClassOfDevice = 0;
    }
    BluetoothRulesNote(c, kNoteCharger);
  }

  void WindowsChosen(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    EnableAll(c, {bt_page::kSpp, bt_page::kHid}, true);
    // A chosen HID profile is kept, and otherwise SPP is shown. kWindows is already checked at
    // this point, so the call also gives up packaging for the charger.
    ShowProfileControls(ctx, c.Checked(bt_page::kHid) ? Profile::Hid : Profile::Spp);
    c.SetEnabled(bt_page::kIap, false);
    // iAP is not offered on Windows, so a profile left on it moves to SPP.
    if (c.Checked(bt_page::kIap)) {
      Select(c, bt_page::kSpp, {bt_page::kIap});
      ShowProfileControls(ctx, Profile::Spp);
    }
    // Another destination may have hidden these controls. The PIN comes back only if security is
    // still on.
    ShowSecurityControls(ctx);
    ShowVirtualKeyboardControls(ctx, false);
    if (BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_)) copy->localClassOfDevice = 0;
    BluetoothRulesNote(c, 0);
  }

  // Moves the profile to HID and hides security and PIN, whose place the virtual keyboard controls
  // take.
  void PhoneChosen(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    Select(c, bt_page::kHid, {bt_page::kSpp});
    c.SetEnabled(bt_page::kSpp, false);
    c.SetEnabled(bt_page::kHid, true);
    c.SetEnabled(bt_page::kIap, variant_.iap);
    ShowProfileControls(ctx, Profile::HidForPhone);
    Show(c, kSecurityControls, false);
    Show(c, kPinControls, false);
    ShowVirtualKeyboardControls(ctx, true);
    // The phone sets 1 where the charger and Windows set 0, so this value does not outlast a
    // change of destination.
    if (BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_)) copy->localClassOfDevice = 1;
    Show(c, {bt_page::kFastGroup, bt_page::kFast}, false);
    BluetoothRulesNote(c, 0);
    AutoSenseCheck(ctx);
  }

  static void ProtocolChosen(int id, PageContext& ctx) {
    PageControls& c = ctx.controls;
    const int at = id == bt_page::kNoAck      ? 0
                   : id == bt_page::kAckNak   ? 1
                   : id == bt_page::kPackHost ? 2
                                              : 3;
    // The time-out has no use with kNoAck; the other three protocols leave it open for editing.
    EnableAll(c, kTimeControls, id != bt_page::kNoAck);
    BluetoothRulesNote(c, kProtocolNotes[at]);
    // A reference, so the test below still sees the earlier protocol and the last line stores the
    // new one. With 1 held, choosing kPackCharger shows the message; with 3 held it does not.
    int& held = Slot(c, kHeldProtocolSlot);
    if (id == bt_page::kPackCharger && held != 3)
      Box(ctx, plat::MsgKind::Information, kInfoPackCharger);
    // Read from the radios because id tells only which control reported. If none is checked the
    // result is -1 and the slot keeps its value.
    const int now =
        Selected(c, {bt_page::kNoAck, bt_page::kAckNak, bt_page::kPackHost, bt_page::kPackCharger});
    if (now >= 0) held = now;
  }

  // A hands-free stand that switches its auto sense by hand cannot serve a
  // virtual keyboard: the switching goes to auto with the model's time.
  static void AutoSenseCheck(PageContext& ctx) {
    SETTINGS& current = ctx.host.CurrentSettings();
    auto& t = current.Triger;
    // Once corrected, the switch is 1, so a second call returns here and the warning is not
    // repeated.
    if (!On(t.availChangeStand) || t.mode != 6 || t.autoSenseSwitch != 0) return;
    t.autoSenseTime = ctx.host.ModelDefaults().Triger.autoSenseTime;
    t.autoSenseSwitch = 1;
    Box(ctx, plat::MsgKind::Warning, kWarnAutoSense);
  }

  // Keyboard output cannot verify data against a preset without the magic key.
  void HidCheck(PageContext& ctx) const {
    SETTINGS& current = ctx.host.CurrentSettings();
    // Where the variant allows it and the model has magic key control, the data comparison stays
    // as set and no warning appears.
    if (variant_.magicKeyKeepsVerification && On(current.Magickey.availMagicKeycontorl)) return;
    // Only mode 1 with presetOn 0 is the conflict; any other pair leaves the record alone.
    if (current.Datacmp.mode != 1 || current.Datacmp.presetOn != 0) return;
    Box(ctx, plat::MsgKind::Warning, kWarnDataCompare);
    // Regular reading keeps no preset registration (see the data comparison page).
    current.Datacmp.mode = 0;
  }

  // OK replaces the page's copy; the page's controls stay as they are.
  void SpecificSettings(PageContext& ctx) const {
    PageControls& c = ctx.controls;
    Box(ctx, plat::MsgKind::Information, kInfoSpecific);
    BluetoothBlock* copy = BluetoothCopyOf(c, copySlot_);
    if (!copy) return;
    // Brings the copy up to date with the radios before the dialog sees it. Selected gives -1 when
    // none is checked, and max turns that into 0, the charger. This write stays even when the
    // dialog is cancelled.
    copy->connectionDevice =
        std::max(0, Selected(c, {bt_page::kCharger, bt_page::kWindows, bt_page::kPhone}));
    // The dialog works on a second copy, so cancelling it drops the edits made there.
    BluetoothBlock edited = *copy;
    if (RunPageDialog(ctx.host, kBluetoothSpecificDialog, edited)) *copy = edited;
  }

  int copySlot_;
  BluetoothPageVariant variant_;
};

}  // namespace

// The binding keeps nothing about an open page, only these two arguments, so one object can stay
// in a declaration for as long as that lives.
BindingPtr BluetoothRules(int copySlot, BluetoothPageVariant variant) {
  return std::make_shared<Rules>(copySlot, variant);
}

}  // namespace tarnel
