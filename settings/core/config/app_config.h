#pragma once
// The application configuration tarnelapp.ini in the data folder: the last
// connection, the Bluetooth line settings and a few switches.
#include <string>

#include "settings/core/config/default_pin.h"
#include "settings/core/family_profile.h"

namespace tarnel {

// The first built-in serial port when the configuration names none.
inline constexpr const char* kDefaultPort = "/dev/ttyS0";
inline constexpr const char* kDefaultBaud = "38400";
// Model configured when the file names none, by the library's English flag.
inline constexpr const char* kDefaultModelEnglish = "RV41XYS07";
inline constexpr const char* kDefaultModelJapanese = "RV41XYS06";

struct AppConfig {
  std::string port = kDefaultPort;    // [COMM] PORT
  std::string baud = kDefaultBaud;    // [COMM] BPS
  int interfaceType = 1;              // [COMM] SERIAL: 0 USB, 1 RS-232C, 2 Bluetooth
  int logEnabled = 0;                 // [COMM] LOG
  std::string modelName;              // [MODEL] RESOURCE
  std::string configInterface = "C";  // [CONFIGURATION] INTERFACE: "C" USB-COM, "H" USB keyboard
  int btBaudIndex = 8;                // [BLUETOOTH] BPS, row of the 9-row baud list
  int btParityIndex = 0;              // [BLUETOOTH] PARITY
  int btDataBitsIndex = 1;            // [BLUETOOTH] DATA
  int btStopBitsIndex = 0;            // [BLUETOOTH] STOP
  bool comClose = true;               // [BLUETOOTH] COM_CLOSE: close a Bluetooth port after use
  // [BLUETOOTH] DEFAULT_PIN: the PIN a reader gets while its security is off
  // (never built into the program, never logged).
  std::string defaultBluetoothPin = kDefaultBluetoothPin;
  bool loadSetData = false;       // [MENU] LOADSETDATA: offer "Load set data"
  bool splashScreen = true;       // [MENU] SPLASHSCREEN: off only for exactly "OFF"
  std::string stringEng = "OFF";  // [LANGUAGE] STRING_ENG, as read
};

// <data folder>/ini/tarnelapp.ini
std::string AppConfigPath(const std::string& dataFolder);
// Copies <program folder>/ini/tarnelapp.ini there when the data folder has none.
bool EnsureAppConfigFile(const std::string& dataFolder);

// A missing file or key gives the defaults; nothing is reported.
AppConfig LoadAppConfig(const std::string& path, bool english, const FamilyProfile& family);
// [BLUETOOTH] DEFAULT_PIN of the configuration at `path` as LoadAppConfig
// reads it (kDefaultBluetoothPin where the file or the key is missing or
// blank): whoever writes a reader's block takes the PIN from here.
std::string LoadDefaultBluetoothPin(const std::string& path);
// Writes the connection keys the family writes, keeping every other line of
// the file; creates the folder when missing. False when the write failed.
bool SaveAppConfig(const std::string& path, const AppConfig& config, const FamilyProfile& family);

const char* InterfaceTypeWord(int interfaceType);  // "USB", "RS232C", "BLUETOOTH"

}  // namespace tarnel
