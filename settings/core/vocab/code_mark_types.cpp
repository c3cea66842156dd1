/*
 * Holds the code types with their default marks and turns a row's preset into the values of its
 * four planes. One 60-row table serves the families: D uses it whole, B views its first 56 rows,
 * and A copies those 56 and adds one of its own. Since the row index decides which mark cells a
 * type owns, inserting or reordering rows changes the meaning of stored marks.
 */
#include "settings/core/vocab/code_mark_types.h"

#include <array>

namespace tarnel {
namespace {

constexpr std::array<CodeMarkType, 60> kRowsD = {{
    {"UPC-A", "A", "A"},
    {"UPC-E", "C", "E"},
    {"EAN-13", "A", "F"},
    {"EAN-8", "B", "FF"},
    {"UPC-A 2桁のアドオン付き(結合)", "A", "A"},
    {"UPC-A 5桁のアドオン付き(結合)", "A", "A"},
    {"UPC-E 2桁のアドオン付き(結合)", "C", "E"},
    {"UPC-E 5桁のアドオン付き(結合)", "C", "E"},
    {"EAN-13 2桁のアドオン付き(結合)", "A", "F"},
    {"EAN-13 5桁のアドオン付き(結合)", "A", "F"},
    {"EAN-8 2桁のアドオン付き(結合)", "B", "FF"},
    {"EAN-8 5桁のアドオン付き(結合)", "B", "FF"},
    {"UPC-A, UPC-E 2桁のアドオン付き(分離)", "-", "-"},
    {"UPC-A, UPC-E 5桁のアドオン付き(分離)", "-", "-"},
    {"EAN-13, EAN-8 2桁のアドオン付き(分離)", "-", "-"},
    {"EAN-13, EAN-8 5桁のアドオン付き(分離)", "-", "-"},
    {"Standard 2 of 5 (short)", "H", "H"},
    {"Standard 2 of 5 (normal)", "H", "H"},
    {"Interleved 2 of 5 (ITF)", "I", "I"},
    {"Code 39", "M", "M"},
    {"Code 39 Full ASCII", "M", "M"},
    {"Code 32 (PARAF)", "M", "M"},
    {"Codabar (NW-7)", "N", "N"},
    {"Code 93", "L", "L"},
    {"Code 128", "K", "K"},
    {"EAN-128", "W", "W"},
    {"RSS", "R", "R"},
    {"RSS COMPOSITE(結合)", "V", "V"},
    {"EAN-128 COMPOSITE(結合)", "V", "V"},
    {"EAN-13 COMPOSITE(結合)", "V", "V"},
    {"EAN-13 Addon2COMPOSITE(結合)", "V", "V"},
    {"EAN-13 Addon5COMPOSITE(結合)", "V", "V"},
    {"EAN-8 COMPOSITE(結合)", "V", "V"},
    {"EAN-8 Addon2COMPOSITE(結合)", "V", "V"},
    {"EAN-8 Addon5COMPOSITE(結合)", "V", "V"},
    {"UPC-A COMPOSITE(結合)", "V", "V"},
    {"UPC-A Addon2COMPOSITE(結合)", "V", "V"},
    {"UPC-A Addon5COMPOSITE(結合)", "V", "V"},
    {"UPC-E COMPOSITE(結合)", "V", "V"},
    {"UPC-E Addon2COMPOSITE(結合)", "V", "V"},
    {"UPC-E Addon5COMPOSITE(結合)", "V", "V"},
    {"QR", "Q", "Q"},
    {"マイクロQR", "Q", "Q"},
    {"連結モードQR(未編集)", "S", "S"},
    {"連結モード(編集)", "Q", "Q"},
    {"VEQA", "Q", "Q"},
    {"PDF417", "Y", "Y"},
    {"マイクロPDF417", "Y", "Y"},
    {"DataMatrix(正方形)", "Z", "Z"},
    {"DataMatrix(長方形)", "Z", "Z"},
    {"MaxiCode", "X", "X"},
    {"oLV(正方形)", "G", "G"},
    {"oLV(長方形)", "G", "G"},
    {"連結モードoLV(未編集)", "S", "S"},
    {"連結モード(編集)", "G", "G"},
    {"Aztec", "J", "J"},
    {"OCR", "O", "O"},
    {"Tessik", "D", "D"},
    {"ISBT-128(単独)", "K", "K"},
    {"ISBT-128(連結)", "K", "K"},
}};

// Family A: the shared rows 0..55, then rMQR.
constexpr std::array<CodeMarkType, 57> MakeRowsA() {
  // Runs at compile time. Row 56 is rMQR here but OCR in family D, so an index from there on must
  // be read with the family's own table.
  std::array<CodeMarkType, 57> rows{};
  for (int i = 0; i < 56; ++i) rows[i] = kRowsD[i];
  rows[56] = {"rMQR", "Q", "Q"};
  return rows;
}
constexpr std::array<CodeMarkType, 57> kRowsA = MakeRowsA();

}  // namespace

// `slot` is not range-checked and must be a valid row of `types`. For EAN-8, row 3, the first
// preset "B" gives {66, 255, 255, 255} and the second, "FF", gives {70, 70, 255, 255}. The "-" of
// rows 12 to 15 is an ordinary character and gives 45, not an empty plane.
PresetMarks PresetMarksOf(std::span<const CodeMarkType> types, int slot, bool second) {
  constexpr int kEmptyCell = 255;
  PresetMarks marks{{kEmptyCell, kEmptyCell, kEmptyCell, kEmptyCell}};
  const CodeMarkType& type = types[static_cast<size_t>(slot)];
  const char* preset = second ? type.secondMark : type.firstMark;
  // Stops at the terminator or after two characters. The cast through unsigned char keeps bytes
  // above 127 from turning negative.
  for (int k = 0; k < 2 && preset[k] != 0; ++k)
    marks.plane[k] = static_cast<unsigned char>(preset[k]);
  return marks;
}

// The spans view tables with static storage, so callers may keep them.
std::span<const CodeMarkType> CodeMarkTypesD() { return kRowsD; }
std::span<const CodeMarkType> CodeMarkTypesA() { return kRowsA; }
std::span<const CodeMarkType> CodeMarkTypesB() { return std::span(kRowsD).first(56); }

}  // namespace tarnel
