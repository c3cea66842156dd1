// Adapter header and terminator page, family D: a reader that talks through
// its cradle sends its keyboard header and terminator in the adapter's
// replacement strings. Those strings then show the header and terminator
// page's choice, greyed, with a note naming that page.
#include <algorithm>

#include "settings/core/image/family_d/family_d_image.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& UoHeadTermPage();

namespace {

// Each replacement string: its four boxes, SELECT and CLEAR.
constexpr int kReplaceStrings[][6] = {{1016, 1021, 1022, 1023, 1030, 1031},
                                      {1020, 1024, 1025, 1034, 1032, 1033}};
constexpr int kCradleNote = 1206;
constexpr int kCradleNoteText = 19985;

bool CarriedNow(const GateScope& g) { return CradleCarriesKeyboardForm(g.current); }

// Greys only: the page's own rules decide what a model can edit.
class GreyWhileCarried : public Binding {
 public:
  std::vector<int> Controls() const override {
    std::vector<int> ids;
    for (const auto& s : kReplaceStrings) ids.insert(ids.end(), std::begin(s), std::end(s));
    return ids;
  }
  void Enable(const SETTINGS&, const SETTINGS& current, PageContext& ctx) const override {
    if (!CradleCarriesKeyboardForm(current)) return;
    for (int id : Controls()) ctx.controls.SetEnabled(id, false);
  }
};

bool IsReplaceString(const BindingPtr& b) {
  const std::vector<int> ids = b->Controls();
  return std::any_of(std::begin(kReplaceStrings), std::end(kReplaceStrings), [&](const auto& s) {
    return std::find(ids.begin(), ids.end(), s[0]) != ids.end();
  });
}

}  // namespace

const PageDeclaration& FamilyDUoHeadTermPage() {
  static const PageDeclaration page = [] {
    PageDeclaration p = UoHeadTermPage();
    for (BindingPtr& b : p.bindings)
      if (IsReplaceString(b)) b = FollowsStep(CradleCarriesKeyboardForm, CarryKeyboardForms, b);
    p.controls.push_back({kCradleNote, ControlKind::Static, kCradleNoteText, 0, 158, 332, 26});
    p.bindings.push_back(std::make_shared<GreyWhileCarried>());
    p.bindings.push_back(Gate({kCradleNote}, CarriedNow, GateMode::Hide));
    return p;
  }();
  return page;
}

}  // namespace tarnel
