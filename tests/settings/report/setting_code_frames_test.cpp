// Frames of the setting barcodes: exact bytes of the worked examples, the
// check, compression read back by an independent inflater, and the model and
// version fields.
#include "settings/report/setting_code_frames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "decode_support.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/report_ids.h"
#include "settings/core/tools/crc16.h"
#include "settings/report/address_label_code.h"

namespace tarnel {
namespace {

using Bytes = std::vector<uint8_t>;

// Shared by the worked examples and the failure test. Its four bytes are what the length field 00
// 00 00 04 below counts.
const Bytes kBlock = {0x01, 0x02, 0x03, 0x04};

// The parts are given as a caller holds them, not as the frame shows them: the first version keeps
// its V here, and the frame must carry 0102 alone.
SETTING_FILE_INFO ExampleContext() {
  SETTING_FILE_INFO context;
  context.identPart1 = "V0102";
  context.identPart2 = "0200";
  context.modelPart = "QX12345";
  return context;
}

ModelWideValues Compressed(bool on) {
  ModelWideValues model;
  model.CompressSettingCodes = on;
  return model;
}

// A fixed seed makes mt19937 give the same bytes in every run, so a failing size can be run again
// unchanged.
Bytes SettingCodeFramesRandom(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(size);
  for (auto& b : out) b = static_cast<uint8_t>(rng() % 7);  // compressible, like real images
  return out;
}

TEST(SettingCodeFrames, WorkedExamplesGiveTheExactBytes) {
  // In order: nine bytes of head, two versions of four, seven of model, a closing %%, the length
  // in four bytes with the high byte first, the block, and the check.
  const Bytes param = {0x25, 0x25, 0x53, 0x45, 0x54, 0x50, 0x41, 0x52, 0x41, 0x30, 0x31, 0x30,
                       0x32, 0x30, 0x32, 0x30, 0x30, 0x51, 0x58, 0x31, 0x32, 0x33, 0x34, 0x35,
                       0x25, 0x25, 0x00, 0x00, 0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x5F, 0xE8};
  // The script frame has no version or model fields, so the length follows its ten-byte head
  // directly. Length, block and check match those of the parameter frame.
  const Bytes script = {0x25, 0x25, 0x53, 0x45, 0x54, 0x41, 0x44, 0x46, 0x25, 0x25,
                        0x00, 0x00, 0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x5F, 0xE8};
  const CodeBytes p = BuildParamFrame(ExampleContext(), kBlock, Compressed(false));
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.bytes, param);
  const CodeBytes s = BuildScriptFrame(kBlock, Compressed(false));
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.bytes, script);
  // The check goes into the frame low byte first: 0xE85F ends both examples as 5F E8.
  EXPECT_EQ(SettingCodeCheck(kBlock), 0xE85F);
}

// First ties the register to the published Kermit check value, then compares the frame check with
// a separate calculation over several block sizes.
TEST(SettingCodeFrames, CheckIsKermitOverLengthAndBlock) {
  int reg = 0;
  for (char c : std::string("123456789")) UpdateCrc16(static_cast<uint8_t>(c), true, &reg);
  // Two zero bytes push the last 16 bits of the message through the register. Without them it
  // would not yet hold the Kermit value 0x2189 for these nine digits.
  UpdateCrc16(0, true, &reg);
  UpdateCrc16(0, true, &reg);
  EXPECT_EQ(reg, 0x2189);
  // 255 and 256 lie on both sides of the carry into the length's second byte, and 0 shows that an
  // empty block still makes a readable frame.
  for (size_t size : {size_t{0}, size_t{1}, size_t{255}, size_t{256}, size_t{3088}, size_t{4240}}) {
    const Bytes block = SettingCodeFramesRandom(size, static_cast<unsigned>(size));
    // The check starts at the length field, not at the block. For 4240 these four bytes are 00 00
    // 10 90.
    Bytes checked = {0, 0, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)};
    checked.insert(checked.end(), block.begin(), block.end());
    EXPECT_EQ(SettingCodeCheck(block), testing::KermitCheck(checked)) << size;
    const testing::ReadFrame read =
        testing::ReadSettingFrame(BuildScriptFrame(block, Compressed(false)).bytes);
    EXPECT_TRUE(read.checkGood && read.lengthGood) << size;
    EXPECT_EQ(read.block, block);
  }
}

