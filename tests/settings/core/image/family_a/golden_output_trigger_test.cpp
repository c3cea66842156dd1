// Golden cases of family A's trigger, output, data-format, data comparison
// and ADF rule sections, each run alone through the row engine on a
// 1,040-byte image.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings/core/family_a/family_a_profile.h"
#include "settings/core/image/family_a/family_a_image.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/record/init_settings.h"

namespace tarnel {
namespace {

using Image = std::vector<uint8_t>;

// Every case starts from family A's profile defaults, so a field that a case does not set holds
// what InitSettings gave it, and availability keys count as off unless the case turns them on.
SETTINGS Fresh() {
  SETTINGS s;
  InitSettings(s, FamilyAProfile());
  return s;
}

// Takes the line count from the family itself, so the environment matches an image of ImageSize()
// bytes. The callers pass string literals as the series, which outlive the run.
ParamImageEnv EnvA(const char* series) {
  ParamImageEnv env(FamilyAImage(), FamilyAImage().lineCount);
  env.seriesName = series;
  return env;
}

// Runs one section by itself, without the rest of the plan, so no other section can fill or
// overwrite the bytes a case looks at. The run works on the caller's image and record: a write
// changes the image, a read changes the record.
bool Run(const Converter& section, SETTINGS& s, Image& image, int dir, const char* series) {
  const ParamImageEnv env = EnvA(series);
  CodecRun run{image.data(), static_cast<int>(image.size()), s, dir, env};
  return RunConverter(run, section);
}

// The record comes by value, so the case can go on changing its own copy. The fill is what makes
// untouched bits visible: over 0xFF a cleared bit shows, over 0 a set one, and over 0xAA or 0xEE a
// byte that was left alone keeps that pattern.
Image Write(const Converter& section, SETTINGS s, const char* series = "RV41", uint8_t fill = 0) {
  Image image(FamilyAImage().ImageSize(), fill);
  EXPECT_TRUE(Run(section, s, image, kDirWrite, series));
  return image;
}

// Reads into the caller's record without resetting it. Fields the section skips keep their former
// values, and several cases rely on this by reading twice into one record or by presetting a value
// that the read must replace.
void Read(const Converter& section, Image image, SETTINGS& s, const char* series = "RV41") {
  EXPECT_TRUE(Run(section, s, image, kDirRead, series));
}

// All cells are set to the end code first, so a short text leaves no old characters behind: "abc"
// in 16 cells gives three characters and thirteen end cells. A text longer than count is cut at
// count.
void SetText(CHAR_CELL* cells, int count, const char* text) {
  ClearCells(cells, count, kCellEnd);
  for (int i = 0; text[i] && i < count; ++i) CellFromByte(cells[i], static_cast<uint8_t>(text[i]));
}

// Joins two neighbouring bytes, high byte first: 0x01 and 0x2C give 256 + 44 = 300.
int Word(const Image& image, int hi) { return image[hi] << 8 | image[hi + 1]; }

// Row of an AI text in the GS1 AI table.
int AiRow(const char* text) {
  // The same false must go to the count and to the text, so that the rows searched and the rows
  // counted belong to one form of the table.
  for (int row = 0; row < Gs1AiRowCount(false); ++row)
    if (std::strcmp(Gs1AiText(row, false), text) == 0) return row;
  // -1 is also the record's value for an unused AI slot, so a caller has to check the result, or a
  // missing text would pass as "no AI".
  return -1;
}

// One table entry. The check is a plain function pointer, so its lambda can capture nothing and
// has to build its own records and images; entries therefore do not depend on their order.
struct Case {
  const char* line;
  void (*check)();
};

// One or two cases from each section, chosen where the byte differs from the record's value:
// scaled times, packed lists, special codes and series-dependent codes.
const Case kGolden[] = {
    {"trigger mode 0 is sent as 1 and reads back as 0; mode 7 as 128",
     [] {
       // The byte has one bit per mode, 1 << mode: mode 0 gives 1 and mode 7 gives 128.
       SETTINGS s = Fresh();
       s.Triger.mode = 0;
       const Image image = Write(kConvertATrigger, s);
       EXPECT_EQ(image[56], 1);
       // Moves the field away from 0, so that the expected 0 can only come from the read.
       s.Triger.mode = 3;
       Read(kConvertATrigger, image, s);
       EXPECT_EQ(s.Triger.mode, 0);
       s.Triger.mode = 7;
       EXPECT_EQ(Write(kConvertATrigger, s)[56], 128);
     }},
    {"compare start 300 is sent as 0x01 0x2C",
     [] {
       SETTINGS s = Fresh();
       s.Datacmp.startPosition = 300;
       const Image image = Write(kConvertAReadingControl, s);
       EXPECT_EQ(image[211], 0x01);
       EXPECT_EQ(image[212], 0x2C);
     }},
    {"output time 500 ms is sent as 50, delay 9,900 ms as 99",
     [] {
       // The two bytes use different units: the time counts in 10 ms steps (500 / 10 = 50), the
       // delay in 100 ms steps (9,900 / 100 = 99). Swapping the two scales would still give
       // plausible bytes, hence both values in one case.
       SETTINGS s = Fresh();
       s.OutTerminal.outputTime = 500;
       s.OutTerminal.outputDelay = 9900;
       const Image image = Write(kConvertAOutput, s);
       EXPECT_EQ(image[526], 50);
       EXPECT_EQ(image[527], 99);
       SETTINGS back = Fresh();
       Read(kConvertAOutput, image, back);
       EXPECT_EQ(back.OutTerminal.outputTime, 500);
       EXPECT_EQ(back.OutTerminal.outputDelay, 9900);
     }},
    {"AI \"310n\" is sent as \"3\", \"1\", \"0\", 0xF4 and reads back as its row",
     [] {
       SETTINGS s = Fresh();
       // Each AI takes four bytes from 354 on. The digits go out as characters and the variable
       // last place "n" as 0xF4; byte 358, the start of the second slot, gets 0xFF because that
       // slot is -1.
       s.Adf.aiCodes[0] = AiRow("310n");
       s.Adf.aiCodes[1] = s.Adf.aiCodes[2] = -1;
       // Stops the case if the table has no such row, since -1 would be written as an empty slot
       // and the byte checks would fail for a misleading reason.
       ASSERT_GE(s.Adf.aiCodes[0], 0);
       const Image image = Write(kConvertAAdfRule, s);
       EXPECT_EQ(image[354], '3');
       EXPECT_EQ(image[355], '1');
       EXPECT_EQ(image[356], '0');
       EXPECT_EQ(image[357], 0xF4);
       EXPECT_EQ(image[358], 0xFF);
       SETTINGS back = Fresh();
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.aiCodes[0], s.Adf.aiCodes[0]);
       EXPECT_EQ(back.Adf.aiCodes[1], -1);
     }},
    {"a \"NONE\" replacement at index 2 sets mask bit 0x0004 and sends the search code in 454",
     [] {
       // Search characters start at byte 436 and replacements at 452, so index 2 is at 438 and
       // 454. A "NONE" cell has no code of its own to send: its mask bit, 1 << 2 = 0x0004, marks
       // it and the search character 'c' fills its place.
       SETTINGS s = Fresh();
       SetText(s.Adf.searchChars, 16, "abc");
       SetText(s.Adf.convertChars, 16, "xyz");
       // The cell needs both parts, the null code and the text "NONE". SetText has put 'z' there,
       // so the cell is cleared before the text is copied in.
       ClearCells(&s.Adf.convertChars[2], 1, kCellNul);
       std::strcpy(s.Adf.convertChars[2].text, "NONE");
       s.Adf.searchCount = 3;
       const Image image = Write(kConvertAAdfRule, s);
       EXPECT_EQ(Word(image, 434), 0x0004);
       EXPECT_EQ(image[454], 'c');
       SETTINGS back = Fresh();
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.convertChars[2].code, kCellNul);
       EXPECT_STREQ(back.Adf.convertChars[2].text, "NONE");
       // The neighbour without a mask bit must still come back as its own character.
       EXPECT_EQ(back.Adf.convertChars[1].code, 'y');
     }},
    {"blocks 5, none, 7 go out packed: byte 215 = 2, bytes 220-222 = 5, 7, 0",
     [] {
       // The gap at index 1 is closed on writing: the count goes into the low two bits of byte 215
       // and the numbers follow without holes. Reading cannot restore the gap, so 5, -1, 7 comes
       // back as 5, 7, -1.
       SETTINGS s = Fresh();
       s.Adf.extractBlockNumbers[0] = 5;
       s.Adf.extractBlockNumbers[1] = -1;
       s.Adf.extractBlockNumbers[2] = 7;
       const Image image = Write(kConvertAAdfRule, s, "RV41", 0xFF);
       EXPECT_EQ(image[215] & 0x03, 2);
       // The fill was 0xFF, so 0xFC shows that the six bits beside the count were kept.
       EXPECT_EQ(image[215] & ~0x03, 0xFC);
       EXPECT_EQ(image[220], 5);
       EXPECT_EQ(image[221], 7);
       EXPECT_EQ(image[222], 0);
       SETTINGS back = Fresh();
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.extractBlockNumbers[0], 5);
       EXPECT_EQ(back.Adf.extractBlockNumbers[1], 7);
       EXPECT_EQ(back.Adf.extractBlockNumbers[2], -1);
     }},
    {"ADF script mode is sent as code 0 with byte 58 bit 0x01 and reads back as 4",
     [] {
       // The two code bits 0x06 of byte 59 cannot tell script mode from code 0, so the reader has
       // to look at bit 0x01 of byte 58 as well. That byte also carries the data comparison bits
       // 0x18 and 0x60, which this section must leave as they are.
       SETTINGS s = Fresh();
       s.Adf.mode = kAdfModeScript;
       const Image image = Write(kConvertAAdfRule, s, "RV41", 0xFF);
       EXPECT_EQ(image[59] & 0x06, 0);
       EXPECT_EQ(image[58], 0xFF);
       SETTINGS back = Fresh();
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.mode, kAdfModeScript);
     }},
    {"switching code 7 is sent as 0x81 with MAGIC_READCODEUPCEAN, else as \"A\"",
     [] {
       // Index 7 has a code of its own, 0x81, only while the key is on. Index 20 goes out as the
       // letter 'O' and does not depend on that.
       SETTINGS s = Fresh();
       s.Magickey.readCode1 = 7;
       s.Magickey.readCode2 = 20;
       s.FamilyA.availMagicReadcodeupcean = 1;
       Image image = Write(kConvertATrigger, s);
       EXPECT_EQ(image[174], 0x81);
       EXPECT_EQ(image[175], 'O');
       SETTINGS back = Fresh();
       // The key belongs to the record, not to the image, so the reading record must have it set
       // too before 0x81 is understood.
       back.FamilyA.availMagicReadcodeupcean = 1;
       Read(kConvertATrigger, image, back);
       EXPECT_EQ(back.Magickey.readCode1, 7);
       EXPECT_EQ(back.Magickey.readCode2, 20);
       s.FamilyA.availMagicReadcodeupcean = 0;
       image = Write(kConvertATrigger, s);
       EXPECT_EQ(image[174], 'A');
       // Put in by hand, because without the key the write gives 'A'. The same byte that read as 7
       // above must now read as -1, no code.
       image[174] = 0x81;
       back.FamilyA.availMagicReadcodeupcean = 0;
       Read(kConvertATrigger, image, back);
       EXPECT_EQ(back.Magickey.readCode1, -1);
     }},
    {"a mark cell holding the end code is sent as 0x00, an empty cell as 0xFF",
     [] {
       // The end code and the empty code both mean "no character" but have different bytes. The
       // fill 0xEE equals neither, so both bytes are seen to be written.
       SETTINGS s = Fresh();
       s.Markdig.availUserselect = 1;
       s.Markdig.codeMarks[0].code = kCellEnd;
       s.Markdig.codeMarks[1].code = kCellEmpty;
       const Image image = Write(kConvertADataFormat, s, "RV41", 0xEE);
       EXPECT_EQ(image[512], 0x00);
       EXPECT_EQ(image[513], 0xFF);
     }},
    {"code ID mark type 2 is sent as 5 on LM43 and WP52 (group K), as 1 elsewhere",
     [] {
       // The code depends on the series, so the read has to run with the series of the write; with
       // another one, 5 could stand for a different type or none.
       SETTINGS s = Fresh();
       s.Markdig.markType = 2;
       for (const char* series : {"LM43", "WP52"}) {
         const Image image = Write(kConvertADataFormat, s, series);
         EXPECT_EQ(image[7] & 0x07, 5) << series;
         SETTINGS back = Fresh();
         Read(kConvertADataFormat, image, back, series);
         EXPECT_EQ(back.Markdig.markType, 2) << series;
       }
       EXPECT_EQ(Write(kConvertADataFormat, s, "WP43")[7] & 0x07, 1);
     }},
};

