#include "settings/core/image/image_vocab.h"

#include <cstring>

namespace tarnel {
namespace {

constexpr uint8_t kCodeLetters[kSymbologyRows] = {'*', 'Q', 'G', 'Y', 'Z', 'X', 'J',  'A',
                                                  'C', 'B', 'K', 'W', 'N', 'M', 0xA1, 'I',
                                                  'H', 'R', 'V', 'L', '1', 'O'};

constexpr const char* kControlNames[32] = {"NULL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                           "BS",   "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                           "DLE",  "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                           "CAN",  "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

constexpr const char* kAiBefore7003[] = {
    "00",   "01",   "02",   "03",   "04",   "10",   "11",   "12",   "13",   "15",   "17",
    "20",   "21",   "22",   "23n",  "240",  "241",  "250",  "251",  "252",  "30",   "310n",
    "311n", "312n", "313n", "314n", "315n", "316n", "320n", "321n", "322n", "323n", "324n",
    "325n", "326n", "327n", "328n", "329n", "330n", "331n", "332n", "333n", "334n", "335n",
    "336n", "337n", "340n", "341n", "342n", "343n", "344n", "345n", "346n", "347n", "348n",
    "349n", "350n", "351n", "352n", "353n", "354n", "355n", "356n", "357n", "360n", "361n",
    "362n", "363n", "364n", "365n", "366n", "367n", "368n", "369n", "37",   "390n", "391n",
    "392n", "393n", "400",  "401",  "402",  "403",  "410",  "411",  "412",  "413",  "414",
    "415",  "420",  "421",  "422",  "423",  "424",  "425",  "426",  "43",   "7001", "7002"};
constexpr const char* kAiAfter7003[] = {"7030", "7031", "703s", "8001", "8002", "8003", "8004",
                                        "8005", "8006", "8007", "8008", "8018", "8020", "8100",
                                        "8101", "8102", "90",   "91",   "92",   "93",   "94",
                                        "95",   "96",   "97",   "98",   "99"};
constexpr int kBefore = sizeof kAiBefore7003 / sizeof *kAiBefore7003;
constexpr int kAfter = sizeof kAiAfter7003 / sizeof *kAiAfter7003;
static_assert(kBefore + kAfter == 125);

}  // namespace

uint8_t CodeLetterOf(int32_t codeType, int rows) {
  if (codeType < 0 || codeType >= rows || codeType >= kSymbologyRows) return 0;
  return kCodeLetters[codeType];
}

int32_t CodeTypeOfLetter(uint8_t letter, int rows, int32_t missing) {
  for (int i = 0; i < rows && i < kSymbologyRows; ++i)
    if (kCodeLetters[i] == letter) return i;
  return missing;
}

void CellFromByte(CHAR_CELL& cell, int code) {
  // Called for every character of a read image, so no formatting calls.
  std::memset(cell.text, 0, sizeof cell.text);
  if (code < 0 || code > 255) {
    cell.code = kCellEnd;
    return;
  }
  cell.code = code;
  const char* name = nullptr;
  if (code < 32) name = kControlNames[code];
  if (code == 32) name = "SP";
  if (code == 127) name = "DEL";
  if (name) {
    std::memcpy(cell.text, name, std::strlen(name));
  } else if (code < 128) {
    cell.text[0] = static_cast<char>(code);
  } else {
    static constexpr char kHex[] = "0123456789ABCDEF";
    cell.text[0] = kHex[code >> 4];
    cell.text[1] = kHex[code & 15];
  }
}

void ClearCells(CHAR_CELL* cells, int count, int32_t code) {
  for (int i = 0; i < count; ++i) {
    std::memset(cells[i].text, 0, sizeof cells[i].text);
    cells[i].code = code;
  }
}

int CountCellsBeforeEnd(const CHAR_CELL* cells, int capacity) {
  int n = 0;
  while (n < capacity && cells[n].code != kCellEnd) ++n;
  return n;
}

uint8_t CellToByte(const CHAR_CELL& cell) {
  if (cell.code == kCellNul || cell.code == kCellEnd) return 0;
  return static_cast<uint8_t>(cell.code);
}

void CellsToBytes(const CHAR_CELL* cells, int count, uint8_t* bytes) {
  int i = 0;
  for (; i < count && cells[i].code != kCellEnd; ++i) bytes[i] = CellToByte(cells[i]);
  for (; i < count; ++i) bytes[i] = 0;
}

int Gs1AiRowCount(bool with7003) { return kBefore + kAfter + (with7003 ? 1 : 0); }

const char* Gs1AiText(int row, bool with7003) {
  if (row < 0 || row >= Gs1AiRowCount(with7003)) return nullptr;
  if (row < kBefore) return kAiBefore7003[row];
  row -= kBefore;
  if (with7003) {
    if (row == 0) return "7003";
    --row;
  }
  return kAiAfter7003[row];
}

}  // namespace tarnel