TEST(SettingCodeFrames, CompressedFramesInflateToTheCheckedBlock) {
  struct Case {
    bool param;
    size_t size;
  } cases[] = {{true, 4}, {true, 3088}, {false, 4}, {false, 144 + 1000}, {false, 4240}};
  for (const Case& c : cases) {
    const Bytes block = SettingCodeFramesRandom(c.size, 11);
    const CodeBytes frame = c.param ? BuildParamFrame(ExampleContext(), block, Compressed(true))
                                    : BuildScriptFrame(block, Compressed(true));
    ASSERT_TRUE(frame.ok());
    const std::string head = c.param ? "%%SETCPAR01020200QX12345%%" : "%%SETCADF%%";
    const size_t headLength = head.size();
    ASSERT_EQ(std::string(frame.bytes.begin(), frame.bytes.begin() + head.size()), head);
    // A plain frame has the two zero high bytes of its length here, so a compressed frame does not
    // show its length in the clear after the head.
    EXPECT_EQ(frame.bytes[headLength], 0x18);
    EXPECT_EQ(frame.bytes[headLength + 1], 0x95);
    const testing::ReadFrame read = testing::ReadSettingFrame(frame.bytes);
    EXPECT_EQ(read.head, c.param ? "%%SETCPAR" : "%%SETCADF%%");
    EXPECT_TRUE(read.lengthGood);
    EXPECT_TRUE(read.checkGood);
    // The block read back is the uncompressed one, so length and check describe the data before
    // compression.
    EXPECT_EQ(read.block, block) << c.size;
    if (c.param) {
      EXPECT_EQ(read.identField, "01020200QX12345");
    }
  }
}

// Passed in place of the default compressor to force the failure path, which ordinary blocks would
// not reach.
bool FailingCompressor(const void*, unsigned, std::vector<uint8_t>& out) {
  out.clear();
  return false;
}

TEST(SettingCodeFrames, FailuresGiveNoFrameAndAMessage) {
  for (bool param : {true, false}) {
    const CodeBytes frame =
        param ? BuildParamFrame(ExampleContext(), kBlock, Compressed(true), FailingCompressor)
              : BuildScriptFrame(kBlock, Compressed(true), FailingCompressor);
    EXPECT_TRUE(frame.bytes.empty());
    EXPECT_EQ(frame.errorId, ids::kSettingCodeNotCompressed);
  }
  // A length that two bytes cannot hold.
  const CodeBytes tooLong = BuildScriptFrame(Bytes(0x10000), Compressed(false));
  EXPECT_TRUE(tooLong.bytes.empty());
  EXPECT_EQ(tooLong.errorId, ids::kSettingCodeTooLong);
  // The message names the block's length, not the frame's, which would be 16 more.
  EXPECT_EQ(tooLong.errorArg, "65536");
}

