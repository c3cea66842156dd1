/*
 * Checks a definition from both sides and returns text for the first mismatch. The file's lines,
 * sections and keys are first held against the key catalogue of all families. Then the catalogue
 * rows of the one family are looked up in the file to test their values and compare them with the
 * model list.
 */
#include "settings/core/model/definition_damage.h"

#include <cctype>
#include <unordered_set>

#include "settings/core/model/model_key_catalogue.h"
#include "settings/core/model/model_row.h"
#include "settings/core/model/profile_index.h"

namespace tarnel {
namespace {

// The line break keeps the two parts apart: "AB" with "C" gives "ab\nc", "A" with "BC" gives
// "a\nbc". An empty key gives the id of the section itself. The cast is needed because tolower is
// undefined for negative char values.
std::string Id(std::string_view section, std::string_view key) {
  std::string id = std::string(section) + '\n' + std::string(key);
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

// Sections and keys of every family: a file may carry keys its family does
// not read.
const std::unordered_set<std::string>& KnownNames() {
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> out;
    for (const ModelKey& row : ModelKeyCatalogue()) {
      out.insert(Id(row.section, {}));
      out.insert(Id(row.section, row.key));
    }
    return out;
  }();
  return names;
}

// Keys the model list states too, with the value its letter gives.
struct ListedKey {
  const char* section;
  const char* key;
  const char* (*valueOf)(std::string_view letter);
};
// A further key that the list states needs only a row here, with a function that turns the list's
// letter into the key's text.
constexpr ListedKey kListedKeys[] = {{"SERIALTYPE", "TYPE", LinkWordOf}};

// Exact case is enough here, since the names compared come from the catalogue and not from the
// file.
const ListedKey* ListedKeyOf(const ModelKey& row) {
  for (const ListedKey& k : kListedKeys)
    if (std::string_view(k.section) == row.section && std::string_view(k.key) == row.key) return &k;
  return nullptr;
}

std::string Named(const ModelKey& row, std::string_view value) {
  return "[" + std::string(row.section) + "] " + row.key + "=" + std::string(value);
}

}  // namespace

std::string DefinitionDamage(const plat::IniDocument& definition, const FamilyProfile& family,
                             std::string_view listedLink) {
  if (const auto stray = definition.StrayLines(); !stray.empty())
    return "line \"" + stray.front() + "\"";
  const auto& known = KnownNames();
  for (const std::string& section : definition.SectionNames()) {
    if (!known.contains(Id(section, {}))) return "section [" + section + "]";
    for (const std::string& key : definition.KeyNames(section))
      if (!known.contains(Id(section, key))) return "[" + section + "] " + key;
  }
  const ProfileIndex index(definition);
  for (const ModelKey& row : ModelKeyCatalogue()) {
    // A key of another family passed the name check above, but its value is not tested.
    if (!(row.families & family.bit)) continue;
    const std::optional<std::string> value = index.Find(row.section, row.key);
    // A missing key is no damage in itself; only a value that is present can fall outside the set.
    if (value && !ValueFits(row, *value)) return Named(row, *value);
    // The model list and the definition both say what the model is: where
    // they differ, one of them was damaged.
    const ListedKey* listed = listedLink.empty() ? nullptr : ListedKeyOf(row);
    if (!listed) continue;
    // A missing key stands for the family's default, so leaving it out is reported too when that
    // default differs from the list. The view points into `value` and holds only for this pass of
    // the loop.
    const std::string_view text = value ? std::string_view(*value) : DefaultTextOf(row, family.bit);
    if (text != listed->valueOf(listedLink))
      return Named(row, text) + ", where the model list says " + listed->valueOf(listedLink);
  }
  return {};
}

}  // namespace tarnel
