#pragma once
// The 16-bit check of block writes and setting barcodes (CRC-16/KERMIT),
// computed the way the reader does: an augmented register fed one byte at a
// time, two zero bytes at the end giving the check.
#include <cstdint>

namespace tarnel {

int ReverseBits16(int value);
// One byte into the register, least significant bit first, the register kept
// bit-reversed between steps. With `process` false the register is left as
// it was.
void UpdateCrc16(uint8_t value, bool process, int* crc);

}  // namespace tarnel