const Case kTrigger[] = {
    {"the lean HN57 without [TRIGGER] MODE keeps byte 56 and, without the level key, the level",
     [] {
       // 0xAA has 2 in the level bits and 0 in the dark bit, while sensitivity 5 would send level
       // 1 and dark bit 1. Each of the three bytes would therefore change if the missing keys were
       // ignored.
       SETTINGS s = Fresh();
       s.Triger.mode = 4;
       s.Triger.sensitivity = 5;
       Image image = Write(kConvertATrigger, s, "HN57", 0xAA);
       EXPECT_EQ(image[56], 0xAA);
       EXPECT_EQ(image[57] & 0x03, 0xAA & 0x03);
       EXPECT_EQ(image[49] & 0x01, 0xAA & 0x01);
       // With both keys on, the same record goes out in full: mode 4 as 1 << 4 = 16, and the level
       // as 1.
       s.Triger.availMode = s.Triger.availBarcodeReactLevel = 1;
       image = Write(kConvertATrigger, s, "HN57", 0xAA);
       EXPECT_EQ(image[56], 16);
       EXPECT_EQ(image[57] & 0x03, 1);
       // The HN47 writes byte 56 even from a fresh record, so the key matters for the HN57 and not
       // for all models with a similar name.
       EXPECT_EQ(Write(kConvertATrigger, Fresh(), "HN47", 0xAA)[56], 1);
     }},
    {"level high is sent as 3, or 0 with BARCODE_REACT_LEVEL_HIGH; low (dark) as 1 with the dark "
     "bit",
     [] {
       // The key changes the number for the high level from 3 to 0, while sensitivity 5 is split
       // over two bytes: level 1 in byte 57 and the dark bit in byte 49. Reading has to combine
       // both to get 5 back.
       SETTINGS s = Fresh();
       s.Triger.sensitivity = 0;
       EXPECT_EQ(Write(kConvertATrigger, s)[57] & 0x03, 3);
       s.Triger.availBarcodeReactLevelHigh = 1;
       EXPECT_EQ(Write(kConvertATrigger, s)[57] & 0x03, 0);
       s.Triger.sensitivity = 5;
       const Image image = Write(kConvertATrigger, s);
       EXPECT_EQ(image[57] & 0x03, 1);
       EXPECT_EQ(image[49] & 0x01, 1);
       SETTINGS back = Fresh();
       Read(kConvertATrigger, image, back);
       EXPECT_EQ(back.Triger.sensitivity, 5);
     }},
    {"one-shot index 2 is sent as 3; reading 0 gives the normal mode and index 4",
     [] {
       // The byte is the index plus one, which leaves 0 free for the normal mode. Index 2 is sent
       // as 3, and a 0 turns one-shot off and puts the time at index 4 instead of leaving the old
       // 2.
       SETTINGS s = Fresh();
       s.Triger.availOneshot = 1;
       s.Triger.oneShot = 1;
       s.Triger.oneShotTime = 2;
       Image image = Write(kConvertATrigger, s);
       EXPECT_EQ(image[53], 3);
       image[53] = 0;
       Read(kConvertATrigger, image, s);
       EXPECT_EQ(s.Triger.oneShot, 0);
       EXPECT_EQ(s.Triger.oneShotTime, 4);
     }},
    {"an auto stand byte outside the times sets auto switching and keeps the one-shot mode",
     [] {
       // Preset to values that the first read must keep: byte 55 holds 12, which is none of the
       // times, so only the switch changes and the time stays at 6.
       SETTINGS s = Fresh();
       s.Triger.availStandMode = 1;
       s.Triger.oneShot = 1;
       s.Triger.oneShotTime = 1;
       s.Triger.autoSenseTime = 6;
       Image image(FamilyAImage().ImageSize(), 0);
       image[53] = 2;
       image[55] = 12;
       Read(kConvertATrigger, image, s);
       EXPECT_EQ(s.Triger.autoSenseSwitch, 1);
       EXPECT_EQ(s.Triger.autoSenseTime, 6);
       EXPECT_EQ(s.Triger.oneShot, 1);
       // With this key on, byte 55 = 0 is a time of its own: it reads as index 1 with the switch
       // off, and that state is written as 0 again.
       s.Triger.availChangeStand = 1;
       image[55] = 0;
       Read(kConvertATrigger, image, s);
       EXPECT_EQ(s.Triger.autoSenseSwitch, 0);
       EXPECT_EQ(s.Triger.autoSenseTime, 1);
       EXPECT_EQ(Write(kConvertATrigger, s)[55], 0);
     }},
    {"magic-key function 8 sends 0 in byte 61's code bits and 1 in byte 62; it reads back only "
     "without pre-processing",
     [] {
       // Function 8 does not fit in byte 61's code bits, so those go out as 0 and byte 62 carries
       // it. The fill 0xFF shows the clearing: only bit 0x01 is left in byte 61.
       SETTINGS s = Fresh();
       s.Magickey.mode = 8;
       const Image image = Write(kConvertATrigger, s, "RV41", 0xFF);
       EXPECT_EQ(image[61], 0x01);
       EXPECT_EQ(image[62], 1);
       SETTINGS back = Fresh();
       Read(kConvertATrigger, image, back);
       EXPECT_EQ(back.Magickey.mode, 8);
       // Same image, but with pre-processing in use byte 62 no longer counts and the function
       // reads as 0. The meaning of the image thus depends on a field of the record it is read
       // into.
       back.PreProcess.use = 1;
       Read(kConvertATrigger, image, back);
       EXPECT_EQ(back.Magickey.mode, 0);
       s.Magickey.mode = 4;
       EXPECT_EQ(Write(kConvertATrigger, s)[61], 0x02);
     }},
    {"reading-confirmation LED bits 0x05 read back as 0; the vibrator's NG pattern as 2",
     [] {
       // Starts at 1, so that the expected 0 shows the read replacing the value instead of
       // skipping the bit pattern.
       SETTINGS s = Fresh();
       s.Blv.led = 1;
       Image image(FamilyAImage().ImageSize(), 0);
       image[48] = 0x05;
       image[51] = 0x01;
       Read(kConvertATrigger, image, s);
       EXPECT_EQ(s.Blv.led, 0);
       EXPECT_EQ(s.Blv.vibrator, 2);
     }},
    {"a character count beyond the ten magic-key cells keeps every cell",
     [] {
       // The cells are bytes 336 to 345 and the count is byte 346. A count of 200 must not carry
       // the read past the tenth cell, and must not cost the last character, '9', either.
       SETTINGS s = Fresh();
       Image image(FamilyAImage().ImageSize(), 0);
       for (int i = 0; i < 10; ++i) image[336 + i] = static_cast<uint8_t>('0' + i);
       image[346] = 200;
       Read(kConvertATrigger, image, s);
       EXPECT_EQ(s.Magickey.chars[9].code, '9');
       SetText(s.Magickey.chars, 10, "AB");
       EXPECT_EQ(Write(kConvertATrigger, s)[346], 2);
     }},
};

