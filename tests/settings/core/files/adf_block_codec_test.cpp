/*
 * Turns a script group (field counts, separators, script text) into two byte layouts and checks
 * the bytes at fixed offsets. EncodeReaderBlock puts the low byte of a pair first and strips
 * comments from the script; EncodeFileForm puts the high byte first and keeps the script as typed,
 * and DecodeFileForm reads that layout back into a group. The fixture owns the group, both images
 * and a message box that records refusals. Those records pile up, so a test that encodes again
 * empties box.shown first or goes through EncodeError, which does it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "settings/core/files/adf_block_codec_impl.h"
#include "settings/core/ui/res_message.h"

namespace tarnel {
namespace {

using namespace adf_detail;

// The ADF script group's fields, as the record carries them.
struct ScriptGroup {
  int32_t separateByChars = 0;
  int32_t countUnit = 0;
  char fieldCounts[250] = {};
  int32_t sepComma = 0, sepSpace = 0, sepTab = 0, sepGs = 0;
  // Ten double-byte characters and a NUL take exactly 21 bytes, matching the limit of ten
  // separator entries.
  char sepOthers[21] = {};
  char script[40000] = {};
};

class AdfCodec : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script field alone is 40,000 bytes, so the group lives on the heap, as do both images.
    group = std::make_unique<ScriptGroup>();
    block = std::make_unique<ADF_IMAGE>();
    form = std::make_unique<ADF_FILE_IMAGE>();
  }

  void Script(const std::string& text) { SetFieldText(group->script, text); }
  // Encodes the reader block; the text of the box shown, "" when none.
  std::string EncodeError(size_t* length = nullptr) {
    // Emptied first so that the check below speaks of this call alone: true goes with no message,
    // false with at least one.
    box.shown.clear();
    bool ok = EncodeReaderBlock(ui, *group, false, *block, length);
    EXPECT_EQ(ok, box.shown.empty());
    return box.shown.empty() ? "" : box.shown.back().text;
  }

  plat::RecordingMessageBox box;
  plat::UiServices ui{&box};
  std::unique_ptr<ScriptGroup> group;
  std::unique_ptr<ADF_IMAGE> block;
  std::unique_ptr<ADF_FILE_IMAGE> form;
};

TEST_F(AdfCodec, FieldCounts) {
  // The limit is on the value, not on the number of digits: "000012" has six characters and passes
  // as 12, while "12345" is refused for its size.
  const struct {
    const char* text;
    std::vector<int> counts;
    const char* error;
  } cases[] = {
      {"10,0020,8192", {10, 20, 8192}, ""},
      {"8193", {}, "Set a value lower than 8,192"},
      {"12345", {}, "Set a value lower than 8,192"},
      {"000012", {12}, ""},
      {"1,a", {}, "Only numbers can be entered"},
      {"5,0,7", {5, 7}, ""},  // a zero count is dropped, alignment kept
      {"", {}, ""},
  };
  for (const auto& c : cases) {
    SetFieldText(group->fieldCounts, c.text);
    EXPECT_EQ(EncodeError(), c.error) << c.text;
    if (*c.error) continue;
    for (size_t i = 0; i < c.counts.size(); ++i) {
      // Low byte first: 8192 is 0x2000 and is stored as 0x00, 0x20.
      EXPECT_EQ((*block)[kAdfFieldCountOffset + 2 * i], c.counts[i] & 0xFF) << c.text;
      EXPECT_EQ((*block)[kAdfFieldCountOffset + 2 * i + 1], c.counts[i] >> 8) << c.text;
    }
    // A zero pair ends the list, so a zero typed between counts cannot be stored as one: "5,0,7"
    // becomes 5, 7 and then the end.
    EXPECT_EQ((*block)[kAdfFieldCountOffset + 2 * c.counts.size()], 0);
    EXPECT_EQ((*block)[kAdfFieldCountOffset + 2 * c.counts.size() + 1], 0);
  }
  // The file form: high byte first, and read back as text.
  SetFieldText(group->fieldCounts, "10,0020,8192");
  ASSERT_TRUE(EncodeFileForm(ui, *group, *form));
  // The third count starts 4 bytes in, at two bytes a count, and 0x2000 reads 0x20, 0x00 in this
  // order.
  EXPECT_EQ((*form)[kAdfFieldCountOffset + 4], 0x20);
  EXPECT_EQ((*form)[kAdfFieldCountOffset + 5], 0x00);
  ScriptGroup back;
  ASSERT_TRUE(DecodeFileForm(*form, back));
  EXPECT_STREQ(back.fieldCounts, "10,20,8192");
}

TEST_F(AdfCodec, SeparatorsInBothByteOrders) {
  group->sepComma = 1;
  group->sepTab = 1;
  SetFieldText(group->sepOthers, "/\x82\xA0");  // '/' and one double-byte character
  group->countUnit = 1;
  ASSERT_EQ(EncodeError(), "");
  // Entries start at byte 2 and take two bytes. A single-byte character is paired with 0, while
  // 0x82 0xA0 is stored swapped as one entry, so the total is 4 and not 5.
  const uint8_t reader[] = {',', 0, '\t', 0, '/', 0, 0xA0, 0x82};
  EXPECT_TRUE(std::equal(std::begin(reader), std::end(reader), block->begin() + 2));
  EXPECT_EQ((*block)[kAdfSeparatorCountOffset], 4);
  EXPECT_EQ((*block)[0], kAdfFlagCountBytes);

  ASSERT_TRUE(EncodeFileForm(ui, *group, *form));
  const uint8_t file[] = {0, ',', 0, '\t', 0, '/', 0x82, 0xA0};
  EXPECT_TRUE(std::equal(std::begin(file), std::end(file), form->begin() + 2));
  EXPECT_EQ((*form)[kAdfSeparatorCountOffset], 4);

  // Reading clears only the further characters: a switch the form does not
  // name keeps its value.
  auto back = std::make_unique<ScriptGroup>();
  back->sepSpace = 1;
  SetFieldText(back->sepOthers, "#");
  ASSERT_TRUE(DecodeFileForm(*form, *back));
  EXPECT_EQ(back->sepComma, 1);
  EXPECT_EQ(back->sepTab, 1);
  EXPECT_EQ(back->sepSpace, 1);
  EXPECT_EQ(back->sepGs, 0);
  EXPECT_EQ(back->countUnit, 1);
  EXPECT_STREQ(back->sepOthers, "/\x82\xA0");
}

TEST_F(AdfCodec, RepeatedFixedSeparatorAndLoneLeadByte) {
  form->fill(0);
  // The separator count byte stays 0 here and the entries are still read, so decoding goes by the
  // pairs. The first comma turns on its switch, the repeated one lands in the further characters,
  // and 0x1D turns on sepGs.
  const uint8_t area[] = {0, ',', 0, ',', 0, 0x1D};
  std::copy(std::begin(area), std::end(area), form->begin() + 2);
  ASSERT_TRUE(DecodeFileForm(*form, *group));
  EXPECT_EQ(group->sepComma, 1);
  EXPECT_EQ(group->sepGs, 1);
  EXPECT_STREQ(group->sepOthers, ",");

  // A lead byte without a valid trail byte is an entry of its own.
  ScriptGroup g;
  SetFieldText(g.sepOthers, "\x82\x7F");
  ASSERT_TRUE(EncodeReaderBlock(ui, g, false, *block, nullptr));
  EXPECT_EQ((*block)[2], 0x82);
  EXPECT_EQ((*block)[3], 0);
  EXPECT_EQ((*block)[4], 0x7F);
  EXPECT_EQ((*block)[kAdfSeparatorCountOffset], 2);
}

TEST_F(AdfCodec, MoreThanTenSeparatorEntriesAreRefusedInEveryMode) {
  // Four switches and six characters make 10 entries; a seventh character makes 11.
  group->sepComma = group->sepSpace = group->sepTab = group->sepGs = 1;
  SetFieldText(group->sepOthers, "abcdef");  // 10 entries: accepted
  EXPECT_EQ(EncodeError(), "");
  EXPECT_EQ((*block)[kAdfSeparatorCountOffset], 10);
  SetFieldText(group->sepOthers, "abcdefg");
  EXPECT_EQ(EncodeError(), "Set at most 10 separator characters.");
  // EncodeError left its own message behind; without this the count below would be 2.
  box.shown.clear();
  EXPECT_FALSE(EncodeFileForm(ui, *group, *form));
  EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(AdfCodec, ScriptCompaction) {
  // A comment goes together with its line end, which leaves the six bytes "[1][2]". The length
  // counts from the start of the block, so the rule area is part of it.
  Script("[1];comment\r\n[2];");
  size_t length = 0;
  ASSERT_EQ(EncodeError(&length), "");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block->data() + kAdfScriptOffset)), "[1][2]");
  EXPECT_EQ(length, kAdfScriptOffset + 6);

  ASSERT_TRUE(EncodeFileForm(ui, *group, *form));
  EXPECT_STREQ(reinterpret_cast<const char*>(form->data() + kAdfScriptOffset),
               "[1];comment\r\n[2];");

  // Escapes and double-byte characters are copied whole: "\;" is no comment,
  // "\[" no bracket, and a trail byte equal to '[' stays text.
  Script("\\;\\[\x81[[2]\r\n");
  // The line end stays this time because no comment comes before it. The one pair of brackets that
  // counts is "[2]".
  ASSERT_EQ(EncodeError(&length), "");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block->data() + kAdfScriptOffset)),
            "\\;\\[\x81[[2]\r\n");
}

TEST_F(AdfCodec, BracketRules) {
  // Depth is limited on both sides: 21 closing brackets alone give the nesting message, not the
  // one for surplus right brackets. In "[;]" the comment swallows the closing bracket, so the
  // opening one is left without a partner.
  const struct {
    std::string script;
    const char* error;
  } cases[] = {
      {std::string(20, '[') + std::string(20, ']'), ""},
      {std::string(21, '['), "Exceed nest count of 20"},
      {std::string(21, ']'), "Exceed nest count of 20"},
      {"[[]", "A bracket is required"},
      {"[]]", "There are too many right brackets"},
      {"[;]\r\n", "A bracket is required"},
  };
  for (const auto& c : cases) {
    Script(c.script);
    EXPECT_EQ(EncodeError(), c.error) << c.script;
  }
}

TEST_F(AdfCodec, ScriptSizeLimits) {
  // The limit applies after compaction: 4,096 bytes fill the block to its end and the comment adds
  // nothing.
  Script(std::string(4096, 'A') + ";tail");
  size_t length = 0;
  EXPECT_EQ(EncodeError(&length), "");
  EXPECT_EQ(length, kAdfBlockBytes);
  Script(std::string(4096, 'A') + "B");
  EXPECT_EQ(EncodeError(), "Buffer overflow");
  // A pair that would cross the end is refused, never written past it.
  Script(std::string(4095, 'A') + "\\B");
  // 4,095 bytes leave room for one more, and the escape needs two.
  EXPECT_EQ(EncodeError(), "Buffer overflow");

  // The file form keeps its script NUL-terminated.
  Script(std::string(kAdfFileScriptMaxBytes, 'A'));
  EXPECT_TRUE(EncodeFileForm(ui, *group, *form));
  EXPECT_EQ(form->back(), 0);
  Script(std::string(kAdfFileScriptMaxBytes + 1, 'A'));
  EXPECT_FALSE(EncodeFileForm(ui, *group, *form));
}

TEST_F(AdfCodec, ScriptModeFlagOnlyInTheReaderBlock) {
  group->separateByChars = 1;
  ASSERT_TRUE(EncodeReaderBlock(ui, *group, true, *block, nullptr));
  EXPECT_EQ((*block)[0], kAdfFlagScriptMode | kAdfFlagSeparateByChars);
  ASSERT_TRUE(EncodeFileForm(ui, *group, *form));
  EXPECT_EQ((*form)[0], kAdfFlagSeparateByChars);
  (*form)[0] = 0xFF;
  // Flag bits that have no field in the group do not make the read fail, and the two switches come
  // out as 1, not as their mask values.
  ASSERT_TRUE(DecodeFileForm(*form, *group));
  EXPECT_EQ(group->separateByChars, 1);
  EXPECT_EQ(group->countUnit, 1);
}

TEST_F(AdfCodec, CountsThatDoNotFitTheTextAreRefused) {
  form->fill(0);
  for (size_t i = 0; i < kAdfMaxFieldCounts; ++i)
    PutCount(form->data(), i, 65535, ByteOrder::HighFirst);
  // Five digits and a comma or NUL make 6 bytes a count, so 250 bytes hold 41 such counts (246)
  // but not 42 (252). The old "7" has to survive the refusal.
  SetFieldText(group->fieldCounts, "7");
  EXPECT_FALSE(DecodeFileForm(*form, *group));
  EXPECT_STREQ(group->fieldCounts, "7");
}

}  // namespace
}  // namespace tarnel
