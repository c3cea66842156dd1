#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

struct DigitPairDecl {
  int minId, maxId;
  FieldRef min, max;
  int low, high;
};

// A minimum/maximum pair of number boxes. Each side is checked when it loses
// the focus and first when it holds the focus at a page check; the page
// check then checks the pair as a whole. Fallbacks are the model defaults.
BindingPtr DigitPair(DigitPairDecl decl);

// The pair's boxes as the window's minimum-digit re-check needs them.
bool RecheckDigitPair(const DigitPairDecl& decl, PageControls& controls, int lower, int defaultMin,
                      int defaultMax);

}  // namespace tarnel
