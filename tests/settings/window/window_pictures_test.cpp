// Families D and B show their own library's pictures: the tree images, the
// category picture every model gets, and the window icon.
#include <gtest/gtest.h>

#include "settings/kit/family_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "tests/settings/window/family_window_fixture.h"

namespace tarnel {
namespace {

// The kits are held as function pointers, so filling the parameter table calls neither function;
// the fixture's constructor calls them once a test case is created.
struct FamilyPictures {
  const FamilyKit& (*kit)();
  const FamilyWindowKit& (*windowKit)();
  const char* library;
  const char* model;
  int category, icon;
};

class WindowPictures : public testing::FamilyWindowTest,
                       public ::testing::WithParamInterface<FamilyPictures> {
 protected:
  // GetParam already works here because gtest sets the parameter before it constructs the fixture.
  WindowPictures() : FamilyWindowTest(GetParam().kit(), GetParam().windowKit()) {}
};

TEST_P(WindowPictures, TreeAndIconFromTheLibrarysPictures) {
  const FamilyPictures& p = GetParam();
  ExpectModelPictures(Start(p.model), p.library, p.category, p.icon, p.model);
}

// The library text becomes the suffix of the case's name, TarnelD or TarnelB, so a new row needs a
// library text of its own made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Families, WindowPictures,
                         ::testing::Values(FamilyPictures{FamilyDKit, FamilyDWindowKit, "TarnelD",
                                                          "NVR41R08", 233, 128},
                                           FamilyPictures{FamilyBKit, FamilyBWindowKit, "TarnelB",
                                                          "SQB12U07", 233, 130}),
                         [](const auto& info) { return std::string(info.param.library); });

}  // namespace
}  // namespace tarnel
