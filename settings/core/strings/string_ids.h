#pragma once
// Ids of the string-table texts that core code uses by name.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_CORE_TEXT_IDS(X) \
  X(kBackSpace, 12149) \
  X(kHome, 11765) \
  X(kEnd, 11766) \
  X(kLeftShift, 10995) /* 10995..11017: LeftShift .. RightCtrl */ \
  X(kFirstAiDescription, 10808) /* 125 texts, 10808 .. 10932 */ \
  X(kAi7003Description, 11468) \
  X(kSpeaker, 11788) \
  X(kSpeakerUpper, 11789) \
  X(kSpeakerLower, 11795) \
  X(kBeeper, 11790) \
  X(kBeeperUpper, 11791) \
  X(kBeeperLower, 11844) \
  X(kRangeWarning, 10024) \
  X(kUnitWarning, 11387) \
  X(kPairWarning, 10036) \
  X(kPinPrintable, 11116) \
  X(kPinAlphanumeric, 11867) \
  X(kPinReserved, 11117) \
  X(kCannotDisableUsed, 10530) \
  X(kCannotDefaultUsed, 10694) \
  X(kPresetDigits, 10588) \
  X(kPresetCharNotSupported, 10587) \
  X(kModelDefinitionMissing, 90020) /* ours from here: texts without a number of their own */ \
  X(kModelNameInvalid, 90021) \
  X(kModelDefinitionUnreadable, 90022) \
  X(kHelpFileMissing, 90030) \
  X(kHelpWordInvalid, 90031) \
  X(kUsedByList, 90040) \
  X(kUseMultiLineReading, 90041) \
  X(kUseMagicKey, 90042) \
  X(kUseDataVerification, 90043)
// clang-format on

namespace tarnel::ids {
TARNEL_CORE_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kCoreTextIds[] = {TARNEL_CORE_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
