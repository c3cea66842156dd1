#pragma once
// Small text helpers shared by the listings of every library.
#include <string>

namespace launch {

// The positive values among the first `count`, in order, joined by ", ".
std::string FormatIntList(const int* values, int count);

}  // namespace launch
