#include "settings/core/files/files_strings.h"

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/core_ui.h"

namespace tarnel {
namespace {

constexpr plat::StringEntry kRows[] = {
    {ids::kDefaultFileLoadFailed, "Default file load is failed.", nullptr},
    {ids::kConfigFileLoadFailed, "Configuration file load is failed.", nullptr},
    {ids::kConfigFileSaveFailed, "Configuration file save is failed.", nullptr},
    {ids::kFileNotForThisModel,
     "The selected file cannot be used at this model(%s). Please rechoose a file.", nullptr},
    {ids::kSaveCompleted, "Completed", nullptr},
    {ids::kAdfCountAbove8192, "Set a value lower than 8,192", nullptr},
    {ids::kAdfOnlyNumbers, "Only numbers can be entered", nullptr},
    {ids::kAdfNestCount, "Exceed nest count of 20", nullptr},
    {ids::kAdfBufferOverflow, "Buffer overflow", nullptr},
    {ids::kAdfBracketRequired, "A bracket is required", nullptr},
    {ids::kAdfTooManyRightBrackets, "There are too many right brackets", nullptr},
    {ids::kAdfTooManySeparators, "Set at most 10 separator characters.", nullptr},
};

[[maybe_unused]] const bool kRegistered = RegisterStringRows(kRows);

}  // namespace

std::string FilesText(int id, std::initializer_list<std::string> args) {
  return FormatResString(id, args);
}

void ShowFilesMessage(int id, std::initializer_list<std::string> args, plat::MsgKind kind) {
  ShowResMessage(kind, id, FilesText(id, args));
}

}  // namespace tarnel
