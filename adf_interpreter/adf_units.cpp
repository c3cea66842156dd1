/*
 * Measures, cuts, searches and compares texts that mix single-byte and double-byte characters. The
 * unit functions count bytes in byte mode and otherwise the units found by unitBytesAt, with
 * 1-based positions. The charAware functions work on whole characters, and charAwareFind returns a
 * 0-based byte offset. UnitCounter keeps a running count while a text grows, so the text must be
 * extended only through its append.
 */
#include "adf_interpreter/adf_units.h"

#include <algorithm>
#include <cstring>

namespace adf {

namespace {

// A lone byte that might still pair with the byte that follows it.
bool mayOpenUnit(unsigned char b) { return isLeadByte(b) || b == '\\'; }

// lastOpen tells that the text ends in a single byte which the next appended byte could turn into
// a pair.
struct Scan {
  uint64_t units = 0;
  bool lastOpen = false;
};

// A from of 1 leaves out a first byte that completes a pair begun in earlier text.
Scan scanUnits(std::string_view text, size_t from) {
  Scan scan;
  for (size_t i = from; i < text.size();) {
    const size_t len = unitBytesAt(text, i);
    ++scan.units;
    scan.lastOpen = len == 1 && mayOpenUnit(text[i]);
    i += len;
  }
  return scan;
}

// Byte offset after skipping n units from the start (text.size() when it ends).
size_t skipUnits(std::string_view text, int64_t n) {
  size_t pos = 0;
  // Stops at the end of the text, so a large n costs no more than the text is long; n below 1
  // skips nothing.
  for (int64_t k = 0; k < n && pos < text.size(); ++k) pos += unitBytesAt(text, pos);
  return pos;
}

}  // namespace

int64_t unitLength(std::string_view text, bool byteMode) {
  if (byteMode) return static_cast<int64_t>(text.size());
  return static_cast<int64_t>(scanUnits(text, 0).units);
}

std::string unitLeft(std::string_view text, int64_t n, bool byteMode) {
  // Zero or negative counts give an empty text, and counts beyond the end give the whole text.
  if (n < 1 || text.empty()) return {};
  if (byteMode)
    return std::string(text.substr(0, static_cast<size_t>(std::min<int64_t>(n, text.size()))));
  return std::string(text.substr(0, skipUnits(text, n)));
}

std::string unitRight(std::string_view text, int64_t n, bool byteMode) {
  if (n < 1 || text.empty()) return {};
  if (byteMode) {
    const size_t take = static_cast<size_t>(std::min<int64_t>(n, text.size()));
    return std::string(text.substr(text.size() - take));
  }
  // Walk backwards from the last byte; a lead/trail or backslash pair is one
  // step of two bytes. The result is then read forwards again.
  int64_t marker = static_cast<int64_t>(text.size()) - 1;
  for (int64_t k = 0; k < n && marker >= 0; ++k) {
    if (marker >= 1) {
      const auto before = static_cast<unsigned char>(text[marker - 1]);
      const auto at = static_cast<unsigned char>(text[marker]);
      if (isDoubleByteChar(before, at) || (before == '\\' && at == '\\')) {
        marker -= 2;
        continue;
      }
    }
    marker -= 1;
  }
  const std::string_view tail = text.substr(static_cast<size_t>(marker + 1));
  // Read forwards, the tail may group its bytes differently than the backward walk did, so it is
  // cut to n units once more.
  return std::string(tail.substr(0, skipUnits(tail, n)));
}

std::string unitMidToEnd(std::string_view text, int64_t p, bool byteMode) {
  if (p < 1) p = 1;
  if (byteMode) {
    // The cast follows the correction of p to at least 1, so the difference is not negative here.
    if (static_cast<uint64_t>(p - 1) >= text.size()) return {};
    return std::string(text.substr(static_cast<size_t>(p - 1)));
  }
  const size_t start = skipUnits(text, p - 1);
  if (start >= text.size()) return {};
  return std::string(text.substr(start));
}

// A start below 1 is moved to 1 without shortening n: start 0 and count 2 give the first two
// units.
std::string unitMid(std::string_view text, int64_t p, int64_t n, bool byteMode) {
  if (p < 1) p = 1;
  if (n < 1) return {};
  if (byteMode) {
    if (static_cast<uint64_t>(p - 1) >= text.size()) return {};
    return std::string(text.substr(static_cast<size_t>(p - 1),
                                   static_cast<size_t>(std::min<int64_t>(n, text.size()))));
  }
  const size_t start = skipUnits(text, p - 1);
  if (start >= text.size()) return {};
  const std::string_view rest = text.substr(start);
  return std::string(rest.substr(0, skipUnits(rest, n)));
}

// Returns a 1-based position, or 0 when part does not occur; an empty part is found at 1. In byte
// mode the position counts bytes, otherwise the units before the hit.
int64_t unitFind(std::string_view text, std::string_view part, bool byteMode) {
  if (byteMode) {
    const size_t at = charAwareFind(text, part);
    return at == std::string_view::npos ? 0 : static_cast<int64_t>(at) + 1;
  }
  if (part.empty()) return 1;
  const void* hit = memmem(text.data(), text.size(), part.data(), part.size());
  if (hit == nullptr) return 0;
  const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
  int64_t before = 0;
  for (size_t pos = 0; pos < at; pos += unitBytesAt(text, pos)) ++before;
  return before + 1;
}

// memmem finds the bytes quickly, and the walk along character boundaries then decides whether the
// hit counts. from must itself be a boundary. If 0x83 0x41 is one character, a search for "A"
// (0x41) rejects the hit at offset 1 and goes on from offset 2.
size_t charAwareFind(std::string_view text, std::string_view part, size_t from) {
  if (part.empty()) return from <= text.size() ? from : std::string_view::npos;
  // Moves only forwards over all hits, so the text is walked once at most.
  size_t boundary = from;  // next character boundary at or after the scan point
  size_t searchFrom = from;
  while (searchFrom + part.size() <= text.size()) {
    const void* hit =
        memmem(text.data() + searchFrom, text.size() - searchFrom, part.data(), part.size());
    if (hit == nullptr) return std::string_view::npos;
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    while (boundary < at) boundary += charBytesAt(text, boundary);
    if (boundary == at) return at;
    searchFrom = at + 1;  // the hit began inside a double-byte character
  }
  return std::string_view::npos;
}

// Compares character by character by code value. A text that has ended supplies 0, so "AB" sorts
// before "ABC". Double-byte values include the lead byte in their high half and so sort after
// single bytes.
int charAwareCompare(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    unsigned va = 0, vb = 0;
    if (i < a.size()) {
      const size_t len = charBytesAt(a, i);
      va = len == 2 ? (static_cast<unsigned char>(a[i]) << 8) | static_cast<unsigned char>(a[i + 1])
                    : static_cast<unsigned char>(a[i]);
      i += len;
    }
    if (j < b.size()) {
      const size_t len = charBytesAt(b, j);
      vb = len == 2 ? (static_cast<unsigned char>(b[j]) << 8) | static_cast<unsigned char>(b[j + 1])
                    : static_cast<unsigned char>(b[j]);
      j += len;
    }
    if (va != vb) return va < vb ? -1 : 1;
  }
  return 0;
}

