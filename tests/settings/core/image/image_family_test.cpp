// What the codec takes from a family's image: its plan, the verdicts of its
// sections, its gates on the library's record and its own steps around a
// conversion. Run over every image family the tests know (family letter in
// each case name), so a new family joins by adding its image.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "codec_fixture.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "tests/support/test_family_image.h"

namespace tarnel::testing {
namespace {

struct FamilyCase {
  const char* letter;
  const ImageFamily& (*image)();
};

const FamilyCase kFamilies[] = {
    {"D", &FamilyDImage}, {"B", &FamilyBImage}, {"T", &test_kit::TestFamilyImage}};

class EveryImageFamily : public ::testing::TestWithParam<FamilyCase> {
 protected:
  const ImageFamily& Image() const { return GetParam().image(); }
  ParamImageEnv Env() const { return WholeImageEnv(Image()); }
};

TEST_P(EveryImageFamily, ItsPlanPassesAndWritesOnlyTheBitsItOwns) {
  const std::vector<uint8_t> base = RandomImage(41, Image().ImageSize());
  auto s = std::make_unique<SETTINGS>(FullyEnabledRecord());
  ASSERT_TRUE(ParamImageToSettings(RandomImage(42, Image().ImageSize()), *s, Env()));
  std::vector<uint8_t> out(base.size(), 0);
  ASSERT_TRUE(WriteParamImageFromBase(base, out, *s, Env()));
  const std::vector<uint8_t> owned = OwnedBitsMap(Env());
  ASSERT_EQ(owned.size(), base.size());
  for (size_t n = 0; n < out.size(); ++n)
    ASSERT_EQ((out[n] ^ base[n]) & ~owned[n], 0) << "byte " << n;

  auto back = std::make_unique<SETTINGS>(FullyEnabledRecord());
  ASSERT_TRUE(ParamImageToSettings(out, *back, Env()));
  std::vector<uint8_t> again(base.size(), 0);
  ASSERT_TRUE(WriteParamImageFromBase(out, again, *back, Env()));
  EXPECT_EQ(again, out) << "what was read writes back unchanged";
}

TEST_P(EveryImageFamily, ImagesShorterThanItsLinesAreRefused) {
  SETTINGS s = FullyEnabledRecord();
  std::vector<uint8_t> cut(Image().ImageSize() - kParamLineBytes, 0x5A);
  EXPECT_FALSE(SettingsToParamImage(cut, s, Env()));
  EXPECT_FALSE(ParamImageToSettings(cut, s, Env()));
  EXPECT_EQ(cut, std::vector<uint8_t>(cut.size(), 0x5A));
}

INSTANTIATE_TEST_SUITE_P(Kits, EveryImageFamily, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.letter); });

// A section that refuses a value it cannot encode (a one-bit field holding
// more), beside one that always passes.
constexpr int kRefusingByte = 3000, kLaterByte = 3002;

void OneBitOrRefuse(CodecRun& run, const Row& row) {
  if (run.writing()) {
    const int32_t value = GetField(row, run.s);
    if (value < 0 || value > 1) return run.FailSection();
    ImgPut(run, kRefusingByte, 0x03, value);
  } else {
    const int32_t value = ImgGet(run, kRefusingByte, 0x03);
    if (value > 1) return run.FailSection();
    SetField(row, run.s, value);
  }
}

constexpr Row kRefusingRows[] = {
    Custom(kRefusingByte, 0x03, OneBitOrRefuse, TARNEL_FIELD(Triger.oneShot))};
constexpr Row kLaterRows[] = {Bits(kLaterByte, 0x80, TARNEL_FIELD(TchAndGo.highSpeed))};
constexpr Converter kRefusing{"Refusing", kRefusingRows};
constexpr Converter kLater{"Later", kLaterRows};
constexpr Step kRefusingPlan[] = {{&kRefusing}, {&kLater}};

