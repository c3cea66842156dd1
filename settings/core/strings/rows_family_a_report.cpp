// Texts of family A's settings report that family D's table does not carry
// or reads otherwise (the adapter's name in place of the charger's).
#include <vector>

#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Supplies the report wording for family A and joins it with the window and message rows into one
// list, built on the first request. The order of joining sets the priority: where a number occurs
// twice, a search from the front meets the window text first, then the message text, then the
// report text. Family B's report list also takes in this table, after its own rows, so an edit
// here can change what family B shows. Numbers that family B words itself are met there first:
// 11378 is "Filter1" in its rows and "3x3" here.
constexpr plat::StringEntry kRows[] = {
    {10977, "UO41", "UO42/41"},
    {10403, "Not Changed.", "変更なし"},
    {11120, "Communicates with LM41/RV41 series", "LM41/RV41シリーズと通信する"},
    // Data verification outside the point-mode models.
    {10346, "Data verification read mode (Scan lock Disabled)",
     "照合読取りモード（スキャンロック無効）"},
    {10347, "Data verification read mode (Scan lock Enabled)",
     "照合読取りモード（スキャンロック有効）"},
    // rMQR, and family A's reading texts.
    {61827, "Vertical minimum cell version", "縦最小セルバージョン"},
    {61828, "rMQR Vertical maximum cell version", "rMQR縦最大セルバージョン"},
    {61829, "rMQR Horizontal minimum cell version", "rMQR横最小セルバージョン"},
    {61830, "rMQR Horizontal maximum cell version", "rMQR横最大セルバージョン"},
    {61831, "Reading rMQR", "rMQRの読取り"},
    {ids::a::kFilter1, "Filter1", "フィルタ1"},
    {ids::a::kFilter2, "Filter2", "フィルタ2"},
    {ids::a::kFilter3, "Filter3", "フィルタ3"},
    {11511, "High resolution mode", "高解像度モード"},
    {11434, "Erosion", "収縮"},
    {11435, "Dilation", "膨張"},
    // The host interface.
    {11209, "Connection method", "接続方法"},
    {11187, "Connect to UO41", "UO41に接続"},
    {11188, "Connect to optional Bluetooth device", "任意のBluetooth機器に接続"},
    {10968, "No Change", "変更しない"},
    {11106, "Data Packaging mode (to UO41)", "データパッケージモード（UO41向け）"},
    {11501, "Disabled", "無効"},
    {11502, "Enabled", "有効"},
    {11719, "SSP (Secure Simple Pairing)", "SSP（セキュアシンプルペアリング）"},
    {ids::a::kProfileLabel, "Profile", "プロファイル"},
    {10954, "Master", "マスター"},
    {10955, "Slave", "スレーブ"},
    {ids::a::kWaitingTimeAtSlave, "Connection waiting time at slave", "スレーブ時の接続待ち時間"},
    {ids::a::kLocalDeviceLabel, "Local device ID", "ローカルデバイスID"},
    {ids::a::kOtherDevice, "Other devices", "その他のデバイス"},
    {ids::a::kPeripheralKeyboard, "Peripheral (keyboard)", "周辺機器（キーボード）"},
    {ids::a::kSspRadio, "SSP", "SSP"},
    // Scan mode (family A names no sound device in these).
    {10255, "TRIGGER SWITCH", "トリガースイッチ"},
    {11068, "Beeping tone", "ブザー音色"},
    {10296, "Beeper control", "ブザー制御"},
    {10298, "Beeper volume", "ブザー音量"},
    {11094, "Beeper beep time", "ブザー鳴動時間"},
    {11275, "Beeper sound when power turned ON", "電源ON時のブザー音"},
    {11340, "Continuous scan mode A", "連続読取りモードA"},
    {11341, "Continuous scan mode B", "連続読取りモードB"},
    {11342, "Direct trigger mode", "ダイレクトトリガーモード"},
    {11344, "Software trigger mode", "ソフトウェアトリガーモード"},
    {11345, "Indirect software trigger mode", "インダイレクトソフトウェアトリガーモード"},
    {11348, "2nd scan prevention time", "2度読み防止時間"},
    {11349, "Trigger input delay time", "トリガー入力遅延時間"},
    {10759, "Trigger Full-press", "トリガー全押し"},
    {10760, "Trigger Half-press", "トリガー半押し"},
    {11254, "Pre-processing switching mode", "前処理切替えモード"},
    {11086, "Reading confirmation LED", "読取り確認LED"},
    {11523, "Dome illumination", "ドーム照明"},
    {11521, "Ring illumination", "リング照明"},
    {11526, "Low", "下"},
    {11527, "High", "上"},
    {11528, "Right", "右"},
    {11529, "Left", "左"},
    {11351, "Trigger synchronization lighting (Tr ON)", "トリガー同期点灯（Tr ON）"},
    {11352, "Continuous lighting (Tr ON)", "連続点灯（Tr ON）"},
    {11353, "Trigger synchronization lighting (Tr OFF)", "トリガー同期点灯（Tr OFF）"},
    {11354, "Continuous lighting (Tr OFF)", "連続点灯（Tr OFF）"},
    {11355, "Lighting time control", "点灯時間制御"},
    {11357, "Fail signal", "NG信号"},
    {11358, "READY terminal", "READY端子"},
    {11359, "READY signal", "READY信号"},
    {11360, "Verification OK signal", "照合OK信号"},
    {11362, "SHT terminal", "SHT端子"},
    {11363, "External illumination synchronization signal", "外部照明同期信号"},
    {11364, "Verification fail signal", "照合NG信号"},
    {11367, "Output delay time", "出力遅延時間"},
    {ids::a::kSwitchingAutoSense, "Switching Auto sense mode", "オートセンスモード切替"},
    {ids::a::kAutoSenseManual, "Manual", "手動"},
    {ids::a::kAutoSenseAuto, "Auto", "自動"},
    {10594, "Error issue when reading fails", "読取り失敗時のエラー出力"},
    {ids::a::kPresentationMode, "Presentation mode", "プレゼンテーションモード"},
    {ids::a::kBuzzerSource, "Buzzer", "ブザー"},
    // Image filter and AD conversion.
    {11332, "Filter processing", "フィルタ処理"},
    {11335, "None", "なし"},
    {11336, "Dilation", "膨張"},
    {11337, "Erosion", "収縮"},
    {11339, "Moving average", "移動平均"},
    {11378, "3x3", "3x3"},
    {11379, "5x5", "5x5"},
    {11380, "7x7", "7x7"},
    {11381, "9x9", "9x9"},
    {11382, "11x11", "11x11"},
    {11383, "13x13", "13x13"},
    {11384, "15x15", "15x15"},
    {11385, "UPPER", "上限"},
    {11386, "LOWER", "下限"},
    // Data output and code ID marks.
    {11726, "Bluetooth-SPP", "Bluetooth-SPP"},
    {11725, "Bluetooth-HID", "Bluetooth-HID"},
    {61761, "QR code rotation angles", "QRコード回転角度"},
    {61760, "QR code position coordinates", "QRコード位置座標"},
    {10326, "Type1 (KARVO 1)", "タイプ1 (KARVO 1)"},
    {10519, "Type2 (AIM)", "タイプ2 (AIM)"},
    {10327, "Type3 (KARVO 2)", "タイプ3 (KARVO 2)"},
};

}  // namespace

