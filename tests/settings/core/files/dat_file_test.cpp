/*
 * Checks the .dat file, which stores a settings image as text: header sections, then sixteen bytes
 * a line as hexadecimal under Data1, Data2 and so on, with Count telling how many lines there are.
 * DatFileText builds the text and WriteDatFile puts it on disk; ReadDatText and ReadDatFile parse
 * it into a SETTING_FILE_INFO and an image buffer sized by the format. Writer tests compare whole
 * texts, also through an independent parser. Reader tests feed documents made by DatWithParameters
 * and Lines, with one thing changed per case. The comment's line breaks travel as a single byte,
 * which the last test covers.
 */
#include "settings/core/files/dat_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "settings/core/files/model_scramble.h"
#include "tests/settings/core/files/run_program.h"
#include "tests/settings/core/files/temp_folder.h"

namespace tarnel {
namespace {

using tarnel_test::TempFolder;

std::string ReadText(const std::string& path) {
  std::string text;
  plat::ReadWholeFile(path, text);
  return text;
}

void WriteText(const std::string& path, const std::string& text) {
  // Binary mode keeps the line ends as given. The unnamed stream is closed at the end of the
  // statement, so the file is complete when the helper returns.
  std::ofstream(path, std::ios::binary) << text;
}

// With lineCount at 2, just the first 32 bytes of the image go into the file. The comment has a
// line break inside so that its conversion is tested too.
SETTING_FILE_INFO SampleInfo() {
  SETTING_FILE_INFO info;
  info.datName = "user.dat";
  info.datVersion = "V1.0";
  info.date = "2026/12/14";
  info.datComment = "line one\r\nline two";
  info.identPart1 = "1010";
  info.identPart2 = "2010";
  info.modelPart = "NVR4R07";
  info.presetFile = "preset.txt";
  info.prefixCount = 2;
  info.suffixCount = 3;
  info.lineCount = 2;
  return info;
}

// Steps of 7 repeat after 256 bytes, so sixteen lines in a row differ from one another and a
// swapped line is noticed. Byte 16 is 16 * 7 + 1 = 113, or 0x71, the first byte of Data2.
std::vector<uint8_t> SampleImage(const SettingFileFormat& format = kFamilyDFileFormat) {
  std::vector<uint8_t> image(format.ImageBytes(), 0);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 1);
  return image;
}

// A file in the .dat layout with the given [PARAMETERS] lines.
std::string DatWithParameters(const std::string& name, const std::string& parameters) {
  // The header has what the reader insists on: a version, a date and a model text. The name
  // matters as well when the caller asks for the name check, as it is compared with the path.
  return "[FILEINFO]\r\nName=" + name +
         "\r\nVersion=1\r\nDate=2026/01/01\r\n[SCANNERINFO]\r\nModel=" +
         ScrambleModelText("10102010NVR4R07") + "\r\n[PARAMETERS]\r\n" + parameters;
}

// Data lines 1 to `count`, each sixteen 0x5A bytes.
std::string Lines(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k)
    text += "Data" + std::to_string(k) + "=5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A\r\n";
  return text;
}

