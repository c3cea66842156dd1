/*
 * Checks what InitSettings leaves in a SETTINGS record and what ClearSoundFileList leaves in the
 * global sound list. Two of the tests fill the record with 0xA5 before the call, so a checked
 * field that InitSettings skips keeps that pattern and fails. AllZero covers availability structs
 * byte by byte, while cells, codes and counts are compared with their own start values:
 * kCellEmpty, kCellEnd, -1 or 0. The family profile passed in decides how many code mark rows are
 * filled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/record/sound_list.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

// Every availability byte of a fresh record is 0; the avail structs hold
// nothing else, so their bytes can be checked whole.
template <typename Avail>
bool AllZero(const Avail& a) {
  const auto* p = reinterpret_cast<const unsigned char*>(&a);
  // sizeof counts padding too, so a struct with gaps between its fields could fail here on bytes
  // that belong to no field.
  for (size_t i = 0; i < sizeof(Avail); ++i)
    if (p[i]) return false;
  return true;
}

TEST(InitSettings, FreshRecordHasDefaults) {
  SETTINGS s;
  std::memset(static_cast<void*>(&s), 0xA5, sizeof s);
  ASSERT_TRUE(InitSettings(s, FamilyDProfile()));
  EXPECT_EQ(s.Head.interfaceType, 1);
  // The cast narrows the check to the availability base. The whole of Head would fail, since its
  // interfaceType starts at 1.
  EXPECT_TRUE(AllZero(static_cast<const HeadAvail&>(s.Head)));
  EXPECT_TRUE(AllZero(static_cast<const SerialAvail&>(s.Serial)));
  EXPECT_TRUE(AllZero(static_cast<const BluetoothAvail&>(s.Bluetooth)));
  EXPECT_TRUE(AllZero(static_cast<const DecodeAvail&>(s.Decode)));
  EXPECT_TRUE(AllZero(static_cast<const MltCodeReadAvail&>(s.MltCodeRead)));
  for (const auto& c : s.Markdig.codeMarks) {
    EXPECT_EQ(c.code, kCellEmpty);
    EXPECT_EQ(c.text[0], 0);
  }
  for (const auto& line : s.Stacked.line) {
    EXPECT_EQ(line.code, -1);
    EXPECT_EQ(line.heading[0].code, kCellEnd);
    EXPECT_EQ(line.heading[1].code, kCellEnd);
  }
  EXPECT_EQ(s.Magickey.readCode1, -1);
  EXPECT_EQ(s.Magickey.readCode2, -1);
  EXPECT_EQ(s.Magickey.codeRef3, -1);
  EXPECT_EQ(s.Datacmp.presetCode, -1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Psfix.prefix[i].code, kCellEnd);
  // Only prefix cells 0 to 4 start with the end mark; cells 5 to 7 are expected to be plain 0.
  for (int i = 5; i < 8; ++i) EXPECT_EQ(s.Psfix.prefix[i].code, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Psfix.suffix[i].code, kCellEnd);
  for (const auto& c : s.Magickey.chars) EXPECT_EQ(c.code, kCellEnd);
  for (const auto& c : s.Adf.searchChars) EXPECT_EQ(c.code, kCellEnd);
  for (const auto& c : s.Adf.convertChars) EXPECT_EQ(c.code, kCellEnd);
  for (const auto& c : s.Datacmp.presetData) EXPECT_EQ(c.code, kCellEnd);
  EXPECT_EQ(s.Head.machineName[0], 0);
  EXPECT_EQ(s.Bluetooth.profile, 0);
  EXPECT_EQ(s.Psfix.prefixCount, 0);
}

TEST(InitSettings, SmallerFamiliesUseTheirCodeMarkRows) {
  for (auto [family, cells] : {std::pair{Family::A, 228}, std::pair{Family::B, 224}}) {
    SETTINGS s;
    InitSettings(s, KitOf(family).profile);
    // With 228 rows for family A, codeMarks[227] is the last filled one and codeMarks[228] must
    // read 0. The pair catches a row count that is too low or too high.
    EXPECT_EQ(s.Markdig.codeMarks[cells - 1].code, kCellEmpty);
    EXPECT_EQ(s.Markdig.codeMarks[cells].code, 0);
  }
}

// Family A's groups start empty in every family's fresh record; only the
// unscanned-code string starts as a terminated string.
TEST(InitSettings, FamilyAGroupsStartEmptyAndTheUnscannedStringEnded) {
  for (Family family : {Family::D, Family::A, Family::B}) {
    SETTINGS s;
    std::memset(static_cast<void*>(&s), 0xA5, sizeof s);
    InitSettings(s, KitOf(family).profile);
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
  static_assert(std::is_trivially_copyable_v<SETTINGS>);
  static_assert(sizeof(ImageProcessAvail::select) == 4, "SELECT is a 32-bit value");
}

TEST(InitSettings, ClearSoundFileListEmptiesEveryEntry) {
  // Entry 2 and both paths are made non-empty first. On a list that was already clear, the checks
  // would pass even if the call did nothing.
  g_SoundList[2] = {1, "/x.wav", 10, 0};
  g_LastSoundFilePath = "/a";
  g_LastSoundListPath = "/b";
  ASSERT_TRUE(ClearSoundFileList());
  for (const auto& e : g_SoundList) {
    EXPECT_EQ(e.registered, 0);
    EXPECT_TRUE(e.path.empty());
    EXPECT_EQ(e.sizeLow, 0u);
  }
  EXPECT_TRUE(g_LastSoundFilePath.empty());
  EXPECT_TRUE(g_LastSoundListPath.empty());
}

}  // namespace
}  // namespace tarnel
