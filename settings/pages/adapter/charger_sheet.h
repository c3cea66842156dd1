#pragma once
// What the charger sheet tells the window: which adapter model is ticked.
#include "settings/core/checks/adapter_support.h"
#include "settings/pages/framework/page_controls.h"

namespace tarnel {

AdapterModel ChosenAdapterOf(const PageControls& sheet);

}  // namespace tarnel
