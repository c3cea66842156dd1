#pragma once
// Communication lists, adapter connection keywords and the plain query texts
// of the reader protocol. The index of a row is what settings and files store.
#include <array>

namespace tarnel {

inline constexpr std::array<const char*, 8> kBaudRates8 = {"1200",  "2400",  "4800",  "9600",
                                                           "19200", "38400", "57600", "115200"};
inline constexpr std::array<const char*, 9> kBaudRates9 = {
    "1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"};
inline constexpr std::array<const char*, 2> kDataBits = {"7", "8"};
inline constexpr std::array<const char*, 3> kParities = {"NONE", "EVEN", "ODD"};
inline constexpr std::array<const char*, 2> kStopBits = {"1", "2"};

// Bluetooth.connectKind <-> [BLUETOOTH] CONNECT of setting files.
inline constexpr std::array<const char*, 5> kConnectKeywords = {"UO41", "ADDR", "NAME", "SLAVE",
                                                                "NOCHG"};

}  // namespace tarnel
