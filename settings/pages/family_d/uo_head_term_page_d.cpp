// Adapter header and terminator page, family D: a reader that talks through
// its cradle sends its keyboard header and terminator in the adapter's
// replacement strings. Those strings then show the header and terminator
// page's choice, greyed, with a note naming that page; the block settles
// them in its own copy, and the user's strings come back with a direct link.
#include <algorithm>
#include <iterator>

#include "settings/core/image/family_d/family_d_image.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/service_gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& UoHeadTermPage();

namespace {

// The first box of each replacement string names its binding.
constexpr int kReplaceFirstBoxes[] = {1016, 1020};
constexpr int kCradleNote = 1206;
constexpr int kCradleNoteText = 19985;

// The note goes with the strings: the adapter's serial interfaces hide them.
bool StringsShown(const GateScope& g) {
  return std::any_of(std::begin(kReplaceFirstBoxes), std::end(kReplaceFirstBoxes),
                     [&](int id) { return g.controls.Shown(id); });
}

bool IsReplaceString(const std::vector<int>& ids) {
  return std::find_first_of(ids.begin(), ids.end(), std::begin(kReplaceFirstBoxes),
                            std::end(kReplaceFirstBoxes)) != ids.end();
}

}  // namespace

const PageDeclaration& FamilyDUoHeadTermPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = UoHeadTermPage();
    std::vector<int> carried;  // the strings' boxes and buttons
    for (BindingPtr& b : p.bindings) {
      const std::vector<int> ids = b->Controls();
      if (!IsReplaceString(ids)) continue;
      carried.insert(carried.end(), ids.begin(), ids.end());
      b = ShowsSettled(CradleCarriesKeyboardForm, CarryKeyboardForms, b);
    }
    const GateCondition carriedNow = WhenRecord(CradleCarriesKeyboardForm);
    p.controls.push_back({kCradleNote, ControlKind::Static, kCradleNoteText, 0, 158, 332, 26});
    p.bindings.push_back(Gate(carried, Not(carriedNow), GateMode::GreyOnly));
    p.bindings.push_back(Gate({kCradleNote}, AllOf({carriedNow, StringsShown}), GateMode::Hide));
    return p;
  }();
  return page;
}

}  // namespace tarnel
