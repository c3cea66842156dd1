// Buzzer, LED and vibrator page, family B: family A's form, with the
// buzzer/audio choice named "Buzzer", and a marker switched off ending point
// scanning only in its first mode (a second mode from another family's file
// stays).
#include "settings/core/strings/family_b_page_ids.h"
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/cross_page.h"

namespace tarnel {

const PageDeclaration& FamilyASignalPage();

namespace {

constexpr int kMarkerOff = 1062, kBuzzerChoice = 1297;

std::vector<CrossRule> PointScanningOff() {
  return {{[](const SETTINGS& s) { return s.MarkerPos.availRead != 0 && s.MarkerPos.mode == 1; }, 0,
           [](SETTINGS& s) { s.MarkerPos.mode = 0; }}};
}

}  // namespace

const PageDeclaration& FamilyBSignalPage() {
  static const PageDeclaration page = family_a::Form(
      FamilyASignalPage(), {.bindings = {{{kMarkerOff}, OnChosen(kMarkerOff, PointScanningOff())},
                                         {{kBuzzerChoice}, nullptr}},
                            .captions = {{kBuzzerChoice, ids::b::kBuzzer}}});
  return page;
}

}  // namespace tarnel
