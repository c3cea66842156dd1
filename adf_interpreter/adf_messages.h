// The interpreter's own message table: string id -> English and Japanese text.
#pragma once

#include <string_view>

namespace adf {

enum class MsgLanguage { English, Japanese };

// Empty for an id the table does not hold.
std::string_view LoadResString(int id, MsgLanguage language);

// The string id of an error code's message.
int errorStringId(int code);

// The language of the user's locale environment (LC_ALL, LC_MESSAGES, LANG).
MsgLanguage systemMessageLanguage();

}  // namespace adf
