#pragma once
// Family A's settings report (the settings library TarnelA).
#include "settings/report/report_variant.h"

namespace tarnel {

const ReportVariant& FamilyAReport();

}  // namespace tarnel
