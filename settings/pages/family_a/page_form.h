#pragma once
// A family-A form of a landed page: the landed declaration with a delta
// laid over it, so the landed page's behaviour stays in one place. The
// delta names the landed bindings it replaces or drops by the controls they
// drive, takes out controls (with or without the bindings that name them),
// moves or re-captions controls by id, and adds controls and bindings of its
// own.
#include <utility>
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel::family_a {

struct ReplacedBinding {
  std::vector<int> drives;  // the landed binding's controls, exactly
  BindingPtr by;            // null: dropped
  int nth = 0;              // which of the landed bindings driving them, in order
};

struct PageDelta {
  std::vector<ReplacedBinding> bindings;
  // Controls taken out; a binding that drives them is replaced by name.
  std::vector<int> droppedControls;
  // Controls family A has not: every landed binding and store-on-click that
  // names one of them goes with them.
  std::vector<int> dropControls;
  // Landed bindings that show one of these texts go too (explanations
  // family A words otherwise).
  std::vector<int> dropTexts;
  // New captions of kept landed controls: control id, text id.
  std::vector<std::pair<int, int>> captions;
  // A control of the landed page with this id takes this place and caption;
  // a new id is added.
  std::vector<ControlDecl> controls;
  // Added as they stand, also under the id of a control taken out.
  std::vector<ControlDecl> addControls;
  // Bindings checked before the landed ones, and after them.
  std::vector<BindingPtr> firstBindings, added;
};

// The landed page with the delta laid over it.
PageDeclaration Form(const PageDeclaration& landed, const PageDelta& delta);

}  // namespace tarnel::family_a
