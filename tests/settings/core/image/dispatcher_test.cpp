// The dispatcher: directions, image size, the interface branch, the gates,
// the cradle fix-up and the bytes placed by the model's line count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "codec_fixture.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/image_vocab.h"

namespace tarnel::testing {
namespace {

// Names of the converters a run went through, in order, each once per step.
std::vector<std::string> ConvertersRun(const SETTINGS& s, int direction) {
  // Each traced row is matched by address to the first family D step that holds it, and
  // neighbouring rows of one step give one name. A converter whose rows return after another's is
  // listed again. Rows no step holds are passed over.
  std::vector<std::string> names;
  const Converter* last = nullptr;
  for (const Row* row : TraceRows(s, direction, RandomImage(1))) {
    for (const Step& step : FamilyDImage().plan) {
      bool owns = false;
      step.converter->ForEachRow([&](const Row& r) { owns = owns || &r == row; });
      if (!owns) continue;
      if (step.converter != last) names.push_back(step.converter->name);
      last = step.converter;
      break;
    }
  }
  return names;
}

bool Ran(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

// A refused call must be all or nothing: it returns false and leaves both the image and the record
// byte for byte as they were.
TEST(ParamImageDispatcher, OtherDirectionsAndShortImagesChangeNothing) {
  SETTINGS s = FullyEnabledRecord();
  const SETTINGS before = s;
  std::vector<uint8_t> image = RandomImage(3);
  const std::vector<uint8_t> base = image;
  EXPECT_FALSE(ConvertParamImage(image, s, 2, DEnv()));
  EXPECT_FALSE(ConvertParamImage(image, s, -1, DEnv()));
  // Sized for families A and B, so too short for family D's 3088 bytes; the 0x5A fill would show a
  // partial write.
  std::vector<uint8_t> shortImage(kImageSizeAB, 0x5A);
  EXPECT_FALSE(SettingsToParamImage(shortImage, s, DEnv()));
  EXPECT_FALSE(ParamImageToSettings(shortImage, s, DEnv()));
  EXPECT_EQ(image, base);
  EXPECT_EQ(shortImage, std::vector<uint8_t>(kImageSizeAB, 0x5A));
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

TEST(ParamImageDispatcher, InterfaceBranchPicksTheLinkConverters) {
  SETTINGS s = FullyEnabledRecord(2);
  // Without an attached cradle this keeps the adapter's converters out of the run.
  s.Head.availUo = 0;
  std::vector<std::string> run = ConvertersRun(s, kDirWrite);
  EXPECT_TRUE(Ran(run, "ConvertBluetooth"));
  for (const char* name : {"ConvertSerialLine", "ConvertUsbKeyboard", "ConvertUoInterface",
                           "ConvertUoUsbHid", "ConvertUoUsbCom"})
    EXPECT_FALSE(Ran(run, name)) << name;

  // The attached cradle alone brings the adapter's converters in, although availUo is still 0.
  // Host interface 3 picks the USB-HID one, and both run before Bluetooth.
  s.Head.attachedCradle = 1;
  s.UoSerial.hostInterface = 3;
  run = ConvertersRun(s, kDirWrite);
  // The slice below takes names 1 to 3, so a shorter run has to stop here before the iterators
  // pass the end.
  ASSERT_GE(run.size(), 4u);
  EXPECT_EQ(
      std::vector<std::string>(run.begin() + 1, run.begin() + 4),
      (std::vector<std::string>{"ConvertUoInterface", "ConvertUoUsbHid", "ConvertBluetooth"}));

  s = FullyEnabledRecord(0);
  // Interface type 0 still runs the serial converter; only the keyboard one hangs on this
  // availability byte.
  s.Head.availKey = 0;
  run = ConvertersRun(s, kDirWrite);
  EXPECT_TRUE(Ran(run, "ConvertSerialLine"));
  EXPECT_FALSE(Ran(run, "ConvertUsbKeyboard"));
  // 7 matches no branch, so no link converter runs.
  s.Head.interfaceType = 7;
  run = ConvertersRun(s, kDirWrite);
  EXPECT_FALSE(Ran(run, "ConvertSerialLine"));
  EXPECT_FALSE(Ran(run, "ConvertBluetooth"));
}

// Checks the ungated converters three ways: their names and order, the bits they write and the
// groups a read leaves alone.
TEST(ParamImageDispatcher, WithNoAvailabilityOnlyTheUngatedConvertersRun) {
  SETTINGS s = FreshRecord();
  s.Head.interfaceType = 7;  // no link converter either
  const std::vector<std::string> expected = {
      "ConvertInterfaceCommon",  "ConvertGs1DataBar",
      "ConvertHeaderTerminator", "ConvertCodeMarks",
      "ConvertDecode",           "ConvertExposure",
      "ConvertDebugInfo",        "ConvertReadingTime",
      "ConvertAutoSenseLevel",   "ConvertSpecificInterfaceKind"};
  EXPECT_EQ(ConvertersRun(s, kDirWrite), expected);

  // Writing: every changed bit lies in a bit of a row that ran.
  const std::vector<uint8_t> base = RandomImage(11);
  std::vector<uint8_t> image = base;
  SETTINGS written = s;
  // Takes values from another random image, so the write really changes bits of the base.
  ParamImageToSettings(RandomImage(12), written, DEnv());
  // The type is set again after the read, so that the link converters stay out whatever the image
  // held.
  written.Head.interfaceType = 7;
  ASSERT_TRUE(SettingsToParamImage(image, written, DEnv()));
  // Built from the rows this very run traces, so it holds just the bits the run may write.
  std::vector<uint8_t> ran(base.size(), 0);
  for (const Row* row : TraceRows(written, kDirWrite, base))
    AddRowFootprint(*row, written, DEnv(), ran);
  for (size_t n = 0; n < image.size(); ++n)
    ASSERT_EQ((image[n] ^ base[n]) & ~ran[n], 0) << "byte " << n;

  // Reading: the groups that no ungated converter names keep their values.
  SETTINGS read = s;
  // Values other than the fresh record's zeros, so a group that is cleared by mistake shows up.
  read.Code128.read = 5;
  read.Triger.mode = 6;
  read.Adf.mode = 3;
  read.Bluetooth.service = 2;
  const SETTINGS before = read;
  ASSERT_TRUE(ParamImageToSettings(RandomImage(13), read, DEnv()));
  EXPECT_EQ(std::memcmp(&read.Code128, &before.Code128, sizeof read.Code128), 0);
  EXPECT_EQ(std::memcmp(&read.Triger, &before.Triger, sizeof read.Triger), 0);
  EXPECT_EQ(std::memcmp(&read.Adf, &before.Adf, sizeof read.Adf), 0);
  EXPECT_EQ(std::memcmp(&read.Serial, &before.Serial, sizeof read.Serial), 0);
  EXPECT_EQ(read.Bluetooth.service, 2);
  EXPECT_EQ(std::memcmp(&read.Stacked, &before.Stacked, sizeof read.Stacked), 0);
}

// Through the charger the keyboard flag follows the adapter's host interface (3 gives 1, 2 gives
// 0); directly it follows the reader's service, where 2 gives 1.
TEST(ParamImageDispatcher, CradleFixupFollowsTheDestination) {
  std::vector<uint8_t> image(kImageSizeD, 0);
  image[400] = 3;  // adapter host interface USB-HID
  image[776] = 0;  // destination: charger
  image[39] = 2;   // service HID
  SETTINGS s = FullyEnabledRecord(2);
  s.Head.attachedCradle = 1;
  ASSERT_TRUE(ParamImageToSettings(image, s, DEnv()));
  EXPECT_EQ(s.Head.viaCradle, 1);
  EXPECT_EQ(s.Bluetooth.profile, 1);

  // Byte 39 still says HID, so a flag of 0 proves that the service has no say through the charger.
  image[400] = 2;
  ASSERT_TRUE(ParamImageToSettings(image, s, DEnv()));
  EXPECT_EQ(s.Bluetooth.profile, 0);

  image[776] = 1 << 5;  // Windows PC: the reader's own service decides
  ASSERT_TRUE(ParamImageToSettings(image, s, DEnv()));
  EXPECT_EQ(s.Head.viaCradle, 0);
  EXPECT_EQ(s.Bluetooth.profile, 1);

  // No cradle: no fix-up, the keyboard flag comes from byte 117 alone.
  s = FullyEnabledRecord(2);
  // Contradicts the image's destination on purpose: with no cradle attached the read must leave it
  // at 1.
  s.Head.viaCradle = 1;
  ASSERT_TRUE(ParamImageToSettings(image, s, DEnv()));
  EXPECT_EQ(s.Head.viaCradle, 1);
  EXPECT_EQ(s.Bluetooth.profile, 0);
}

// WriteParamImageFromBase changes the record it is given, not only the image, so callers see the
// prepared cradle fields afterwards.
TEST(ParamImageDispatcher, WritingFromTheBasePreparesTheCradleFields) {
  const std::vector<uint8_t> base = RandomImage(21);
  std::vector<uint8_t> out(kImageSizeD, 0);
  SETTINGS s = FullyEnabledRecord(2);
  s.Head.attachedCradle = 1;
  s.Head.viaCradle = 1;
  s.Bluetooth.profile = 1;
  // This and the next value differ from what the write must leave, so the zeros below come from
  // the write.
  s.Bluetooth.settingsChange = 1;
  s.Bluetooth.connectionDevice = 2;
  ASSERT_TRUE(WriteParamImageFromBase(base, out, s, DEnv()));
  EXPECT_EQ(s.Bluetooth.settingsChange, 0);
  EXPECT_EQ(s.Bluetooth.connectionDevice, 0);
  EXPECT_EQ(s.UoSerial.hostInterface, 3);
  EXPECT_EQ(out[400] & 3, 3);
  EXPECT_EQ((out[776] >> 5) & 3, 0);
  EXPECT_EQ(out[3000], base[3000]) << "bytes nobody owns keep the base value";

  // Reading it back recognises the way through the cradle.
  SETTINGS back = FullyEnabledRecord(2);
  back.Head.attachedCradle = 1;
  ASSERT_TRUE(ParamImageToSettings(out, back, DEnv()));
  EXPECT_EQ(back.Head.viaCradle, 1);
  EXPECT_EQ(back.Bluetooth.profile, 1);

  // The same record again with only the keyboard flag changed: host interface 3 becomes 2.
  s.Bluetooth.profile = 0;
  ASSERT_TRUE(WriteParamImageFromBase(base, out, s, DEnv()));
  EXPECT_EQ(s.UoSerial.hostInterface, 2);
}

// Through the cradle the charger converts the header and terminator where
// the reader talks as a keyboard, with no header character to search for,
// and converts nothing otherwise; directly, the user's own conversion goes.
TEST(ParamImageDispatcher, WritingThroughTheCradleSettlesTheChargersConversion) {
  struct Case {
    // The last two are expectations: bit 0 of bytes 416 and 424, and the lead character in byte
    // 417.
    int viaCradle, keyboard, on, lead;
  };
  for (Case c : {Case{1, 1, 1, 0xFF}, Case{1, 0, 0, 'A'}, Case{0, 1, 1, 'A'}, Case{0, 0, 1, 'A'}}) {
    SCOPED_TRACE(::testing::Message() << "via " << c.viaCradle << ", keyboard " << c.keyboard);
    const std::vector<uint8_t> base = RandomImage(5);
    std::vector<uint8_t> out(kImageSizeD, 0);
    SETTINGS s = FullyEnabledRecord(2);
    s.Head.attachedCradle = 1;
    s.Head.viaCradle = static_cast<uint8_t>(c.viaCradle);
    s.Bluetooth.connectionDevice = 2;
    s.Bluetooth.profile = c.keyboard;
    // Both conversions start on, so the 0 expected for a non-keyboard reader through the cradle
    // can only come from the write. The lead 'A' likewise gives way to 0xFF in one case only.
    s.UoHeadTerm.headerOn = 1;
    s.UoHeadTerm.terminatorOn = 1;
    ClearCells(&s.UoHeadTerm.headerLead, 1, 'A');
    ASSERT_TRUE(WriteParamImageFromBase(base, out, s, DEnv()));
    EXPECT_EQ(out[416] & 1, c.on);
    EXPECT_EQ(out[424] & 1, c.on);
    EXPECT_EQ(out[417], c.lead);
  }
}

TEST(ParamImageDispatcher, LastLineBytesFollowTheModelLineCount) {
  struct Case {
    int lines, infoByte;
  };
  // The expected byte is (lines - 1) * 16 with the count held between 23 and 193: 30 gives 464,
  // 22, 5 and 0 give 352, and 9999 gives 3072 like 193.
  for (Case c : {Case{30, 464}, Case{22, 352}, Case{5, 352}, Case{193, 3072}, Case{0, 352},
                 Case{9999, 3072}}) {
    SCOPED_TRACE(c.lines);
    ParamImageEnv env = DEnv();
    env.modelLineCount = c.lines;
    SETTINGS s = FullyEnabledRecord(2);
    s.Bluetooth.settingsChange = 1;
    s.DebuginfOut.idCode = 1;
    s.Adf.availMode = 0;  // the ADF rules share 352-366 on short models
    // Filled with ones, so the 0x80 expected in the line byte shows that its other seven bits are
    // cleared.
    std::vector<uint8_t> image(kImageSizeD, 0xFF);
    ASSERT_TRUE(SettingsToParamImage(image, s, env));
    EXPECT_EQ(image[c.infoByte + 1], 0x80) << "line byte: flag set, rest cleared";
    EXPECT_EQ(image[c.infoByte] & 0x20, 0x20);
    // Cleared first, so the 1 after reading comes from the image.
    s.DebuginfOut.idCode = 0;
    ASSERT_TRUE(ParamImageToSettings(image, s, env));
    EXPECT_EQ(s.DebuginfOut.idCode, 1);
    EXPECT_EQ(s.Bluetooth.settingsChange, 1);
  }
}

TEST(ParamImageDispatcher, FamilyProfilesGiveTheImageSizeAndPlan) {
  // 193 lines of 16 bytes; the 1040 of families A and B is 65 lines.
  EXPECT_EQ(FamilyDImage().ImageSize(), 3088);
  // Repeated calls give the same object, so a pointer to it can be kept in an environment.
  EXPECT_EQ(&FamilyDImage(), &FamilyDImage());

  // An image family converts by its plan: a plan of one section writes only
  // that section's bits.
  ParamImageEnv env(FamilyBImage(), 65);
  EXPECT_EQ(env.family->ImageSize(), 1040);
  SETTINGS s = FullyEnabledRecord();
  s.Tec.beforeHandling = 1;
  std::vector<uint8_t> image(kImageSizeAB, 0);

  static const Step kPlan[] = {{&kConvertTec}};
  const ImageFamily withPlan{kParamImageLinesAB, kPlan};
  // The environment keeps only a pointer, so withPlan must live until the last use of env.
  env.family = &withPlan;
  EXPECT_TRUE(SettingsToParamImage(image, s, env));
  EXPECT_EQ(image[120] & 0x80, 0x80);
  // Ownership covers more than the bit just set: bits 0-2 belong to the section too, though they
  // are written as 0 here.
  EXPECT_EQ(OwnedBitsMap(env)[120], 0x87);
  // One non-zero byte in the whole image: no other section ran.
  EXPECT_EQ(std::count_if(image.begin(), image.end(), [](uint8_t b) { return b != 0; }), 1);
  EXPECT_FALSE(FamilyBImage().plan.empty());
  EXPECT_FALSE(FamilyDImage().plan.empty());
  EXPECT_EQ(FamilyAImage().ImageSize(), 1040);
  EXPECT_FALSE(FamilyAImage().plan.empty());
}

}  // namespace
}  // namespace tarnel::testing
