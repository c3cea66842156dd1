// Every road that converts the applied model's image takes the model's
// PY62CSMODE flag: writing the output image and reading an image back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/image_family.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/init_settings.h"

namespace tarnel {
namespace {

TEST(ModelImageEnv, VisibleLevelsFollowTheModelsFlag) {
  struct Case {
    bool flag;
    int level;
    int stored;  // the level as the image holds it
  } cases[] = {{false, 0, 0}, {false, 2, 2}, {true, 0, 2}, {true, 2, 0}, {true, 1, 1}};
  const ImageFamily& image = FamilyDImage();
  for (const Case& c : cases) {
    ModelWideValues wide;
    wide.Py62CsMode = c.flag;
    auto s = std::make_unique<SETTINGS>();
    InitSettings(*s, FamilyDProfile());
    s->Light.availVisiblelvl = 1;
    s->Light.visibleLevel = c.level;
    const std::vector<uint8_t> base(image.ImageSize(), 0);
    std::vector<uint8_t> out(image.ImageSize(), 0);
    ASSERT_TRUE(BuildOutputImage(image, 0, wide, base, out, *s, nullptr));
    EXPECT_EQ((out[794] & 0x0C) >> 2, c.stored) << c.flag << " " << c.level;

    s->Light.visibleLevel = 3;
    ASSERT_TRUE(ParamImageReaderFor(image, &wide, nullptr)(out, 0, *s));
    EXPECT_EQ(s->Light.visibleLevel, c.level) << c.flag << " " << c.level;
    EXPECT_EQ(ModelImageEnv(image, 0, wide, nullptr).py62CsMode, c.flag);
  }
}

}  // namespace
}  // namespace tarnel
