#include "settings/core/family_d/family_d_profile.h"

#include "settings/core/vocab/code_mark_types.h"

namespace tarnel {

const FamilyProfile& FamilyDProfile() {
  static const FamilyProfile profile = {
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
  return profile;
}

}  // namespace tarnel

namespace tarnel {

// Family D's list holds every row of the others and ISBT 128 besides (the
// family tables' test checks that it stays so).
const FamilyProfile& WidestSymbologyProfile() { return FamilyDProfile(); }

}  // namespace tarnel