const Case kOutput[] = {
    {"prefix off sends a count of 0 but still the eight cells; a count nibble of 15 reads as 8",
     [] {
       // There is no separate on bit: a count of 0 in the high nibble of byte 8 means off. The
       // characters are sent all the same, so switching the prefix off does not lose the text.
       SETTINGS s = Fresh();
       SetText(s.Psfix.prefix, 8, "PRE");
       s.Psfix.prefixCount = 3;
       s.Psfix.prefixOn = 0;
       Image image = Write(kConvertADataFormat, s);
       EXPECT_EQ(image[8] >> 4, 0);
       EXPECT_EQ(image[176], 'P');
       EXPECT_EQ(image[178], 'E');
       // The nibble can hold up to 15 but the record has eight cells, so 15 is limited to 8; being
       // nonzero, it also turns the prefix on.
       image[8] = 0xF0;
       SETTINGS back = Fresh();
       Read(kConvertADataFormat, image, back);
       EXPECT_EQ(back.Psfix.prefixOn, 1);
       EXPECT_EQ(back.Psfix.prefixCount, 8);
     }},
    {"a user header sends bit 0x20 and its cells; it reads back as header 0 with the cells",
     [] {
       // User values take the place of the numbered ones. Although header is 1 and terminator is
       // 5, the low nibble of byte 18 goes out as 0, and the user bits 0x30 stand above it.
       SETTINGS s = Fresh();
       s.HeadTerm.headerUser = 1;
       s.HeadTerm.header = 1;
       SetText(s.HeadTerm.headerChars, 4, "AB");
       s.HeadTerm.terminatorUser = 1;
       s.HeadTerm.terminator = 5;
       const Image image = Write(kConvertADataFormat, s, "RV41", 0xFF);
       EXPECT_EQ(image[18], 0xF0);
       EXPECT_EQ(image[503], 'A');
       EXPECT_EQ(image[504], 'B');
       SETTINGS back = Fresh();
       // Set to 1 first, so that the zeros read below are known to come from the image.
       back.HeadTerm.header = back.HeadTerm.terminator = 1;
       Read(kConvertADataFormat, image, back);
       EXPECT_EQ(back.HeadTerm.headerUser, 1);
       EXPECT_EQ(back.HeadTerm.header, 0);
       EXPECT_EQ(back.HeadTerm.headerChars[1].code, 'B');
       EXPECT_EQ(back.HeadTerm.terminator, 0);
       // The plain form puts the terminator one bit up: 5 << 1 = 0x0A, with the user bits cleared
       // although the fill had set them.
       SETTINGS plain = Fresh();
       plain.HeadTerm.terminator = 5;
       const Image without = Write(kConvertADataFormat, plain, "RV41", 0xFF);
       EXPECT_EQ(without[18] & 0x3F, 5 << 1);
       // Reads into the record that still holds the user header "AB". The cells must be emptied
       // along with the flag, or the old text would stay behind a plain header.
       Read(kConvertADataFormat, without, back);
       EXPECT_EQ(back.HeadTerm.headerUser, 0);
       EXPECT_EQ(back.HeadTerm.headerChars[0].code, kCellEmpty);
       EXPECT_EQ(back.HeadTerm.terminator, 5);
     }},
    {"without Code 32 the two mark bytes of slot 21 stay in both directions; rMQR marks at 630",
     [] {
       // In the record every slot has four cells, so slot 21 starts at cell 84 and slot 56 at cell
       // 224. The image is packed more tightly, which is why bytes 546 and 630 do not follow from
       // these numbers.
       SETTINGS s = Fresh();
       s.Markdig.availUserselect = 1;
       SetText(&s.Markdig.codeMarks[4 * 21], 2, "PC");
       SetText(&s.Markdig.codeMarks[4 * 56], 4, "rMQR");
       Image image = Write(kConvertADataFormat, s, "RV41", 0xEE);
       EXPECT_EQ(image[546], 0xEE);
       EXPECT_EQ(image[630], 0xEE);
       // Both keys are switched on before the marks of slot 56 are expected at 630 to 633; until
       // then the fill stays.
       s.rMQR.availRead = 1;
       s.Markdig.availUsercodemark4 = 1;
       image = Write(kConvertADataFormat, s, "RV41", 0xEE);
       EXPECT_EQ(image[630], 'r');
       EXPECT_EQ(image[632], 'Q');
       EXPECT_EQ(image[633], 'R');
       SETTINGS back = Fresh();
       // This record has the user selection but not the two rMQR keys, and 'M' must still arrive:
       // those keys hold back the writing, not the reading. Slot 21 keeps its 'x' because the
       // section passes over it in both directions.
       back.Markdig.availUserselect = 1;
       SetText(&back.Markdig.codeMarks[4 * 21], 2, "xy");
       Read(kConvertADataFormat, image, back);
       EXPECT_EQ(back.Markdig.codeMarks[4 * 21].code, 'x');
       EXPECT_EQ(back.Markdig.codeMarks[4 * 56 + 1].code, 'M');
     }},
    {"an unscanned-code area \"ERROR\" and two zero bytes reads as seven cells, length 7",
     [] {
       // The area is bytes 552 to 558, with no count beside it. After the five letters the two end
       // cells go out as zero bytes, and reading takes all seven as characters, so the length
       // comes back as 7 and the last cell as code 0, not the end code.
       SETTINGS s = Fresh();
       SetText(s.OutData.unscanned, 7, "ERROR");
       s.OutData.unscannedOn = 1;
       const Image image = Write(kConvertAOutData, s, "RV41", 0xFF);
       EXPECT_EQ(image[14] & 0xC0, 0x40);
       EXPECT_EQ(image[556], 'R');
       EXPECT_EQ(image[557], 0);
       EXPECT_EQ(image[558], 0);
       SETTINGS back = Fresh();
       Read(kConvertAOutData, image, back);
       EXPECT_EQ(back.OutData.unscannedCount, 7);
       EXPECT_EQ(back.OutData.unscanned[6].code, 0);
       EXPECT_EQ(back.OutData.unscannedOn, 1);
     }},
};

