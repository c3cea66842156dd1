// Texts of the settings listing for the symbology categories.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Supplies the captions and choice names with which the settings listing describes each symbology,
// from QR Code to GS1 Composite. The rows hold no format markers, so the texts can be used as they
// stand, but some are only parts of a caption and make sense when joined to another text.
// ReportSymbologyRows gives out the whole table as a read-only view, in topic order and not in id
// order.
constexpr plat::StringEntry kRows[] = {
    // QR Code.
    {11745, "Reading QR", "QR読取り"},
    {10702, "Edit/Non-edit mode for split QRCodes", "分割QRコード編集/非編集モード"},
    {10422, "Non-edit mode", "非編集モード"},
    {10423, "Edit mode", "編集モード"},
    {10424, "Batch edit mode", "一括編集モード"},
    {10428, "Reading MicroQR", "マイクロQR読取り"},
    {10538, "QRCode minimum readable version", "QRコード読取り最小バージョン"},
    {10539, "QRCode maximum readable version", "QRコード読取り最大バージョン"},
    {10540, "MicroQR minimum readable version", "マイクロQR読取り最小バージョン"},
    {10541, "MicroQR maximum readable version", "マイクロQR読取り最大バージョン"},
    {11405, "Reading VEQA", "VEQA読取り"},
    {11406, "Reading VEQA only", "VEQAのみ読取り"},
    {11407, "Encryption key mismatch", "暗号キー不一致時"},
    {11409, "No Send", "送信しない"},
    {11408, "Send Public Data Only", "公開データのみ送信"},
    {11413, "Encryption key match", "暗号キー一致時"},
    {11479, "Send Public Data + Private Data", "公開データ＋非公開データ送信"},
    {11480, "Send Private Data Only", "非公開データのみ送信"},
    // oLV.
    {11516, "Reading oLV(Square)", "oLV(正方形)読取り"},
    {11517, "Reading oLV(Rect.)", "oLV(長方形)読取り"},
    {11531, "oLV(Square) minimum readable version", "oLV(正方形)読取り最小バージョン"},
    {11532, "oLV(Square) maximum readable version", "oLV(正方形)読取り最大バージョン"},
    {11533, "oLV(Rect.) minimum readable version", "oLV(長方形)読取り最小バージョン"},
    {11534, "oLV(Rect.) maximum readable version", "oLV(長方形)読取り最大バージョン"},
    {12180, "Edit/Non-edit mode for split oLVCodes", "分割oLVコード編集/非編集モード"},
    // PDF417.
    {10430, "Reading PDF417", "PDF417読取り"},
    {10614, "Reading MicroPDF417", "マイクロPDF417読取り"},
    {11565, "LoftPDF Reading", "LoftPDF読取り"},
    // Data Matrix.
    {10431, "Reading DataMatrix(square)", "DataMatrix(正方形)読取り"},
    {10435, "Reading DataMatrix(rect.)", "DataMatrix(長方形)読取り"},
    {10718, "DataMatrix(square) minimum readable code No.",
     "DataMatrix(正方形)読取り最小コード番号"},
    {10717, "DataMatrix(square) maximum readable code No.",
     "DataMatrix(正方形)読取り最大コード番号"},
    {10720, "DataMatrix(rect.) minimum readable code No.",
     "DataMatrix(長方形)読取り最小コード番号"},
    {10719, "DataMatrix(rect.) maximum readable code No.",
     "DataMatrix(長方形)読取り最大コード番号"},
    {11213, "Multiple readings", "複数読取り"},
    {11214, "Output when even 1 readable", "1つでも読めたら出力"},
    {11215, "Output when 2 readable", "2つ読めたら出力"},
    // Aztec.
    {11549, "Full-Range Reading", "フルレンジ読取り"},
    {11550, "Compact Reading", "コンパクト読取り"},
    {11552, "Full-Range Minimum Reading Layer", "フルレンジ読取り最小レイヤ"},
    {11553, "Full-RangeMaximum Reading Layer", "フルレンジ読取り最大レイヤ"},
    {11554, "Compact Minumum Reading Layer", "コンパクト読取り最小レイヤ"},
    {11555, "Compact Maximum Reading Layer", "コンパクト読取り最大レイヤ"},
    // Tessik.
    {11877, "Reading Tessik", "Tessik読取り"},
    {11878, "Tessik minimum readable version", "Tessik読取り最小バージョン"},
    {11879, "Tessik maximum readable version", "Tessik読取り最大バージョン"},
    // UPC/EAN.
    {10477, "Reading UPC-A/EAN-13", "UPC-A/EAN-13読取り"},
    {10478, "Reading UPC-E", "UPC-E読取り"},
    {10479, "Reading EAN-8", "EAN-8読取り"},
    {10716, " transmission of check digit", " チェックデジット転送"},
    {10236, "Transmission of number system character", "ナンバーシステムキャラクタ転送"},
    {10237, "Transmission of head character to adjust the number of digits",
     "桁数調整用先頭キャラクタ転送"},
    {10238, "Conversion to the UPC-A format", "UPC-A形式への変換"},
    {10239, "Transmission of country code", "国コード転送"},
    {10240, "Conversion to the ISBN/ISSN format", "ISBN/ISSN形式への変換"},
    {10241, "Conversion to the EAN-13 format", "EAN-13形式への変換"},
    {10480, "Reading UPC/EAN with 2-digits add-on", "2桁アドオン付きUPC/EAN読取り"},
    {10481, "Reading UPC/EAN with 5-digits add-on", "5桁アドオン付きUPC/EAN読取り"},
    {10483, "Reading UPC/EAN with add-on only", "アドオン付きUPC/EANのみ読取り"},
    {11262, "Add-on check level", "アドオンチェックレベル"},
    {11263, "Level1", "レベル1"},
    {11264, "Level2", "レベル2"},
    {11265, "Level3", "レベル3"},
    {11266, "Level4", "レベル4"},
    {11689, "Specified add-on data", "アドオンデータ指定"},
    {11691, "Code", "コード"},
    {11688, "Unspecified", "指定なし"},
    {10767, "UPC-A/EAN-13", "UPC-A/EAN-13"},
    {10769, "EAN-8", "EAN-8"},
    {10768, "UPC-E", "UPC-E"},
    {11692, "Character", "キャラクタ"},
    // GS1 DataBar.
    {11708, "Reading GS1 DataBar, GS1 DataBar Truncated,", "GS1 DataBar, GS1 DataBar Truncated,"},
    {11709, "GS1 DataBar Limited, GS1 DataBar Expanded",
     "GS1 DataBar Limited, GS1 DataBar Expanded読取り"},
    {11710, "Reading GS1 DataBar Stacked, GS1 DataBar Stacked ",
     "GS1 DataBar Stacked, GS1 DataBar Stacked "},
    {11711, "Omnidirectional, GS1 DataBar Expanded Stacked",
     "Omnidirectional, GS1 DataBar Expanded Stacked読取り"},
    {11646, "GS1 DataBar Stacked", "GS1 DataBar Stacked"},
    {11647, "GS1 DataBar Limited", "GS1 DataBar Limited"},
    {11648, "GS1 DataBar Expanded", "GS1 DataBar Expanded"},
    {11649, "GS1 DataBar Expanded Stacked", "GS1 DataBar Expanded Stacked"},
    {11820, "ISO/IEC 24724:2006", "ISO/IEC 24724:2006"},
    {11819, "ISO/IEC 24724:2011", "ISO/IEC 24724:2011"},
    {10231, "Transmission of FNC1", "FNC1転送"},
    {10234, "Transmit GS", "GS転送"},
    // GS1 Composite.
    {10606, "CC-A", "CC-A"},
    {10607, "CC-B", "CC-B"},
    {10609, "UPC/EAN", "UPC/EAN"},
    {10612, "CC-C", "CC-C"},
};

}  // namespace

// The view is valid for the whole run and its length follows kRows. Two GS1 DataBar captions are
// spread over a pair of rows each, 11708 with 11709 and 11710 with 11711, and both halves must be
// shown in that order. English has "Reading" in the first half while Japanese has its word for
// reading at the end of the second, so one half alone loses the meaning in one of the languages.
// The blank that ends 11710 keeps "Stacked" and "Omnidirectional" apart if the halves are joined.
std::span<const plat::StringEntry> ReportSymbologyRows() { return kRows; }

}  // namespace tarnel::strings
