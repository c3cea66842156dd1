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

TEST(ConvertBitField, KeepsBitsOutsideTheMaskAndDropsOversizedValues) {
  uint8_t image = 0x9F, value = 0xFF;  // 0xFF does not fit two bits
  ASSERT_TRUE(ConvertBitField(&image, &value, kDirWriteAdf, 0x60));
  EXPECT_EQ(image, 0xFF);
  value = 4;  // only bit 2 set: nothing of it fits mask 0x60
  ASSERT_TRUE(ConvertBitField(&image, &value, kDirWrite, 0x60));
  EXPECT_EQ(image, 0x9F);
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
