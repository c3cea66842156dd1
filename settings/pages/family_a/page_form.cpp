#include "settings/pages/family_a/page_form.h"

#include <algorithm>

namespace tarnel::family_a {
namespace {

// The delta entry of a landed binding: the one naming its controls and its
// place among the landed bindings that drive the same controls.
const ReplacedBinding* Match(const PageDelta& delta, const std::vector<int>& drives, int nth) {
  if (drives.empty()) return nullptr;
  for (const ReplacedBinding& r : delta.bindings)
    if (r.drives == drives && r.nth == nth) return &r;
  return nullptr;
}

bool Dropped(const PageDelta& delta, int id) {
  return std::find(delta.droppedControls.begin(), delta.droppedControls.end(), id) !=
         delta.droppedControls.end();
}

}  // namespace

PageDeclaration Form(const PageDeclaration& landed, const PageDelta& delta) {
  PageDeclaration form = landed;
  form.controls.clear();
  for (const ControlDecl& c : landed.controls) {
    if (Dropped(delta, c.id)) continue;
    auto own = std::find_if(delta.controls.begin(), delta.controls.end(),
                            [&](const ControlDecl& d) { return d.id == c.id; });
    form.controls.push_back(own != delta.controls.end() ? *own : c);
  }
  for (const ControlDecl& d : delta.controls)
    if (std::none_of(landed.controls.begin(), landed.controls.end(),
                     [&](const ControlDecl& c) { return c.id == d.id; }))
      form.controls.push_back(d);

  form.bindings.clear();
  std::vector<std::vector<int>> seen;
  for (const BindingPtr& b : landed.bindings) {
    const std::vector<int> drives = b->Controls();
    const int nth = static_cast<int>(std::count(seen.begin(), seen.end(), drives));
    seen.push_back(drives);
    const ReplacedBinding* r = Match(delta, drives, nth);
    if (!r) {
      form.bindings.push_back(b);
    } else if (r->by) {
      form.bindings.push_back(r->by);
    }
  }
  form.bindings.insert(form.bindings.end(), delta.added.begin(), delta.added.end());
  return form;
}

}  // namespace tarnel::family_a
