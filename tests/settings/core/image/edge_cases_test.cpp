// The edge cases of the group tables, one table row each, plus the range
// checks on values read from an image or a record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codec_fixture.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/keyboard_form_rows.h"

namespace tarnel::testing {
namespace {

using Image = std::vector<uint8_t>;

// The record is not const because writing can change it, as the conversion mask of the ADF case
// shows. A fill other than zero tells bytes written as 0 from bytes never touched. This path does
// not prepare the cradle fields as WriteParamImageFromBase does.
Image Write(SETTINGS& s, uint8_t fill = 0, const ParamImageEnv& env = DEnv()) {
  Image image(kImageSizeD, fill);
  EXPECT_TRUE(SettingsToParamImage(image, s, env));
  return image;
}

// Fields the image does not settle keep what s held, so cases load a different value first to tell
// a read value from one left alone.
void Read(const Image& image, SETTINGS& s, const ParamImageEnv& env = DEnv()) {
  EXPECT_TRUE(ParamImageToSettings(image, s, env));
}

// Starts from end cells, so "AB" in four cells gives A, B, end, end. Text that fills all the cells
// leaves no end cell, and anything longer is cut at count.
void SetText(CHAR_CELL* cells, int count, const char* text) {
  ClearCells(cells, count, kCellEnd);
  for (int i = 0; text[i] && i < count; ++i) CellFromByte(cells[i], static_cast<uint8_t>(text[i]));
}

// The check is a plain function pointer, so its lambda can capture nothing: each case builds its
// own records and images and does not depend on the order of the table. The line is what a failure
// prints.
struct EdgeCase {
  const char* line;
  void (*check)();
};

const EdgeCase kHostInterface[] = {
    {"USB keyboard code 10 reads as 7 with Czech; code 5 as 7 without Czech, 8 with",
     [] {
       SETTINGS s = FullyEnabledRecord(0);
       Image image(kImageSizeD, 0);
       // The keyboard code sits in the high four bits of byte 32.
       image[32] = 10 << 4;
       Read(image, s);
       EXPECT_EQ(s.Keyboard.keyboardType, 7);
       image[32] = 5 << 4;
       Read(image, s);
       EXPECT_EQ(s.Keyboard.keyboardType, 8);
       // Same image, other availability: code 5 now means 7 instead of 8, so the byte cannot be
       // read without knowing the model.
       s.Keyboard.availCzech = 0;
       Read(image, s);
       EXPECT_EQ(s.Keyboard.keyboardType, 7);
     }},
    {"USB keyboard codes outside the table read as U.S. English",
     [] {
       SETTINGS s = FullyEnabledRecord(0);
       Image image(kImageSizeD, 0);
       for (int code : {7, 11, 12, 13, 14, 15}) {
         // Set again on each pass to something other than 0, so a code that merely left the
         // setting alone would fail.
         s.Keyboard.keyboardType = 4;
         image[32] = static_cast<uint8_t>(code << 4);
         Read(image, s);
         EXPECT_EQ(s.Keyboard.keyboardType, 0) << code;
       }
     }},
    {"user-defined USB header with the 0x300 position goes to 768-771 only",
     [] {
       SETTINGS s = FullyEnabledRecord(0);
       s.HeadTerm.keyboardHeaderUser = 1;
       SetText(s.HeadTerm.keyboardHeaderChars, 4, "AB");
       // The fully enabled record has the 0x300 position on, so the characters move from 368 to
       // 768. The 0xEE fill proves that the old place is not written as well.
       const Image image = Write(s, 0xEE);
       // 14 in the high four bits marks a user-defined header; lower values such as 5 are presets.
       EXPECT_EQ(image[37] >> 4, 14);
       EXPECT_EQ(image[768], 'A');
       EXPECT_EQ(image[769], 'B');
       // A zero ends the shorter string, which is why two characters are counted when it is read
       // back.
       EXPECT_EQ(image[770], 0);
       for (int n = 368; n <= 371; ++n) EXPECT_EQ(image[n], 0xEE) << n;
       SETTINGS back = FullyEnabledRecord(0);
       Read(image, back);
       EXPECT_EQ(back.HeadTerm.keyboardHeaderUser, 1);
       EXPECT_EQ(CountCellsBeforeEnd(back.HeadTerm.keyboardHeaderChars, 4), 2);
     }},
    {"a Bluetooth address in lower case is written in upper case",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       s.Bluetooth.linkRole = 0;
       s.Bluetooth.destinationKind = 0;
       std::strcpy(s.Bluetooth.destination, "00a0bcdef1f2");
       const Image image = Write(s, 0xEE);
       EXPECT_EQ(std::string(image.begin() + 368, image.begin() + 380), "00A0BCDEF1F2");
       EXPECT_EQ(image[380], 0xEE) << "a 12-character address leaves 380-383";
       // Role 0 and kind 0 give field 1 here, so the field is not a plain copy of either setting.
       EXPECT_EQ((image[30] >> 4) & 3, 1);
     }},
    {"PIN disabled writes the default digits and clears the rest of the field and its "
     "length; enabled its length and characters",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       ParamImageEnv env = DEnv();
       // The default digits come from the environment, not from the record.
       env.defaultPin = "4321";
       s.Bluetooth.security = 0;
       // The base holds an earlier PIN's bytes: none of them stays.
       Image image = Write(s, 0xEE, env);
       EXPECT_EQ(std::string(image.begin() + 469, image.begin() + 473), "4321");
       // The length is 0 although four digits follow: with the PIN off the length does not count
       // them.
       EXPECT_EQ(image[468], 0);
       EXPECT_EQ(std::string(image.begin() + 473, image.begin() + 477), std::string(4, '\0'));
       s.Bluetooth.security = 1;
       std::strcpy(s.Bluetooth.pinCode, "98765");
       image = Write(s, 0xEE, env);
       EXPECT_EQ(image[468], 5);
       EXPECT_EQ(std::string(image.begin() + 469, image.begin() + 474), "98765");
       // The byte after the fifth character is cleared, so nothing of the 0xEE base joins the PIN.
       EXPECT_EQ(image[474], 0);
       SETTINGS back = FullyEnabledRecord(2);
       Read(image, back, env);
       EXPECT_STREQ(back.Bluetooth.pinCode, "98765");
       EXPECT_EQ(back.Bluetooth.security, 1);
     }},
    {"a 30-line model keeps the do-not-change flag in bit 7 of byte 465",
     [] {
       ParamImageEnv env = DEnv();
       // The last line starts at (30 - 1) * 16 = 464, and the flag is in the byte after it.
       env.modelLineCount = 30;
       SETTINGS s = FullyEnabledRecord(2);
       s.Adf.availMode = 0;  // its conversion characters share 452-467
       s.Bluetooth.settingsChange = 1;
       const Image image = Write(s, 0, env);
       EXPECT_EQ(image[465], 0x80);
     }},
    {"RS-232C parity field 0b001 reads as NONE; 0b101 leaves the setting",
     [] {
       SETTINGS s = FullyEnabledRecord(1);
       Image image(kImageSizeD, 0);
       // Starts at 2 so that the 0 must come from the read. The value is set again below because
       // this read replaces it.
       s.Serial.parityIndex = 2;
       image[16] = 0b001 << 3;
       Read(image, s);
       EXPECT_EQ(s.Serial.parityIndex, 0);
       s.Serial.parityIndex = 2;
       // A code outside the parity table changes nothing, unlike the USB keyboard codes, which
       // fall back to 0.
       image[16] = 0b101 << 3;
       Read(image, s);
       EXPECT_EQ(s.Serial.parityIndex, 2);
     }},
};

