// Bluetooth page: whether the tool changes the reader's Bluetooth settings,
// the destination (charger, Windows PC or Android device, iPhone or iPad),
// the profile with its serial protocol or keyboard settings, security with
// the PIN code, the virtual keyboard of iPhone and iPad hosts, and the
// specific settings behind their button.
#include "settings/core/record/record_roles.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/number.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/interface/bluetooth_group_copy.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/pages/interface/bluetooth_page_rules.h"
#include "settings/pages/interface/interface_names.h"
#include "settings/pages/interface/pin_code_box.h"

namespace tarnel {
namespace {

// Names one member of the record's Bluetooth block as a FieldRef, so that the bindings below state
// just the member they edit. For example, Bt<&BluetoothValues::service>() is the field behind the
// three profile radios. The member is a template argument and not a run-time value, so the choice
// is fixed at compile time and a misspelled member does not build.
template <auto M>
constexpr FieldRef Bt() {
  // The block is fixed to SETTINGS::Bluetooth here, so settings of other blocks need a FieldRef of
  // their own. Fast transfer touches both sides: its value is bound from this block, while
  // BluetoothRules reads the flag that offers it from the Keyboard block.
  return Field<&SETTINGS::Bluetooth, M>();
}

// True while the record's interface kind is 0. The page's rules write that kind after a profile or
// destination choice: 1 while the HID radio is checked, 0 for SPP and iAP. A record kept on the
// HID side therefore gives false here, and the answer changes as soon as the rules have stored the
// new side.
bool BluetoothIcon(const SETTINGS& s) { return roles::InterfaceKind(s) == 0; }

}  // namespace

// Joins the table of controls and the list of bindings by the ids of bt_page: a control needs its
// row in the table, and the bindings name ids from that table. A new control that depends on the
// profile, the destination or the model also has to be added to the lists in BluetoothRules, or
// the rules will not show, hide or enable it with its group.
const PageDeclaration& BluetoothPage() {
  using K = ControlKind;
  // Some groups occupy the same place, such as kSppGroup and kKeyboardGroup at 6, 91, so
  // BluetoothRules must keep one of them hidden. The order of ids in a Radios list is the stored
  // value: kCharger, kWindows and kPhone stand for 0, 1 and 2, the numbers the rules compare with.
  // The time-out counts steps of 100 ms, so 1 to 99 means 0.1 to 9.9 seconds. BluetoothGroupCopy
  // and BluetoothRules must get the same slot, here kSpecific. The rules read radios that the
  // value bindings fill, so they stand last.
  static const PageDeclaration page{
      .id = PageId::Bluetooth,
      .className = "CFrameBluetooth",
      .dialogId = 110,
      .treeText = SerialName,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{}, false, BluetoothIcon},
      .widthDu = 345,
      .heightDu = 263,
      .controls = {{bt_page::kSettingsGroup, K::GroupBox, 11749, 0, 0, 200, 24},
                   {bt_page::kChange, K::Radio, 11747, 8, 11, 70, 10},
                   {bt_page::kKeep, K::Radio, 11748, 84, 11, 110, 10},
                   {bt_page::kSpecific, K::Button, 11061, 236, 6, 108, 14},
                   {bt_page::kDestinationGroup, K::GroupBox, 10956, 0, 27, 344, 24},
                   {bt_page::kCharger, K::Radio, 11750, 8, 38, 90, 10},
                   {bt_page::kWindows, K::Radio, 11751, 104, 38, 120, 10},
                   {bt_page::kPhone, K::Radio, 11752, 230, 38, 100, 10},
                   {bt_page::kProtocolFrame, K::GroupBox, 11753, 0, 54, 344, 150},
                   {bt_page::kProfileGroup, K::GroupBox, 11723, 6, 64, 332, 24},
                   {bt_page::kSpp, K::Radio, 11754, 14, 75, 60, 10},
                   {bt_page::kHid, K::Radio, 11755, 90, 75, 60, 10},
                   {bt_page::kIap, K::Radio, 11968, 166, 75, 60, 10},
                   // SPP: the protocol and its time-out, in the keyboard block's place.
                   {bt_page::kSppGroup, K::GroupBox, 10140, 6, 91, 200, 56},
                   {bt_page::kNoAck, K::Radio, 11103, 12, 101, 190, 10},
                   {bt_page::kAckNak, K::Radio, 11104, 12, 112, 190, 10},
                   {bt_page::kPackHost, K::Radio, 11105, 12, 123, 190, 10},
                   {bt_page::kPackCharger, K::Radio, 11491, 12, 134, 190, 10},
                   {bt_page::kTimeGroup, K::GroupBox, 10155, 6, 150, 250, 28},
                   {bt_page::kTimeBox, K::NumberBox, 0, 12, 161, 24, 12, 2},
                   {bt_page::kTimeSpin, K::Spin, 0, 36, 161, 9, 12},
                   {bt_page::kTimeUnit, K::Static, 0, 50, 163, 60, 9},
                   // HID: the keyboard settings.
                   {bt_page::kKeyboardGroup, K::GroupBox, 10163, 6, 91, 164, 86},
                   {bt_page::kTypeGroup, K::GroupBox, 10156, 12, 101, 152, 26},
                   {bt_page::kTypeList, K::Combo, 0, 18, 111, 140, 12},
                   {bt_page::kNumericGroup, K::GroupBox, 11037, 12, 129, 152, 22},
                   {bt_page::kInboardKeys, K::Radio, 11038, 18, 139, 66, 10},
                   {bt_page::kTenKeys, K::Radio, 11039, 88, 139, 70, 10},
                   {bt_page::kCapsGroup, K::GroupBox, 11099, 12, 153, 152, 22},
                   {bt_page::kCapsManual, K::Radio, 11100, 18, 163, 66, 10},
                   {bt_page::kCapsAuto, K::Radio, 11101, 88, 163, 66, 10},
                   {bt_page::kFastGroup, K::GroupBox, 11762, 6, 179, 164, 22},
                   {bt_page::kFast, K::CheckBox, 10394, 12, 189, 100, 10},
                   {bt_page::kLockGroup, K::GroupBox, 0, 174, 91, 164, 30},
                   {bt_page::kLockLabel, K::Static, 10158, 180, 96, 150, 9},
                   {bt_page::kLockOff, K::Radio, 10181, 180, 107, 66, 10},
                   {bt_page::kLockOn, K::Radio, 10180, 250, 107, 66, 10},
                   {bt_page::kIntervalGroup, K::GroupBox, 10162, 174, 123, 164, 26},
                   {bt_page::kIntervalList, K::Combo, 0, 180, 133, 80, 12},
                   {bt_page::kFormatGroup, K::GroupBox, 11041, 174, 151, 164, 26},
                   {bt_page::kFormatList, K::Combo, 0, 180, 161, 150, 12},
                   {bt_page::kSpecialGroup, K::GroupBox, 11102, 174, 179, 164, 22},
                   {bt_page::kSpecialOff, K::Radio, 10221, 180, 189, 70, 10},
                   {bt_page::kSpecialOn, K::Radio, 10222, 254, 189, 70, 10},
                   // Security on a Windows PC or Android host, the virtual
                   // keyboard on an iPhone or iPad in the same place.
                   {bt_page::kSecurityGroup, K::GroupBox, 11244, 0, 207, 106, 22},
                   {bt_page::kSecurityOff, K::Radio, 10221, 6, 217, 48, 10},
                   {bt_page::kSecurityOn, K::Radio, 10222, 56, 217, 46, 10},
                   {bt_page::kPinGroup, K::GroupBox, 11115, 110, 207, 80, 22},
                   {bt_page::kPinBox, K::LineBox, 0, 116, 216, 68, 11, 8},
                   {bt_page::kKeyboardOnPhoneGroup, K::GroupBox, 11756, 0, 207, 106, 22},
                   {bt_page::kVkOff, K::Radio, 10034, 6, 217, 48, 10},
                   {bt_page::kVkOn, K::Radio, 10033, 56, 217, 46, 10},
                   {bt_page::kSwitchGroup, K::GroupBox, 11882, 110, 207, 234, 22},
                   {bt_page::kSwitchMagicKey, K::Radio, 11885, 116, 217, 122, 10},
                   {bt_page::kSwitchTrigger, K::Radio, 11886, 240, 217, 100, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 232, 344, 28}},
      .bindings =
          {BluetoothGroupCopy(bt_page::kSpecific),
           Radios({bt_page::kChange, bt_page::kKeep}, Bt<&BluetoothValues::settingsChange>()),
           Radios({bt_page::kCharger, bt_page::kWindows, bt_page::kPhone},
                  Bt<&BluetoothValues::connectionDevice>()),
           Radios({bt_page::kSpp, bt_page::kHid, bt_page::kIap}, Bt<&BluetoothValues::service>()),
           Radios({bt_page::kNoAck, bt_page::kAckNak, bt_page::kPackHost, bt_page::kPackCharger},
                  Bt<&BluetoothValues::commMode>()),
           ValidateWhileShown(bt_page::kTimeBox,
                              Number(bt_page::kTimeBox, Bt<&BluetoothValues::ackNakTime>(), 1, 99)),
           Spin(bt_page::kTimeSpin, bt_page::kTimeBox, 1, 99),
           Combo(bt_page::kTypeList, Bt<&BluetoothValues::keyboardType>(),
                 {10165, 10166, 10167, 10168, 10169, 10170, 10171}),
           Combo(bt_page::kIntervalList, Bt<&BluetoothValues::transmitInterval>(), {},
                 {.fixedItems = {"0 ms", "1 ms", "5 ms", "10 ms", "15 ms", "30 ms", "50 ms",
                                 "100 ms"}}),
           Combo(bt_page::kFormatList, Bt<&BluetoothValues::binaryConversion>(),
                 {11042, 11043, 11044}),
           Radios({bt_page::kInboardKeys, bt_page::kTenKeys}, Bt<&BluetoothValues::numericKeys>()),
           Radios({bt_page::kCapsManual, bt_page::kCapsAuto}, Bt<&BluetoothValues::capsMode>()),
           Radios({bt_page::kLockOff, bt_page::kLockOn}, Bt<&BluetoothValues::capsLockStatus>()),
           Radios({bt_page::kSpecialOff, bt_page::kSpecialOn},
                  Bt<&BluetoothValues::specialKeyTransfer>()),
           Check(bt_page::kFast, Bt<&BluetoothValues::fastTransfer>()),
           Radios({bt_page::kSecurityOff, bt_page::kSecurityOn}, Bt<&BluetoothValues::security>()),
           ValidateWhileShown(bt_page::kPinBox, PinCodeBox(bt_page::kPinBox)),
           Radios({bt_page::kVkOff, bt_page::kVkOn}, Bt<&BluetoothValues::virtualKeyboard>()),
           Radios({bt_page::kSwitchMagicKey, bt_page::kSwitchTrigger},
                  Bt<&BluetoothValues::virtualKeyboardSwitch>()),
           Note(bt_page::kLockOff, 10402),
           Note(bt_page::kLockOn, 10182),
           Note(bt_page::kInboardKeys, 0),
           Note(bt_page::kTenKeys, 0),
           Note(bt_page::kSpecialOff, 0),
           CheckNote(bt_page::kFast, 11763, 0),
           Note(bt_page::kSwitchMagicKey, 11883),
           Note(bt_page::kSwitchTrigger, 11884),
           Note(bt_page::kIntervalList, 11849),
           BluetoothRules(bt_page::kSpecific)},
  };
  // The object has static storage, built on the first call, so the reference stays valid and later
  // calls return the same declaration. It is const and shared: whatever changes while the page is
  // open belongs in the page's controls or the current settings, not here.
  return page;
}

}  // namespace tarnel