// Gives the report rows alone, for FamilyBReportRows to append behind family B's own. It views the
// constant array directly, so calling it does not build the joined list below.
std::span<const plat::StringEntry> FamilyAReportRows() { return kRows; }

// Returns the joined list as a view that the caller does not own. Repeated numbers are kept, not
// merged, so a lookup must take the first match to respect the order. The shared table is not
// included; a number missing here has to be sought there separately.
std::span<const plat::StringEntry> FamilyARows() {
  // A function-local static is filled once, on the first call, and the language makes that safe
  // when several threads call together. If an allocation throws while filling it, the next call
  // tries again.
  static const std::vector<plat::StringEntry> rows = [] {
    // The begin and end come from two separate calls, which is valid because both spans view the
    // same static array. An accessor that built a new array per call would break this pairing.
    std::vector<plat::StringEntry> all(FamilyAWindowRows().begin(), FamilyAWindowRows().end());
    // Growing the vector may move its entries, but the source iterators point into the message
    // table, not into this vector, so they stay valid.
    all.insert(all.end(), FamilyAMessageRows().begin(), FamilyAMessageRows().end());
    // This is the table of this file; the other row files have their own kRows, kept apart by
    // unnamed namespaces. Going last, its wording yields to the two tables above.
    all.insert(all.end(), std::begin(kRows), std::end(kRows));
    // The local vector is moved or built in place into the static one, so the entries are not
    // copied a second time.
    return all;
  }();
  // The vector is const and outlives the call, so its storage does not move and spans from earlier
  // calls stay valid while the program runs. Returning a span of a plain local vector would
  // dangle.
  return rows;
}

}  // namespace tarnel::strings