const EdgeCase kAdapter[] = {
    {"adapter header of four cells writes count 4 and no filler; two cells 0xFF filler",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       s.Head.attachedCradle = 1;
       // The adapter's string and the keyboard form get the same text, so the expected bytes hold
       // whichever of the two the write takes them from.
       SetText(s.UoHeadTerm.headerChars, 4, "WXYZ");
       SetText(s.HeadTerm.keyboardHeaderChars, 4, "WXYZ");
       s.HeadTerm.keyboardHeaderUser = 1;
       Image image = Write(s);
       // The count is in bits 1-3; bit 0 of the same byte switches the conversion on.
       EXPECT_EQ((image[416] >> 1) & 7, 4);
       EXPECT_EQ(std::string(image.begin() + 418, image.begin() + 422), "WXYZ");
       SetText(s.UoHeadTerm.headerChars, 4, "WX");
       SetText(s.HeadTerm.keyboardHeaderChars, 4, "WX");
       image = Write(s);
       EXPECT_EQ((image[416] >> 1) & 7, 2);
       // Unused places take 0xFF here, while the keyboard form's own bytes at 768 end with 0.
       EXPECT_EQ(image[420], 0xFF);
       EXPECT_EQ(image[421], 0xFF);
     }},
    {"an adapter lead character of 128 or more writes 0xFF",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       // 0xC8 is 200, above the 127 that a lead character may reach; 0xFF then stands for no
       // character.
       CellFromByte(s.UoHeadTerm.headerLead, 0xC8);
       EXPECT_EQ(Write(s)[417], 0xFF);
     }},
    {"an adapter USB-HID interval of 60 reads as 50",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       Image image(kImageSizeD, 0);
       image[405] = 60;
       Read(image, s);
       EXPECT_EQ(s.UoUsbhid.transmitInterval, 50);
     }},
    {"adapter parity field 2 reads as 2 (EVEN)",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       Image image(kImageSizeD, 0);
       // The adapter's parity starts at bit 5 of byte 401, the reader's own at bit 3 of byte 16,
       // so the two are converted separately.
       image[401] = 2 << 5;
       Read(image, s);
       EXPECT_EQ(s.UoSerial.parityIndex, 2);
     }},
};

const EdgeCase kSymbologies1d[] = {
    {"UPC-A/EAN-13 with one of bits 1 and 3 reads as disabled",
     [] {
       SETTINGS s = FullyEnabledRecord();
       Image image(kImageSizeD, 0);
       // 0x02 sets bit 1 alone and 0x08 bit 3 alone; only both together, 0x0A, read as enabled.
       for (uint8_t b : {0x02, 0x08}) {
         image[1] = b;
         Read(image, s);
         EXPECT_EQ(s.Upcean.readUpcaEan13, 0);
       }
       image[1] = 0x0A;
       Read(image, s);
       EXPECT_EQ(s.Upcean.readUpcaEan13, 1);
     }},
    {"Codabar check digit is written 0 while Codabar reading is off",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Codabar.read = 0;
       s.Codabar.checkDigit = 1;
       // The 0xFF fill sets bit 5 beforehand, so the write has to clear it actively and not just
       // skip the field.
       EXPECT_EQ(Write(s, 0xFF)[5] & 0x20, 0);
     }},
    {"Code 39 minimum of 1 reads as 3 on a three-digit-minimum model",
     [] {
       SETTINGS s = FullyEnabledRecord();
       Image image(kImageSizeD, 0);
       // The stored 1 is raised to 3 only while availC39mindigit3 is on; the second read of the
       // same image shows it coming back as 1.
       image[152] = 1;
       Read(image, s);
       EXPECT_EQ(s.Code39.minDigits, 3);
       s.Code39.availC39mindigit3 = 0;
       Read(image, s);
       EXPECT_EQ(s.Code39.minDigits, 1);
     }},
    {"GS1 DataBar without detail: (1, 0) writes field 120 into bits 1-7 of byte 2",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Rss.availRssDetail = 0;
       s.Rss.groupNonStacked = 1;
       s.Rss.groupStacked = 0;
       // 120 shifted left by one is 0xF0, and bit 0 of the fill must survive, which gives 0xF1.
       EXPECT_EQ(Write(s, 0x01)[2], 0xF1);
     }},
    {"ISBT 128 FNC1 with the user-defined form takes bits 0-1 of byte 2193",
     [] {
       SETTINGS s = FullyEnabledRecord();
       Image image(kImageSizeD, 0);
       // Bits 0-1 hold the FNC1 choice, here 2, and the next byte holds its character.
       image[2193] = 0x02;
       image[2194] = '#';
       Read(image, s);
       EXPECT_EQ(s.ISBT128.fnc1, 2);
       EXPECT_EQ(s.ISBT128.fnc1Char.code, '#');
     }},
    {"ISBT 128 concatenation entry 9 occupies 2832-2895",
     [] {
       SETTINGS s = FullyEnabledRecord();
       Isbt128ConcatEntry& e = s.ISBT128.concatEntries[9];
       e.enabled = 1;
       e.messageId = 1;
       // The last of the twenty items is used, to pin down the far end of the entry.
       e.itemKinds[19] = 2;
       e.itemValues[19] = 'Z';
       CellFromByte(s.ISBT128.concatChar, '+');
       const Image image = Write(s, 0xEE);
       EXPECT_EQ(image[2832] & 0x1F, 0x01);
       EXPECT_EQ(image[2834] & 0x10, 0x10);
       EXPECT_EQ(image[2835], '+');
       // Items take three bytes each after a four-byte head, so item 19 starts 3 * 19 = 57 bytes
       // in: its kind is at 2893 and its value at 2894.
       EXPECT_EQ(image[2832 + 4 + 57], 2);
       EXPECT_EQ(image[2832 + 5 + 57], 'Z');
       EXPECT_EQ(image[2895], 0);
       // 2896 lies just past the 64-byte entry and 2833 is inside it but unowned; both must keep
       // the fill.
       EXPECT_EQ(image[2896], 0xEE);
       EXPECT_EQ(image[2833], 0xEE);
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       // The count was never set in the written record: reading works it out from the items in
       // use, so one item in the last slot counts as 1.
       EXPECT_EQ(back.ISBT128.concatEntries[9].itemCount, 1);
     }},
    {"Code 93 limits of 0 read as 1 and 99",
     [] {
       SETTINGS s = FullyEnabledRecord();
       Image image(kImageSizeD, 0);
       Read(image, s);
       // A limit of 0 is outside the range, so each limit falls back to its own end: the minimum
       // to 1 and the maximum to 99.
       EXPECT_EQ(s.Code93.minDigits, 1);
       EXPECT_EQ(s.Code93.maxDigits, 99);
     }},
};

