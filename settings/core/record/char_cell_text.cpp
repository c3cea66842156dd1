/*
 * Turns cell strings into display text and decides which characters a code type's data may hold.
 * The three formatters share one pattern: walk to their end code or to the count, choose the
 * brackets from each cell's code, and take the words inside from its stored text. They therefore
 * show whatever name the cell was last given, whereas CharCellsToRawText works from the codes
 * alone.
 */
#include "settings/core/record/char_cell_text.h"

#include <cstring>

#include "settings/core/family_profile.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

std::string Text(const CHAR_CELL& cell) { return std::string(cell.text, strnlen(cell.text, 12)); }
std::string Angled(const CHAR_CELL& cell) { return "<" + Text(cell) + ">"; }
std::string Squared(const CHAR_CELL& cell) { return "[" + Text(cell) + "]"; }

bool InSpecificRange(const FamilyProfile& family, const SETTINGS& s, int code) {
  return code >= FirstSpecificCode(family, s) && code <= kLastSpecificKey;
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(int c) { return c >= 'a' && c <= 'z'; }
// strchr also matches the terminating NUL, so without the lower bound a 0 would belong to every
// set; the upper bound stops larger codes from being narrowed to a char that matches.
bool OneOf(int c, const char* set) { return c > 0 && c < 256 && std::strchr(set, c) != nullptr; }

}  // namespace

std::string MarkIfChanged(int a, int b) { return a != b ? "* " : "  "; }
std::string MarkIfTextChanged(std::string_view a, std::string_view b) {
  return a != b ? "* " : "  ";
}

std::string FormatCharCells(const FamilyProfile& family, const SETTINGS& s, const CHAR_CELL* cells,
                            int count) {
  const bool transferOn = IsSpecificTransferOn(s);
  std::string out;
  for (int i = 0; i < count && cells[i].code != kCellEnd; ++i) {
    const CHAR_CELL& c = cells[i];
    // With the transfer on and 229 as the first specific key, 230 comes out as <name> and 200 as
    // [name].
    if ((c.code >= 0 && c.code <= 32) || c.code == 127 || c.code == kCellNul)
      out += Angled(c);
    else if (c.code >= 128 && c.code <= 255)
      out += transferOn && InSpecificRange(family, s, c.code) ? Angled(c) : Squared(c);
    else
      out += Text(c);
  }
  return out;
}

std::string FormatCharCellsEnd255(const FamilyProfile& family, const SETTINGS& s,
                                  const CHAR_CELL* cells, int count) {
  std::string out;
  for (int i = 0; i < count && cells[i].code != kCellEmpty; ++i) {
    const CHAR_CELL& c = cells[i];
    // The transfer switch plays no part here: a specific key is angled either way, and other codes
    // from 128 up get no brackets.
    if ((c.code >= 0 && c.code <= 32) || c.code == 127 || InSpecificRange(family, s, c.code))
      out += Angled(c);
    else
      out += Text(c);
  }
  return out;
}

std::string FormatCharCellsBlankSpace(const FamilyProfile& family, const SETTINGS& s,
                                      const CHAR_CELL* cells, int count) {
  const bool transferOn = IsSpecificTransferOn(s);
  std::string out;
  for (int i = 0; i < count && cells[i].code != kCellEnd; ++i) {
    const CHAR_CELL& c = cells[i];
    if (c.code == 32)
      out += ' ';
    else if ((c.code >= 0 && c.code < 32) || c.code == 127)
      out += Angled(c);
    else if (c.code >= 128 && c.code <= 254)
      out += transferOn && InSpecificRange(family, s, c.code) ? Angled(c) : Squared(c);
    else
      out += Text(c);
  }
  return out;
}

std::string CharCellsToRawText(const CHAR_CELL* cells, int count) {
  std::string out;
  // The size is tested before each append, so the text stops at exactly 999 bytes.
  for (int i = 0; i < count && cells[i].code != kCellEnd && out.size() < 999; ++i)
    out += static_cast<char>(cells[i].code & 0xFF);
  return out;
}

bool IsValidCharForCodeType(const FamilyProfile& family, int codeType, int ch, bool leadingCheck) {
  // "?" stands for any character in preset data; identification strings
  // (leadingCheck) may not hold it.
  if (ch == '?') return !leadingCheck;
  // The OCR row is known only at run time, from the family, so it cannot be a case label below.
  if (codeType == family.ocrCodeType) return IsDigit(ch) || OneOf(ch, "+-ACENPTX\\");
  switch (codeType) {
    case kUpcaEan13:
    case kUpce:
    case kEan8:
    case kItf:
    case kStf:
      return IsDigit(ch);
    case kCodabar: {
      // A Codabar symbol opens with one of these letters, so the leading check accepts nothing
      // else: "A" passes in both modes, "5" only as preset data.
      const bool startStop = OneOf(ch, "ABCDabcd");
      if (leadingCheck) return startStop;
      return startStop || IsDigit(ch) || OneOf(ch, "$+-./:");
    }
    case kCode39:
      // Code 39 uses the asterisk as its start and stop character.
      if (leadingCheck && ch == '*') return false;
      return IsDigit(ch) || IsUpper(ch) || OneOf(ch, " $%*+-./");
    case kGs1DataBar:
      return IsDigit(ch) || IsUpper(ch) || IsLower(ch) || ch == 0x1D ||
             OneOf(ch, " !\"%&'()*+,-./:;<=>?_");
    case kCode93:
      return ch >= 0 && ch < 0x80;
    default:
      return true;
  }
}

}  // namespace tarnel
