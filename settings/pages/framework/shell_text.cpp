/*
 * Passes the shell's text calls on to the core string table, after adding the shell's own rows to
 * that table during static initialization.
 */
#include "settings/pages/framework/shell_text.h"

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/shell_strings.h"

namespace tarnel {
namespace {

// The call matters for its side effect; the bool is not read again.
[[maybe_unused]] const bool kRegistered = RegisterStringRows(ShellStringRows());

}  // namespace

// One language for the whole library: the core table's.
void SetUiLanguage(plat::Language language) { SetLanguage(language); }
plat::Language UiLanguage() { return CurrentLanguage(); }

std::string UiText(int id) { return LoadResString(id); }

bool HasUiText(int id) { return HasResString(id); }

std::string UiTextFormat(int id, std::initializer_list<std::string> args) {
  return FormatResString(id, args);
}

}  // namespace tarnel
