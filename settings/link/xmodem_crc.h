#pragma once
// CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final xor).
#include <cstddef>
#include <cstdint>

namespace tarnel {

// Bitwise, augmented form: run over the data followed by two zero bytes it
// gives the CRC of the data.
uint16_t UpdateCrc16(uint16_t crc, uint8_t byte);
uint16_t XmodemCrc(const uint8_t* data, size_t length);

}  // namespace tarnel
