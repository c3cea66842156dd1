// Adapter header and terminator page, family D: a reader that talks through
// its cradle sends its keyboard header and terminator in the adapter's
// replacement strings, converted as the charger converts them. The page
// then shows that conversion, greyed, with a note naming the header and
// terminator page; the block settles it in its own copy, and the user's
// conversion comes back with a direct link, with a note that it is saved
// and sent only with it.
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

// The conversion switches, shown with any of it.
constexpr int kSwitches[] = {1017, 1018};
constexpr int kCradleNote = 1206;
constexpr int kCradleNoteText = 19985;
// Below it, while the conversion is the user's own.
constexpr int kDirectNote = 1207;
constexpr int kDirectNoteText = 19986;

// The charger would carry the keyboard form in this conversion were an
// item through it chosen.
bool ChargerTakesTheConversion(const SETTINGS& s) {
  return s.Head.interfaceType == 2 && s.Head.attachedCradle != 0 && s.Head.availUo != 0;
}
bool ConversionIsTheUsers(const SETTINGS& s) {
  return ChargerTakesTheConversion(s) && !CradleCarriesKeyboardForm(s);
}

// The notes go with the conversion: the adapter's serial interfaces hide it.
bool ConversionShown(const GateScope& g) {
  return std::any_of(std::begin(kSwitches), std::end(kSwitches),
                     [&](int id) { return g.controls.Shown(id); });
}

}  // namespace

const PageDeclaration& FamilyDUoHeadTermPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = UoHeadTermPage();
    // Through the cradle the whole conversion is the charger's: the
    // switches, the search characters and the strings show as the block
    // settles them, greyed, and the user's own stay for a direct link.
    std::vector<int> carried;
    for (BindingPtr& b : p.bindings) {
      const std::vector<int> ids = b->Controls();
      carried.insert(carried.end(), ids.begin(), ids.end());
      b = ShowsSettled(CradleCarriesKeyboardForm, CarryKeyboardForms, b);
    }
    const GateCondition carriedNow = WhenRecord(CradleCarriesKeyboardForm);
    p.controls.push_back({kCradleNote, ControlKind::Static, kCradleNoteText, 0, 158, 332, 26});
    p.bindings.push_back(Gate(carried, Not(carriedNow), GateMode::GreyOnly));
    p.bindings.push_back(Gate({kCradleNote}, AllOf({carriedNow, ConversionShown}), GateMode::Hide));
    p.controls.push_back({kDirectNote, ControlKind::Static, kDirectNoteText, 0, 186, 332, 26});
    p.bindings.push_back(Gate(
        {kDirectNote}, AllOf({WhenRecord(ConversionIsTheUsers), ConversionShown}), GateMode::Hide));
    return p;
  }();
  return page;
}

}  // namespace tarnel
