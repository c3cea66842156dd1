#include "settings/core/family_b/family_b_profile.h"

#include "settings/core/record/settings_record.h"
#include "settings/core/vocab/code_mark_types.h"

namespace tarnel {
namespace {

constexpr std::array<const char*, 21> kSymbologiesB = [] {
  auto rows = kSymbologiesA;
  rows[18] = "COMPOSITE";
  return rows;
}();

// Family B's readers start as family A's; they also watch a USB suspend for 2 s.
void ApplyFamilyBFactoryValues(SETTINGS& s) {
  ApplyFamilyAFactoryValues(s);
  if (s.SpUsb.suspendedTime == 0) s.SpUsb.suspendedTime = 20;  // x 100 ms
}

}  // namespace

const FamilyProfile& FamilyBProfile() {
  static const FamilyProfile profile = {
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
      .missingDefinitionReported = false,
      .sspKeepsImageSecurity = false,
      .defaultConnectKind = 4,  // "NOCHG"
      .headingSpecialChars = false,
      .bluetoothKeyboardWithoutKey = true,
      .readsComClose = true,
      .writesComClose = true,
      .writesConfigInterface = false,
      .fixedHelpWord = "LM52",
      .factoryValues = &ApplyFamilyBFactoryValues,
      // Its code-mark page is family A's form, so its slots follow that form.
      .codeMarkSlots = &FamilyACodeMarkSlots(),
  };
  return profile;
}

}  // namespace tarnel
