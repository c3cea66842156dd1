#pragma once
// What the charger sheet tells the window: which adapter model is ticked,
// and that the tick changed.
#include "settings/core/checks/adapter_support.h"
#include "settings/pages/framework/page_controls.h"
#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

AdapterModel ChosenAdapterOf(const PageControls& sheet);

// An adapter model was ticked, or the ticked one cleared: the window opens
// or folds the adapter pages.
struct AdapterTick {
  bool ticked = false;
};
inline constexpr PageDialogKey<AdapterTick> kAdapterChoiceStep{"charger.adapterChoice"};

}  // namespace tarnel
