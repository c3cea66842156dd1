#pragma once
// The settings-record fields the window and the pages read and write by role.
#include "settings/core/record/settings_record.h"

namespace tarnel::roles {

inline int LinkType(const SETTINGS& s) { return s.Head.interfaceType; }
// The reader is attached through its charger.
inline bool ViaCradle(const SETTINGS& s) { return s.Head.attachedCradle != 0; }
inline bool BluetoothViaCradle(const SETTINGS& s) { return LinkType(s) == 2 && ViaCradle(s); }
// 1: the host is reached through the charger's USB side, 0: directly over Bluetooth.
inline uint8_t& CradleSubMode(SETTINGS& s) { return s.Head.viaCradle; }
inline int CradleSubMode(const SETTINGS& s) { return s.Head.viaCradle; }
// 0 serial or SDK, 1 keyboard.
inline int32_t& InterfaceKind(SETTINGS& s) { return s.Bluetooth.profile; }
inline int InterfaceKind(const SETTINGS& s) { return s.Bluetooth.profile; }
// The service of the reader's own Bluetooth link, as read from the reader:
// 0 serial (SPP), 1 keyboard (HID), 2 iAP.
inline int BluetoothConnection(const SETTINGS& s) { return s.Bluetooth.service; }
inline int32_t& KeyboardSpecificKeyTransfer(SETTINGS& s) { return s.Keyboard.specialKeyTransfer; }
// 0 serial, 2 USB-COM, 3 USB-HID.
inline int32_t& AdapterHostInterface(SETTINGS& s) { return s.UoSerial.hostInterface; }
inline int AdapterHostInterface(const SETTINGS& s) { return s.UoSerial.hostInterface; }

}  // namespace tarnel::roles