TEST(DatFile, WritesTheExpectedTextThatAnIndependentReaderAccepts) {
  TempFolder dir;
  const std::string path = dir.File("user.dat");
  auto image = SampleImage();
  ASSERT_TRUE(WriteDatFile(path, SampleInfo(), image, kFamilyDFileFormat));

  // The Model value is spelled out here instead of being built with ScrambleModelText, so a change
  // in the scrambling breaks this test and does not pass unseen on both sides.
  const std::string expected =
      "[QUORELL_2D]\r\nVersion=3.26.3\r\n"
      "[FILEINFO]\r\nName=user.dat\r\nVersion=V1.0\r\nDate=2026/12/14\r\n"
      "Comment=line one\x10line two\r\n"
      "[SCANNERINFO]\r\nModel=Nv0<!R4PGDeHkb.\r\n"
      "[PARAMETERS]\r\nPresetFile=preset.txt\r\nPrefixCnt=2\r\nSuffixCnt=3\r\n"
      "Data1=01080F161D242B323940474E555C636A\r\n"
      "Data2=71787F868D949BA2A9B0B7BEC5CCD3DA\r\n"
      "Count=2\r\n";
  EXPECT_EQ(ReadText(path), expected);

  auto parsed = tarnel_test::ReadWithConfigParser(path);
  ASSERT_EQ(parsed.exitCode, 0) << "configparser refused the file";
  std::istringstream lines(parsed.out);
  std::string line;
  std::vector<std::string> got;
  while (std::getline(lines, line)) got.push_back(line);
  // Values are compared in hexadecimal because the comment contains a control byte, which could
  // upset a comparison line by line.
  auto hex = [](std::string_view text) {
    return HexLine({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  };
  const std::vector<std::string> want = {
      "QUORELL_2D\tVersion\t" + hex("3.26.3"),
      "FILEINFO\tName\t" + hex("user.dat"),
      "FILEINFO\tVersion\t" + hex("V1.0"),
      "FILEINFO\tDate\t" + hex("2026/12/14"),
      "FILEINFO\tComment\t" + hex("line one\x10line two"),
      "SCANNERINFO\tModel\t" + hex("Nv0<!R4PGDeHkb."),
      "PARAMETERS\tPresetFile\t" + hex("preset.txt"),
      "PARAMETERS\tPrefixCnt\t" + hex("2"),
      "PARAMETERS\tSuffixCnt\t" + hex("3"),
      "PARAMETERS\tData1\t" + hex("01080F161D242B323940474E555C636A"),
      "PARAMETERS\tData2\t" + hex("71787F868D949BA2A9B0B7BEC5CCD3DA"),
      "PARAMETERS\tCount\t" + hex("2"),
  };
  // Compares the order too: the sections and keys have to come out in the sequence in which they
  // were written.
  EXPECT_EQ(got, want);
}

TEST(DatFile, BluetoothLinkAddsConnectionKeysAfterCount) {
  // Both values are set in the information, but they reach the file only when Bluetooth keys are
  // passed; the check with nullptr below uses the same information and finds no ConnectMethod.
  SETTING_FILE_INFO info = SampleInfo();
  info.connectMethod = 1;
  info.security = 3;
  BluetoothFileKeys bt{"ADDR", "0123456789AB"};
  auto image = SampleImage();
  std::string text = DatFileText(info, image, kFamilyDFileFormat, &bt);
  EXPECT_NE(text.find("Count=2\r\nConnectMethod=1\r\nSecurity=3\r\n[BLUETOOTH]\r\nCONNECT=ADDR\r\n"
                      "DATA=0123456789AB\r\n"),
            std::string::npos);
  EXPECT_EQ(DatFileText(info, image, kFamilyDFileFormat, nullptr).find("ConnectMethod"),
            std::string::npos);
}

TEST(DatFile, ReadsBackWhatItWrote) {
  // The formats differ in line limit and version text, so a limit fixed for one of them would fail
  // with the other.
  for (const SettingFileFormat* format : {&kFamilyDFileFormat, &kFamilyABFileFormat}) {
    TempFolder dir;
    const std::string path = dir.File("user.dat");
    SETTING_FILE_INFO info = SampleInfo();
    // The full number of lines, so that the whole image passes through the file and the comparison
    // below covers its last byte.
    info.lineCount = format->maxLines;
    // A blank and a colon inside the model text have to survive the scrambling and the parser.
    info.modelPart = "TLA20S :TL2A-10";
    auto image = SampleImage(*format);
    ASSERT_TRUE(WriteDatFile(path, info, image, *format));
    EXPECT_NE(ReadText(path).find(std::string("Version=") + format->formatVersion),
              std::string::npos);

    SETTING_FILE_INFO back;
    // Filled with a value of its own so that bytes the reader leaves out do not look like a match
    // by accident.
    std::vector<uint8_t> read(format->ImageBytes(), 0xEE);
    ASSERT_TRUE(ReadDatFile(path, back, read, true, *format));
    EXPECT_EQ(read, image);
    EXPECT_EQ(back.datName, "user.dat");
    EXPECT_EQ(back.datPath, path);
    EXPECT_EQ(back.datVersion, "V1.0");
    EXPECT_EQ(back.datComment, "line one\r\nline two");
    EXPECT_EQ(back.identPart1, "1010");
    EXPECT_EQ(back.identPart2, "2010");
    EXPECT_EQ(back.modelPart, "TLA20S :TL2A-10");
    EXPECT_EQ(back.lineCount, format->maxLines);
    EXPECT_EQ(back.presetFile, "preset.txt");
    EXPECT_EQ(back.prefixCount, 2);
    EXPECT_EQ(back.suffixCount, 3);
  }
}

TEST(DatFile, DataLineLengthsAndCounts) {
  struct Case {
    const char* what;
    std::string parameters;
    bool ok;
  };
  const std::string line32 = "000102030405060708090A0B0C0D0E0F";
  // The length check halves the number of characters in whole numbers: 33 gives 16 and passes, 31
  // gives 15 and 34 gives 17, and both are refused. The count limit is that of the format, 193
  // lines here.
  const Case cases[] = {
      {"33 characters: length halved is 16", "Count=1\r\nData1=" + line32 + "A\r\n", true},
      {"31 characters", "Count=1\r\nData1=" + line32.substr(0, 31) + "\r\n", false},
      {"34 characters", "Count=1\r\nData1=" + line32 + "AB\r\n", false},
      {"Count at the limit", "Count=193\r\n" + Lines(193), true},
      {"Count above the limit", "Count=194\r\n" + Lines(194), false},
  };
  for (const auto& c : cases) {
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes());
    EXPECT_EQ(ReadDatText(DatWithParameters("x.dat", c.parameters), "/a/x.dat", info, image, true,
                          kFamilyDFileFormat),
              c.ok)
        << c.what;
  }
  SETTING_FILE_INFO info;
  // The limit follows the format passed in: 66 lines are far below 193, yet too many for this one.
  std::vector<uint8_t> image(kFamilyABFileFormat.ImageBytes());
  EXPECT_FALSE(ReadDatText(DatWithParameters("x.dat", "Count=66\r\n" + Lines(66)), "x.dat", info,
                           image, true, kFamilyABFileFormat));
}

TEST(DatFile, MissingKeysTakeTheirDefaults) {
  SETTING_FILE_INFO info;
  std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes(), 0x55);
  // No Count: the whole image, every line there.
  ASSERT_TRUE(ReadDatText(DatWithParameters("x.dat", Lines(193)), "x.dat", info, image, true,
                          kFamilyDFileFormat));
  EXPECT_EQ(info.lineCount, 193);
  // 193 lines of 16 bytes are 3,088, the size of the whole image, so none of the 0x55 filling is
  // left.
  EXPECT_EQ(std::count(image.begin(), image.end(), 0x5A), 3088);
  EXPECT_EQ(info.prefixCount, 0);
  EXPECT_EQ(info.connectMethod, 0);
  EXPECT_FALSE(info.date.empty());
  // Key names are matched without regard to case; the lines after Count are
  // cleared.
  const std::string l = "00112233445566778899AABBCCDDEEFF";
  ASSERT_TRUE(ReadDatText(DatWithParameters("x.dat", "Count=2\r\ndata1=" + l + "\r\nDATA2=" + l),
                          "x.dat", info, image, true, kFamilyDFileFormat));
  // The same buffer is used again and still holds 0x5A from the first read, so the zeros checked
  // from byte 32 on show that the reader clears what lies behind the counted lines.
  EXPECT_EQ(image[1], 0x11);
  EXPECT_EQ(image[16 + 2], 0x22);
  EXPECT_TRUE(std::all_of(image.begin() + 32, image.end(), [](uint8_t b) { return b == 0; }));
}

