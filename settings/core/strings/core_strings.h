#pragma once
// The settings libraries' string tables: id -> (English, Japanese) texts, one
// table per library (its family's rows over the shared ones), answered in the
// library-wide language. The
// ids are named in one header per area (string_ids.h, files_ids.h,
// link_ids.h, protocol_ids.h, window_ids.h).
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/string_table.h"

namespace tarnel {

void SetLanguage(plat::Language language);
plat::Language CurrentLanguage();
bool IsEnglish();

// Longest text LoadResString gives, in characters.
inline constexpr size_t kResStringLimit = 1023;

// Empty text for an unknown id; the English text where no Japanese one
// exists; at most kResStringLimit characters.
std::string LoadResString(int id);
bool HasResString(int id);

// Text of `id` with its %d / %s placeholders filled in order.
std::string FormatResString(int id, std::initializer_list<std::string> args);

// A library's texts: its family's rows (the kit's) over the shared rows, the
// first row of an id winning. Built once per set of rows.
const plat::StringTable& LibraryStringTable(std::span<const plat::StringEntry> familyRows);

// While one lives, look-ups on its thread answer from the library table of
// `familyRows`: a library call (its window, a converter run) holds one, so
// each library speaks its own texts and no family is set for the process.
// Scopes may end in any order; the newest one alive answers.
class ScopedLibraryTexts {
 public:
  explicit ScopedLibraryTexts(std::span<const plat::StringEntry> familyRows);
  ~ScopedLibraryTexts();
  ScopedLibraryTexts(const ScopedLibraryTexts&) = delete;
  ScopedLibraryTexts& operator=(const ScopedLibraryTexts&) = delete;
};

// While one lives, look-ups on its thread read `rows` before the library's
// table: the settings listing's own wording of numbers its pages read
// otherwise.
class ScopedStringRows {
 public:
  explicit ScopedStringRows(std::span<const plat::StringEntry> rows);
  ~ScopedStringRows();
  ScopedStringRows(const ScopedStringRows&) = delete;
  ScopedStringRows& operator=(const ScopedStringRows&) = delete;

 private:
  std::unique_ptr<plat::StringTable> table_;
};

// Every shared row of the table, in the order the areas list them (for checks).
std::vector<plat::StringEntry> AllStringRows();

}  // namespace tarnel
