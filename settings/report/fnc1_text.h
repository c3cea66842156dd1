#pragma once
// The FNC1 transmission value of the Code 128 family, GS1 DataBar and GS1
// Composite.
#include <string>

#include "settings/report/report_rows.h"

namespace tarnel {

// 0 off, 1 as GS, 2 the user-defined character under the name it has now;
// other modes empty. The item's mark compares the mode alone.
std::string Fnc1Text(const ReportScope& scope, int mode, const CHAR_CELL& cell);

}  // namespace tarnel