const EdgeCase kSymbologies2d[] = {
    {"QR reading off writes MicroQR reading as 0",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // This flag is inverted: 1 means that QR is not read, and MicroQR then goes out as 0
       // whatever its own setting says.
       s.QrCode.readOff = 1;
       s.QrCode.readMicro = 1;
       EXPECT_EQ(Write(s, 0xFF)[64] & 0x04, 0);
     }},
    {"VEQA 2 writes field 3; field 2 reads as 2",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // Setting 2 is written as field 3, yet field 2 also reads as 2, so an image that held field
       // 2 gets field 3 when it is read and written again.
       s.QrCode.readVeqa = 2;
       Image image = Write(s);
       EXPECT_EQ((image[64] >> 4) & 3, 3);
       image[64] = 2 << 4;
       Read(image, s);
       EXPECT_EQ(s.QrCode.readVeqa, 2);
     }},
    {"QR edit mode 1 writes field 2; field 3 reads as 0",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // Setting and field differ: 1 is stored as 2 in bits 5-6. The unlisted field 3 falls back
       // to 0 and does not keep the 1 set here.
       s.QrCode.editMode = 1;
       Image image = Write(s);
       EXPECT_EQ((image[69] >> 5) & 3, 2);
       image[69] = 3 << 5;
       Read(image, s);
       EXPECT_EQ(s.QrCode.editMode, 0);
     }},
    {"PDF417 without LoftPDF never sets bit 2 of byte 65",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // The record asks for LoftPDF, but what the model does not offer must not reach the image.
       s.Pdf.availLoftpdf = 0;
       s.Pdf.readLoftPdf = 1;
       EXPECT_EQ(Write(s)[65] & 0x04, 0);
     }},
    {"MaxiCode field 5 leaves the setting",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // Field 5 is not in the table, and here that means keep the setting; a 1 that became 0
       // would be a fallback.
       s.MaxiCode.read = 1;
       Image image(kImageSizeD, 0);
       image[65] = 5 << 4;
       Read(image, s);
       EXPECT_EQ(s.MaxiCode.read, 1);
     }},
};

const EdgeCase kReadingControl[] = {
    {"multi-line reading with one line writes one record and reads back -1",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // -1 says there is one line, so the code given to the second line below must not be
       // written.
       s.Stacked.thirdLine = -1;
       s.Stacked.line[0].code = 1;
       s.Stacked.line[1].code = 3;
       const Image image = Write(s, 0xEE);
       EXPECT_EQ(image[192], 'Q');
       // Line records are six bytes long from 192 on, so 198 to 209 are the second and third,
       // cleared of the fill.
       for (int n = 198; n < 210; ++n) EXPECT_EQ(image[n], 0) << n;
       Read(image, s);
       EXPECT_EQ(s.Stacked.thirdLine, -1);
     }},
    {"a multi-line code of -1 writes the letter byte 0",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Stacked.line[2].code = -1;
       // The third record starts at 192 + 2 * 6 = 204.
       EXPECT_EQ(Write(s, 0xEE)[204], 0);
     }},
    {"multiple-code count 6 writes 255; a byte of 5 reads as 0",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.MltCodeRead.codeCount = 6;
       Image image = Write(s);
       // The largest choice, 6, has its own code of 255; a plain 5 in the byte is not in the table
       // and reads as 0.
       EXPECT_EQ(image[819], 255);
       image[819] = 5;
       Read(image, s);
       EXPECT_EQ(s.MltCodeRead.codeCount, 0);
     }},
    {"point scanning 2 without mode 2 writes field 3, keeps byte 74 bit 6, reads 1",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.MarkerPos.availMode2 = 0;
       s.MarkerPos.mode = 2;
       s.ReadingTime.output = 0;
       // The fill sets only bit 6 of each byte, so bit 6 of byte 74 shows whether the write left
       // it alone.
       Image image = Write(s, 0x40);
       EXPECT_EQ((image[71] >> 2) & 3, 3);
       EXPECT_EQ(image[74] & 0x40, 0x40);
       Read(image, s);
       // Mode 2 does not survive on this model: field 3 comes back as mode 1.
       EXPECT_EQ(s.MarkerPos.mode, 1);
     }},
    {"double-read prevention on writes 0 into byte 52",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Read2prevent.doubleReadEnabled = 1;
       // The period is ignored while double reading is enabled, so 30 must not appear in byte 52.
       s.Read2prevent.period = 30;
       EXPECT_EQ(Write(s, 0xFF)[52], 0);
     }},
    {"reading subject 2 writes field 0 (illumination not offered)",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // The illumination and the reading subject share bits 6-7 of byte 51. With the illumination
       // not offered the subject decides, and its 2 is stored as 0.
       s.Light.availMode = 0;
       s.ReadTarget.subject = 2;
       EXPECT_EQ(Write(s, 0xFF)[51] >> 6, 0);
     }},
    {"with both offered, the illumination decides byte 51 bits 6-7",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Light.availLightControlDisable = 0;
       s.Light.availOnRead = 0;
       // The two settings ask for different fields, so the 2 in the shared bits shows that the
       // illumination wins.
       s.ReadTarget.subject = 0;
       s.Light.led = 2;
       EXPECT_EQ(Write(s)[51] >> 6, 2);
     }},
};

