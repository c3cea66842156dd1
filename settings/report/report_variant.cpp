#include "settings/report/report_variant.h"

#include "settings/core/strings/report_listing_ids.h"

namespace tarnel {

const ReportVariant& ReportVariantOf(Family family) {
  static const ReportVariant kD{Family::D, false, ids::kRepCharger, false, false};
  static const ReportVariant kA{Family::A, true, ids::kRepAdapterUo41, true, false};
  static const ReportVariant kB{Family::B, true, ids::kRepAdapterUo, true, true};
  switch (family) {
    case Family::A:
      return kA;
    case Family::B:
      return kB;
    case Family::D:
      break;
  }
  return kD;
}

}  // namespace tarnel
