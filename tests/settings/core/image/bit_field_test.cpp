#include "settings/core/image/bit_field.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

TEST(ConvertBitField, WritesAndReadsTheMaskedField) {
  uint8_t image = 0x00, value = 3;
  ASSERT_TRUE(ConvertBitField(&image, &value, kDirWrite, 0x60));
  EXPECT_EQ(image, 0x60);
  value = 0;
  ASSERT_TRUE(ConvertBitField(&image, &value, kDirRead, 0x60));
  EXPECT_EQ(value, 3);
}

TEST(ConvertBitField, KeepsBitsOutsideTheMaskAndRefusesOversizedValues) {
  uint8_t image = 0x9F, value = 3;
  ASSERT_TRUE(ConvertBitField(&image, &value, kDirWriteAdf, 0x60));
  EXPECT_EQ(image, 0xFF);
  // 0xFF (a -1 in a byte) and 4 do not fit two bits: refused, nothing spills
  // into the neighbours and the field keeps its value.
  for (uint8_t oversized : {0xFF, 4}) {
    value = oversized;
    EXPECT_FALSE(ConvertBitField(&image, &value, kDirWrite, 0x60));
    EXPECT_EQ(image, 0xFF);
  }
  image = 0x00;
  value = 0xFF;
  EXPECT_TRUE(ConvertBitField(&image, &value, kDirWrite, 0xFF));
  EXPECT_EQ(image, 0xFF);
}

TEST(ConvertBitField, RefusesOtherDirectionsWithoutWriting) {
  uint8_t image = 0x12, value = 1;
  EXPECT_FALSE(ConvertBitField(&image, &value, 3, 0x01));
  EXPECT_FALSE(ConvertBitField(&image, &value, -1, 0x01));
  EXPECT_FALSE(ConvertBitField(&image, &value, kDirWrite, 0x00));
  EXPECT_EQ(image, 0x12);
  EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace tarnel
