/*
 * Settles which folder holds the user's data and turns its configuration into the start values of
 * the launch record. An INI file beside the program gives the folder's name, and the other paths
 * are built on that. PrepareDataFolder has to run before the configuration is read, or the shipped
 * settings are not yet in place on first use. ReadStartConfig then collects texts and defaults,
 * and ApplyStartConfig joins them with a row of the model list. Nothing is remembered between
 * calls; the folder path carries the result along.
 */
#include "launcher/start_config.h"

#include <unistd.h>

#include "platform/files.h"
#include "platform/ini_profile.h"

namespace launch {
namespace {

constexpr size_t kProfileBuffer = 500;  // values longer than 499 characters are cut

std::string TrimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n\v\f");
  // Blank-only text ends here, so npos never enters the length below. For " ON " the first letter
  // is at 1 and the last at 2, giving length 2.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n\v\f") - b + 1);
}

std::string TarnelPathIni(const std::string& programFolder) {
  return plat::JoinPath(plat::JoinPath(programFolder, "ini"), "tarnelpath.ini");
}

std::string ReadCommAppPath(const std::string& programFolder) {
  return plat::ReadProfileString(TarnelPathIni(programFolder), "PATH", "COMM_APP_PATH",
                                 kDefaultDataFolderName, kProfileBuffer);
}

// A text key whose blank value falls back to its default; a set value is
// kept as written.
std::string ReadTextOrDefault(const std::string& ini, const char* section, const char* key,
                              const std::string& def) {
  std::string v = plat::ReadProfileString(ini, section, key, def, kProfileBuffer);
  return TrimBlanks(v).empty() ? def : v;
}

}  // namespace

std::string DataFolderName(const std::string& programFolder) {
  if (!plat::FileExists(TarnelPathIni(programFolder))) return kDefaultDataFolderName;
  std::string name = ReadCommAppPath(programFolder);
  if (name.empty() || !plat::IsSafePathComponent(name)) return kDefaultDataFolderName;
  return name;
}

bool PathFileNamesFolder(const std::string& programFolder) {
  return plat::FileExists(TarnelPathIni(programFolder)) && !ReadCommAppPath(programFolder).empty();
}

std::string AppConfigPath(const std::string& dataFolder) {
  return plat::JoinPath(plat::JoinPath(dataFolder, "ini"), "tarnelapp.ini");
}

std::string DataFolderOf(const std::string& programFolder) {
  return plat::JoinPath(plat::MakerDataRoot(), DataFolderName(programFolder));
}

std::string PrepareDataFolder(const std::string& programFolder) {
  plat::MakeFolders(plat::MakerDataRoot());
  std::string dataFolder = DataFolderOf(programFolder);
  plat::MakeFolders(dataFolder);
  plat::MakeFolders(plat::JoinPath(dataFolder, "SettingFiles"));
  plat::MakeFolders(plat::JoinPath(dataFolder, "ini"));
  // Comes after the ini folder is made, because the copy lands in it.
  plat::CopyFileIfMissing(plat::JoinPath(plat::JoinPath(programFolder, "ini"), "tarnelapp.ini"),
                          AppConfigPath(dataFolder));
  return dataFolder;
}

bool IsUsableDataFolder(const std::string& dataFolder) {
  for (const char* sub : {"", "SettingFiles", "ini"}) {
    const std::string folder = plat::JoinPath(dataFolder, sub);
    // Creating a file in a folder takes search permission as well as write permission, so both are
    // asked for.
    if (!plat::IsFolder(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  }
  return true;
}

plat::Language ChooseStartLanguage(const std::string& dataFolder, bool systemJapanese) {
  if (!systemJapanese) return plat::Language::English;
  std::string v = plat::ReadProfileString(AppConfigPath(dataFolder), "LANGUAGE", "STRING_ENG",
                                          "OFF", kProfileBuffer);
  return plat::ChooseLanguage(true, TrimBlanks(v));
}

StartConfig ReadStartConfig(const std::string& dataFolder, bool english) {
  const std::string ini = AppConfigPath(dataFolder);
  StartConfig c;
  // The first built-in serial port when the configuration names none.
  c.port = ReadTextOrDefault(ini, "COMM", "PORT", "/dev/ttyS0");
  c.baud = ReadTextOrDefault(ini, "COMM", "BPS", "38400");
  c.modelName = ReadTextOrDefault(ini, "MODEL", "RESOURCE", english ? "RV41XYS07" : "RV41XYS06");
  // Compared exactly as read: "off" in small letters still shows the splash.
  c.showSplash =
      plat::ReadProfileString(ini, "MENU", "SPLASHSCREEN", "ON", kProfileBuffer) != "OFF";
  c.configInterface =
      plat::ReadProfileString(ini, "CONFIGURATION", "INTERFACE", "C", kProfileBuffer);
  return c;
}

void ApplyStartConfig(const StartConfig& config, const std::vector<MTYPE_DATA>& rows,
                      START_DATA& record) {
  SetText(record.port, config.port);
  SetText(record.baud, config.baud);
  SetText(record.modelName, config.modelName);
  // The first of several rows with the same name wins. With no match the record keeps the model it
  // came with, and the test below then looks at that one.
  for (const MTYPE_DATA& row : rows) {
    if (Text(row.modelName) == config.modelName) {
      record.model = row;
      break;
    }
  }
  // Needs the model row set above. "C" is written both for a row without the choice and for a
  // configured text that SetText refuses.
  if (!record.model.interfaceChoice || !SetText(record.configInterface, config.configInterface))
    SetText(record.configInterface, "C");
}

}  // namespace launch
