/*
 * Writes the settings out as parameter or script files and reports the outcome in a box. Both save
 * functions stamp today's date into the information record, derive the Bluetooth keys from the
 * settings and pass everything to the writer. A parameter file's image comes ready from the
 * caller, while a script file's is built here from the settings.
 */
#include "settings/core/files/setting_file_save.h"

#include <cstring>
#include <memory>

#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/files_strings.h"

namespace tarnel {
namespace {

constexpr int32_t kBluetoothInterface = 2;

bool Report(const plat::UiServices& ui, bool written) {
  if (written)
    ShowFilesMessage(ui, ids::kCompleted, {}, plat::MsgKind::Information);
  else
    ShowFilesMessage(ui, ids::kConfigFileSaveFailed);
  return written;
}

}  // namespace

std::unique_ptr<BluetoothFileKeys> BluetoothKeysOf(const SETTINGS& s) {
  // Null tells the writers that there are no Bluetooth keys to write, as for any interface type
  // other than 2.
  if (s.Head.interfaceType != kBluetoothInterface) return nullptr;
  auto keys = std::make_unique<BluetoothFileKeys>();
  keys->connectKeyword = KeywordOfConnectKind(s.Bluetooth.connectKind);
  // The field may be filled to its last byte without a terminator, so the length is bounded by its
  // size.
  keys->connectData.assign(s.Bluetooth.connectData,
                           strnlen(s.Bluetooth.connectData, sizeof s.Bluetooth.connectData));
  return keys;
}

// SaveDatFile does not call this, so a caller that wants current preset, affix and security values
// in the file must do so first.
void TakeSettingsIntoInfo(const SETTINGS& s, SETTING_FILE_INFO& info) {
  info.presetFile =
      std::string(s.Datacmp.presetFile, strnlen(s.Datacmp.presetFile, sizeof s.Datacmp.presetFile));
  info.prefixCount = s.Psfix.prefixCount;
  info.suffixCount = s.Psfix.suffixCount;
  info.connectMethod = s.Bluetooth.connectMethod;
  info.security = s.Bluetooth.security;
}

bool SaveDatFile(const plat::UiServices& ui, const std::string& path, SETTING_FILE_INFO& info,
                 std::span<const uint8_t> image, const SETTINGS& settings,
                 const SettingFileFormat& format) {
  info.date = TodayText();
  auto bluetooth = BluetoothKeysOf(settings);
  return Report(ui, WriteDatFile(path, info, image, format, bluetooth.get()));
}

bool SaveAdfFile(const plat::UiServices& ui, const std::string& path, SETTING_FILE_INFO& info,
                 const SETTINGS& settings, const SettingFileFormat& format) {
  auto form = std::make_unique<ADF_FILE_IMAGE>();
  // Settings that cannot be turned into a script image end the save before the date changes or the
  // file is written, and without the box from Report.
  if (!SettingsToAdfFileImage(ui, settings, *form)) return false;
  info.date = TodayText();
  auto bluetooth = BluetoothKeysOf(settings);
  return Report(ui, WriteAdfFile(path, info, *form, format, bluetooth.get()));
}

}  // namespace tarnel
