#pragma once
// String rows of the window shell and its pages; they join the library's
// one string table.
#include <span>

#include "platform/string_table.h"

namespace tarnel {

// Ids of texts the original table did not number (19001-19099 belong to the
// reader protocol, 19101-19199 to the transfer commands).
inline constexpr int kTextCannotLoadDll = 19201;
inline constexpr int kTextStatusBarNotCreated = 19202;
inline constexpr int kTextCommandNotAvailable = 19205;

std::span<const plat::StringEntry> ShellStringRows();

}  // namespace tarnel
