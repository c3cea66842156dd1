#pragma once
// Control ids of the Bluetooth page, shared by its declaration, its rules
// and its tests.
namespace tarnel::bt_page {

// Whether the tool changes the reader's Bluetooth settings at all.
inline constexpr int kSettingsGroup = 1224, kChange = 5054, kKeep = 5056;
// Destination.
inline constexpr int kDestinationGroup = 1223, kCharger = 5047, kWindows = 5048, kPhone = 5049;
// Profile, inside the communication protocol frame.
inline constexpr int kProtocolFrame = 5050, kProfileGroup = 5051;
inline constexpr int kSpp = 5052, kHid = 5053, kIap = 5058;
// The SPP protocol block and its ACK/NAK time-out.
inline constexpr int kSppGroup = 5055;
inline constexpr int kNoAck = 1046, kAckNak = 1048, kPackHost = 1049, kPackCharger = 1015;
inline constexpr int kTimeGroup = 1495, kTimeBox = 1038, kTimeSpin = 1340, kTimeUnit = 1497;
// The HID keyboard block.
inline constexpr int kKeyboardGroup = 1155;
inline constexpr int kTypeGroup = 1158, kTypeList = 1002;
inline constexpr int kNumericGroup = 1162, kInboardKeys = 1089, kTenKeys = 1090;
inline constexpr int kCapsGroup = 1160, kCapsManual = 1095, kCapsAuto = 1096;
inline constexpr int kLockGroup = 1156, kLockLabel = 1498, kLockOff = 1075, kLockOn = 1076;
inline constexpr int kIntervalGroup = 1291, kIntervalList = 1005;
inline constexpr int kFormatGroup = 1240, kFormatList = 1003;
inline constexpr int kSpecialGroup = 1159, kSpecialOff = 1094, kSpecialOn = 1093;
inline constexpr int kFastGroup = 1161, kFast = 1014;
// Security and PIN.
inline constexpr int kSecurityGroup = 1266, kSecurityOff = 1050, kSecurityOn = 1051;
inline constexpr int kPinGroup = 1246, kPinBox = 1016;
// Virtual keyboard of iPhone and iPad hosts and its switch.
inline constexpr int kKeyboardOnPhoneGroup = 5057, kVkOff = 5073, kVkOn = 5072;
inline constexpr int kSwitchGroup = 5060, kSwitchMagicKey = 5061, kSwitchTrigger = 5062;
inline constexpr int kSpecific = 1020;

}  // namespace tarnel::bt_page
