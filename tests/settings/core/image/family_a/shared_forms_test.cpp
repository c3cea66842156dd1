// The family-A forms of shared sections: each differs from the shared
// section in the rows named here and nowhere else.
#include <gtest/gtest.h>

#include <cstring>

#include "a_samples.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/group_converters.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// Tests family A's forms in two ways: by comparing their row tables with the shared converters,
// and by running the whole codec on an image. SharedWrite fills a fresh buffer before converting,
// so a fill such as 0xEE or 0xFF shows which bits a write left alone. SharedRead changes the given
// record in place, and fields that the codec skips keep their earlier values. The blocks of the
// second test therefore load a telling value before they read. Each block has its own record and
// image, but the steps within a block build on each other.
Image SharedWrite(SETTINGS& s, uint8_t fill = 0, const ParamImageEnv& env = AEnv()) {
  Image image(kImageSizeA, fill);
  EXPECT_TRUE(SettingsToParamImage(image, s, env));
  return image;
}

void SharedRead(const Image& image, SETTINGS& s, const ParamImageEnv& env = AEnv()) {
  EXPECT_TRUE(ParamImageToSettings(image, s, env));
}

// (byte, mask) pairs a converter's rows name.
std::vector<std::pair<int, int>> Fields(const Converter& c) {
  std::vector<std::pair<int, int>> out;
  c.ForEachRow([&](const Row& r) { out.emplace_back(r.byte, r.mask); });
  return out;
}

int CountRows(const Converter& c) {
  int n = 0;
  c.ForEachRow([&](const Row&) { ++n; });
  return n;
}

TEST(FamilyASharedForms, DropOnlyTheirRows) {
  struct Case {
    const Converter& form;
    const Converter& shared;
    int byte, mask;  // the row the form leaves out
    int added;       // rows the form has of its own
  };
  // The last number balances the row counts. The keyboard form leaves out one row and adds four,
  // so it must have three rows more than the shared one.
  const Case cases[] = {
      {kConvertAUpcEan, kConvertUpcEan, 86, 0x10, 0},
      {kConvertAUoUsbHid, kConvertUoUsbHid, 410, 0x01, 0},
      // The packet interval, the read that clears the user characters, and
      // the nibbles of the presets alone.
      {kConvertAKeyboard, kConvertUsbKeyboard, 38, 0x04, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form.name);
    const auto form = Fields(c.form);
    const auto shared = Fields(c.shared);
    EXPECT_EQ(std::count(form.begin(), form.end(), std::pair{c.byte, c.mask}), 0);
    // The shared converter must hold the row exactly once. Otherwise the check above could pass
    // for a row that was never there, and the "- 1" below would be wrong.
    EXPECT_EQ(std::count(shared.begin(), shared.end(), std::pair{c.byte, c.mask}), 1);
    EXPECT_EQ(CountRows(c.form), CountRows(c.shared) - 1 + c.added);
  }
}

