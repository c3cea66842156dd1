#pragma once
// The data comparison page's rules binding and the hooks by which a
// family's form of the page words its notes and ties the range and the
// preset check to the model. Without hooks it is the landed page's.
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/pages/framework/binding.h"

namespace tarnel {

struct DataCompareForm {
  // The preset's code types; null: the landed list.
  std::vector<std::string> (*codeNames)(const FamilyProfile&, const SETTINGS&) = nullptr;
  // The note of verifying mode 1 or 2; null: the n-point and 2-point notes.
  int (*modeNote)(PageContext&, int mode) = nullptr;
  // Whether a registered preset decides the stored range; null: always.
  bool (*rangeFromPreset)(PageContext&) = nullptr;
  // Whether ticking the preset or choosing its code type sets the range.
  bool rangeFollowsChoice = true;
  // Whether clearing the preset sets the range from its code type.
  bool (*rangeOnClear)(PageContext&) = nullptr;
  // Whether an empty registered preset is refused; null: in mode 1 only.
  bool (*needsPresetData)(PageContext&, bool nPoint) = nullptr;
  // Whether choosing mode 1 ticks the preset.
  bool (*ticksPresetOnNPoint)(PageContext&) = nullptr;
  // Whether mode 2 shows and keeps the preset as mode 1 does; null: only
  // mode 1 has a preset.
  bool (*presetInTwoPoint)(PageContext&) = nullptr;
};

BindingPtr DataCompareRules(const DataCompareForm& form = {});

}  // namespace tarnel
