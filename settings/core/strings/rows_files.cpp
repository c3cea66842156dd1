// Messages of the setting files and the ADF block codec.
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {ids::kDefaultFileLoadFailed, "Default file load is failed.", nullptr},
    {ids::kConfigFileLoadFailed, "Configuration file load is failed.",
     "設定ファイルの読込みに失敗しました。"},
    {ids::kConfigFileSaveFailed, "Configuration file save is failed.",
     "設定ファイルの保存に失敗しました。"},
    {ids::kFileNotForThisModel,
     "The selected file cannot be used at this model(%s). Please rechoose a file.", nullptr},
    {ids::kCompleted, "Completed", "完了しました。"},
    {ids::kAdfCountAbove8192, "Set a value lower than 8,192", nullptr},
    {ids::kAdfOnlyNumbers, "Only numbers can be entered", nullptr},
    {ids::kAdfNestCount, "Exceed nest count of 20", nullptr},
    {ids::kAdfBufferOverflow, "Buffer overflow", nullptr},
    {ids::kAdfBracketRequired, "A bracket is required", nullptr},
    {ids::kAdfTooManyRightBrackets, "There are too many right brackets", nullptr},
    {ids::kAdfTooManySeparators, "Set at most 10 separator characters.", nullptr},
};

}  // namespace

std::span<const plat::StringEntry> FilesRows() { return kRows; }

}  // namespace tarnel::strings
