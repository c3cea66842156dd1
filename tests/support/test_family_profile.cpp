#include "tests/support/test_family_profile.h"

#include <array>

#include "settings/core/vocab/code_mark_types.h"

namespace tarnel::test_kit {
namespace {

constexpr std::array<const char*, kTestSymbologyCount> kSymbologies = {"Any Code", "Test Code",
                                                                       "OCR"};
constexpr CodeMarkType kCodeMarks[] = {{"Test Code", "T", "t"}, {"OCR", "O", "o"}};

}  // namespace

// Only the values the test family needs are named: every switch left out is
// off, and no model key of the shared catalogue is the family's (bit 0).
const FamilyProfile& TestFamilyProfile() {
  static const FamilyProfile profile = {
      .letter = kTestLetter,
      .paramImageLines = kTestImageLines,
      .symbologies = kSymbologies,
      .symbologiesNoOcr = kTestSymbologyCount - 1,
      .ocrCodeType = kTestSymbologyCount - 1,
      .isbtCodeType = -1,
      .codeMarkTypes = kCodeMarks,
  };
  return profile;
}

const SettingFileFormat& TestFamilyFileFormat() {
  static constexpr SettingFileFormat format{"0.1.0", kTestImageLines};
  return format;
}

}  // namespace tarnel::test_kit
