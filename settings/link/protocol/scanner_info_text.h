#pragma once
// The four lines of the reader-information dialog, built from a model-list
// row that identification (or the charger's replies) filled.
#include <string>
#include <string_view>

#include "launch_data/launch_records.h"

namespace tarnel {

std::string BuildScannerInfoText(const MTYPE_DATA& row);
// Appends a line break and `line`.
void AppendInfoLine(std::string& infoText, std::string_view line);

}  // namespace tarnel
