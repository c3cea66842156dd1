// Adapter header and terminator page, family D: a reader that talks through
// its cradle sends its keyboard header and terminator in the adapter's
// replacement strings. Those strings then show the header and terminator
// page's choice, greyed, with a note naming that page; the block settles
// them in its own copy, and the user's strings come back with a direct link,
// with a note that they are saved and sent only with it.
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
// Below it, while the strings are the user's own.
constexpr int kDirectNote = 1207;
constexpr int kDirectNoteText = 19986;

// The charger would carry the keyboard form in these strings were an item
// through it chosen.
bool ChargerTakesTheStrings(const SETTINGS& s) {
  return s.Head.interfaceType == 2 && s.Head.attachedCradle != 0 && s.Head.availUo != 0;
}
bool StringsAreTheUsers(const SETTINGS& s) {
  return ChargerTakesTheStrings(s) && !CradleCarriesKeyboardForm(s);
}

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
    p.controls.push_back({kDirectNote, ControlKind::Static, kDirectNoteText, 0, 186, 332, 26});
    p.bindings.push_back(
        Gate({kDirectNote}, AllOf({WhenRecord(StringsAreTheUsers), StringsShown}), GateMode::Hide));
    return p;
  }();
  return page;
}

}  // namespace tarnel
