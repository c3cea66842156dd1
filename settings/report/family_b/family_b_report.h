#pragma once
// Family B's settings report (the settings library TarnelB).
#include "settings/report/report_variant.h"

namespace tarnel {

const ReportVariant& FamilyBReport();

}  // namespace tarnel
