#pragma once
#include <string>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// A label beside a slider that reads its position on a scale: position p
// from low to high shows base + p * step followed by the suffix; anything
// else (a loaded value the slider cannot reach) shows "---". A load shows
// the field as loaded, a move of the slider its new position.
struct SliderLabelDecl {
  int sliderId, labelId;
  FieldRef field;
  int low, high;
  int base, step;
  std::string suffix;
};
BindingPtr SliderLabel(SliderLabelDecl decl);

}  // namespace tarnel
