/*
 * Gives the reader tools' texts their names and numbers from a single list, which is expanded once
 * into constants and once into an array of the same numbers. Code asks for a text by its constant,
 * and the string table finds the row by the number alone. The list has more names than ToolsRows
 * has rows: kToolHeader (10138), for one, has no row there, so adding a name here does not by
 * itself add a text. Remarks inside the list have to be block comments, since a line comment would
 * run on through the backslash and swallow the entries below.
 */
#pragma once
// Texts of the reader tools: terminal, image capture, scan test, the
// Bluetooth specific settings and the connection label.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_TOOLS_TEXT_IDS(X) \
  X(kToolCancel, 10070) \
  X(kToolTerminalClose, 10080) \
  X(kToolKeyboardInterface, 10081) \
  X(kToolKeyboard, 10082) \
  X(kToolConnectedTo, 10083) \
  X(kToolTerminalTitle, 10105) \
  X(kToolHeader, 10138) \
  X(kToolTerminator, 10139) \
  X(kToolKeyboardStx, 10186) \
  X(kToolNotConnectable, 10407) \
  X(kToolCaptureTitle, 10641) \
  X(kToolImageType, 10642) \
  X(kToolImageSize, 10643) \
  X(kToolRangeSelection, 10644) \
  X(kToolRangeFull, 10645) \
  X(kToolRangeCenter, 10646) \
  X(kToolThumbnailChoice, 10647) \
  X(kToolThumbnailWithout, 10649) \
  X(kToolThumbnailImage, 10650) \
  X(kToolTransmission, 10652) \
  X(kToolStart, 10653) \
  X(kToolCaptureImage, 10668) \
  X(kToolCaptureSaved, 10669) \
  X(kToolCaptureFailed, 10670) \
  X(kToolInstructionRs232c, 10705) \
  X(kToolInstructionUsb, 10706) \
  X(kToolNotAFileName, 10744) \
  X(kToolBtCentral, 10954) \
  X(kToolBtPeripheral, 10955) \
  X(kToolBtMode, 10953) \
  X(kToolBtDestination, 10956) \
  X(kToolBtAddress, 10957) \
  X(kToolBtAutoDisconnect, 10958) \
  X(kToolBtWaitingTime, 10959) \
  X(kToolBtMinutes, 10961) \
  X(kToolBtLocalName, 10963) \
  X(kToolNeedTwelveHex, 10964) \
  X(kToolNeedName, 10965) \
  X(kToolNeedSixteenDigits, 10969) \
  X(kToolLabelPrint, 10970) \
  X(kToolLabelCopy, 10971) \
  X(kToolPrintConnectLabel, 10972) \
  X(kToolBtDisabled, 10034) \
  X(kToolInstructionBluetooth, 11019) \
  X(kToolExplainCentral, 11022) \
  X(kToolExplainPeripheral, 11023) \
  X(kToolExplainAddress, 11026) \
  X(kToolExplainLocalName, 11027) \
  X(kToolJpegQuality, 11045) \
  X(kToolSpecificSettings, 11061) \
  X(kToolBtClearBuffer, 11111) \
  X(kToolAbort, 11141) \
  X(kToolPreview, 11190) \
  X(kToolA4Paper, 11238) \
  X(kToolInstructionRs232cNone, 11249) \
  X(kToolInstructionUsbNone, 11250) \
  X(kToolInstructionBluetoothNone, 11251) \
  X(kToolScanTest, 11400) \
  X(kToolScanSucceed, 11402) \
  X(kToolScanFail, 11403) \
  X(kToolScanResult, 11404) \
  X(kToolBtStealth, 11489) \
  X(kToolExplainStealth, 11497) \
  X(kToolSoftTrigger, 11567) \
  X(kToolBtClassOfDevice, 11716) \
  X(kToolBtUnclassified, 11717) \
  X(kToolBtKeyboardDevice, 11718) \
  X(kToolBtKeyboardTimer, 11757) \
  X(kToolBt250ms, 11758) \
  X(kToolBt500ms, 11759) \
  X(kToolBtSniffMode, 11998) \
  X(kToolPictureSizeMismatch, 90300) /* ours: texts without a number of their own */ \
  X(kToolTerminalHint, 90310) \
  X(kToolTerminalKeyboardHint, 90311) \
  X(kToolBtRoleNotHere, 90312) \
  X(kToolLabelAdapterNumber, 90320) \
  X(kToolLabelAddress, 90321) \
  X(kToolLabelLocalName, 90322)
// clang-format on

namespace tarnel::ids {
// X(kToolCancel, 10070) becomes "inline constexpr int kToolCancel = 10070;" here and the element
// "10070," in the array below, where the last comma is allowed. Being inline, the constants can be
// defined in a header that several sources include. A name used twice fails to compile, but a
// number used twice does not: both names would then load the same text. The array follows the
// order of the list, which is not sorted (10954 comes before 10953), so do not search it as if it
// were.
TARNEL_TOOLS_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kToolsTextIds[] = {TARNEL_TOOLS_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
