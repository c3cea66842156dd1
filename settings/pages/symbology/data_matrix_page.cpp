// Data Matrix page: square and rectangular symbols are one code type read in
// two shapes, each with a readable range of code numbers and a table of the
// sizes the numbers stand for; multiple reading with the service options.
#include <array>
#include <string>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/grid_table.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {
namespace {

// Ids of the two grids, kept at file level apart from the other control ids, which are local to
// the page function. Like those they count only within this page; the Composite page uses 1228 for
// a group box.
constexpr int kSquareTable = 1027, kRectTable = 1228;
// The two column headings. The page function also hands them to GridTable along with each table,
// so a heading added in Look has to be added there as well.
constexpr int kTextCodeNo = 10436, kTextSize = 10437;
// Text id of the static line under the multiple reading options.
constexpr int kUncarriedNote = 19954;

// The square ECC 200 sizes in code-number order.
constexpr std::array<int, 24> kSquareSizes = {10, 12, 14, 16, 18, 20, 22, 24, 26,  32,  36,  40,
                                              44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
// Kept as text because the two sides differ, unlike the square sizes. Index 0 is code number 1.
// The list must hold six entries: a shorter one would leave null pointers at the end, and
// RectTable assigns each entry to a std::string.
constexpr std::array<const char*, 6> kRectSizes = {"8x18",  "8x32",  "12x26",
                                                   "12x36", "16x36", "16x48"};

// Prepares what both tables share: the measurements, an empty grid of seven rows and the heading
// row. The column count must be even, because headings are written in pairs and an odd count would
// write past the end of the row. The callers pass 8 and 2.
GridContents Look(int cols) {
  GridContents g;
  // Row 0 holds the headings, so the data starts at row 1 in both tables.
  g.fixedRows = 1;
  g.fixedCols = 0;
  g.colWidth = 970;
  g.rowHeight = 230;
  g.alignment = 4;
  // Seven rows are one heading and six rows of data. The cells must exist before the loops here
  // and in the callers index into them.
  g.cells.assign(7, std::vector<std::string>(cols));
  // Steps over one pair at a time. With 8 columns the code number heading lands in columns 0, 2, 4
  // and 6 and the size heading in the column to the right of each.
  for (int c = 0; c < cols; c += 2) {
    g.cells[0][c] = LoadResString(kTextCodeNo);
    g.cells[0][c + 1] = LoadResString(kTextSize);
  }
  return g;
}

// Four pairs of columns: code numbers 1-6, 7-12, 13-18, 19-24 and their sizes.
GridContents SquareTable() {
  // Four pairs of columns with six data rows each give exactly the 24 places needed.
  GridContents g = Look(8);
  for (int i = 0; i < 24; ++i) {
    // Fills downwards, then moves on by one pair. For i = 7 the row is 7 % 6 + 1 = 2 and the
    // column 7 / 6 * 2 = 2, which holds code number 8 and the size 24x24. The last one, i = 23,
    // lands in row 6, column 6. Integer division has to come before the multiplication.
    const int row = i % 6 + 1, col = i / 6 * 2;
    // Code numbers start at 1 while the array starts at 0.
    g.cells[row][col] = std::to_string(i + 1);
    // Only one side is stored, since both sides of a square symbol are equal.
    g.cells[row][col + 1] = std::to_string(kSquareSizes[i]) + "x" + std::to_string(kSquareSizes[i]);
  }
  return g;
}

// Six sizes fit into one pair of columns, so no wrapping is needed. Code number 4 sits in row 4
// beside 12x36.
GridContents RectTable() {
  GridContents g = Look(2);
  for (int i = 0; i < 6; ++i) {
    g.cells[i + 1][0] = std::to_string(i + 1);
    g.cells[i + 1][1] = kRectSizes[i];
  }
  return g;
}

}  // namespace

// Builds the page once and returns the same object on each call. The two shapes have their own
// radios, ranges, tables and gates, and come together in the icon and in the sibling readings at
// the end of the bindings.
const PageDeclaration& DataMatrixPage() {
  using G = GroupRefs<&SETTINGS::DataMatrix>;
  // The two reading fields are named because each is used three times: for its radios, for the
  // page icon and for the sibling readings.
  constexpr auto kSquare = G::Field<&DataMatrixValues::readSquare>();
  constexpr auto kRect = G::Field<&DataMatrixValues::readRect>();
  // One type for both shapes, which is why the readings are declared as siblings and not as two
  // separate rows.
  constexpr int kCodeType = 4;
  constexpr int kSquareGroup = 1220, kSquareOff = 1222, kSquareOn = 1223;
  constexpr int kSquareCodes = 1140, kSquareMinLabel = 1217, kSquareMaxLabel = 1216;
  // The range is 1 to 24, matching the entries of kSquareSizes. If a size is added, the range, the
  // loop in SquareTable and its grid of 6 by 4 places must grow together.
  constexpr int kSquareMin = 1218, kSquareMax = 1219;
  constexpr int kRectGroup = 1221, kRectOff = 1047, kRectOn = 1048;
  constexpr int kRectCodes = 1141, kRectMinLabel = 1224, kRectMaxLabel = 1225;
  // The range is 1 to 6, matching kRectSizes, so these boxes are declared with 1 as their last
  // value where the square ones have 2.
  constexpr int kRectMin = 1226, kRectMax = 1227;
  // These radios are bound to a record field but also gated by a condition that never holds, so
  // the user cannot change the choice here.
  constexpr int kMultiGroup = 1271, kMultiOff = 1006, kMultiOne = 1007, kMultiTwo = 1008;
  constexpr int kMultiNote = 1272;
  // Reading and code range have separate availability flags for each shape, so one can be shown
  // without the other. Each size table is gated together with the range boxes it explains, because
  // the numbers in those boxes mean little without it.
  static const PageDeclaration page{
      .id = PageId::DataMatrix,
      .className = "CFrameDataMatrix",
      .dialogId = 173,
      .treeTextId = 10509,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::Own,
      .icon = {{kSquare, kRect}},
      .widthDu = 345,
      .heightDu = 290,
      .controls = {{kSquareGroup, ControlKind::GroupBox, 10431, 0, 0, 150, 34},
                   {kSquareOff, ControlKind::Radio, 10221, 9, 10, 80, 10},
                   {kSquareOn, ControlKind::Radio, 10222, 9, 21, 80, 10},
                   {kSquareCodes, ControlKind::GroupBox, 10432, 156, 0, 184, 46},
                   {kSquareMinLabel, ControlKind::Static, 10433, 165, 15, 130, 8},
                   {kSquareMin, ControlKind::NumberBox, 0, 306, 13, 24, 12, 2},
                   {kSquareMaxLabel, ControlKind::Static, 10434, 165, 30, 130, 8},
                   {kSquareMax, ControlKind::NumberBox, 0, 306, 28, 24, 12, 2},
                   {kSquareTable, ControlKind::Grid, 0, 0, 51, 340, 64},
                   {kRectGroup, ControlKind::GroupBox, 10435, 0, 120, 150, 34},
                   {kRectOff, ControlKind::Radio, 10221, 9, 130, 80, 10},
                   {kRectOn, ControlKind::Radio, 10222, 9, 141, 80, 10},
                   {kRectCodes, ControlKind::GroupBox, 10432, 156, 120, 184, 46},
                   {kRectMinLabel, ControlKind::Static, 10433, 165, 135, 130, 8},
                   {kRectMin, ControlKind::NumberBox, 0, 306, 133, 24, 12, 1},
                   {kRectMaxLabel, ControlKind::Static, 10434, 165, 150, 130, 8},
                   {kRectMax, ControlKind::NumberBox, 0, 306, 148, 24, 12, 1},
                   {kRectTable, ControlKind::Grid, 0, 0, 159, 90, 64},
                   {kMultiGroup, ControlKind::GroupBox, 11213, 156, 171, 184, 56},
                   {kMultiOff, ControlKind::Radio, 10221, 165, 181, 160, 10},
                   {kMultiOne, ControlKind::Radio, 11214, 165, 192, 160, 10},
                   {kMultiTwo, ControlKind::Radio, 11215, 165, 203, 160, 10},
                   {kMultiNote, ControlKind::Static, kUncarriedNote, 165, 215, 170, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 230, 330, 40}},
      .bindings = {Radios({kSquareOff, kSquareOn}, kSquare), Radios({kRectOff, kRectOn}, kRect),
                   Radios({kMultiOff, kMultiOne, kMultiTwo},
                          G::Field<&DataMatrixValues::multipleReading>()),
                   DigitPair({kSquareMin, kSquareMax, G::Field<&DataMatrixValues::squareMinCode>(),
                              G::Field<&DataMatrixValues::squareMaxCode>(), 1, 24}),
                   DigitPair({kRectMin, kRectMax, G::Field<&DataMatrixValues::rectMinCode>(),
                              G::Field<&DataMatrixValues::rectMaxCode>(), 1, 6}),
                   GridTable(kSquareTable, SquareTable, {kTextCodeNo, kTextSize}),
                   GridTable(kRectTable, RectTable, {kTextCodeNo, kTextSize}),
                   Gate({kSquareGroup, kSquareOff, kSquareOn},
                        WhenAvail({G::Avail<&DataMatrixAvail::availReadSquare>()}), GateMode::Hide),
                   Gate({kSquareCodes, kSquareMinLabel, kSquareMaxLabel, kSquareMin, kSquareMax,
                         kSquareTable},
                        WhenAvail({G::Avail<&DataMatrixAvail::availCodeSquare>()}), GateMode::Hide),
                   Gate({kRectGroup, kRectOff, kRectOn},
                        WhenAvail({G::Avail<&DataMatrixAvail::availReadRect>()}), GateMode::Hide),
                   Gate({kRectCodes, kRectMinLabel, kRectMaxLabel, kRectMin, kRectMax, kRectTable},
                        WhenAvail({G::Avail<&DataMatrixAvail::availCodeRect>()}), GateMode::Hide),
                   ServiceOptionsGate({kMultiGroup, kMultiOff, kMultiOne, kMultiTwo, kMultiNote},
                                      WhenAvail({G::Avail<&DataMatrixAvail::availMultiread>()}),
                                      Never()),
                   // No byte of the reader's parameters carries multiple reading.
                   Gate({kMultiOff, kMultiOne, kMultiTwo}, Never()),
                   SiblingReadings(kCodeType,
                                   {{kSquareOff, kSquareOn, kSquare}, {kRectOff, kRectOn, kRect}},
                                   true)},
  };
  return page;
}

}  // namespace tarnel
