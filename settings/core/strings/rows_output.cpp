// Texts of the printed, previewed and Word documents of the setting barcodes.
#include "settings/core/strings/output_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// The blanks around the header labels are part of the layout: the trailing one separates the label
// from a value appended to it. The three append notes make up one remark and must be output
// together in order, since the second breaks off in mid-sentence and the third completes it. Their
// seven leading blanks match the width of "(Note) " in a fixed-pitch font. Both document messages
// take one string for %s, placed on a line of its own. The 1024-byte script limit is literal text
// in both languages.
constexpr plat::StringEntry kRows[] = {
    {ids::kHeaderFileName, "  FILE NAME : ", "  ファイル名 : "},
    {ids::kHeaderVersion, "  VERSION : ", "  バージョン : "},
    {ids::kHeaderDate, "  DATE: ", "  日付: "},
    {ids::kHeaderComment, "  COMMENT: ", "  コメント: "},
    {ids::kHeaderModel, "  MODEL : ", "  機種 : "},
    {ids::kPreviewParamHeading, "The batch-process QRCode for parameter",
     "パラメータ用一括設定QRコード"},
    {ids::kPreviewScriptHeading, "The batch-process QRCode for ADF script",
     "ADFスクリプト用一括設定QRコード"},
    {ids::kPreviewTitle, "The batch-process QRCode", "一括設定QRコード"},
    {ids::kAppendNote1, "(Note) QRCodes for ADF script settings are Structured Append QRCodes. ",
     "（注意）ADFスクリプト設定用QRコードは連結QRコードです。"},
    {ids::kAppendNote2, "       Settings cannot be made when the read settings ",
     "       スキャナの連結QRコードの読取設定が"},
    {ids::kAppendNote3,
     "       for the scanner Structured Append QRCode mode are in non-edit mode.",
     "       非編集モードの場合は設定できません。"},
    {ids::kHeaderParamVersion, "  PARAMETER VERSION : ", "  パラメータバージョン : "},
    {ids::kReaderWordNoScript, "This function does not output ADF script settings.",
     "この機能ではADFスクリプトの設定は出力されません。"},
    {ids::kScriptTooLongForCodes,
     "Please set the size of the ADF script to 1024 bytes or less when printing, outputting to "
     "Word and preview QR code for setting.",
     "設定用QRコードの印刷、Word出力、プレビューを行う場合は、ADFスクリプトのサイズを1024"
     "バイト以下にしてください。"},
    {ids::kChargerMenuHeading, "## CHARGER REFLECT MENU QRCODE ##",
     "## 充電器反映メニューQRコード ##"},
    {ids::kPrinterNotOpened, "The printer could not be opened. Check the printer and try again.",
     "プリンタを開けませんでした。プリンタを確認して、もう一度実行してください。"},
    {ids::kDocumentNotWritten,
     "The document could not be written:\n%s\nCheck the folder and the file and try again.",
     "文書を書き込めませんでした：\n%s\nフォルダとファイルを確認して、もう一度実行してください。"},
    {ids::kDocumentWritten, "The document was written:\n%s", "文書を書き込みました：\n%s"},
    {ids::kReaderDocumentTitle, "The setting content of scanner", "スキャナの設定内容"},
};

}  // namespace

// The rows are read-only through this span, and the two document messages still contain their %s,
// which the caller fills in.
std::span<const plat::StringEntry> OutputRows() { return kRows; }

}  // namespace tarnel::strings
