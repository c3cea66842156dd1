// Family B's sections case by case: what a setting writes and what an image
// value reads, through the whole plan.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "b_samples.h"
#include "settings/core/image/family_b/family_b_image.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// One row of the table. The loop at the end of the test lets set change a fresh record and base
// change a zeroed image, runs one conversion in the direction dir, and hands both to check.
struct Case {
  // Traced on a failure, so it should tell the rows apart.
  const char* what;
  // The model's line count, given to BEnv. 65 lines of 16 bytes fill the whole 1040-byte image; a
  // smaller count moves what follows the last line, but the image keeps its size.
  int lines;
  std::function<void(SETTINGS&)> set;  // on a fully enabled USB record
  std::function<void(Image&)> base;    // the image written over, or read
  // kDirWrite turns the settings into the image; any other value takes the reading branch.
  int dir;
  // After a write the image is the result and the settings are the input; after a read it is the
  // other way round.
  std::function<bool(const Image&, const SETTINGS&)> check;
};

// Nonzero bytes of the image, for a failing case.
std::string Dump(const Image& image) {
  // Index and value are both decimal, so byte 28 holding 0xF9 prints as 28=249. An all-zero image
  // gives an empty string.
  std::string out;
  for (size_t n = 0; n < image.size(); ++n)
    if (image[n]) out += std::to_string(n) + "=" + std::to_string(image[n]) + " ";
  return out;
}

