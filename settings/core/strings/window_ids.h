/*
 * Pairs each text name with its string number in one X-macro list, expanded twice in tarnel::ids:
 * once through TARNEL_TEXT_ID_CONSTANT and once to fill kWindowTextIds. A new row therefore
 * reaches both by being entered once. Every row but the last needs its trailing backslash. A note
 * inside the list has to be a block comment, because a line comment would run on over the joined
 * lines and swallow the rows after it.
 */
#pragma once
// Texts of the main window: menus, commands, messages and small dialogs.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_WINDOW_TEXT_IDS(X) \
  X(kVersionRange, 10073) \
  X(kCommentTooLong, 10078) \
  X(kWhiteOnBlack, 10451) \
  X(kReverseCode, 10455) \
  X(kCellSize, 11481) \
  X(kCellSmall, 11482) \
  X(kCellMiddle, 11483) \
  X(kCellLarge, 11484) \
  X(kForParameter, 11236) \
  X(kForAdfScript, 11237) \
  X(kOpenParameter, 11228) \
  X(kOpenAdf, 11229) \
  X(kSaveAsParameter, 11230) \
  X(kSaveAsAdf, 11231) \
  X(kPresetMissing, 10589) \
  X(kParameterReadFailed, 11469) \
  X(kParameterConvertFailed, 11470) \
  X(kModelNotCorresponding, 11485) \
  X(kVersionNotCorresponding, 11486) \
  X(kAdfNotRead, 11617) \
  X(kSaveBeforeExit, 10056) \
  X(kPleaseWaitAWhile, 10084) \
  X(kKeyboardInterface, 10081) \
  X(kSerialInterface, 11906) \
  X(kDefault, 10102) \
  X(kAllItems, 10103) \
  X(kSelectedItemOnly, 10104) \
  X(kWriteNewFirmware, 10678) \
  X(kChangeModelQuestion, 10417) \
  X(kVersion, 10075) \
  X(kComment, 10076) \
  X(kConfigWriteFailed, 19101) /* ours: texts without a number of their own */ \
  X(kModelSwitchQuestion, 19102) \
  X(kSettingInformation, 19103) \
  X(kReaderReconnected, 19110) \
  X(kLegalNotice, 19111) \
  X(kModuleFileColumn, 19112) \
  X(kModuleVersionColumn, 19113) \
  X(kCommandNotCarriedOut, 19114) \
  X(kCannotLoadDll, 19201) \
  X(kStatusBarNotCreated, 19202) \
  X(kCommandNotAvailable, 19205)
// clang-format on

namespace tarnel::ids {
// The rows carry no separator, so the macro passed as X has to supply whatever must stand between
// two entries.
TARNEL_WINDOW_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kWindowTextIds[] = {TARNEL_WINDOW_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
