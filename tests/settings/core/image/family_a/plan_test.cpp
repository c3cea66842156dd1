// Family A's dispatcher: the plan's order and gates, the interface branch,
// the byte-117 step, the interface sections, the family-A forms of shared
// sections and the model line count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "a_samples.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_family.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// Writes through the whole plan over an image preset to fill. A failed conversion is reported but
// does not end the test.
Image Write(SETTINGS& s, uint8_t fill = 0, const ParamImageEnv& env = AEnv()) {
  Image image(kImageSizeA, fill);
  EXPECT_TRUE(SettingsToParamImage(image, s, env));
  return image;
}

// Fields the image does not carry keep what the caller put into the record, so two reads compare
// fairly only from equal records.
void Read(const Image& image, SETTINGS& s, const ParamImageEnv& env = AEnv()) {
  EXPECT_TRUE(ParamImageToSettings(image, s, env));
}

bool Ran(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Looks the converter up by address, not by name, and returns its index in the plan. An absent one
// gives -1, which lies before every real step, so the check that expects it after a step that is
// present fails.
int StepOf(const Converter& c) {
  const auto plan = FamilyAImage().plan;
  for (size_t i = 0; i < plan.size(); ++i)
    if (plan[i].converter == &c) return static_cast<int>(i);
  return -1;
}

TEST(FamilyAPlan, IsFamilyAsImageWithItsOrder) {
  const ImageFamily& a = FamilyAImage();
  // Each call must return the same object, not an equal copy.
  EXPECT_EQ(&a, &FamilyAImage());
  EXPECT_EQ(a.ImageSize(), 1040);
  EXPECT_EQ(a.prepareWrite, nullptr) << "no cradle fix-up";
  EXPECT_EQ(a.afterRead, nullptr);
  EXPECT_NE(&FamilyBImage(), &a) << "family B converts by a plan of its own";
  // Sections whose bits a later one overwrites keep their places.
  const Converter* order[] = {&kConvertAUsbKind,
                              &kConvertSerialLine,
                              &kConvertAKeyboard,
                              &kConvertABluetooth,
                              &kConvertAUpcEan,
                              &kConvertAQr,
                              &kConvertARmqr,
                              &kConvertAWbReversal,
                              &kConvertAMarkerPos,
                              &kConvertAImageProcess,
                              &kConvertATrigger,
                              &kConvertADataFormat,
                              &kConvertAReadingControl,
                              &kConvertAAdfRule,
                              &kConvertScannerIdMode,
                              &kConvertGs1DataBar,
                              &kConvertADecode,
                              &kConvertAExposure,
                              &kConvertDebugInfo,
                              &kConvertAAutoSenseLevel,
                              &kConvertASpUsb,
                              &kConvertTec,
                              &kConvertOcr,
                              &kConvertUoInterface,
                              &kConvertAUoUsbHid,
                              &kConvertUoHeadTerm,
                              &kConvertCode93,
                              &kConvertAReadTarget,
                              &kConvertTouchAndGo,
                              &kConvertOlv};
  // Comparing neighbours is enough, since the order carries over from pair to pair. Other sections
  // may stand between two listed ones; only the relative places are fixed. Moving a section past
  // its neighbour here would change which of them has the last word on shared bits.
  for (size_t i = 1; i < std::size(order); ++i)
    EXPECT_LT(StepOf(*order[i - 1]), StepOf(*order[i])) << order[i]->name;
  // As the last step, it writes bits that no other section can overwrite afterwards.
  EXPECT_EQ(FamilyAImage().plan.back().converter->name, std::string("UsbTypeBits"));
}

TEST(FamilyAPlan, InterfaceBranch) {
  struct Case {
    const char* what;
    // Interface type: 0 is USB, 1 is RS-232C, 2 is Bluetooth.
    int type;
    // The keys go into availKey, availBluetoothSspHid and availUo.
    uint8_t key, hid, uo;
    // Names that must and must not appear among the steps run. A step in neither list is not
    // judged.
    std::vector<std::string> runs, skips;
  };
  // Read together, the rows give the keyboard section's gate: over USB it follows key, over
  // Bluetooth it also needs hid (key 1 with hid 0 skips it), and over RS-232C it does not run even
  // with both set.
  const Case cases[] = {
      {"RS-232C never converts Bluetooth, whatever its keys say",
       1,
       1,
       1,
       1,
       {"ConvertSerialLine"},
       {"ConvertBluetoothSection", "ConvertKeyboardSection", "ConvertUoUsbHidSection",
        "ConvertRemoteWakeupBit"}},
      {"Bluetooth with HID: keyboard first, then the link and the adapter",
       2,
       1,
       1,
       1,
       {"ConvertKeyboardSection", "ConvertBluetoothSection", "ConvertUoUsbHidSection",
        "ConvertUoHeadTerm"},
       {"ConvertRemoteWakeupBit", "ConvertReconnectBit"}},
      {"Bluetooth without HID or adapter",
       2,
       1,
       0,
       0,
       {"ConvertBluetoothSection"},
       {"ConvertKeyboardSection", "ConvertUoInterface", "ConvertUoUsbHidSection"}},
      {"adapter sections only over Bluetooth",
       0,
       1,
       1,
       1,
       {"ConvertKeyboardSection", "ConvertRemoteWakeupBit", "ConvertReconnectBit"},
       {"ConvertBluetoothSection", "ConvertUoInterface", "ConvertUoSerial", "ConvertUoUsbCom",
        "ConvertUoUsbHidSection", "ConvertUoBluetooth", "ConvertUoHeadTerm"}},
      {"USB without keyboard",
       0,
       0,
       1,
       1,
       {"ConvertSerialLine"},
       {"ConvertUsbKindSection", "ConvertKeyboardSection", "ConvertRemoteWakeupBit",
        "ConvertReconnectBit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SETTINGS s = FullyEnabledA(c.type);
    s.Head.availKey = c.key;
    s.Serial.availBluetoothSspHid = c.hid;
    s.Head.availUo = c.uo;
    // Twelve characters satisfy the adapter form as well, which needs at least six, so the target
    // gives the link section no reason to fail.
    std::strcpy(s.Bluetooth.connectData, "0123456789AB");
    // Both directions must pick the same steps; otherwise a read would take fields from bytes the
    // write never filled.
    for (int dir : {kDirWrite, kDirRead}) {
      const auto run = StepsRun(FamilyAImage(), s, dir, AEnv());
      for (const std::string& n : c.runs) EXPECT_TRUE(Ran(run, n)) << n << " dir " << dir;
      for (const std::string& n : c.skips) EXPECT_FALSE(Ran(run, n)) << n << " dir " << dir;
    }
  }
}

TEST(FamilyAPlan, UsbWithoutKeyboardLeavesKeyboardWakeUpAndReconnectBits) {
  SETTINGS s = FullyEnabledA(0);
  s.Head.availKey = 0;
  // These settings are all on, so a section that ran despite the missing keyboard would have
  // something to write.
  s.Keyboard.remoteWakeup = 1;
  s.Serial.reconnect = 1;
  s.Keyboard.capsLockStatus = 1;
  s.SpUsb.specificInterface = 1;
  // Random content instead of a constant fill makes a kept byte distinguishable from one that was
  // rewritten with a fixed value.
  const Image base = RandomImage(41, kImageSizeA);
  Image image = base;
  ASSERT_TRUE(SettingsToParamImage(image, s, AEnv()));
  EXPECT_EQ(image[40] & 0x81, base[40] & 0x81);
  for (int n : {32, 33, 35, 37}) EXPECT_EQ(image[n], base[n]) << n;
  EXPECT_EQ(image[38] & 0x03, base[38] & 0x03);
  // Only the low four bits are compared, because the top two are still written from the Special
  // USB type on this interface.
  EXPECT_EQ(image[117] & 0x0F, base[117] & 0x0F);
}

TEST(FamilyAPlan, AFailingSectionStillYieldsTheWholeBlock) {
  SETTINGS s = FullyEnabledA(2);
  s.Bluetooth.connectKind = 0;  // an adapter needs six characters
  std::strcpy(s.Bluetooth.connectData, "AB");
  s.Bluetooth.autoDisconnectMinutes = 25;
  s.Code39.read = 1;
  s.Option.availMode = 1;
  Image image(kImageSizeA, 0);
  // The result is false, yet the conversion goes on to the end. A caller has to look at the
  // result, since the block itself looks complete.
  EXPECT_FALSE(SettingsToParamImage(image, s, AEnv()));
  // 25 minutes are sent in steps of five, so 5.
  EXPECT_EQ(image[31], 5) << "the failing section's other fields";
  EXPECT_EQ(image[5] & 0x40, 0x40) << "a later section";
  EXPECT_EQ(std::count(image.begin() + 368, image.begin() + 384, 0), 16)
      << "no half-made destination";
}

TEST(FamilyAPlan, OtherDirectionsAndLineCountsChangeNothing) {
  // Values on both sides of the accepted range: 65 lines convert elsewhere in these tests, 66 must
  // not.
  for (int lines : {-1, 0, 66, 193}) {
    SCOPED_TRACE(lines);
    SETTINGS s = FullyEnabledA(2);
    const SETTINGS before = s;
    Image image = RandomImage(5, kImageSizeA);
    const Image base = image;
    EXPECT_FALSE(ConvertParamImage(image, s, kDirWrite, AEnv(lines)));
    EXPECT_FALSE(ConvertParamImage(image, s, kDirRead, AEnv(lines)));
    EXPECT_EQ(image, base);
    // Compares the record byte for byte, so a change to any field shows, not just to the Bluetooth
    // ones.
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  }
  SETTINGS s = FullyEnabledA(2);
  const SETTINGS before = s;
  Image image = RandomImage(6, kImageSizeA);
  const Image base = image;
  // The line count is good this time, so the refusal comes from the direction: family A takes
  // kDirWrite and kDirRead but not kDirWriteAdf.
  EXPECT_FALSE(ConvertParamImage(image, s, kDirWriteAdf, AEnv()));
  EXPECT_EQ(image, base);
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

TEST(FamilyAPlan, Byte117TopBitsComeFromTheSpecialUsbTypeAndAreNeverRead) {
  // Types 2, 3 and 4 share the value 1, and 7, which has no entry of its own, falls back to 0. As
  // several types give the same bits, they could not tell the type on reading.
  const std::pair<int32_t, int> cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {7, 0}};
  for (auto [type, bits] : cases) {
    SETTINGS s = FullyEnabledA(0);
    s.SpUsb.specificInterface = type;
    // All bits start set, so the types that expect 0 or 1 prove that bits are cleared too, not
    // merely added.
    const Image image = Write(s, 0xFF);
    EXPECT_EQ(image[117] >> 6, bits) << type;
    EXPECT_EQ(image[117] & 0x30, 0x30) << "bits 0x30 stay";
  }
  // Reading two blocks that differ only there gives the same record.
  const Image a = RandomImage(7, kImageSizeA);
  Image b = a;
  // Flips both top bits, so the two blocks differ in each of them whatever the random byte was.
  b[117] ^= 0xC0;
  SETTINGS ra = FullyEnabledA(0), rb = FullyEnabledA(0);
  Read(a, ra);
  Read(b, rb);
  EXPECT_EQ(std::memcmp(&ra, &rb, sizeof ra), 0);
}

TEST(FamilyAPlan, GatesTestedForOneOrForNonzero) {
  SETTINGS s = FullyEnabledA(1);
  // 2 is nonzero but not 1, so it passes a gate that tests for nonzero and fails one that compares
  // with 1.
  SetAllAvail(s, 2);
  // The cast limits the fill to the FamilyAAvail part, so the remaining fields of FamilyA keep
  // their values.
  std::memset(static_cast<FamilyAAvail*>(&s.FamilyA), 2, sizeof(FamilyAAvail));
  // Set after the fills, so the interface is RS-232C whatever they wrote.
  s.Head.interfaceType = 1;
  const auto run = StepsRun(FamilyAImage(), s, kDirRead, AEnv());
  // Tested for nonzero.
  EXPECT_TRUE(Ran(run, kConvertGs1DataBar.name));
  EXPECT_TRUE(Ran(run, kConvertOcr.name));
  EXPECT_TRUE(Ran(run, kConvertCode93.name));
  EXPECT_TRUE(Ran(run, kConvertScannerIdMode.name));
  EXPECT_TRUE(Ran(run, kConvertStandard.name));
  EXPECT_TRUE(Ran(run, kConvertASpUsb.name));
  EXPECT_TRUE(Ran(run, kConvertTec.name));
  // Tested for 1.
  EXPECT_FALSE(Ran(run, kConvertAztec.name));
  EXPECT_FALSE(Ran(run, kConvertDirRestrict.name));
  EXPECT_FALSE(Ran(run, kConvertOlv.name));
  EXPECT_FALSE(Ran(run, kConvertAUsbKind.name));
}

}  // namespace
}  // namespace tarnel::testing
