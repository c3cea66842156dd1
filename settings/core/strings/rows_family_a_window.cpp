// Texts of family A's main window that family D's table does not carry;
// family A's kit puts them before the shared rows. Where family D's table
// gives an id another text that its shared pages still show, family A's
// caption has an id of its own (family_a_ids.h).
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    // Page tree.
    {ids::a::kAdapterCategory, "UO41 SETTINGS", "UO41設定"},
    {ids::a::kRmqr, "rMQR", "rMQR"},
    {ids::a::kRotationAngle, "ROTATION ANGLE DESIGNATION", "読取角度指定"},
    {ids::a::kCodeInformation, "CODE INFORMATION", "コード情報"},
    {ids::a::kTrigger, "TRIGGER", "トリガー"},
    {ids::a::kBeeperLed, "BEEPER/LED", "ブザー/LED"},
    {ids::a::kBeeperLedVibrator, "BEEPER/LED/VIBRATOR", "ブザー/LED/バイブレータ"},
    {11535, "DPM setting", "DPM設定"},
    {11373, "Data output", "データ出力"},
    {11509, "HIGH RESOLUTION MODE", "高解像度モード"},
    {11461, "PRE-PROCESSING", "前処理"},
    {11322, "AD conversion reference value", "AD変換基準値"},
    {11323, "Scan mode", "読取モード"},
    // The lighting page: a name of its own beside the illumination page's.
    {11324, "Illumination LED lighting", "照明LED点灯"},
    {11325, "Output terminal", "出力端子"},
    {11520, "DPM illumination", "DPM照明"},
    {11326, "Data output settings", "データ出力設定"},
    {11447, "Brightness", "明るさ"},
    {11446, "Binary conversion", "2値化"},
    {11472, "DPM Read Mode", "DPM読取モード"},
    {11714, "Bluetooth-SPP", "Bluetooth-SPP"},
    {11715, "Bluetooth-HID", "Bluetooth-HID"},
    {10123, "BEEPER/LED/VIBRATOR/MARKER", "ブザー/LED/バイブレータ/マーカー"},
    {11274, "BEEPER/LED/MARKER", "ブザー/LED/マーカー"},
    // Default of the selected item.
    {11034,
     "When the transmission of start/stop codes is enabled, \nthe minimum number of readable "
     "digits for the NW-7 code is 3 digits.",
     "スタート/ストップコードを送信する場合、\nNW-7の最小読取桁数は3桁です。"},
    {11062,
     "When the transmission of start/stop codes is enabled, \nthe minimum number of readable "
     "digits for the Code39 code is 3 digits.",
     "スタート/ストップコードを送信する場合、\nCode39の最小読取桁数は3桁です。"},
    // Trigger page.
    {ids::a::kAutoStandMode, "Auto stand mode", "オートスタンドモード"},
    {ids::a::kFullPress, "Trigger Full-press", "トリガー全押し"},
    {ids::a::kHalfPress, "Trigger Half-press", "トリガー半押し"},
    {ids::a::kPressNeedsReading,
     "Please set action of trigger half-press or trigger full-press as reading.",
     "トリガー半押しまたはトリガー全押しの動作を読取りに設定してください。"},
    {ids::a::kBluetoothCut, "Bluetooth cut", "Bluetooth切断"},
    {ids::a::kAutoStandTriplePress,
     "On the stand, three presses of the %s switch between manual reading and auto sense.",
     "スタンド上で%sを3回押すと、手動読取りとオートセンスが切り替わります。"},
    {ids::a::kAutoOffTenSeconds,
     "Reading starts when the %s is pressed and stops after a code is read or after 10 seconds.",
     "%sを押すと読取りを開始し、コードを読むか10秒経つと停止します。"},
    {ids::a::kAutoSenseMarker,
     "The reader starts reading by itself when a code is held in front of the marker.",
     "マーカーの前にコードをかざすと、自動で読取りを開始します。"},
    // Codabar and Code 39 pages.
    {ids::a::kStartStopNoteLong,
     "Note : when the transmission of start/stop codes\n            is enabled, including "
     "start/stop codes.",
     "注意：スタート/ストップコードを送信する場合、\n            "
     "スタート/ストップコードを含みます。"},
    // Setting-barcode cell size.
    {11566, "Tiny", "極小"},
    // rMQR page.
    {ids::a::kReadingRmqr, "Reading rMQR", "rMQR読取り"},
    {ids::a::kRmqrVertical, "rMQR Vertical cell version", "rMQR縦セルバージョン"},
    {ids::a::kMinCellVersion, "Minimum cell version", "最小セルバージョン"},
    {ids::a::kMaxCellVersion, "Maximum cell version", "最大セルバージョン"},
    {ids::a::kRmqrHorizontal, "Horizontal cell version", "横セルバージョン"},
    {ids::a::kRmqrVerticalMaxTooLow,
     "If only 1 is valid for the horizontal cell version,  2 or less of maximum vertical cell "
     "version is invalid.",
     "横セルバージョンが1のみ有効の場合、縦セルバージョンの最大値2以下は無効です。"},
    {ids::a::kRmqrVerticalMinTooHigh,
     "If only 1 is valid for the horizontal cell version,  5 or higher of minimum vertical cell "
     "version is invalid.",
     "横セルバージョンが1のみ有効の場合、縦セルバージョンの最小値5以上は無効です。"},
};

}  // namespace

std::span<const plat::StringEntry> FamilyAWindowRows() { return kRows; }

}  // namespace tarnel::strings
