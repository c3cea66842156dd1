// The owned-bits map comes from the converter tables; these tests hold it
// against the published byte index and against what a write really changes.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "codec_fixture.h"

namespace tarnel::testing {
namespace {

// The published index of image bytes per group area (byte granularity).
std::set<int> PublishedIndex(const ParamImageEnv& env) {
  // Each pair is a first and a last byte, both included, so a single byte is written as a pair
  // with equal ends. The pairs are grouped by area, and one byte may serve several areas: 14
  // stands under 1D symbologies, 2D symbologies and operation, and 416 to 429 under both cradle
  // and data format.
  const std::vector<std::pair<int, int>> ranges = {// host interface
                                                   {16, 17},
                                                   {19, 20},
                                                   {29, 33},
                                                   {35, 35},
                                                   {37, 39},
                                                   {117, 117},
                                                   {368, 383},
                                                   {468, 476},
                                                   {630, 630},
                                                   {768, 777},
                                                   {901, 901},
                                                   // cradle and adapter
                                                   {400, 401},
                                                   {405, 407},
                                                   {410, 410},
                                                   {416, 429},
                                                   // 1D symbologies and OCR
                                                   {0, 5},
                                                   {9, 11},
                                                   {14, 15},
                                                   {67, 68},
                                                   {84, 84},
                                                   {86, 86},
                                                   {128, 134},
                                                   {138, 138},
                                                   {143, 143},
                                                   {147, 148},
                                                   {150, 153},
                                                   {157, 157},
                                                   {162, 162},
                                                   {323, 326},
                                                   {494, 494},
                                                   {496, 500},
                                                   {502, 502},
                                                   {660, 660},
                                                   {676, 676},
                                                   {784, 793},
                                                   {2143, 2143},
                                                   {2193, 2221},
                                                   {2240, 2242},
                                                   {2256, 2895},
                                                   // 2D symbologies
                                                   {14, 14},
                                                   {49, 49},
                                                   {64, 66},
                                                   {69, 71},
                                                   {137, 137},
                                                   {139, 139},
                                                   {144, 145},
                                                   {156, 156},
                                                   {158, 158},
                                                   {163, 164},
                                                   {625, 627},
                                                   {656, 659},
                                                   {672, 675},
                                                   // reading control
                                                   {51, 52},
                                                   {69, 71},
                                                   {74, 74},
                                                   {80, 80},
                                                   {86, 86},
                                                   {192, 209},
                                                   {624, 624},
                                                   {800, 833},
                                                   {848, 852},
                                                   // operation and device
                                                   {14, 14},
                                                   {25, 25},
                                                   {28, 28},
                                                   {48, 51},
                                                   {53, 53},
                                                   {55, 57},
                                                   {60, 62},
                                                   {76, 76},
                                                   {89, 94},
                                                   {118, 119},
                                                   {174, 175},
                                                   {336, 346},
                                                   {637, 638},
                                                   {752, 755},
                                                   {777, 777},
                                                   {795, 796},
                                                   {798, 799},
                                                   {896, 896},
                                                   {900, 900},
                                                   {906, 906},
                                                   // data format
                                                   {7, 9},
                                                   {11, 13},
                                                   {18, 18},
                                                   {37, 37},
                                                   {58, 58},
                                                   {63, 63},
                                                   {71, 71},
                                                   {172, 173},
                                                   {176, 191},
                                                   {211, 214},
                                                   {224, 322},
                                                   {416, 429},
                                                   {502, 510},
                                                   {512, 623},
                                                   {864, 871},
                                                   {912, 1021},
                                                   // ADF rules
                                                   {9, 9},
                                                   {13, 13},
                                                   {58, 59},
                                                   {215, 222},
                                                   {352, 366},
                                                   {432, 467},
                                                   {480, 491},
                                                   // decoder, options, maintenance
                                                   {26, 26},
                                                   {34, 34},
                                                   {36, 36},
                                                   {40, 45},
                                                   {50, 50},
                                                   {60, 60},
                                                   {69, 69},
                                                   {74, 74},
                                                   {77, 88},
                                                   {117, 117},
                                                   {120, 121},
                                                   {634, 636},
                                                   {638, 638},
                                                   {794, 794},
                                                   {904, 911}};
  // A set, so a byte named by several areas counts once and a single erase in the test below takes
  // it out for all of them.
  std::set<int> bytes;
  // The upper end has to be included: with n < b a pair such as {35, 35} would add nothing.
  for (auto [a, b] : ranges)
    for (int n = a; n <= b; ++n) bytes.insert(n);
  // The table above is the same for every model; from here on the bytes follow the env, so the
  // caller must set the line count before asking for the index.
  const int line = LastLineLineByte(env);
  // The line is 16 bytes, start to start + 15, cut off at the image's end so that the index names
  // no byte the image lacks.
  for (int n = line; n < line + 16 && n < env.family->ImageSize(); ++n) bytes.insert(n);
  bytes.insert(LastLineInfoByte(env));
  return bytes;
}

// Compares byte by byte and in both directions: a byte counts as owned as soon as one bit of its
// mask is set. Which bits a row owns is left to the write test further down.
TEST(OwnedBitsMap, MatchesThePublishedIndexPlusTheLastCodeMarks) {
  // Only the last-line bytes are expected to move with the line count. The fixed ranges stay
  // expected for short models too: 22 lines of 16 bytes end at byte 351, yet the bytes up to 2895
  // must still be in the map.
  for (int lines : {193, 30, 22}) {
    SCOPED_TRACE(lines);
    ParamImageEnv env = DEnv();
    env.modelLineCount = lines;
    // One mask per image byte, with a set bit wherever some row owns that bit; 0 means that no row
    // touches the byte.
    const std::vector<uint8_t> owned = OwnedBitsMap(env);
    std::set<int> published = PublishedIndex(env);
    // The code ID marks 3 and 4 of the last table row lie beyond the index,
    // and so do the headings of multiple-code reading's codes 1 to 7
    // (832 + 2i, 833 + 2i).
    EXPECT_FALSE(published.count(628));
    // Added only after the check above, which proves that the index itself still leaves 628 out.
    // Should the index ever name it, that check fails and shows this exception to be out of date.
    for (int n : {628, 629}) published.insert(n);
    // Seven codes of two bytes each: i = 1 gives 834 and 835, i = 7 gives 846 and 847. Code 0, at
    // 832 and 833, is already in the range 800 to 833, and 848 begins the next one.
    for (int n = 834; n <= 847; ++n) published.insert(n);
    // The index names whole ranges; these bytes inside them hold nothing.
    std::set<int> unused = {85, 130, 422, 423, 820};
    // The same four-byte gap in two ranges that lie 400 bytes apart: 44 bytes after 512 and 44
    // bytes after 912.
    for (int n : {556, 557, 558, 559, 956, 957, 958, 959}) unused.insert(n);
    for (int n = 2200; n <= 2207; ++n) unused.insert(n);
    // Together with the line above this leaves 2193 to 2199, 2208 to 2211 and 2221 of the range
    // 2193 to 2221 as bytes that must be owned.
    for (int n = 2212; n <= 2220; ++n) unused.insert(n);
    // The range 2256 to 2895 is ten blocks of 64 bytes, and the second byte of each is unused:
    // 2257, 2321 and so on up to 2833.
    for (int k = 0; k < 10; ++k) unused.insert(2256 + 64 * k + 1);
    // An erased byte is not merely ignored: if a row starts to own it, it is reported as extra
    // below, so this list has to change along with the tables.
    for (int n : unused) published.erase(n);
    // Collected as text so that one failure lists all the differing bytes instead of only the
    // first.
    std::string extra, missing;
    for (int n = 0; n < static_cast<int>(owned.size()); ++n) {
      if (owned[n] && !published.count(n)) extra += std::to_string(n) + " ";
      if (!owned[n] && published.count(n)) missing += std::to_string(n) + " ";
    }
    EXPECT_EQ(extra, "") << "owned bytes outside the index";
    EXPECT_EQ(missing, "") << "indexed bytes no table owns";
    // The loop above would accept a single owned bit here; these two bytes must be owned whole.
    EXPECT_EQ(owned[628], 0xFF);
    EXPECT_EQ(owned[629], 0xFF);
  }
}

// Works on single bits and in one direction only: a changed bit must be owned, while an owned bit
// that happens to keep its value passes.
TEST(OwnedBitsMap, WritingNeverChangesABitOutsideIt) {
  for (const CodecConfig& config : RoundTripConfigs()) {
    SCOPED_TRACE(config.name);
    for (uint32_t seed : {1u, 2u, 3u}) {
      const std::vector<uint8_t> base = RandomImage(seed);
      // Settings read from another random image, so every field holds something.
      SETTINGS s = FullyEnabledRecord();
      // Set before the read because rows can be gated by the record, so the set-up decides which
      // fields the random image reaches.
      config.setUp(s);
      // The seeds 101 to 103 never meet the base seeds 1 to 3. Settings read from the base itself
      // would largely write back the bits already there, and a stray write could go unseen. The
      // verdict is not needed, as the read only supplies values.
      ParamImageToSettings(RandomImage(seed + 100), s, DEnv());
      // Applied again because the read may have replaced fields that the configuration fixes.
      config.setUp(s);
      // The write goes over a copy of the base, so a bit that no row writes keeps its base value
      // and cancels out in the comparison.
      std::vector<uint8_t> image = base;
      ASSERT_TRUE(SettingsToParamImage(image, s, DEnv()));
      const std::vector<uint8_t> owned = OwnedBitsMap(DEnv());
      // XOR leaves the changed bits and the inverted mask drops the owned ones. With base 0x5A and
      // image 0x5B the change is 0x01: a mask of 0x01 gives 0 and passes, a mask of 0xF0 leaves
      // 0x01 and fails, naming the byte.
      for (size_t n = 0; n < image.size(); ++n)
        ASSERT_EQ((image[n] ^ base[n]) & ~owned[n], 0) << "byte " << n;
    }
  }
}

}  // namespace
}  // namespace tarnel::testing