namespace {
std::string convertCase(std::string_view text, char from, char to) {
  std::string out(text);
  for (size_t i = 0; i < out.size();) {
    const size_t len = charBytesAt(out, i);
    // Double-byte characters are passed over whole, since their second byte may have the value of
    // a letter.
    if (len == 1 && out[i] >= from && out[i] <= static_cast<char>(from + 25))
      out[i] = static_cast<char>(out[i] - from + to);
    i += len;
  }
  return out;
}
}  // namespace

std::string upperCase(std::string_view text) { return convertCase(text, 'a', 'A'); }
std::string lowerCase(std::string_view text) { return convertCase(text, 'A', 'a'); }

// Tells the count that append would reach, without changing anything. text must be the one built
// with this counter, because its last byte is used with lastUnitOpen_.
uint64_t UnitCounter::unitsWith(std::string_view text, std::string_view piece) const {
  if (byteMode_) return units_ + piece.size();
  if (piece.empty()) return units_;
  size_t from = 0;
  uint64_t base = units_;
  if (lastUnitOpen_ && !text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    const auto first = static_cast<unsigned char>(piece[0]);
    // The first byte of the piece completes a unit already counted. After a text ending in a lone
    // "\", the piece "\A" adds one unit, not two.
    if (isDoubleByteChar(last, first) || (last == '\\' && first == '\\')) from = 1;
  }
  return base + scanUnits(piece, from).units;
}

void UnitCounter::append(std::string& text, std::string_view piece) {
  if (byteMode_) {
    units_ += piece.size();
    text.append(piece);
    return;
  }
  // Leaves lastUnitOpen_ as it is, so a pair can still be completed by a later piece.
  if (piece.empty()) return;
  size_t from = 0;
  if (lastUnitOpen_ && !text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    const auto first = static_cast<unsigned char>(piece[0]);
    if (isDoubleByteChar(last, first) || (last == '\\' && first == '\\')) from = 1;
  }
  const Scan scan = scanUnits(piece, from);
  units_ += scan.units;
  // A piece that consists only of the completing byte leaves no open unit behind.
  lastUnitOpen_ = from < piece.size() && scan.lastOpen;
  text.append(piece);
}

}  // namespace adf
