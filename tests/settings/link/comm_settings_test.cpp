/*
 * Checks how FillCommParams turns the small numbers of a COMM_DATA into the texts and bytes of a
 * PORT_CONFIG for a given link type. Each test fills the input, converts it and compares the
 * output fields it cares about. Baud depends on the link as well as the index. For terminator and
 * header, a mode outside the known ones leaves the output as it was, so what the output held
 * before the call matters.
 */
#include "settings/link/comm_settings.h"

#include <gtest/gtest.h>

namespace tarnel {
namespace {

TEST(FillCommParamsTest, EveryBaudIndexOnEachLink) {
  const std::vector<std::string> wired = {"1200",  "2400",  "4800",  "9600",
                                          "19200", "38400", "57600", "115200"};
  // Bluetooth has 14400 inserted at index 4, which moves all later speeds up by one: 115200 is
  // index 7 on a wired link but 8 here. An index therefore means nothing without its link type.
  const std::vector<std::string> bluetooth = {"1200",  "2400",  "4800",  "9600",  "14400",
                                              "19200", "38400", "57600", "115200"};
  struct Link {
    int type;
    const std::vector<std::string>& bauds;
  };
  for (const Link& link : {Link{kInterfaceUsb, wired}, Link{kInterfaceRs232c, wired},
                           Link{kInterfaceBluetooth, bluetooth}}) {
    for (size_t i = 0; i < link.bauds.size(); ++i) {
      COMM_DATA in;
      in.port = "/dev/ttyUSB0";
      in.baudIndex = static_cast<uint8_t>(i);
      PORT_CONFIG out;
      FillCommParams(&out, in, link.type);
      EXPECT_EQ(out.baud, link.bauds[i]) << "link " << link.type << " index " << i;
      EXPECT_EQ(out.port, "/dev/ttyUSB0");
    }
  }
  COMM_DATA in;
  in.baudIndex = 4;
  PORT_CONFIG out;
  FillCommParams(&out, in, kInterfaceRs232c);
  EXPECT_EQ(out.baud, "19200");
  FillCommParams(&out, in, kInterfaceBluetooth);
  EXPECT_EQ(out.baud, "14400");
}

TEST(FillCommParamsTest, LineTextsFromIndexes) {
  COMM_DATA in;
  in.dataBitsIndex = 0;
  in.stopBitsIndex = 1;
  in.parityIndex = 2;
  PORT_CONFIG out;
  FillCommParams(&out, in, kInterfaceUsb);
  EXPECT_EQ(out.dataBits, "7");
  EXPECT_EQ(out.stopBits, "2");
  EXPECT_EQ(out.parity, "ODD");
  in.dataBitsIndex = 1;
  in.stopBitsIndex = 0;
  in.parityIndex = 1;
  FillCommParams(&out, in, kInterfaceUsb);
  EXPECT_EQ(out.dataBits, "8");
  EXPECT_EQ(out.stopBits, "1");
  EXPECT_EQ(out.parity, "EVEN");
}

TEST(FillCommParamsTest, EveryTerminatorMode) {
  struct Case {
    int mode;
    int length;
    uint8_t b0, b1;
  };
  // Modes 4 to 7 give the same four terminators as 0 to 3 but swap the first two: 0 is 0x03 and 1
  // is 0x0D, while 4 is 0x0D and 5 is 0x03. Reducing the mode modulo 4 would be wrong.
  const Case cases[] = {{0, 1, 0x03, 0}, {1, 1, 0x0D, 0}, {2, 1, 0x0A, 0}, {3, 2, 0x0D, 0x0A},
                        {4, 1, 0x0D, 0}, {5, 1, 0x03, 0}, {6, 1, 0x0A, 0}, {7, 2, 0x0D, 0x0A}};
  for (const Case& c : cases) {
    COMM_DATA in;
    in.terminatorMode = c.mode;
    PORT_CONFIG out;
    FillCommParams(&out, in, kInterfaceRs232c);
    EXPECT_EQ(out.terminatorLength, c.length) << c.mode;
    EXPECT_EQ(out.terminator[0], c.b0) << c.mode;
    // For one-byte terminators the table's second byte is only filler and is not compared.
    if (c.length == 2) {
      EXPECT_EQ(out.terminator[1], c.b1) << c.mode;
    }
  }
  // Above 7 (and below 0) the terminator stays as it was.
  for (int mode : {8, 100, -1}) {
    COMM_DATA in;
    in.terminatorMode = mode;
    PORT_CONFIG out;
    out.terminatorLength = 2;
    // Neither byte occurs in the table above, so a write by any known mode would show.
    out.terminator[0] = 0x11;
    out.terminator[1] = 0x22;
    FillCommParams(&out, in, kInterfaceRs232c);
    EXPECT_EQ(out.terminatorLength, 2);
    EXPECT_EQ(out.terminator[0], 0x11);
    EXPECT_EQ(out.terminator[1], 0x22);
  }
}

TEST(FillCommParamsTest, HeaderModes) {
  COMM_DATA in;
  // One output serves all three calls on purpose: mode 2 can only be seen to keep the header
  // because mode 1 set it first, and mode 0 then has something to clear.
  PORT_CONFIG out;
  in.headerMode = 1;
  FillCommParams(&out, in, kInterfaceUsb);
  EXPECT_EQ(out.headerEnabled, 1);
  EXPECT_EQ(out.headerByte, 0x02);
  in.headerMode = 2;  // unknown: left as it was
  FillCommParams(&out, in, kInterfaceUsb);
  EXPECT_EQ(out.headerEnabled, 1);
  EXPECT_EQ(out.headerByte, 0x02);
  in.headerMode = 0;
  FillCommParams(&out, in, kInterfaceUsb);
  EXPECT_EQ(out.headerEnabled, 0);
  EXPECT_EQ(out.headerByte, 0);
}

}  // namespace
}  // namespace tarnel
