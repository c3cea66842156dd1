#include <atomic>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel {
namespace {

std::atomic<plat::Language> g_language{plat::Language::English};

// Every area of the library, listed here so that no area's rows depend on
// its object file being referenced.
std::vector<plat::StringEntry> CollectRows() {
  const std::span<const plat::StringEntry> sets[] = {
      strings::CharacterNameRows(), strings::Gs1AiRows(),
      strings::FieldCheckRows(),    strings::ModelDefinitionRows(),
      strings::CoreMessageRows(),   strings::FilesRows(),
      strings::LinkRows(),          strings::ProtocolRows(),
      strings::WindowRows(),          strings::ReportRows()};
  std::vector<plat::StringEntry> rows;
  for (auto set : sets) rows.insert(rows.end(), set.begin(), set.end());
  return rows;
}

const plat::StringTable& Table() {
  static const std::vector<plat::StringEntry> rows = CollectRows();
  static const plat::StringTable table(rows);
  return table;
}

}  // namespace

void SetLanguage(plat::Language language) { g_language = language; }
plat::Language CurrentLanguage() { return g_language; }
bool IsEnglish() { return g_language == plat::Language::English; }

std::vector<plat::StringEntry> AllStringRows() {
  return std::vector<plat::StringEntry>(Table().Rows().begin(), Table().Rows().end());
}

std::string LoadResString(int id) { return Table().Load(id, g_language, kResStringLimit); }

bool HasResString(int id) { return Table().Has(id); }

std::string FormatResString(int id, std::initializer_list<std::string> args) {
  return plat::FormatMessageText(LoadResString(id), args);
}

}  // namespace tarnel
