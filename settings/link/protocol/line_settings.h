#pragma once
// Line-setting vocabularies and the orders in which the tool tries them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/vocab/comm_lists.h"

namespace tarnel {

struct LineSetting {
  std::string baud, dataBits, stopBits, parity;
  bool operator==(const LineSetting&) const = default;
};

inline constexpr std::array<const char*, 8> kBaudSearchOrder = {"38400", "115200", "57600", "19200",
                                                                "9600",  "4800",   "2400",  "1200"};
inline constexpr const char* kFlowNone = "NONE";

// The line after a successful synchronisation on links 0 and 1.
LineSetting WorkingLine();

// Synchronisation: the launch baud first when it is one of the search texts
// (else 38400), then the others in search order; data bits 7, 8; stop bits
// 1, 2; parity NONE, EVEN, ODD.
std::vector<LineSetting> SyncSearchOrder(std::string_view launchBaud);
// Detection: data bits 7, 8; stop bits 2, 1; parity NONE, ODD, EVEN.
std::vector<LineSetting> DetectSearchOrder(std::string_view baud);

// Index of `text` in a vocabulary, or -1.
template <size_t N>
int IndexOfText(const std::array<const char*, N>& list, std::string_view text) {
  for (size_t i = 0; i < N; ++i)
    if (text == list[i]) return static_cast<int>(i);
  return -1;
}
// Entry `index` or "" when out of range.
template <size_t N>
std::string TextAt(const std::array<const char*, N>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? list[index] : "";
}

}  // namespace tarnel
