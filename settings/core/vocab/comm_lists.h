#pragma once
// The lists of a serial line's settings. The index of a row is what settings
// and files store.
#include <array>
#include <cstddef>
#include <string_view>

namespace tarnel {

// `list` without the row `left`; a list that lacks it keeps its last row
// out, so check the row is there.
template <size_t N>
constexpr std::array<const char*, N - 1> ListWithout(const std::array<const char*, N>& list,
                                                     std::string_view left) {
  std::array<const char*, N - 1> out{};
  size_t at = 0;
  for (const char* row : list)
    if (row != left && at < out.size()) out[at++] = row;
  return out;
}

// Every speed of a serial line, slowest first: the Bluetooth and adapter
// lines offer them all, the reader's own line all but 14400. A family whose
// lines differ derives its lists from this one in the same way.
inline constexpr std::array<const char*, 9> kBaudRates9 = {
    "1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"};
inline constexpr std::array<const char*, 8> kBaudRates8 = ListWithout(kBaudRates9, "14400");
inline constexpr std::array<const char*, 2> kLineDataBits = {"7", "8"};
inline constexpr std::array<const char*, 3> kLineParities = {"NONE", "EVEN", "ODD"};
inline constexpr std::array<const char*, 2> kLineStopBits = {"1", "2"};

// The index of `row` in `list`; -1 where the list lacks it.
template <size_t N>
constexpr int RowIn(const std::array<const char*, N>& list, std::string_view row) {
  for (size_t i = 0; i < N; ++i)
    if (std::string_view(list[i]) == row) return static_cast<int>(i);
  return -1;
}

}  // namespace tarnel
