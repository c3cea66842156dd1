// Family A's report: what its shared rows and writers do differently. Its
// driver and categories come with the family's own listing.
#include "settings/report/family_a/family_a_report.h"

namespace tarnel {

const ReportVariant& FamilyAReport() {
  static const ReportVariant kVariant{
      .multiLineItemPerLine = true,
      .chargerShortKeyTexts = true,
      .pointScanningModes = true,
      .codabarSeparatorItem = true,
      .codabarSeparatorLabelTrimmed = true,
  };
  return kVariant;
}

}  // namespace tarnel