TEST(FamilyASharedForms, Cases) {
  {
    SCOPED_TRACE("packet interval at byte 776 only with its key; else the byte passes through");
    SETTINGS s = FullyEnabledA(0);
    s.PacketInterval.interval = 5;
    EXPECT_EQ(SharedWrite(s)[776] & 0x07, 5);
    s.Keyboard.availPacketsendinterval = 0;
    EXPECT_EQ(SharedWrite(s, 0xEE)[776], 0xEE);
    SETTINGS back = s;
    // With all bits set the interval field would read as 7, so the 5 that remains shows that the
    // read was skipped without the key.
    Image image(kImageSizeA, 0xFF);
    SharedRead(image, back);
    EXPECT_EQ(back.PacketInterval.interval, 5);
  }
  {
    SCOPED_TRACE("no fast-transfer bit: byte 38 bit 0x04 passes through");
    SETTINGS s = FullyEnabledA(0);
    s.Keyboard.fastTransfer = 1;
    EXPECT_EQ(SharedWrite(s, 0)[38] & 0x04, 0);
  }
  {
    SCOPED_TRACE(
        "over Bluetooth the destination fills 368-383: the keyboard user characters "
        "go to 768 with REGISTER_POSI_HEX300 only, else neither out nor in, and the nibble "
        "never says user-defined");
    SETTINGS s = FullyEnabledA(2);
    s.Serial.availRegisterPosiHex300 = 0;
    s.Bluetooth.connectMethod = 1;
    s.Bluetooth.connectKind = 1;
    // Thirteen bytes are the twelve characters and the closing null.
    std::memcpy(s.Bluetooth.connectData, "0123456789AB", 13);
    s.HeadTerm.keyboardHeaderUser = 1;
    // Preset 3 is set beside the user-defined flag so that the nibble shows which of the two was
    // sent: 3 for the preset, 14 for user-defined.
    s.HeadTerm.keyboardHeader = 3;
    const int32_t header[4] = {'H', 'D', kCellEnd, kCellEnd};
    for (int i = 0; i < 4; ++i) s.HeadTerm.keyboardHeaderChars[i].code = header[i];
    Image image = SharedWrite(s, 0xEE);
    EXPECT_EQ(std::string(image.begin() + 368, image.begin() + 380), "0123456789AB");
    EXPECT_EQ(image[768], 0xEE);
    EXPECT_EQ(image[37] >> 4, 3) << "the preset, not the destination's bytes";
    // The copy starts with the user-defined flag on and 'H', 'D' in its cells, so the values
    // expected below must come from the read clearing them.
    SETTINGS back = s;
    SharedRead(image, back);
    EXPECT_EQ(back.HeadTerm.keyboardHeaderUser, 0);
    EXPECT_EQ(back.HeadTerm.keyboardHeader, 3);
    EXPECT_EQ(back.HeadTerm.keyboardHeaderChars[0].code, kCellEmpty) << "not the destination's";
    // A block that says user-defined (an earlier release's file, a reader
    // set so) reads as the first preset: nothing shown that is not sent.
    image[37] = static_cast<uint8_t>((image[37] & 0x0F) | 0xE0);
    SharedRead(image, back);
    EXPECT_EQ(back.HeadTerm.keyboardHeaderUser, 0);
    EXPECT_EQ(back.HeadTerm.keyboardHeader, 0);
    // With the key on, the characters have their own place at 768, clear of the destination at
    // 368, so the nibble may say user-defined again.
    s.Serial.availRegisterPosiHex300 = 1;
    image = SharedWrite(s, 0xEE);
    EXPECT_EQ(image[37] >> 4, 14);
    EXPECT_EQ(image[768], 'H');
    EXPECT_EQ(image[769], 'D');
    // The reading side looks at the key in its own record, so it must be switched on here too.
    back.Serial.availRegisterPosiHex300 = 1;
    SharedRead(image, back);
    EXPECT_EQ(back.HeadTerm.keyboardHeaderUser, 1);
    EXPECT_EQ(back.HeadTerm.keyboardHeaderChars[0].code, 'H');
  }
  {
    SCOPED_TRACE("unmatched key: byte 71 with pre-processing, byte 70 without");
    SETTINGS s = FullyEnabledA(1);
    // The block depends on pre-processing being on at first; without it the first write would
    // already use byte 70.
    ASSERT_EQ(s.ImageProcess.availRead, 1);
    s.QrCode.keyMismatch = 1;
    Image image = SharedWrite(s);
    EXPECT_EQ(image[71] & 0x40, 0x40);
    s.ImageProcess.availRead = 0;
    image = SharedWrite(s);
    EXPECT_EQ(image[71] & 0x40, 0);
    EXPECT_EQ(image[70] & 0x40, 0x40);
    SETTINGS back = s;
    // Cleared so that the 1 expected after the read can come only from byte 70.
    back.QrCode.keyMismatch = 0;
    SharedRead(image, back);
    EXPECT_EQ(back.QrCode.keyMismatch, 1);
  }
  {
    SCOPED_TRACE("inverted codes 0-2; a field of 3 leaves the choice, other settings send 0");
    SETTINGS s = FullyEnabledA(1);
    Image image(kImageSizeA, 0);
    image[70] = 3;
    s.WbReversal.mode = 2;
    SharedRead(image, s);
    EXPECT_EQ(s.WbReversal.mode, 2);
    // Packed as it is, 3 would fill both bits. The 0xFF fill shows that they are cleared and not
    // just skipped.
    s.WbReversal.mode = 3;
    EXPECT_EQ(SharedWrite(s, 0xFF)[70] & 0x03, 0);
  }
  {
    SCOPED_TRACE("point scanning: byte 74 on every model; 3 with the bit reads 1 without MODE2");
    SETTINGS s = FullyEnabledA(1);
    s.MarkerPos.availMode2 = 0;
    s.MarkerPos.mode = 1;
    Image image = SharedWrite(s, 0xFF);
    // Mode 1 is sent as 3 in bits 0x0C of byte 71. Bit 0x40 of byte 74 is what sets mode 2 apart
    // from it, and it is cleared even without the MODE2 key.
    EXPECT_EQ((image[71] >> 2) & 3, 3);
    EXPECT_EQ(image[74] & 0x40, 0);
    // The same two bytes are now read under both keys: without MODE2 the extra bit is ignored and
    // gives 1, with it the result is 2.
    image[74] |= 0x40;
    s.MarkerPos.mode = 0;
    SharedRead(image, s);
    EXPECT_EQ(s.MarkerPos.mode, 1);
    s.MarkerPos.availMode2 = 1;
    SharedRead(image, s);
    EXPECT_EQ(s.MarkerPos.mode, 2);
  }
  {
    SCOPED_TRACE("auto-sense Mode2 sets 0x80 only and reads 2; both bits read Disable");
    SETTINGS s = FullyEnabledA(1);
    s.AutoSenseMode.mode = 2;
    s.AutoSenseMode.changeMaxRatio = 100;
    Image image = SharedWrite(s);
    EXPECT_EQ(image[638] & 0xC0, 0x80);
    EXPECT_EQ(image[634], 100);
    SETTINGS back = s;
    back.AutoSenseMode.mode = 0;
    SharedRead(image, back);
    EXPECT_EQ(back.AutoSenseMode.mode, 2);
    // Bit 0x80 alone is Mode2. Adding 0x40 makes a pair that stands for no mode, which reads as 0.
    image[638] |= 0xC0;
    SharedRead(image, back);
    EXPECT_EQ(back.AutoSenseMode.mode, 0);
  }
  {
    SCOPED_TRACE("Code 39 minimum of 1 reads 1");
    SETTINGS s = FullyEnabledA(1);
    Image image(kImageSizeA, 0);
    image[152] = 1;
    SharedRead(image, s);
    EXPECT_EQ(s.Code39.minDigits, 1);
  }
  {
    SCOPED_TRACE("USB kind: a model with Bluetooth HID keeps its sub-kind on reading");
    SETTINGS s = FullyEnabledA(0);
    s.Bluetooth.profile = 0;
    Image image(kImageSizeA, 0);
    image[117] = 1;
    SharedRead(image, s);
    EXPECT_EQ(s.Bluetooth.profile, 0);
    // The same image now changes the profile to 1, so it was the Bluetooth HID key that protected
    // the 0 before.
    s.Serial.availBluetoothSspHid = 0;
    SharedRead(image, s);
    EXPECT_EQ(s.Bluetooth.profile, 1);
  }
}

}  // namespace
}  // namespace tarnel::testing