// A file that lost lines (cut after a line end, so every line left is whole)
// or its [PARAMETERS] section is refused: no made-up line may reach a reader.
TEST(DatFile, LostLinesAreRefused) {
  // The writer puts Count after the data lines, so a file cut among them has lost its Count as
  // well. Without Count the reader wants the full 193 lines, and the two of this sample cannot
  // pass for that.
  const std::string whole = DatFileText(SampleInfo(), SampleImage(), kFamilyDFileFormat, nullptr);
  const auto cutAfter = [&](const std::string& key) {
    return whole.substr(0, whole.find("\r\n", whole.find(key)) + 2);
  };
  std::string noSection = whole;
  // With the section renamed, its keys still stand in the text but belong to another section, so
  // the reader must not pick them up.
  noSection.replace(noSection.find("[PARAMETERS]"), 12, "[PARAMETER]");
  const std::string l = "00112233445566778899AABBCCDDEEFF";
  const struct {
    const char* what;
    std::string text;
    bool ok;
  } cases[] = {
      {"whole file", whole, true},
      {"cut after its last data line", cutAfter("\r\nData2="), false},
      {"cut after its first data line", cutAfter("\r\nData1="), false},
      {"cut before its data lines", cutAfter("SuffixCnt="), false},
      {"no [PARAMETERS] section", noSection, false},
      {"a line inside missing",
       DatWithParameters("x.dat", "Count=3\r\nData1=" + l + "\r\nData3=" + l), false},
      {"a digit that is not hexadecimal",
       DatWithParameters("x.dat", "Count=1\r\nData1=1GG1" + l.substr(4)), false},
  };
  for (const auto& c : cases) {
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes());
    EXPECT_EQ(ReadDatText(c.text, "/d/user.dat", info, image, true, kFamilyDFileFormat), c.ok)
        << c.what;
  }
}

