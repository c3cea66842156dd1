#pragma once
// Row functions of the data-format groups that other families' sections
// share, and the code ID mark table with its layout as hooks.
#include "settings/core/image/codec_rows.h"

namespace tarnel {

// A user-defined header (aux 0) or terminator (aux 1) of four cells; written
// only while the user form is chosen, 0xFF reads as an empty cell.
void FixedCharsRow(CodecRun& run, const Row& row);

// Data comparison: the 99 preset cells in 224-322 with their count in 173.
void PresetDataRow(CodecRun& run, const Row& row);
void OwnPresetCount(uint8_t* owned, int size, const ParamImageEnv& env);
// Result transmission in byte 11 bits 0x30 for models without the separate
// "OK" and "NG" choices, which byte 502 bits 0xF0 carry otherwise.
void ReportRow(CodecRun& run, const Row& row);
void OwnReportClear(uint8_t* owned, int size, const ParamImageEnv& env);

// Where a family keeps its user code ID marks: up to four marks per slot of
// the code-type table, cells 4 * slot + mark of Markdig.codeMarks.
struct CodeMarkLayout {
  int slots;
  int (*position)(int slot);       // image byte of marks 1-2, -1 when the slot has none
  int (*extraDistance)(int slot);  // from marks 1-2 to marks 3-4
  bool (*offered)(const CodecRun& run, int slot);  // whether the slot converts in this run
  bool (*fourMarks)(const CodecRun& run);
  uint8_t (*toByte)(const CHAR_CELL& cell);
};
void ConvertCodeMarkTable(CodecRun& run, const CodeMarkLayout& layout);
void OwnCodeMarkBytes(const CodeMarkLayout& layout, uint8_t* owned, int size);

}  // namespace tarnel
