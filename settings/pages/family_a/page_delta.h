#pragma once
// A family-A form of a shared page: the shared declaration with what family
// A has not taken out and its own controls and bindings added, so the
// shared page's behaviour stays in one place.
#include <utility>
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel::family_a {

struct PageDelta {
  // Controls family A has not (or binds otherwise); every binding that
  // names one of them goes with them.
  std::vector<int> dropControls;
  // Bindings that show one of these texts go too (explanations family A
  // words otherwise).
  std::vector<int> dropTexts;
  // New captions of kept controls: control id, text id.
  std::vector<std::pair<int, int>> captions;
  std::vector<ControlDecl> addControls;
  // Bindings checked before the shared ones, and after them.
  std::vector<BindingPtr> firstBindings, addBindings;
};

PageDeclaration WithDelta(const PageDeclaration& shared, const PageDelta& delta);

}  // namespace tarnel::family_a
