// Which fields a model's block holds, over a small family: a field a row
// writes inside the model's lines is held, one it writes beyond them is
// not, a gate decides by the record, and a row function that converts a
// field another row names makes it held. The answers are worked out once
// per record and model: asking again writes nothing.
#include "settings/core/image/held_fields_probe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codec_fixture.h"
#include "settings/core/image/codec_rows.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/param_image_codec.h"

namespace tarnel {
namespace {

int writes = 0;  // block writes of the family below

void CountWrites(CodecRun& run, const Row&) {
  if (run.writing()) ++writes;
}

// Writes the sensitivity into byte 8 on behalf of a row that names it
// beyond the block.
void SensitivityInside(CodecRun& run, const Row&) {
  if (run.writing()) ImgPut(run, 8, 0x0F, run.s.Triger.sensitivity & 0x0F);
}

constexpr int kLines = 2;  // the model's block: bytes 0 to 31

constexpr Row kRows[] = {
    Custom(0, 0x00, CountWrites, TARNEL_FIELD(Triger.mode)).writeOnly(),
    Bits(16, 0x01, TARNEL_FIELD(Triger.oneShot)),
    Bits(40, 0x01, TARNEL_FIELD(TchAndGo.highSpeed)),
    Bits(17, 0x01, TARNEL_FIELD(Triger.presentation)).when(TARNEL_IS1(Triger.errorOnFail)),
    Bits(44, 0x0F, TARNEL_FIELD(Triger.sensitivity)),
    Custom(9, 0x00, SensitivityInside, TARNEL_FIELD(Triger.switchSensitivity)).writeOnly(),
    Bits(10, 0x01, TARNEL_FIELD(Triger.touchSwitch))
        .writesZeroUnless(TARNEL_IS1(Triger.errorOnFail)),
};
constexpr Converter kSmall{"Small", kRows};
constexpr Step kPlan[] = {{&kSmall}};

ParamImageEnv SmallEnv(const ImageFamily& family) { return ParamImageEnv(family, kLines); }

constexpr FieldRef kOneShot = Field<&SETTINGS::Triger, &TrigerValues::oneShot>();
constexpr FieldRef kHighSpeed = Field<&SETTINGS::TchAndGo, &TchAndGoValues::highSpeed>();
constexpr FieldRef kPresentation = Field<&SETTINGS::Triger, &TrigerValues::presentation>();
constexpr FieldRef kSensitivity = Field<&SETTINGS::Triger, &TrigerValues::sensitivity>();
constexpr FieldRef kTiming = Field<&SETTINGS::Triger, &TrigerValues::timingControl>();
constexpr FieldRef kTouch = Field<&SETTINGS::Triger, &TrigerValues::touchSwitch>();

// Each family write counts, whether or not the family settles fields first.
class HeldFieldsProbeTest : public ::testing::TestWithParam<bool> {
 protected:
  HeldFieldsProbeTest() : family_{4, kPlan} {
    if (GetParam()) family_.prepareWrite = [](SETTINGS& s) { s.Triger.digitalGain = 3; };
  }
  ImageFamily family_;
};

TEST_P(HeldFieldsProbeTest, TheBlockDecidesAndTheRecordGates) {
  struct Case {
    const char* what;
    FieldRef field;
    int errorOnFail;
    bool held;
  };
  const Case cases[] = {
      {"written inside the lines", kOneShot, 0, true},
      {"written beyond them", kHighSpeed, 0, false},
      {"gated off by the record", kPresentation, 0, false},
      {"gated on by the record", kPresentation, 1, true},
      {"named beyond, converted inside by a row function", kSensitivity, 0, true},
      {"named by no row", kTiming, 0, true},
      {"written as 0 by the record", kTouch, 0, false},
      {"written as itself by the record", kTouch, 1, true},
  };
  HeldFieldsProbe probe;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SETTINGS s{};
    s.Triger.errorOnFail = c.errorOnFail;
    probe.Use(s, SmallEnv(family_));
    EXPECT_EQ(probe.Holds(c.field), c.held);
    // The whole map agrees, and asked in another order.
    EXPECT_EQ(BlockHeldFields::Of(s, SmallEnv(family_)).Holds(c.field), c.held);
    const FieldRef both[] = {kHighSpeed, c.field};
    EXPECT_EQ(probe.Answers(both).Holds(c.field), c.held);
  }
}

TEST_P(HeldFieldsProbeTest, AnswersAreWorkedOutOncePerRecordAndModel) {
  HeldFieldsProbe probe;
  SETTINGS s{};
  // A probe puts its field back: the ones after it see the record as it is.
  const FieldRef asked[] = {kOneShot, kSensitivity, kHighSpeed, kPresentation};
  writes = 0;
  probe.Use(s, SmallEnv(family_));
  EXPECT_EQ(writes, 1) << "one traced write";
  const BlockHeldFields held = probe.Answers(asked);
  EXPECT_TRUE(held.Holds(kSensitivity));
  EXPECT_FALSE(held.Holds(kHighSpeed));
  EXPECT_FALSE(held.Holds(kPresentation));
  EXPECT_EQ(writes, 4) << "a probe for each field named but not written inside";

  for (int again = 0; again < 3; ++again) {
    probe.Use(s, SmallEnv(family_));
    EXPECT_FALSE(probe.Answers(asked).Holds(kPresentation));
  }
  EXPECT_EQ(writes, 4) << "the same record and model ask nothing again";

  s.Triger.errorOnFail = 1;
  probe.Use(s, SmallEnv(family_));
  EXPECT_TRUE(probe.Holds(kPresentation)) << "a changed record is asked again";
  EXPECT_EQ(writes, 5);
  probe.Use(s, ParamImageEnv(family_, 3));
  EXPECT_TRUE(probe.Holds(kHighSpeed)) << "so is another model";
  EXPECT_EQ(writes, 6);
}

INSTANTIATE_TEST_SUITE_P(Families, HeldFieldsProbeTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Settling" : "Plain");
});