// A file that gives Count or a data line twice with two values says two
// things and is refused, whichever value a reader would take; the same value
// again (the same bytes, in other letters or with the ignored 33rd
// character) says one thing and opens with it.
TEST(DatFile, ALineGivenTwiceMustSayOneThing) {
  const std::string a = "00112233445566778899AABBCCDDEEFF";
  // Differs from the first value in the last byte alone, so a comparison that stops early would
  // take the two for the same.
  const std::string b = "00112233445566778899AABBCCDDEE00";
  const std::string lower = "00112233445566778899aabbccddeeff";
  const std::string lines = "Data1=" + a + "\r\nData2=" + a + "\r\n";
  // Two cases hold the same conflict in both orders, so a reader that keeps the first value and
  // one that keeps the last would both be caught. Repeats are compared by meaning: "02" equals 2,
  // small letters equal capitals, and the Z in 33rd place is dropped without being checked as a
  // digit. Key names match in whatever case they are written.
  const struct {
    const char* what;
    std::string parameters;
    bool ok;
  } cases[] = {
      {"a data line with two values", "Count=2\r\n" + lines + "Data2=" + b + "\r\n", false},
      {"a data line with two values, the other first",
       "Count=2\r\nData1=" + a + "\r\nData2=" + b + "\r\nData2=" + a + "\r\n", false},
      {"a data line again in other words", "Count=2\r\n" + lines + "dATA2=" + b + "\r\n", false},
      {"a data line again, not a line", "Count=2\r\n" + lines + "Data2=" + a.substr(2) + "\r\n",
       false},
      {"Count with two values", "Count=2\r\n" + lines + "Count=1\r\n", false},
      {"Count again, not a number", "Count=2\r\n" + lines + "Count=two\r\n", false},
      {"a data line again, the same", "Count=2\r\n" + lines + "Data2=" + a + "\r\n", true},
      {"a data line again in small letters", "Count=2\r\n" + lines + "DATA2=" + lower + "\r\n",
       true},
      {"a data line again with its 33rd character", "Count=2\r\n" + lines + "Data2=" + a + "Z\r\n",
       true},
      {"Count again, the same", "Count=2\r\n" + lines + "Count=02\r\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes());
    ASSERT_EQ(ReadDatText(DatWithParameters("x.dat", c.parameters), "/a/x.dat", info, image, true,
                          kFamilyDFileFormat),
              c.ok);
    if (c.ok) {
      EXPECT_EQ(info.lineCount, 2);
      // Byte 31 is the last one of Data2: 0xFF in the value given twice, 0x00 in the other.
      EXPECT_EQ(image[16 + 15], 0xFF);
    }
  }
}

TEST(DatFile, HeaderFailures) {
  const std::string model = ScrambleModelText("10102010NVR4R07");
  struct Case {
    const char* what;
    std::string text;
    std::string path;
    bool checkName;
    bool ok;
  };
  // The stored name is compared with the end of the path, so the folder plays no part. A name
  // longer than the path cannot match and has to be refused before characters are counted back
  // from the end. With checkName off, a differing name is accepted.
  const Case cases[] = {
      {"name matches the path's end", DatWithParameters("x.dat", "Count=1\r\n" + Lines(1)),
       "/d/x.dat", true, true},
      {"name differs", DatWithParameters("y.dat", "Count=1\r\n" + Lines(1)), "/d/x.dat", true,
       false},
      {"name longer than the path", DatWithParameters("/long/x.dat", "Count=1\r\n" + Lines(1)),
       "x.dat", true, false},
      {"name not checked", DatWithParameters("y.dat", "Count=1\r\n" + Lines(1)), "/d/x.dat", false,
       true},
      {"empty version", "[FILEINFO]\r\nVersion=\r\n[SCANNERINFO]\r\nModel=" + model, "x", false,
       false},
      {"empty date", "[FILEINFO]\r\nVersion=1\r\nDate=\r\n[SCANNERINFO]\r\nModel=" + model, "x",
       false, false},
      {"no model", "[FILEINFO]\r\nVersion=1\r\n", "x", false, false},
  };
  for (const auto& c : cases) {
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes());
    EXPECT_EQ(ReadDatText(c.text, c.path, info, image, c.checkName, kFamilyDFileFormat), c.ok)
        << c.what;
  }
}