const Case kComparison[] = {
    {"mode 2 on LM43 is code 1 with bits 0x60 = 1; on WP52 code 3; both read back as 2",
     [] {
       // The mode's code is in bits 0x18 of byte 58. On the LM43 mode 2 is code 1 (0x08) and needs
       // 1 in bits 0x60 (0x20) to be told apart; on the WP52 it has its own code 3 (0x18).
       SETTINGS s = Fresh();
       s.Datacmp.mode = 2;
       Image image = Write(kConvertAReadingControl, s, "LM43");
       EXPECT_EQ(image[58] & 0x18, 0x08);
       EXPECT_EQ(image[58] & 0x60, 0x20);
       SETTINGS back = Fresh();
       Read(kConvertAReadingControl, image, back, "LM43");
       EXPECT_EQ(back.Datacmp.mode, 2);
       image = Write(kConvertAReadingControl, s, "WP52");
       EXPECT_EQ(image[58] & 0x18, 0x18);
       // The record already holds 2 from the first read, so it is reset; otherwise a second read
       // that did nothing would pass.
       back.Datacmp.mode = 0;
       Read(kConvertAReadingControl, image, back, "WP52");
       EXPECT_EQ(back.Datacmp.mode, 2);
     }},
    {"modes 0 and 1 clear bits 0x60 on group V and RV52, so a former mode 2 does not come back",
     [] {
       for (const char* series : {"LM43", "RV52"}) {
         for (int mode : {0, 1}) {
           // The fill 0x60 plays an image that still has the bits of an earlier mode 2. If a write
           // of mode 1 left them there, the code would read back as mode 2.
           SETTINGS s = Fresh();
           s.Datacmp.mode = mode;
           const Image image = Write(kConvertAReadingControl, s, series, 0x60);
           EXPECT_EQ(image[58] & 0x60, 0) << series << " mode " << mode;
           SETTINGS back = Fresh();
           Read(kConvertAReadingControl, image, back, series);
           EXPECT_EQ(back.Datacmp.mode, mode) << series;
         }
       }
     }},
    {"RV52 with scan lock sends mode 0 as code 2 and reads back scan lock and mode 0",
     [] {
       // Scan lock has no bit of its own here: it turns the code for mode 0 into 2 (0x10 in bits
       // 0x18), and reading has to split that code into two fields again. The preset mode 1 shows
       // that the mode is really set to 0.
       SETTINGS s = Fresh();
       s.Datacmp.scanLock = 1;
       const Image image = Write(kConvertAReadingControl, s, "RV52");
       EXPECT_EQ(image[58] & 0x18, 0x10);
       SETTINGS back = Fresh();
       back.Datacmp.mode = 1;
       Read(kConvertAReadingControl, image, back, "RV52");
       EXPECT_EQ(back.Datacmp.scanLock, 1);
       EXPECT_EQ(back.Datacmp.mode, 0);
     }},
    {"a five-character preset sends count 5 and zero bytes; an unknown letter reads as -1",
     [] {
       // The 99 cells are bytes 224 to 322, so the fifth character is at 228 and the zeros run
       // from 229 to the last byte. On reading, the count in byte 173 ends the text: cell 5
       // becomes the end code, not a zero character.
       SETTINGS s = Fresh();
       SetText(s.Datacmp.presetData, 99, "12345");
       s.Datacmp.presetCode = 20;
       Image image = Write(kConvertAReadingControl, s, "RV41", 0xFF);
       EXPECT_EQ(image[173], 5);
       EXPECT_EQ(image[228], '5');
       EXPECT_EQ(image[229], 0);
       EXPECT_EQ(image[322], 0);
       EXPECT_EQ(image[172], 'O');
       SETTINGS back = Fresh();
       Read(kConvertAReadingControl, image, back);
       EXPECT_EQ(back.Datacmp.presetCode, 20);
       EXPECT_EQ(back.Datacmp.presetData[4].code, '5');
       EXPECT_EQ(back.Datacmp.presetData[5].code, kCellEnd);
       image[172] = '1';
       Read(kConvertAReadingControl, image, back);
       EXPECT_EQ(back.Datacmp.presetCode, -1);
     }},
    {"with both result keys the \"OK\" and \"NG\" choices are read back from byte 502",
     [] {
       // The newer key gives each result two bits in byte 502: 2 << 6 = 0x80 and 1 << 4 = 0x10
       // make 0x90. The older form has a single choice in byte 11, 3 << 4 = 0x30.
       SETTINGS s = Fresh();
       s.Datacmp.availResultTrans = s.Datacmp.availNewResultTrans = 1;
       s.Datacmp.whenOk = 2;
       s.Datacmp.whenNg = 1;
       s.Datacmp.report = 3;
       const Image image = Write(kConvertAReadingControl, s, "RV41", 0xFF);
       EXPECT_EQ(image[502] & 0xF0, 0x90);
       EXPECT_EQ(image[11] & 0x30, 0);
       // Copied from s, so the keys match and report starts at 3. The read must restore the two
       // choices and leave report alone, because its bits went out as 0.
       SETTINGS back = s;
       back.Datacmp.whenOk = back.Datacmp.whenNg = 0;
       Read(kConvertAReadingControl, image, back);
       EXPECT_EQ(back.Datacmp.whenOk, 2);
       EXPECT_EQ(back.Datacmp.whenNg, 1);
       EXPECT_EQ(back.Datacmp.report, 3);
       // Without the newer key the roles change over: byte 11 carries report, bits 0xF0 of byte
       // 502 are cleared, and whenOk keeps its value on reading.
       s.Datacmp.availNewResultTrans = 0;
       const Image old = Write(kConvertAReadingControl, s, "RV41", 0xFF);
       EXPECT_EQ(old[11] & 0x30, 0x30);
       EXPECT_EQ(old[502] & 0xF0, 0);
       back = s;
       back.Datacmp.report = 0;
       Read(kConvertAReadingControl, old, back);
       EXPECT_EQ(back.Datacmp.report, 3);
       EXPECT_EQ(back.Datacmp.whenOk, 2);
     }},
};

