/*
 * Reads a small binary file into character cells and answers with a status, from which a separate
 * step picks the warning. ReadPresetFile needs no window, ReportPresetFile only shows messages,
 * and LoadCharCellsFromFile runs the two in that order. NotRead gives false without a warning, so
 * a caller that wants to tell the user has to do it itself.
 */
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

// Capacities have to stay below this for an over-long file to be noticed: with capacity 99, a
// 300-byte file gives n = 200 and is refused as too long.
constexpr int kMaxPresetBytes = 200;

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

PresetFileStatus ReadPresetFile(const FamilyProfile& family, const std::string& path, int capacity,
                                CHAR_CELL* cells, int codeType) {
  ClearCharCells(cells, capacity);
  // Only a regular file: opening a FIFO would wait for a writer, and a
  // device never ends.
  if (!plat::IsRegularFile(path)) return PresetFileStatus::NotRead;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return PresetFileStatus::NotRead;
  uint8_t bytes[kMaxPresetBytes];
  size_t n = std::fread(bytes, 1, sizeof bytes, file.get());
  // A short count means end of file or an error; only ferror tells them apart.
  if (n < sizeof bytes && std::ferror(file.get())) return PresetFileStatus::NotRead;
  // A line break counts as data: 99 digits and a newline give n = 100, too long for 99.
  if (n == 0 || static_cast<int>(n) > capacity) return PresetFileStatus::WrongLength;
  BytesToCharCellsEx(cells, static_cast<int>(n), bytes, false);
  for (size_t i = 0; i < n; ++i)
    if (!IsValidCharForCodeType(family, codeType, cells[i].code, false))
      return PresetFileStatus::CharNotSupported;
  return PresetFileStatus::Read;
}

void ReportPresetFile(const plat::UiServices& ui, const FamilyProfile& family,
                      PresetFileStatus status, int codeType) {
  if (status == PresetFileStatus::WrongLength)
    ShowResMessage(ui, plat::MsgKind::Warning, ids::kPresetDigits,
                   LoadResString(ids::kPresetDigits));
  if (status == PresetFileStatus::CharNotSupported)
    ShowResMessage(ui, plat::MsgKind::Warning, ids::kPresetCharNotSupported,
                   FormatResString(ids::kPresetCharNotSupported,
                                   {std::string(CodeTypeName(family, codeType))}));
}

bool LoadCharCellsFromFile(const plat::UiServices& ui, const FamilyProfile& family,
                           const std::string& path, int capacity, CHAR_CELL* cells, int codeType) {
  const PresetFileStatus status = ReadPresetFile(family, path, capacity, cells, codeType);
  ReportPresetFile(ui, family, status, codeType);
  return status == PresetFileStatus::Read;
}

}  // namespace tarnel
