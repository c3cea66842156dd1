// Any file form decodes into the script settings without a fault; what it
// decodes to encodes again in both forms without a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "settings/core/files/adf_block_codec_impl.h"

namespace {
// The ADF script group's fields, as the record carries them.
struct ScriptGroup {
  int32_t separateByChars;
  int32_t countUnit;
  char fieldCounts[250];
  int32_t sepComma, sepSpace, sepTab, sepGs;
  char sepOthers[21];
  char script[40000];
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto form = std::make_unique<tarnel::ADF_FILE_IMAGE>();
  static auto block = std::make_unique<tarnel::ADF_IMAGE>();
  static auto group = std::make_unique<ScriptGroup>();
  form->fill(0);
  // The rule area first, the rest as script bytes (whose end the file form
  // guarantees with a NUL).
  std::copy_n(data, std::min(size, form->size() - 1), form->begin());
  *group = ScriptGroup{};
  if (!tarnel::adf_detail::DecodeFileForm(*form, *group)) return 0;
  size_t length = 0;
  if (tarnel::adf_detail::EncodeReaderBlock({}, *group, true, *block, &length) &&
      length > block->size())
    __builtin_trap();
  tarnel::adf_detail::EncodeFileForm({}, *group, *form);
  return 0;
}
