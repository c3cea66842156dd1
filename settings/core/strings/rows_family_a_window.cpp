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
    {11535, "DPM setting", "DPM設定"},
    {11373, "Data output", "データ出力"},
    {11509, "HIGH RESOLUTION MODE", "高解像度モード"},
    {11461, "PRE-PROCESSING", "前処理"},
    {11322, "AD conversion reference value", "AD変換基準値"},
    {11323, "Scan mode", "読取モード"},
    {11324, "Illumination LED", "照明LED"},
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
};

}  // namespace

std::span<const plat::StringEntry> FamilyAWindowRows() { return kRows; }

}  // namespace tarnel::strings
