#pragma once
// Parameter setting file (.dat): the parameter image as hexadecimal lines in
// a profile file, with a header naming the file and the model it was made for.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/core/files/parameter_lines.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/files/setting_file_text.h"

namespace tarnel {

// The plain model identification text comes from info's three parts.
// Lines written: info.lineCount, or the whole image when that is 0 or larger
// than the image. `bluetooth` non-null (a Bluetooth link) adds ConnectMethod,
// Security and the [BLUETOOTH] section. The file is written whole (older keys
// never survive); false when the target is read-only, not a plain file, or the
// write fails, and then the old file is left as it was.
bool WriteDatFile(const std::string& path, const SETTING_FILE_INFO& info,
                  std::span<const uint8_t> image, const SettingFileFormat& format,
                  const BluetoothFileKeys* bluetooth = nullptr);
// The text WriteDatFile writes.
std::string DatFileText(const SETTING_FILE_INFO& info, std::span<const uint8_t> image,
                        const SettingFileFormat& format, const BluetoothFileKeys* bluetooth);

// Reads a .dat file; image must hold format.ImageBytes() bytes. Fills info's
// .dat fields, identification parts, line count, preset file, prefix and
// suffix counts, connection method and security; `bluetooth` (optional)
// receives the [BLUETOOTH] keys. False on the first failure, with info
// possibly partly filled: lines ReadParameterLines refuses, or Bluetooth
// keys `keys` does not take (TakesBluetoothKeys).
bool ReadDatFile(const std::string& path, SETTING_FILE_INFO& info, std::span<uint8_t> image,
                 bool checkName, const SettingFileFormat& format,
                 BluetoothFileRead* bluetooth = nullptr, int modelLines = 0,
                 const BluetoothKeys& keys = {});
// The same on a file's text (path names the file for the name check).
bool ReadDatText(std::string_view text, std::string_view path, SETTING_FILE_INFO& info,
                 std::span<uint8_t> image, bool checkName, const SettingFileFormat& format,
                 BluetoothFileRead* bluetooth = nullptr, int modelLines = 0,
                 const BluetoothKeys& keys = {});

// Plain identification text of info's three parts.
std::string ModelTextOf(const SETTING_FILE_INFO& info);

}  // namespace tarnel
