/*
 * Builds the shortened code-type lists by taking the leading rows of the family's full list and
 * then removing the rows the model does not read. Removal goes by full-list index, so it must run
 * from the highest row down. The magic key's list also folds the UPC/EAN rows into one on the way.
 * The prefix search works on a finished list and returns a position in that list, not a row of the
 * full one.
 */
#include "settings/pages/operation/code_type_lists.h"

#include <algorithm>
#include <cctype>

#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

using Names = std::vector<std::string>;

// Up to "Code93"; "ISBT 128" comes with Code 93+ or OCR, "OCR" with OCR.
Names FirstNames(const FamilyProfile& family, const SETTINGS& s) {
  // Rows count from zero, so the number of names is the last wanted row plus one. OCR is tested
  // first because its cut includes the ISBT 128 row as well.
  const int n = s.Head.availOcr ? kOcr + 1 : s.Head.availCode93Plus ? kIsbt128 + 1 : kCode93 + 1;
  Names names;
  for (int i = 0; i < n && i < CodeTypeCount(family); ++i)
    names.emplace_back(CodeTypeName(family, i));
  return names;
}

bool StfRead(const SETTINGS& s) { return s.Standard.availRead != 0; }
bool CodeTypeListsCode32(const SETTINGS& s) { return s.Head.availCode32 != 0; }
bool AztecRead(const SETTINGS& s) {
  return s.Aztec.availFullRead || s.Aztec.availCompactRead || s.Aztec.availRunesRead;
}
bool OlvRead(const SETTINGS& s) { return s.oLV.availSquareRead || s.oLV.availRectRead; }
bool AnyCode(const SETTINGS& s) { return s.Datacmp.availAnyCode != 0; }
bool CodeTypeListsNever(const SETTINGS&) { return false; }

// Rows left out unless the model reads them, highest first so that each
// row still sits at its index of the full list when it is removed.
struct Removal {
  int row;
  bool (*kept)(const SETTINGS&);
};
constexpr Removal kSwitchCodeRemovals[] = {{kStf, StfRead},
                                           {kCode32, CodeTypeListsCode32},
                                           {kAztec, AztecRead},
                                           {kOlv, OlvRead},
                                           {kAnyCode, CodeTypeListsNever}};
constexpr Removal kVerificationRemovals[] = {{kStf, StfRead},
                                             {kCode32, CodeTypeListsCode32},
                                             {kAztec, AztecRead},
                                             {kOlv, OlvRead},
                                             {kAnyCode, AnyCode}};

void Remove(Names& names, const SETTINGS& s, int row, bool (*kept)(const SETTINGS&)) {
  // The size test covers a list that FirstNames cut off before this row; there is nothing to
  // remove then.
  if (!kept(s) && row < static_cast<int>(names.size())) names.erase(names.begin() + row);
}

}  // namespace

Names SwitchCodeNames(const FamilyProfile& family, const SETTINGS& s) {
  Names names = FirstNames(family, s);
  for (const Removal& r : kSwitchCodeRemovals) {
    Remove(names, s, r.row, r.kept);
    // The three UPC/EAN forms become one entry before anything below them goes.
    if (r.row == kCode32 && static_cast<int>(names.size()) > kEan8) {
      // The end of the erased range is exclusive, hence the plus one to take EAN-8 too. Three rows
      // go and one comes back, so later rows move up by two, which is why the higher removals are
      // already done.
      names.erase(names.begin() + kUpcaEan13, names.begin() + kEan8 + 1);
      names.insert(names.begin() + kUpcaEan13, kUpcEanGroupName);
    }
  }
  return names;
}

Names VerificationCodeNames(const FamilyProfile& family, const SETTINGS& s) {
  Names names = FirstNames(family, s);
  for (const Removal& r : kVerificationRemovals) Remove(names, s, r.row, r.kept);
  return names;
}

int FindEntryByPrefix(const Names& names, const std::string& prefix) {
  if (prefix.empty()) return -1;
  // The unsigned parameter matters: std::tolower is undefined for negative values, which a plain
  // char can hold.
  auto lower = [](unsigned char c) { return std::tolower(c); };
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& n = names[i];
    if (n.size() >= prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), n.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); }))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tarnel
