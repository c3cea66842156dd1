// The codec's acceptance over family A's plan where it is family A's own:
// the samples there are, and the read target's bit over the exposure
// sensor's. What every family's plan must hold runs over every family.
#include <gtest/gtest.h>

#include <vector>

#include "a_samples.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "tests/settings/core/image/codec_fixture.h"
#include "tests/support/family_samples.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

TEST(FamilyAAcceptance, SamplesAreThere) {
  EXPECT_GE(FamilySamples('A').size(), 15u);
  for (const FamilySample& sample : FamilySamples('A')) {
    EXPECT_EQ(sample.defaults.lines, 65) << sample.Name();
    EXPECT_EQ(sample.defaults.image.size(), 1040u) << sample.Name();
  }
}

TEST(FamilyAAcceptance, ReadTargetStandsOverTheExposureSensorBit) {
  const auto plan = FamilyAImage().plan;
  auto stepOf = [&](const Converter& c) {
    for (size_t i = 0; i < plan.size(); ++i)
      if (plan[i].converter == &c) return static_cast<int>(i);
    return -1;
  };
  ASSERT_LT(stepOf(kConvertAExposure), stepOf(kConvertAReadTarget));
  for (const FamilySample& sample : FamilySamples('A')) {
    SCOPED_TRACE(sample.Name());
    const ParamImageEnv env = sample.Env();
    for (uint32_t seed : {11u, 12u, 13u, 14u}) {
      SETTINGS s = sample.Settings();
      ParamImageToSettings(RandomImage(seed, kImageSizeA), s, env);
      Image image = sample.defaults.image;
      SettingsToParamImage(image, s, env);
      // Running the read target's section again changes nothing there: its
      // bit is the one that stands.
      Image again = image;
      CodecRun run{again.data(), kImageSizeA, s, kDirWrite, env};
      RunConverter(run, kConvertAReadTarget);
      EXPECT_EQ(again[80] & 0x02, image[80] & 0x02) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace tarnel::testing