// Writes the presentation into byte 22 as a row function does its own work.
void PresentationRow(CodecRun& run, const Row&) {
  if (run.writing()) ImgPut(run, 22, 0x03, run.s.Triger.presentation & 0x03);
}

// A family whose mode list has a value the block cannot tell from another,
// whose byte 20 one row writes and a later row writes again whole, and
// whose byte 22 a row function writes.
constexpr MapPair kModePairs[] = {{0, 0}, {1, 2}, {2, 1}};
constexpr ValueMap kModeMap{kModePairs, kLeave, 0};
constexpr Row kSharedRows[] = {
    Mapped(18, 0x03, kModeMap, TARNEL_FIELD(Triger.mode)),
    Bits(20, 0x01, TARNEL_FIELD(Triger.oneShot)),
    Bits(20, 0xFF, TARNEL_FIELD(Triger.sensitivity)),
    Custom(22, 0x03, PresentationRow, TARNEL_FIELD(Triger.presentation)).writeOnly(),
};
constexpr Converter kShared{"Shared", kSharedRows};
constexpr Step kSharedPlan[] = {{&kShared}};
constexpr FieldRef kMode = Field<&SETTINGS::Triger, &TrigerValues::mode>();

TEST(HeldFieldsProbe, AChoiceIsHeldWhereTheBlockTellsItFromTheOthers) {
  const ImageFamily family{4, kSharedPlan};
  HeldFieldsProbe probe;
  SETTINGS s{};
  probe.Use(s, SmallEnv(family));
  // The fourth value has no code: it goes out as the first.
  EXPECT_FALSE(probe.HoldsChoice({kMode, 3, {0, 1, 2}}));
  EXPECT_TRUE(probe.HoldsChoice({kMode, 2, {0, 1, 3}}));
  const FieldChoice asked[] = {{kMode, 3, {0, 1, 2}}, {kMode, 1, {0, 2, 3}}};
  const BlockHeldFields held = probe.Answers({}, asked);
  EXPECT_FALSE(held.HoldsChoice(asked[0]));
  EXPECT_TRUE(held.HoldsChoice(asked[1]));
}

// The bits a change moves count for the row that wrote them (a row
// function too), also where a later row writes the byte again and the
// block ends as it was; that row is named as writing them over.
TEST(HeldFieldsProbe, MovedBitsNameTheRowThatWroteThem) {
  const ImageFamily family{4, kSharedPlan};
  HeldFieldsProbe probe;
  SETTINGS s{};
  probe.Use(s, SmallEnv(family));
  SETTINGS oneShot = s;
  oneShot.Triger.oneShot = 1;
  const std::vector<RowBits> moved = probe.Moved(oneShot);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], (RowBits{&kSharedRows[1], 0, 20, 0x01, 0}));
  EXPECT_EQ(moved[1], (RowBits{&kSharedRows[2], 0, 20, 0, 0x01})) << "written over";
  std::vector<uint8_t> base(family.ImageSize(), 0), before(base), after(base);
  WriteParamImageFromBase(base, before, s, SmallEnv(family));
  WriteParamImageFromBase(base, after, oneShot, SmallEnv(family));
  EXPECT_EQ(before, after) << "the later row decides the byte";

  SETTINGS sensitivity = s;
  sensitivity.Triger.sensitivity = 5;
  const std::vector<RowBits> own = probe.Moved(sensitivity);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0], (RowBits{&kSharedRows[2], 0, 20, 0x05, 0}));
  EXPECT_TRUE(probe.Moved(s).empty());

  // A row function's bits are its own, not those of the row before it.
  SETTINGS presentation = s;
  presentation.Triger.presentation = 2;
  const std::vector<RowBits> custom = probe.Moved(presentation);
  ASSERT_EQ(custom.size(), 1u);
  EXPECT_EQ(custom[0], (RowBits{&kSharedRows[3], 0, 22, 0x02, 0}));
}

