// Texts of family A's imaging, DPM, lighting and output pages that no other
// area carries.
#include "settings/core/strings/family_a_ids.h"
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Holds English and Japanese wording for family A's settings pages, keyed by number, and hands the
// table out through one accessor without copying. A row is a number, the English text, then the
// Japanese. Rows are grouped by page, not sorted by number, so a lookup has to scan. Long texts
// are adjacent literals that the compiler joins; the comma between the languages ends the first
// text, and losing it would run English into Japanese. Equal texts may sit under different
// numbers, as "Erosion" does under 11337 and 11434, so merging them would drop a number. Some
// notes quote captions such as "Manual", so rewording a caption means checking the notes too.
constexpr plat::StringEntry kRows[] = {
    // Filter, pre-processing and DPM filter.
    {11332, "Filter processing", "フィルタ処理"},
    {11335, "None", "なし"},
    {11336, "Dilation", "膨張"},
    {11337, "Erosion", "収縮"},
    {11434, "Erosion", "収縮"},
    {11435, "Dilation", "膨張"},
    {11544, "Automatic", "自動"},
    {11545, "Fixed", "固定"},
    {11546, "Filter setting", "フィルタ設定"},
    {11547, "None", "なし"},
    {ids::a::kFilterStage, "Stage", "段"},
    {ids::a::kPreProcessUseNote,
     "<Use pre-processing>\r\nThis is effective for codes with gaps between cells and for poorly "
     "printed codes.",
     "<前処理を使用する>\r\nセル間に隙間のあるコードや印字品質の悪いコードに有効です。"},
    {ids::a::kPreProcessOffNote,
     "<Do not Use pre-processing>\r\nThis is effective for codes with small cell size.",
     "<前処理を使用しない>\r\nセルサイズの小さいコードに有効です。"},
    // Magic key, data comparison and ADF script help.
    {11255,
     "<Pre-processing switching mode>\r\nThe magic key switches the pre-processing filter "
     "on and off.",
     "<前処理切替えモード>\r\nマジックキーで前処理フィルタの使用/不使用を切り替えます。"},
    {10349,
     "<Data verification read mode (Scan lock Disabled)>\r\nEach code read is compared with "
     "the master data, and the match or mismatch is reported.",
     "<照合読取りモード (スキャンロック無効)>\r\n読み取ったコードをマスタデータと照合し、"
     "一致・不一致を送信します。"},
    {10350,
     "<Data verification read mode (Scan lock Enabled)>\r\nEach code read is compared with "
     "the master data, and the match or mismatch is reported; the scan lock is on.",
     "<照合読取りモード (スキャンロック有効)>\r\n読み取ったコードをマスタデータと照合し、"
     "一致・不一致を送信します。スキャンロックは有効です。"},
    {11161,
     "[Z...] reader command; \"LED\" drives the indicator LEDs, the beeper and the vibrator.\r\n",
     "[Z...] 読取り機コマンド。\"LED\"で表示LED、ブザー、バイブレータを駆動します。\r\n"},
    // Exposure control and A/D change.
    {10621, "Type1", "タイプ1"},
    {10622, "Type2", "タイプ2"},
    {10623, "Type3", "タイプ3"},
    {10624, "Type4", "タイプ4"},
    {10625, "Type5", "タイプ5"},
    {10626, "Type6", "タイプ6"},
    {10627, "Fixed", "固定"},
    {10628, "Exposure information output", "露光情報出力"},
    {10629, "Pre-exposure", "プリ露光"},
    {10632, "Shutter speed control", "シャッタースピード制御"},
    {10633, "Gain setting", "ゲイン設定"},
    {10634, "OB clamp setting", "OBクランプ設定"},
    {11073, "Sensor mode", "センサーモード"},
    {11212, "Trigger shutter speed setting", "トリガーシャッタースピード設定"},
    {11298, "Gain setting (analog)", "ゲイン設定(アナログ)"},
    {11299, "Gain setting (digital)", "ゲイン設定(デジタル)"},
    {ids::a::kAdUpper, "UPPER", "UPPER"},
    {ids::a::kAdLower, "LOWER", "LOWER"},
    // DPM brightness, binary conversion and read mode.
    {11448, "Brightness setting", "明るさ設定"},
    {11454, "Low (dark)", "低(暗い)"},
    {11455, "High (bright)", "高(明るい)"},
    {11452, "<Auto brightness>\r\nThe brightness is set automatically.",
     "<明るさ自動>\r\n明るさを自動で設定します。"},
    {11453,
     "<Manual brightness>\r\nThe brightness is set manually.\r\nAdjust the brightness at the "
     "setting bar.",
     "<明るさ手動>\r\n明るさを手動で設定します。\r\n設定バーで明るさを調整してください。"},
    {11444, "Low (black prioritized)", "低(黒優先)"},
    {11445, "High (white prioritized)", "高(白優先)"},
    {11451,
     "<Binary conversion>\r\nThis setting should only be used by those with sufficient "
     "knowledge. \r\n<Low (black prioritized)> This is effective for cracked, thin, or "
     "low-contrast print. \r\n<High (white prioritized)> This is effective for textured or "
     "glossy material.",
     "<2値化>\r\nこの設定は十分な知識のある方のみ使用してください。\r\n<低(黒優先)> "
     "かすれ、細い、コントラストの低い印字に有効です。\r\n<高(白優先)> "
     "凹凸のある素材や光沢のある素材に有効です。"},
    {11473, "Condition", "固定条件"},
    {11474, "Condition1", "条件1"},
    {11475, "Condition2", "条件2"},
    {11476, "Condition3", "条件3"},
    {11477, "Condition4", "条件4"},
    {11478, "DPM Read Mode Setting", "DPM読み取りモード選択"},
    // Read mode, barcode reader mode and high resolution mode.
    {11340, "Continuous scan mode A", "連続読取モードA"},
    {11341, "Continuous scan mode B", "連続読取モードB"},
    {11342, "Direct trigger mode", "直接トリガモード"},
    {11344, "Software trigger mode", "ソフトウェアトリガモード"},
    {11345, "Indirect software trigger mode", "間接ソフトウェアトリガモード"},
    {11346, "Mode", "モード"},
    {11347, "Time setting", "時間設定"},
    {11348, "2nd scan prevention time", "二度読み防止時間"},
    {11349, "Trigger input delay time", "トリガ入力遅延時間"},
    {ids::a::kTimesOf100Ms, "(x 100ms)", "(x 100ms)"},
    {ids::a::kMilliseconds, "(ms)", "(ms)"},
    {ids::a::kSetOnDoubleReadPage,
     "The reader keeps one prevention time: set it on the double-read prevention page.",
     "二度読み防止時間はリーダに一つだけです。二度読み防止時間のページで設定してください。"},
    {ids::a::kSetByReadingSubject,
     "The reader keeps this with the reading subject: Enabled for \"Displayed on a LCD\".",
     "読取り対象と共通の設定です。「LCD表示」のとき許可になります。"},
    {ids::a::kSetByDpmCondition,
     "The reader keeps this with the DPM read mode: while that is \"Manual\", its condition "
     "sets the level.",
     "DPM読取モードと共通の設定です。DPM読取モードが「手動」のときは、その固定条件で決まります。"},
    {ids::a::kManualForDpmReadMode,
     "The reader keeps this with the DPM read mode: \"Manual\" while that is \"Manual\".",
     "DPM読取モードと共通の設定です。DPM読取モードが「手動」のときは「手動」になります。"},
    {ids::a::kMarksKeptByScanner,
     "The greyed settings are shown only: the scanner keeps the code ID marks it already holds.",
     "グレー表示の設定は表示のみです。スキャナは保持しているコードIDマークのままです。"},
    {11511, "High resolution mode", "高解像度モード"},
    {ids::a::kBarcodeReaderModeNote,
     "<Barcode reader mode enabled>\r\nThe time required to read a barcode can be reduced in "
     "this mode.  However, multi-line barcodes, 2D, stacked-GS1-DataBar and GS1 Composite "
     "symbols cannot be read even if they have been selected as readable codes.",
     "<バーコードリーダモード有効>\r\nバーコードの読取時間を短縮できます。ただし、多段バーコード、"
     "2次元コード、GS1 "
     "DataBarスタック型、GS1合成シンボルは読取対象に選択されていても読み取れません。"},
    {11510,
     "<High resolution mode>\r\nIt is a function that improve the reading of a small "
     "two-dimensional cord of the cell size. Reading is possible by putting the cord which wants "
     "to read it in the vicinity of the center of the guide marker. The size of the area where "
     "this function is effective is about 1/4 of the area that a guide marker shows. The outside "
     "cord of the area also can read.",
     "<高解像度モード>\r\nセルサイズの小さい2次元コードの読取りを向上させる機能です。"
     "読み取りたいコードをガイドマーカーの中心付近に置くと読み取れます。"
     "この機能が有効な範囲はガイドマーカーが示す範囲の約1/4です。範囲外のコードも読み取れます。"},
    // Illumination LED and DPM lighting.
    {11351, "Trigger synchronization lighting (Tr ON)", "トリガ同期点灯(Tr ON)"},
    {11352, "Continuous lighting (Tr ON)", "連続点灯(Tr ON)"},
    {11353, "Trigger synchronization lighting (Tr OFF)", "トリガ同期点灯(Tr OFF)"},
    {11354, "Continuous lighting (Tr OFF)", "連続点灯(Tr OFF)"},
    {11355, "Lighting time control", "点灯時間制御"},
    {11523, "Dome illumination", "ドーム照明"},
    {11524, "Lighting up dome illumination", "ドーム照明を点灯する"},
    {11525, "Part of lighting up ring illumination", "リング照明の点灯部分"},
    {11526, "Low", "下"},
    {11527, "High", "上"},
    {11528, "Right", "右"},
    {11529, "Left", "左"},
    {11541, "Brightness level ", "明るさレベル"},
    // Output data and output signal.
    {11368, "Data output timing", "データ出力タイミング"},
    {11369, "Synchronous", "同期"},
    {11370, "Asynchronous", "非同期"},
    {11371, "Unscanned code", "未読コード"},
    {11372, "Unscanned code transmission", "未読コード送信"},
    {11357, "Fail signal", "NG信号"},
    {11358, "READY terminal", "READY端子"},
    {11359, "READY signal", "READY信号"},
    {11360, "Verification OK signal", "照合OK信号"},
    {11362, "SHT terminal", "SHT端子"},
    {11363, "External illumination synchronization signal", "外部照明同期信号"},
    {11364, "Verification fail signal", "照合NG信号"},
    {11365, "OK (OK verification) / Fail (fail verification) signal output time setting",
     "OK(照合OK)/NG(照合NG)信号出力時間設定"},
    {11367, "Output delay time", "出力遅延時間"},
    // Decoder.
    {ids::a::kDecodeLevel, "Decode level", "デコードレベル"},
    {ids::a::kDecodeLevelNote,
     "<Decode level>\r\nYou can coordinate accuracy, (ease of reading bar code). When you lower "
     "the level, the bar code reading rate improves, but is at increased risk for misreading bar "
     "code (bar cracking or soiling) of bad quality. Conversely, when you raise the level, the bar "
     "code reading rate decreases, but the risk of the misreading becomes small.",
     "<デコードレベル>\r\n精度(バーコードの読みやすさ)を調整できます。レベルを下げると読取率は"
     "上がりますが、品質の悪いバーコード(バー欠けや汚れ)を誤読する危険が増えます。逆にレベルを"
     "上げると読取率は下がりますが、誤読の危険は小さくなります。"},
    {ids::a::kPosClassicRead, "POS classic read enable", "POSクラシック読取り許可"},
    {ids::a::kQrFp1, "Allow FP1 reading of QR", "QRのFP1読取りを許可"},
    {ids::a::kWideBar, "WideBar", "WideBar"},
    {ids::a::kQrPixless, "QR Pixless", "QR Pixless"},
    {ids::a::kLcdMode2, "Lcd Mode2", "Lcd Mode2"},
    {ids::a::kFpDetectAuto, "FP Detect Auto", "FP Detect Auto"},
    {ids::a::kLightAuto2, "Light Auto2", "Light Auto2"},
    {ids::a::kReadingMode, "Reading Mode", "読取りモード"},
    {ids::a::kGeneralMode, "General Mode", "一般モード"},
    {ids::a::kGlossyMode, "Glossy Surface Mode", "光沢面モード"},
    {ids::a::kGlossyNote, "<Glossy Surface Mode>\r\nThe proper condition to read glossy code.",
     "<光沢面モード>\r\n光沢のあるコードの読取りに適した条件です。"},
    // Code-mark page: type captions of the older models, the coupled rows
    // and the notes in the ID column.
    {10326, "Type1 (KARVO 1)", "タイプ1 (KARVO 1)"},
    {10519, "Type2 (AIM)", "タイプ2 (AIM)"},
    {10327, "Type3 (KARVO 2)", "タイプ3 (KARVO 2)"},
    {10739, "Note", "注"},
    {10722, "UPC-A with add-on(Coupling)", "UPC-A アドオン付き(結合)"},
    {10740, "UPC-E with add-on(Coupling)", "UPC-E アドオン付き(結合)"},
    {10741, "EAN-13 with add-on(Coupling)", "EAN-13 アドオン付き(結合)"},
    {10742, "EAN-8 with 2-digits add-on(Coupling)", "EAN-8 2桁のアドオン付き(結合)"},
    {10743, "EAN-8 with 5-digits add-on(Coupling)", "EAN-8 5桁のアドオン付き(結合)"},
    {11712, "GS1 DataBar/GS1-128 Composite(Coupling)", "GS1 DataBar/GS1-128 合成(結合)"},
    {10732, "UPC/EAN Composite(Coupling)", "UPC/EAN 合成(結合)"},
    {ids::a::kCodeMarkNote2, "Note 2", "注2"},
    {ids::a::kCodeMarkHelpNote, "Note 2: Refer to the \"Code ID Mark\" in the HELP.",
     "注2: HELPの「コードIDマーク」を参照してください。"},
    // Lighting and auto-sense level.
    {11085, "The illumination LED stays on while reading.", "読取り中は照明LEDを常に点灯します。"},
    {ids::a::kSenseMode1, "Mode1(with Exposure Control)", "モード1(露光制御あり)"},
    {ids::a::kSenseMode2, "Mode2(w/o Exposure Control)", "モード2(露光制御なし)"},
    {ids::a::kSenseChangeRate, "Rate of Detecting Change in Auto Sense",
     "オートセンスの変化検出率"},
    {ids::a::kSenseMaxBrightness, "Detecting change of Maximum Brightness Value in Auto Sense",
     "オートセンスの最大輝度値の変化検出"},
    {ids::a::kSenseBlocks, "Detecting change of Photometric Block Number in Auto Sense",
     "オートセンスの測光ブロック数の変化検出"},
    // Buzzer, LED and vibrator.
    {11086, "Reading confirmation LED", "読取り確認LED"},
};

}  // namespace

// The span is a pointer and a length taken from the array type, so a row added to the table is
// included without a count to update. The array has static storage, so callers may keep the span
// for the life of the program. FamilyARows does not join these rows. Some numbers here also stand
// in FamilyAReportRows with other Japanese: 11340 is 連続読取モードA here and 連続読取りモードA there. Code that
// puts both tables in one list and takes the first match therefore shows the wording of whichever
// was added first; keep that in mind before changing an order or removing a seeming duplicate.
std::span<const plat::StringEntry> FamilyAPageRows() { return kRows; }

}  // namespace tarnel::strings
