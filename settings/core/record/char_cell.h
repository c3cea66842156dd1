#pragma once
// One cell of a user character string in the settings record.
#include <cstdint>

namespace tarnel {

struct CHAR_CELL {
  char text[12];  // NUL-terminated display name, at most 11 characters
  int32_t code;   // 0..255 byte, 255 empty, 256 end, 257 NUL written as 0
};

inline constexpr int32_t kCellEmpty = 255;
inline constexpr int32_t kCellEnd = 256;
inline constexpr int32_t kCellNul = 257;

// Head name widths (characters, one more for the terminator).
inline constexpr int kHeadNameChars = 8 + 1;
inline constexpr int kHeadRewriteChars = 10 + 1;
inline constexpr int kPathChars = 260;
inline constexpr int kConnectDataChars = 260;
// Code ID marks: four cells per row of the family's code-type table (60 rows
// in family D; the smaller families use a prefix of this area).
inline constexpr int kCodeMarkTypes = 60;
inline constexpr int kCodeMarkCells = kCodeMarkTypes * 4;

// One line record of multi-line reading.
struct StackedLine {
  int32_t code;  // index into the 22-row symbology list, -1 none
  CHAR_CELL heading[2];
  int32_t minDigits;
  int32_t maxDigits;
  int32_t spare;  // no page shows it
};

}  // namespace tarnel
