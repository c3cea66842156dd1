/*
 * Derives a page from a shared declaration by working on a copy: controls are dropped,
 * re-captioned and added first, then the binding list is built anew around the shared bindings
 * that survive.
 */
#include "settings/pages/family_a/page_delta.h"

#include <algorithm>

namespace tarnel::family_a {
namespace {

bool AnyIn(const std::vector<int>& ids, const std::vector<int>& set) {
  return std::any_of(ids.begin(), ids.end(),
                     [&](int id) { return std::find(set.begin(), set.end(), id) != set.end(); });
}

}  // namespace

PageDeclaration WithDelta(const PageDeclaration& shared, const PageDelta& delta) {
  PageDeclaration p = shared;
  std::erase_if(p.controls,
                [&](const ControlDecl& c) { return AnyIn({c.id}, delta.dropControls); });
  for (ControlDecl& c : p.controls)
    for (const auto& [id, textId] : delta.captions)
      if (c.id == id) c.textId = textId;
  // Added after the drop and the captions, so a new control may reuse a dropped id and keeps its
  // own text.
  p.controls.insert(p.controls.end(), delta.addControls.begin(), delta.addControls.end());
  std::vector<BindingPtr> bindings = delta.firstBindings;
  // One dropped id is enough to lose a whole binding.
  for (const BindingPtr& b : shared.bindings)
    if (!AnyIn(b->Controls(), delta.dropControls) && !AnyIn(b->TextIds(), delta.dropTexts))
      bindings.push_back(b);
  bindings.insert(bindings.end(), delta.addBindings.begin(), delta.addBindings.end());
  p.bindings = std::move(bindings);
  std::erase_if(p.storeOnClick, [&](int id) { return AnyIn({id}, delta.dropControls); });
  return p;
}

}  // namespace tarnel::family_a
