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

using namespace bt_page;

template <auto M>
constexpr FieldRef Bt() {
  return Field<&SETTINGS::Bluetooth, M>();
}

bool BluetoothIcon(const SETTINGS& s) { return roles::InterfaceKind(s) == 0; }

}  // namespace

const PageDeclaration& BluetoothPage() {
  using K = ControlKind;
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
      .controls = {{kSettingsGroup, K::GroupBox, 11749, 0, 0, 200, 24},
                   {kChange, K::Radio, 11747, 8, 11, 70, 10},
                   {kKeep, K::Radio, 11748, 84, 11, 110, 10},
                   {kSpecific, K::Button, 11061, 236, 6, 108, 14},
                   {kDestinationGroup, K::GroupBox, 10956, 0, 27, 344, 24},
                   {kCharger, K::Radio, 11750, 8, 38, 90, 10},
                   {kWindows, K::Radio, 11751, 104, 38, 120, 10},
                   {kPhone, K::Radio, 11752, 230, 38, 100, 10},
                   {kProtocolFrame, K::GroupBox, 11753, 0, 54, 344, 150},
                   {kProfileGroup, K::GroupBox, 11723, 6, 64, 332, 24},
                   {kSpp, K::Radio, 11754, 14, 75, 60, 10},
                   {kHid, K::Radio, 11755, 90, 75, 60, 10},
                   {kIap, K::Radio, 11968, 166, 75, 60, 10},
                   // SPP: the protocol and its time-out, in the keyboard block's place.
                   {kSppGroup, K::GroupBox, 10140, 6, 91, 200, 56},
                   {kNoAck, K::Radio, 11103, 12, 101, 190, 10},
                   {kAckNak, K::Radio, 11104, 12, 112, 190, 10},
                   {kPackHost, K::Radio, 11105, 12, 123, 190, 10},
                   {kPackCharger, K::Radio, 11491, 12, 134, 190, 10},
                   {kTimeGroup, K::GroupBox, 10155, 6, 150, 250, 28},
                   {kTimeBox, K::NumberBox, 0, 12, 161, 24, 12, 2},
                   {kTimeSpin, K::Spin, 0, 36, 161, 9, 12},
                   {kTimeUnit, K::Static, 0, 50, 163, 60, 9},
                   // HID: the keyboard settings.
                   {kKeyboardGroup, K::GroupBox, 10163, 6, 91, 164, 86},
                   {kTypeGroup, K::GroupBox, 10156, 12, 101, 152, 26},
                   {kTypeList, K::Combo, 0, 18, 111, 140, 12},
                   {kNumericGroup, K::GroupBox, 11037, 12, 129, 152, 22},
                   {kInboardKeys, K::Radio, 11038, 18, 139, 66, 10},
                   {kTenKeys, K::Radio, 11039, 88, 139, 70, 10},
                   {kCapsGroup, K::GroupBox, 11099, 12, 153, 152, 22},
                   {kCapsManual, K::Radio, 11100, 18, 163, 66, 10},
                   {kCapsAuto, K::Radio, 11101, 88, 163, 66, 10},
                   {kFastGroup, K::GroupBox, 11762, 6, 179, 164, 22},
                   {kFast, K::CheckBox, 10394, 12, 189, 100, 10},
                   {kLockGroup, K::GroupBox, 0, 174, 91, 164, 30},
                   {kLockLabel, K::Static, 10158, 180, 96, 150, 9},
                   {kLockOff, K::Radio, 10181, 180, 107, 66, 10},
                   {kLockOn, K::Radio, 10180, 250, 107, 66, 10},
                   {kIntervalGroup, K::GroupBox, 10162, 174, 123, 164, 26},
                   {kIntervalList, K::Combo, 0, 180, 133, 80, 12},
                   {kFormatGroup, K::GroupBox, 11041, 174, 151, 164, 26},
                   {kFormatList, K::Combo, 0, 180, 161, 150, 12},
                   {kSpecialGroup, K::GroupBox, 11102, 174, 179, 164, 22},
                   {kSpecialOff, K::Radio, 10221, 180, 189, 70, 10},
                   {kSpecialOn, K::Radio, 10222, 254, 189, 70, 10},
                   // Security on a Windows PC or Android host, the virtual
                   // keyboard on an iPhone or iPad in the same place.
                   {kSecurityGroup, K::GroupBox, 11244, 0, 207, 106, 22},
                   {kSecurityOff, K::Radio, 10221, 6, 217, 48, 10},
                   {kSecurityOn, K::Radio, 10222, 56, 217, 46, 10},
                   {kPinGroup, K::GroupBox, 11115, 110, 207, 80, 22},
                   {kPinBox, K::LineBox, 0, 116, 216, 68, 11, 8},
                   {kKeyboardOnPhoneGroup, K::GroupBox, 11756, 0, 207, 106, 22},
                   {kVkOff, K::Radio, 10034, 6, 217, 48, 10},
                   {kVkOn, K::Radio, 10033, 56, 217, 46, 10},
                   {kSwitchGroup, K::GroupBox, 11882, 110, 207, 234, 22},
                   {kSwitchMagicKey, K::Radio, 11885, 116, 217, 122, 10},
                   {kSwitchTrigger, K::Radio, 11886, 240, 217, 100, 10},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 232, 344, 28}},
      .bindings =
          {BluetoothGroupCopy(kSpecific),
           Radios({kChange, kKeep}, Bt<&BluetoothValues::settingsChange>()),
           Radios({kCharger, kWindows, kPhone}, Bt<&BluetoothValues::connectionDevice>()),
           Radios({kSpp, kHid, kIap}, Bt<&BluetoothValues::service>()),
           Radios({kNoAck, kAckNak, kPackHost, kPackCharger}, Bt<&BluetoothValues::commMode>()),
           ValidateWhileShown(kTimeBox,
                              Number(kTimeBox, Bt<&BluetoothValues::ackNakTime>(), 1, 99)),
           Spin(kTimeSpin, kTimeBox, 1, 99),
           Combo(kTypeList, Bt<&BluetoothValues::keyboardType>(),
                 {10165, 10166, 10167, 10168, 10169, 10170, 10171}),
           Combo(kIntervalList, Bt<&BluetoothValues::transmitInterval>(), {},
                 {.fixedItems = {"0 ms", "1 ms", "5 ms", "10 ms", "15 ms", "30 ms", "50 ms",
                                 "100 ms"}}),
           Combo(kFormatList, Bt<&BluetoothValues::binaryConversion>(), {11042, 11043, 11044}),
           Radios({kInboardKeys, kTenKeys}, Bt<&BluetoothValues::numericKeys>()),
           Radios({kCapsManual, kCapsAuto}, Bt<&BluetoothValues::capsMode>()),
           Radios({kLockOff, kLockOn}, Bt<&BluetoothValues::capsLockStatus>()),
           Radios({kSpecialOff, kSpecialOn}, Bt<&BluetoothValues::specialKeyTransfer>()),
           Check(kFast, Bt<&BluetoothValues::fastTransfer>()),
           Radios({kSecurityOff, kSecurityOn}, Bt<&BluetoothValues::security>()),
           ValidateWhileShown(kPinBox, PinCodeBox(kPinBox)),
           Radios({kVkOff, kVkOn}, Bt<&BluetoothValues::virtualKeyboard>()),
           Radios({kSwitchMagicKey, kSwitchTrigger}, Bt<&BluetoothValues::virtualKeyboardSwitch>()),
           Note(kLockOff, 10402),
           Note(kLockOn, 10182),
           Note(kInboardKeys, 0),
           Note(kTenKeys, 0),
           Note(kSpecialOff, 0),
           CheckNote(kFast, 11763, 0),
           Note(kSwitchMagicKey, 11883),
           Note(kSwitchTrigger, 11884),
           Note(kIntervalList, 11849),
           BluetoothRules(kSpecific)},
  };
  return page;
}

}  // namespace tarnel
