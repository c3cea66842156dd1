// The agent's setting-file readers and the ADF codec on arbitrary file
// contents: every file ends read or refused, never a fault or an over-read.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "agent/adf_fields.h"
#include "agent/setting_files.h"
#include "platform/files.h"

namespace {

std::string g_folder, g_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = std::filesystem::temp_directory_path() / "voskel-files-XXXXXX";
  if (!mkdtemp(g_folder.data())) abort();
  g_path = plat::JoinPath(g_folder, "f.dat");
  // The folder goes when the run ends.
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::WriteFileAtomically(g_path, std::string_view(reinterpret_cast<const char*>(data), size));
  voskel::READER_INFO record{};
  std::vector<uint8_t> image(voskel::kConfigImageBytes);
  int length = 0;
  (void)voskel::ReadConfigDat(g_path, image, &length, record, tarnel::kFamilyDFileFormat);
  (void)voskel::ReadModelValue(g_path, record);
  static tarnel::ADF_FILE_IMAGE block;
  size_t blockLength = 0;
  if (voskel::ReadAdfDat(g_path, block, &blockLength, record) == voskel::kFileRead) {
    static voskel::ADF_FIELDS fields;
    static tarnel::ADF_IMAGE readerBlock;
    if (voskel::DecodeAdfFileBlock(block, fields))
      (void)voskel::EncodeAdfReaderBlock(fields, readerBlock, &blockLength);
  }
  return 0;
}
