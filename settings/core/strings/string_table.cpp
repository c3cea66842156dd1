#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel {
namespace {

std::atomic<plat::Language> g_language{plat::Language::English};

// Rows of the library's other areas (link, protocol, setting files, windows),
// registered by each area's rows file when the library is loaded.
struct Registry {
  std::mutex mutex;
  std::vector<std::span<const plat::StringEntry>> extra;
  std::vector<plat::StringEntry> rows;
  std::unique_ptr<plat::StringTable> table;  // rebuilt after a registration
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::vector<plat::StringEntry> CollectRows(const Registry& registry) {
  const std::span<const plat::StringEntry> sets[] = {
      strings::CharacterNameRows(), strings::Gs1AiRows(), strings::FieldCheckRows(),
      strings::ModelDefinitionRows(), strings::CoreMessageRows()};
  std::vector<plat::StringEntry> rows;
  for (auto set : sets) rows.insert(rows.end(), set.begin(), set.end());
  for (auto set : registry.extra) rows.insert(rows.end(), set.begin(), set.end());
  return rows;
}

// Runs `use` on the current table with the registry locked.
template <typename Use>
auto WithTable(Use&& use) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  if (!r.table) {
    r.rows = CollectRows(r);
    r.table = std::make_unique<plat::StringTable>(r.rows);
  }
  return use(*r.table);
}

}  // namespace

void SetLanguage(plat::Language language) { g_language = language; }
plat::Language CurrentLanguage() { return g_language; }
bool IsEnglish() { return g_language == plat::Language::English; }

bool RegisterStringRows(std::span<const plat::StringEntry> rows) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.extra.push_back(rows);
  r.table.reset();
  return true;
}

std::vector<plat::StringEntry> AllStringRows() {
  return WithTable([](const plat::StringTable& t) {
    return std::vector<plat::StringEntry>(t.Rows().begin(), t.Rows().end());
  });
}

std::vector<int> ConflictingStringIds() {
  std::map<int, std::string_view> english;
  std::vector<int> conflicts;
  for (const plat::StringEntry& row : AllStringRows()) {
    auto [it, fresh] = english.emplace(row.id, row.en ? row.en : "");
    if (!fresh && it->second != (row.en ? row.en : "")) conflicts.push_back(row.id);
  }
  return conflicts;
}

std::string LoadResString(int id) {
  return WithTable([id](const plat::StringTable& t) { return t.Load(id, g_language); });
}
bool HasResString(int id) {
  return WithTable([id](const plat::StringTable& t) { return t.Has(id); });
}

std::string FormatResString(int id, std::initializer_list<std::string> args) {
  return plat::FormatMessageText(LoadResString(id), args);
}

}  // namespace tarnel
