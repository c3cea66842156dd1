// Texts of the settings listing for the reading-control and device
// categories.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Supplies the captions and choice names with which the settings listing describes sound, LEDs,
// vibrator, marker, batteries, power saving and menu restriction. Captions with %s are templates
// that take the name of a device, so one row serves several devices; each has a single marker in
// both languages, though its place may differ, as in 11965, where the English starts with it and
// the Japanese has it further in. ReportOperationRows hands the table out as a read-only view.
constexpr plat::StringEntry kRows[] = {
    // Sound, LED, vibrator and marker.
    {11768, "Forced %s-OFF", "%s強制OFF"},
    {10296, "%s control", "%s制御"},
    {10301, "Disabled", "鳴らさない"},
    {10302, "Enabled", "鳴らす"},
    {10298, "%s volume", "%s音量"},
    {10305, "High", "大"},
    {10306, "Medium", "中"},
    {10307, "Low", "小"},
    {11068, "%s tone", "%s音色"},
    {11069, "High beeping tone", "高音"},
    {11070, "Middle beeping tone", "中音"},
    {11071, "Low beeping tone", "低音"},
    {11094, "%s beep time", "%s鳴動時間"},
    {11207, "Medium", "標準"},
    {11206, "Short", "短い"},
    {11208, "Long", "長い"},
    {11965, "%s sound when power turned ON", "電源ON時の%s音"},
    {11441, "Scan complete sound", "読取り完了音"},
    {11442, "Single beep", "単音"},
    {11443, "Multiple beep", "複数音"},
    {11619, "volume", "音量"},
    {10299, "Indicator LED control", "表示LED制御"},
    {10308, "Disabled", "点灯しない"},
    {10309, "Enabled", "点灯する"},
    {11776, "Power Indicator LED", "電源表示LED"},
    {11773, "Always turns OFF", "常時消灯"},
    {11774, "Always turns ON", "常時点灯"},
    {11775, "Blinking light", "点滅"},
    {10300, "Vibrator", "バイブレータ"},
    {10310, "Disabled", "振動しない"},
    {10311, "\"OK\" vibrations", "\"OK\"で振動"},
    {10312, "\"NG\" vibrations", "\"NG\"で振動"},
    {11972, "Haptic feedback(vibrate) on Kestrow switch",
     "Kestrowスイッチの触覚フィードバック(振動)"},
    {10493, "Marker", "マーカ"},
    {10494, "OFF mode", "OFFモード"},
    {10495, "Normal mode", "通常モード"},
    {10496, "Pre-operation mode", "プレ動作モード"},
    {12147, "FIND ME", "FIND ME"},
    // Illumination LED.
    {11703, "Turn off", "消灯"},
    {11698, "Turn on", "点灯"},
    {11699, "Turn on(Type2)", "点灯(タイプ2)"},
    {11076, "Always turns off", "常時消灯"},
    {11077, "Automatically controls on/off", "自動点灯/消灯"},
    {11078, "Always turns on", "常時点灯"},
    {10630, "Illumination LED", "照明LED"},
    {11994, "Lighting the illumination LED during the code detecting state",
     "コード検出状態での照明LED点灯"},
    {11727, "ECO mode", "ECOモード"},
    {11920, "Visible illuminating-power", "可視照明パワー"},
    {11921, "0(dark)", "0(暗)"},
    {11922, "1", "1"},
    {11923, "2", "2"},
    {11924, "3(bright)", "3(明)"},
    {12139, "Brightness", "明るさ"},
    {12140, "Normal", "標準"},
    {12141, "Dim", "暗め"},
    // Batteries.
    {11900, "Battery type", "電池の種類"},
    {11901, "Alkaline batteries", "アルカリ電池"},
    {11902, "Ni-MH batteries", "ニッケル水素電池"},
    {11893, "Battery level", "電池残量"},
    {11895, "Battery level indication", "電池残量表示"},
    {11897, "Press a magic key", "マジックキー押下時"},
    {11896, "Regular battery level indication", "常時電池残量表示"},
    // External output, power saving, menu.
    {11361, "Not used", "使用しない"},
    {11356, "OK signal", "OK信号"},
    {11366, "Output time", "出力時間"},
    {10460, "Power saving mode", "省電力モード"},
    {10461, "Ordinary current mode", "通常電流モード"},
    {10462, "Power saving mode", "省電力モード"},
    {10978, "Auto power-off", "オートパワーオフ"},
    {11925, "Restriction of QR code parameter menu", "QRコードパラメータメニューの制限"},
    {11927, "Not restrict", "制限しない"},
    {11926, "Restrict", "制限する"},
};

}  // namespace

// The view points at static data and takes its length from the array, so new rows need no count.
// 10460 and 10462 have the same texts in both languages yet stay separate, because either id may
// be asked for.
std::span<const plat::StringEntry> ReportOperationRows() { return kRows; }

}  // namespace tarnel::strings
