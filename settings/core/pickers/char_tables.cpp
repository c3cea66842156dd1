/*
 * Fills the grids of character names that the pickers show. Each builder makes a CharTable for a
 * code range and writes names by code through SetText; cells it leaves out stay empty. Text and
 * Code then read the grid by column and row. PlainPickName applies the code type's validity rule,
 * and IsSpecialCode decides which key names the model's flags allow.
 */
#include "settings/core/pickers/char_tables.h"

#include <cstdio>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/vocab/char_names.h"

namespace tarnel {
namespace {

std::string Hex(int digit) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%X", digit);
  return buf;
}

std::string PlainName(int code) {
  return code < 128 ? ControlCharName(code) : ExtendedCharName(code);
}

}  // namespace

int FirstSpecialCode(bool homeEnd, bool backSpace) {
  // BackSpace decides first, so homeEnd makes no difference once it is set.
  if (backSpace) return 228;
  return homeEnd ? 229 : 231;
}

bool IsSpecialCode(int code, bool homeEnd, bool backSpace) {
  return code >= FirstSpecialCode(homeEnd, backSpace) && code <= kLastSpecificKey;
}

int CharTable::Code(int column, int row) const {
  if (column < 1 || column > CodeColumns() || row < 1 || row > 16) return -1;
  // Codes run down a column before moving right: in a table from 224, column 2, row 5 is 224 + 16
  // + 4 = 244, hexadecimal F4.
  return first_ + (column - 1) * 16 + (row - 1);
}

std::string CharTable::Text(int column, int row) const {
  const int code = Code(column, row);
  return code < 0 ? std::string() : texts_[code - first_];
}

// A code outside the table is ignored.
void CharTable::SetText(int code, std::string text) {
  const int i = code - first_;
  if (i >= 0 && i < static_cast<int>(texts_.size())) texts_[i] = std::move(text);
}

// For a table from 224, column 1 gives 224 / 16 = 14, shown as "E".
std::string CharTable::ColumnHead(int column) const { return Hex(first_ / 16 + column - 1); }
std::string CharTable::RowHead(int row) { return Hex(row - 1); }

std::string PlainPickName(const FamilyProfile& family, int codeType, int code, bool heading) {
  return IsValidCharForCodeType(family, codeType, code, heading) ? PlainName(code) : std::string();
}

CharTable BasicCharTable(const FamilyProfile& family, const PickerOptions& o, bool keyNames) {
  const int lastPlain = o.end255 ? 127 : 255;
  // With key names shown in the 255-terminated form, the table has 16 columns although plain names
  // stop at 127; codes from 128 up stay empty except for the offered keys.
  CharTable table(0, o.end255 && !keyNames ? 8 : 16);
  for (int code = 0; code <= lastPlain; ++code)
    table.SetText(code, PlainPickName(family, o.codeType, code, o.heading));
  // This runs after the plain names so that a key name replaces the plain one in its cell. The
  // validity rule is not asked for these codes.
  if (keyNames)
    for (int code = 224; code <= 255; ++code)
      if (IsSpecialCode(code, o.homeEnd, o.backSpace)) table.SetText(code, SpecificCharName(code));
  return table;
}

CharTable SpecialKeyTable(bool homeEnd, bool backSpace) {
  // Two columns hold 224 to 255; codes below the first offered key and above the last one stay
  // empty.
  CharTable table(224, 2);
  for (int code = 224; code <= 255; ++code)
    if (IsSpecialCode(code, homeEnd, backSpace)) table.SetText(code, SpecificCharName(code));
  return table;
}

CharTable PairCharTable(const FamilyProfile& family, int codeType, bool heading, bool high) {
  const int first = high ? 128 : 0;
  CharTable table(first, 8);
  for (int code = first; code < first + 128; ++code)
    table.SetText(code, PlainPickName(family, codeType, code, heading));
  return table;
}

// No validity rule is asked here, so every code gets a name. The caller passes the first special
// code itself, for example from FirstSpecialCode.
CharTable MarkCharTable(bool keyNames, int firstSpecial) {
  CharTable table(0, 16);
  for (int code = 0; code < 256; ++code) {
    const bool key = keyNames && code >= firstSpecial && code <= kLastSpecificKey;
    table.SetText(code, key ? SpecificCharName(code) : PlainName(code));
  }
  return table;
}

}  // namespace tarnel
