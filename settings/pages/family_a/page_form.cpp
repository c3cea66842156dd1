/*
 * Lays a delta over a copy of a landed page, controls first and bindings second. Landed controls
 * keep their order, with replacements standing in the same position, and new ones follow. Each
 * landed binding is first held against the drop lists and then looked up by its controls and its
 * occurrence, which decides whether it is kept, replaced or left out.
 */
#include "settings/pages/family_a/page_form.h"

#include <algorithm>

namespace tarnel::family_a {
namespace {

// The delta entry of a landed binding: the one naming its controls and its
// place among the landed bindings that drive the same controls.
const ReplacedBinding* Match(const PageDelta& delta, const std::vector<int>& drives, int nth) {
  // A binding that names no controls cannot be told apart by them, so no delta entry reaches it.
  // Otherwise the ids must agree in order as well as in content.
  if (drives.empty()) return nullptr;
  for (const ReplacedBinding& r : delta.bindings)
    if (r.drives == drives && r.nth == nth) return &r;
  return nullptr;
}

bool In(int id, const std::vector<int>& set) {
  return std::find(set.begin(), set.end(), id) != set.end();
}

bool AnyIn(const std::vector<int>& ids, const std::vector<int>& set) {
  return std::any_of(ids.begin(), ids.end(), [&](int id) { return In(id, set); });
}

}  // namespace

PageDeclaration Form(const PageDeclaration& landed, const PageDelta& delta) {
  PageDeclaration form = landed;
  form.controls.clear();
  for (const ControlDecl& c : landed.controls) {
    if (In(c.id, delta.droppedControls) || In(c.id, delta.dropControls)) continue;
    auto own = std::find_if(delta.controls.begin(), delta.controls.end(),
                            [&](const ControlDecl& d) { return d.id == c.id; });
    ControlDecl kept = own != delta.controls.end() ? *own : c;
    for (const auto& [id, textId] : delta.captions)
      if (kept.id == id) kept.textId = textId;
    form.controls.push_back(kept);
  }
  // The test asks the landed page, not the form, so an entry for a control that was taken out does
  // not bring it back.
  for (const ControlDecl& d : delta.controls)
    if (std::none_of(landed.controls.begin(), landed.controls.end(),
                     [&](const ControlDecl& c) { return c.id == d.id; }))
      form.controls.push_back(d);
  form.controls.insert(form.controls.end(), delta.addControls.begin(), delta.addControls.end());

  form.bindings = delta.firstBindings;
  std::vector<std::vector<int>> seen;
  for (const BindingPtr& b : landed.bindings) {
    const std::vector<int> drives = b->Controls();
    // Counted before the drop test, so the numbering follows the landed list. With two bindings on
    // {1014} the first gets 0 and the second 1.
    const int nth = static_cast<int>(std::count(seen.begin(), seen.end(), drives));
    seen.push_back(drives);
    if (AnyIn(drives, delta.dropControls) || AnyIn(b->TextIds(), delta.dropTexts)) continue;
    const ReplacedBinding* r = Match(delta, drives, nth);
    if (!r) {
      form.bindings.push_back(b);
    } else if (r->by) {
      form.bindings.push_back(r->by);
    }
  }
  form.bindings.insert(form.bindings.end(), delta.added.begin(), delta.added.end());
  std::erase_if(form.storeOnClick, [&](int id) { return In(id, delta.dropControls); });
  return form;
}

}  // namespace tarnel::family_a
