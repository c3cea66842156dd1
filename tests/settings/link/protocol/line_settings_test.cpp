/*
 * Pins the order in which line settings are tried. The sync search walks eight baud rates with
 * twelve framings each, while the detect search stays on one baud and starts from different
 * framings.
 */
#include "settings/link/protocol/line_settings.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

TEST(LineSettings, SyncOrderStartsWithLaunchBaud) {
  auto order = SyncSearchOrder("9600");
  ASSERT_EQ(order.size(), 8u * 12u);
  EXPECT_EQ(order[0], (LineSetting{"9600", "7", "1", "NONE"}));
  // Parity changes fastest, then stop bits, then data bits: 3 x 2 x 2 gives twelve framings, so
  // entry 3 moves to two stop bits and entry 6 to eight data bits.
  EXPECT_EQ(order[1], (LineSetting{"9600", "7", "1", "EVEN"}));
  EXPECT_EQ(order[3], (LineSetting{"9600", "7", "2", "NONE"}));
  EXPECT_EQ(order[6], (LineSetting{"9600", "8", "1", "NONE"}));
  std::vector<std::string> bauds;
  for (size_t i = 0; i < order.size(); i += 12) bauds.push_back(order[i].baud);
  EXPECT_EQ(bauds, (std::vector<std::string>{"9600", "38400", "115200", "57600", "19200", "4800",
                                             "2400", "1200"}));
  // A baud outside the search texts starts with 38400.
  EXPECT_EQ(SyncSearchOrder("14400")[0].baud, "38400");
  // Entry 12 is the first framing of the second baud.
  EXPECT_EQ(SyncSearchOrder("14400")[12].baud, "115200");
}

TEST(LineSettings, DetectOrder) {
  auto order = DetectSearchOrder("19200");
  ASSERT_EQ(order.size(), 12u);
  EXPECT_EQ(order[0], (LineSetting{"19200", "7", "2", "NONE"}));
  EXPECT_EQ(order[1], (LineSetting{"19200", "7", "2", "ODD"}));
  EXPECT_EQ(order[3], (LineSetting{"19200", "7", "1", "NONE"}));
  EXPECT_EQ(IndexOfText(kBaudRates8, "14400"), -1);
  EXPECT_EQ(TextAt(kBaudRates9, 4), "14400");
  EXPECT_EQ(TextAt(kBaudRates9, 9), "");
}

}  // namespace
}  // namespace tarnel