const Case kAdfRule[] = {
    {"block sorting is sent as code 2; code 2 reads as 5 on LM43 and as 2 on RV41",
     [] {
       // Code 2 in bits 0x06 stands for two modes, 2 and 5, and only the series decides which one
       // a read gives. A block-sorting image taken to another series therefore changes its mode.
       SETTINGS s = Fresh();
       s.Adf.mode = 5;
       const Image image = Write(kConvertAAdfRule, s);
       EXPECT_EQ(image[59] & 0x06, 0x04);
       SETTINGS back = Fresh();
       Read(kConvertAAdfRule, image, back, "LM43");
       EXPECT_EQ(back.Adf.mode, 5);
       Read(kConvertAAdfRule, image, back, "RV41");
       EXPECT_EQ(back.Adf.mode, 2);
     }},
    {"three search characters send three codes and thirteen zero bytes, sixteen send none",
     [] {
       // The sixteen search bytes are 436 to 451. The fill 0xEE proves that the unused ones are
       // really written as zero and not just left; a full text of sixteen uses the last byte and
       // has no closing zero.
       SETTINGS s = Fresh();
       SetText(s.Adf.searchChars, 16, "abc");
       Image image = Write(kConvertAAdfRule, s, "RV41", 0xEE);
       EXPECT_EQ(image[438], 'c');
       for (int n = 439; n <= 451; ++n) EXPECT_EQ(image[n], 0) << n;
       SetText(s.Adf.searchChars, 16, "0123456789ABCDEF");
       image = Write(kConvertAAdfRule, s, "RV41", 0xEE);
       EXPECT_EQ(image[451], 'F');
     }},
    {"start kind \"first character\" with end 25 sends 0x0001 and 0x0019 and reads end kind 1",
     [] {
       // "First character" is sent as position 1, whatever startPosition holds, and a position of
       // 1 is what brings start kind 0 back. The preset start kind 2 makes that visible.
       SETTINGS s = Fresh();
       s.Adf.startMode = 0;
       s.Adf.endPosition = 25;
       const Image image = Write(kConvertAAdfRule, s);
       EXPECT_EQ(Word(image, 216), 1);
       EXPECT_EQ(Word(image, 218), 25);
       SETTINGS back = Fresh();
       back.Adf.startMode = 2;
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.startMode, 0);
       EXPECT_EQ(back.Adf.endMode, 1);
     }},
    {"positions up to 9999 keep their 16 bits",
     [] {
       // 9999 is 0x270F; kept in one byte it would shrink to 0x0F = 15. The end position differs
       // by one, so that mixing up the two words is noticed as well.
       SETTINGS s = Fresh();
       s.Adf.startMode = 2;
       s.Adf.endMode = 2;
       s.Adf.startPosition = 9999;
       s.Adf.endPosition = 9998;
       const Image image = Write(kConvertAAdfRule, s);
       SETTINGS back = Fresh();
       back.Adf.startMode = 2;
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.startPosition, 9999);
       EXPECT_EQ(back.Adf.endPosition, 9998);
     }},
    {"the ADF letter search stops before OCR: \"O\" reads as 0; a conversion count of 200 as 16; "
     "any nonzero \"regardless\" sets its bit",
     [] {
       // In the switching codes and the preset code 'O' is index 20, but the ADF condition uses a
       // shorter range of letters, so here it falls back to 0 and replaces the 5.
       SETTINGS s = Fresh();
       s.Adf.condCode = 5;
       Image image(FamilyAImage().ImageSize(), 0);
       image[352] = 'O';
       image[432] = 200;
       Read(kConvertAAdfRule, image, s);
       EXPECT_EQ(s.Adf.condCode, 0);
       EXPECT_EQ(s.Adf.searchCount, 16);
       // -1 has all bits set. Byte 9 must come out as exactly 0x40 over a zero fill, so the value
       // is turned into a single bit first and does not spill into its neighbours.
       s.Adf.sendRegardless = -1;
       EXPECT_EQ(Write(kConvertAAdfRule, s)[9], 0x40);
     }},
    {"the lean HN57 without [ADF] MODE keeps the symbology and AI bytes",
     [] {
       // The key is the one for the mode, yet it also holds back the condition's symbology and the
       // AI codes on this model. Once it is on, index 3 goes out as 'Y'.
       SETTINGS s = Fresh();
       s.Adf.condCode = 3;
       const Image image = Write(kConvertAAdfRule, s, "HN57", 0xAA);
       EXPECT_EQ(image[352], 0xAA);
       EXPECT_EQ(image[354], 0xAA);
       s.Adf.availMode = 1;
       EXPECT_EQ(Write(kConvertAAdfRule, s, "HN57", 0xAA)[352], 'Y');
     }},
    {"block sorting keys gate writing only: blocks and orders are read whatever they say",
     [] {
       // No block sorting key is set, so the write has to leave the fill 0xAB in place.
       SETTINGS s = Fresh();
       s.Adf.blockCount = 3;
       s.Adf.outputOrder[4] = 9;
       Image image = Write(kConvertAAdfRule, s, "RV41", 0xAB);
       EXPECT_EQ(image[480], 0xAB);
       EXPECT_EQ(image[491], 0xAB);
       image[480] = 0x05;
       // Bytes 481 and 482 form the first position: 0x270F = 9999. The orders are still at the
       // fill, and 0xAB reads as 0x0B because an order uses only the low nibble.
       image[481] = 0x27;
       image[482] = 0x0F;
       SETTINGS back = Fresh();
       Read(kConvertAAdfRule, image, back);
       EXPECT_EQ(back.Adf.blockCount, 3);
       EXPECT_EQ(back.Adf.blockPositions[0], 9999);
       EXPECT_EQ(back.Adf.outputOrder[4], 0x0B);
     }},
};

