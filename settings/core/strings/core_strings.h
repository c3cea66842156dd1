#pragma once
// The settings library's string table: id -> (English, Japanese) texts, one
// table for the whole library, answered in the library-wide language.
#include <span>
#include <string>

#include "platform/string_table.h"

namespace tarnel {

void SetLanguage(plat::Language language);
plat::Language CurrentLanguage();
bool IsEnglish();

// Empty text for an unknown id; the English text where no Japanese one exists.
std::string LoadResString(int id);
bool HasResString(int id);

// Text of `id` with its %d / %s placeholders filled in order.
std::string FormatResString(int id, std::initializer_list<std::string> args);

}  // namespace tarnel
