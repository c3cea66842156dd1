/*
 * Checks and converts the script page's texts, keeping nothing between calls. ToRecord and
 * FitRecord take the same path, line ends first, then CP932, then a cut by CharacterBoundary, so
 * the size FitRecord tests is the size ToRecord would write.
 */
#include "settings/pages/adf/script_text.h"

#include "platform/text_codec.h"

namespace tarnel::script_text {
namespace {

constexpr int kTextOverWidth = 11163;
constexpr int kTextDigitsOnly = 11164;
constexpr int kTextTooManyWidths = 11165;

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Expects bare LF line ends; a CR LF in the input would gain a second CR.
std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Cut before a lead byte that would lose its trail byte.
std::size_t CharacterBoundary(std::string_view cp932, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < cp932.size()) {
    std::size_t n = plat::IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
    // CR LF is one line end: never keep the CR alone.
    if (cp932[i] == '\r' && i + 1 < cp932.size() && cp932[i + 1] == '\n') n = 2;
    if (i + n > maxBytes) break;
    i += n;
  }
  // A lead byte at the very end counts as two bytes and can carry i one past the text.
  return std::min(i, cp932.size());
}

}  // namespace

// An empty text is one item and passes; "8,,16" is three items, the middle one 0.
int CheckWidths(std::string_view text) {
  int items = 1;
  long value = 0;
  for (char c : text) {
    if (c == ',') {
      ++items;
      value = 0;
      continue;
    }
    if (c < '0' || c > '9') return kTextDigitsOnly;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps the value from overflowing: it reaches at most 8192 * 10 + 9.
    if (value > kMaxWidth) return kTextOverWidth;
  }
  return items > kMaxWidths ? kTextTooManyWidths : 0;
}

int CharacterCount(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if (!Continuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

std::string FirstCharacters(std::string_view utf8, int count) {
  std::size_t i = 0;
  for (int n = 0; i < utf8.size(); ++i) {
    if (Continuation(static_cast<unsigned char>(utf8[i]))) continue;
    // Stops at the first byte of the character after the last one wanted, so that one keeps its
    // trail bytes. A count of 0 gives an empty text.
    if (n++ == count) break;
  }
  return std::string(utf8.substr(0, i));
}

std::string ToRecord(std::string_view utf8, std::size_t maxBytes) {
  const std::string bytes = plat::Utf8ToCp932(ToCrLf(utf8));
  return bytes.substr(0, CharacterBoundary(bytes, maxBytes));
}

std::string FromRecord(std::string_view cp932) {
  std::string text = plat::Cp932ToUtf8(cp932);
  std::string out;
  out.reserve(text.size());
  // Only a CR directly before LF is dropped; a lone CR stays.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::size_t RecordBytes(std::string_view utf8) { return plat::Utf8ToCp932(ToCrLf(utf8)).size(); }

Fit FitRecord(std::string_view utf8, std::size_t maxBytes) {
  const std::string bytes = plat::Utf8ToCp932(ToCrLf(utf8));
  if (bytes.size() <= maxBytes) return {true, std::string(utf8)};
  return {false, FromRecord(bytes.substr(0, CharacterBoundary(bytes, maxBytes)))};
}

int CharacterAt(std::string_view cp932, int bytePos) {
  int chars = 0;
  std::size_t i = 0;
  // In "A", CR, LF, "B", byte 3 gives 2, as the line end counts once. A position inside a
  // double-byte character counts that character as passed.
  while (i < cp932.size() && static_cast<int>(i) < bytePos) {
    const unsigned char c = static_cast<unsigned char>(cp932[i]);
    std::size_t n = plat::IsCp932LeadByte(c) ? 2 : 1;
    if (c == '\r' && i + 1 < cp932.size() && cp932[i + 1] == '\n') n = 2;
    i += n;
    ++chars;
  }
  return chars;
}

std::string SeparatorChars(const std::string& othersResolved, bool comma, bool space, bool tab,
                           bool gs) {
  std::string out = othersResolved;
  if (comma) out += ',';
  if (space) out += ' ';
  if (tab) out += '\t';
  if (gs) out += '\x1d';
  return out;
}

}  // namespace tarnel::script_text
