/*
 * Cuts the text replies of the reader and charger into parts without reading past their end.
 * Splitting returns owned strings, while the prefix and character helpers return views into the
 * caller's text, which must outlive them. A missing part comes back as nullopt or as an empty
 * view.
 */
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

std::vector<std::string> SplitReplyFields(std::string_view text, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Empty fields are kept: "a,,b" gives three fields, a trailing separator adds an empty one, and
  // an empty text gives one empty field.
  while (true) {
    const size_t end = text.find(separator, start);
    std::string_view field =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    fields.emplace_back(field.substr(0, kMaxReplyField));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

std::optional<std::string> ReplyField(const std::vector<std::string>& fields, size_t index) {
  if (index >= fields.size()) return std::nullopt;
  return fields[index];
}

std::string_view AfterFirst(std::string_view text, size_t count) {
  return text.size() <= count ? std::string_view() : text.substr(count);
}

std::string_view FirstChars(std::string_view text, size_t count) { return text.substr(0, count); }

std::optional<std::string_view> ModelPrefixOf(std::string_view versionReply) {
  const size_t colon = versionReply.find(':');
  // A reply that starts with a colon has an empty prefix, which differs from nullopt.
  if (colon == std::string_view::npos) return std::nullopt;
  return versionReply.substr(0, colon);
}

}  // namespace tarnel
