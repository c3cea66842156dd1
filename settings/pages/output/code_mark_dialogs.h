#pragma once
// The code-ID mark page's picker: on OK the request's marks hold the result.
#include "settings/core/pickers/picker_requests.h"
#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

inline constexpr PageDialogKey<CodeMarkPickRequest> kCodeMarkPicker{"codeMark.picker"};

}  // namespace tarnel
