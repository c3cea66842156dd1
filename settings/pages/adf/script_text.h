#pragma once
// The ADF script page's texts without any window: what the boxes accept,
// how the record's bytes (CP932, CR LF line ends) become the boxes' text
// (UTF-8, LF) and back, and where an interpreter error lies in the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarnel::script_text {

inline constexpr int kMaxWidths = 50;
inline constexpr int kMaxWidth = 8192;
inline constexpr int kMaxSeparators = 10;

// The text id of the refusal of a widths text, 0 when it is accepted:
// comma-separated decimal widths (an empty item is 0), at most 50, each at
// most 8192.
int CheckWidths(std::string_view text);

// Characters of a UTF-8 text (a double-byte character counts once).
int CharacterCount(std::string_view utf8);
// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, int count);

// The record's form of a box's text: LF becomes CR LF, the text is encoded
// in CP932 and cut at a character boundary to at most `maxBytes` bytes.
std::string ToRecord(std::string_view utf8, std::size_t maxBytes);
// A box's form of the record's bytes.
std::string FromRecord(std::string_view cp932);
// Bytes of the record's form of a box's text.
std::size_t RecordBytes(std::string_view utf8);
// Whether the record's form was cut: `cut` is the box text that fits.
struct Fit {
  bool fits;
  std::string text;
};
Fit FitRecord(std::string_view utf8, std::size_t maxBytes);

// The character position in the box's text (UTF-16 units, LF line ends) of
// byte `bytePos` of the record's form.
int CharacterAt(std::string_view cp932, int bytePos);

// The interpreter's separator characters: the others text with its escapes
// resolved, then comma, space, TAB and GS for the ticked boxes.
std::string SeparatorChars(const std::string& othersResolved, bool comma, bool space, bool tab,
                           bool gs);

}  // namespace tarnel::script_text
