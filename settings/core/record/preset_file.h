#pragma once
// Preset data file of the data verification: the bytes of the file become a
// terminated character-cell string, checked against the code type.
#include <cstddef>
#include <string>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/char_cell.h"

namespace tarnel {

// The longest preset file path, in bytes as the file system takes it; with
// its terminator it fits the record's path field.
inline constexpr size_t kPresetPathMaxBytes = 256;
static_assert(kPresetPathMaxBytes + 1 <= kPathChars);
inline bool PresetPathFits(const std::string& path) { return path.size() <= kPresetPathMaxBytes; }

enum class PresetFileStatus {
  Read,
  NotRead,           // no regular file, or unreadable
  WrongLength,       // empty, or longer than the cells hold
  CharNotSupported,  // a byte the code type does not take
};

// Cells left cleared or filled up to the refused character unless Read. Only
// a regular file is opened (a FIFO or a device is not), and at most 200
// bytes of it are read.
PresetFileStatus ReadPresetFile(const FamilyProfile& family, const std::string& path, int capacity,
                                CHAR_CELL* cells, int codeType);

// The warning of a refused file; nothing for Read and NotRead.
void ReportPresetFile(const plat::UiServices& ui, const FamilyProfile& family,
                      PresetFileStatus status, int codeType);

// ReadPresetFile with its warning; true when read.
bool LoadCharCellsFromFile(const plat::UiServices& ui, const FamilyProfile& family,
                           const std::string& path, int capacity, CHAR_CELL* cells, int codeType);

}  // namespace tarnel
