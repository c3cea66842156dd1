// Point scanning page, family B: off or on, no second mode. Only "on" has
// an explanation, so a second mode loaded from another family's file shows
// no note and no radio, and is kept as it is until a radio is chosen.
// Switching it on leaves the marker alone.
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/radio_notes.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/reading/reading_exclusions.h"

namespace tarnel {

const PageDeclaration& PointScanningPage();

namespace {

constexpr int kPointScanningBOff = 1045, kPointScanningBOn = 1046, kSecondMode = 1072;

family_a::PageDelta PointScanningBDelta() {
  constexpr auto kMode = Field<&SETTINGS::MarkerPos, &MarkerPosValues::mode>();
  family_a::PageDelta d;
  d.dropControls = {kSecondMode};
  d.captions = {{kPointScanningBOn, 10222}};
  // The "Mode 1" caption, and the rule that would switch the marker on.
  d.bindings = {{{kPointScanningBOn}, nullptr}, {{kPointScanningBOn}, nullptr, 1}};
  d.added = {Radios({kPointScanningBOff, kPointScanningBOn}, kMode),
             LoadIf([](const SETTINGS& s) { return s.MarkerPos.availRead != 0; },
                    RadioNotes({kMode, {kPointScanningBOff, kPointScanningBOn}, {0, 10564}})),
             OnChosen(kPointScanningBOn, {{exclusions::ReaderMode, 10535,
                                           [](SETTINGS& s) { s.BarCodeRdrMode.read = 0; }}})};
  return d;
}

}  // namespace

const PageDeclaration& FamilyBPointScanningPage() {
  static const PageDeclaration page = family_a::Form(PointScanningPage(), PointScanningBDelta());
  return page;
}

}  // namespace tarnel
