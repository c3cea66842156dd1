// Family A's firmware rewrite in the window: the series' commands and
// accepted files, and the unit's model check before anything is written,
// with the unit's settings kept in a setting file of the data folder first.
#include <ctime>
#include <memory>

#include "platform/files.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_save.h"
#include "settings/link/commands/family_a/assembly_check.h"
#include "settings/link/commands/family_a/firmware_strategy_a.h"
#include "settings/window/family_a/family_a_window_hooks.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"

namespace tarnel {

namespace {

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  return text;
}

// "<model>_before_conversion.dat" in the setting-file folder; a number is
// added rather than overwrite an earlier one. "" when it cannot be written.
std::string SaveUnitSettings(FamilyWindow& window, std::span<const uint8_t> image) {
  const std::string folder = plat::JoinPath(window.DataFolder(), "SettingFiles");
  if (!plat::IsFolder(folder) && !plat::MakeFolders(folder)) return {};
  const MTYPE_DATA& row = Library().working.model;
  const std::string stem = launch::Str(row.modelName) + "_before_conversion";
  std::string path = plat::JoinPath(folder, stem + ".dat");
  for (int n = 2; plat::FileExists(path) && n < 1000; ++n)
    path = plat::JoinPath(folder, stem + "_" + std::to_string(n) + ".dat");
  SETTING_FILE_INFO info = window.FileInfo();
  info.date = Today();
  info.datName = plat::FileNameOf(path);
  info.datPath = path;
  info.lineCount = static_cast<int>(image.size() / 16);
  SetFileModelParts(info,
                    BuildModelIdentText({launch::Text(row.identCode1), launch::Text(row.identCode2),
                                         launch::Text(row.paramVersion)}));
  // A Bluetooth unit's file carries its link keys, so that it opens again.
  const SETTINGS& settings = window.CurrentSettings();
  info.connectMethod = settings.Bluetooth.connectMethod;
  info.security = settings.Bluetooth.security;
  const auto keys = BluetoothKeysOf(settings);
  return WriteDatFile(path, info, image, kFamilyABFileFormat, keys.get()) ? path : std::string();
}

}  // namespace

void FamilyAWindowHooks::PrepareFirmwareRewrite(FamilyWindow& window,
                                                FirmwareRewrite& firmware) const {
  // Lives as long as the strategy that holds it.
  auto check = std::make_shared<AssemblyCheck>(
      window.Session(), window.Transfer(), window.CommandUi(),
      [&window](std::span<const uint8_t> image) { return SaveUnitSettings(window, image); });
  firmware.SetStrategy(
      FamilyAFirmwareStrategy([&window] { return window.ModelSeries(); },
                              [] { return launch::Str(Library().working.model.paramVersion); },
                              [check](const PORT_CONFIG& line, bool* converted) {
                                return check->CheckModelBeforeRewrite(line, converted);
                              }));
}

}  // namespace tarnel
