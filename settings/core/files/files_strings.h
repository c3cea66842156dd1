#pragma once
// Messages of the setting files and the ADF block codec.
#include <initializer_list>
#include <string>

#include "platform/window_services.h"

namespace tarnel {

namespace ids {
inline constexpr int kDefaultFileLoadFailed = 90100;
inline constexpr int kConfigFileLoadFailed = 90101;
inline constexpr int kConfigFileSaveFailed = 90102;
inline constexpr int kFileNotForThisModel = 90103;
inline constexpr int kSaveCompleted = 90104;
inline constexpr int kAdfCountAbove8192 = 90110;
inline constexpr int kAdfOnlyNumbers = 90111;
inline constexpr int kAdfNestCount = 90112;
inline constexpr int kAdfBufferOverflow = 90113;
inline constexpr int kAdfBracketRequired = 90114;
inline constexpr int kAdfTooManyRightBrackets = 90115;
inline constexpr int kAdfTooManySeparators = 90116;
}  // namespace ids

// Text of one of the ids above in the library's language, placeholders filled.
std::string FilesText(int id, std::initializer_list<std::string> args = {});
// Shows it through the core's message box (ERROR unless told otherwise).
void ShowFilesMessage(int id, std::initializer_list<std::string> args = {},
                      plat::MsgKind kind = plat::MsgKind::Error);

}  // namespace tarnel
