#pragma once
// Length-checked readers of reply texts: fields of the charger's version
// replies, parts of the identification replies.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/files/model_ident.h"  // LastChars

namespace tarnel {

// Reply fields longer than this are cut; nothing downstream needs more.
inline constexpr size_t kMaxReplyField = 127;

// Fields separated by single `separator` characters, each cut to kMaxReplyField.
std::vector<std::string> SplitReplyFields(std::string_view text, char separator);
// Field `index` or nullopt when the reply has fewer fields.
std::optional<std::string> ReplyField(const std::vector<std::string>& fields, size_t index);

// Text after the first `count` characters (empty when shorter).
std::string_view AfterFirst(std::string_view text, size_t count);
// The first `count` characters (the whole text when shorter).
std::string_view FirstChars(std::string_view text, size_t count);

// Parameter version: the last two characters of the version reply.
inline std::string_view ParamVersionOf(std::string_view versionReply) {
  return LastChars(versionReply, 2);
}
// Model prefix: the text before the first ':'; nullopt without a colon.
std::optional<std::string_view> ModelPrefixOf(std::string_view versionReply);

// Text of a record field, whether it is a std::string or a fixed char array
// (read up to its terminator or its end).
inline std::string_view FieldText(const std::string& s) { return s; }
template <size_t N>
std::string_view FieldText(const char (&s)[N]) {
  return std::string_view(s, strnlen(s, N));
}

}  // namespace tarnel
