// Texts of the data-editing rule, ADF script and GTIN conversion pages.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Holds the English and Japanese texts of the data-editing, GTIN and ADF script pages, keyed by
// number and handed out by AdfPageRows. Rows are grouped by page and not sorted, so a binary
// search over them would fail. Some texts are fragments: 11464 followed by 11792, with 11845 for
// its %s, ends in "the indicator LEDs and the vibrator.", hence the trailing space in 11464.
// Backslashes meant for display are doubled; a single one in "\\0D" would put a zero byte there
// and end the string. Texts 12110, 12111 and 12112 repeat 10577, 11394 and 11393 with an OCR
// sentence added, so wording changes belong in both.
constexpr plat::StringEntry kRows[] = {
    // Data-editing rule: captions.
    {10466, "Delimited-text format conversion mode", "区切りテキスト形式変換モード"},
    {11171, "ADF script mode", "ADFスクリプトモード"},
    {10795, "Applicable condition", "適用条件"},
    {10761, "Data extraction mode", "データ切出しモード"},
    {11977, "Data String Extraction type", "データ列切出しタイプ"},
    {10785, "Specified position", "指定位置"},
    {10786, "figure", "桁目"},
    {10787, "figure", "桁目"},
    {10788, "digits", "桁"},
    {11047, "Character conversion mode", "文字変換モード"},
    {10290, "SELECT", "選択"},
    {10291, "CLEAR", "クリア"},
    // Data-editing rule: explanations.
    {10936, "The read data is output as it is, without editing.",
     "読み取ったデータを編集せずにそのまま出力します。"},
    {10577,
     "A part of the read data is extracted and output: a character string by its positions, "
     "blocks by their numbers, or data by its GS1 Application Identifiers.",
     "読み取ったデータの一部を切り出して出力します。位置で指定する文字列、番号で指定するブロック、"
     "またはGS1アプリケーション識別子で指定するデータを切り出せます。"},
    {12110,
     "A part of the read data is extracted and output: a character string by its positions, "
     "blocks by their numbers, or data by its GS1 Application Identifiers. OCR data is extracted "
     "in the same way.",
     "読み取ったデータの一部を切り出して出力します。位置で指定する文字列、番号で指定するブロック、"
     "またはGS1アプリケーション識別子で指定するデータを切り出せます。OCRデータも同様に切り出します"
     "。"},
    {10578, "Delimited text in the read data is converted into the output format of the reader.",
     "読み取ったデータの区切りテキストを読取り機の出力形式に変換します。"},
    {11394,
     "Characters of the read data are replaced: each search character is replaced by its "
     "conversion character.",
     "読み取ったデータの文字を置き換えます。検索文字をそれぞれ変換文字に置き換えます。"},
    {12111,
     "Characters of the read data are replaced: each search character is replaced by its "
     "conversion character. OCR data is converted in the same way.",
     "読み取ったデータの文字を置き換えます。検索文字をそれぞれ変換文字に置き換えます。"
     "OCRデータも同様に変換します。"},
    {11173,
     "The read data is edited by the ADF script. Write and test the script on the ADF Script "
     "page.",
     "読み取ったデータをADFスクリプトで編集します。スクリプトは[ADFスクリプト]画面で作成し、"
     "テストします。"},
    {11393,
     "The read data is divided into blocks at the separate positions and the blocks are output "
     "in the chosen order.",
     "読み取ったデータを区切り位置でブロックに分割し、指定した順序で出力します。"},
    {12112,
     "The read data is divided into blocks at the separate positions and the blocks are output "
     "in the chosen order. OCR data is sorted in the same way.",
     "読み取ったデータを区切り位置でブロックに分割し、指定した順序で出力します。"
     "OCRデータも同様に並べ替えます。"},
    {10579, "A character string is extracted from the read data by its start and end positions.",
     "開始位置と終了位置で指定した文字列を読み取ったデータから切り出します。"},
    {10580,
     "Blocks separated by the delimiter are extracted by their numbers (1 to 99) and output in "
     "the order given.",
     "区切り文字で区切られたブロックを番号(1～99)で指定して切り出し、指定順に出力します。"},
    {10937, "Extraction starts at the first character of the data.",
     "データの先頭文字から切り出します。"},
    {10938, "Extraction counts back from the last character of the data.",
     "データの最終文字から数えて切り出します。"},
    {10939, "Extraction ends at the last character of the data.",
     "データの最終文字まで切り出します。"},
    {10940, "The given number of digits is extracted.", "指定した桁数を切り出します。"},
    {10951, "Extraction ends at the given position.", "指定した位置まで切り出します。"},
    {11979, "The extracted characters are output as they are.",
     "切り出した文字をそのまま出力します。"},
    {11981,
     "An extraction shorter than the given digits is filled with leading zeros (up to 99 "
     "digits).",
     "切り出した文字が指定桁数に満たないときは先頭をゼロで埋めます(最大99桁)。"},
    {11983, "Leading zeros of the data are removed.", "データの先頭のゼロを取り除きます。"},
    {11984, "Zero padding: the digits are counted from the first character.",
     "ゼロ埋め: 先頭文字から桁数を数えます。"},
    {11985, "Zero padding: the digits are counted back from the last character.",
     "ゼロ埋め: 最終文字から桁数を数えます。"},
    {11987, "Zero padding: the output always has the given number of digits (up to 99).",
     "ゼロ埋め: 常に指定した桁数(最大99桁)で出力します。"},
    {10941, "The data is split at its AIs and the chosen AI blocks are output.",
     "データをAIで分割し、選択したAIのブロックを出力します。"},
    {10942, "Each AI of the data is output in parentheses.",
     "データの各AIを括弧で囲んで出力します。"},
    {10943, "The AI blocks are separated by the header and terminator.",
     "AIブロックをヘッダとターミネータで区切ります。"},
    {10944, "The AI blocks are separated by commas.", "AIブロックをカンマで区切ります。"},
    {10945, "The AI blocks are separated by TAB (09h).", "AIブロックをタブ(09h)で区切ります。"},
    {10946, "The data is sent even when the applicable condition is not met.",
     "適用条件に合わない場合もデータを送信します。"},
    // Data-editing rule: messages.
    {10933,
     "Please input a start digit or an end digit correctly. \r\nA start digit should specify "
     "the value below an end digit. \r\nAn end digit should specify the value more than a start "
     "digit.",
     "開始桁または終了桁を正しく入力してください。\r\n開始桁には終了桁以下の値を指定してください。"
     "\r\n終了桁には開始桁以上の値を指定してください。"},
    {10525, "Select more than one extraction block.", "切出しブロックを1つ以上選択してください。"},
    {10527, "You cannot designate the same block.", "同じブロックは指定できません。"},
    {11226, "GTIN conversion disabled.", "GTIN変換を無効にしました。"},
    // GTIN conversion.
    {11225, "Data edit mode changed to Non-edit mode.",
     "データ編集モードを編集しないに変更しました。"},
    {11205, "The package indicator (PI) is added in front of the product code.",
     "商品コードの前にパッケージインジケータ(PI)を付加します。"},
    {11253, "Please input a number of 1 digit.", "1桁の数字を入力してください。"},
    // ADF script page.
    {11151, "ADF Script", "ADFスクリプト"},
    {11125, "Transmit", "送信"},
    {11138, "Load", "読込み"},
    {11139, "Save", "保存"},
    {11140, "Test Data", "テストデータ"},
    {11141, "Abort", "中断"},
    {11142, "Test exec.", "テスト実行"},
    {11143, "Test Result", "テスト結果"},
    {11145, "Syntax of ADF Script", "ADFスクリプトの構文"},
    {11146, "Special Key Code", "特殊キーコード"},
    {11216, "Settings can be performed when", "この設定は"},
    {11217, "the Data edit mode is ADF script mode.",
     "データ編集モードがADFスクリプトモードのときに行えます。"},
    {11148,
     "[+a,b] [-a,b] [*a,b] [/a,b] [%a,b] arithmetic\r\n"
     "[=n,text] field n := text   [&text,pattern] match\r\n"
     "[?condition,then,else] choice   [Wcondition,body] loop\r\n"
     "[Ln,count] [Rn,count] [Mn,start,count] parts of field n\r\n"
     "[Fn,text] position   [Nn] [Nn,text] length\r\n"
     "[Xn,old,new] replace   [Ctext] [Stext] upper, lower case\r\n"
     "[Ta,b] wait times   \\hh byte in hexadecimal\r\n",
     "[+a,b] [-a,b] [*a,b] [/a,b] [%a,b] 四則演算\r\n"
     "[=n,文字列] フィールドnに設定   [&文字列,パターン] 照合\r\n"
     "[?条件,真,偽] 選択   [W条件,本体] 繰返し\r\n"
     "[Ln,数] [Rn,数] [Mn,開始,数] フィールドnの一部\r\n"
     "[Fn,文字列] 位置   [Nn] [Nn,文字列] 長さ\r\n"
     "[Xn,旧,新] 置換   [C文字列] [S文字列] 大文字、小文字\r\n"
     "[Ta,b] 待ち時間   \\hh 16進数のバイト\r\n"},
    {11464, "[Z...] reader command; \"LED\" drives the indicator LEDs and the ",
     "[Z...] 読取り機コマンド。\"LED\"で表示LEDと次を駆動します: "},
    {11792, "%s.\r\n", "%s。\r\n"},
    {11845, "vibrator", "バイブレータ"},
    {11577, "[Z...] reader command.\r\n", "[Z...] 読取り機コマンド。\r\n"},
    {11149,
     "\\0D CR   \\0A LF   \\09 TAB   \\1B ESC\r\n"
     "\\1D GS   \\1E RS   \\04 EOT\r\n",
     "\\0D CR   \\0A LF   \\09 TAB   \\1B ESC\r\n"
     "\\1D GS   \\1E RS   \\04 EOT\r\n"},
    {11162, "\\F1 to \\FC function keys of the keyboard interface.\r\n",
     "\\F1～\\FC キーボードインタフェースのファンクションキー。\r\n"},
    {12150, "\\F1 to \\FC function keys of the keyboard interface, also through the charger.\r\n",
     "\\F1～\\FC キーボードインタフェースのファンクションキー(充電器経由でも使用可)。\r\n"},
    {11160, "Up to 10 Separate Characters can be specified", "区切り文字は10文字まで指定できます"},
    {11163, "Set a value lower than 8,192", "8,192以下の値を設定してください"},
    {11164, "Only numbers can be entered", "数字のみ入力できます"},
    {11165, "The No. of characters can be specified up to 50", "文字数は50個まで指定できます"},
    {11167, "too many chars", "文字数が多すぎます"},
    {19301, "(aborted: the output up to the stop)", "(中断: 中断までの出力)"},
    {11177, "Error:Create Thread", "エラー:スレッドを作成できません"},
    {11178, "Error", "エラー"},
};

}  // namespace

// The table has internal linkage, so other sources reach it through this function alone, and each
// rows source can call its own table kRows without a clash. The span takes its length from the
// array, which means a new row needs no count to be updated. It stays valid for the whole run
// because the array has static storage. Callers that format texts must treat row 11148 as plain
// text: its "[%a,b]" would be read as a conversion by a printf-style function, whereas the %s of
// 11792 is meant to be filled.
std::span<const plat::StringEntry> AdfPageRows() { return kRows; }

}  // namespace tarnel::strings
