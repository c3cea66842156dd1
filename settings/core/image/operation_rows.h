#pragma once
// Row functions of the operation groups that other families' sections share.
#include "settings/core/image/codec_rows.h"

namespace tarnel {

// Auto-sense level: the level code in byte 57 bits 0x03 and the dark
// levels' bit 0x01 of byte 49.
void SensitivityRow(CodecRun& run, const Row& row);
void OwnSensitivityBit(uint8_t* owned, int size, const ParamImageEnv& env);

// The magic key's ten specific characters in 336-345 and their count in 346.
void MagicCharsRow(CodecRun& run, const Row& row);

}  // namespace tarnel
