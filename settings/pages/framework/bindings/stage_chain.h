#pragma once
#include <vector>

#include "settings/pages/framework/binding.h"

namespace tarnel {

// One stage of a chain: the list choosing its kind and every control it
// shows or hides (the list among them).
struct ChainStage {
  int kindListId;
  std::vector<int> controls;
};

// A chain of stages behind an on button: the first stage shows while the
// button is checked, each later one while no earlier stage's list stands at
// `noneIndex`. Hidden stages keep their choices; the lists' own bindings
// store them.
BindingPtr StageChain(int onId, std::vector<ChainStage> stages, int noneIndex = 0);

}  // namespace tarnel
