// Any text handed to the .adf reader must give true or false, never a fault,
// and never a script past the end of the buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "settings/core/files/adf_file.h"
#include "settings/core/files/setting_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the family's file format the script is written back in.
  const tarnel::SettingFileFormat& format =
      (data[0] & 1) != 0 ? tarnel::kFamilyDFileFormat : tarnel::kFamilyABFileFormat;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  static auto buffer = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  tarnel::SETTING_FILE_INFO info;
  int lines = 0;
  if (tarnel::ReadAdfText(text, "/fuzz/input.adf", info, *buffer, false, nullptr, &lines)) {
    if (buffer->back() != 0) __builtin_trap();  // the script stays NUL-terminated
    tarnel::AdfFileText(info, *buffer, format, nullptr);
  }
  return 0;
}
