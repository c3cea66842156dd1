#pragma once
// ADF setting file (.adf): the file form of the ADF block in the profile
// layout of the parameter setting files.
#include <string>
#include <string_view>

#include "settings/core/files/adf_block_layout.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/files/setting_file_info.h"
#include "settings/core/files/setting_file_text.h"

namespace tarnel {

// Writes Data1..Data9 (rule area), the script from byte 144 up to its NUL in
// lines of at most 2,048 bytes (Data10 on; an empty script is one empty line)
// and ADFCount. Written whole; false for a read-only or non-plain target or a
// failed write, leaving the old file as it was.
bool WriteAdfFile(const std::string& path, const SETTING_FILE_INFO& info,
                  const ADF_FILE_IMAGE& fileForm, const SettingFileFormat& format,
                  const BluetoothFileKeys* bluetooth = nullptr);
std::string AdfFileText(const SETTING_FILE_INFO& info, const ADF_FILE_IMAGE& fileForm,
                        const SettingFileFormat& format, const BluetoothFileKeys* bluetooth);

// Script lines written for a file form (ADFCount).
int AdfScriptLineCount(const ADF_FILE_IMAGE& fileForm);

// Fills info's ADF name, version, comment and path, the date and the three
// identification parts, and the buffer (cleared first). Fails like the .dat
// reader, and also when the script lines hold more than the buffer can keep
// NUL-terminated. `scriptLines` (optional) receives ADFCount. A file whose
// [BLUETOOTH] section `keys` does not take fails (TakesBluetoothKeys).
bool ReadAdfFile(const std::string& path, SETTING_FILE_INFO& info, ADF_FILE_IMAGE& buffer,
                 bool checkName, BluetoothFileRead* bluetooth = nullptr, int* scriptLines = nullptr,
                 const BluetoothKeys& keys = {});
bool ReadAdfText(std::string_view text, std::string_view path, SETTING_FILE_INFO& info,
                 ADF_FILE_IMAGE& buffer, bool checkName, BluetoothFileRead* bluetooth = nullptr,
                 int* scriptLines = nullptr, const BluetoothKeys& keys = {});

}  // namespace tarnel
