#include "settings/core/record/preset_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/files.h"
#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/ui/res_message.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

constexpr int kMaxPresetBytes = 200;

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

bool LoadCharCellsFromFile(const plat::UiServices& ui, const FamilyProfile& family,
                           const std::string& path, int capacity, CHAR_CELL* cells, int codeType) {
  ClearCharCells(cells, capacity);
  // Only a regular file: opening a FIFO would wait for a writer, and a
  // device never ends.
  if (!plat::IsRegularFile(path)) return false;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  uint8_t bytes[kMaxPresetBytes];
  size_t n = std::fread(bytes, 1, sizeof bytes, file.get());
  if (n < sizeof bytes && std::ferror(file.get())) return false;
  if (n == 0 || static_cast<int>(n) > capacity) {
    ShowResMessage(ui, plat::MsgKind::Warning, ids::kPresetDigits,
                   LoadResString(ids::kPresetDigits));
    return false;
  }
  BytesToCharCellsEx(cells, static_cast<int>(n), bytes, false);
  for (size_t i = 0; i < n; ++i) {
    if (!IsValidCharForCodeType(family, codeType, cells[i].code, false)) {
      ShowResMessage(ui, plat::MsgKind::Warning, ids::kPresetCharNotSupported,
                     FormatResString(ids::kPresetCharNotSupported,
                                     {std::string(CodeTypeName(family, codeType))}));
      return false;
    }
  }
  return true;
}

}  // namespace tarnel
