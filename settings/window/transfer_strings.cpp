/*
 * Holds the window's own texts in English and, where given, Japanese, and adds them to the
 * library's string tables. The rows are registered while the library's static objects are set up,
 * and WindowText then finds them through the same lookup as the other library texts. Ids without a
 * row here, such as kConnectFailed, depend on those other tables.
 */
#include "settings/window/transfer_strings.h"

#include "platform/string_table.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/protocol/protocol_strings.h"
#include "settings/pages/framework/shell_text.h"

namespace tarnel {
namespace {

// A nullptr marks a row that has no Japanese text. Placeholders such as %d and %s are filled by
// the WindowText form with arguments, and a translation needs the same ones in the same order.
constexpr plat::StringEntry kRows[] = {
    {wids::kCompleted, "Completed", "完了しました。"},
    {wids::kConfigFileLoadFailed, "Configuration file load is failed.",
     "設定ファイルの読込みに失敗しました。"},
    {wids::kConfigFileSaveFailed, "Configuration file save is failed.",
     "設定ファイルの保存に失敗しました。"},
    {wids::kVersionRange, "Specify a version from 1.00 to 99.99.",
     "バージョンは1.00～99.99の範囲で指定してください。"},
    {wids::kCancel, "CANCEL", "キャンセル"},
    {wids::kCommentTooLong, "Comment shall be given within %d characters.", nullptr},
    {wids::kWhiteOnBlack, "White cells/bars on black background", nullptr},
    {wids::kReverseCode, "Reverse code", nullptr},
    {wids::kCellSize, "Cell size", "セルサイズ"},
    {wids::kCellSmall, "Small", "小"},
    {wids::kCellMiddle, "Middle", "中"},
    {wids::kCellLarge, "Large", "大"},
    {wids::kForParameter, " (for parameter)", " (パラメータ用)"},
    {wids::kForAdfScript, " (for ADF script)", " (ADFスクリプト用)"},
    {wids::kOpenParameter, "Open (for parameter)", "開く (パラメータ用)"},
    {wids::kOpenAdf, "Open (for ADF script)", "開く (ADFスクリプト用)"},
    {wids::kSaveAsParameter, "Save As (for parameter)", "名前を付けて保存 (パラメータ用)"},
    {wids::kSaveAsAdf, "Save As (for ADF script)", "名前を付けて保存 (ADFスクリプト用)"},
    {wids::kPresetMissing, "No preset registration file is found.",
     "プリセット登録ファイルが見つかりません。"},
    {wids::kParameterReadFailed, "Failed in the acquisition of the parameter from a scanner.",
     nullptr},
    {wids::kParameterConvertFailed, "Failed in the conversion of the parameter.", nullptr},
    {wids::kModelNotCorresponding, "Model information is not corresponding.", nullptr},
    {wids::kVersionNotCorresponding, "Parameter version is not corresponding.", nullptr},
    {wids::kAdfNotRead, "This function does not read ADF script settings.", nullptr},
    {wids::kConfigWriteFailed,
     "The application settings could not be written.\nCheck the data folder and try again.",
     "アプリケーション設定を書き込めませんでした。\nデータフォルダを確認してください。"},
    {wids::kModelSwitchQuestion,
     "The connected scanner is another model (%s).\nSwitching to it discards the current "
     "settings that are not saved. Continue?",
     nullptr},
};

// The variable is never read; its initializer exists for the registration call. kRows is
// constexpr, so it is complete before this runs.
[[maybe_unused]] const bool kRegistered = RegisterStringRows(kRows);

}  // namespace

std::string WindowText(int id) { return LoadResString(id); }

// The arguments are strings even for a %d text, so callers convert numbers first.
std::string WindowText(int id, std::initializer_list<std::string> args) {
  return FormatResString(id, args);
}

}  // namespace tarnel
