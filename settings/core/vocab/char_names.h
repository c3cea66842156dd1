#pragma once
// Display names of character codes: control characters (0..127), extended
// codes ("80".."FF") and the user key names of specific characters.
#include <array>
#include <string>

namespace tarnel {

inline constexpr int kFirstSpecificKey = 228;  // BackSpace
inline constexpr int kLastSpecificKey = 253;   // RightCtrl

const char* ControlCharName(int code);   // 0..127
const char* ExtendedCharName(int code);  // 128..255

// 128 names indexed by code - 128; only codes 228..253 carry a name. Filled
// from the string table in the current language (again after a change).
void InitSpecificCharNames();
const std::string& SpecificCharName(int code);  // 128..255, empty elsewhere

}  // namespace tarnel
