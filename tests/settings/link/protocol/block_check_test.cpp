/*
 * Checks the 16-bit block check and the hexadecimal block texts that carry it. The check is held
 * against a published value and against a bit-by-bit reference kept here, which shares no code
 * with the function under test. The same reference then confirms the check digits at the end of a
 * built text. Finally a built text is parsed back, once intact and then with one kind of damage at
 * a time, to pin which error each kind gives.
 */
#include "settings/link/protocol/block_check.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "settings/link/protocol/block_text.h"

namespace tarnel {
namespace {

// Independent bitwise CRC-16/KERMIT (poly 0x1021 reflected, init 0, no xorout).
int KermitReference(const std::vector<uint8_t>& bytes) {
  unsigned crc = 0;
  for (uint8_t b : bytes) {
    crc ^= b;
    // The low bit leaves first, so the polynomial is used with its bits reversed: 0x1021 becomes
    // 0x8408.
    for (int i = 0; i < 8; ++i) crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
  }
  return static_cast<int>(crc);
}

TEST(BlockCheck, KermitCheckValue) {
  // No 16-bit check can be -1, so the comparison also shows that the result was stored.
  int crc = -1;
  ASSERT_TRUE(ComputeBlockCheck("123456789", 0, true, &crc));
  EXPECT_EQ(crc, 0x2189);
  // Mode 1 reads pairs of hex digits; these spell the same nine characters, hence the same check.
  ASSERT_TRUE(ComputeBlockCheck("313233343536373839", 1, true, &crc));
  EXPECT_EQ(crc, 0x2189);
  // Not processed, no byte reaches the register.
  ASSERT_TRUE(ComputeBlockCheck("123456789", 0, false, &crc));
  EXPECT_EQ(crc, 0);
}

TEST(BlockCheck, AgreesWithReferenceOnRandomData) {
  // The fixed seed repeats the same data on each run. Lengths run from 0 to 39, so an empty text
  // can occur too.
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> bytes(rng() % 40);
    std::string text;
    for (auto& b : bytes) {
      b = static_cast<uint8_t>(rng());
      text.push_back(static_cast<char>(b));
    }
    int crc = 0;
    ASSERT_TRUE(ComputeBlockCheck(text, 0, true, &crc));
    EXPECT_EQ(crc, KermitReference(bytes));
  }
}

TEST(BlockCheck, RefusesBadInput) {
  int crc = 0;
  // Three refusals: a character that is no hex digit, an odd number of digits, and a mode other
  // than 0 or 1.
  EXPECT_FALSE(ComputeBlockCheck("0G", 1, true, &crc));
  EXPECT_FALSE(ComputeBlockCheck("123", 1, true, &crc));
  EXPECT_FALSE(ComputeBlockCheck("12", 2, true, &crc));
  EXPECT_EQ(ReverseBits16(0x0001), 0x8000);
  EXPECT_EQ(ReverseBits16(0x1021), 0x8408);
}

TEST(BlockText, ParamAndAdfForms) {
  std::vector<uint8_t> image(64);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7);
  std::string text;
  ASSERT_TRUE(BuildParamBlockText(32, image, text));
  // Three length digits, three offset digits, 32 data digits and four check digits make 42, which
  // is the leading 02A. The other form has four digits each for length and offset, so 44, or 002C.
  ASSERT_EQ(text.size(), 42u);
  EXPECT_EQ(text.substr(0, 6), "02A020");
  EXPECT_EQ(text.substr(6, 4), "E0E7");  // bytes 32, 33
  // Check: KERMIT of the 19 bytes the text spells, low byte first.
  std::vector<uint8_t> spelled = {0x02, 0xA0, 0x20};
  for (int i = 0; i < 16; ++i) spelled.push_back(image[32 + i]);
  const int crc = KermitReference(spelled);
  char tail[16];
  snprintf(tail, sizeof tail, "%02X%02X", crc & 0xFF, crc >> 8);
  EXPECT_EQ(text.substr(38), tail);

  ASSERT_TRUE(BuildAdfBlockText(48, image, text));
  ASSERT_EQ(text.size(), 44u);
  EXPECT_EQ(text.substr(0, 8), "002C0030");

  // Out of the image, or past the offset digits: refused.
  EXPECT_FALSE(BuildParamBlockText(56, image, text));
  EXPECT_FALSE(BuildParamBlockText(-16, image, text));
  // The image ends exactly at 0x1000 + 16, so only the three offset digits can refuse this block.
  std::vector<uint8_t> big(0x1010);
  EXPECT_FALSE(BuildParamBlockText(0x1000, big, text));
  EXPECT_TRUE(BuildAdfBlockText(0x1000, big, text));
}

TEST(BlockText, ReaderSideParsesWhatWasBuilt) {
  std::vector<uint8_t> image(3088);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i ^ 0x5A);
  std::string text;
  ASSERT_TRUE(BuildParamBlockText(3072, image, text));
  ParsedBlock block;
  ASSERT_EQ(ParseBlockText(kParamBlockFormat, text, block), BlockTextError::None);
  EXPECT_EQ(block.offset, 3072);
  EXPECT_EQ(block.data[15], image[3087]);

  struct Case {
    std::string text;
    BlockTextError error;
  } cases[] = {
      {text.substr(0, 41), BlockTextError::Length},
      {"02B" + text.substr(3), BlockTextError::LengthField},
      {text.substr(0, 10) + "x" + text.substr(11), BlockTextError::BadDigit},
      {text.substr(0, 38) + (text[38] == '0' ? "1" : "0") + text.substr(39), BlockTextError::Check},
      {text.substr(0, 20) + (text[20] == '0' ? "1" : "0") + text.substr(21), BlockTextError::Check},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseBlockText(kParamBlockFormat, c.text, block), c.error) << c.text;
}

}  // namespace
}  // namespace tarnel
