#pragma once
// Row functions of the ADF rule group that other families' sections share.
#include "settings/core/image/codec_rows.h"

namespace tarnel {

// Edit mode: the code in byte 59 bits 0x06 and the script bit 0x01 of byte 58.
void EditModeRow(CodecRun& run, const Row& row);
void OwnScriptBit(uint8_t* owned, int size, const ParamImageEnv& env);
// Extraction mode in byte 59 bits 0x01 (block) and 0x08 (AI); both set leaves it.
void ExtractModeRow(CodecRun& run, const Row& row);
// The three AI texts in 354-365, the variable digit as 244.
void AiCodesRow(CodecRun& run, const Row& row);
// Start kind <-> byte 59 bits 0xC0.
extern const ValueMap kAdfStartModeMap;
// Start and end positions in 216-219, with the end kind they imply.
void PositionsRow(CodecRun& run, const Row& row);
// Extraction blocks: their number in byte 215 bits 0x03 and the blocks in 220-222.
void BlockNumbersRow(CodecRun& run, const Row& row);
void OwnBlockNumbers(uint8_t* owned, int size, const ParamImageEnv& env);
// Search (aux 0) and conversion (aux 1) characters, sixteen bytes from row.byte.
void SubstitutionRow(CodecRun& run, const Row& row);
// The deleting conversion cells as a mask in 434-435.
void ConvertNoneRow(CodecRun& run, const Row& row);
// Separate positions of block sorting, two bytes each from 481.
void BlockPositionsRow(CodecRun& run, const Row& row);

}  // namespace tarnel
