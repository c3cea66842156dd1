// Family A's interface sections, one table row per case: the Bluetooth link
// and its no-change area, the Special USB page, wake-up and reconnect.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "a_samples.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "tests/settings/core/image/codec_fixture.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// Converts the record into a fresh image of kImageSizeA bytes, each preset to fill. With a fill
// such as 0xEE, a byte that no section wrote still shows 0xEE afterwards. The success check is
// non-fatal, so the image comes back even when the conversion fails; rows that expect a failure
// call SettingsToParamImage themselves.
Image InterfaceSectionsWrite(SETTINGS& s, uint8_t fill = 0, const ParamImageEnv& env = AEnv()) {
  Image image(kImageSizeA, fill);
  EXPECT_TRUE(SettingsToParamImage(image, s, env));
  return image;
}

// The Bluetooth section alone: later sections (the ADF rules) may write over
// its no-change area.
Image WriteBluetoothOnly(SETTINGS& s, uint8_t fill, const ParamImageEnv& env) {
  Image image(kImageSizeA, fill);
  // One converter is named here instead of the whole plan, so the image afterwards holds the fill
  // and what this section wrote, nothing else.
  CodecRun run{image.data(), kImageSizeA, s, kDirWrite, env};
  EXPECT_TRUE(RunConverter(run, kConvertABluetooth));
  return image;
}

// Reads into the record the caller hands in, not into a fresh one. Rows preset the fields under
// test either with a value that differs from the expected one, so that a match proves the read set
// it, or with a value that must survive.
void InterfaceSectionsRead(const Image& image, SETTINGS& s, const ParamImageEnv& env = AEnv()) {
  EXPECT_TRUE(ParamImageToSettings(image, s, env));
}

// A Bluetooth record whose link section is the only one that matters here.
SETTINGS Bt(int mode, const char* device, int method = 1) {
  SETTINGS s = FullyEnabledA(2);
  s.Bluetooth.connectKind = mode;
  // Nothing limits the copy, so device and its terminator must fit into connectData; the longest
  // text used here has 26 letters.
  std::strcpy(s.Bluetooth.connectData, device);
  s.Bluetooth.connectMethod = method;
  return s;
}

// Takes exactly count bytes, zeros included, so padding can be compared as well as text. The range
// from to from + count must lie inside the image.
std::string Text(const Image& image, int from, int count) {
  return std::string(image.begin() + from, image.begin() + from + count);
}

// One row: line is the description shown with a failure, check holds the assertions. The lambdas
// capture nothing, which is what lets them convert to a plain function pointer, so each row must
// build its own records and images.
struct Case {
  const char* line;
  void (*check)();
};

