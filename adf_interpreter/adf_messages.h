// The interpreter's own message table (ids 10001-10010, English and Japanese).
#pragma once

#include <string>

#include "platform/string_table.h"

namespace adf {

// Empty for an id the table does not hold.
std::string LoadResString(int id, plat::Language language);

// The string id of an error code's message.
int errorStringId(int code);

}  // namespace adf
