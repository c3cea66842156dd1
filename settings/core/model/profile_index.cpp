/*
 * Parses a whole profile text once into a hash map and then answers look-ups from it. The
 * constructor walks the lines, remembers the current section and stores each first-seen key under
 * the section and key joined by Id's rule. Names are folded to lower case on both sides, so
 * look-ups ignore case.
 */
#include "settings/core/model/profile_index.h"

#include <cctype>
#include <unordered_set>

namespace tarnel {
namespace {

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because tolower is undefined for the negative values a signed char can hold.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Same reading of a line as the profile module: "[name]" or "key=value".
std::optional<std::string_view> SectionName(std::string_view line) {
  std::string_view t = Trim(line);
  // Text after the bracket is ignored and blanks inside it are dropped, so "[ Head ] x" names
  // "Head".
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

}  // namespace

// A line break cannot occur inside a parsed name, so as the separator it keeps section "a" with
// key "bc" apart from section "ab" with key "c".
std::string ProfileIndex::Id(std::string_view section, std::string_view key) {
  return Lower(section) + '\n' + Lower(key);
}

ProfileIndex::ProfileIndex(const plat::IniDocument& document) {
  const std::string text = document.Text();
  std::unordered_set<std::string> sections;
  std::string section;
  bool active = false;  // only the first section of a name is read
  size_t pos = 0;
  // The bound includes the end so that a last line without a line break is read; pos then becomes
  // size + 1 and the loop stops.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    std::string_view line(text.data() + pos, nl - pos);
    pos = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto name = SectionName(line)) {
      section = Lower(*name);
      // A repeated section name is not inserted again, which leaves `active` false and skips the
      // keys below it.
      active = sections.insert(section).second;
      continue;
    }
    const std::string_view trimmed = Trim(line);
    if (!active || trimmed.empty() || trimmed.front() == ';') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // try_emplace keeps the first value when a key is repeated within its section.
    values_.try_emplace(section + '\n' + Lower(Trim(line.substr(0, eq))),
                        plat::TrimProfileValue(line.substr(eq + 1)));
  }
}

std::optional<std::string> ProfileIndex::Find(std::string_view section,
                                              std::string_view key) const {
  auto it = values_.find(Id(section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string ProfileIndex::GetString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
  auto v = Find(section, key);
  // The default stands in for an absent key only; a stored empty text is returned as it is.
  return v ? *v : std::string(def);
}

}  // namespace tarnel
