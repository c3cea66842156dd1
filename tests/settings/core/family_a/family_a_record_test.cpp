/*
 * Checks that initialising a record for each of the three families clears family A's groups,
 * whatever the memory held before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "settings/core/record/init_settings.h"

namespace tarnel {
namespace {

template <typename Part>
bool AllZero(const Part& part) {
  // Looks at raw bytes, so padding inside the group has to be zero as well.
  const auto* p = reinterpret_cast<const unsigned char*>(&part);
  for (size_t i = 0; i < sizeof(Part); ++i)
    if (p[i]) return false;
  return true;
}

// Family A's groups start empty in every family's fresh record; only the
// unscanned-code string starts as a terminated string.
TEST(FamilyARecord, FreshGroupsAreEmptyAndTheUnscannedStringEnded) {
  for (Family family : {Family::D, Family::A, Family::B}) {
    SETTINGS s;
    // Fills the record with a non-zero pattern first, so a group that initialising skips cannot
    // pass by chance.
    std::memset(static_cast<void*>(&s), 0xA5, sizeof s);
    InitSettings(s, ProfileOf(family));
    EXPECT_TRUE(AllZero(s.Filter));
    EXPECT_TRUE(AllZero(s.ImageProcess));
    EXPECT_TRUE(AllZero(s.ExpsrCtrlA));
    EXPECT_TRUE(AllZero(s.DecodeA));
    EXPECT_TRUE(AllZero(s.TrigerA));
    EXPECT_TRUE(AllZero(s.ProLight));
    EXPECT_TRUE(AllZero(s.rMQR));
    EXPECT_TRUE(AllZero(s.OutTerminal));
    EXPECT_TRUE(AllZero(s.FamilyA));
    for (const CHAR_CELL& c : s.OutData.unscanned) EXPECT_EQ(c.code, kCellEnd);
    EXPECT_EQ(s.OutData.unscannedCount, 0);
    EXPECT_EQ(s.OutData.availRead, 0);
  }
  // Filling, copying and comparing whole records as bytes relies on this.
  static_assert(std::is_trivially_copyable_v<SETTINGS>);
  static_assert(sizeof(ImageProcessAvail::select) == 4, "SELECT is a 32-bit value");
}

}  // namespace
}  // namespace tarnel
