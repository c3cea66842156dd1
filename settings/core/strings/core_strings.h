#pragma once
// The settings library's string table: id -> (English, Japanese) texts, one
// table for the whole library, answered in the library-wide language. The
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

// The rows of the library's own family (the family kit's), which take the
// place of a shared row of the same id. A library serves one family.
void SetFamilyStringRows(std::span<const plat::StringEntry> rows);

// While one lives, look-ups on its thread read `rows` before the library's
// table: the settings listing's own wording of numbers its pages read
// otherwise. Scopes nest.
class ScopedStringRows {
 public:
  explicit ScopedStringRows(std::span<const plat::StringEntry> rows);
  ~ScopedStringRows();
  ScopedStringRows(const ScopedStringRows&) = delete;
  ScopedStringRows& operator=(const ScopedStringRows&) = delete;

 private:
  std::unique_ptr<plat::StringTable> table_;
  const plat::StringTable* outer_ = nullptr;
};

// Every shared row of the table, in the order the areas list them (for checks).
std::vector<plat::StringEntry> AllStringRows();

}  // namespace tarnel
