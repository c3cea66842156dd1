#pragma once
// Family D's settings report (the settings library TarnelD).
#include "settings/report/report_variant.h"

namespace tarnel {

const ReportVariant& FamilyDReport();

}  // namespace tarnel
