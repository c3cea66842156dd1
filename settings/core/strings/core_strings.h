#pragma once
// The settings library's string table: id -> (English, Japanese) texts, one
// table for the whole library, answered in the library-wide language.
#include <span>
#include <string>
#include <vector>

#include "platform/string_table.h"

namespace tarnel {

void SetLanguage(plat::Language language);
plat::Language CurrentLanguage();
bool IsEnglish();

// The other areas of the library add their rows to the one table; use as
//   static const bool kRegistered = RegisterStringRows(kRows);
// in the area's rows file (the rows must live as long as the library).
bool RegisterStringRows(std::span<const plat::StringEntry> rows);
// Every row of the table, registered ones included (for checks).
std::vector<plat::StringEntry> AllStringRows();
// Ids that two areas gave different English texts (should be none).
std::vector<int> ConflictingStringIds();

// Empty text for an unknown id; the English text where no Japanese one exists.
std::string LoadResString(int id);
bool HasResString(int id);

// Text of `id` with its %d / %s placeholders filled in order.
std::string FormatResString(int id, std::initializer_list<std::string> args);

}  // namespace tarnel