const EdgeCase kOperation[] = {
    {"trigger mode 0 writes 1; the byte 0 reads as mode 0",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Triger.mode = 0;
       Image image = Write(s);
       EXPECT_EQ(image[56], 1);
       // Mode 0 is stored as 1, but a 0 byte reads as mode 0 too; 3 is loaded first so that the
       // result must come from the byte.
       s.Triger.mode = 3;
       image[56] = 0;
       Read(image, s);
       EXPECT_EQ(s.Triger.mode, 0);
     }},
    {"digital gain 6 dB writes 0x0100; 0x00C0 reads as 4",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Triger.digitalGain = 6;
       Image image = Write(s);
       // The gain is a 16-bit value with the high byte first, so 0x0100 puts 1 into byte 89 and 0
       // into byte 90.
       EXPECT_EQ(image[89], 0x01);
       EXPECT_EQ(image[90], 0x00);
       image[89] = 0x00;
       image[90] = 0xC0;
       Read(image, s);
       EXPECT_EQ(s.Triger.digitalGain, 4);
     }},
    {"shutter time 0 writes 68; 68 reads as 1",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Triger.shutterTime = 0;
       Image image = Write(s);
       EXPECT_EQ((image[91] << 8) | image[92], 68);
       Read(image, s);
       // Settings 0 and 1 meet on 68: a time of 0 does not come back as 0 after one write and
       // read.
       EXPECT_EQ(s.Triger.shutterTime, 1);
     }},
    {"sensitivity 4 writes field 2 with byte 49 bit 0 and reads 4 without code level",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Triger.availCodelv = 0;
       s.Triger.sensitivity = 4;
       Image image = Write(s);
       // Without the code level, sensitivity 4 is split in two: field 2 in byte 57 and the extra
       // bit 0 in byte 49. Both parts are needed to tell it from another sensitivity.
       EXPECT_EQ(image[57] & 3, 2);
       EXPECT_EQ(image[49] & 1, 1);
       // Loaded with 0 so that the 4 must be rebuilt from both bytes.
       s.Triger.sensitivity = 0;
       Read(image, s);
       EXPECT_EQ(s.Triger.sensitivity, 4);
     }},
    {"magic-key switch code 7 writes 0x81; 0x81 reads as 7",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Magickey.readCode1 = 7;
       Image image = Write(s);
       // The setting is a position in a list, and the byte holds the code found there.
       EXPECT_EQ(image[174], 0x81);
       s.Magickey.readCode1 = -1;
       Read(image, s);
       EXPECT_EQ(s.Magickey.readCode1, 7);
     }},
    {"vibrator 2 with a cradle writes bits 0 and 2 of byte 51 and clears bit 1",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       s.Head.attachedCradle = 1;
       // With all three off, the vibrator is held as a single setting, not as separate flags.
       s.Blv.availVibratorEna = s.Blv.availVibratorOk = s.Blv.availVibratorNg = 0;
       s.Blv.vibrator = 2;
       // The fill has bit 1 set; the expected 0x05 is bits 0 and 2 with bit 1 cleared.
       EXPECT_EQ(Write(s, 0x02)[51] & 0x07, 0x05);
     }},
    {"the operation after a Bluetooth cut is held under either key that offers it",
     [] {
       // Each pass offers the operation under one of the two keys only, so neither can hide a
       // failure of the other.
       for (const bool triggerKey : {true, false}) {
         SCOPED_TRACE(triggerKey ? "the trigger's key" : "the magic key's");
         SETTINGS s = FullyEnabledRecord(2);
         s.Triger.availBluetoothAfteroperation = triggerKey ? 1 : 0;
         s.Magickey.availBluetoothAfteroperation = triggerKey ? 0 : 1;
         s.Magickey.availBluetoothSlavemodetransition = 0;
         s.Magickey.btAfterDisconnect = 1;
         Image image = Write(s, 0xF8);
         // The fill 0xF8 leaves bits 0-2 clear; only bit 0 is added and the upper bits stay.
         EXPECT_EQ(image[28], 0xF9);
         s.Magickey.btAfterDisconnect = 0;
         Read(image, s);
         EXPECT_EQ(s.Magickey.btAfterDisconnect, 1);
       }
     }},
    {"output time 95 writes 9 and reads back as 90",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // Stored in tens: 95 / 10 is cut to 9, and 9 * 10 gives 90.
       s.OutPut.time = 95;
       Image image = Write(s);
       EXPECT_EQ(image[796], 9);
       Read(image, s);
       EXPECT_EQ(s.OutPut.time, 90);
     }},
};

