/*
 * Finds, creates, reads and writes the application's ini file. EnsureAppConfigFile has to run
 * before loading if the copy from the program folder is to supply the values; otherwise
 * LoadAppConfig falls back on built-in defaults. Saving writes fewer keys than loading reads: the
 * log switch, the default PIN, the menu switches and the language entry are read only.
 */
#include "settings/core/config/app_config.h"

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/model/model_key_catalogue.h"

namespace tarnel {
namespace {

constexpr size_t kValueChars = 499;  // the profile reads used a 500-character buffer

std::string ReadText(const plat::IniDocument& ini, const char* section, const char* key,
                     const char* def) {
  std::string value = ini.GetString(section, key, def);
  // Longer values are cut without notice, leaving the first 499 bytes.
  if (value.size() > kValueChars) value.resize(kValueChars);
  return value;
}

// Blank after trimming gives the default; otherwise the text as read.
std::string ReadTextOrDefault(const plat::IniDocument& ini, const char* section, const char* key,
                              const char* def) {
  // Trimming serves only the test for blank; a value that passes keeps its surrounding blanks.
  std::string value = ReadText(ini, section, key, def);
  return plat::TrimProfileValue(value).empty() ? std::string(def) : value;
}

// Case matters and only "ON" counts: "on", "1" or an empty value mean off.
bool TrimmedIsOn(const std::string& value) { return plat::TrimProfileValue(value) == "ON"; }

std::string DefaultBluetoothPinOf(const plat::IniDocument& ini) {
  return ReadTextOrDefault(ini, "BLUETOOTH", "DEFAULT_PIN", kDefaultBluetoothPin);
}

}  // namespace

std::string AppConfigPath(const std::string& dataFolder) {
  return plat::JoinPath(plat::JoinPath(dataFolder, "ini"), "tarnelapp.ini");
}

bool EnsureAppConfigFile(const std::string& dataFolder) {
  const std::string target = AppConfigPath(dataFolder);
  // An existing file is left as it is, so the user's settings survive; the folder is made only
  // when a copy is due.
  if (plat::FileExists(target)) return true;
  if (!plat::MakeFolders(plat::FolderOf(target))) return false;
  return plat::CopyFileIfMissing(AppConfigPath(plat::ProgramFolder()), target);
}

const char* InterfaceTypeWord(int interfaceType) {
  switch (interfaceType) {
    case 0:
      return "USB";
    case 2:
      return "BLUETOOTH";
    // Type 1 and any unknown number are both written as RS232C.
    default:
      return "RS232C";
  }
}

AppConfig LoadAppConfig(const std::string& path, bool english, const FamilyProfile& family) {
  const plat::IniDocument ini = plat::IniDocument::Load(path);
  AppConfig c;
  c.port = ReadTextOrDefault(ini, "COMM", "PORT", kDefaultPort);
  c.baud = ReadTextOrDefault(ini, "COMM", "BPS", kDefaultBaud);
  // The fallback word is spelled with a hyphen, unlike the "RS232C" that InterfaceTypeWord gives
  // for saving.
  c.interfaceType = InterfaceTypeOfWord(ReadText(ini, "COMM", "SERIAL", "RS-232C"));
  c.modelName = ReadTextOrDefault(ini, "MODEL", "RESOURCE",
                                  english ? kDefaultModelEnglish : kDefaultModelJapanese);
  c.logEnabled = ini.GetInt("COMM", "LOG", 0);
  c.btBaudIndex = ini.GetInt("BLUETOOTH", "BPS", 8);
  c.btParityIndex = ini.GetInt("BLUETOOTH", "PARITY", 0);
  c.btDataBitsIndex = ini.GetInt("BLUETOOTH", "DATA", 1);
  c.btStopBitsIndex = ini.GetInt("BLUETOOTH", "STOP", 0);
  // A family that does not read the key keeps the struct's default, which is to close the port.
  if (family.readsComClose) c.comClose = TrimmedIsOn(ReadText(ini, "BLUETOOTH", "COM_CLOSE", "ON"));
  c.defaultBluetoothPin = DefaultBluetoothPinOf(ini);
  c.loadSetData = TrimmedIsOn(ReadText(ini, "MENU", "LOADSETDATA", "OFF"));
  c.configInterface = ReadText(ini, "CONFIGURATION", "INTERFACE", "C");
  // The test runs the other way round from the "ON" switches and does not trim: anything but
  // exactly "OFF" shows the splash screen.
  c.splashScreen = ReadText(ini, "MENU", "SPLASHSCREEN", "ON") != "OFF";
  c.stringEng = ReadText(ini, "LANGUAGE", "STRING_ENG", "OFF");
  return c;
}

std::string LoadDefaultBluetoothPin(const std::string& path) {
  return DefaultBluetoothPinOf(plat::IniDocument::Load(path));
}

bool SaveAppConfig(const std::string& path, const AppConfig& c, const FamilyProfile& family) {
  if (!plat::MakeFolders(plat::FolderOf(path))) return false;
  // The present file is loaded first and the keys are set in it; starting from an empty document
  // would drop the default PIN and all other entries not written here.
  plat::IniDocument ini = plat::IniDocument::Load(path);
  ini.Set("COMM", "PORT", c.port);
  ini.Set("COMM", "BPS", c.baud);
  ini.Set("MODEL", "RESOURCE", c.modelName);
  // Keys the family does not write stay in the file as they were.
  if (family.writesConfigInterface) ini.Set("CONFIGURATION", "INTERFACE", c.configInterface);
  ini.Set("COMM", "SERIAL", InterfaceTypeWord(c.interfaceType));
  ini.SetInt("BLUETOOTH", "BPS", c.btBaudIndex);
  ini.SetInt("BLUETOOTH", "PARITY", c.btParityIndex);
  ini.SetInt("BLUETOOTH", "DATA", c.btDataBitsIndex);
  ini.SetInt("BLUETOOTH", "STOP", c.btStopBitsIndex);
  if (family.writesComClose) ini.Set("BLUETOOTH", "COM_CLOSE", c.comClose ? "ON" : "OFF");
  return ini.Save(path);
}

}  // namespace tarnel
