#pragma once
// Ids of family B's page texts whose family-B wording differs from the text
// the shared table keeps under the same number.
namespace tarnel::ids::b {

inline constexpr int kReconnectByTriggerNote = 71803;  // trigger page, radio 1029
inline constexpr int kWaitForHostNote = 71804;         // trigger page, radio 1028
inline constexpr int kBuzzer = 71595;                  // buzzer page, buzzer/audio choice
inline constexpr int kScriptZLine = 71464;             // script page, end of the syntax note
inline constexpr int kGlossyNote = 71799;              // decoder page, glossy surface mode

}  // namespace tarnel::ids::b