const EdgeCase kDataFormat[] = {
    {"prefix on with count 3 writes field 3 and three codes; reading ends at 3",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Psfix.prefixOn = 1;
       s.Psfix.prefixCount = 3;
       SetText(s.Psfix.prefix, 8, "ABC");
       Image image = Write(s, 0xEE);
       // Byte 8 holds the prefix count in its high four bits and the suffix count in its low four.
       EXPECT_EQ(image[8] >> 4, 3);
       EXPECT_EQ(std::string(image.begin() + 176, image.begin() + 179), "ABC");
       for (int n = 179; n < 184; ++n) EXPECT_EQ(image[n], 0) << n;
       // A character placed behind the count must not be picked up: while the count is set, it
       // decides the length and not the bytes.
       image[179] = 'X';
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       EXPECT_EQ(CountCellsBeforeEnd(back.Psfix.prefix, 8), 3);
       EXPECT_EQ(back.Psfix.prefixOn, 1);
     }},
    {"prefix off writes count 0 whatever the count holds",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Psfix.prefixOn = 0;
       s.Psfix.prefixCount = 5;
       // The switch has no bit of its own in this check: off is stored as count 0, even though the
       // record still counts 5.
       EXPECT_EQ(Write(s, 0xFF)[8] >> 4, 0);
     }},
    {"a suffix with its transmission off comes back without the tick, its characters kept",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Psfix.suffixOn = 0;
       SetText(s.Psfix.suffix, 8, "AB");
       Image image = Write(s, 0xEE);
       // With the transmission off the count field is 0 and cannot give the length, so reading has
       // to find the end at the zero after "AB".
       EXPECT_EQ(image[8] & 0x0F, 0);
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       EXPECT_EQ(back.Psfix.suffixOn, 0);
       EXPECT_EQ(CountCellsBeforeEnd(back.Psfix.suffix, 8), 2);
       EXPECT_EQ(back.Psfix.suffix[1].code, 'B');
     }},
    {"a full prefix and suffix with their transmission off come back whole: no zero follows",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Psfix.prefixOn = 0;
       s.Psfix.suffixOn = 0;
       // Eight characters fill all the cells, so no zero follows them; the search for the end has
       // to stop at the eighth cell.
       SetText(s.Psfix.prefix, 8, "ABCDEFGH");
       SetText(s.Psfix.suffix, 8, "IJKLMNOP");
       s.Psfix.prefixCount = 8;
       s.Psfix.suffixCount = 8;
       Image image = Write(s, 0xEE);
       EXPECT_EQ(image[8], 0);
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       EXPECT_EQ(CountCellsBeforeEnd(back.Psfix.prefix, 8), 8);
       EXPECT_EQ(CountCellsBeforeEnd(back.Psfix.suffix, 8), 8);
     }},
    {"cradle USB header preset 5 writes 0D 0A FF FF and reads back as preset 5",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       s.Head.attachedCradle = 1;
       s.Head.availUo = 0;
       s.Bluetooth.connectionDevice = 0;
       s.HeadTerm.keyboardHeader = 5;
       // Preset 5 is CR LF; through the cradle it is spelled out as characters with 0xFF filler,
       // while byte 37 keeps the preset's number.
       Image image = Write(s);
       EXPECT_EQ(image[418], 0x0D);
       EXPECT_EQ(image[419], 0x0A);
       EXPECT_EQ(image[420], 0xFF);
       EXPECT_EQ(image[421], 0xFF);
       EXPECT_EQ(image[37] >> 4, 5);
       s.HeadTerm.keyboardHeader = 0;
       Read(image, s);
       EXPECT_EQ(s.HeadTerm.keyboardHeader, 5);
       // Bytes equal to a preset's read as that preset, not as a user-defined string.
       EXPECT_EQ(s.HeadTerm.keyboardHeaderUser, 0);
     }},
    {"cradle header bytes 41 FF FF FF read as user-defined with 'A'",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       s.Head.attachedCradle = 1;
       Image image(kImageSizeD, 0);
       // A lone 'A' is no preset's string, so it must be read as user-defined, and the 0xFF filler
       // must not be counted as characters.
       image[418] = 0x41;
       image[419] = image[420] = image[421] = 0xFF;
       Read(image, s);
       EXPECT_EQ(s.HeadTerm.keyboardHeaderUser, 1);
       EXPECT_EQ(s.HeadTerm.keyboardHeaderChars[0].code, 'A');
       EXPECT_EQ(CountCellsBeforeEnd(s.HeadTerm.keyboardHeaderChars, 4), 1);
     }},
    {"code ID mark type 2 writes field 5; field 3 leaves the setting",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Markdig.markType = 2;
       Image image = Write(s);
       EXPECT_EQ(image[7] & 7, 5);
       // Field 3 is not in the table, so the 2 written a moment ago stays.
       image[7] = 3;
       Read(image, s);
       EXPECT_EQ(s.Markdig.markType, 2);
     }},
    {"digits transmission 2 on a four-digit model writes 0b11 into bits 6-7 of byte 7",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Markdig.digitsSend = 2;
       // Setting 2 becomes 3 on a four-digit model, which the fully enabled record is.
       EXPECT_EQ(Write(s)[7] >> 6, 3);
     }},
    {"verification modes 0 and 1 clear bits 5-6 of byte 58, so a former mode 2 stays gone",
     [] {
       SETTINGS s = FullyEnabledRecord();
       for (int mode : {0, 1}) {
         s.Datacmp.mode = mode;
         // 0x60 is both mode bits, as a former mode left them; the record read back also starts at
         // mode 2, so a bit left behind would show.
         const Image image = Write(s, 0x60);
         EXPECT_EQ(image[58] & 0x60, 0x00) << mode;
         SETTINGS back = FullyEnabledRecord();
         back.Datacmp.mode = 2;
         Read(image, back);
         EXPECT_EQ(back.Datacmp.mode, mode);
       }
     }},
    {"the \"OK\" and \"NG\" choices are read back by the new result key, the report without it",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Datacmp.whenOk = 2;
       s.Datacmp.whenNg = 1;
       s.Datacmp.report = 3;
       Image image = Write(s);
       SETTINGS back = s;
       // Only these two are cleared. The report keeps its 3 from the copy, so the check on it
       // shows that reading with the new key does not disturb it.
       back.Datacmp.whenOk = back.Datacmp.whenNg = 0;
       Read(image, back);
       EXPECT_EQ(back.Datacmp.whenOk, 2);
       EXPECT_EQ(back.Datacmp.whenNg, 1);
       EXPECT_EQ(back.Datacmp.report, 3);
       // Without the key the roles swap: the report must come back from the image, and the 1 put
       // into whenOk must stay.
       s.Datacmp.availNewResultTrans = 0;
       image = Write(s);
       back = s;
       back.Datacmp.report = 0;
       back.Datacmp.whenOk = 1;
       Read(image, back);
       EXPECT_EQ(back.Datacmp.report, 3);
       EXPECT_EQ(back.Datacmp.whenOk, 1);
     }},
    {"code ID marks: a two-character mark keeps its other cells empty",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // Each code has four mark cells, so row 59 starts at cell 236.
       SetText(&s.Markdig.codeMarks[4 * 59], 2, "K1");
       Image image = Write(s, 0xEE);
       EXPECT_EQ(image[868], 'K');
       EXPECT_EQ(image[869], '1');
       // 0xFF marks an empty cell in the image; it reads back as kCellEmpty, not as the end of a
       // string.
       EXPECT_EQ(image[870], 0xFF);
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       EXPECT_EQ(back.Markdig.codeMarks[4 * 59 + 1].code, '1');
       EXPECT_EQ(back.Markdig.codeMarks[4 * 59 + 2].code, kCellEmpty);
     }},
    {"the marks 3 and 4 of the last mark row go to 628-629",
     [] {
       SETTINGS s = FullyEnabledRecord();
       SetText(&s.Markdig.codeMarks[4 * 57], 4, "DEFG");
       const Image image = Write(s, 0xEE);
       EXPECT_EQ(image[622], 'D');
       // The last row is split: its first mark is at 622, but the third and fourth are at 628 and
       // 629, not right behind the first two.
       EXPECT_EQ(image[628], 'F');
       EXPECT_EQ(image[629], 'G');
     }},
};

