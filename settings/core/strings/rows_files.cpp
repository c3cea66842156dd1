// Messages of the setting files and the ADF block codec.
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// The limits 8,192, 20 and 10 are written into the texts rather than passed as arguments, so a
// changed limit means editing both languages here. By its wording, the 8,192 message makes 8,191
// the highest accepted value. The wrong-model message is the one row with a placeholder: its %s
// needs a string argument in either language.
constexpr plat::StringEntry kRows[] = {
    {ids::kDefaultFileLoadFailed, "Default file load is failed.",
     "デフォルトファイルの読み込みに失敗しました。"},
    {ids::kConfigFileLoadFailed, "Configuration file load is failed.",
     "設定ファイルの読込みに失敗しました。"},
    {ids::kConfigFileSaveFailed, "Configuration file save is failed.",
     "設定ファイルの保存に失敗しました。"},
    {ids::kFileNotForThisModel,
     "The selected file cannot be used at this model(%s). Please rechoose a file.",
     "選択したファイルはこの機種(%s)では使用できません。ファイルを選択し直してください。"},
    {ids::kCompleted, "Completed", "完了しました。"},
    {ids::kAdfCountAbove8192, "Set a value lower than 8,192", "8,192未満の値を設定してください"},
    {ids::kAdfOnlyNumbers, "Only numbers can be entered", "数字のみ入力できます"},
    {ids::kAdfNestCount, "Exceed nest count of 20", "ネスト数が20を超えています"},
    {ids::kAdfBufferOverflow, "Buffer overflow", "バッファオーバーフロー"},
    {ids::kAdfBracketRequired, "A bracket is required", "括弧が必要です"},
    {ids::kAdfTooManyRightBrackets, "There are too many right brackets", "右括弧が多すぎます"},
    {ids::kAdfTooManySeparators, "Set at most 10 separator characters.",
     "区切り文字は10個以内で設定してください。"},
};

}  // namespace

// The length comes from the array itself, so a row added above is included without a count to
// update.
std::span<const plat::StringEntry> FilesRows() { return kRows; }

}  // namespace tarnel::strings
