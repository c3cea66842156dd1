#pragma once
// Family A's pages (the settings library TarnelA).
#include <vector>

#include "settings/pages/page_set.h"

namespace tarnel {

const PageSet& FamilyAPages();
// The pages whose family-A form is not built yet: what the window knows of
// them. They stay out of the tree until their declarations land.
const std::vector<PageDeclaration>& FamilyAPendingPages();

}  // namespace tarnel
