#pragma once
// The test family's profile and its other core pieces: an image of its own
// size, a short symbology and code-mark list, and its own setting-file
// format. Without Qt, so that the codec tests take it beside family D's.
#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_format.h"

namespace tarnel::test_kit {

// The family letter its library would carry; no library of the program has it.
inline constexpr char kTestLetter = 'T';
// Its parameter image: fewer lines than family D's, more than family A's.
inline constexpr int kTestImageLines = 190;
// Its symbology list ends with "OCR", like the real families' longer lists.
inline constexpr int kTestSymbologyCount = 3;

const FamilyProfile& TestFamilyProfile();
const SettingFileFormat& TestFamilyFileFormat();

}  // namespace tarnel::test_kit
