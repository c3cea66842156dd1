#pragma once
// Entry points that the deliverables bind by name at run time. They are
// extern "C" and never let an exception out.
#include <cstdint>

#include "launch_data/launch_records.h"

extern "C" {

// Model selection: (mode, english, record by value, where the result goes,
// start-up flag) -> 0 Online, 1 OK, 2 Cancel, -1 dialog could not be shown.
typedef int32_t (*StartDlgMirvaneFn)(int32_t mode, int32_t english, START_DATA record,
                                     START_DATA* out, int32_t startUp);

// The same over the model list the caller has read already (`count` rows
// at `rows`, kept alive for the call), so a long list is read once per
// start; without rows (null or a count of 0) the list beside the library is
// read, as StartDlgMirvane does.
typedef int32_t (*StartDlgMirvaneWithModelsFn)(int32_t mode, int32_t english, START_DATA record,
                                               START_DATA* out, int32_t startUp,
                                               const MTYPE_DATA* rows, int32_t count);

// Family settings library: (launch record, offline flag) -> 1 another family
// was chosen (record written back), 3 back to model selection, else end.
typedef int32_t (*StartTarnelFn)(START_DATA* record, int32_t offline);

}  // extern "C"

namespace launch {

inline constexpr const char* kModelSelectLibrary = "DlgMirvane";
inline constexpr const char* kModelSelectEntry = "StartDlgMirvane";
inline constexpr const char* kModelSelectWithModelsEntry = "StartDlgMirvaneWithModels";

enum DialogResult : int32_t { kDialogOnline = 0, kDialogOk = 1, kDialogCancel = 2 };
enum StartResult : int32_t { kStartFamilyChanged = 1, kStartBackToSelection = 3 };

}  // namespace launch
