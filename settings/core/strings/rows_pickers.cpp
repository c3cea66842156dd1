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
};

}  // namespace

std::span<const plat::StringEntry> PickerRows() { return kRows; }

}  // namespace tarnel::strings