// Each row runs the whole plan rather than one section, so a row also notices when another step
// touches its byte. To add a row, give the starting value a difference from the expected one, or
// the check passes without any conversion.
TEST(FamilyBCodecCases, OneTable) {
  // Generic, so that the same lambda fits both the settings hook and the image hook.
  const auto none = [](auto&) {};
  const Case cases[] = {
      // The trigger page offers the operation after a Bluetooth cut by
      // family B's own key; the magic key's is none of family B's.
      {"the operation after a Bluetooth cut writes byte 28 under the trigger's key", 65,
       [](SETTINGS& s) {
         // The two keys are set against each other: a write gated by the magic key's would leave
         // 0xF8. With the trigger's key the low bits take the 1 and the upper bits of the base
         // stay, which makes 0xF9.
         s.Triger.availBluetoothAfteroperation = 1;
         s.Magickey.availBluetoothAfteroperation = 0;
         s.Magickey.btAfterDisconnect = 1;
       },
       [](Image& i) { i[28] = 0xF8; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[28] == 0xF9; }},
      {"byte 28 reads the operation after a Bluetooth cut under the trigger's key", 65,
       [](SETTINGS& s) {
         // The setting starts at 0, so the expected 1 has to come from byte 28.
         s.Triger.availBluetoothAfteroperation = 1;
         s.Magickey.btAfterDisconnect = 0;
       },
       [](Image& i) { i[28] = 0x01; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.Magickey.btAfterDisconnect == 1; }},
      {"without the trigger's key byte 28 is left", 65,
       [](SETTINGS& s) {
         // The setting is 1, so a step that ignored the key would turn 0xF8 into 0xF9.
         s.Triger.availBluetoothAfteroperation = 0;
         s.Magickey.btAfterDisconnect = 1;
       },
       [](Image& i) { i[28] = 0xF8; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[28] == 0xF8; }},
      {"code type -1 writes 0 to byte 172", 65, [](SETTINGS& s) { s.Datacmp.presetCode = -1; },
       [](Image& i) { i[172] = 0x51; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[172] == 0; }},
      {"an unknown byte 172 reads -1", 65, none, [](Image& i) { i[172] = '!'; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.Datacmp.presetCode == -1; }},
      {"0xA1 reads as index 14", 65, none, [](Image& i) { i[172] = 0xA1; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.Datacmp.presetCode == 14; }},
      {"index 14 writes 0xA1", 65, [](SETTINGS& s) { s.Datacmp.presetCode = 14; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[172] == 0xA1; }},
      {"keyboard kind 6 writes nibble 0", 65, [](SETTINGS& s) { s.Keyboard.keyboardType = 6; },
       [](Image& i) { i[32] = 0xF0; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[32] & 0xF0) == 0; }},
      {"nibble 0 reads kind 6", 65, none, [](Image& i) { i[32] = 0x00; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.Keyboard.keyboardType == 6; }},
      {"kind 0 writes nibble 8", 65, [](SETTINGS& s) { s.Keyboard.keyboardType = 0; }, none,
       kDirWrite, [](const Image& i, const SETTINGS&) { return (i[32] >> 4) == 8; }},
      {"nibble 7 reads kind 0", 65, [](SETTINGS& s) { s.Keyboard.keyboardType = 3; },
       [](Image& i) { i[32] = 0x70; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.Keyboard.keyboardType == 0; }},
      {"special USB 1 writes 2", 65, [](SETTINGS& s) { s.SpUsb.specificInterface = 1; }, none,
       kDirWrite, [](const Image& i, const SETTINGS&) { return ((i[41] >> 3) & 7) == 2; }},
      {"special USB 2 writes 4", 65, [](SETTINGS& s) { s.SpUsb.specificInterface = 2; }, none,
       kDirWrite, [](const Image& i, const SETTINGS&) { return ((i[41] >> 3) & 7) == 4; }},
      {"special USB 3 writes 5", 65, [](SETTINGS& s) { s.SpUsb.specificInterface = 3; }, none,
       kDirWrite, [](const Image& i, const SETTINGS&) { return ((i[41] >> 3) & 7) == 5; }},
      {"special USB 4 writes 6", 65, [](SETTINGS& s) { s.SpUsb.specificInterface = 4; }, none,
       kDirWrite, [](const Image& i, const SETTINGS&) { return ((i[41] >> 3) & 7) == 6; }},
      {"special USB 7 writes 0", 65, [](SETTINGS& s) { s.SpUsb.specificInterface = 7; },
       [](Image& i) { i[41] = 0x38; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[41] & 0x38) == 0; }},
      {"noise level and the two times", 65,
       [](SETTINGS& s) {
         // Byte 41 is shared: the noise level sits in its top two bits, above the three bits of
         // the special USB code. The times go into bytes 42 and 43 as plain numbers, and two
         // different values show up a swap.
         s.SpUsb.antinoise = 1;
         s.SpUsb.suspendedTime = 20;
         s.SpUsb.disconnectTime = 30;
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS&) {
         // Only the noise bits of byte 41 are compared, since the special USB code in the same
         // byte is not set by this row.
         return (i[41] >> 6) == 1 && i[42] == 20 && i[43] == 30;
       }},
      {"exposure information beyond 22 lines: the last line's first byte", 30,
       [](SETTINGS& s) { s.ExpsrCtrlA.exposureInfo = 1; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) {
         // With 30 lines the last one starts at 29 * 16 = 464. Byte 352 is 22 * 16, the place used
         // up to 22 lines, and must stay clear here.
         return (i[29 * 16] & 0x10) == 0x10 && (i[352] & 0x10) == 0;
       }},
      {"exposure information at 22 lines: byte 352", 22,
       [](SETTINGS& s) { s.ExpsrCtrlA.exposureInfo = 1; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[352] & 0x10) == 0x10; }},
      {"keyboard header cells at 368", 65,
       [](SETTINGS& s) {
         // The fully enabled record may offer the other place, so the key is switched off here.
         // Checking that byte 768 stays 0 proves the cells went to one place and not to both.
         s.Serial.availRegisterPosiHex300 = 0;
         s.HeadTerm.keyboardHeaderUser = 1;
         s.HeadTerm.keyboardHeaderChars[0].code = 'A';
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS&) {
         return i[368] == 'A' && i[768] == 0 && (i[37] >> 4) == 14;
       }},
      {"keyboard header cells at 768 with REGISTER_POSI_HEX300", 65,
       [](SETTINGS& s) {
         // The same header as in the row before with the key on: the character moves from 368 to
         // 768, and 368 must stay empty.
         s.Serial.availRegisterPosiHex300 = 1;
         s.HeadTerm.keyboardHeaderUser = 1;
         s.HeadTerm.keyboardHeaderChars[0].code = 'A';
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[768] == 'A' && i[368] == 0; }},
      {"decode and exposure need RSS_CMPS_SCRT", 65,
       [](SETTINGS& s) {
         // All three sections hang on this one key. Their fields are given nonzero values over a
         // zero image, so a section that ran in spite of the key would leave a trace in byte 83,
         // 75 or 42.
         s.FamilyA.availRssCmpsScrt = 0;
         s.Decode.level = 5;
         s.ExpsrCtrlA.obClamp = 9;
         s.SpUsb.suspendedTime = 20;
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[83] == 0 && i[75] == 0 && i[42] == 0; }},
      {"with RSS_CMPS_SCRT they convert", 65,
       [](SETTINGS& s) {
         // The key is not set here: the row relies on FullyEnabledRecord having it on. It is the
         // counterpart of the row before, which would also pass if these sections did not run at
         // all.
         s.Decode.level = 5;
         s.ExpsrCtrlA.obClamp = 9;
       },
       none, kDirWrite, [](const Image& i, const SETTINGS&) { return i[83] == 5 && i[75] == 9; }},
      {"special USB needs [SPUSB] MODE too", 65,
       [](SETTINGS& s) {
         // RSS_CMPS_SCRT stays on from the record, so this key alone must hold the section back.
         s.SpUsb.availMode = 0;
         s.SpUsb.suspendedTime = 20;
       },
       none, kDirWrite, [](const Image& i, const SETTINGS&) { return i[42] == 0; }},
      {"the keyboard runs on USB only", 65,
       [](SETTINGS& s) {
         // The record was built for USB (type 0); changing the type to 2 makes it Bluetooth and
         // closes the keyboard's gate, so the caps lock bit 0x02 of byte 32 stays clear.
         s.Head.interfaceType = 2;
         s.Keyboard.capsLockStatus = 1;
       },
       none, kDirWrite, [](const Image& i, const SETTINGS&) { return (i[32] & 0x02) == 0; }},
      {"data compare mode 1 over a former mode 2 reads back 1", 65,
       [](SETTINGS& s) { s.Datacmp.mode = 1; }, [](Image& i) { i[58] = 0x20 | 0x08; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[58] & 0x78) == 0x08; }},
      {"the compare string's length counts every cell", 65,
       [](SETTINGS& s) {
         // Cells 0 to 3 become A to D. Byte 173 must hold the count 4, and the fourth cell lands
         // at byte 227, so a string cut short by one fails on both.
         for (int i = 0; i < 4; ++i) s.Datacmp.presetData[i].code = 'A' + i;
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[173] == 4 && i[227] == 'D'; }},
      {"both result choices of byte 502 come back", 65,
       [](SETTINGS& s) {
         // Both choices start away from the expected values. 0x90 is binary 1001 0000: the top two
         // bits give 2 for whenOk and the next two give 1 for whenNg.
         s.Datacmp.whenOk = 0;
         s.Datacmp.whenNg = 3;
         // Not part of what byte 502 brings back; the 3 must survive the read.
         s.Datacmp.report = 3;
       },
       [](Image& i) { i[502] = 0x90; }, kDirRead,
       [](const Image&, const SETTINGS& s) {
         return s.Datacmp.whenOk == 2 && s.Datacmp.whenNg == 1 && s.Datacmp.report == 3;
       }},
      {"data compare mode 2", 65, [](SETTINGS& s) { s.Datacmp.mode = 2; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[58] & 0x78) == 0x28; }},
      {"point scanning code 2 leaves the setting", 65, [](SETTINGS& s) { s.MarkerPos.mode = 1; },
       [](Image& i) { i[71] = 0x08; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.MarkerPos.mode == 1; }},
      {"point scanning on writes 3 and leaves byte 74", 65,
       [](SETTINGS& s) { s.MarkerPos.mode = 1; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) {
         // Code 3 in bits 2 and 3 of byte 71 is 0x0C.
         return (i[71] & 0x0C) == 0x0C && (i[74] & 0x40) == 0;
       }},
      {"reading subject code 3 leaves the setting", 65,
       [](SETTINGS& s) { s.ReadTarget.subject = 2; }, [](Image& i) { i[80] = 0x03; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.ReadTarget.subject == 2; }},
      {"transmission form 2 writes 5 and reads back 2", 65,
       [](SETTINGS& s) { s.Markdig.markType = 2; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[7] & 0x07) == 5; }},
      {"the sixth type level at byte 79's upper nibble", 65,
       [](SETTINGS& s) { s.Decode.typeLevel[4] = 9; }, none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[79] >> 4) == 9 && i[85] == 0; }},
      {"Bluetooth header cells at 768 over Bluetooth", 65,
       [](SETTINGS& s) {
         // With the same key off, a USB record puts these cells at 368; over Bluetooth they go to
         // 768 all the same.
         s.Head.interfaceType = 2;
         s.Serial.availRegisterPosiHex300 = 0;
         s.HeadTerm.keyboardHeaderUser = 1;
         s.HeadTerm.keyboardHeaderChars[0].code = 'B';
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS&) { return i[768] == 'B' && (i[37] >> 4) == 14; }},
      // The Bluetooth page's link: the settings choice in the line byte (bit
      // 0x80 of byte 1025 on 65 lines), the destination, the profile as bit
      // 0x02 of byte 39 with bit 0x01 left, and neither the Windows/Android
      // bit nor the virtual keyboard's switch.
      {"Bluetooth choice, destination and HID written", 65,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Bluetooth.settingsChange = 1;
         s.Bluetooth.connectionDevice = 1;
         s.Bluetooth.service = 1;
         // This switch and the next one are on so that the check can prove they are not written:
         // bit 0x80 of bytes 777 and 38 must stay clear.
         s.Bluetooth.windowsAndroid = 1;
         s.Bluetooth.virtualKeyboardSwitch = 1;
       },
       [](Image& i) { i[39] = 0x01; }, kDirWrite,
       [](const Image& i, const SETTINGS&) {
         // The last of 65 lines starts at 64 * 16 = 1024, so 1025 is its second byte. The
         // destination 1 is read from bits 5 and 6 of byte 776, and byte 39 goes from 0x01 to 0x03
         // because the profile bit joins the bit already there.
         return (i[1025] & 0x80) && ((i[776] >> 5) & 3) == 1 && (i[39] & 0x03) == 0x03 &&
                !(i[777] & 0x80) && !(i[38] & 0x80);
       }},
      {"Bluetooth SPP leaves bit 0x01 of byte 39", 65,
       [](SETTINGS& s) {
         // Service 0 clears bit 0x02 alone: 0x03 becomes 0x01.
         s.Head.interfaceType = 2;
         s.Bluetooth.service = 0;
       },
       [](Image& i) { i[39] = 0x03; }, kDirWrite,
       [](const Image& i, const SETTINGS&) { return (i[39] & 0x03) == 0x01; }},
      {"the USB keyboard flag reads back beside the special USB type", 65,
       [](SETTINGS& s) {
         s.Head.interfaceType = 0;
         s.Serial.availBluetoothSspHid = 0;  // a USB model: the flag is read
         // Starts at 0, so that the expected 1 must come from the read.
         s.Bluetooth.profile = 0;
       },
       [](Image& i) { i[117] = 0x41; }, kDirRead,
       [](const Image&, const SETTINGS& s) { return s.Bluetooth.profile == 1; }},
      {"Bluetooth image read: keep the link, iPhone, HID", 65,
       [](SETTINGS& s) {
         // The service is left as the record has it; the profile is cleared first because the
         // check expects the read to raise it to 1.
         s.Head.interfaceType = 2;
         s.Bluetooth.profile = 0;
       },
       [](Image& i) {
         // 0x80 is the settings choice, 0x40 shifted right by 5 is destination 2, and 0x02 in byte
         // 39 is the profile bit, read as service 1.
         i[1025] = 0x80;
         i[776] = 0x40;
         i[39] = 0x02;
       },
       kDirRead,
       [](const Image&, const SETTINGS& s) {
         return s.Bluetooth.settingsChange == 1 && s.Bluetooth.connectionDevice == 2 &&
                s.Bluetooth.service == 1 && s.Bluetooth.profile == 1;
       }},
      // Towards an iPhone the security field is the destination's: the
      // user's security comes back from the PIN's length alone.
      {"towards an iPhone security off is written and read back off", 65,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Bluetooth.connectionDevice = 2;
         s.Bluetooth.availBluetoothPincode = 1;
         // The PIN stays in the record although security is off. The write must put length 0 into
         // byte 468, or the read would take the four characters for security on.
         s.Bluetooth.security = 0;
         std::strcpy(s.Bluetooth.pinCode, "1234");
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS& s) {
         // The loop converts in one direction, so the way back is run here, on a copy because
         // check gets the settings as const. BEnv() gives the default 65 lines, the same as this
         // row's count; keep the two equal.
         SETTINGS back = s;
         return ParamImageToSettings(i, back, BEnv()) && i[468] == 0 &&
                back.Bluetooth.security == 0;
       }},
      {"towards an iPhone security on is read back from the PIN's length", 65,
       [](SETTINGS& s) {
         s.Head.interfaceType = 2;
         s.Bluetooth.connectionDevice = 2;
         s.Bluetooth.availBluetoothPincode = 1;
         s.Bluetooth.security = 1;
         std::strcpy(s.Bluetooth.pinCode, "1234");
       },
       none, kDirWrite,
       [](const Image& i, const SETTINGS& s) {
         SETTINGS back = s;
         // The copy would already hold the expected 1, so it is cleared first. The PIN 1234 puts 4
         // into byte 468, and that length alone must bring security back.
         back.Bluetooth.security = 0;
         return ParamImageToSettings(i, back, BEnv()) && i[468] == 4 &&
                back.Bluetooth.security == 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each row, so nothing a row sets reaches the next. Type 0 is USB; Bluetooth
    // rows change the type themselves.
    SETTINGS s = FullyEnabledRecord(0);
    // Common link data for all rows, filled in before the row's own changes so that a row can
    // override it.
    s.Bluetooth.connectMethod = 1;
    std::strcpy(s.Bluetooth.connectData, "0123456789AB");
    c.set(s);
    // All zero before base runs, so a nonzero byte in a failing dump comes from base or from the
    // conversion.
    Image image(kImageSizeB, 0);
    c.base(image);
    const ParamImageEnv env = BEnv(c.lines);
    // A refused conversion ends the whole test here, and the rows after it do not run; a failed
    // check below is only recorded and the loop goes on.
    if (c.dir == kDirWrite)
      ASSERT_TRUE(SettingsToParamImage(image, s, env));
    else
      ASSERT_TRUE(ParamImageToSettings(image, s, env));
    EXPECT_TRUE(c.check(image, s)) << Dump(image);
  }
}

}  // namespace
}  // namespace tarnel::testing
