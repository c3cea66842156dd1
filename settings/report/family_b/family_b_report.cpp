// Family B's report: what its shared rows and writers do differently (the
// Bluetooth category with the communications adapter, no Codabar separator,
// point scanning on or off only). Its driver and categories come with the
// family's own listing.
#include "settings/report/family_b/family_b_report.h"

namespace tarnel {

const ReportVariant& FamilyBReport() {
  static const ReportVariant kVariant{
      .multiLineItemPerLine = true,
      .chargerShortKeyTexts = true,
      .bluetoothUoAdapter = true,
  };
  return kVariant;
}

}  // namespace tarnel
