#include "settings/link/protocol/block_check.h"

#include "settings/link/protocol/hex_text.h"

namespace tarnel {

int ReverseBits16(int value) {
  int out = 0;
  for (int i = 0; i < 16; ++i)
    if (value & (1 << i)) out |= 1 << (15 - i);
  return out;
}

void UpdateCrc16(uint8_t value, bool reflected, int* crc) {
  int reg = reflected ? ReverseBits16(*crc & 0xFFFF) : (*crc & 0xFFFF);
  for (int i = 0; i < 8; ++i) {
    const int bit = reflected ? (value >> i) & 1 : (value >> (7 - i)) & 1;
    const bool top = (reg & 0x8000) != 0;
    reg = ((reg << 1) | bit) & 0xFFFF;
    if (top) reg ^= 0x1021;
  }
  *crc = reflected ? ReverseBits16(reg) : reg;
}

bool ComputeBlockCheck(std::string_view text, int mode, bool reflected, int* crc) {
  int reg = 0;
  if (mode == 0) {
    for (char c : text) UpdateCrc16(static_cast<uint8_t>(c), reflected, &reg);
  } else if (mode == 1) {
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
      int byte = HexPairValue(text[i], text[i + 1]);
      if (byte < 0) return false;
      UpdateCrc16(static_cast<uint8_t>(byte), reflected, &reg);
    }
  } else {
    return false;
  }
  UpdateCrc16(0, reflected, &reg);
  UpdateCrc16(0, reflected, &reg);
  *crc = reg;
  return true;
}

}  // namespace tarnel
