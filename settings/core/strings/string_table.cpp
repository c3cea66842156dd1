#include <atomic>
#include <memory>
#include <mutex>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel {
namespace {

std::atomic<plat::Language> g_language{plat::Language::English};
// The innermost ScopedStringRows of this thread.
thread_local const plat::StringTable* t_first = nullptr;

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

// The table: the family's own rows first (they win over a shared row of the
// same id), then every area's rows.
struct Tables {
  std::mutex mutex;
  std::span<const plat::StringEntry> family;
  std::vector<plat::StringEntry> rows;
  std::unique_ptr<plat::StringTable> table;
};

Tables& TheTables() {
  static Tables tables;
  return tables;
}

template <typename Use>
auto WithTable(Use&& use) {
  Tables& t = TheTables();
  std::lock_guard lock(t.mutex);
  if (!t.table) {
    t.rows.assign(t.family.begin(), t.family.end());
    const std::vector<plat::StringEntry> shared = CollectRows();
    t.rows.insert(t.rows.end(), shared.begin(), shared.end());
    t.table = std::make_unique<plat::StringTable>(t.rows);
  }
  return use(*t.table);
}

}  // namespace

void SetLanguage(plat::Language language) { g_language = language; }
plat::Language CurrentLanguage() { return g_language; }
bool IsEnglish() { return g_language == plat::Language::English; }

void SetFamilyStringRows(std::span<const plat::StringEntry> rows) {
  Tables& t = TheTables();
  std::lock_guard lock(t.mutex);
  t.family = rows;
  t.table.reset();
}

std::vector<plat::StringEntry> AllStringRows() { return CollectRows(); }

ScopedStringRows::ScopedStringRows(std::span<const plat::StringEntry> rows) : outer_(t_first) {
  if (rows.empty()) return;
  table_ = std::make_unique<plat::StringTable>(rows);
  t_first = table_.get();
}

ScopedStringRows::~ScopedStringRows() { t_first = outer_; }

std::string LoadResString(int id) {
  if (t_first && t_first->Has(id)) return t_first->Load(id, g_language, kResStringLimit);
  return WithTable(
      [id](const plat::StringTable& t) { return t.Load(id, g_language, kResStringLimit); });
}

bool HasResString(int id) {
  if (t_first && t_first->Has(id)) return true;
  return WithTable([id](const plat::StringTable& t) { return t.Has(id); });
}

std::string FormatResString(int id, std::initializer_list<std::string> args) {
  return plat::FormatMessageText(LoadResString(id), args);
}

}  // namespace tarnel
