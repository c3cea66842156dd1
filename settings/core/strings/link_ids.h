/*
 * Gives the captions of the port, line and progress dialogs a name and a number in one macro list,
 * so that neither is typed twice. The list is expanded once for the named constants and once for
 * the array of numbers, and a new entry therefore reaches both. Each entry but the last needs its
 * trailing backslash, because the macro ends at the first line without one.
 */
#pragma once
// Captions and texts of the link's windows (port, line and progress dialogs).
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_LINK_TEXT_IDS(X) \
  X(kOk, 10069) \
  X(kCancel, 10077) \
  X(kTransmissionSpeed, 10134) \
  X(kParity, 10135) \
  X(kDataBit, 10136) \
  X(kStopBit, 10137) \
  X(kNone, 10145) \
  X(kParityEven, 10146) \
  X(kParityOdd, 10147) \
  X(kStx, 10148) \
  X(kHeader, 10334) \
  X(kTerminator, 10340) \
  X(kEtx, 10396) \
  X(kCr, 10397) \
  X(kLf, 10398) \
  X(kCrLf, 10399) \
  X(kSelectComPort, 10581) \
  X(kPortSelection, 10582) \
  X(kFirmwareProtocolCaption, 10655) \
  X(kProtocolNormal, 10656) \
  X(kProtocolHighSpeed, 10657) \
  X(kImageProtocolCaption, 10658) \
  X(kScannerProtocol, 10666) \
  X(kEightBitNote, 10667) \
  X(kSentBytes, 10686) \
  X(kSentBlocks, 10687) \
  X(kResendCount, 10688) \
  X(kReceivedBytes, 10689) \
  X(kReceivedBlocks, 10690) \
  X(kReReceiveCount, 10691) \
  X(kXmodemSendCaption, 10700) \
  X(kXmodemReceiveCaption, 10701) \
  X(kFirmwareSpeed, 10703) \
  X(kStop, 10713) \
  X(kCommunicationSetting, 10974) \
  X(kAdapterCommunicationSetting, 10975) \
  X(kAudioDownload, 11603) \
  X(kConnectingToAdapter, 11767)
// clang-format on

namespace tarnel::ids {
// The names land straight in tarnel::ids beside those of the other lists, so a name as general as
// kNone or kStop cannot be declared again by another list included in the same source. The array
// below takes the numbers in list order.
TARNEL_LINK_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kLinkTextIds[] = {TARNEL_LINK_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
