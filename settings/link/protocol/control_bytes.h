/*
 * Names the control bytes, command texts, exchange results and link numbers of the protocol, so
 * that code compares against one definition, as the send choice does with kLinkBluetooth.
 */
#pragma once
// Single bytes and command texts of the reader command protocol.
#include <cstdint>

namespace tarnel {

// The values are the ASCII control characters of the same names.
inline constexpr uint8_t kSOH = 0x01;
inline constexpr uint8_t kSTX = 0x02;
inline constexpr uint8_t kETX = 0x03;
inline constexpr uint8_t kEOT = 0x04;
inline constexpr uint8_t kACK = 0x06;
inline constexpr uint8_t kNAK = 0x15;
inline constexpr uint8_t kSYN = 0x16;
inline constexpr uint8_t kETB = 0x17;
inline constexpr uint8_t kCAN = 0x18;
inline constexpr uint8_t kEM = 0x19;

// The four queries have ten characters each and differ only in the eighth and ninth.
inline constexpr const char* kIdentQueryModel = "aaaaaaa5$a";
inline constexpr const char* kIdentQueryCode = "aaaaaaa+1a";
inline constexpr const char* kIdentQueryVersion = "aaaaaaa79a";
inline constexpr const char* kIdentQueryNoAck = "aaaaaaa88a";
inline constexpr const char* kCmdSerialId = "ID";
// PARA also begins PARA_ADF, as SET begins SETADF and SETN, so a match by prefix must try the
// longer texts first.
inline constexpr const char* kCmdPara = "PARA";
inline constexpr const char* kCmdParaAdf = "PARA_ADF";
inline constexpr const char* kCmdSet = "SET";
inline constexpr const char* kCmdSetAdf = "SETADF";
inline constexpr const char* kCmdSetn = "SETN";
inline constexpr const char* kCmdVerAssy = "VERASSY";
inline constexpr const char* kCmdIdf = "IDF";
inline constexpr const char* kCmdEsc = "ESC";
inline constexpr const char* kCmdVerBle = "VERBLE";
inline constexpr const char* kCmdChargeMode = "ECHARGE_MODE";
inline constexpr const char* kRewritePrefix = "REWRITE_PROGRAM_";

// Results of the framed exchanges.
enum ExchangeResult : int {
  // Success is zero, so a result must be compared with kExchangeOk and not used as a truth value.
  kExchangeOk = 0,
  kExchangeOverflow = 1,
  kExchangeNothing = 2,
  kExchangeNoAck = 3,
  kExchangeException = 99,
};

// Link kinds as Head.interfaceType carries them.
enum LinkKind : int { kLinkUsb = 0, kLinkRs232c = 1, kLinkBluetooth = 2 };

}  // namespace tarnel
