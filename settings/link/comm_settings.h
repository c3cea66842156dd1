#pragma once
// Communication settings as the dialogs edit them (list indexes and modes)
// and as the link and the tools use them (line texts, header and terminator).
#include <cstdint>
#include <span>
#include <string>

namespace tarnel {

struct COMM_DATA {
  std::string port;
  uint8_t baudIndex = 0;
  uint8_t dataBitsIndex = 0;  // 0 "7", 1 "8"
  uint8_t stopBitsIndex = 0;  // 0 "1", 1 "2"
  uint8_t parityIndex = 0;    // 0 "NONE", 1 "EVEN", 2 "ODD"
  int32_t headerMode = 0;     // 0 none, 1 STX
  int32_t terminatorMode = 0;
  bool operator==(const COMM_DATA&) const = default;
};

struct PORT_CONFIG {
  std::string port;
  std::string baud;
  std::string dataBits;
  std::string stopBits;
  std::string parity;
  int32_t headerEnabled = 0;
  uint8_t headerByte = 0;
  int32_t terminatorLength = 0;
  uint8_t terminator[2] = {0, 0};
  bool operator==(const PORT_CONFIG&) const = default;
};

constexpr int kInterfaceUsb = 0;
constexpr int kInterfaceRs232c = 1;
constexpr int kInterfaceBluetooth = 2;

// The baud list of a link: 8 rows on USB and RS-232C, 9 on Bluetooth
// ("14400" between "9600" and "19200").
std::span<const char* const> BaudList(int interfaceType);
std::span<const char* const> DataBitsList();  // "7", "8"
std::span<const char* const> StopBitsList();  // "1", "2"
std::span<const char* const> ParityList();    // "NONE", "EVEN", "ODD"

// Expands `in` into `out`. Header modes other than 0 and 1 and terminator
// modes above 7 leave the corresponding fields of `out` as they were.
// An index outside its list gives an empty text.
void FillCommParams(PORT_CONFIG* out, const COMM_DATA& in, int interfaceType);

}  // namespace tarnel
