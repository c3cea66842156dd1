// Messages family A's library words otherwise than the shared table: its
// adapter and the adapter's product number, its longer connection and update
// failures, and the Japanese comment limit, which names both character
// widths.
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/string_rows.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {ids::kAdapterSubstitution,
     "The substitution character of header/terminator is not specified. Check a product number in "
     "the back of the communications adapter (UO41) before continuing processing. Processing is "
     "stopped when product number is 731805-0020. Does it continue?",
     "ヘッダ/"
     "ターミネータの置換文字が指定されていません。処理を続ける前に、通信アダプタ(UO41)"
     "の裏面の製品番号を確認してください。製品番号が731805-"
     "0020の場合は処理を中止します。続行しますか？"},
    {ids::kAdapterUpdateHint,
     "To update settings to the UO41, update data to the Scanner,\r\nenable UO41 setup, and read "
     "the barcode on the reverse side.",
     "UO41に設定を更新するには、スキャナにデータを更新し、\r\nUO41のセットアップを有効にして、"
     "裏面のバーコードを読み取ってください。"},
    {ids::kConnectFailedRs232c,
     "Connection failed.\nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     "接続に失敗しました。\nスキャナがホスト機器に正しく接続されていることを確認してから、もう一度"
     "実行してください。"},
    {ids::kUpdatingFailedHelp,
     "Updating failed. \r\nRefer to the \"Update scanner firmware\" in the HELP.",
     "更新に失敗しました。\r\nヘルプの「スキャナファームウェアの更新」を参照してください。"},
    // The box takes 300 characters: 150 double-byte ones.
    {ids::kCommentTooLong, "Comment shall be given within %d characters.",
     "コメントは全角%d文字（半角%d文字）以内で入力してください。"},
};

}  // namespace

std::span<const plat::StringEntry> FamilyAMessageRows() { return kRows; }

}  // namespace tarnel::strings