TEST(DatFile, BluetoothSectionKeywords) {
  // Keywords are matched with regard to case, unlike key names: "addr" gives -1. An unknown
  // keyword does not fail the read, so a caller has to look at connectKind itself; the data is
  // filled in either way.
  const struct {
    const char* keyword;
    int kind;
  } cases[] = {{"UO41", 0},  {"ADDR", 1},  {"NAME", 2},  {"SLAVE", 3},
               {"NOCHG", 4}, {"addr", -1}, {"OTHER", -1}};
  for (const auto& c : cases) {
    SETTING_FILE_INFO info;
    std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes());
    BluetoothFileRead bt;
    ASSERT_TRUE(ReadDatText(DatWithParameters("x.dat", "Count=1\r\n" + Lines(1)) +
                                "[BLUETOOTH]\r\nCONNECT=" + c.keyword + "\r\nDATA=AB12\r\n",
                            "x.dat", info, image, true, kFamilyDFileFormat, &bt));
    EXPECT_EQ(bt.connectKind, c.kind) << c.keyword;
    EXPECT_EQ(bt.connectData, "AB12");
  }
  // A fresh result, so the kind checked below cannot be left over from the loop.
  BluetoothFileRead bt;
  SETTING_FILE_INFO info;
  std::vector<uint8_t> image(kFamilyDFileFormat.ImageBytes());
  ASSERT_TRUE(ReadDatText(DatWithParameters("x.dat", "Count=1\r\n" + Lines(1)), "x.dat", info,
                          image, true, kFamilyDFileFormat, &bt));
  EXPECT_EQ(bt.connectKind, 1) << "a missing keyword reads as ADDR";
}

