#pragma once
#include <optional>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// A lower and an upper number box, each with its own range; an empty box
// silently takes its field's model default, an out-of-range one with the
// range warning. The page check checks the box holding the focus, then the
// pair (both boxes within pairLow to pairHigh; a lower value above the upper
// one stays as typed with the pair warning, and the page is not left).
// Where the page names fixed values for its boxes, a box left with a refused
// entry takes those, and the page check takes them when the model default
// lies outside the box's range.
struct OrderedPairDecl {
  int lowerId, upperId;
  FieldRef lower, upper;
  int lowerLow, lowerHigh;
  int upperLow, upperHigh;
  int pairLow, pairHigh;
  std::optional<int> lowerFallback = std::nullopt, upperFallback = std::nullopt;
};
BindingPtr OrderedPair(OrderedPairDecl decl);

}  // namespace tarnel