// Without a colon the last seven characters are kept. With one, the part up to the colon stays and
// the last seven follow: ABCD:0123456789 gives ABCD: and 3456789. Replacements come on top of
// that, and the space at index 9 is counted in the shortened field, not in the input.
TEST(SettingCodeFrames, ModelAndVersionFields) {
  using namespace std::string_literals;
  struct Case {
    std::string ident;
    bool py62;
    std::string field;
  } cases[] = {
      {"QX12345", false, "QX12345"},
      {"AB12", false, "AB12"},                  // shorter than 7: all of it
      {"ABCDEF123456", false, "F123456"},       // 12: the last 7
      {"ABC:DEF123456", false, "ABC:F123456"},  // 13 with ':'
      {"ABCDEFG123456", false, "G123456"},      // 13 without ':': the last 7
      {"ABCD:0123456789", false, "ABCD:3456789"},
      {"LM41XN V:0100304", false, "LM41XN U:0100304"},  // renamed model at version 04
      {"LM41XN V:0100305", false, "LM41XN V:0100305"},  // another version keeps its name
      {"LM41XN W:0100304", false, "LM41XN W:0100304"},
      {"NAME:XYZABCD EF", false, "NAME:ABCD EF"},
      {"NAME:XYZABCD EF", true, "NAME:ABCD"s + '\0' + "EF"},  // space at index 9, same length
      {"NAME:XYZABC DEF", true, "NAME:ABC DEF"},              // a space elsewhere stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(ModelField(c.ident, c.py62), c.field) << c.ident << " py62 " << c.py62;

  EXPECT_EQ(VersionField("0102"), "0102");
  EXPECT_EQ(VersionField("V10102"), "0102");
  // Short versions are filled with zero bytes at the end, because the fields after them sit at
  // fixed offsets.
  EXPECT_EQ(VersionField("12"), "12"s + '\0' + '\0');
  EXPECT_EQ(VersionField(""), std::string(4, '\0'));
  // Padding reaches the frame.
  SETTING_FILE_INFO context = ExampleContext();
  context.identPart2 = "7";
  const Bytes frame = BuildParamFrame(context, kBlock, Compressed(false)).bytes;
  // Offset 13 is the nine-byte head plus the first version's four bytes.
  EXPECT_EQ(Bytes(frame.begin() + 13, frame.begin() + 17), (Bytes{'7', 0, 0, 0}));
  // 25 is everything but model and block: head 9, versions 8, closing %% 2, length 4, check 2.
  EXPECT_EQ(frame.size(), 25u + 7 + 4);
}

TEST(SettingCodeFrames, ScriptFrameOfTheSettingsTakesTheConvertersLength) {
  plat::RecordingMessageBox box;
  const plat::UiServices ui{&box};
  auto settings = std::make_unique<SETTINGS>();
  InitSettings(*settings, FamilyDProfile());
  std::strcpy(settings->Pellux.script, "[2];user");
  auto reference = std::make_unique<ADF_IMAGE>();
  size_t length = 0;
  ASSERT_TRUE(SettingsToAdfImage(ui, *settings, *reference, &length));
  // The bounds make the comparison below meaningful: the script adds bytes past 144, and the image
  // has room left that must stay out of the frame.
  ASSERT_GT(length, 144u);
  ASSERT_LT(length, reference->size());

  const CodeBytes frame = BuildScriptFrameOf(ui, *settings, ModelWideValues{});
  ASSERT_TRUE(frame.ok());
  // 16 is the ten-byte head, four of length and two of check.
  EXPECT_EQ(frame.bytes.size(), 16 + length);
  const testing::ReadFrame read = testing::ReadSettingFrame(frame.bytes);
  EXPECT_TRUE(read.checkGood);
  EXPECT_EQ(read.block, Bytes(reference->begin(), reference->begin() + static_cast<long>(length)));

  // A script the converter refuses: its message only, no frame.
  std::strcpy(settings->Pellux.script, "[2;user");
  // The missing closing bracket makes the converter refuse. It has already shown its message in
  // the box, so the error id tells the caller not to show another.
  const CodeBytes refused = BuildScriptFrameOf(ui, *settings, ModelWideValues{});
  EXPECT_TRUE(refused.bytes.empty());
  EXPECT_EQ(refused.errorId, kShownByConverter);
  EXPECT_FALSE(box.shown.empty());
}

// The limit is on block plus overhead: 16 bytes plain, so 1015 gives 1031, and 13 compressed, so
// 1018 does. The compressed case is judged by the block's size before compression.
TEST(SettingCodeFrames, AppendNoteFromOneThousandAndThirtyOneBytes) {
  struct Case {
    size_t block;
    bool compressed;
    bool note;
  } cases[] = {{1014, false, false}, {1015, false, true}, {1017, true, false},
               {1018, true, true},   {144, false, false}, {4240, true, true}};
  for (const Case& c : cases)
    EXPECT_EQ(ScriptFrameNeedsAppendNote(c.block, c.compressed), c.note) << c.block;
}

// Letters of an address come out in upper case, and the length must be exactly twelve, so
// separators are refused rather than stripped.
TEST(SettingCodeFrames, FixedCodes) {
  const Bytes menu = ChargerMenuFrame();
  EXPECT_EQ(std::string(menu.begin(), menu.end()), "%% UO:PRMUP %%");
  EXPECT_EQ(menu.size(), 14u);

  struct Case {
    std::string address;
    std::string code;  // empty: refused
  } cases[] = {
      {"0012abCDef9A", "%% ADDR0012ABCDEF9A %%"},
      {"001122334455", "%% ADDR001122334455 %%"},
      {"0012abCDef9", ""},    // 11 characters
      {"0012abCDef9A0", ""},  // 13
      {"0012abCDeg9A", ""},   // not hexadecimal
      {"00:12:ab:CD", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const CodeBytes code = AddressLabelCode(c.address);
    EXPECT_EQ(std::string(code.bytes.begin(), code.bytes.end()), c.code) << c.address;
    if (c.code.empty())
      EXPECT_EQ(code.errorId, ids::kAddressNotTwelveHex) << c.address;
    else
      EXPECT_EQ(code.bytes.size(), kAddressLabelCodeLength);
  }
}

}  // namespace
}  // namespace tarnel
