// Texts of family B's settings report: the ids family B's table reads
// otherwise than family D's, then family A's report rows, whose formatters
// family B lists with.
#include <vector>

#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {10977, "UO", "UO"},
    {11120, "Communicates with LM/RV series", "LM/RVシリーズと通信する"},
    // Family A names sizes under these; family B the filters.
    {11378, "Filter1", "フィルタ1"},
    {11379, "Filter2", "フィルタ2"},
    {11380, "Filter3", "フィルタ3"},
    {11680, "Special USB settings", "特殊USB設定"},
    {11778, "QR code position coordinates", "QRコード位置座標"},
    {11779, "QR code rotation angles", "QRコード回転角度"},
    {11780, "CODE INFORMATION", "コード情報"},
    {11800, "Operation after Bluetooth disconnection", "Bluetooth切断後の動作"},
    // The caution block after the adapter's categories.
    {11808, "RS-232C parity \"none\" and data bit \"7bit\" combination is not supported by UO52.",
     "RS-232Cのパリティ「なし」とデータビット「7bit」の組み合わせはUO52では使用できません。"},
    {11809,
     "Header/terminator replacement strings HOME and END are not supported by UO42 and UO41.",
     "ヘッダー/ターミネータの置換文字列HOMEとENDはUO42とUO41では使用できません。"},
    {11810, "USB keybord kanji mode is not supported by UO42 and UO41.",
     "USBキーボードの漢字モードはUO42とUO41では使用できません。"},
    {11814, "<Caution>", "<注意>"},
    // The composite code marks, in capitals.
    {11655, "GS1-128 COMPOSITE(Coupling)", "GS1-128 COMPOSITE(結合)"},
    {11657, "GS1 DataBar COMPOSITE(Coupling)", "GS1 DataBar COMPOSITE(結合)"},
    {11420, "EAN-13 COMPOSITE (combined)", "EAN-13 COMPOSITE(結合)"},
    {11421, "EAN-13 Addon2 COMPOSITE(combined)", "EAN-13 Addon2 COMPOSITE(結合)"},
    {11422, "EAN-13 Addon5 COMPOSITE(combined)", "EAN-13 Addon5 COMPOSITE(結合)"},
    {11423, "EAN-8 COMPOSITE(combined)", "EAN-8 COMPOSITE(結合)"},
    {11424, "EAN-8 Addon2 COMPOSITE(combined)", "EAN-8 Addon2 COMPOSITE(結合)"},
    {11425, "EAN-8 Addon5 COMPOSITE(combined)", "EAN-8 Addon5 COMPOSITE(結合)"},
    {11426, "UPC-A COMPOSITE(combined)", "UPC-A COMPOSITE(結合)"},
    {11427, "UPC-A Addon2 COMPOSITE(combined)", "UPC-A Addon2 COMPOSITE(結合)"},
    {11428, "UPC-A Addon5 COMPOSITE(combined)", "UPC-A Addon5 COMPOSITE(結合)"},
    {11429, "UPC-E COMPOSITE(combined)", "UPC-E COMPOSITE(結合)"},
    {11430, "UPC-E Addon2 COMPOSITE(combined)", "UPC-E Addon2 COMPOSITE(結合)"},
    {11431, "UPC-E Addon5 COMPOSITE(combined)", "UPC-E Addon5 COMPOSITE(結合)"},
    // Headings family A keeps among its window's texts.
    {11274, "BEEPER/LED/MARKER", "ブザー/LED/マーカー"},
    {11322, "AD conversion reference value", "AD変換基準値"},
    {11323, "Scan mode", "読取モード"},
    // The lighting page: a name of its own beside the illumination page's.
    {11324, "Illumination LED lighting", "照明LED点灯"},
    {11325, "Output terminal", "出力端子"},
    {11326, "Data output settings", "データ出力設定"},
    {11509, "HIGH RESOLUTION MODE", "高解像度モード"},
    // Scan mode on a Bluetooth reader.
    {ids::b::kBluetoothDisconnection, "Bluetooth disconnection", "Bluetooth切断"},
    {ids::b::kReconnectByTrigger,
     "Press the trigger switch to reconnect the Bluetooth wireless link",
     "トリガースイッチを押してBluetooth無線リンクを再接続する"},
    {ids::b::kWaitForHost, "Waiting for connection from the host", "ホストからの接続待ち"},
};

}  // namespace

std::span<const plat::StringEntry> FamilyBOwnReportRows() { return kRows; }

std::span<const plat::StringEntry> FamilyBReportRows() {
  static const std::vector<plat::StringEntry> rows = [] {
    std::vector<plat::StringEntry> all(std::begin(kRows), std::end(kRows));
    const auto shared = FamilyAReportRows();
    all.insert(all.end(), shared.begin(), shared.end());
    return all;
  }();
  return rows;
}

}  // namespace tarnel::strings
