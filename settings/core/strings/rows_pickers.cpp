// Texts of the character pickers and of the pages that open them.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {10071, "CLEAR", "クリア"},
    {10072,
     "1.Select the text box where the designated character is entered.\r\n"
     "2.Designate the character on the character table by double-clicking.",
     "1.指定文字を入力するテキストボックスを選択してください。\r\n"
     "2.文字テーブルの文字をダブルクリックで指定してください。"},
    {10529, "TABLE SWITCHING", "テーブル切替"},
    {10585, "WILD CARD INPUT", "ワイルドカード入力"},
    {11050, "Please set character to the Conversion chr.", "変換文字を設定してください。"},
    {11051, "Search character should not overlap.", "検索文字が重複しています。"},
    {11052, "DISABLED", "変換しない"},
    {11053, "Please set character to the Search chr.", "検索文字を設定してください。"},
    {11054,
     "1.Select the cell of conversion table where the designated character is entered.\r\n"
     "2.Designate the character on the character table by double-clicking.",
     "1.指定文字を入力する変換テーブルのセルを選択してください。\r\n"
     "2.文字テーブルの文字をダブルクリックで指定してください。"},
    {11200, "Special key transfer mode enabled", "特殊キー転送モード有効"},
    {11309, "Standard code mark system", "標準コードマーク体系"},
    {11320, "Do you wish to cancel editing?", "編集内容を取り消しますか？"},
    {12004, "ISBT 128", "ISBT 128"},
    {12005, "ISBT 128(concatenation)", "ISBT 128(連結)"},
    {10063, "Replace?", "置き換えますか？"},
    {10064, "Delete?", "削除しますか？"},
    // Code 128 and GS1-128 pages.
    {10232, "Note : excluding start/stop codes and 1-digit check digit.",
     "注意:スタート/ストップコードと1桁のチェックデジットを除きます。"},
    {11684, "Specify a user-defined FNC1 conversion characters.",
     "ユーザー定義のFNC1変換文字を指定してください。"},
    // GS1 DataBar page.
    {11706, "Reading GS1 DataBar, GS1 DataBar Truncated, GS1 DataBar Limited, GS1 DataBar Expanded",
     "GS1 DataBar, GS1 DataBar Truncated, GS1 DataBar Limited, GS1 DataBar Expanded の読取り"},
    {11707,
     "Reading GS1 DataBar Stacked, GS1 DataBar Stacked Omnidirectional, GS1 DataBar Expanded "
     "Stacked",
     "GS1 DataBar Stacked, GS1 DataBar Stacked Omnidirectional, GS1 DataBar Expanded Stacked "
     "の読取り"},
    // GS1 Composite page.
    {11656, "GS1 DataBar/2Dcode", "GS1 DataBar/2次元コード"},
    {10608, "UPC/EAN/2Dcode", "UPC/EAN/2次元コード"},
    {11654, "GS1-128/2Dcode", "GS1-128/2次元コード"},
    {10692, "Specify more than one composite.", "合成シンボルを1つ以上指定してください。"},
    {10676, "Specify a 2Dcode in the composite.", "合成シンボルの2次元コードを指定してください。"},
};

}  // namespace

std::span<const plat::StringEntry> PickerRows() { return kRows; }

}  // namespace tarnel::strings
