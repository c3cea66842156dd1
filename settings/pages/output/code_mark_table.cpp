/*
 * Turns a fixed table of code types into what the code-mark grid shows: the rows a model lists,
 * their names and their marks. ListedCodeMarkRows filters the table by the model's flags and
 * returns table indexes, which CodeMarkRowName and CodeMarkText then take. Marks of types 0 to 3
 * come from the table itself, those of type 4 from cells the caller passes in, found by the same
 * index. No state is kept between calls.
 */
#include "settings/pages/output/code_mark_table.h"

#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

// What a row needs before it is listed; Holds maps each value to flags of the record, so a new
// value needs a case there.
enum Condition {
  Always,
  Stf,
  Ascii,
  Code32,
  OlvSquare,
  OlvRect,
  OlvEdit,
  Aztec,
  Ocr,
  Tessik,
  Isbt
};

// A row needs either a text id or a fixed name: with textId 0, CodeMarkRowName builds a string
// from `name`, which then must not be null.
struct Row {
  int textId;        // 0: the fixed name
  const char* name;  // fixed in both languages
  Condition when;
  const char* marks[kMarkTypes];  // nullptr: "Note 2"
  bool user;                      // the user's table has a mark for it
};

// The order is part of the data: a row's index also places its four cells in the user's table.
// Moving or inserting a row would attach marks already stored to other code types.
constexpr Row kRows[] = {
    {10001, nullptr, Always, {"A", "A", "A", "]X0"}, true},
    {10002, nullptr, Always, {"C", "E", "A", "]X0"}, true},
    {10003, nullptr, Always, {"A", "F", "A", "]E0"}, true},
    {10004, nullptr, Always, {"B", "FF", "A", "]E4"}, true},
    {10005, nullptr, Always, {"A", "A", "A", "]X3"}, true},
    {10006, nullptr, Always, {"A", "A", "A", "]X3"}, true},
    {10007, nullptr, Always, {"C", "E", "A", "]X3"}, true},
    {10008, nullptr, Always, {"C", "E", "A", "]X3"}, true},
    {10009, nullptr, Always, {"A", "F", "A", "]E3"}, true},
    {10010, nullptr, Always, {"A", "F", "A", "]E3"}, true},
    {10011, nullptr, Always, {"B", "FF", "A", "]E5"}, true},
    {10012, nullptr, Always, {"B", "FF", "A", "]E6"}, true},
    {10723, nullptr, Always, {"-", "-", "-", "]X1"}, false},
    {10724, nullptr, Always, {"-", "-", "-", "]X2"}, false},
    {10727, nullptr, Always, {"-", "-", "-", "]E1"}, false},
    {10728, nullptr, Always, {"-", "-", "-", "]E2"}, false},
    {10013, nullptr, Stf, {"H", "H", "G", "]R0"}, true},
    {10014, nullptr, Stf, {"H", "H", "G", "]S0"}, true},
    {10015, nullptr, Always, {"I", "I", "F", "]Im"}, true},
    {10016, nullptr, Always, {"M", "M", "B", "]Am"}, true},
    {0, "Code 39 Full ASCII", Ascii, {"M", "M", "B", "]Am"}, true},
    {0, "Code 32 (PARAF)", Code32, {"M", "M", "B", "]X0"}, true},
    {10018, nullptr, Always, {"N", "N", "C", "]Fm"}, true},
    {10019, nullptr, Always, {"L", "L", "E", "]G0"}, true},
    {10020, nullptr, Always, {"K", "K", "D", "]Cm"}, true},
    {11651, nullptr, Always, {"W", "W", "K", "]C1"}, true},
    {11645, nullptr, Always, {"R", "R", "R", "]e0"}, true},
    {11657, nullptr, Always, {"V", "V", "T", "]e0"}, true},
    {11655, nullptr, Always, {"V", "V", "T", "]e0"}, true},
    {11420, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11421, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11422, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11423, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11424, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11425, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11426, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11427, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11428, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11429, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11430, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {11431, nullptr, Always, {"V", "V", "T", nullptr}, true},
    {10552, nullptr, Always, {"Q", "Q", "P01", "]Qm"}, true},
    {10553, nullptr, Always, {"Q", "Q", "P01", "Q"}, true},
    {10554, nullptr, Always, {"S", "S", "P01", "S"}, true},
    {10555, nullptr, Always, {"Q", "Q", "P01", "]Qm"}, true},
    {0, "VEQA", Always, {"Q", "Q", "Q", "Q"}, true},
    {10733, nullptr, Always, {"Y", "Y", "X", "]L0"}, true},
    {10734, nullptr, Always, {"Y", "Y", "X", "]L0"}, true},
    {10556, nullptr, Always, {"Z", "Z", "P00", "]dm"}, true},
    {10557, nullptr, Always, {"Z", "Z", "P00", "]dm"}, true},
    {10510, nullptr, Always, {"X", "X", "P02", "]Um"}, true},
    {11537, nullptr, OlvSquare, {"G", "G", "G", "]Qm"}, true},
    {11538, nullptr, OlvRect, {"G", "G", "G", "]Qm"}, true},
    {11539, nullptr, OlvEdit, {"S", "S", "S", "]Qm"}, true},
    {11540, nullptr, OlvEdit, {"G", "G", "G", "]Qm"}, true},
    {11548, nullptr, Aztec, {"J", "J", "z", "]zm"}, true},
    {10745, nullptr, Ocr, {"O", "O", "O", "]o2"}, true},
    {11876, nullptr, Tessik, {"D", "D", "PJX", "]Qm"}, true},
    {12004, nullptr, Isbt, {"K", "K", "D", "]C0"}, true},
    {12005, nullptr, Isbt, {"K", "K", "D", "]C4"}, true},
};
// ListedCodeMarkRows loops up to kCodeMarkTypes, so a row added or dropped without changing that
// constant stops the build here.
static_assert(std::size(kRows) == kCodeMarkTypes);

bool Holds(Condition c, const SETTINGS& s) {
  switch (c) {
    case Always:
      return true;
    case Stf:
      return s.Standard.availRead == 1;
    case Ascii:
      return s.Head.availCode39ascii != 0;
    case Code32:
      return s.Head.availCode32 != 0;
    case OlvSquare:
      return s.oLV.availSquareRead == 1;
    case OlvRect:
      return s.oLV.availRectRead == 1;
    case OlvEdit:
      // Decides two rows, 11539 and 11540, which appear or vanish together.
      return s.oLV.availOlvEdit == 1;
    case Aztec:
      // One row stands for both sizes, so being able to read either is enough.
      return s.Aztec.availFullRead == 1 || s.Aztec.availCompactRead == 1;
    case Ocr:
      return s.Head.availOcr == 1;
    case Tessik:
      return s.TessikCode.availRead == 1;
    case Isbt:
      return s.ISBT128.availRead != 0;
  }
  // Reached only by a value that is none of the enumerators; such a row would not be listed.
  return false;
}

}  // namespace

