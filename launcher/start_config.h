#pragma once
// Where the launcher keeps its data, which language it speaks and what it
// reads of the application configuration at start.
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/string_table.h"

namespace launch {

inline constexpr const char* kDefaultDataFolderName = "Quorell_2D";

// Name of the data folder under the maker's folder: [PATH] COMM_APP_PATH of
// <program folder>/ini/tarnelpath.ini. Empty, missing, or a value that could
// leave the maker's folder (separator, "..") gives the default name.
std::string DataFolderName(const std::string& programFolder);

// True when tarnelpath.ini names a data folder (the splash then shows its
// neutral picture).
bool PathFileNamesFolder(const std::string& programFolder);

// <maker folder>/<name>, the data folder of the program in `programFolder`,
// whether or not it exists yet.
std::string DataFolderOf(const std::string& programFolder);

// Creates <maker folder>/<name> with SettingFiles and ini, and copies the
// shipped tarnelapp.ini there unless the user already has one. Returns the
// data folder; failures to create are not fatal (defaults apply later).
std::string PrepareDataFolder(const std::string& programFolder);

// True when the data folder and its SettingFiles and ini folders exist and
// the user may write in them.
bool IsUsableDataFolder(const std::string& dataFolder);

// <data folder>/ini/tarnelapp.ini
std::string AppConfigPath(const std::string& dataFolder);

// English unless the system is Japanese and [LANGUAGE] STRING_ENG, trimmed,
// is exactly "ON". The key is read only on a Japanese system.
plat::Language ChooseStartLanguage(const std::string& dataFolder, bool systemJapanese);

struct StartConfig {
  std::string port;
  std::string baud;
  std::string modelName;
  bool showSplash = true;
  std::string configInterface;  // [CONFIGURATION] INTERFACE as written
};

StartConfig ReadStartConfig(const std::string& dataFolder, bool english);

// Fills the launch record from the configuration and the model list: port,
// baud, model name, the first row of that model name, and the configuration
// interface (the configured letter only for a row that offers the choice).
void ApplyStartConfig(const StartConfig& config, const std::vector<MTYPE_DATA>& rows,
                      START_DATA& record);

}  // namespace launch
