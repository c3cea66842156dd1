/*
 * Looks up texts by id in one of two languages, picks that language from the environment and a
 * setting, and fills arguments into message patterns. A table sorts pointers to its rows once, at
 * construction, and Find then searches them by halving for both Has and Load.
 */
#include "platform/string_table.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

StringTable::StringTable(std::span<const StringEntry> rows) : rows_(rows) {
  sorted_.reserve(rows.size());
  // These point into the caller's array, which must outlive the table.
  for (const auto& r : rows) sorted_.push_back(&r);
  // The stable sort keeps equal ids in row order, so lower_bound lands on the first of them.
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [](const StringEntry* a, const StringEntry* b) { return a->id < b->id; });
}

const StringEntry* StringTable::Find(int id) const {
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), id,
                             [](const StringEntry* e, int v) { return e->id < v; });
  return it != sorted_.end() && (*it)->id == id ? *it : nullptr;
}

bool StringTable::Has(int id) const { return Find(id) != nullptr; }

std::string StringTable::Load(int id, Language language, size_t maxChars) const {
  const StringEntry* e = Find(id);
  if (!e) return {};
  const char* text = (language == Language::Japanese && e->ja && *e->ja) ? e->ja : e->en;
  std::string out = text ? text : "";
  if (maxChars == 0) return out;
  // Count characters, not bytes: a cut never splits a UTF-8 sequence.
  size_t chars = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    if ((static_cast<unsigned char>(out[i]) & 0xC0) == 0x80) continue;
    // With maxChars 2, "aéb" is cut at byte 3, where the third character starts, leaving "aé".
    if (chars++ == maxChars) {
      out.resize(i);
      break;
    }
  }
  return out;
}

bool SystemLanguageIsJapanese() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that is set and not empty decides, even when a later one says "ja".
    if (v && *v) return std::string_view(v).substr(0, 2) == "ja";
  }
  return false;
}

Language ChooseLanguage(bool systemJapanese, std::string_view stringEngValue) {
  return systemJapanese && stringEngValue != "ON" ? Language::Japanese : Language::English;
}

std::string FormatMessageText(std::string_view pattern, std::initializer_list<std::string> args) {
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      char c = pattern[i + 1];
      if (c == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (c == 's' || c == 'd') {
        // A placeholder without an argument left vanishes: "%d of %s" with only "3" gives "3 of ".
        if (next != args.end()) out += *next++;
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace plat
