#pragma once
// The data-editing rule page's pair picker: on OK the request's pairs hold
// the result.
#include "settings/core/pickers/picker_requests.h"
#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

inline constexpr PageDialogKey<PairPickRequest> kConversionPairPicker{"adfRule.pairPicker"};

}  // namespace tarnel
