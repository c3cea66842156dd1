/*
 * Updates the check bit by bit in a left-shifting register. For a stored 0x0001 the working
 * register starts at 0x8000, so the first shift already applies 0x1021.
 */
#include "settings/core/tools/crc16.h"

namespace tarnel {

int ReverseBits16(int value) {
  int out = 0;
  for (int i = 0; i < 16; ++i)
    if (value & (1 << i)) out |= 1 << (15 - i);
  return out;
}

void UpdateCrc16(uint8_t value, bool process, int* crc) {
  if (!process) return;
  int reg = ReverseBits16(*crc & 0xFFFF);
  for (int i = 0; i < 8; ++i) {
    const bool top = (reg & 0x8000) != 0;
    reg = ((reg << 1) | ((value >> i) & 1)) & 0xFFFF;
    if (top) reg ^= 0x1021;
  }
  *crc = ReverseBits16(reg);
}

}  // namespace tarnel
