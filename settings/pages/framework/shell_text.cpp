#include "settings/pages/framework/shell_text.h"

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/shell_strings.h"

namespace tarnel {
namespace {

const plat::StringTable& ShellTable() {
  static const plat::StringTable table(ShellStringRows());
  return table;
}

}  // namespace

// One language for the whole library: the core table's.
void SetUiLanguage(plat::Language language) { SetLanguage(language); }
plat::Language UiLanguage() { return CurrentLanguage(); }

std::string UiText(int id) {
  if (HasResString(id)) return LoadResString(id);
  return ShellTable().Load(id, UiLanguage());
}

bool HasUiText(int id) { return HasResString(id) || ShellTable().Has(id); }

std::string UiTextFormat(int id, std::initializer_list<std::string> args) {
  return plat::FormatMessageText(UiText(id), args);
}

}  // namespace tarnel
