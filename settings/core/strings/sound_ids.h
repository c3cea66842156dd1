#pragma once
// Texts of the sound download, the sound list file and the sound volumes.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_SOUND_TEXT_IDS(X) \
  X(kSoundFileName, 11587) \
  X(kSoundFileSize, 11588) \
  X(kSoundReturn, 11589) \
  X(kSoundRegistration, 11590) \
  X(kSoundDownloadOne, 11592) \
  X(kSoundDownloadAll, 11593) \
  X(kNoAudioFile, 11594) \
  X(kAudioData, 11596) \
  X(kAudioData1, 11597) \
  X(kAudioData2, 11598) \
  X(kAudioData3, 11599) \
  X(kAudioData4, 11600) \
  X(kAudioData5, 11601) \
  X(kConfirmSoundDownload, 11604) \
  X(kSoundDownloadCompleted, 11605) \
  X(kSoundDownloadFailed, 11606) \
  X(kSoundDownloadCancelled, 11607) \
  X(kAudioVolumeSetting, 11608) \
  X(kSaveSoundList, 11609) \
  X(kOpenSoundList, 11610) \
  X(kSoundFileSizeOver, 11612) \
  X(kSoundClear, 11144) \
  X(kSoundListSaveFailed, 19010) /* ours */ \
  X(kSoundPlayFailed, 19011) /* ours */
// clang-format on

namespace tarnel::ids {
TARNEL_SOUND_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kSoundTextIds[] = {TARNEL_SOUND_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
