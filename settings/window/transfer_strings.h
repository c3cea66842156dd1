#pragma once
// Texts of the reader commands, the setting-file commands and the Setting
// Information dialog of the main window.
#include <initializer_list>
#include <string>

namespace tarnel {

namespace wids {
inline constexpr int kCompleted = 10057;
inline constexpr int kConfigFileLoadFailed = 10409;
inline constexpr int kConfigFileSaveFailed = 10411;
inline constexpr int kVersionRange = 10073;
inline constexpr int kCancel = 10077;
inline constexpr int kCommentTooLong = 10078;
inline constexpr int kWhiteOnBlack = 10451;
inline constexpr int kReverseCode = 10455;
inline constexpr int kCellSize = 11481;
inline constexpr int kCellSmall = 11482;
inline constexpr int kCellMiddle = 11483;
inline constexpr int kCellLarge = 11484;
inline constexpr int kForParameter = 11236;
inline constexpr int kForAdfScript = 11237;
inline constexpr int kOpenParameter = 11228;
inline constexpr int kOpenAdf = 11229;
inline constexpr int kSaveAsParameter = 11230;
inline constexpr int kSaveAsAdf = 11231;
inline constexpr int kPresetMissing = 10589;
inline constexpr int kConnectFailed = 11030;
inline constexpr int kParameterReadFailed = 11469;
inline constexpr int kParameterConvertFailed = 11470;
inline constexpr int kModelNotCorresponding = 11485;
inline constexpr int kVersionNotCorresponding = 11486;
inline constexpr int kAdfNotRead = 11617;
inline constexpr int kAdapterSubstitution = 11211;
inline constexpr int kScannerNotFound = 12153;
inline constexpr int kInvalidPort = 10030;
inline constexpr int kModelNotSupported = 10583;
inline constexpr int kModelListMissing = 10414;
// Ours: texts the original table has no number for.
inline constexpr int kConfigWriteFailed = 19101;
inline constexpr int kModelSwitchQuestion = 19102;
}  // namespace wids

// The window's text for `id` in the library's language: these rows first,
// then the rest of the library's tables.
std::string WindowText(int id);
std::string WindowText(int id, std::initializer_list<std::string> args);

}  // namespace tarnel
