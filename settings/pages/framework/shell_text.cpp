#include "settings/pages/framework/shell_text.h"

#include <atomic>

#include "settings/pages/framework/shell_strings.h"
#if TARNEL_HAVE_CORE
#include "settings/core/strings/core_strings.h"
#endif

namespace tarnel {
namespace {

const plat::StringTable& ShellTable() {
  static const plat::StringTable table(ShellStringRows());
  return table;
}

#if !TARNEL_HAVE_CORE
std::atomic<plat::Language> g_language{plat::Language::English};
#endif

}  // namespace

#if TARNEL_HAVE_CORE
// One language for the whole library: the core table's.
void SetUiLanguage(plat::Language language) { SetLanguage(language); }
plat::Language UiLanguage() { return CurrentLanguage(); }
#else
void SetUiLanguage(plat::Language language) { g_language = language; }
plat::Language UiLanguage() { return g_language; }
#endif

std::string UiText(int id) {
  if (ShellTable().Has(id)) return ShellTable().Load(id, UiLanguage());
#if TARNEL_HAVE_CORE
  return LoadResString(id);
#else
  return {};
#endif
}

bool HasUiText(int id) {
#if TARNEL_HAVE_CORE
  if (HasResString(id)) return true;
#endif
  return ShellTable().Has(id);
}

std::string UiTextFormat(int id, std::initializer_list<std::string> args) {
  return plat::FormatMessageText(UiText(id), args);
}

}  // namespace tarnel