// The trace puts the entry's sentence into each failure message. An ASSERT inside a check leaves
// only that check, so the entries after it still run.
void RunTable(const Case* table, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(table[i].line);
    table[i].check();
  }
}

TEST(FamilyASectionGoldens, EachCase) { RunTable(kGolden, std::size(kGolden)); }
TEST(FamilyASectionGoldens, TriggerSection) { RunTable(kTrigger, std::size(kTrigger)); }
TEST(FamilyASectionGoldens, OutputSections) { RunTable(kOutput, std::size(kOutput)); }
TEST(FamilyASectionGoldens, ReadingControlSection) {
  RunTable(kComparison, std::size(kComparison));
}
TEST(FamilyASectionGoldens, AdfRuleSection) { RunTable(kAdfRule, std::size(kAdfRule)); }

// Every code ID mark type goes out as the reader's code for it and reads
// back as the same type. The older models' fourth type shows the AIM marks
// their second type shows: it goes out as AIM and reads back as the second
// type (the page does not offer it). Their tables have no user-defined code:
// that type goes out as the first (the page greys it), and a user-defined
// code in a block shows as that type.
TEST(FamilyAMarkTypes, EachTypeGoesOutAsItsCodeAndComesBack) {
  // codes[t] is the value expected in the low three bits of byte 7 for type t, back[t] the type
  // that value reads as. On the RV41 type 3 goes out as 2 and returns as 1, and type 4 goes out as
  // 0 and returns as 0.
  const struct {
    const char* series;
    int codes[5];
    int back[5];
  } cases[] = {
      {"LM43", {0, 1, 5, 2, 7}, {0, 1, 2, 3, 4}}, {"LM52", {0, 1, 5, 2, 7}, {0, 1, 2, 3, 4}},
      {"WP52", {0, 1, 5, 2, 7}, {0, 1, 2, 3, 4}}, {"RV52", {0, 1, 5, 2, 7}, {0, 1, 2, 3, 4}},
      {"RV41", {0, 2, 1, 2, 0}, {0, 1, 2, 1, 0}}, {"RV46", {0, 2, 1, 2, 0}, {0, 1, 2, 1, 0}},
      {"HN57", {0, 2, 1, 2, 0}, {0, 1, 2, 1, 0}}, {"WP43", {0, 2, 1, 2, 0}, {0, 1, 2, 1, 0}},
  };
  for (const auto& c : cases)
    for (int type = 0; type < 5; ++type) {
      SCOPED_TRACE(::testing::Message() << c.series << " type " << type);
      SETTINGS s = Fresh();
      s.Markdig.markType = type;
      Image image = Write(kConvertADataFormat, s, c.series);
      EXPECT_EQ(image[7] & 0x07, c.codes[type]);
      SETTINGS back = Fresh();
      // -1 is no mark type, so a read that left the field alone would fail for every type.
      back.Markdig.markType = -1;
      Read(kConvertADataFormat, image, back, c.series);
      EXPECT_EQ(back.Markdig.markType, c.back[type]);
      // Replaces only the three code bits by 7. Every series must read this as type 4, including
      // those that never send it themselves.
      image[7] = static_cast<uint8_t>((image[7] & ~0x07) | 7);
      Read(kConvertADataFormat, image, back, c.series);
      EXPECT_EQ(back.Markdig.markType, 4);
    }
}

}  // namespace
}  // namespace tarnel
