/*
 * Builds one constant profile per family and finds it by family value, by letter or by length of
 * symbology list. The lists of A and B are derived from D's at compile time, and each profile
 * holds a span into its list, so the arrays must live as long as the profiles. Lookups hand out
 * the shared objects themselves, never copies, and callers own nothing.
 */
#include "settings/core/family_profile.h"

#include <array>

#include "settings/core/vocab/code_mark_types.h"

namespace tarnel {
namespace {

constexpr std::array<const char*, 22> kSymbologiesD = {"Any Code",
                                                       "QR",
                                                       "oLV",
                                                       "PDF417",
                                                       "DataMatrix",
                                                       "MaxiCode",
                                                       "Aztec",
                                                       "UPC-A/EAN-13",
                                                       "UPC-E",
                                                       "EAN-8",
                                                       "Code128",
                                                       "GS1-128",
                                                       "Codabar(NW-7)",
                                                       "Code39",
                                                       "Code32(PARAF)",
                                                       "Interleaved 2 of 5(ITF)",
                                                       "Standard 2 of 5(STF)",
                                                       "GS1 DataBar(RSS)",
                                                       "GS1 Composite",
                                                       "Code93",
                                                       "ISBT 128",
                                                       "OCR"};

// Families A and B have no ISBT 128 row; B names row 18 "COMPOSITE".
constexpr std::array<const char*, 21> WithoutIsbtRow(const std::array<const char*, 22>& rows) {
  std::array<const char*, 21> out{};
  // i walks the 22 source rows and o the 21 kept ones. Rows 0 to 19 keep their index; after the
  // skip at 20, "OCR" moves from 21 to 20. Exactly one row must be skipped, or o would run past
  // the end of out.
  for (size_t i = 0, o = 0; i < rows.size(); ++i)
    if (i != 20) out[o++] = rows[i];
  return out;
}
constexpr std::array<const char*, 21> kSymbologiesA = WithoutIsbtRow(kSymbologiesD);
// Works on a copy, so A's list keeps "GS1 Composite". Row 18 lies before the dropped row and so
// has the same index in all three lists.
constexpr std::array<const char*, 21> kSymbologiesB = [] {
  auto rows = kSymbologiesA;
  rows[18] = "COMPOSITE";
  return rows;
}();

// The image is 193 * 16 = 3,088 bytes. Fields not named here, such as missingDefinitionReported,
// keep the struct's defaults, which are family D's answers. Designated initializers must follow
// the order in which the struct declares its fields.
const FamilyProfile kProfileD = {
    .family = Family::D,
    .letter = 'D',
    .bit = kFamilyD,
    .paramImageLines = kParamImageLinesD,
    .symbologies = kSymbologiesD,
    .symbologiesNoOcr = 21,
    .ocrCodeType = 21,
    .isbtCodeType = 20,
    .codeMarkTypes = CodeMarkTypesD(),
    .hasBackSpaceKey = true,
    .oneSpecificKeySetting = false,
    .utf16GreysKeyBox = true,
    .pinPrintableOnly = false,
    .hasPassportCodeType = true,
    .foldMagicKeyOnRequest = false,
    .checksDefinitionKeys = true,
    .sspKeepsImageSecurity = false,
    .defaultConnectKind = 1,  // "ADDR", what a reader assumes: its pages never set the connection
    .headingSpecialChars = true,
    .readsComClose = true,
    .writesComClose = true,
    .writesConfigInterface = true,
    .fixedHelpWord = nullptr,
};

// The image is 65 * 16 = 1,040 bytes. Code type 20 is "OCR" here but "ISBT 128" in family D, so a
// code type means nothing without its family's profile. The -1 matches no row of the list.
const FamilyProfile kProfileA = {
    .family = Family::A,
    .letter = 'A',
    .bit = kFamilyA,
    .paramImageLines = kParamImageLinesAB,
    .symbologies = kSymbologiesA,
    .symbologiesNoOcr = 20,
    .ocrCodeType = 20,
    .isbtCodeType = -1,
    .codeMarkTypes = CodeMarkTypesA(),
    .hasBackSpaceKey = false,
    .oneSpecificKeySetting = true,
    .utf16GreysKeyBox = false,
    .pinPrintableOnly = true,
    .hasPassportCodeType = false,
    .foldMagicKeyOnRequest = true,
    .checksDefinitionKeys = false,
    .sspKeepsImageSecurity = true,
    .defaultConnectKind = 4,  // "NOCHG": the reader keeps its own connection
    .headingSpecialChars = false,
    .readsComClose = false,
    .writesComClose = false,
    .writesConfigInterface = false,
    .fixedHelpWord = nullptr,  // family A chooses its help file by rules of its own
};

// The renamed row changes only a label, so the code-type numbers equal family A's.
const FamilyProfile kProfileB = {
    .family = Family::B,
    .letter = 'B',
    .bit = kFamilyB,
    .paramImageLines = kParamImageLinesAB,
    .symbologies = kSymbologiesB,
    .symbologiesNoOcr = 20,
    .ocrCodeType = 20,
    .isbtCodeType = -1,
    .codeMarkTypes = CodeMarkTypesB(),
    .hasBackSpaceKey = false,
    .oneSpecificKeySetting = false,
    .utf16GreysKeyBox = false,
    .pinPrintableOnly = false,
    .hasPassportCodeType = false,
    .foldMagicKeyOnRequest = true,
    .checksDefinitionKeys = false,
    .sspKeepsImageSecurity = false,
    .defaultConnectKind = 4,  // "NOCHG"
    .headingSpecialChars = false,
    .readsComClose = true,
    .writesComClose = true,
    .writesConfigInterface = false,
    .fixedHelpWord = "LM52",
};

// The lookups by letter and by list length see only the profiles listed here, while ProfileOf has
// its own switch; a new family needs both.
constexpr std::array<const FamilyProfile*, 3> kProfiles = {&kProfileD, &kProfileA, &kProfileB};

}  // namespace

// D leaves the switch for the final return, which also answers for a value that is no single
// family, such as 3 from combined bits.
const FamilyProfile& ProfileOf(Family family) {
  switch (family) {
    case Family::A:
      return kProfileA;
    case Family::B:
      return kProfileB;
    case Family::D:
      break;
  }
  return kProfileD;
}

// The match is exact, so a lowercase 'd' finds nothing; callers must handle the null.
const FamilyProfile* ProfileOfLetter(char letter) {
  for (const FamilyProfile* profile : kProfiles)
    if (profile->letter == letter) return profile;
  return nullptr;
}

// Only a strictly longer list replaces the current choice, so a tie goes to the earlier entry.
// With 22, 21 and 21 rows the result is family D.
const FamilyProfile& WidestSymbologyProfile() {
  const FamilyProfile* widest = kProfiles[0];
  for (const FamilyProfile* profile : kProfiles)
    if (profile->symbologies.size() > widest->symbologies.size()) widest = profile;
  return *widest;
}

}  // namespace tarnel
