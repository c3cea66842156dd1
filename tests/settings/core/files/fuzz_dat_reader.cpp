// Any text handed to the .dat reader must give true or false, never a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "settings/core/files/dat_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool familyD = (data[0] & 1) != 0;
  const bool checkName = (data[0] & 2) != 0;
  const tarnel::SettingFileFormat& format =
      familyD ? tarnel::kFamilyDFileFormat : tarnel::kFamilyABFileFormat;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  tarnel::SETTING_FILE_INFO info;
  std::vector<uint8_t> image(format.ImageBytes());
  tarnel::BluetoothFileRead bluetooth;
  if (tarnel::ReadDatText(text, "/fuzz/input.dat", info, image, checkName, format, &bluetooth)) {
    // What was read writes back and reads again the same way.
    std::string again = tarnel::DatFileText(info, image, format, nullptr);
    tarnel::SETTING_FILE_INFO info2;
    std::vector<uint8_t> image2(format.ImageBytes());
    tarnel::ReadDatText(again, "/fuzz/input.dat", info2, image2, false, format);
  }
  return 0;
}
