#pragma once
// String rows of the window shell and its pages (kept beside the shell: the
// library table has no hook yet for rows of further areas).
#include <span>

#include "platform/string_table.h"

namespace tarnel {

// Ids of texts the original table did not number.
inline constexpr int kTextCannotLoadDll = 19001;
inline constexpr int kTextStatusBarNotCreated = 19002;
inline constexpr int kTextCommandNotAvailable = 19005;

std::span<const plat::StringEntry> ShellStringRows();

}  // namespace tarnel
