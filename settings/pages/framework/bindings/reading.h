#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A reading on/off pair of a symbology page.
struct ReadingRule {
  int disabledId, enabledId;
  int codeType;
  FieldRef reading;
  int offValue = 0;  // the value meaning "not read"
};

// "Disabled" is refused while another setting uses the code type; the page
// icon follows whether any reading of the page is on. Default is refused
// when the model default would switch off a reading still in use. Linear
// symbologies commit the page on "Enabled" (the 2 of 5 minimums are
// re-checked with the new count of read codes).
BindingPtr Readings(std::vector<ReadingRule> rules, bool commitOnEnable = false);

}  // namespace tarnel
