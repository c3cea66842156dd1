// Texts of the reader tools.
#include "settings/core/strings/string_rows.h"
#include "settings/core/strings/tools_ids.h"

namespace tarnel::strings {
namespace {

// Placeholders are filled in order, and both languages get the same arguments. In
// kToolPictureSizeMismatch the first %s is the size received and the second the camera's size, so
// a translation must keep that order: swapped, it would report the two sizes the wrong way round.
// The set-up instructions exist in pairs for RS-232C, USB and Bluetooth, where the None variant
// differs only in also allowing no terminator. A change to the speed of 115200, say, therefore
// touches four rows, each in two languages.
constexpr plat::StringEntry kRows[] = {
    {ids::kToolCancel, "CANCEL", "キャンセル"},
    {ids::kToolTerminalClose, "Close", "閉じる"},
    {ids::kToolKeyboard, "Keyboard", "キーボード"},
    {ids::kToolConnectedTo, "Connected to %s", "%sに接続中"},
    {ids::kToolNotConnectable, "Not connectable to %s", "%sに接続できません"},
    {ids::kToolImageType, "Image type", "画像形式"},
    {ids::kToolImageSize, "Image size", "画像サイズ"},
    {ids::kToolRangeSelection, "Range selection", "範囲選択"},
    {ids::kToolRangeFull, "Full", "全体"},
    {ids::kToolRangeCenter, "Center", "中央"},
    {ids::kToolThumbnailChoice, "With or without thumbnail", "サムネイルの有無"},
    {ids::kToolThumbnailWithout, "Without", "なし"},
    {ids::kToolThumbnailImage, "Thumbnail image", "サムネイル画像"},
    {ids::kToolTransmission, "Image data transmission processing", "画像データ送信処理"},
    {ids::kToolStart, "Start", "開始"},
    {ids::kToolCaptureImage, "Capture Image", "取込み画像"},
    {ids::kToolCaptureSaved, "Saving a capture image completed.",
     "取込み画像の保存が完了しました。"},
    {ids::kToolCaptureFailed, "Saving a capture image failed.", "取込み画像の保存に失敗しました。"},
    {ids::kToolPictureSizeMismatch,
     "The picture received is %s pixels, but this model's camera takes %s pixels.\r\n"
     "The picture was not saved.",
     "受信した画像のサイズ (%s) がこの機種のカメラのサイズ (%s) と一致しません。\r\n"
     "画像は保存しませんでした。"},
    {ids::kToolTerminalHint,
     "Read a code with the reader: what the reader sends is shown here, control characters "
     "in brackets.",
     "リーダでコードを読み取ってください。リーダが送信したデータがここに表示されます"
     "（制御文字は [ ] で囲んで表示します）。"},
    {ids::kToolTerminalKeyboardHint,
     "Read a code with the reader: the keys the reader types are shown here.",
     "リーダでコードを読み取ってください。リーダが入力したキーがここに表示されます。"},
    {ids::kToolInstructionRs232c,
     "Set the scanner as described below before starting the operation.\r\n"
     "    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n"
     "    Stop bit : 1\r\n    Header : NONE\r\n    Terminator : CR",
     "操作を始める前に、スキャナを次のように設定してください。\r\n"
     "    通信速度 : 115200\r\n    パリティ : なし\r\n    データビット : 8\r\n"
     "    ストップビット : 1\r\n    ヘッダ : なし\r\n    ターミネータ : CR"},
    {ids::kToolInstructionUsb,
     "Set the scanner as described below before starting the operation.\r\n"
     "    Header : NONE\r\n    Terminator : CR",
     "操作を始める前に、スキャナを次のように設定してください。\r\n"
     "    ヘッダ : なし\r\n    ターミネータ : CR"},
    {ids::kToolNotAFileName, "\"%s\" cannot be chosen as a file name.",
     "\"%s\"はファイル名に選べません。"},
    {ids::kToolNeedTwelveHex, "Please input a hexadecimal number of 12 digits.",
     "12桁の16進数を入力してください。"},
    {ids::kToolNeedName, "Please input an alphanumeric character of  1-16 digits.",
     "1～16桁の英数字を入力してください。"},
    {ids::kToolNeedSixteenDigits, "Please input a 16-digit number.",
     "16桁の数字を入力してください。"},
    {ids::kToolLabelPrint, "Print", "印刷"},
    {ids::kToolLabelAdapterNumber, "UO41 number (16 digits)", "UO41の番号（16桁の数字）"},
    {ids::kToolLabelAddress, "Bluetooth address (12 hexadecimal digits)",
     "Bluetoothアドレス（12桁の16進数）"},
    {ids::kToolLabelLocalName, "Local name (up to 16 characters)", "ローカルネーム（16文字以内）"},
    {ids::kToolLabelCopy, "Copy", "コピー"},
    {ids::kToolPrintConnectLabel, "Print Connect Label", "接続ラベル印刷"},
    {ids::kToolInstructionBluetooth,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n"
     "    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n"
     "    Stop bit : 1\r\n\r\n"
     "Set the scanner as described below before starting the operation.\r\n"
     "    Header : NONE\r\n    Terminator : CR",
     "操作を始める前に、Bluetoothアダプタを次のように設定してください。\r\n"
     "    通信速度 : 115200\r\n    パリティ : なし\r\n    データビット : 8\r\n"
     "    ストップビット : 1\r\n\r\n"
     "操作を始める前に、スキャナを次のように設定してください。\r\n"
     "    ヘッダ : なし\r\n    ターミネータ : CR"},
    {ids::kToolExplainCentral,
     "<Master>\r\nSelect this mode when you want to use the scanner as a master device. In this "
     "mode, the scanner acts as a master and searches for a slave to connect from its Bluetooth "
     "address or local name.",
     "<マスタ>\r\nスキャナをマスタとして使うときに選びます。このモードでは、スキャナはBluetooth"
     "アドレスまたはローカルネームから接続するスレーブを探します。"},
    {ids::kToolExplainPeripheral,
     "<Slave>\r\nSelect this mode when you want to use the scanner as a slave device. In this "
     "mode, the scanner acts as a slave and waits for the master to connect to it.",
     "<スレーブ>\r\nスキャナをスレーブとして使うときに選びます。このモードでは、スキャナは"
     "マスタからの接続を待ちます。"},
    {ids::kToolBtRoleNotHere,
     "The master or slave mode, the destination and the waiting time apply when the scanner "
     "connects to a Windows PC, an Android device or an iPhone/iPad: choose that destination "
     "on the Bluetooth page to set them.",
     "マスタ/スレーブ、接続先、待ち時間は、スキャナがWindows PC、Android機器、iPhone/iPadに"
     "接続するときの設定です。設定するときは、Bluetoothページでその接続先を選んでください。"},
    {ids::kToolExplainAddress,
     "<Address>\r\nYou can connect a slave by specifying a Bluetooth address. Enter a 12-digit "
     "hexadecimal number.\r\nExample)1234567890AB",
     "<アドレス>\r\nBluetoothアドレスを指定してスレーブに接続できます。12桁の16進数を入力して"
     "ください。\r\n例)1234567890AB"},
    {ids::kToolExplainLocalName,
     "<Local name>\r\nYou can connect a slave by specifying a local name. Enter an alphanumeric "
     "character of less than 16 digits.",
     "<ローカルネーム>\r\nローカルネームを指定してスレーブに接続できます。16桁以下の英数字を"
     "入力してください。"},
    {ids::kToolJpegQuality, "JPEG quality", "JPEG画質"},
    {ids::kToolPreview, "Preview", "プレビュー"},
    {ids::kToolA4Paper,
     "Use A4 size paper or larger and print with a scale factor of 100% or higher.",
     "A4サイズ以上の用紙を使い、100%以上の倍率で印刷してください。"},
    {ids::kToolInstructionRs232cNone,
     "Set the scanner as described below before starting the operation.\r\n"
     "    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n"
     "    Stop bit : 1\r\n    Header : NONE\r\n    Terminator : CR or None",
     "操作を始める前に、スキャナを次のように設定してください。\r\n"
     "    通信速度 : 115200\r\n    パリティ : なし\r\n    データビット : 8\r\n"
     "    ストップビット : 1\r\n    ヘッダ : なし\r\n    ターミネータ : CRまたはなし"},
    {ids::kToolInstructionUsbNone,
     "Set the scanner as described below before starting the operation.\r\n"
     "    Header : NONE\r\n    Terminator : CR or None",
     "操作を始める前に、スキャナを次のように設定してください。\r\n"
     "    ヘッダ : なし\r\n    ターミネータ : CRまたはなし"},
    {ids::kToolInstructionBluetoothNone,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n"
     "    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n"
     "    Stop bit : 1\r\n\r\n"
     "Set the scanner as described below before starting the operation.\r\n"
     "    Header : NONE\r\n    Terminator : CR or None",
     "操作を始める前に、Bluetoothアダプタを次のように設定してください。\r\n"
     "    通信速度 : 115200\r\n    パリティ : なし\r\n    データビット : 8\r\n"
     "    ストップビット : 1\r\n\r\n"
     "操作を始める前に、スキャナを次のように設定してください。\r\n"
     "    ヘッダ : なし\r\n    ターミネータ : CRまたはなし"},
    {ids::kToolScanSucceed, "Scan succeed", "読取り成功"},
    {ids::kToolScanFail, "Scan fail", "読取り失敗"},
    {ids::kToolScanResult, "Scan result", "読取り結果"},
    {ids::kToolExplainStealth,
     "<Stelth mode>\r\nBluetooth device (master) searches scanner, it cannot discover scanner.",
     "<ステルスモード>\r\nBluetooth機器(マスタ)がスキャナを検索しても、スキャナは見つかりません。"},
    {ids::kToolSoftTrigger, "Image Capturing", "画像取込み"},
    {ids::kToolBtKeyboardTimer, "Virtual keyboard timer", "仮想キーボードタイマ"},
    {ids::kToolBt250ms, "250ms", "250ms"},
    {ids::kToolBt500ms, "500ms", "500ms"},
};

}  // namespace

// TableOf copies these rows into a table once for each set of family rows, keyed by the address
// and size of that set, and keeps the table afterwards. The array is constant, so the kept copies
// cannot fall out of step with it. To give a tools text another wording for a while, put a
// ScopedStringRows over it: TableFor asks the newest scope first, and an overlay answers only the
// ids it holds, so the other tools texts still come from the table beneath.
std::span<const plat::StringEntry> ToolsRows() { return kRows; }

}  // namespace tarnel::strings
