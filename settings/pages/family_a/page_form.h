#pragma once
// A family-A form of a landed page: the landed declaration with a delta
// laid over it. The delta names the landed bindings it replaces or drops by
// the controls they drive, moves or re-captions controls by id, and adds
// controls and bindings of its own (run after the landed ones).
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
  std::vector<int> droppedControls;
  // A control of the landed page with this id takes this place and caption;
  // a new id is added.
  std::vector<ControlDecl> controls;
  std::vector<BindingPtr> added;
};

// The landed page with the delta laid over it.
PageDeclaration Form(const PageDeclaration& landed, const PageDelta& delta);

}  // namespace tarnel::family_a
