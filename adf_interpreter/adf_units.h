// Text units of the interpreter: with byteMode set every byte is one unit;
// otherwise a code page 932 double-byte character, and a pair of backslashes,
// is one unit of two bytes. The byte ranges are fixed, whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace adf {

inline bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
}
inline bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// decide_Kanji: do the two bytes form one double-byte character?
inline bool isDoubleByteChar(unsigned char lead, unsigned char trail) {
  return isLeadByte(lead) && isTrailByte(trail);
}
// decide_Kanji2: the same test on a character value, high byte first.
inline bool isDoubleByteValue(uint16_t value) {
  return isDoubleByteChar(static_cast<unsigned char>(value >> 8),
                          static_cast<unsigned char>(value & 0xFF));
}

// Bytes of the character (not unit) at pos: 2 for a double-byte character.
inline size_t charBytesAt(std::string_view text, size_t pos) {
  if (pos + 1 < text.size() && isDoubleByteChar(text[pos], text[pos + 1])) return 2;
  return 1;
}

// Bytes of the unit at pos in character mode (double-byte char or "\\").
inline size_t unitBytesAt(std::string_view text, size_t pos) {
  if (pos + 1 < text.size()) {
    const auto a = static_cast<unsigned char>(text[pos]);
    const auto b = static_cast<unsigned char>(text[pos + 1]);
    if (isDoubleByteChar(a, b) || (a == '\\' && b == '\\')) return 2;
  }
  return 1;
}

int64_t unitLength(std::string_view text, bool byteMode);
std::string unitLeft(std::string_view text, int64_t n, bool byteMode);
std::string unitRight(std::string_view text, int64_t n, bool byteMode);
std::string unitMidToEnd(std::string_view text, int64_t p, bool byteMode);
std::string unitMid(std::string_view text, int64_t p, int64_t n, bool byteMode);
int64_t unitFind(std::string_view text, std::string_view part, bool byteMode);

// First occurrence of part at or after byte from that starts on a character
// boundary (the multibyte-aware search); npos when absent.
size_t charAwareFind(std::string_view text, std::string_view part, size_t from = 0);

// Multibyte string comparison: whole double-byte characters compared by value.
int charAwareCompare(std::string_view a, std::string_view b);

// Case conversion of single-byte ASCII letters; double-byte characters stay.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// Counts the units of a text as it grows, without rescanning it.
class UnitCounter {
 public:
  explicit UnitCounter(bool byteMode) : byteMode_(byteMode) {}
  // Units the text would hold with piece appended.
  uint64_t unitsWith(std::string_view text, std::string_view piece) const;
  void append(std::string& text, std::string_view piece);
  uint64_t units() const { return units_; }

 private:
  bool byteMode_;
  uint64_t units_ = 0;
  bool lastUnitOpen_ = false;  // the last unit is one byte that may pair with the next
};

}  // namespace adf
