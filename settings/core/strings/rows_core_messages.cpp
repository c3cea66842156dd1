// Messages of the settings core that the window layer shows.
#include "settings/core/strings/string_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Supplies the messages of the settings core in English and Japanese, keyed by named ids and
// handed out by CoreMessageRows. A row that takes an argument has exactly one %s in each language,
// and the two must stay in step because the same argument fills either. The last three rows are
// setting names that fit the %s of kUsedByList, as in "Used by: Magic key". In the Japanese text
// for an unreadable definition the %s is split over two adjacent literals, which the compiler
// joins into one.
constexpr plat::StringEntry kRows[] = {
    {ids::kPresetDigits, "Set the number of digits from 1 to 99.",
     "桁数は1から99の範囲で設定してください。"},
    {ids::kPresetCharNotSupported, "This character is not supported by %s.",
     "この文字は%sではサポートされていません。"},
    {ids::kModelDefinitionMissing,
     "The model definition file is not found.\n%s\nThe model is offered with default settings.",
     "モデル定義ファイルが見つかりません。\n%s\n既定の設定で表示します。"},
    {ids::kModelDefinitionUnreadable,
     "The model definition file cannot be read as one.\n%s\nCheck or reinstall the file.",
     "モデル定義ファイルとして読み込めません。\n%"
     "s\nファイルを確認するか、再インストールしてください。"},
    {ids::kModelNameInvalid, "The model name \"%s\" cannot name a model definition file.",
     "モデル名\"%s\"はモデル定義ファイル名に使用できません。"},
    {ids::kHelpFileMissing, "The help file is not found.\n%s",
     "ヘルプファイルが見つかりません。\n%s"},
    {ids::kHelpWordInvalid, "The help name \"%s\" of this model is not valid.",
     "このモデルのヘルプ名\"%s\"は無効です。"},
    {ids::kUsedByList, "Used by: %s", "使用中の設定: %s"},
    {ids::kUseMultiLineReading, "Multi-line reading", "多段読取"},
    {ids::kUseMagicKey, "Magic key", "マジックキー"},
    {ids::kUseDataVerification, "Data verification", "データ照合"},
};

}  // namespace

// The texts are handed out with %s still in place, so filling it in is left to the code that shows
// the message.
std::span<const plat::StringEntry> CoreMessageRows() { return kRows; }

}  // namespace tarnel::strings
