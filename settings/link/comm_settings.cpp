#include "settings/link/comm_settings.h"

#include <array>

namespace tarnel {
namespace {

constexpr std::array<const char*, 8> kWiredBauds = {"1200",  "2400",  "4800",  "9600",
                                                    "19200", "38400", "57600", "115200"};
constexpr std::array<const char*, 9> kBluetoothBauds = {"1200",  "2400",  "4800",  "9600",  "14400",
                                                        "19200", "38400", "57600", "115200"};
constexpr std::array<const char*, 2> kDataBits = {"7", "8"};
constexpr std::array<const char*, 2> kStopBits = {"1", "2"};
constexpr std::array<const char*, 3> kParities = {"NONE", "EVEN", "ODD"};

struct Terminator {
  uint8_t bytes[2];
  int32_t length;
};
// Modes 4 to 7 repeat 0 to 3 in another order (the "NONE" radio is mode 4).
constexpr std::array<Terminator, 8> kTerminators = {{{{0x03, 0}, 1},
                                                     {{0x0D, 0}, 1},
                                                     {{0x0A, 0}, 1},
                                                     {{0x0D, 0x0A}, 2},
                                                     {{0x0D, 0}, 1},
                                                     {{0x03, 0}, 1},
                                                     {{0x0A, 0}, 1},
                                                     {{0x0D, 0x0A}, 2}}};

std::string Row(std::span<const char* const> list, unsigned index) {
  return index < list.size() ? list[index] : "";
}

}  // namespace

std::span<const char* const> BaudList(int interfaceType) {
  if (interfaceType == kInterfaceBluetooth) return kBluetoothBauds;
  return kWiredBauds;
}
std::span<const char* const> DataBitsList() { return kDataBits; }
std::span<const char* const> StopBitsList() { return kStopBits; }
std::span<const char* const> ParityList() { return kParities; }

void FillCommParams(PORT_CONFIG* out, const COMM_DATA& in, int interfaceType) {
  out->port = in.port;
  out->baud = Row(BaudList(interfaceType), in.baudIndex);
  out->dataBits = Row(kDataBits, in.dataBitsIndex);
  out->stopBits = Row(kStopBits, in.stopBitsIndex);
  out->parity = Row(kParities, in.parityIndex);
  if (in.headerMode == 0) {
    out->headerEnabled = 0;
    out->headerByte = 0;
  } else if (in.headerMode == 1) {
    out->headerEnabled = 1;
    out->headerByte = 0x02;
  }
  if (in.terminatorMode >= 0 && in.terminatorMode < static_cast<int>(kTerminators.size())) {
    const Terminator& t = kTerminators[in.terminatorMode];
    out->terminator[0] = t.bytes[0];
    out->terminator[1] = t.bytes[1];
    out->terminatorLength = t.length;
  }
}

}  // namespace tarnel
