#pragma once
// The pages not built yet, with what the window knows of them.
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const std::vector<PageDeclaration>& PendingPages();

}  // namespace tarnel
