#pragma once
// Symbology list: the index is the code type stored in settings and files.
#include <string_view>

namespace tarnel {

inline constexpr int kCodeTypeNone = -1;
inline constexpr int kCodeTypeAnyUpcEan = -2;  // reading test only
inline constexpr int kCodeTypePassport = -3;   // reading test only

// Code types of the full (family-D) list.
enum CodeType : int {
  kAnyCode = 0,
  kQr,
  kOlv,
  kPdf417,
  kDataMatrix,
  kMaxiCode,
  kAztec,
  kUpcaEan13,
  kUpce,
  kEan8,
  kCode128,
  kGs1_128,
  kCodabar,
  kCode39,
  kCode32,
  kItf,
  kStf,
  kGs1DataBar,
  kGs1Composite,
  kCode93,
  kIsbt128,
  kOcr
};

// Row of the active family's longer list (with "OCR"), -1 when none matches
// (exact, case-sensitive).
int FindCodeNameIndex(std::string_view name);
// The same on the list without "OCR".
int FindCodeNameIndexNoOcr(std::string_view name);
// Name of a code type of the longer list, empty when out of range.
std::string_view CodeTypeName(int codeType);
int CodeTypeCount();  // rows of the longer list

}  // namespace tarnel
