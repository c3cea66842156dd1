// A/D change page: the upper and lower reference values of the A/D
// conversion; the lower may not exceed the upper. A box left with a refused
// or emptied entry takes 174 (upper) or 46 (lower).
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/ordered_pair.h"
#include "settings/pages/framework/bindings/spin.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// The declaration is built on the first call and shared by later ones, so callers may keep the
// reference.
const PageDeclaration& FamilyAADChangePage() {
  using K = ControlKind;
  // Box 1015 holds the upper value and 1016 the lower, each with a spin of its own. The ranges are
  // shifted by one, 0 to 254 and 1 to 255, so even a lower value of 254 leaves 255 for the upper.
  // The fallbacks 46 and 174 satisfy the order between them. OrderedPair and the two Spin entries
  // each state the ranges, so a change to one must be made in the other as well.
  static const PageDeclaration page{
      .id = PageId::ADChange,
      .className = "CFrameADChange",
      .dialogId = 225,
      .treeTextId = 11322,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1287, K::Static, ids::a::kAdUpper, 9, 12, 40, 8},
                   {1015, K::NumberBox, 0, 52, 10, 30, 12, 3},
                   {1285, K::Spin, 0, 82, 10, 10, 12},
                   {1288, K::Static, ids::a::kAdLower, 9, 30, 40, 8},
                   {1016, K::NumberBox, 0, 52, 28, 30, 12, 3},
                   {1286, K::Spin, 0, 82, 28, 10, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 200, 330, 40}},
      .bindings = {OrderedPair({.lowerId = 1016,
                                .upperId = 1015,
                                .lower = Field<&SETTINGS::ADChange, &ADChangeValues::lower>(),
                                .upper = Field<&SETTINGS::ADChange, &ADChangeValues::upper>(),
                                .lowerLow = 0,
                                .lowerHigh = 254,
                                .upperLow = 1,
                                .upperHigh = 255,
                                .pairLow = 0,
                                .pairHigh = 255,
                                .lowerFallback = 46,
                                .upperFallback = 174}),
                   Spin(1285, 1015, 1, 255), Spin(1286, 1016, 0, 254)},
  };
  return page;
}

}  // namespace tarnel
