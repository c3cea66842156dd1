#pragma once
// Captions and texts of the link's windows, by string id. Kept here until
// the settings library's shared table takes these rows over.
#include <string>

#include "platform/string_table.h"

namespace tarnel {

const plat::StringTable& LinkStringTable();
void SetLinkLanguage(plat::Language language);
plat::Language LinkLanguage();
// Empty for an unknown id.
std::string LinkString(int id);

}  // namespace tarnel