const EdgeCase kBluetoothKeyboardForm[] = {
    {"a Bluetooth reader without cradle keeps its user header in 37 and 768-771",
     [] {
       SETTINGS s = FullyEnabledRecord(2);
       s.Head.availUo = 0;
       s.HeadTerm.keyboardHeaderUser = 1;
       SetText(s.HeadTerm.keyboardHeaderChars, 4, "AB");
       s.HeadTerm.keyboardTerminator = 3;
       Image image = Write(s, 0xEE);
       // 14 in the high half says user-defined header, and 3 in the low half is the terminator's
       // preset: 0xE3 in all.
       EXPECT_EQ(image[37], 14 << 4 | 3);
       EXPECT_EQ(image[768], 'A');
       EXPECT_EQ(image[770], 0);
       for (int n = 416; n <= 429; ++n) EXPECT_EQ(image[n], 0xEE) << "no adapter copy " << n;
       SETTINGS back = FullyEnabledRecord(2);
       Read(image, back);
       EXPECT_EQ(back.HeadTerm.keyboardHeaderUser, 1);
       EXPECT_EQ(back.HeadTerm.keyboardHeaderChars[1].code, 'B');
       EXPECT_EQ(back.HeadTerm.keyboardHeaderChars[2].code, kCellEnd);
       EXPECT_EQ(back.HeadTerm.keyboardTerminator, 3);
       // With a preset chosen, the terminator's cells come back as kCellEmpty, while the cells
       // after a user string are kCellEnd.
       EXPECT_EQ(back.HeadTerm.keyboardTerminatorChars[0].code, kCellEmpty);
     }},
    {"through its cradle with the adapter, the keyboard presets and a user header come back",
     [] {
       struct Form {
         int preset;
         const char* user;  // nullptr: the preset
       };
       // "WXYZ" fills all four cells, so it has neither an end cell nor filler to mark its length.
       for (const Form form : {Form{0, nullptr}, Form{3, nullptr}, Form{5, nullptr}, Form{0, "AB"},
                               Form{0, "WXYZ"}}) {
         SCOPED_TRACE(form.user ? form.user : std::to_string(form.preset));
         SETTINGS s = FullyEnabledRecord(2);
         s.Head.attachedCradle = 1;
         s.Head.viaCradle = 1;
         s.Head.availUo = 1;
         // The adapter's strings as a default record holds them.
         ClearCells(s.UoHeadTerm.headerChars, 4, 0);
         // With nothing useful in the adapter's own strings, what is read back must have come from
         // the keyboard form.
         ClearCells(s.UoHeadTerm.terminatorChars, 4, 0);
         for (int which : {0, 1}) {
           // KeyboardForm refers to the record's own fields, so setting its members changes s; 0
           // is the header and 1 the terminator.
           KeyboardForm f = KeyboardFormOf(s, which);
           f.preset = form.preset;
           f.user = form.user ? 1 : 0;
           SetText(f.chars, 4, form.user ? form.user : "");
         }
         const Image base(kImageSizeD, 0);
         Image image(kImageSizeD, 0);
         ASSERT_TRUE(WriteParamImageFromBase(base, image, s, DEnv()));
         SETTINGS back = FullyEnabledRecord(2);
         // Reading goes by the charger's bytes only when the record says a cradle is attached, so
         // this must be set before the read.
         back.Head.attachedCradle = 1;
         Read(image, back);
         for (int which : {0, 1}) {
           const KeyboardForm f = KeyboardFormOf(back, which);
           EXPECT_EQ(f.user, form.user ? 1 : 0) << which;
           EXPECT_EQ(f.preset, form.preset) << which;
           // Lengths are compared only for user strings; for a preset the cells do not matter.
           if (form.user) {
             EXPECT_EQ(CountCellsBeforeEnd(f.chars, 4), static_cast<int>(std::strlen(form.user)));
           }
         }
       }
     }},
};

