/*
 * Computes a block's CRC byte by byte from a table built at compile time, beside a bitwise form
 * that needs no table.
 */
#include "settings/link/xmodem_crc.h"

#include <array>

namespace tarnel {
namespace {

// The table form of the same CRC, used for whole blocks.
constexpr std::array<uint16_t, 256> MakeTable() {
  std::array<uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t crc = static_cast<uint16_t>(i << 8);
    for (int b = 0; b < 8; ++b)
      crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    table[i] = crc;
  }
  return table;
}
constexpr std::array<uint16_t, 256> kTable = MakeTable();

}  // namespace

// Data bits enter at the low end and meet the polynomial only 16 shifts later, hence the two zero
// bytes: 0x01 gives 0x0001, then 0x1021 after them, which equals kTable[1].
uint16_t UpdateCrc16(uint16_t crc, uint8_t byte) {
  for (int bit = 7; bit >= 0; --bit) {
    bool top = crc & 0x8000;
    crc = static_cast<uint16_t>((crc << 1) | ((byte >> bit) & 1));
    if (top) crc ^= 0x1021;
  }
  return crc;
}

uint16_t XmodemCrc(const uint8_t* data, size_t length) {
  uint16_t crc = 0;
  for (size_t i = 0; i < length; ++i)
    crc = static_cast<uint16_t>((crc << 8) ^ kTable[((crc >> 8) ^ data[i]) & 0xFF]);
  return crc;
}

}  // namespace tarnel