const Case kBluetooth[] = {
    {"adapter: UO41-- and the text's last six characters, master, by name; reads back mode 0",
     [] {
       SETTINGS s = Bt(0, "0011223344AB");
       // Six prefix characters and six from the text fill bytes 368 to 379, so byte 380 must still
       // hold the fill.
       EXPECT_EQ(InterfaceSectionsWrite(s, 0xEE)[380], 0xEE) << "12 characters only";
       // With a zero fill, the bytes after the 12 characters are zero, so the text read back can
       // end there.
       const Image image = InterfaceSectionsWrite(s, 0);
       EXPECT_EQ(Text(image, 368, 12), "UO41--3344AB");
       // Mask 0x33 covers two fields of byte 30: the role in bits 0x03 and the kind in bits 0x30.
       // 0x21 is therefore kind 2 with role 1, master; the address row below expects 0x11, kind 1
       // with the same role.
       EXPECT_EQ(image[30] & 0x33, 0x21);
       // Starting as a slave with an empty target shows that both mode and text come from the
       // image.
       SETTINGS back = Bt(3, "");
       InterfaceSectionsRead(image, back);
       EXPECT_EQ(back.Bluetooth.connectKind, 0);
       EXPECT_STREQ(back.Bluetooth.connectData, "UO41--3344AB");
     }},
    {"adapter with a device text under six characters fails its section",
     [] {
       SETTINGS s = Bt(0, "ABCDE");
       Image image(kImageSizeA, 0xEE);
       EXPECT_FALSE(SettingsToParamImage(image, s, AEnv()));
       // A text of five characters must leave the 16-byte field and the role and kind bits as they
       // were, not half written.
       EXPECT_EQ(Text(image, 368, 16), std::string(16, '\xEE'));
       EXPECT_EQ(image[30] & 0x33, 0xEE & 0x33);
     }},
    {"address: upper case, 12 characters, kind 1",
     [] {
       SETTINGS s = Bt(1, "00a0bcdef1f2");
       const Image image = InterfaceSectionsWrite(s, 0xEE);
       EXPECT_EQ(Text(image, 368, 12), "00A0BCDEF1F2");
       EXPECT_EQ(image[30] & 0x33, 0x11);
       SETTINGS back = Bt(3, "");
       InterfaceSectionsRead(image, back);
       // Bytes 380 to 383 still hold 0xEE here, so recognising an address must not depend on what
       // follows its 12 characters.
       EXPECT_EQ(back.Bluetooth.connectKind, 1);
     }},
    {"name: never more than 16 characters, the rest of the field untouched",
     [] {
       SETTINGS s = Bt(2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
       const Image image = InterfaceSectionsWrite(s, 0xEE);
       // The field is bytes 368 to 383: letters A to P fit, Q and later are dropped, and byte 384
       // belongs to something else.
       EXPECT_EQ(Text(image, 368, 16), "ABCDEFGHIJKLMNOP");
       EXPECT_EQ(image[384], 0xEE);
       SETTINGS back = Bt(3, "");
       // The buffer is filled with x and has no terminator left, so the string comparison below
       // holds only if the read writes its own terminator after the 16 characters.
       std::memset(back.Bluetooth.connectData, 'x', sizeof back.Bluetooth.connectData);
       InterfaceSectionsRead(image, back);
       EXPECT_EQ(back.Bluetooth.connectKind, 2);
       EXPECT_STREQ(back.Bluetooth.connectData, "ABCDEFGHIJKLMNOP");
     }},
    {"a 16-character name with the adapter prefix stays a name",
     [] {
       // Prefix plus ten digits makes 16 characters, whereas an adapter's text has 12. The prefix
       // alone must not turn a name into mode 0.
       SETTINGS s = Bt(2, "UO41--0123456789");
       SETTINGS back = Bt(3, "");
       InterfaceSectionsRead(InterfaceSectionsWrite(s), back);
       EXPECT_EQ(back.Bluetooth.connectKind, 2);
     }},
    {"slave: role 2, nine zero bytes, kind bits kept; reads back slave, the record's target "
     "kept (the block carries none)",
     [] {
       SETTINGS s = Bt(3, "ABC");
       const Image image = InterfaceSectionsWrite(s, 0xEE);
       EXPECT_EQ(image[30] & 0x03, 2);
       EXPECT_EQ(image[30] & 0x30, 0xEE & 0x30);
       // The nine zeros cover bytes 368 to 376; byte 377 keeps the fill.
       EXPECT_EQ(Text(image, 368, 9), std::string(9, '\0'));
       EXPECT_EQ(image[377], 0xEE);
       // The record starts with a full address, so a read that cleared or replaced the target
       // would show.
       SETTINGS back = Bt(1, "0123456789AB");
       InterfaceSectionsRead(image, back);
       EXPECT_EQ(back.Bluetooth.connectKind, 3);
       EXPECT_STREQ(back.Bluetooth.connectData, "0123456789AB");
     }},
    {"communication modes 0-3 reach byte 17 bits 0xE8 over the serial ACK/NAK bit and read back",
     [] {
       struct Mode {
         int mode;
         uint8_t bits;
       };
       // Each mode adds bits to the one before: 0x08, then 0xC0 on top for 0xC8, then 0x20 for
       // 0xE8.
       for (const Mode m : {Mode{0, 0x00}, Mode{1, 0x08}, Mode{2, 0xC8}, Mode{3, 0xE8}}) {
         SETTINGS s = Bt(1, "12AB34CD56EF");
         s.Bluetooth.commMode = m.mode;
         s.Serial.commMode = 0;
         // Fill 0x17 has none of the bits in 0xE8 set, so those found afterwards were written; it
         // does have 0x14 set, which the next check needs to see kept.
         const Image image = InterfaceSectionsWrite(s, 0x17);
         EXPECT_EQ(image[17] & 0xE8, m.bits) << m.mode;
         EXPECT_EQ(image[17] & 0x14, 0x14) << "other bits kept";
         SETTINGS back = Bt(3, "");
         // -1 is none of the four modes, so a read that skipped the field would fail for mode 0
         // too.
         back.Bluetooth.commMode = -1;
         InterfaceSectionsRead(image, back);
         EXPECT_EQ(back.Bluetooth.commMode, m.mode);
         // Writes the record just read over the same fill. Byte 17 is shared with the serial
         // settings, so this also catches a read that puts a bit into the wrong setting.
         EXPECT_EQ(InterfaceSectionsWrite(back, 0x17)[17], image[17])
             << "image, record, image: mode " << m.mode;
       }
     }},
    {"no change: only the flag and the common fields; reading the flag gives mode 4",
     [] {
       SETTINGS s = Bt(4, "ABC");
       s.Bluetooth.autoDisconnectMinutes = 12;
       const Image image = InterfaceSectionsWrite(s, 0xEE);
       EXPECT_EQ(image[30] & 0x33, 0xEE & 0x33);
       EXPECT_EQ(Text(image, 368, 16), std::string(16, '\xEE'));
       // Byte 1025 is where the no-change area starts for 65 lines; 0x80 is its flag.
       EXPECT_EQ(image[1025], 0x80);
       // 12 / 5 in whole numbers is 2, so the remaining two minutes are lost.
       EXPECT_EQ(image[31], 2) << "minutes / 5, truncated";
       // The kind bits and the target field hold only the fill, so mode 4 has to come from the
       // flag.
       SETTINGS back = Bt(2, "");
       InterfaceSectionsRead(image, back);
       EXPECT_EQ(back.Bluetooth.connectKind, 4);
     }},
    {"no-change capability with method 0: an address entry sends both",
     [] {
       SETTINGS s = Bt(1, "001122334455", 0);
       const Image image = InterfaceSectionsWrite(s, 0xEE);
       EXPECT_EQ(Text(image, 368, 12), "001122334455");
       EXPECT_EQ(image[1025], 0x80);
       s.Serial.availBluetoothNochange = 0;
       // Without the capability the flag byte is cleared to 0x00 rather than left at the fill, so
       // an old flag cannot survive in the block.
       EXPECT_EQ(InterfaceSectionsWrite(s, 0xEE)[1025], 0x00);
     }},
    {"the method reads back where the connection tells it: a master, and with the no-change "
     "capability a slave, comes from an optional device; else the method stays",
     [] {
       struct Told {
         int mode, method, capability;
         bool toDevice;
       };
       // Modes 0 to 2 give method 1. A slave gives it only with both method 1 and the capability,
       // as {3, 1, 1} against {3, 1, 0} and {3, 0, 1} shows. Mode 4 tells nothing in either
       // setting.
       for (const Told t : {Told{0, 1, 0, true}, Told{1, 1, 0, true}, Told{2, 1, 1, true},
                            Told{3, 1, 1, true}, Told{3, 1, 0, false}, Told{3, 0, 0, false},
                            Told{4, 1, 0, false}, Told{3, 0, 1, false}, Told{4, 1, 1, false}}) {
         SETTINGS s = Bt(t.mode, t.mode == 0 ? "0011223344AB" : "00A0BCDEF1F2", t.method);
         s.Serial.availBluetoothNochange = static_cast<uint8_t>(t.capability);
         // Copying s gives the reading side the same capability. The method is then reset to 0, so
         // a 1 afterwards was set by the read and a 0 means it was left alone.
         SETTINGS back = s;
         back.Bluetooth.connectMethod = 0;
         InterfaceSectionsRead(InterfaceSectionsWrite(s), back);
         EXPECT_EQ(back.Bluetooth.connectMethod, t.toDevice ? 1 : 0)
             << "mode " << t.mode << " method " << t.method << " capability " << t.capability;
       }
     }},
    {"the no-change area starts at 353 (L of 22 or less), 465 (L 30), 1025 (L 65, to 1039)",
     [] {
       // The expected starts follow (L - 1) * 16 + 1 with a floor of 353: L 23 gives 22 * 16 + 1 =
       // 353, L 30 gives 465, L 65 gives 1025, and L 22 would give 337 and is raised to 353.
       for (auto [lines, first] :
            {std::pair{1, 353}, {22, 353}, {23, 353}, {30, 465}, {65, 1025}}) {
         SETTINGS s = Bt(4, "");
         s.Serial.availBluetoothPincode = 0;  // its default digits lie in the area at L 30
         const Image image = WriteBluetoothOnly(s, 0xEE, AEnv(lines));
         EXPECT_EQ(image[first], 0x80) << lines;
         // The area is 16 bytes long, but from 1025 it would end at 1040, one past the last byte
         // of the image, so the end is cut to 1039.
         const int last = std::min(first + 15, kImageSizeA - 1);
         for (int n = first + 1; n <= last; ++n) EXPECT_EQ(image[n], 0) << lines << " byte " << n;
         if (first > 353) {
           // Byte 463 for L 30 and byte 1023 for L 65 must still hold the fill, so the area does
           // not start early.
           EXPECT_EQ(image[first - 2], 0xEE) << lines;
         }
       }
     }},
    {"waiting time codes; an unknown code leaves the index",
     [] {
       for (auto [index, code] : {std::pair{0, 1}, {1, 2}, {2, 5}, {3, 15}}) {
         SETTINGS s = Bt(1, "");
         s.Bluetooth.waitingTimeIndex = index;
         const Image image = InterfaceSectionsWrite(s);
         EXPECT_EQ(image[29], code);
       }
       // Code 7 is none of 1, 2, 5 and 15. The index is preset to 2 so that a reset to 0 would be
       // noticed.
       Image image(kImageSizeA, 0);
       image[29] = 7;
       SETTINGS s = Bt(1, "");
       s.Bluetooth.waitingTimeIndex = 2;
       InterfaceSectionsRead(image, s);
       EXPECT_EQ(s.Bluetooth.waitingTimeIndex, 2);
     }},
    {"PIN: security on towards a device sends length and text; else the default digits, "
     "nothing of an earlier PIN",
     [] {
       SETTINGS s = Bt(1, "");
       s.Bluetooth.security = 1;
       std::strcpy(s.Bluetooth.pinCode, "98765");
       Image image = InterfaceSectionsWrite(s, 0xEE);
       EXPECT_EQ(image[468], 5);
       // The explicit length 8 keeps the zeros in the expected string. The PIN field is bytes 469
       // to 476, padded with zeros, which wipes the rest of a longer earlier PIN.
       EXPECT_EQ(Text(image, 469, 8), std::string("98765\0\0\0", 8));
       // Method and security both start at 0, so the two checks below prove that the length byte
       // alone turns them on.
       SETTINGS back = Bt(3, "", 0);
       back.Bluetooth.security = 0;
       InterfaceSectionsRead(image, back);
       EXPECT_STREQ(back.Bluetooth.pinCode, "98765");
       EXPECT_EQ(back.Bluetooth.security, 1) << "the length tells security on";
       EXPECT_EQ(back.Bluetooth.connectMethod, 1) << "and an optional device";
       // With method 0 the link no longer goes towards a device, so the record's own PIN must not
       // be sent although security is still on.
       s.Bluetooth.connectMethod = 0;
       ParamImageEnv env = AEnv();
       env.defaultPin = "4321";
       image = InterfaceSectionsWrite(s, 0xEE, env);
       EXPECT_EQ(image[468], 0) << "its length cleared";
       EXPECT_EQ(Text(image, 469, 8), std::string("4321\0\0\0\0", 8));
       // A model without the PIN writes none and reads an empty one.
       back.Serial.availBluetoothPincode = 0;
       EXPECT_EQ(InterfaceSectionsWrite(back, 0xEE)[469], 0xEE);
       InterfaceSectionsRead(image, back);
       EXPECT_STREQ(back.Bluetooth.pinCode, "");
     }},
    {"local device ID, security and HID profile codes; codes without a meaning leave them",
     [] {
       SETTINGS s = Bt(1, "");
       s.Bluetooth.localClassOfDevice = 0;
       s.Bluetooth.security = 2;
       s.Bluetooth.profile = 1;
       Image image = InterfaceSectionsWrite(s);
       // Byte 39 packs three settings: the local device code in the top two bits, security in the
       // next three, the profile in the lowest two. The codes are not the record's values: device
       // 0 is sent as 3, security 2 as 4, profile 1 as 2.
       EXPECT_EQ(image[39] >> 6, 3);
       EXPECT_EQ((image[39] >> 3) & 7, 4);
       EXPECT_EQ(image[39] & 3, 2);
       // Gives 0x51: device code 1, security code 2, profile bits 1. The first two leave the
       // preset values alone, while the profile is decided by bit 0x02 and so drops from 1 to 0.
       image[39] = (1 << 6) | (2 << 3) | 1;
       SETTINGS back = Bt(1, "");
       back.Bluetooth.localClassOfDevice = 1;
       back.Bluetooth.security = 1;
       back.Bluetooth.profile = 1;
       InterfaceSectionsRead(image, back);
       EXPECT_EQ(back.Bluetooth.localClassOfDevice, 1);
       EXPECT_EQ(back.Bluetooth.security, 1);
       EXPECT_EQ(back.Bluetooth.profile, 0) << "bit 0x02 clear";
     }},
    {"an unknown mode fails the section",
     [] {
       // The modes end at 4. Six characters are enough even for the adapter form, so the failure
       // is due to the mode and not to the text.
       SETTINGS s = Bt(5, "ABCDEF");
       Image image(kImageSizeA, 0);
       EXPECT_FALSE(SettingsToParamImage(image, s, AEnv()));
     }},
};

const Case kUsb[] = {
    {"Special USB times: 46 and 47 on WP4 models, 34 and 36 on the others",
     [] {
       for (auto [series, def, addr] :
            {std::tuple{"WP43", 46, 47}, {"WP52", 34, 36}, {"RV41", 34, 36}}) {
         SETTINGS s = FullyEnabledA(0);
         s.SpUsb.defaultTime = 77;
         s.SpUsb.addressTime = 88;
         const Image image = InterfaceSectionsWrite(s, 0, AEnv(65, series));
         EXPECT_EQ(image[def], 77) << series;
         EXPECT_EQ(image[addr], 88) << series;
         SETTINGS back = FullyEnabledA(0);
         // The read needs the same series as the write, because the series decides which pair of
         // bytes holds the two times.
         InterfaceSectionsRead(image, back, AEnv(65, series));
         EXPECT_EQ(back.SpUsb.defaultTime, 77) << series;
         EXPECT_EQ(back.SpUsb.addressTime, 88) << series;
       }
     }},
    {"USB type codes 0, 2, 4, 5, 6; code 3 reads 0",
     [] {
       // The type sits in bits 3 to 5 of byte 41. Code 3 is skipped, so types 3 and 4 become 5 and
       // 6; type 9, which has no code, is sent as 0.
       for (auto [type, code] : {std::pair{0, 0}, {1, 2}, {2, 4}, {3, 5}, {4, 6}, {9, 0}}) {
         SETTINGS s = FullyEnabledA(0);
         s.SpUsb.specificInterface = type;
         EXPECT_EQ((InterfaceSectionsWrite(s)[41] >> 3) & 7, code) << type;
       }
       Image image(kImageSizeA, 0);
       image[41] = 3 << 3;
       SETTINGS s = FullyEnabledA(0);
       // Unlike the waiting time, a code without a meaning does not keep the preset here: 2 must
       // become 0.
       s.SpUsb.specificInterface = 2;
       InterfaceSectionsRead(image, s);
       EXPECT_EQ(s.SpUsb.specificInterface, 0);
     }},
    {"simple mode with the anti-noise change sends the saved values; the switch forces SUSPENDED",
     [] {
       SpUsbValues saved{};
       saved.defaultTime = 33;
       saved.suspendedMonitor = 0;
       saved.specificInterface = 1;
       ParamImageEnv env = AEnv(65, "RV41");
       // env keeps a pointer, so the later changes to saved act on the next write without setting
       // env again, and saved must outlive those writes.
       env.savedSpUsb = &saved;
       SETTINGS s = FullyEnabledA(0);
       s.SpUsb.antinoiseChange = 1;
       s.SpUsb.antinoise = 1;
       s.SpUsb.defaultTime = 99;
       s.SpUsb.suspendedMonitor = 0;
       Image image = InterfaceSectionsWrite(s, 0, env);
       // 33 is the saved time; 99 from the page would mean the swap did not happen. Type 1 from
       // the saved values likewise appears below as code 2.
       EXPECT_EQ(image[34], 33);
       EXPECT_EQ(image[41] & 0x40, 0x40);
       EXPECT_EQ((image[41] >> 3) & 7, 2);
       EXPECT_EQ(s.SpUsb.defaultTime, 99) << "the page's values are put back";
       // Bit 0x40 is set if either the switch or the saved monitoring value is on. The three
       // writes cover switch 1 with saved 0, switch 0 with saved 1, and both 0, which clears it.
       s.SpUsb.antinoise = 0;
       saved.suspendedMonitor = 1;
       image = InterfaceSectionsWrite(s, 0, env);
       EXPECT_EQ(image[41] & 0x40, 0x40);
       saved.suspendedMonitor = 0;
       EXPECT_EQ(InterfaceSectionsWrite(s, 0, env)[41] & 0x40, 0);
     }},
    {"SUSPENDED monitoring reads into the anti-noise switch too",
     [] {
       Image image(kImageSizeA, 0);
       image[41] = 0x40;
       SETTINGS s = FullyEnabledA(0);
       InterfaceSectionsRead(image, s);
       EXPECT_EQ(s.SpUsb.suspendedMonitor, 1);
       EXPECT_EQ(s.SpUsb.antinoise, 1);
     }},
    {"remote wake-up writes the interface copy and reads into both; reconnect bit 0x01",
     [] {
       SETTINGS s = FullyEnabledA(0);
       s.Keyboard.remoteWakeup = 1;
       // The two copies differ on purpose: bit 0x80 can be set only if remoteWakeup is the one
       // written.
       s.Keyboard.remoteWakeupCom = 0;
       s.Serial.reconnect = 1;
       const Image image = InterfaceSectionsWrite(s);
       EXPECT_EQ(image[40] & 0x81, 0x81);
       SETTINGS back = FullyEnabledA(0);
       InterfaceSectionsRead(image, back);
       EXPECT_EQ(back.Keyboard.remoteWakeup, 1);
       EXPECT_EQ(back.Keyboard.remoteWakeupCom, 1);
       EXPECT_EQ(back.Serial.reconnect, 1);
     }},
};

TEST(FamilyAInterfaceSections, Bluetooth) {
  // The checks do not stop the loop, so one run reports the failures of every row, each with its
  // description.
  for (const Case& c : kBluetooth) {
    SCOPED_TRACE(c.line);
    c.check();
  }
}

TEST(FamilyAInterfaceSections, UsbAndSpecialUsb) {
  for (const Case& c : kUsb) {
    SCOPED_TRACE(c.line);
    c.check();
  }
}

}  // namespace
}  // namespace tarnel::testing