std::vector<int> ListedCodeMarkRows(const SETTINGS& s) {
  std::vector<int> rows;
  for (int i = 0; i < kCodeMarkTypes; ++i)
    if (Holds(kRows[i].when, s)) rows.push_back(i);
  return rows;
}

// `row` is not checked and has to be an index that ListedCodeMarkRows can return.
std::string CodeMarkRowName(int row) {
  const Row& r = kRows[row];
  return r.textId ? LoadResString(r.textId) : r.name;
}

// For type 4, `userMarks` must not be null unless the row has no user mark. A type of -1 would
// also pass the fixed columns and reach the user's cells, so the caller rules it out first, as
// TableRows does.
std::string CodeMarkText(const FamilyProfile& family, const SETTINGS& s, const CHAR_CELL* userMarks,
                         int row, int type) {
  const Row& r = kRows[row];
  // A null mark becomes a loaded text. The row with text 11420 gives "T" under type 2 and that
  // text under type 3.
  if (type >= 0 && type < kMarkTypes) return r.marks[type] ? r.marks[type] : LoadResString(12185);
  // Four rows have no user mark and show a dash; they return before `userMarks` is touched.
  if (!r.user) return "-";
  // The user's marks: four cells per code type, two of them shown unless
  // the model sends four.
  const int shown = s.Markdig.availUsercodemark4 ? 4 : 2;
  std::string text;
  // The step between rows stays four cells even when two are shown: row 2 starts at cell 8 and
  // shows cells 8 and 9, or 8 to 11 on a model that sends four.
  for (int k = 0; k < shown; ++k)
    text += FormatCharCellsBlankSpace(family, s, &userMarks[row * 4 + k], 1);
  return text;
}

}  // namespace tarnel
