/*
 * Checks the hex encoding of a parameter image and its parser against each other. Most cases
 * encode a patterned image, sometimes damage the text, and parse it into a buffer prefilled with a
 * marker byte. The marker shows which bytes the parser wrote and which it left alone.
 */
#include "settings/link/protocol/para_reply.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnel {
namespace {

// The factor 31 is odd, so any 256 consecutive bytes all differ and a shifted byte shows up.
std::vector<uint8_t> SampleImage(size_t n) {
  std::vector<uint8_t> image(n);
  for (size_t i = 0; i < n; ++i) image[i] = static_cast<uint8_t>(i * 31 + 5);
  return image;
}

TEST(ParaReply, RoundTripKeepsCheckPositions) {
  const auto image = SampleImage(3088);
  const std::string reply = EncodeParaReply(image);
  ASSERT_EQ(reply.size(), 6176u);
  // The sample holds 0xE6 at 1023 and 3071, so the marker 0xEE there proves that nothing was
  // stored.
  std::vector<uint8_t> read(3088, 0xEE);
  ASSERT_EQ(ParseParaReply(reply, read), ParaError::None);
  for (size_t i = 0; i < image.size(); ++i) {
    if (i == 1023 || i == 3071)
      EXPECT_EQ(read[i], 0xEE) << i;  // check bytes are not stored
    else
      EXPECT_EQ(read[i], image[i]) << i;
  }
  // The second rule is one below the complement.
  EXPECT_EQ((ParaSecondCheck(image) +
             [&] {
               // Byte 3071 is the check's own place and stays out of the sum. A sum ending in 0x10
               // needs the check 0xEE, as both add up to 0xFE, 254.
               unsigned s = 0;
               for (int i = 1024; i <= 3070; ++i) s += image[i];
               return s;
             }()) &
                0xFF,
            254u);
}

TEST(ParaReply, RefusesBadReplies) {
  const auto image = SampleImage(3088);
  const std::string good = EncodeParaReply(image);
  // Changes the low digit of one byte to another valid digit, so the reply fails on its check and
  // not as a bad digit.
  auto flip = [&](size_t pair) {
    std::string bad = good;
    bad[2 * pair + 1] = bad[2 * pair + 1] == '0' ? '1' : '0';
    return bad;
  };
  struct Case {
    std::string reply;
    ParaError error;
  } cases[] = {
      {good.substr(0, good.size() - 2), ParaError::Length},  // not a multiple of 32
      {good + std::string(32, '0'), ParaError::TooLong},     // longer than the image
      {flip(1023), ParaError::Check},
      {flip(3071), ParaError::Check},
      {flip(10), ParaError::Check},  // a data byte changes the first sum
      {"G" + good.substr(1), ParaError::BadDigit},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> read(3088, 0xAB);
    EXPECT_EQ(ParseParaReply(c.reply, read), c.error);
    EXPECT_EQ(read, std::vector<uint8_t>(3088, 0xAB)) << "a failed read changes nothing";
  }
}

TEST(ParaReply, ShortReplyAndSmallFamilyRule) {
  // A short reply fills its bytes and zeroes the two behind them.
  std::vector<uint8_t> read(3088, 0x77);
  // The 64 digits make bytes 0 to 31, so byte 34 is the first that must keep the marker.
  ASSERT_EQ(ParseParaReply(std::string(64, 'A'), read), ParaError::None);
  EXPECT_EQ(read[31], 0xAA);
  EXPECT_EQ(read[32], 0);
  EXPECT_EQ(read[33], 0);
  EXPECT_EQ(read[34], 0x77);

  // The encoder and the parser must get the same rules. The last byte, 0xD6 in the sample, lies
  // beyond position 1023 and must still be stored.
  ParaCheckRules small{.secondCheck = false};
  const auto image = SampleImage(1040);
  std::vector<uint8_t> out(1040);
  EXPECT_EQ(ParseParaReply(EncodeParaReply(image, small), out, small), ParaError::None);
  EXPECT_EQ(out[1039], image[1039]);
}

}  // namespace
}  // namespace tarnel