TEST(DatFile, SaveReplacesTheWholeFile) {
  TempFolder dir;
  const std::string path = dir.File("user.dat");
  // Keys and a section that the writer does not produce, and a data line beyond the limit. Merging
  // the new values into the old file would leave them behind.
  WriteText(path, "[PARAMETERS]\r\nData194=00\r\nOldKey=1\r\n[OLDSECTION]\r\nA=B\r\n");
  auto image = SampleImage();
  ASSERT_TRUE(WriteDatFile(path, SampleInfo(), image, kFamilyDFileFormat));
  const std::string text = ReadText(path);
  EXPECT_EQ(text.find("OldKey"), std::string::npos);
  EXPECT_EQ(text.find("OLDSECTION"), std::string::npos);
  EXPECT_EQ(text.find("Data194"), std::string::npos);
  // The strongest check here: the file is the generated text and nothing else.
  EXPECT_EQ(text, DatFileText(SampleInfo(), image, kFamilyDFileFormat, nullptr));
}

TEST(DatFile, RefusedTargetsKeepTheOldFile) {
  TempFolder dir;
  auto image = SampleImage();
  const std::string readOnly = dir.File("ro.dat");
  WriteText(readOnly, "old");
  // The folder remains writable, and on POSIX systems a rename over the file needs no more than
  // that. The refusal therefore has to come from looking at the file's own mode.
  chmod(readOnly.c_str(), 0444);
  EXPECT_FALSE(WriteDatFile(readOnly, SampleInfo(), image, kFamilyDFileFormat));
  EXPECT_EQ(ReadText(readOnly), "old");
  // A folder in the target's place is neither replaced nor removed, and a missing parent folder
  // makes the save fail.
  const std::string folder = dir.File("folder.dat");
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(WriteDatFile(folder, SampleInfo(), image, kFamilyDFileFormat));
  EXPECT_TRUE(plat::IsFolder(folder));
  EXPECT_FALSE(WriteDatFile(dir.File("missing/x.dat"), SampleInfo(), image, kFamilyDFileFormat));

  SETTING_FILE_INFO info;
  std::vector<uint8_t> read(kFamilyDFileFormat.ImageBytes());
  // With the name check off, these reads fail because there is no file content to be had, not
  // because of a name.
  EXPECT_FALSE(ReadDatFile(folder, info, read, false, kFamilyDFileFormat));
  EXPECT_FALSE(ReadDatFile(dir.File("none.dat"), info, read, false, kFamilyDFileFormat));
}

TEST(CommentLineEnds, EveryLineBreakBecomesOneByteAndComesBackAsCrLf) {
  // A CR LF pair is one break and becomes one byte, 0x10, not two. The literals are split because
  // a hexadecimal escape takes in all digits that follow it, and the b and c would be read as part
  // of the number.
  EXPECT_EQ(ConvertCommentLineEnds("a\r\nb\r\nc", true),
            "a\x10"
            "b\x10"
            "c");
  // A lone LF and a lone CR count as breaks too. One left in the text would end the Comment line
  // of the file early.
  EXPECT_EQ(ConvertCommentLineEnds("a\nb\rc", true),
            "a\x10"
            "b\x10"
            "c");
  EXPECT_EQ(ConvertCommentLineEnds("plain", true), "plain");
  // With false the conversion goes the other way, as used for reading: the single byte turns back
  // into CR LF.
  EXPECT_EQ(ConvertCommentLineEnds("a\x10"
                                   "b",
                                   false),
            "a\r\nb");
  EXPECT_EQ(ConvertCommentLineEnds("plain", false), "plain");
  // A lone CR that an edit elsewhere left is a break, as the writer takes it:
  // read, written and read again, the comment stays.
  const std::string read = ConvertCommentLineEnds("a\rb\r\nc\r", false);
  EXPECT_EQ(read, "a\r\nb\r\nc\r\n");
  // One pass through writing and reading gives the same text again, so repeated saves do not add
  // or lose line breaks.
  EXPECT_EQ(ConvertCommentLineEnds(ConvertCommentLineEnds(read, true), false), read);
}

}  // namespace
}  // namespace tarnel
