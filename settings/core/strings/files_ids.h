#pragma once
// Messages of the setting files and the ADF block codec.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_FILES_TEXT_IDS(X) \
  X(kDefaultFileLoadFailed, 90100) \
  X(kConfigFileLoadFailed, 10409) \
  X(kConfigFileSaveFailed, 10411) \
  X(kFileNotForThisModel, 90103) \
  X(kCompleted, 10057) \
  X(kAdfCountAbove8192, 90110) \
  X(kAdfOnlyNumbers, 90111) \
  X(kAdfNestCount, 90112) \
  X(kAdfBufferOverflow, 90113) \
  X(kAdfBracketRequired, 90114) \
  X(kAdfTooManyRightBrackets, 90115) \
  X(kAdfTooManySeparators, 90116)
// clang-format on

namespace tarnel::ids {
TARNEL_FILES_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kFilesTextIds[] = {TARNEL_FILES_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
