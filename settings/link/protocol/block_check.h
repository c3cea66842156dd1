#pragma once
// The 16-bit check of block writes over the text of a block.
#include <cstdint>
#include <string_view>

#include "settings/core/tools/crc16.h"

namespace tarnel {

// Runs the text (mode 0: each character a byte; mode 1: each pair of
// hexadecimal digits a byte) and two zero bytes through UpdateCrc16 from 0.
// False for a bad hexadecimal pair, an odd digit count or another mode.
bool ComputeBlockCheck(std::string_view text, int mode, bool reflected, int* crc);

}  // namespace tarnel
