#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A setting of another page that choosing a control changes in the current
// record: when the test holds, the WARNING text says so and the change is
// made. The other page shows it when next loaded.
struct CrossRule {
  bool (*when)(const SETTINGS& current);
  int textId;  // 0: the change is made without a word
  void (*apply)(SETTINGS& current);
};

// Runs the rules in order when the control is chosen (a click that leaves it
// ticked); with firstOnly, the first rule that applies ends the run.
BindingPtr OnChosen(int id, std::vector<CrossRule> rules, bool firstOnly = false);

}  // namespace tarnel
