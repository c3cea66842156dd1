#pragma once
// The character tables of the pickers: which code each cell stands for and
// the text it shows. Columns carry the high hexadecimal digit, rows the low
// one; a cell of a code that may not be picked shows an empty text.
#include <string>
#include <vector>

#include "settings/core/family_profile.h"

namespace tarnel {

// What the caller allows in a picker.
struct PickerOptions {
  int capacity = 1;      // cells of the caller's string (1 to 10)
  int codeType = -1;     // validity rule of this code type, -1 none
  bool heading = false;  // heading mode of the rule; offers the wild card
  bool end255 = false;   // the string ends with, and is padded with, 255
  bool tableSwitch = false;
  bool specialAvailable = false;  // the model and interface offer special keys
  bool homeEnd = false;           // the model's HOME/END keys
  bool backSpace = false;         // the model's BackSpace key
};

// The first special-key code the flags offer: 228, 229 or 231 (the last is 253).
int FirstSpecialCode(bool homeEnd, bool backSpace);
bool IsSpecialCode(int code, bool homeEnd, bool backSpace);

class CharTable {
 public:
  CharTable(int firstCode, int codeColumns) : first_(firstCode), texts_(codeColumns * 16) {}
  int CodeColumns() const { return static_cast<int>(texts_.size()) / 16; }
  // Column and row from 1; -1 outside the table.
  int Code(int column, int row) const;
  std::string Text(int column, int row) const;
  void SetText(int code, std::string text);
  std::string ColumnHead(int column) const;  // "%X" of the high digit
  static std::string RowHead(int row);       // "%X" of the low digit

 private:
  int first_;
  std::vector<std::string> texts_;
};

// The texts of the rule for one code: its plain name when the rule accepts
// it, else empty.
std::string PlainPickName(const FamilyProfile& family, int codeType, int code, bool heading);

// The single-string picker's basic table: codes 0 to 255 (0 to 127 in the
// 255-terminated form, widened to 16 columns while key names are shown);
// special characters carry their key names while `keyNames` is set.
CharTable BasicCharTable(const FamilyProfile& family, const PickerOptions& options, bool keyNames);
// Codes 224 to 255, key names only where the model offers the key.
CharTable SpecialKeyTable(bool homeEnd, bool backSpace);
// The pair picker's two tables: codes 0 to 127 and 128 to 255.
CharTable PairCharTable(const FamilyProfile& family, int codeType, bool heading, bool high);
// The code-mark picker's table: every code, key names while `keyNames`.
CharTable MarkCharTable(bool keyNames, int firstSpecial);

}  // namespace tarnel