// A filter stage of families A and B: its kind is held up to the first
// "None", its size only on a stage that filters.
TEST(HeldFieldsProbe, AFilterStageHoldsItsSizeOnlyWhileItFilters) {
  for (const ImageFamily* image : {&FamilyAImage(), &FamilyBImage()}) {
    auto s = std::make_unique<SETTINGS>(testing::FullyEnabledRecord(0));
    s->Filter.availRead = 1;
    for (int i = 0; i < kFilterStages; ++i) s->Filter.stageType[i] = 1;
    s->Filter.stageType[1] = 0;
    const ParamImageEnv env(*image, image->lineCount);
    const BlockHeldFields held = BlockHeldFields::Of(*s, env);
    const auto at = [&](const int32_t& field) {
      return static_cast<size_t>(reinterpret_cast<const char*>(&field) -
                                 reinterpret_cast<const char*>(s.get()));
    };
    const auto holdsSize = [&](int i) { return held.HoldsAt(at(s->Filter.stageSize[i])); };
    const auto holdsKind = [&](int i) { return held.HoldsAt(at(s->Filter.stageType[i])); };
    EXPECT_TRUE(holdsKind(0) && holdsSize(0)) << "a stage that filters";
    EXPECT_TRUE(holdsKind(1)) << "the first \"None\"";
    EXPECT_FALSE(holdsSize(1)) << "the size of a \"None\"";
    EXPECT_FALSE(holdsKind(2) || holdsSize(2)) << "a stage after a \"None\"";
  }
}

// A filter stage's kind and size, a "None" before it or its own, move its
// byte only through the rows of that byte, and no row writes over what
// another wrote there (families A and B).
TEST(HeldFieldsProbe, AFilterStageByteIsWrittenByItsOwnRowsOnly) {
  constexpr int kByte = 545;
  struct Case {
    const char* name;
    int kinds[kFilterStages];
    int stage;  // the stage changed
    bool size;  // its size rather than its kind
  };
  const Case cases[] = {
      {"the first stage to \"None\" before a \"None\"", {1, 0, 0, 0, 0}, 0, false},
      {"the first stage to \"None\" before stages that filter", {1, 2, 3, 0, 0}, 0, false},
      {"a stage to \"None\"", {1, 2, 3, 1, 2}, 2, false},
      {"a stage after a \"None\" to filtering", {1, 0, 0, 0, 0}, 2, false},
      {"the size of a stage that filters", {1, 2, 0, 0, 0}, 1, true},
      {"the size of a \"None\"", {1, 0, 0, 0, 0}, 1, true},
  };
  for (const ImageFamily* image : {&FamilyAImage(), &FamilyBImage()}) {
    for (const Case& c : cases) {
      auto s = std::make_unique<SETTINGS>();
      s->Filter.availRead = 1;
      s->Filter.processing = 1;
      for (int i = 0; i < kFilterStages; ++i) {
        s->Filter.stageType[i] = c.kinds[i];
        s->Filter.stageSize[i] = i % 3;
      }
      HeldFieldsProbe probe;
      probe.Use(*s, ParamImageEnv(*image, image->lineCount));
      auto changed = std::make_unique<SETTINGS>(*s);
      int32_t& field =
          c.size ? changed->Filter.stageSize[c.stage] : changed->Filter.stageType[c.stage];
      field = c.size ? field + 1 : (field == 0 ? 3 : 0);
      for (const RowBits& m : probe.Moved(*changed)) {
        if (m.byte < kByte || m.byte >= kByte + kFilterStages) continue;
        EXPECT_EQ(m.overwritten, 0) << c.name << ": byte " << m.byte << " written over";
        EXPECT_EQ(m.row->byte, m.byte) << c.name << ": byte " << m.byte << " moved by another row";
      }
    }
  }
}

// The probes flip a field's bit and put it back: a write must leave the
// record it writes as it was. Each family's plan, every setting available.
TEST(HeldFieldsProbe, AWriteLeavesTheRecordAsItWas) {
  struct Case {
    const char* letter;
    const ImageFamily& image;
    int interfaceType;
  };
  const Case cases[] = {{"D", FamilyDImage(), 2},
                        {"A", FamilyAImage(), 2},
                        {"B", FamilyBImage(), 0},
                        {"B", FamilyBImage(), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " on link " + std::to_string(c.interfaceType));
    auto record = std::make_unique<SETTINGS>(testing::FullyEnabledRecord(c.interfaceType));
    const auto written = std::make_unique<SETTINGS>(*record);
    const ParamImageEnv env(c.image, c.image.lineCount);
    std::vector<uint8_t> base(c.image.ImageSize(), 0), out(base.size(), 0);
    WriteParamImageFromBase(base, out, *written, env);
    EXPECT_EQ(std::memcmp(record.get(), written.get(), sizeof(SETTINGS)), 0);
  }
}

}  // namespace
}  // namespace tarnel
