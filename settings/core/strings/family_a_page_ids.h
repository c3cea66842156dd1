#pragma once
// Ids of family A's imaging, DPM, lighting and output pages whose family-A
// text differs from the text family D's table keeps under the same number.
namespace tarnel::ids::a {

inline constexpr int kPreProcessUseNote = 61259;
inline constexpr int kPreProcessOffNote = 61260;
inline constexpr int kFilterStage = 61299;
inline constexpr int kAdUpper = 61225;  // the A/D change page's labels
inline constexpr int kAdLower = 61226;
inline constexpr int kTimesOf100Ms = 61304;  // units of the read mode's times
inline constexpr int kMilliseconds = 61305;
inline constexpr int kBarcodeReaderModeNote = 61713;

}  // namespace tarnel::ids::a
