#pragma once
// What the save commands do with a file: today's date into the information
// record, the whole file written (with the Bluetooth keys on a Bluetooth
// link), and the outcome reported: "Completed" or "Configuration file save
// is failed.", never success for a failed write.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/window_services.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/files/setting_file_text.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// The [BLUETOOTH] keys a file of these settings carries: the connection's
// keyword and its device text on a Bluetooth link, none otherwise (a
// Bluetooth model's file without them is refused).
std::unique_ptr<BluetoothFileKeys> BluetoothKeysOf(const SETTINGS& s);

// What a parameter save takes from the settings into the information
// record beside the image: the preset file, the affix counts, the
// connection method and the security.
void TakeSettingsIntoInfo(const SETTINGS& s, SETTING_FILE_INFO& info);

bool SaveDatFile(const plat::UiServices& ui, const std::string& path, SETTING_FILE_INFO& info,
                 std::span<const uint8_t> image, const SETTINGS& settings,
                 const SettingFileFormat& format);
// Converts the settings to the file form first (its refusals show their own
// message).
bool SaveAdfFile(const plat::UiServices& ui, const std::string& path, SETTING_FILE_INFO& info,
                 const SETTINGS& settings, const SettingFileFormat& format);

}  // namespace tarnel
