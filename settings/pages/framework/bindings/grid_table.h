#pragma once
#include <functional>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// A grid of fixed texts (a table the user reads); filled with the page's
// captions so that it follows the language.
BindingPtr GridTable(int id, std::function<GridContents()> fill, std::vector<int> textIds = {});

}  // namespace tarnel
