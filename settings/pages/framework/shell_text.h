#pragma once
// Texts of the settings library's windows by string id, in the language
// chosen when the main window is constructed.
#include <string>

#include "platform/string_table.h"

namespace tarnel {

void SetUiLanguage(plat::Language language);
plat::Language UiLanguage();
std::string UiText(int id);
bool HasUiText(int id);
std::string UiTextFormat(int id, std::initializer_list<std::string> args);

}  // namespace tarnel
