#pragma once
// Family A's own text ids: captions whose family-A text differs from the
// text family D's table keeps under the same number.
namespace tarnel::ids::a {

inline constexpr int kRmqr = 61826;             // page 4
inline constexpr int kRotationAngle = 61750;    // page 25
inline constexpr int kCodeInformation = 61762;  // page 55
inline constexpr int kTrigger = 61119;          // page 38
inline constexpr int kBeeperLed = 61074;        // page 41 on WP and ZE41
inline constexpr int kAdapterCategory = 61183;  // category 11

}  // namespace tarnel::ids::a
