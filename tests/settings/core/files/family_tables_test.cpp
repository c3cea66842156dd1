// Every family finds a row in the tables that are indexed by its profile, and
// those rows agree with the profile's image size.
#include <gtest/gtest.h>

#include "settings/core/family_profile.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/image/image_family.h"

namespace tarnel {
namespace {

class EveryFamilyProfile : public ::testing::TestWithParam<char> {
 protected:
  const FamilyProfile& Profile() const { return *ProfileOfLetter(GetParam()); }
};

TEST_P(EveryFamilyProfile, ItsFileFormatAndImageFamilyHoldItsLines) {
  const FamilyProfile& profile = Profile();
  EXPECT_EQ(SettingFileFormatOf(profile.family).maxLines, profile.paramImageLines);
  EXPECT_EQ(ImageFamilyOf(profile).lineCount, profile.paramImageLines);
  EXPECT_GE(WidestSymbologyProfile().symbologies.size(), profile.symbologies.size());
}

INSTANTIATE_TEST_SUITE_P(Families, EveryFamilyProfile, ::testing::Values('D', 'A', 'B'),
                         [](const auto& info) { return std::string(1, info.param); });

// Layouts sized before a model is applied keep family D's list, the longest.
TEST(FamilyProfiles, TheWidestSymbologyListIsFamilyDs) {
  EXPECT_EQ(&WidestSymbologyProfile(), &ProfileOf(Family::D));
}

}  // namespace
}  // namespace tarnel
