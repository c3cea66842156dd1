#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// A caption chosen by the applied model's series: the text of the first
// product rule (by name) that answers for the series; none leaves the
// caption as it stands.
BindingPtr RuleCaption(int id, std::vector<std::pair<std::string_view, int>> textByRule);

}  // namespace tarnel
