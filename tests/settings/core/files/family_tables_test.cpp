// Every family finds a row in the tables that are indexed by its profile, and
// those rows agree with the profile's image size.
#include <gtest/gtest.h>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/kit/family_kit.h"

namespace tarnel {
namespace {

class EveryFamilyProfile : public ::testing::TestWithParam<char> {
 protected:
  const FamilyKit& Kit() const { return *KitOfLetter(GetParam()); }
};

TEST_P(EveryFamilyProfile, ItsFileFormatAndImageFamilyHoldItsLines) {
  const FamilyProfile& profile = Kit().profile;
  EXPECT_EQ(Kit().fileFormat.maxLines, profile.paramImageLines);
  EXPECT_EQ(Kit().image.lineCount, profile.paramImageLines);
  EXPECT_GE(WidestSymbologyProfile().symbologies.size(), profile.symbologies.size());
}

INSTANTIATE_TEST_SUITE_P(Families, EveryFamilyProfile, ::testing::Values('D', 'A', 'B'),
                         [](const auto& info) { return std::string(1, info.param); });

// Layouts sized before a model is applied keep family D's list, the longest.
TEST(FamilyProfiles, TheWidestSymbologyListIsFamilyDs) {
  EXPECT_EQ(&WidestSymbologyProfile(), &FamilyDProfile());
}

}  // namespace
}  // namespace tarnel
