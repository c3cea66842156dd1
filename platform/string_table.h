#pragma once
// Compiled-in string tables: each library owns one table of id -> (English,
// Japanese) texts (UTF-8) and answers LoadResString(id) from it in the
// language chosen at start-up. An unknown id gives the empty text; a row
// without a Japanese text gives the English one.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class Language { English, Japanese };

struct StringEntry {
  int id;
  const char* en;
  const char* ja;  // nullptr or "" when no Japanese text exists
};

class StringTable {
 public:
  // Rows in any order; duplicate ids keep the first.
  explicit StringTable(std::span<const StringEntry> rows);
  std::string Load(int id, Language language,
                   size_t maxChars = 0 /* characters; 0: unlimited */) const;
  bool Has(int id) const;
  std::span<const StringEntry> Rows() const { return rows_; }

 private:
  const StringEntry* Find(int id) const;
  std::span<const StringEntry> rows_;
  std::vector<const StringEntry*> sorted_;
};

// True when the user's locale (LC_ALL, LC_MESSAGES, LANG) is Japanese.
bool SystemLanguageIsJapanese();
// English unless the system is Japanese and [LANGUAGE] STRING_ENG is not exactly "ON".
Language ChooseLanguage(bool systemJapanese, std::string_view stringEngValue);

// Replaces printf-style %s / %d placeholders in order with the given texts
// ("%%" stays "%"); used for message texts with arguments.
std::string FormatMessageText(std::string_view pattern, std::initializer_list<std::string> args);

}  // namespace plat
