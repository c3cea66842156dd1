#include "settings/pages/family_a/switch_code_names.h"

#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/operation/code_type_lists.h"

namespace tarnel::family_a {
namespace {

// Rows of family A's list: "Code93" is the twentieth, "OCR" follows it.
constexpr int kUpToStf = 17, kUpToComposite = 19, kUpToCode93 = 20, kUpToOcr = 21;

struct ListForm {
  bool grouped = false;           // UPC/EAN as one entry
  bool ocrListed = true;          // "OCR" ends the list on OCR models
  bool anyCodeByModel = true;     // "Any Code" only where the model reads any code
  bool ocrReachesCode93 = false;  // unlisted, "OCR" still lists up to "Code93"
};

int Listed(const SETTINGS& s, const ListForm& form) {
  if (s.Head.availOcr && form.ocrListed) return kUpToOcr;
  if (s.Head.availCode93Plus || (s.Head.availOcr && form.ocrReachesCode93)) return kUpToCode93;
  if (s.FamilyA.availRssCmpsScrt) return kUpToComposite;
  return kUpToStf;
}

bool AztecOffered(const SETTINGS& s) {
  return s.Aztec.availFullRead || s.Aztec.availCompactRead || s.Aztec.availRunesRead;
}

// The first rows by the optional symbologies, less the rows the model does
// not read.
std::vector<std::string> ListedNames(const FamilyProfile& family, const SETTINGS& s,
                                     const ListForm& form) {
  std::vector<std::string> names;
  for (int i = 0; i < Listed(s, form) && i < CodeTypeCount(family); ++i)
    names.emplace_back(CodeTypeName(family, i));
  // Removed highest first, so each row is still at its place when it goes.
  auto drop = [&](int row, bool kept) {
    if (!kept && row < static_cast<int>(names.size())) names.erase(names.begin() + row);
  };
  drop(kStf, s.Standard.availRead != 0);
  drop(kCode32, s.Head.availCode32 != 0);
  if (form.grouped && static_cast<int>(names.size()) > kEan8) {
    names.erase(names.begin() + kUpcaEan13, names.begin() + kEan8 + 1);
    names.insert(names.begin() + kUpcaEan13, kUpcEanGroupName);
  }
  drop(kAztec, AztecOffered(s));
  drop(kOlv, s.oLV.availSquareRead || s.oLV.availRectRead);
  if (form.anyCodeByModel) drop(kAnyCode, s.Datacmp.availAnyCode != 0);
  return names;
}

}  // namespace

std::vector<std::string> SwitchCodeNames(const FamilyProfile& family, const SETTINGS& s) {
  return ListedNames(family, s, {.grouped = s.FamilyA.availMagicReadcodeupcean != 0});
}

std::vector<std::string> VerificationCodeNames(const FamilyProfile& family, const SETTINGS& s) {
  return ListedNames(family, s, {});
}

std::vector<std::string> VerificationCodeNamesUpToCode93(const FamilyProfile& family,
                                                         const SETTINGS& s) {
  return ListedNames(family, s, {.ocrListed = false, .ocrReachesCode93 = true});
}

std::vector<std::string> AdfCodeNames(const FamilyProfile& family, const SETTINGS& s) {
  return ListedNames(family, s, {.ocrListed = false, .anyCodeByModel = false});
}

}  // namespace tarnel::family_a