const EdgeCase kAdfRules[] = {
    {"ADF script mode writes field 0 with byte 58 bit 0; block sorting field 2",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Adf.mode = 4;
       Image image = Write(s);
       EXPECT_EQ((image[59] >> 1) & 3, 0);
       // Script mode shares field 0 with mode 0, and bit 0 of byte 58 is what tells them apart.
       EXPECT_EQ(image[58] & 1, 1);
       // Mode 0 is loaded first, so 4 can only come from that extra bit.
       s.Adf.mode = 0;
       Read(image, s);
       EXPECT_EQ(s.Adf.mode, 4);
       s.Adf.mode = 5;
       image = Write(s);
       EXPECT_EQ((image[59] >> 1) & 3, 2);
       // Leaving script mode must clear the bit again, or the next read would give 4 instead of 5.
       EXPECT_EQ(image[58] & 1, 0);
       Read(image, s);
       EXPECT_EQ(s.Adf.mode, 5);
     }},
    {"start from position 300 writes 0x01 0x2C",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Adf.startMode = 2;
       s.Adf.startPosition = 300;
       const Image image = Write(s);
       // 300 is 1 * 256 + 44, stored with the high byte first; 44 is 0x2C.
       EXPECT_EQ(image[216], 0x01);
       EXPECT_EQ(image[217], 0x2C);
     }},
    {"extraction blocks 7, 9, -1 write count 2 and 7 9 0",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Adf.extractBlockNumbers[0] = 7;
       s.Adf.extractBlockNumbers[1] = 9;
       // -1 ends the list, so the count is 2. The unused place is stored as 0 and becomes -1 again
       // when it is read.
       s.Adf.extractBlockNumbers[2] = -1;
       const Image image = Write(s, 0xFF);
       EXPECT_EQ(image[215] & 3, 2);
       EXPECT_EQ(image[220], 7);
       EXPECT_EQ(image[221], 9);
       EXPECT_EQ(image[222], 0);
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       EXPECT_EQ(back.Adf.extractBlockNumbers[1], 9);
       EXPECT_EQ(back.Adf.extractBlockNumbers[2], -1);
     }},
    {"a NONE conversion cell sets its bit in 434-435 and reads back as NONE",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Adf.searchCount = 3;
       SetText(s.Adf.searchChars, 16, "abc");
       SetText(s.Adf.convertChars, 16, "xyz");
       // Turns the second of three conversions into a deletion.
       ClearCells(&s.Adf.convertChars[1], 1, kCellNul);
       const Image image = Write(s);
       EXPECT_EQ(image[434], 0x00);
       // Cell i sets bit i of a 16-bit word with the high byte first, so cell 1 gives 0x0002: 0 in
       // byte 434 and 2 in 435.
       EXPECT_EQ(image[435], 0x02);
       EXPECT_EQ(image[453], 'b') << "a deleting cell carries its search character";
       // Writing also stores the mask in the record, so a caller must expect its settings to
       // change.
       EXPECT_EQ(s.Adf.convertNone, 2);
       SETTINGS back = FullyEnabledRecord();
       Read(image, back);
       EXPECT_EQ(back.Adf.convertChars[1].code, kCellNul);
       EXPECT_STREQ(back.Adf.convertChars[1].text, "NONE");
       EXPECT_EQ(back.Adf.convertChars[2].code, 'z');
       // The search count of 3 ends the conversion cells as well.
       EXPECT_EQ(back.Adf.convertChars[3].code, kCellEnd);
     }},
    {"block count 1 with positions writes field 3 and two 16-bit positions",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Adf.blockCount = 1;
       s.Adf.blockPositions[0] = 0x0102;
       s.Adf.blockPositions[1] = 0x0304;
       const Image image = Write(s, 0xEE);
       // A block count of 1 goes with two positions, so bytes 481 to 484 are used and 485 keeps
       // the fill.
       EXPECT_EQ(image[480] & 0x0F, 3);
       EXPECT_EQ(image[481], 1);
       EXPECT_EQ(image[482], 2);
       EXPECT_EQ(image[483], 3);
       EXPECT_EQ(image[484], 4);
       EXPECT_EQ(image[485], 0xEE);
     }},
    {"AIs with a variable digit travel as byte 244",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Head.availAi7003 = 1;
       s.Adf.aiCodes[0] = 21;   // "310n"
       s.Adf.aiCodes[1] = 102;  // "703s", after "7003"
       s.Adf.aiCodes[2] = 1;    // "01"
       Image image = Write(s);
       // Each AI has four bytes from 354 on, so the first two end at 357 and 361. There 244 takes
       // the place of the variable digit.
       EXPECT_EQ(image[357], 244);
       EXPECT_EQ(image[361], 244);
       EXPECT_EQ(image[363], '1');
       // Shorter AIs are filled up with 0xFF, as "01" is in 364 and 365.
       EXPECT_EQ(image[364], 0xFF);
       SETTINGS back = FullyEnabledRecord();
       back.Head.availAi7003 = 1;
       Read(image, back);
       EXPECT_EQ(back.Adf.aiCodes[0], 21);
       EXPECT_EQ(back.Adf.aiCodes[1], 102);
       EXPECT_EQ(back.Adf.aiCodes[2], 1);
       image[354] = '9';
       image[355] = '9';
       image[356] = '9';
       image[357] = '9';
       Read(image, back);
       // "9999" matches no row of the table, so the old 21 is replaced by -1.
       EXPECT_EQ(back.Adf.aiCodes[0], -1);
       // A variable digit before the last byte must not stall the reading.
       image[354] = '9';
       image[355] = 244;
       image[356] = '9';
       image[357] = 0xFF;
       Read(image, back);
       EXPECT_EQ(back.Adf.aiCodes[0], -1);
     }},
};

const EdgeCase kAdfAiTable[] = {
    {"the AI rows follow the 7003 option: row 99 is 7030 without it, 7003 with it",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Head.availAi7003 = 0;
       s.Adf.aiCodes[0] = 99;
       Image image = Write(s);
       // The same position 99 names another AI once the option inserts 7003. A stored position
       // therefore means something only together with availAi7003.
       EXPECT_EQ(std::string(image.begin() + 354, image.begin() + 358), "7030");
       s.Head.availAi7003 = 1;
       image = Write(s);
       EXPECT_EQ(std::string(image.begin() + 354, image.begin() + 358), "7003");
       s.Adf.aiCodes[0] = 124;
       image = Write(s);
       // Position 124 is a two-character AI, filled up with 0xFF to four bytes.
       EXPECT_EQ(std::string(image.begin() + 354, image.begin() + 358), "98\xFF\xFF");
     }},
};

const EdgeCase kDecoder[] = {
    {"a decode option no availability byte offers keeps bits and setting",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Decode.availGhostwen = 0;
       s.Decode.ghostWen = 1;
       // The record asks for the option, but the bit stays 0 because the model does not offer it.
       EXPECT_EQ(Write(s, 0x00)[87] & 0x10, 0);
       Image image(kImageSizeD, 0);
       Read(image, s);
       // The image's 0 must not reach the setting either, so the 1 stays.
       EXPECT_EQ(s.Decode.ghostWen, 1);
     }},
    {"USB-TEC1 writes field 4 and kind 1; USB-NEC kind 2",
     [] {
       SETTINGS s = FullyEnabledRecord(0);
       s.SpUsb.specificInterface = 2;
       Image image = Write(s);
       // One choice is stored in two places: a field in bits 3-5 of byte 41 and a kind in bits 6-7
       // of byte 117. The two have to agree.
       EXPECT_EQ((image[41] >> 3) & 7, 4);
       EXPECT_EQ(image[117] >> 6, 1);
       s.SpUsb.specificInterface = 1;
       image = Write(s);
       EXPECT_EQ(image[117] >> 6, 2);
       s.SpUsb.specificInterface = 5;
       // With this off, position 5 is not offered and both places go to 0, which also removes the
       // earlier kind.
       s.SpUsb.availSpifT4 = 0;
       image = Write(s);
       EXPECT_EQ((image[41] >> 3) & 7, 0);
       EXPECT_EQ(image[117] >> 6, 0);
     }},
    {"a TEC separator of ';' reads as none",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Tec.separator = 2;
       Image image(kImageSizeD, 0);
       image[121] = ';';
       Read(image, s);
       // Loaded with 2 first: an unlisted separator falls back to none and does not keep the
       // setting.
       EXPECT_EQ(s.Tec.separator, 0);
     }},
    {"a 30-line model keeps the debug ID-code flag in bit 5 of byte 464",
     [] {
       ParamImageEnv env = DEnv();
       env.modelLineCount = 30;
       SETTINGS s = FullyEnabledRecord();
       s.DebuginfOut.idCode = 1;
       // 464 is (30 - 1) * 16, the first byte of the model's last line.
       EXPECT_EQ(Write(s, 0, env)[464], 0x20);
     }},
    {"visible power 0 on a PY62CSMODE model writes field 2",
     [] {
       ParamImageEnv env = DEnv();
       env.py62CsMode = true;
       SETTINGS s = FullyEnabledRecord();
       s.Light.visibleLevel = 0;
       Image image = Write(s, 0, env);
       // This model stores level 0 as field 2. The same image read without the flag gives 2, so
       // writing and reading must use the same environment.
       EXPECT_EQ((image[794] >> 2) & 3, 2);
       Read(image, s, env);
       EXPECT_EQ(s.Light.visibleLevel, 0);
       Read(image, s);
       EXPECT_EQ(s.Light.visibleLevel, 2);
     }},
    {"the manual auto-sense flag survives next to the detection lighting bit",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.AutoSenseLevel.manual = 1;
       s.Light.lightDuringDetection = 1;
       Image image = Write(s);
       // Bits 6 and 7 of byte 638 belong to two different groups; writing one must not clear the
       // other.
       EXPECT_EQ(image[638] & 0xC0, 0xC0);
       s.AutoSenseLevel.manual = 0;
       Read(image, s);
       EXPECT_EQ(s.AutoSenseLevel.manual, 1);
     }},
    {"the special-USB page's saved block is written in simple mode",
     [] {
       SETTINGS s = FullyEnabledRecord(0);
       // This flag, together with a saved block in the environment, makes the write take the
       // page's saved values instead of the record's.
       s.SpUsb.antinoiseChange = 1;
       s.SpUsb.antinoise = 1;
       s.SpUsb.defaultTime = 11;
       SpUsbValues saved{};
       saved.defaultTime = 22;
       saved.suspendedMonitor = 0;
       ParamImageEnv env = DEnv();
       // Only the address is kept, so saved has to outlive the writes below.
       env.savedSpUsb = &saved;
       Image image = Write(s, 0, env);
       EXPECT_EQ(image[34], 22);
       EXPECT_EQ(image[41] & 0x40, 0x40) << "bit 6 from the anti-noise setting";
       EXPECT_EQ(s.SpUsb.defaultTime, 11) << "the settings are left as they were";
       s.SpUsb.antinoiseChange = 0;
       // With the flag off the saved block is ignored even though it is still supplied, and the
       // record's 11 is written.
       EXPECT_EQ(Write(s, 0, env)[34], 11);
     }},
};

