#pragma once
// Whether a page's function is on, for its tree icon.
#include <optional>

#include "settings/core/record/settings_record.h"

namespace tarnel {

// Nothing for pages whose icon the record does not decide.
std::optional<bool> PageIconOn(const SETTINGS& settings, int pageIndex);

}  // namespace tarnel
