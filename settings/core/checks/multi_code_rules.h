#pragma once
// Multiple-code reading: the readable range each code's symbology allows,
// and which two codes of one symbology the reader could not tell apart.
#include <span>
#include <vector>

#include "settings/core/record/settings_record.h"

namespace tarnel {

// The lowest and highest value of a code's range and its defaults.
struct CodeRangeLimits {
  int low, high;
  int defaultMin, defaultMax;
};

// The limits by code type, the defaults (and for QR and oLV the limits too)
// from the reference record.
CodeRangeLimits MultiCodeRangeLimits(int codeType, const SETTINGS& reference);

// Whether a code's range is checked; PDF417, MaxiCode and the UPC/EAN
// codes (and "Any Code") keep the reference range instead.
bool MultiCodeRangeChecked(int codeType);
// Whether a code has a range to show (not for UPC/EAN or no code).
bool MultiCodeRangeShown(int codeType);
// The caption of the range group: version, code number, layer or digits.
int MultiCodeRangeCaptionId(int codeType);

// Two headings (two cells each, a cell with the end code being none) may
// both match one code's data. "?" matches any character, and a missing
// second character counts like it.
bool MultiCodeHeadingsCollide(const CHAR_CELL* a, const CHAR_CELL* b);

// The code being edited: its symbology, its heading and the range typed.
struct EditedCode {
  int index;  // in `codes`
  int codeType;
  const CHAR_CELL* heading;
  int min, max;
};

// The first other code of the same symbology whose heading may collide and
// whose range overlaps the edited one (an identical range is allowed);
// -1 when there is none.
int FindOverlappingCode(std::span<const MultiCode> codes, const EditedCode& edited);

// Code types the symbology list offers, in list order: QR to OCR, without
// the ones the model's multiple-code keys leave out.
std::vector<int> MultiCodeSymbologies(const SETTINGS& s);

}  // namespace tarnel
