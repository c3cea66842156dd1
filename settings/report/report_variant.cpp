/*
 * Gives each family one shared constant variant that lives as long as the program; a value that
 * matches no case gets family D's.
 */
#include "settings/report/report_variant.h"

namespace tarnel {

const ReportVariant& ReportVariantOf(Family family) {
  static const ReportVariant kD{Family::D, false, false, false};
  static const ReportVariant kA{Family::A, true, true, false};
  static const ReportVariant kB{Family::B, true, true, true};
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
