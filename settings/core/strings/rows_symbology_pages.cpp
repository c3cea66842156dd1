// Texts of the symbology setting pages.
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// These rows use bare numbers, with no named constants to catch a mistyped one. They are grouped
// by page and not sorted: 11875 stands before 11874. A number must be new to the library, because
// the first row of an id wins. Near twins are separate texts: 11880 is 10561 plus the remark on
// Tessik, and 19960 and 19981 differ in what automatic lighting means (a LCD and paper along with
// always off, or a mode of its own beside LCD only). Change the shared wording in both.
constexpr plat::StringEntry kRows[] = {
    // 2 of 5.
    {10250,
     "Note : in the case of multi-reading, the minimum number of readable digits is limited to "
     "four digits, to prevent misreading.",
     "注意：複数コード読取りの場合、誤読防止のため最小読取り桁数は4桁に制限されます。"},
    {10419,
     "Note : in the case of multi-reading, the minimum number of readable digits is limited to "
     "three digits, to prevent misreading.",
     "注意：複数コード読取りの場合、誤読防止のため最小読取り桁数は3桁に制限されます。"},
    // Codabar and Code 39.
    {10245, "Disabled", "禁止"},
    {11465, "Note : including start/stop codes.", "注意：スタート/ストップコードを含みます。"},
    {11267, "Code32(PARAF)", "Code32(PARAF)"},
    {11388,
     "<Convert to Code32>\r\nCode39 codes are converted to Code32 and then transmitted if the "
     "scanned data meets Code32 conversion conditions. When this function is enabled, priority is "
     "given to the Code32 conversion conditions check, and other Code39 parameters (check digits, "
     "no. of scan digits etc.) are ignored. If scanned data does not meet Code32 conversion "
     "conditions, other Code39 parameters are checked.",
     "<Code32への変換>\r\n読み取ったデータがCode32の変換条件を満たす場合、Code39をCode32に変換して"
     "転送します。この機能が有効な場合はCode32の変換条件の判定が優先され、Code39の他の設定"
     "（チェックデジット、読取り桁数など）は無視されます。変換条件を満たさない場合は、Code39の他の"
     "設定で判定します。"},
    {11389,
     "<Leading \"A\" transmission>\r\nAn \"A\" is put before the Code32 data when it is "
     "transmitted.",
     "<先頭\"A\"転送>\r\nCode32のデータを転送するとき、先頭に\"A\"を付けます。"},
    {11390,
     "<Check digit check>\r\nA check digit check is performed after converting from Code39 to "
     "Code32. If this function is enabled and the check digits after conversion are incorrect, "
     "data is processed as Code39 without conversion.",
     "<チェックデジットチェック>\r\nCode39からCode32に変換した後にチェックデジットを検査します。"
     "この機能が有効で変換後のチェックデジットが正しくない場合、データは変換せずにCode39として"
     "処理します。"},
    // Data Matrix and Aztec.
    {10432, "Readable code No.", "読取り可能コードNo."},
    {10433, "Minimum readable code No.", "最小読取りコードNo."},
    {10434, "Maximum readable code No.", "最大読取りコードNo."},
    {10436, "Code No.", "コードNo."},
    {10437, "ROWxCOL", "行x列"},
    {11551, "Runes Reading", "ルーン読取り"},
    {11556, "Full-Range Reading Layer", "フルレンジ読取りレイヤ"},
    {11557, "Compact Reading Layer", "コンパクト読取りレイヤ"},
    // Tessik and oLV.
    {11875, "Reading Tessik", "Tessik読取り"},
    {11874, "Tessik readable code version", "Tessik読取り可能バージョン"},
    {10426, "Minimum readable code version", "最小読取りバージョン"},
    {10427, "Maximum readable code version", "最大読取りバージョン"},
    {11881,
     "Note : Tessik does not accept a number less than 2. This is the same as that for QR code.",
     "注意：Tessikは2未満の値を受け付けません。QRコードと共通の設定です。"},
    {12179, "Edit/Non-edit mode for split oLVCodes(\"Structured Append\")",
     "分割oLVコードの編集/非編集モード(\"連結\")"},
    {11518, "oLV(Square) readable code version", "oLV(正方形)読取り可能バージョン"},
    {11519, "oLV(Rect.) readable code version", "oLV(長方形)読取り可能バージョン"},
    {11869,
     "<Non-edit mode>\r\nEach time a single split oLVCode is read, the scanner sends the data "
     "read to the host PC.",
     "<非編集モード>\r\n分割されたoLVコードを1つ読み取るごとに、読み取ったデータをホストPCへ"
     "送信します。"},
    {11870,
     "<Edit mode>\r\nThe scanner accumulates and edits split oLVCodes read and then sends the "
     "edited data to the host PC. If the total data volume of split oLVCodes exceeds 8 kilobytes, "
     "a read error will result and the accumulated data will be discarded.",
     "<編集モード>\r\n読み取った分割oLVコードを蓄積して編集し、編集後のデータをホストPCへ送信"
     "します。分割oLVコードのデータ量の合計が8キロバイトを超えると読取りエラーとなり、蓄積した"
     "データは破棄されます。"},
    {12181,
     "<Batch Edit mode>\r\nIf all the split codes of a oLVCode to be scanned lie within the "
     "readable area, the scanner reads them all once and then edits and sends them to the host PC.",
     "<一括編集モード>\r\n読み取るoLVコードの分割コードがすべて読取り範囲内にある場合、一度に"
     "すべてを読み取り、編集してホストPCへ送信します。"},
    // UPC/EAN and add-ons.
    {10235, "Transmission of check digit", "チェックデジット転送"},
    {10482, "Add-on setting", "アドオン設定"},
    {11693, "Notes:---",
     "注意：コード種別と、メイン(リニア)"
     "部分の先頭から3桁までを指定します。空欄はワイルドカードです。"},
    {10531, "Select more than one UPC/EAN code to read.",
     "読み取るUPC/EANコードを1つ以上選択してください。"},
    // QR Code.
    {10421, "Edit/Non-edit mode for split QRCodes(\"Structured Append\")",
     "分割QRコードの編集/非編集モード(\"連結\")"},
    {10425, "QRCode readable code version", "QRコード読取り可能バージョン"},
    {10429, "MicroQR readable code version", "マイクロQR読取り可能バージョン"},
    {10561, "Note : Model 1 does not accept a number larger than 15 (recognized as 14).",
     "注意：モデル1は15より大きい値を受け付けません(14として認識)。"},
    {11880,
     "Note : Model 1 does not accept a number larger than 15 (recognized as 14).This is the same "
     "as that for Tessik.",
     "注意：モデル1は15より大きい値を受け付けません(14として認識)。Tessikと共通の設定です。"},
    {11450, "Soiled QR code scanning", "汚れQRコード読取り"},
    {10558,
     "<Non-edit mode>\r\nEach time a single split QRCode is read, the scanner sends the data read "
     "to the host PC.",
     "<非編集モード>\r\n分割されたQRコードを1つ読み取るごとに、読み取ったデータをホストPCへ"
     "送信します。"},
    {10559,
     "<Edit mode>\r\nThe scanner accumulates and edits split QRCodes read and then sends the "
     "edited data to the host PC. If the total data volume of split QRCodes exceeds 8 kilobytes, a "
     "read error will result and the accumulated data will be discarded.",
     "<編集モード>\r\n読み取った分割QRコードを蓄積して編集し、編集後のデータをホストPCへ送信"
     "します。分割QRコードのデータ量の合計が8キロバイトを超えると読取りエラーとなり、蓄積した"
     "データは破棄されます。"},
    {10560,
     "<Batch Edit mode>\r\nIf all the split codes of a QRCode to be scanned lie within the "
     "readable area, the scanner reads them all once and then edits and sends them to the host PC.",
     "<一括編集モード>\r\n読み取るQRコードの分割コードがすべて読取り範囲内にある場合、一度に"
     "すべてを読み取り、編集してホストPCへ送信します。"},
    {11457,
     "<Soiled QR code scanning permitted>\r\nThis is effective for scanning codes with missing "
     "finder pattern.",
     "<汚れQRコード読取り許可>\r\nファインダパターンが欠けたコードの読取りに有効です。"},
    {11746,
     "<Reading QR : Disabled>\r\nReading QR, MicroQR and VEQA becomes disabled.\r\nNote : "
     "Except QR code parameter menu and batch-process QRCode.",
     "<QR読取り：禁止>\r\nQR、マイクロQR、VEQAの読取りが禁止になります。\r\n注意：QRコードの"
     "パラメータメニューと一括処理QRコードは除きます。"},
    {11433, "Perform VEQA Encryption key settings at VEQA Setting.",
     "VEQAの暗号キー設定はVEQA設定で行ってください。"},
    {11410, "Encryption key control", "暗号キー管理"},
    {11411, "Back-up prohibited", "バックアップ禁止"},
    {11412, "Back-up permitted", "バックアップ許可"},
    // Under a setting that the reader's parameters do not carry.
    {19954, "Not held by the scanner: shown only.", "スキャナに保持されない設定です。"},
    // Where a page's notes are, while one of its settings is greyed so.
    {19994,
     "The greyed settings are not held by the scanner: they are shown only, and neither sent "
     "nor saved.",
     "グレー表示の設定はスキャナに保持されません。表示のみで、送信も保存もされません。"},
    // Under a setting the scanner keeps in the bits of another page's setting
    // (the second where the model offers no subject of codes on a LCD alone).
    {19960,
     "The scanner keeps this with the illumination LED: set it there (always off or automatic: "
     "a LCD and paper, always on: paper).",
     "照明LEDと共通の設定です。照明LEDのページで設定してください（常時消灯・自動: LCDと紙、"
     "常時点灯: 紙）。"},
    {19981,
     "The scanner keeps this with the illumination LED: set it there (always off: a LCD, "
     "automatic: both, always on: paper).",
     "照明LEDと共通の設定です。照明LEDのページで設定してください（常時消灯: LCD、自動: 両方、"
     "常時点灯: 紙）。"},
    {19985,
     "Through the cradle this conversion carries the keyboard header and terminator: set them on "
     "HEADER/TERMINATOR under DATA FORMAT.",
     "クレードル経由では、この変換でキーボードのヘッダ/ターミネータを送ります。"
     "データフォーマットのヘッダ/ターミネータで設定してください。"},
    {19986,
     "While an interface through the charger is the one chosen, this conversion carries the "
     "keyboard header and terminator instead: it is saved and sent with a direct link only.",
     "充電器経由のインタフェースを選んでいる間は、この変換でキーボードのヘッダ/ターミネータを"
     "送ります。この変換は直接接続のときだけ保存・送信されます。"},
};

}  // namespace

// CollectRows appends these rows after the sound and tools rows and before the picker, interface
// page and family A page rows. The first row of an id wins, so a number already used by an earlier
// set hides the row here, and a row here hides a later one. TableOf puts a family's rows ahead of
// them all, which lets a family reword a note such as 10250 without touching this array.
// LoadResString passes kResStringLimit with each load, so check a lengthened note against that
// limit.
std::span<const plat::StringEntry> SymbologyPageRows() { return kRows; }

}  // namespace tarnel::strings
