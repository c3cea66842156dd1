/*
 * Turns the list indexes and modes of COMM_DATA into the texts and bytes of PORT_CONFIG.
 * FillCommParams looks up each line text through Row, which absorbs indexes outside a list, and
 * takes the terminator from a table by mode.
 */
#include "settings/link/comm_settings.h"

#include <array>

#include "settings/core/vocab/comm_lists.h"

namespace tarnel {
namespace {

struct Terminator {
  uint8_t bytes[2];
  // How many of the two bytes count; the unused one is 0.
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

// The same index can mean different rates: from "14400" on, the Bluetooth rows sit one further
// down, and index 8 exists there alone.
std::span<const char* const> BaudList(int interfaceType) {
  if (interfaceType == kInterfaceBluetooth) return kBaudRates9;
  return kBaudRates8;
}
std::span<const char* const> DataBitsList() { return kLineDataBits; }
std::span<const char* const> StopBitsList() { return kLineStopBits; }
std::span<const char* const> ParityList() { return kLineParities; }

void FillCommParams(PORT_CONFIG* out, const COMM_DATA& in, int interfaceType) {
  out->port = in.port;
  out->baud = Row(BaudList(interfaceType), in.baudIndex);
  out->dataBits = Row(kLineDataBits, in.dataBitsIndex);
  out->stopBits = Row(kLineStopBits, in.stopBitsIndex);
  out->parity = Row(kLineParities, in.parityIndex);
  if (in.headerMode == 0) {
    out->headerEnabled = 0;
    out->headerByte = 0;
  } else if (in.headerMode == 1) {
    out->headerEnabled = 1;
    out->headerByte = 0x02;
  }
  // The signed mode is checked at both ends before it indexes the table. Mode 3 gives 0x0D 0x0A
  // with length 2; mode 8 or -1 changes nothing.
  if (in.terminatorMode >= 0 && in.terminatorMode < static_cast<int>(kTerminators.size())) {
    const Terminator& t = kTerminators[in.terminatorMode];
    out->terminator[0] = t.bytes[0];
    out->terminator[1] = t.bytes[1];
    out->terminatorLength = t.length;
  }
}

}  // namespace tarnel
