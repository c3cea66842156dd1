#pragma once
// Symbology list: the index is the code type stored in settings and files.
#include <string_view>

#include "settings/core/family_profile.h"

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

// Row of the family's longer list (with "OCR"), -1 when none matches
// (exact, case-sensitive).
int FindCodeNameIndex(const FamilyProfile& family, std::string_view name);
// The same on the list without "OCR".
int FindCodeNameIndexNoOcr(const FamilyProfile& family, std::string_view name);
// Name of a code type of the longer list, empty when out of range.
std::string_view CodeTypeName(const FamilyProfile& family, int codeType);
int CodeTypeCount(const FamilyProfile& family);  // rows of the longer list

}  // namespace tarnel
