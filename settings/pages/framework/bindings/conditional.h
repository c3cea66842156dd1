#pragma once
#include "settings/pages/framework/binding.h"

namespace tarnel {

using RecordTest = bool (*)(const SETTINGS&);

// The inner binding stores only into a record for which the test holds
// (other records keep the field as it is).
BindingPtr StoreIf(RecordTest when, BindingPtr inner);
// The inner binding loads only from a record for which the test holds
// (otherwise the controls keep what they show).
BindingPtr LoadIf(RecordTest when, BindingPtr inner);

}  // namespace tarnel
