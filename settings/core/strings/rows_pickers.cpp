// Texts of the character pickers and of the pages that open them.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Supplies the fixed texts of the character pickers and of the barcode, OCR and ISBT 128 pages, in
// English and Japanese. Each row ties a numeric id to its English text and then its Japanese one,
// and the table is built at compile time, so nothing has to run before it can be read. The table
// has no linkage outside its source file; PickerRows is the one way out, and it hands over a
// read-only view of the rows in the order they stand here. Callers thus depend on the ids and on
// the field order, not on the name of the array.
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
    // OCR page.
    {12092, "Passport OCR", "パスポートOCR"},
    {12097,
     "<Scan level for passport OCR>\r\nYou can control accuracy and ease of reading OCR codes.  "
     "Increasing the OCR code scan level impairs the readability of OCR codes but reduces the "
     "possibility of misreading inferior OCR codes (e.g. thick or thin codes). Conversely, "
     "Lowering the scan level improves the readability of inferior OCR codes  (e.g. thick or thin "
     "codes) but increases the possibility of misreading.",
     "<パスポートOCRの読取りレベル>\r\nOCRコードの読取り精度と読みやすさを調整できます。"
     "レベルを上げると読みにくくなりますが、品質の悪いOCRコード(太り・細り)の誤読が減ります。"
     "レベルを下げると品質の悪いOCRコードが読みやすくなりますが、誤読の可能性が増えます。"},
    {12098,
     "<The data read from the 1st and 2nd lines is output together>\r\nThe 1st and 2nd lines of "
     "OCR are output together",
     "<1行目と2行目のデータをまとめて出力>\r\nOCRの1行目と2行目をまとめて出力します。"},
    {12099, "<Only output the 1st line>\r\nOnly output the 1st line of OCR.",
     "<1行目のみ出力>\r\nOCRの1行目のみ出力します。"},
    {12100, "<Only output the 2nd line>\r\nOnly output the 2nd line of OCR.",
     "<2行目のみ出力>\r\nOCRの2行目のみ出力します。"},
    {12105, "Some settings that do not support OCR codes are enabled.",
     "OCRコードに対応していない設定が有効になっています。"},
    {12106,
     "<Reading OCR codes>\r\nWhen \"Reading reverse codes\" or \"Reading black and white "
     "inverted codes\" is enabled, you cannot enable reading OCR codes.",
     "<OCRコードの読取り>\r\n\"反転コードの読取り\"または\"白黒反転コードの読取り\"が"
     "有効のときは、OCRコードの読取りを有効にできません。"},
    {12116,
     "<Warns against read characters>\r\nIf any inferior character may have been misread, "
     "output the character with its position using the specified format.",
     "<読取り文字の警告>\r\n品質の悪い文字を誤読した可能性があるとき、指定の形式で文字と"
     "その位置を出力します。"},
    {12123,
     "<Reading OCR codes other than on passports>\r\nReading OCR codes other than on passports "
     "(VISA : format A) is forbidden.",
     "<パスポート以外のOCRコードの読取り>\r\nパスポート以外(VISA : フォーマットA)の"
     "OCRコードの読取りを禁止します。"},
    {12124,
     "<Reading OCR codes other than on passports>\r\nReading OCR codes other than on passports "
     "(VISA : format A) is permitted.",
     "<パスポート以外のOCRコードの読取り>\r\nパスポート以外(VISA : フォーマットA)の"
     "OCRコードの読取りを許可します。"},
    {12127, "The positions of inferior characters are output following the scan data.",
     "品質の悪い文字の位置を読取りデータの後に出力します。"},
    {12128, "The inferior characters are replaced by '?', when being output.",
     "品質の悪い文字を'?'に置き換えて出力します。"},
    // ISBT 128 page and its ID table.
    {12043, "Enabled", "有効"},
    {12044, "No", "No"},
    {12045, "1st Char", "1文字目"},
    {12046, "2nd Char", "2文字目"},
    {12047, "3rd Char", "3文字目"},
    {12049, "All Check", "全てチェック"},
    {12050, "All Clear", "全てクリア"},
    {12051, "ISBT128 Data Structure Management", "ISBT128 データ構造管理"},
    {12052, "Please check at least one.", "1つ以上チェックしてください。"},
    // ISBT 128 output tables.
    {12060, "Edit ISBT128 Output Table", "ISBT128 出力テーブル編集"},
    {12061, "No:", "No:"},
    {12062, "Enabled", "有効"},
    {12063, "Table Type:", "テーブル種別:"},
    {12064, "Compound Message ID", "複合メッセージID"},
    {12065, "User Defined Output Table", "ユーザー定義出力テーブル"},
    {12069, "Compound Message ID:", "複合メッセージID:"},
    {12070, "Separator:", "区切り文字:"},
    {12071, "Enable", "有効"},
    {12074, "Remove ISBT128 ID", "ISBT128 IDの削除"},
    {12075, "ISBT 128 ID list:", "ISBT 128 IDリスト:"},
    {12076, "Ascii data item:", "ASCIIデータ項目:"},
    {12078, "No.", "No."},
    {12079, "Delete", "削除"},
    {12080, "Select 2 ISBT128 item.", "ISBT128の項目を2つ選択してください。"},
    {12152, "The same number has already been specified.", "同じ番号がすでに指定されています。"},
    {12154, "<Enabled>\r\nThe table is used when two ISBT 128 labels are read together.",
     "<有効>\r\n2つのISBT 128ラベルを連結して読み取るとき、このテーブルを使用します。"},
    {12155, "<Reading order Any>\r\nIt can be read in any order.",
     "<読取り順序 任意>\r\nどの順番でも読み取れます。"},
    {12156, "<Reading order Output order>\r\nThe labels must be read in the order of the table.",
     "<読取り順序 出力順>\r\nテーブルの順番どおりにラベルを読み取る必要があります。"},
    {12010, "Stored count", "保持数"},
    {12013, "Remove ISBT 128 ID", "ISBT 128 IDの削除"},
    {12018, "Output table", "出力テーブル"},
    {12019, "Separator", "区切り文字"},
    {12021, "(sec)", "(秒)"},
    {12022, "Use separator", "区切り文字を使用"},
    {12089, "ID table", "IDテーブル"},
    {12151, "When the output order is set to \"user selected order\", set the output order.",
     "出力順を\"ユーザー指定順\"にするときは、出力順を設定してください。"},
    {12157, "<Read ID selection All>\r\nAll IDs can be read.",
     "<読取りID選択 全て>\r\n全てのIDを読み取ります。"},
    {12158, "<Read ID selection Choose>\r\nOnly the IDs chosen in the ID table can be read.",
     "<読取りID選択 選択>\r\nIDテーブルで選択したIDのみ読み取ります。"},
    {12159, "<Concatenation Reading Disabled>\r\nEach ISBT 128 label is output as it is read.",
     "<連結読取り 禁止>\r\nISBT 128ラベルを読み取るごとに出力します。"},
    {12160,
     "<Concatenation Reading Enabled>\r\nThe data of two ISBT 128 labels is output together.",
     "<連結読取り 許可>\r\n2つのISBT 128ラベルのデータをまとめて出力します。"},
    {12161, "<Data output As read>\r\nThe data is output in the order it was read.",
     "<データ出力 読取り順>\r\n読み取った順にデータを出力します。"},
    {12162, "<Data output As specified>\r\nThe data is output in the order of the output table.",
     "<データ出力 指定順>\r\n出力テーブルの順にデータを出力します。"},
    {12163,
     "<Timeout>\r\nThis is the maximum time for a concatenated reading. After reading the first "
     "ISBT 128 label, the measurement will start.",
     "<タイムアウト>\r\n連結読取りの最大時間です。1つ目のISBT 128ラベルを読み取ってから"
     "計測を開始します。"},
    {12164, "<Stored data on timeout Discard>\r\nThe stored data is discarded on timeout.",
     "<タイムアウト時の保持データ 破棄>\r\nタイムアウト時に保持データを破棄します。"},
    {12165, "<Stored data on timeout Output>\r\nThe stored data is output on timeout.",
     "<タイムアウト時の保持データ 出力>\r\nタイムアウト時に保持データを出力します。"},
};

}  // namespace

// The view is a pointer and a length taken from the array's own type, so a row added to or removed
// from kRows changes the length without a count to maintain. The array has static storage, which
// keeps the view valid for the whole run; the caller owns nothing and must not free it. Adjacent
// literals in a row are joined before the table is built: in 11707 "Expanded " and "Stacked"
// become "Expanded Stacked" only because the blank is kept before the split. A comma lost between
// the English and Japanese texts would fuse them into one literal in the same way.
std::span<const plat::StringEntry> PickerRows() { return kRows; }

}  // namespace tarnel::strings
