#pragma once
// What the reversed-code pages share: the refusal of reversed and
// light-on-dark reading while OCR reading of travel documents is on.
#include "settings/core/record/settings_record.h"

namespace tarnel::reversal {

inline constexpr int kTextRefused = 19786;

inline bool TravelDocumentsRead(const SETTINGS& s) { return s.Ocr.passportRead > 0; }

}  // namespace tarnel::reversal