// Values read from an image or a record that lie outside their tables are
// clamped or treated as the default, never used as they are.
const EdgeCase kRangeChecks[] = {
    {"list positions beyond the list write the default code",
     [] {
       SETTINGS s = FullyEnabledRecord(0);
       s.Keyboard.keyboardType = 99;
       s.Magickey.readCode1 = 50;
       s.Datacmp.presetCode = -7;
       s.Adf.aiCodes[0] = 500;
       s.Stacked.line[0].code = 1000;
       s.HeadTerm.keyboardHeader = 40;
       // The 0xEE fill shows that the default code is really written, not that the field was
       // skipped.
       Image image = Write(s, 0xEE);
       EXPECT_EQ(image[32] >> 4, 0);
       EXPECT_EQ(image[174], 0);
       EXPECT_EQ(image[172], 0);
       // An AI that is not in the table is written as 0xFF, the filler of the AI bytes, where the
       // other lists use 0.
       EXPECT_EQ(image[354], 0xFF);
       EXPECT_EQ(image[192], 0);
       EXPECT_EQ(image[37] >> 4, 0);
     }},
    {"counts read from an image never fill past their cells",
     [] {
       SETTINGS s = FullyEnabledRecord();
       // No byte is zero by default, so nothing in the text itself stops a read that trusted an
       // oversized count.
       Image image(kImageSizeD, 'Q');
       image[8] = 0xFF;    // prefix and suffix counts 15
       image[346] = 200;   // magic-key characters
       image[173] = 250;   // preset characters
       image[432] = 99;    // search characters
       image[416] = 0x0E;  // adapter header count 7
       Read(image, s);
       // A count of 15 is cut to the eight cells there are; the other strings fill their cells
       // exactly and have no end cell.
       EXPECT_EQ(s.Psfix.prefixCount, 8);
       EXPECT_EQ(s.Psfix.suffixCount, 8);
       EXPECT_EQ(CountCellsBeforeEnd(s.Magickey.chars, 10), 10);
       EXPECT_EQ(CountCellsBeforeEnd(s.Datacmp.presetData, 99), 99);
       EXPECT_EQ(CountCellsBeforeEnd(s.Adf.searchChars, 16), 16);
     }},
    {"record counts beyond their arrays are clamped when writing",
     [] {
       SETTINGS s = FullyEnabledRecord();
       s.Stacked.thirdLine = 9;
       s.Adf.blockCount = 40;
       s.Psfix.prefixOn = 1;
       // 12 is above the eight prefix cells, so 8 is written.
       s.Psfix.prefixCount = 12;
       s.Adf.outputOrder[0] = 5;
       Image image = Write(s, 0xEE);
       EXPECT_EQ(image[8] >> 4, 8);
       // Four 16-bit positions from 481 end at 488. Without the clamp a fifth would overwrite the
       // output order, whose 5 is checked here.
       EXPECT_EQ(image[489] & 0x0F, 5) << "block positions stop at the fourth value";
       for (int n = 198; n < 210; ++n) EXPECT_NE(image[n], 0xEE) << "three line records at most";
     }},
};

// Runs every case even after a failure: an ASSERT leaves only its own check function. The trace
// puts the area and the case's line before each message.
void RunTable(const char* area, const EdgeCase* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(std::string(area) + ": " + cases[i].line);
    cases[i].check();
  }
}

// std::size takes the number of cases from the array itself, so the table must be an array, not a
// pointer; new rows are counted without further change.
#define EDGE_TABLE(name, table) \
  TEST(ParamImageEdgeCases, name) { RunTable(#name, table, std::size(table)); }

// A table runs only if it has a line here, so a new one must be added to this list.
EDGE_TABLE(HostInterface, kHostInterface)
EDGE_TABLE(Adapter, kAdapter)
EDGE_TABLE(Symbologies1d, kSymbologies1d)
EDGE_TABLE(Symbologies2d, kSymbologies2d)
EDGE_TABLE(ReadingControl, kReadingControl)
EDGE_TABLE(Operation, kOperation)
EDGE_TABLE(DataFormat, kDataFormat)
EDGE_TABLE(BluetoothKeyboardForm, kBluetoothKeyboardForm)
EDGE_TABLE(AdfRules, kAdfRules)
EDGE_TABLE(AdfAiTable, kAdfAiTable)
EDGE_TABLE(Decoder, kDecoder)
EDGE_TABLE(RangeChecks, kRangeChecks)

}  // namespace
}  // namespace tarnel::testing
