#pragma once
// What the data-editing rule page shows and does while the user edits it:
// the groups of the chosen edit mode, the explanations, the model's greyed
// controls, and the checks that keep positions and blocks consistent.
#include <initializer_list>

#include "settings/pages/adf/adf_rule_logic.h"
#include "settings/pages/framework/binding.h"

namespace tarnel::adf_rule {

// The position of the checked button among `ids`, -1 when none is.
int CheckedIndex(const PageControls& controls, std::initializer_list<int> ids);
int CheckedMode(const PageControls& controls);

// Shows the findings of a check: the edits they name (by their index in
// `edits`) corrected, the messages in order.
void ShowFindings(PageContext& ctx, const std::vector<Finding>& findings,
                  const std::vector<int>& edits = {});

// Runs the check of position edit `index` over the edits; false when refused.
bool CheckPositions(PageContext& ctx, int index, bool warn);

// Shows the groups of the checked edit mode and extraction method.
void RefreshModeControls(PageContext& ctx);

// The edit mode's groups, explanations and handlers, and the model's gates.
BindingPtr ModeView();
// The checks when a box is left and before the page is left.
BindingPtr RuleChecks();

}  // namespace tarnel::adf_rule
