#pragma once
// The 16-bit check of block writes (CRC-16/KERMIT), computed the way the
// reader does: an augmented register fed one byte at a time.
#include <cstdint>
#include <string_view>

namespace tarnel {

int ReverseBits16(int value);
// One byte into the augmented register; `reflected` feeds the byte least
// significant bit first and keeps the register bit-reversed between steps.
void UpdateCrc16(uint8_t value, bool reflected, int* crc);
// Runs the text (mode 0: each character a byte; mode 1: each pair of
// hexadecimal digits a byte) and two zero bytes through UpdateCrc16 from 0.
// False for a bad hexadecimal pair, an odd digit count or another mode.
bool ComputeBlockCheck(std::string_view text, int mode, bool reflected, int* crc);

}  // namespace tarnel
