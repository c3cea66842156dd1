/*
 * Breaks texts into numbered entries: a comma list into integers, and an input text into fields 1
 * to 50, either at separator characters or by fixed widths. Each function fills its whole range,
 * clearing what the text does not reach, so no value of an earlier input remains. The two splits
 * leave fields[0] alone, and their array must therefore hold 51 strings.
 */
#include "adf_interpreter/adf_fields.h"

#include <vector>

#include "adf_interpreter/adf_numbers.h"
#include "adf_interpreter/adf_units.h"

namespace adf {

// Stops at the first item that does not begin with a number: "10,x,5" stores 10, fills the rest
// with 0 and returns 1.
int parseIntList(std::string_view list, int32_t* array, int count) {
  int read = 0;
  size_t pos = 0;
  while (read < count && !list.empty()) {
    const size_t comma = list.find(',', pos);
    const std::string_view item =
        list.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    int32_t value = 0;
    if (!parseLeadingInt(item, value)) break;
    array[read++] = value;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  for (int i = read; i < count; ++i) array[i] = 0;
  return read;
}

namespace {

// The split's character: a lead byte takes the next byte whatever it is.
size_t splitCharBytes(std::string_view text, size_t pos) {
  // A lead byte at the very end has no partner and stands alone.
  return isLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

// The separator characters, looked up per byte for the single-byte ones.
class SeparatorSet {
 public:
  explicit SeparatorSet(std::string_view separators) {
    for (size_t i = 0; i < separators.size();) {
      const size_t len = splitCharBytes(separators, i);
      if (len == 1) {
        single_[static_cast<unsigned char>(separators[i])] = true;
      } else {
        pairs_.emplace_back(separators.substr(i, 2));
      }
      i += len;
    }
  }
  bool contains(std::string_view ch) const {
    if (ch.size() == 1) return single_[static_cast<unsigned char>(ch[0])];
    for (const std::string_view pair : pairs_) {
      if (pair == ch) return true;
    }
    return false;
  }

 private:
  bool single_[256] = {};
  // These views point into the separators text, which must outlive the set.
  std::vector<std::string_view> pairs_;
};

}  // namespace

void splitBySeparators(std::string_view input, std::string_view separators, std::string* fields) {
  const SeparatorSet separatorSet(separators);
  int fieldNo = 1;
  size_t start = 0;
  // Stops before field 50, which takes all that remains, separators included.
  for (size_t i = 0; i < input.size() && fieldNo < kInputFields;) {
    const size_t len = splitCharBytes(input, i);
    if (separatorSet.contains(input.substr(i, len))) {
      fields[fieldNo++] = std::string(input.substr(start, i - start));
      start = i + len;
    }
    i += len;
  }
  if (start < input.size()) fields[fieldNo++] = std::string(input.substr(start));
  // Also covers a trailing separator, after which no text is left to store.
  for (int n = fieldNo; n <= kInputFields; ++n) fields[n].clear();
}

void splitByWidths(std::string_view input, const int32_t* widths, bool byteMode,
                   std::string* fields) {
  std::string rest(input);
  for (int n = 1; n <= kInputFields; ++n) {
    const int32_t width = widths[n - 1];
    if (width > 0) {
      fields[n] = unitLeft(rest, width, byteMode);
      // Widened before adding 1, since the largest 32-bit width would overflow.
      rest = unitMidToEnd(rest, int64_t{width} + 1, byteMode);
    } else {
      fields[n] = std::move(rest);
      // A moved-from string has no defined content; clearing it makes all later fields empty.
      // Widths 3, 2, 0 split "ABCDEFG" into "ABC", "DE" and "FG".
      rest.clear();
    }
  }
}

}  // namespace adf
