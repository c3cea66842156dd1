// Edge cases of family A's reading, imaging, decode and exposure sections:
// values outside a field's settings, model forms and the mended reads.
#include <gtest/gtest.h>

#include <cstring>

#include "section_fixture.h"
#include "settings/core/image/image_vocab.h"

namespace tarnel::a_sections {
namespace {

// Runs single family-A converters, mostly through the fixture's Write and Read, on records and
// images that each check builds for itself, so the checks share no state. A write check sets a few
// fields and looks at bytes of the result, while a read check sets bytes by hand and looks at the
// record. Write copies the record and Read copies the image, so either can go through several
// calls unchanged. Where a code must leave its setting alone, the record first gets a value that a
// wrong read would replace.
void SetHeading(CHAR_CELL* cells, const char* text) {
  ClearCells(cells, 2, kCellEnd);
  for (int i = 0; text[i] && i < 2; ++i) CellFromByte(cells[i], static_cast<uint8_t>(text[i]));
}

// The check is a plain function pointer, so the lambdas in the table cannot capture anything and
// must build all they need themselves.
struct EdgeCase {
  const char* what;
  void (*check)();
};

const EdgeCase kEdgeCases[] = {
    {"filter-size nibbles 0-2 leave the size; 0x30 reads as none, 3x3",
     [] {
       SETTINGS s = Record();
       Image image(kImageSize, 0);
       // The high nibble carries the size and the low nibble the type. Stages 1 to 3 get size
       // nibbles 0, 1 and 2, which name no size, yet their types are still read: 0x12 gives stage
       // 2 type 2.
       image[545] = 0x30;
       image[546] = 0x01;
       image[547] = 0x12;
       image[548] = 0x23;
       image[549] = 0x42;
       // Size 4 is what no byte here decodes to, so a stage that still holds it was skipped and
       // one that holds 0 was read.
       for (int i = 0; i < kFilterStages; ++i) s.Filter.stageSize[i] = 4;
       Read(kConvertAFilter, image, s);
       EXPECT_EQ(s.Filter.stageType[0], 0);
       EXPECT_EQ(s.Filter.stageSize[0], 0);
       for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Filter.stageSize[i], 4) << i;
       EXPECT_EQ(s.Filter.stageType[2], 2);
       EXPECT_EQ(s.Filter.stageSize[4], 0);  // the 4 of "4x4" truncates to 3x3
     }},
    {"every filter stage from the first none on is sent as 0x30",
     [] {
       SETTINGS s = Record();
       for (int i = 0; i < kFilterStages; ++i) {
         // Stages after stage 1 keep type 3 and size 1, which alone would give 0x53 as stage 0
         // does. Their 0x30 therefore shows that the first none ends the chain, whatever the later
         // stages hold.
         s.Filter.stageType[i] = i == 1 ? 0 : 3;
         s.Filter.stageSize[i] = 1;
       }
       const Image image = Write(kConvertAFilter, s, Model{}, 0xEE);
       EXPECT_EQ(image[545], 0x53);
       for (int n = 546; n <= 549; ++n) EXPECT_EQ(image[n], 0x30) << n;
       EXPECT_EQ(image[544], 0xEE);  // processing 0 is written into bit 0x01 only
     }},
    {"LED code 3 reads as always on only on the WP43 or lit on reading; elsewhere it leaves the "
     "LED",
     [] {
       Image image(kImageSize, 0);
       // Code 3 sits in the top two bits: 3 << 6 is 0xC0.
       image[51] = 0xC0;
       SETTINGS s = Record();
       // Setting 1 differs both from the zero default and from the 2 that an accepted code 3
       // gives, so it can tell "left alone" from either.
       s.ExpsrCtrlA.led = 1;
       Read(kConvertAExposure, image, s);
       EXPECT_EQ(s.ExpsrCtrlA.led, 1);
       SETTINGS wp = Record();
       Read(kConvertAExposure, image, wp, {"WP43"});
       EXPECT_EQ(wp.ExpsrCtrlA.led, 2);
       SETTINGS lit = Record();
       lit.Light.availOnRead = 1;
       Read(kConvertAExposure, image, lit);
       EXPECT_EQ(lit.ExpsrCtrlA.led, 2);
     }},
    {"the library's record decides the LED's third code, not the record converted",
     [] {
       SETTINGS library = Record();
       library.Light.availOnRead = 1;
       SETTINGS s = Record();
       s.ExpsrCtrlA.led = 2;
       // The environment is built by hand because Convert makes its own and has no way to pass a
       // library record. The converted record keeps availOnRead at 0, so the 0xC0 below can come
       // only from the library's key.
       ParamImageEnv env(FamilyAImage(), kParamImageLinesAB);
       env.seriesName = "RV41";
       env.libraryRecord = &library;
       Image image(kImageSize, 0);
       CodecRun run{image.data(), kImageSize, s, kDirWrite, env};
       EXPECT_TRUE(RunConverter(run, kConvertAExposure));
       EXPECT_EQ(image[51], 0xC0);
     }},
    {"pre-exposure code 3 of the second mode leaves the setting",
     [] {
       Image image(kImageSize, 0);
       // Code 3 in the two bits 0x30. Record() has already switched the second mode on through
       // availPreexpMode2.
       image[74] = 0x30;
       SETTINGS s = Record();
       s.ExpsrCtrlA.preExposure = 2;
       Read(kConvertAExposure, image, s);
       EXPECT_EQ(s.ExpsrCtrlA.preExposure, 2);
     }},
    {"eco mode is neither written nor read without the key",
     [] {
       SETTINGS s = Record();
       s.Light.availEcoMode = 0;
       s.Option.ecoMode = 10;
       // The fill value still standing at byte 906 shows that the byte was not written at all,
       // which a zero fill could not tell from a written zero.
       EXPECT_EQ(Write(kConvertAExposure, s, Model{}, 0xEE)[906], 0xEE);
       Image image(kImageSize, 0);
       Read(kConvertAExposure, image, s);
       EXPECT_EQ(s.Option.ecoMode, 10);
     }},
    {"read target 3 leaves the setting; no filter key, no filter bits",
     [] {
       // With all bits set the target field holds 3 and the filter bits are set too, so a read
       // that ignored either rule would change subject 1 or filter size 2.
       Image image(kImageSize, 0xFF);
       SETTINGS s = Record();
       s.ReadTarget.subject = 1;
       s.ReadTarget.availFilter = 0;
       s.ReadTarget.filterSize = 2;
       Read(kConvertAReadTarget, image, s);
       EXPECT_EQ(s.ReadTarget.subject, 1);
       EXPECT_EQ(s.ReadTarget.filterSize, 2);
       EXPECT_EQ(Write(kConvertAReadTarget, s, Model{}, 0xFF)[85], 0xFF);
     }},
    {"two-valued settings read back only 0 or 1",
     [] {
       Image image(kImageSize, 0);
       // Both two-bit fields hold 3 here: high speed in bits 0x03 of byte 71, the reversal in bits
       // 0x0C of byte 70. Neither is 0 or 1, so the settings must stay at 1.
       image[71] = 0x03;
       image[70] = 0x0C;
       SETTINGS s = Record();
       s.HighSpeed.mode = 1;
       s.FrReversal.mode = 1;
       Read(kConvertAHighSpeed, image, s);
       Read(kConvertAFrReversal, image, s);
       EXPECT_EQ(s.HighSpeed.mode, 1);
       EXPECT_EQ(s.FrReversal.mode, 1);
     }},
    {"stacked lines: two lines zero the third entry; OCR is 'O'; one heading character",
     [] {
       SETTINGS s = Record();
       s.Stacked.enabled = 1;
       s.Stacked.thirdLine = 0;
       s.Stacked.line[0].code = 20;
       SetHeading(s.Stacked.line[0].heading, "A");
       s.Stacked.line[0].maxDigits = 30;
       s.Stacked.line[0].minDigits = 4;
       s.Stacked.line[1].code = 13;
       SetHeading(s.Stacked.line[1].heading, "XY");
       // The third line has a valid code although thirdLine is 0, so the zeros at 204 to 209 come
       // from the line count and not from an empty entry.
       s.Stacked.line[2].code = 1;
       const Image image = Write(kConvertAStacked, s, Model{}, 0xEE);
       EXPECT_EQ(image[69], 0xEE);
       // An entry is six bytes: letter, heading length, two heading characters, maximum and
       // minimum digits. Entries therefore start at 192, 198 and 204. The heading "A" has length 1
       // and its unused second character is sent as 0.
       const Image entry1 = {'O', 1, 'A', 0, 30, 4};
       EXPECT_EQ(Image(image.begin() + 192, image.begin() + 198), entry1);
       EXPECT_EQ(image[198], 'M');
       EXPECT_EQ(image[199], 2);
       for (int n = 204; n < 210; ++n) EXPECT_EQ(image[n], 0) << n;
       SETTINGS back = Record();
       Read(kConvertAStacked, image, back);
       EXPECT_EQ(back.Stacked.enabled, 1);
       EXPECT_EQ(back.Stacked.thirdLine, 0);
       EXPECT_EQ(back.Stacked.line[0].code, 20);
       EXPECT_EQ(back.Stacked.line[0].heading[0].code, 'A');
       EXPECT_EQ(back.Stacked.line[0].heading[1].code, kCellEnd);
       EXPECT_EQ(back.Stacked.line[0].maxDigits, 30);
       EXPECT_EQ(back.Stacked.line[0].minDigits, 4);
       EXPECT_EQ(back.Stacked.line[2].code, -1);
     }},
    {"stacked letters outside family A's list read as none; one valid entry gives -1 lines",
     [] {
       Image image(kImageSize, 0);
       image[192] = 'Q';
       image[198] = '1';  // family D's ISBT 128
       image[204] = 0;
       SETTINGS s = Record();
       Read(kConvertAStacked, image, s);
       EXPECT_EQ(s.Stacked.line[0].code, 1);
       EXPECT_EQ(s.Stacked.line[1].code, -1);
       // Two valid entries give thirdLine 0 and one gives -1. The unknown '1' does not count as an
       // entry, so only the 'Q' is left.
       EXPECT_EQ(s.Stacked.thirdLine, -1);
     }},
    {"a heading count beyond the two cells keeps both cells and no more",
     [] {
       Image image(kImageSize, 0);
       image[192] = 'Q';
       // The count comes straight from the image and must be capped at the two cells. Following
       // 200 would run through the digit limits and into the next line.
       image[193] = 200;
       image[194] = 'A';
       image[195] = 'B';
       image[196] = 7;
       SETTINGS s = Record();
       // Entry 1 has length 0 in the image, so its own read must replace this 'Z' with an end
       // mark.
       s.Stacked.line[1].heading[0].code = 'Z';
       Read(kConvertAStacked, image, s);
       EXPECT_EQ(s.Stacked.line[0].heading[0].code, 'A');
       EXPECT_EQ(s.Stacked.line[0].heading[1].code, 'B');
       EXPECT_EQ(s.Stacked.line[0].maxDigits, 7);
       EXPECT_EQ(s.Stacked.line[1].heading[0].code, kCellEnd);  // the next entry is its own
     }},
    {"pre-processing: use off with the magic key's switching still sends kind and size",
     [] {
       SETTINGS s = Record();
       s.PreProcess.use = 0;
       s.PreProcess.filterType = 1;
       s.PreProcess.size = 2;
       EXPECT_EQ(Write(kConvertAImageProcess, s)[70], 0x00);
       // Mode 8 is the switching mode, which makes the converter send kind and size although use
       // is 0. High nibble 6 stands for kind 1 with size 2; kind 3 has no code, so the byte goes
       // back to 0.
       s.Magickey.mode = 8;
       EXPECT_EQ(Write(kConvertAImageProcess, s)[70], 0x60);
       s.PreProcess.filterType = 3;
       EXPECT_EQ(Write(kConvertAImageProcess, s)[70], 0x00);
     }},
    {"pre-processing read: byte 62 bit 0x01 turns the use off; codes above 9 read as 0, 0",
     [] {
       Image image(kImageSize, 0);
       // High nibble 5 is kind 1, size 1. A code like this would turn the use on, but the bit in
       // byte 62 overrides it.
       image[70] = 0x50;
       image[62] = 0x01;
       SETTINGS s = Record();
       s.PreProcess.use = 1;
       Read(kConvertAImageProcess, image, s);
       EXPECT_EQ(s.PreProcess.use, 0);
       EXPECT_EQ(s.PreProcess.filterType, 1);
       EXPECT_EQ(s.PreProcess.size, 1);
       image[62] = 0;
       // High nibble 12 is above 9, so kind and size fall back to 0, while the use still turns on
       // because the code is not zero.
       image[70] = 0xC0;
       Read(kConvertAImageProcess, image, s);
       EXPECT_EQ(s.PreProcess.use, 1);
       EXPECT_EQ(s.PreProcess.filterType, 0);
       EXPECT_EQ(s.PreProcess.size, 0);
     }},
    {"pre-processing use 2 or 3 without the choice leaves the use",
     [] {
       Image image(kImageSize, 0);
       image[70] = 0x20;
       SETTINGS s = Record();
       s.ImageProcess.select = 0;
       s.PreProcess.use = 1;
       Read(kConvertAImageProcess, image, s);
       EXPECT_EQ(s.PreProcess.use, 1);
     }},
    {"second pre-processing form: sizes outside 0-2 are sent as 1; reading sets kind 0 "
     "unless the first form holds it",
     [] {
       SETTINGS s = Record();
       s.ImageProcess.availRead = 0;
       s.PreProcess.use = 1;
       s.PreProcess.size = 5;
       const Image image = Write(kConvertAImageFilter, s);
       // Code 1 in bits 0x0C is 0x04, and codes are one above the size. Size 5 is thus sent as
       // code 1 and comes back below as size 0, not 1.
       EXPECT_EQ(image[80], 0x04);
       s.PreProcess.filterType = 2;
       Read(kConvertAImageFilter, image, s);
       EXPECT_EQ(s.PreProcess.filterType, 0);
       EXPECT_EQ(s.PreProcess.size, 0);
       EXPECT_EQ(s.PreProcess.use, 1);
       // With availRead on, the first form holds the kind, so the second form must not reset it to
       // 0.
       s.ImageProcess.availRead = 1;
       s.PreProcess.filterType = 2;
       Read(kConvertAImageFilter, image, s);
       EXPECT_EQ(s.PreProcess.filterType, 2);
     }},
    {"the magic key's pre-processing switching keeps kind and size through both forms; byte "
     "62 keeps the use off",
     [] {
       SETTINGS s = Record();
       s.PreProcess.use = 0;
       s.Magickey.mode = 8;
       s.PreProcess.filterType = 2;
       s.PreProcess.size = 2;
       Image image = Write(kConvertAImageProcess, s);
       // Write starts from a fresh image, so the second form's byte is copied over to get both
       // forms into one image.
       image[80] = Write(kConvertAImageFilter, s)[80];
       image[62] = 0x01;  // as the trigger section marks the switching
       EXPECT_EQ(image[80] & 0x0C, 0x0C);
       SETTINGS back = Record();
       back.PreProcess.use = 1;
       Read(kConvertAImageProcess, image, back);
       // The second form is read last and carries a nonzero code, so this also shows that it does
       // not turn the use back on after byte 62 cleared it.
       Read(kConvertAImageFilter, image, back);
       EXPECT_EQ(back.PreProcess.use, 0);
       EXPECT_EQ(back.PreProcess.filterType, 2);
       EXPECT_EQ(back.PreProcess.size, 2);
     }},
    {"DPM condition codes other than 2, 10, 14 read as condition 2",
     [] {
       for (int code : {0, 6, 7, 15}) {
         Image image(kImageSize, 0);
         image[46] = static_cast<uint8_t>(code << 4);
         SETTINGS s = Record();
         Read(kConvertADpmReadMode, image, s);
         // The setting counts from 0, so condition 2 is stored as 1. The record starts at 0, hence
         // the 1 must come from the read.
         EXPECT_EQ(s.DpmRdMd.condition, 1) << code;
       }
     }},
    {"DPM filter: unknown size codes read as 3x3, sizes outside the list are sent as 3",
     [] {
       Image image(kImageSize, 0);
       // Bit 0x20 gives type 1, and the low nibble 11 is a size code outside the list.
       image[655] = 0x20 | 11;
       SETTINGS s = Record();
       s.DpmFilter.size = 4;
       Read(kConvertADpmFilter, image, s);
       EXPECT_EQ(s.DpmFilter.type, 1);
       EXPECT_EQ(s.DpmFilter.size, 0);
       s.DpmFilter.size = 9;
       EXPECT_EQ(Write(kConvertADpmFilter, s, Model{}, 0xFF)[655], 0x20 | 3);
     }},
    {"the read target, written after the exposure sensor, decides byte 80 bit 0x02",
     [] {
       SETTINGS s = Record();
       s.ExpsrCtrlA.sensor = 1;
       s.ReadTarget.subject = 1;
       // Both converters must work on the same image in this order, since the one that runs later
       // has the last word on the shared bit. The expected 1 means that bit 0x01 is set and 0x02
       // clear.
       Image image(kImageSize, 0);
       EXPECT_TRUE(Convert(kConvertAExposure, image, s, kDirWrite));
       EXPECT_TRUE(Convert(kConvertAReadTarget, image, s, kDirWrite));
       EXPECT_EQ(image[80] & 0x03, 1);
     }},
    {"a model without the metering mode leaves byte 86 bits 0x0F",
     [] {
       SETTINGS s = Record();
       s.Decode.availMetering = 0;
       s.Decode.readingMode = 1;
       // The fill 0x0E differs from what reading mode 1 would leave in the low nibble, so its
       // survival shows that the bits were skipped.
       EXPECT_EQ(Write(kConvertADecode, s, Model{}, 0x0E)[86] & 0x0F, 0x0E);
       Image image(kImageSize, 0x0F);
       Read(kConvertADecode, image, s);
       EXPECT_EQ(s.Decode.readingMode, 1);
     }},
};

TEST(FamilyASections, EdgeCases) {
  for (const EdgeCase& c : kEdgeCases) {
    // The trace adds the case's text to a failure message. The checks use EXPECT macros, so one
    // failing case does not stop those after it.
    SCOPED_TRACE(c.what);
    c.check();
  }
}

}  // namespace
}  // namespace tarnel::a_sections