ImageFamily RefusingFamily() {
  ImageFamily family{kParamImageLinesD, kRefusingPlan};
  family.prepareWrite = [](SETTINGS& s) { s.TchAndGo.highSpeed = 1; };
  family.afterRead = [](SETTINGS& s) { s.Head.viaCradle = 7; };
  return family;
}

TEST(ImageFamilySections, AFailedSectionFailsTheRunButNotTheSectionsAfterIt) {
  const ImageFamily family = RefusingFamily();
  const ParamImageEnv env = WholeImageEnv(family);
  struct Case {
    int32_t oneShot;
    bool passes;
  };
  for (Case c : {Case{1, true}, Case{0, true}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.oneShot);
    SETTINGS s{};
    s.Triger.oneShot = c.oneShot;
    s.TchAndGo.highSpeed = 1;
    std::vector<uint8_t> image(family.ImageSize(), 0);
    EXPECT_EQ(SettingsToParamImage(image, s, env), c.passes);
    EXPECT_EQ(image[kRefusingByte], c.passes ? c.oneShot : 0) << "a refused value is not cut";
    EXPECT_EQ(image[kLaterByte], 0x80) << "the later section still ran";
  }

  // Reading: a code the section does not know fails the read, and the
  // family's own step after a read is left out.
  for (uint8_t code : {0, 1, 2, 3}) {
    SCOPED_TRACE(int{code});
    std::vector<uint8_t> image(family.ImageSize(), 0);
    image[kRefusingByte] = code;
    image[kLaterByte] = 0x80;
    SETTINGS s{};
    s.Triger.oneShot = 9;
    const bool known = code <= 1;
    EXPECT_EQ(ParamImageToSettings(image, s, env), known);
    EXPECT_EQ(s.Triger.oneShot, known ? code : 9);
    EXPECT_EQ(s.TchAndGo.highSpeed, 1);
    EXPECT_EQ(s.Head.viaCradle, known ? 7 : 0);
  }
}

TEST(ImageFamilySections, OnlyTheWriteFromTheBaseRunsTheFamilysPreparation) {
  const ImageFamily family = RefusingFamily();
  const ParamImageEnv env = WholeImageEnv(family);
  SETTINGS s{};
  std::vector<uint8_t> image(family.ImageSize(), 0);
  ASSERT_TRUE(SettingsToParamImage(image, s, env));
  EXPECT_EQ(image[kLaterByte], 0);
  EXPECT_EQ(s.TchAndGo.highSpeed, 0);

  const std::vector<uint8_t> base(family.ImageSize(), 0x04);
  ASSERT_TRUE(WriteParamImageFromBase(base, image, s, env));
  EXPECT_EQ(s.TchAndGo.highSpeed, 1);
  EXPECT_EQ(image[kLaterByte], 0x84) << "prepared before the plan wrote over the base";
}

// The test family gates its second step on the library's model, not on the
// record being converted (which may be a scratch copy of another state).
TEST(ImageFamilySections, ALibraryGateTestsTheLibrarysRecord) {
  const ImageFamily& family = test_kit::TestFamilyImage();
  struct Case {
    int converted;
    int library;  // -1: no library record given
    bool runs;
  };
  for (Case c : {Case{1, 0, false}, Case{0, 1, true}, Case{1, -1, true}, Case{0, -1, false}}) {
    SCOPED_TRACE(std::to_string(c.converted) + " " + std::to_string(c.library));
    SETTINGS library{};
    library.Triger.availMode = static_cast<uint8_t>(c.library);
    ParamImageEnv env = WholeImageEnv(family);
    if (c.library >= 0) env.libraryRecord = &library;
    SETTINGS s{};
    s.Triger.availMode = static_cast<uint8_t>(c.converted);
    s.Triger.oneShot = 1;
    std::vector<uint8_t> image(family.ImageSize(), 0);
    ASSERT_TRUE(SettingsToParamImage(image, s, env));
    EXPECT_EQ(image[test_kit::kTestOneShotByte], c.runs ? 1 : 0);
  }
}

}  // namespace
}  // namespace tarnel::testing
