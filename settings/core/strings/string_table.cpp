#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel {
namespace {

std::atomic<plat::Language> g_language{plat::Language::English};

// Every area of the library, listed here so that no area's rows depend on
// its object file being referenced.
std::vector<plat::StringEntry> CollectRows() {
  const std::span<const plat::StringEntry> sets[] = {strings::CharacterNameRows(),
                                                     strings::Gs1AiRows(),
                                                     strings::FieldCheckRows(),
                                                     strings::ModelDefinitionRows(),
                                                     strings::CoreMessageRows(),
                                                     strings::FilesRows(),
                                                     strings::LinkRows(),
                                                     strings::ProtocolRows(),
                                                     strings::WindowRows(),
                                                     strings::ReportRows(),
                                                     strings::ReportListingRows(),
                                                     strings::ReportSymbologyRows(),
                                                     strings::ReportOperationRows(),
                                                     strings::SoundRows(),
                                                     strings::OperationPageRows(),
                                                     strings::ReportFormatRows(),
                                                     strings::AdfPageRows(),
                                                     strings::ToolsRows(),
                                                     strings::FamilyALinkRows(),
                                                     strings::OutputRows(),
                                                     strings::SymbologyPageRows(),
                                                     strings::PickerRows(),
                                                     strings::InterfacePageRows(),
                                                     strings::FamilyAPageRows()};
  std::vector<plat::StringEntry> rows;
  for (auto set : sets) rows.insert(rows.end(), set.begin(), set.end());
  return rows;
}

// One library's table: its family's rows, then the shared rows (the first
// row of an id wins). Built once per set of family rows and kept.
struct BuiltTable {
  std::vector<plat::StringEntry> rows;
  std::unique_ptr<plat::StringTable> table;
};

const plat::StringTable& TableOf(std::span<const plat::StringEntry> familyRows) {
  static std::mutex mutex;
  static std::map<std::pair<const void*, size_t>, std::unique_ptr<BuiltTable>> built;
  std::lock_guard lock(mutex);
  auto& slot = built[{familyRows.data(), familyRows.size()}];
  if (!slot) {
    slot = std::make_unique<BuiltTable>();
    slot->rows.assign(familyRows.begin(), familyRows.end());
    const std::vector<plat::StringEntry> shared = CollectRows();
    slot->rows.insert(slot->rows.end(), shared.begin(), shared.end());
    slot->table = std::make_unique<plat::StringTable>(slot->rows);
  }
  return *slot->table;
}

// The scopes alive on this thread, oldest first. A library table answers
// every id (it holds the shared rows); an overlay only its own.
struct ActiveScope {
  const void* owner;
  const plat::StringTable* table;
  bool complete;
};
thread_local std::vector<ActiveScope> t_scopes;

void Push(const void* owner, const plat::StringTable* table, bool complete) {
  t_scopes.push_back({owner, table, complete});
}

// Scopes may end out of order (two windows of a test); each removes its own.
void Remove(const void* owner) {
  auto it = std::find_if(t_scopes.rbegin(), t_scopes.rend(),
                         [owner](const ActiveScope& s) { return s.owner == owner; });
  if (it != t_scopes.rend()) t_scopes.erase(std::next(it).base());
}

// The table that answers `id` on this thread: the newest overlay that has
// it, else the newest library table, else the shared rows alone.
const plat::StringTable* TableFor(int id) {
  for (auto it = t_scopes.rbegin(); it != t_scopes.rend(); ++it)
    if (it->complete || it->table->Has(id)) return it->table;
  static const plat::StringTable& shared = TableOf({});
  return &shared;
}

}  // namespace

void SetLanguage(plat::Language language) { g_language = language; }
plat::Language CurrentLanguage() { return g_language; }
bool IsEnglish() { return g_language == plat::Language::English; }

std::vector<plat::StringEntry> AllStringRows() { return CollectRows(); }

const plat::StringTable& LibraryStringTable(std::span<const plat::StringEntry> familyRows) {
  return TableOf(familyRows);
}

ScopedLibraryTexts::ScopedLibraryTexts(std::span<const plat::StringEntry> familyRows) {
  Push(this, &TableOf(familyRows), true);
}

ScopedLibraryTexts::~ScopedLibraryTexts() { Remove(this); }

ScopedStringRows::ScopedStringRows(std::span<const plat::StringEntry> rows) {
  if (rows.empty()) return;
  table_ = std::make_unique<plat::StringTable>(rows);
  Push(this, table_.get(), false);
}

ScopedStringRows::~ScopedStringRows() {
  if (table_) Remove(this);
}

std::string LoadResString(int id) { return TableFor(id)->Load(id, g_language, kResStringLimit); }

bool HasResString(int id) { return TableFor(id)->Has(id); }

std::string FormatResString(int id, std::initializer_list<std::string> args) {
  return plat::FormatMessageText(LoadResString(id), args);
}

}  // namespace tarnel
