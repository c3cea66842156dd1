/*
 * Supplies the table of constants and function pointers by which shared code adapts to family A,
 * so that it can ask the profile instead of testing for the family.
 */
#include "settings/core/family_a/family_a_profile.h"

#include "settings/core/vocab/code_mark_types.h"

namespace tarnel {

const FamilyProfile& FamilyAProfile() {
  // Built once, on the first call. OCR is row 20, the last of 21, and -1 stands for the absent
  // ISBT 128 row. A field not named here keeps its default from FamilyProfile.
  static const FamilyProfile profile = {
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
      .missingDefinitionReported = false,
      .sspKeepsImageSecurity = true,
      .sendsFileConnection = true,
      .defaultConnectKind = 4,  // "NOCHG": the reader keeps its own connection
      .headingSpecialChars = false,
      .readsComClose = false,
      .writesComClose = false,
      .writesConfigInterface = false,
      .fixedHelpWord = nullptr,  // family A chooses its help file by rules of its own
      .factoryValues = &ApplyFamilyAFactoryValues,
      .codeMarkSlots = &FamilyACodeMarkSlots(),
  };
  return profile;
}

}  // namespace tarnel
