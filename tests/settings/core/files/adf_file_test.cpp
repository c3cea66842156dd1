/*
 * Checks the text form of an ADF file, from image to text and back. AdfFileText and WriteAdfFile
 * lay the rule area out as lines Data1 to Data9 and the script as hexadecimal lines from Data10
 * on, with ADFCount giving the number of script lines. ReadAdfText and ReadAdfFile join the script
 * lines again and refuse damaged or oversized input. FormWithScript supplies images with known
 * bytes, while AdfText and RuleLines build documents by hand, so that the reader is also tested on
 * text the writer would not produce.
 */
#include "settings/core/files/adf_file.h"

#include <gtest/gtest.h>

#include <chrono>

#include "settings/core/files/model_scramble.h"
#include "tests/settings/core/files/run_program.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/cpu_time.h"

namespace tarnel {
namespace {

SETTING_FILE_INFO AdfInfo() {
  SETTING_FILE_INFO info;
  info.adfName = "rules.adf";
  info.adfVersion = "A1";
  info.adfComment = "two\r\nlines";
  info.date = "2026/12/14";
  info.identPart1 = "1010";
  info.identPart2 = "2010";
  info.modelPart = "NVR4R07";
  info.datName = "not.dat";
  return info;
}

// Rule bytes hold their own index and script bytes run through A to Z, so a shifted or swapped
// line shows up in a comparison. The fill with 0 ends the script; scriptBytes has to leave room
// for that NUL.
std::unique_ptr<ADF_FILE_IMAGE> FormWithScript(size_t scriptBytes) {
  auto form = std::make_unique<ADF_FILE_IMAGE>();
  form->fill(0);
  for (size_t i = 0; i < kAdfRuleAreaBytes; ++i) (*form)[i] = static_cast<uint8_t>(i);
  for (size_t i = 0; i < scriptBytes; ++i)
    (*form)[kAdfScriptOffset + i] = static_cast<uint8_t>('A' + i % 26);
  return form;
}

std::string Key(const std::string& text, const std::string& key) {
  // The leading line break ties the match to the start of a line, so "Count" does not match inside
  // "ADFCount". Sections are not looked at: the first line with this key in the whole text is
  // taken.
  size_t at = text.find("\r\n" + key + "=");
  if (at == std::string::npos) return "<missing>";
  // Skips the two bytes of the line break and the equals sign.
  at += key.size() + 3;
  return text.substr(at, text.find("\r\n", at) - at);
}

TEST(AdfFile, ScriptLinesOfAtMost2048Bytes) {
  // An empty script still gives one line, with an empty value. 5,000 bytes split into 2,048 +
  // 2,048 + 904, and a byte takes two digits, hence the doubled length in the check below.
  const struct {
    size_t bytes;
    int lines;
    std::vector<size_t> lineBytes;
  } cases[] = {{0, 1, {0}}, {2048, 1, {2048}}, {2049, 2, {2048, 1}}, {5000, 3, {2048, 2048, 904}}};
  for (const auto& c : cases) {
    auto form = FormWithScript(c.bytes);
    std::string text = AdfFileText(AdfInfo(), *form, kFamilyDFileFormat, nullptr);
    EXPECT_EQ(Key(text, "ADFCount"), std::to_string(c.lines)) << c.bytes;
    for (size_t i = 0; i < c.lineBytes.size(); ++i)
      EXPECT_EQ(Key(text, "Data" + std::to_string(10 + i)).size(), 2 * c.lineBytes[i]) << c.bytes;
    EXPECT_EQ(Key(text, "Data" + std::to_string(10 + c.lines)), "<missing>");
    EXPECT_EQ(Key(text, "Data1"), "000102030405060708090A0B0C0D0E0F");
    EXPECT_EQ(text.find("PresetFile"), std::string::npos);
    // The first "Count=" in the text is the tail of "ADFCount=", so no plain Count key stands
    // before it.
    EXPECT_EQ(text.find("Count="), text.find("ADFCount=") + 3);
  }
}

TEST(AdfFile, RoundTripThroughTheFileAndAnIndependentReader) {
  tarnel_test::TempFolder dir;
  const std::string path = dir.File("rules.adf");
  auto form = FormWithScript(2049);
  BluetoothFileKeys bt{"NAME", "reader-1"};
  ASSERT_TRUE(WriteAdfFile(path, AdfInfo(), *form, kFamilyDFileFormat, &bt));
  auto parsed = tarnel_test::ReadWithConfigParser(path);
  EXPECT_EQ(parsed.exitCode, 0);
  // The independent reader prints values in hexadecimal: 32 is the character '2', for the two
  // lines that 2,049 bytes need.
  EXPECT_NE(parsed.out.find("PARAMETERS\tADFCount\t32\n"), std::string::npos);

  SETTING_FILE_INFO info;
  // An ADF file leaves the .dat fields of the information alone: neither this name is cleared nor
  // "not.dat" from AdfInfo read back.
  info.datName = "keep.dat";
  auto back = std::make_unique<ADF_FILE_IMAGE>();
  BluetoothFileRead btRead;
  int lines = 0;
  ASSERT_TRUE(ReadAdfFile(path, info, *back, true, &btRead, &lines));
  EXPECT_EQ(*back, *form);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(info.adfName, "rules.adf");
  EXPECT_EQ(info.adfPath, path);
  EXPECT_EQ(info.adfVersion, "A1");
  EXPECT_EQ(info.adfComment, "two\r\nlines");
  EXPECT_EQ(info.modelPart, "NVR4R07");
  EXPECT_EQ(info.datName, "keep.dat");
  EXPECT_EQ(btRead.connectKind, 2);
  EXPECT_EQ(btRead.connectData, "reader-1");
}

std::string AdfText(const std::string& parameters) {
  return "[FILEINFO]\r\nName=a.adf\r\nVersion=1\r\n[SCANNERINFO]\r\nModel=" +
         ScrambleModelText("10102010NVR4R07") + "\r\n[PARAMETERS]\r\n" + parameters;
}

// The nine rule lines, each sixteen 0x5A bytes.
std::string RuleLines() {
  // A line is 40 characters long: "Data1=" is 6, the digits 32 and the line end 2. The damaged
  // cases rely on this when they cut off the first 40 characters to lose Data1.
  std::string text;
  for (size_t k = 1; k <= kAdfRuleLines; ++k)
    text += "Data" + std::to_string(k) + "=5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A\r\n";
  return text;
}

TEST(AdfFile, ReadingScriptLines) {
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info;
  // Odd length: the last half pair is dropped; lines append one after another.
  ASSERT_TRUE(ReadAdfText(AdfText(RuleLines() + "ADFCount=3\r\nData10=41424\r\nData11=\r\n"
                                                "Data12=43\r\n"),
                          "a.adf", info, *buffer, true));
  EXPECT_EQ((*buffer)[0], 0x5A);
  // 41424 gives 0x41 and 0x42, the empty Data11 adds nothing, and 0x43 follows directly, with the
  // NUL after it.
  const uint8_t want[] = {0x41, 0x42, 0x43, 0x00};
  EXPECT_TRUE(std::equal(std::begin(want), std::end(want), buffer->begin() + kAdfScriptOffset));
  // A rule line of the wrong length fails.
  EXPECT_FALSE(ReadAdfText(AdfText("Data3=0011\r\n"), "a.adf", info, *buffer, true));
}

// A damaged file is refused rather than read as an empty or invented script:
// every file written holds ADFCount 1 or more and hexadecimal lines.
TEST(AdfFile, DamagedScriptLinesAreRefused) {
  // Cases marked false differ from a good file in one respect, so a refusal points to that one
  // check. An empty Data10 is accepted since the writer gives just that for an empty script; a
  // missing line is not the same as an empty one.
  const struct {
    const char* what;
    std::string parameters;
    bool ok;
  } cases[] = {
      {"one empty line", RuleLines() + "ADFCount=1\r\nData10=\r\n", true},
      {"lower-case digits", RuleLines() + "ADFCount=1\r\nData10=5b315d3b\r\n", true},
      {"ADFCount 0", RuleLines() + "ADFCount=0\r\nData10=4142\r\n", false},
      {"ADFCount negative", RuleLines() + "ADFCount=-1\r\nData10=4142\r\n", false},
      {"no ADFCount", RuleLines() + "Data10=4142\r\n", false},
      {"script as text", RuleLines() + "ADFCount=1\r\nData10=[1];\r\n", false},
      {"one digit that is not hexadecimal", RuleLines() + "ADFCount=1\r\nData10=41G2\r\n", false},
      {"a blank inside", RuleLines() + "ADFCount=1\r\nData10=41 42\r\n", false},
      {"a script line missing", RuleLines() + "ADFCount=2\r\nData10=4142\r\n", false},
      {"a rule line missing", RuleLines().substr(40) + "ADFCount=1\r\nData10=4142\r\n", false},
  };
  for (const auto& c : cases) {
    auto buffer = std::make_unique<ADF_FILE_IMAGE>();
    SETTING_FILE_INFO info;
    EXPECT_EQ(ReadAdfText(AdfText(c.parameters), "a.adf", info, *buffer, true), c.ok) << c.what;
  }
}

TEST(AdfFile, ScriptLargerThanTheBufferIsRefused) {
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info;
  // Each line value is read up to 39,999 characters: 19,999 bytes.
  const std::string first(39998, 'A');
  const std::string rest(2 * (kAdfFileScriptMaxBytes - 19999), 'B');
  // Exactly what fits with its terminating NUL.
  ASSERT_TRUE(ReadAdfText(
      AdfText(RuleLines() + "ADFCount=2\r\nData10=" + first + "\r\nData11=" + rest + "\r\n"),
      "a.adf", info, *buffer, true));
  EXPECT_EQ(buffer->back(), 0);
  EXPECT_EQ((*buffer)[buffer->size() - 2], 0xBB);
  // One byte more: refused, never written past the end.
  EXPECT_FALSE(ReadAdfText(
      AdfText(RuleLines() + "ADFCount=2\r\nData10=" + first + "\r\nData11=" + rest + "CC\r\n"),
      "a.adf", info, *buffer, true));
  // A huge count of missing lines ends at the buffer's end too.
  EXPECT_FALSE(
      ReadAdfText(AdfText(RuleLines() + "ADFCount=2000000000\r\n"), "a.adf", info, *buffer, true));
}

// A file of many script lines reads in time linear in its size (each line
// once, never a rescan of the document per line).
TEST(AdfFile, ManyScriptLinesReadInBoundedTime) {
  // One byte a line, numbered Data10 to Data39009. Searching the text anew for each of them would
  // cost billions of byte comparisons, far beyond the one second allowed.
  constexpr int kLines = 39000;
  std::string lines = RuleLines() + "ADFCount=" + std::to_string(kLines) + "\r\n";
  for (int i = 0; i < kLines; ++i)
    lines += "Data" + std::to_string(kAdfRuleLines + 1 + i) + "=41\r\n";
  const std::string text = AdfText(lines);
  auto buffer = std::make_unique<ADF_FILE_IMAGE>();
  SETTING_FILE_INFO info;
  // On this thread's processor time: a loaded machine cannot stretch it.
  const auto start = tarnel::testing::ThreadCpuTime();
  ASSERT_TRUE(ReadAdfText(text, "a.adf", info, *buffer, true));
  const auto elapsed = tarnel::testing::ThreadCpuTime() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(1));
  // The last line has landed at its own place and the script ends right after it, so no line was
  // lost or read twice.
  EXPECT_EQ((*buffer)[kAdfScriptOffset + kLines - 1], 0x41);
  EXPECT_EQ((*buffer)[kAdfScriptOffset + kLines], 0);
}

}  // namespace
}  // namespace tarnel
