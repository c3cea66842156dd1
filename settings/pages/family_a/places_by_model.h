#pragma once
// Controls that stand elsewhere while a condition holds (a series with a
// layout of its own) and at their places in the landed page otherwise, so a
// page object shown for one model and then another is laid out for each.
#include <span>
#include <vector>

#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel::family_a {

struct Spot {
  int id, x, y;
};

BindingPtr PlacesWhile(const PageDeclaration& landed, GateCondition when,
                       std::span<const Spot> spots);

}  // namespace tarnel::family_a
