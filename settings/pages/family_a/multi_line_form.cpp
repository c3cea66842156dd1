// Family A's multi-line reading page: the landed page whose line digits
// start at family A's bounds (by model set and the start/stop transmission
// of the Codabar and Code 39 pages) and whose "Enabled" leaves the bar-code
// reader mode alone.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/reading/multi_line_lines.h"

namespace tarnel {

const PageDeclaration& MultiLinePage();

namespace {

using multi_line::DigitLimits;

// Fallbacks are 0 but for ITF, Code 39's minimum and codes without a range
// of their own: a refused entry shows 0 and is refused again.
DigitLimits LimitsA(int code, const SETTINGS&, const SETTINGS& current, const PageModel& model) {
  const bool s5 = model.In(a_rule::kS5);
  switch (code) {
    case kCode128:
    case kGs1_128:
    case kCode93:
      return {1, 99, 0, 0};
    case kCodabar:
      return {s5 || current.Codabar.startStopSend != 0 ? 3 : 1, 99, 0, 0};
    case kCode39: {
      const int low = !s5 && current.Code39.startStopSend != 0 ? 3 : 1;
      return {low, 99, low, 0};
    }
    case kItf:
      return {4, 99, 4, 99};
    case kStf:
      return {3, 99, 0, 0};
    default:
      return {1, 99, 1, 99};
  }
}

family_a::PageDelta MultiLineDelta() {
  family_a::PageDelta d;
  d.bindings = {{multi_line::Lines()->Controls(), multi_line::Lines(LimitsA)},
                // No refusal or switch-off of the bar-code reader mode.
                {{multi_line::kEnabled}, nullptr}};
  return d;
}

}  // namespace

const PageDeclaration& FamilyAMultiLinePage() {
  static const PageDeclaration page = family_a::Form(MultiLinePage(), MultiLineDelta());
  return page;
}

}  // namespace tarnel
