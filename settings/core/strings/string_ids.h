#pragma once
// Ids of the string-table texts that core code uses by name.

namespace tarnel::ids {

inline constexpr int kBackSpace = 12149;
inline constexpr int kHome = 11765;
inline constexpr int kEnd = 11766;
inline constexpr int kLeftShift = 10995;  // 10995..11017: LeftShift .. RightCtrl

inline constexpr int kFirstAiDescription = 10808;  // 125 texts, 10808 .. 10932
inline constexpr int kAi7003Description = 11468;

inline constexpr int kSpeaker = 11788, kSpeakerUpper = 11789, kSpeakerLower = 11795;
inline constexpr int kBeeper = 11790, kBeeperUpper = 11791, kBeeperLower = 11844;

inline constexpr int kRangeWarning = 10024;
inline constexpr int kUnitWarning = 11387;
inline constexpr int kPairWarning = 10036;
inline constexpr int kPinPrintable = 11116;
inline constexpr int kPinAlphanumeric = 11867;
inline constexpr int kPinReserved = 11117;
inline constexpr int kCannotDisableUsed = 10530;
inline constexpr int kCannotDefaultUsed = 10694;

// Texts of this library that carry no number of their own upstream.
inline constexpr int kPresetDigits = 90010;
inline constexpr int kPresetCharNotSupported = 90011;
inline constexpr int kModelDefinitionMissing = 90020;
inline constexpr int kModelNameInvalid = 90021;
inline constexpr int kHelpFileMissing = 90030;
inline constexpr int kHelpWordInvalid = 90031;
inline constexpr int kUsedByList = 90040;
inline constexpr int kUseMultiLineReading = 90041;
inline constexpr int kUseMagicKey = 90042;
inline constexpr int kUseDataVerification = 90043;

}  // namespace tarnel::ids
