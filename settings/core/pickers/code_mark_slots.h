#pragma once
// The code-mark slots of a family as the code-mark page and the code-mark
// picker list them: how many, which the model offers and their labels. Both
// ask this one rule, so the page and the picker list the same rows.
#include <string>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

// A family's own rule on its slots, where its code-mark page differs from
// the shared one.
struct CodeMarkSlotRule {
  bool (*offered)(const SETTINGS& model, int slot);
  std::string (*label)(int slot);
};

int CodeMarkSlotCount(const FamilyProfile& family);
bool CodeMarkSlotOffered(const FamilyProfile& family, const SETTINGS& model, int slot);
std::string CodeMarkSlotLabel(const FamilyProfile& family, int slot);

}  // namespace tarnel
