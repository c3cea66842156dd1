#pragma once
// Preset data file of the data verification: the bytes of the file become a
// terminated character-cell string, checked against the code type.
#include <string>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/char_cell.h"

namespace tarnel {

// False (cells left cleared or filled up to the refused character) when the
// path is no regular file (a FIFO or a device is not opened), or the file is
// unreadable, empty, longer than `capacity`, or holds a
// character the code type does not take; the last three are reported.
bool LoadCharCellsFromFile(const plat::UiServices& ui, const FamilyProfile& family,
                           const std::string& path, int capacity, CHAR_CELL* cells, int codeType);

}  // namespace tarnel
