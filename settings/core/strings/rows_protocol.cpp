// Texts of the reader transfers, firmware rewrite and charger commands.
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

// Holds the English and Japanese messages shown around connecting to a scanner, sending settings,
// rewriting firmware and switching the charger's mode. Rows are keyed by the named constants of
// the ids namespace, so the numbers can't be seen here and the row order says nothing about them.
// Several situations have one row per interface, because the remedy differs between RS-232C, USB
// and Bluetooth; the code that reports the situation has to pick the id that fits the link in use.
// ProtocolRows exposes the finished table as a read-only view, and the texts with %s still need
// their values filled in after the lookup.
constexpr plat::StringEntry kRows[] = {
    {ids::kConnectFailedRs232c, "Connection failed.\nCheck the connection and try again.",
     "接続に失敗しました。\n接続を確認して、もう一度実行してください。"},
    {ids::kConnectFailedUsb, "Connection failed.\r\nReconnect the USB cable and restart.",
     "接続に失敗しました。\r\nUSBケーブルを接続し直して、再起動してください。"},
    {ids::kConnectFailedBluetooth,
     "Connection failed. \nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     "接続に失敗しました。\nスキャナがホスト機器に正しく接続されていることを確認して、もう一度実行"
     "してください。"},
    {ids::kTransmitErrorRs232c,
     "Transmission Error.\nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     "送信エラーです。\nスキャナがホスト機器に正しく接続されていることを確認して、もう一度実行して"
     "ください。"},
    {ids::kTransmitErrorUsb, "Transmission Error.\r\nReconnect the USB cable and restart.",
     "送信エラーです。\r\nUSBケーブルを接続し直して、再起動してください。"},
    {ids::kTransmitErrorBluetooth,
     "Communication error. \nCheck that the scanner is properly connected to the host unit and "
     "then try it again.",
     "通信エラーです。\nスキャナがホスト機器に正しく接続されていることを確認して、もう一度実行して"
     "ください。"},
    {ids::kScannerNotFound, "The scanner is not found.", "スキャナが見つかりません。"},
    {ids::kInvalidPort, "Invalid port number.", "ポート番号が正しくありません。"},
    {ids::kUpdateNotExecuted, "Update set data was not correctly executed. Try again.",
     "設定データの更新が正しく実行されませんでした。もう一度実行してください。"},
    {ids::kModelNotSupported, "Your model is not supported by this software unit.",
     "この機種は本ソフトウェアではサポートされていません。"},
    {ids::kModelListMissing, "Scanner Model selection file not found.",
     "機種選択ファイルが見つかりません。"},
    {ids::kModelListUnreadable, "Scanner Model selection file cannot be read.",
     "機種選択ファイルを読み込めません。"},
    {ids::kScannerNotCorrectlySet,
     "The scanner is not correctly set. Reset the scanner by [Set] - [Options].",
     "スキャナが正しく設定されていません。[設定] - [オプション]でスキャナを再設定してください。"},
    {ids::kSettingsMayNotUpdate,
     "Some of the settings you have specified may not be updated successfully. Go to [Set] - "
     "[Options] to get the correct scanner information you need.",
     "指定した設定の一部が正しく更新されていない可能性があります。[設定] - "
     "[オプション]で正しいスキャナ情報を取得してください。"},
    {ids::kUpdateCompleted, "Update completed.", "更新が完了しました。"},
    {ids::kAdapterSubstitution,
     "The substitution character of header/terminator is not specified. Check a product number in "
     "the back of the communications adapter (UO) before continuing processing. Processing is "
     "stopped when product number is 617302-0040. Does it continue?",
     "ヘッダ/"
     "ターミネータの置換文字が指定されていません。処理を続ける前に、通信アダプタ(UO)"
     "の裏面の製品番号を確認してください。製品番号が617302-"
     "0040の場合は処理を中止します。続行しますか？"},
    {ids::kAdapterUpdateHint,
     "To update settings to the UO, update data to the Scanner,\r\nenable UO setup, and read the "
     "barcode on the reverse side.",
     "UOに設定を更新するには、スキャナにデータを更新し、\r\nUOのセットアップを有効にして、裏面のバ"
     "ーコードを読み取ってください。"},
    {ids::kBluetoothReconnectHint,
     "Depending on the settings, the connection between the scanner and Bluetooth adapter is "
     "interrupted. \r\nReconnect if the connection is interrupted.",
     "設定によっては、スキャナとBluetoothアダプタの接続が切断されます。\r\n切断された場合は再接続し"
     "てください。"},
    {ids::kUpdateFileInvalid, "Update file is invalid.", "更新ファイルが無効です。"},
    {ids::kBootConnectBluetooth,
     "Connection failed. \r\nCheck that the scanner is correctly configured in its connection and "
     "communication parameters, \r\nand the Bluetooth adapter is correctly configured in its "
     "connection and communication parameters. \r\nThen, try it again.",
     "接続に失敗しました。\r\nスキャナの接続設定と通信パラメータが正しいこと、\r\nBluetoothアダプタ"
     "の接続設定と通信パラメータが正しいことを確認してください。\r\nその後、もう一度実行してくださ"
     "い。"},
    {ids::kBootConnect,
     "Connection failed. \r\nCheck that there is no abnormality in the scanner settings relative "
     "to its data communication and connection.\r\nThen, try again.",
     "接続できませんでした。\r\nスキャナの通信設定及びスキャナの接続を確認してからやり直してくだ"
     "さい。"},
    {ids::kVerifying, "Hardware is currently in verification.", "ハードウェアを検証しています。"},
    {ids::kUpdatingFailedHelp, "Updating failed. \r\nRefer to the HELP.",
     "更新に失敗しました。\r\nヘルプを参照してください。"},
    {ids::kLoadingFailed, "Loading \"%s\" is failed. ", "\"%s\"の読み込みに失敗しました。"},
    {ids::kWritingRom, "Data is now being written in the ROM.\r\n(Do not turn off the scanner.)",
     "ROMにデータを書き込んでいます。\r\n(スキャナの電源を切らないでください。)"},
    {ids::kWritingRomUsb,
     "Data is now being written in the ROM.\r\n(Do not remove the scanner's USB cable.)",
     "ROMにデータを書き込んでいます。\r\n(スキャナのUSBケーブルを抜かないでください。)"},
    {ids::kUpdatingFailed, "Updating failed.", "更新に失敗しました。"},
    {ids::kFirmwareCleared,
     "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     "スキャナのファームウェアプログラムが消去されました。\r\nヘルプの「スキャナファームウェアの更"
     "新」を参照してください。"},
    {ids::kUpdateCompletedVersion, "Update completed.(%s)", "更新が完了しました。(%s)"},
    {ids::kReconnectUsbCable,
     "Remove the USB cable.\r\nThen, reconnect the USB cable and press the OK button.",
     "USBケーブルを抜いてください。\r\nその後、USBケーブルを接続し直して、OKボタンを押してください"
     "。"},
    {ids::kBluetoothDownloadDone,
     "The download of the firmware file is completed. \r\nPlease wait for several minutes until "
     "the system update is over.",
     "ファームウェアファイルのダウンロードが完了しました。\r\nシステムの更新が終わるまで数分お待ち"
     "ください。"},
    {ids::kBluetoothDisconnected,
     "Scanner was disconnected from the Bluetooth adapter.\r\nTry re-connection.",
     "スキャナとBluetoothアダプタの接続が切断されました。\r\n再接続してください。"},
    {ids::kPleaseWait, "Please wait for a while.\r\n(Do not turn off the scanner.)",
     "しばらくお待ちください。\r\n(スキャナの電源を切らないでください。)"},
    {ids::kPleaseWaitUsb, "Please wait for a while.\r\n(Do not remove the scanner's USB cable.)",
     "しばらくお待ちください。\r\n(スキャナのUSBケーブルを抜かないでください。)"},
    {ids::kConfirmChargerFirmware, "Is charger firmware to be updated?",
     "充電器のファームウェアを更新しますか？"},
    {ids::kConfirmChargerBtModule, "Is charger's Bluetooth module firmware to be updated?",
     "充電器のBluetoothモジュールのファームウェアを更新しますか？"},
    {ids::kChargerNotRecognized,
     "Scanner status is not recognized.\nCheck that the scanner is properly connected to the host "
     "unit and then try it again.",
     "スキャナの状態を認識できません。\nスキャナがホスト機器に正しく接続されていることを確認して、"
     "もう一度実行してください。"},
    {ids::kConfirmNiMh,
     "Do you change the charger to \"Charger Ni-MH battery charging mode\" ?\nWhen changed, the "
     "communication function (USB or Bluetooth) stops, and disables wireless charging to the "
     "scanner, and the Ni-MH battery in the charger is unconditionally charged for a certain "
     "period of time.",
     "充電器を「充電器Ni-MH電池充電モード」に変更しますか？\n変更すると、通信機能("
     "USBまたはBluetooth)が停止し、スキャナへのワイヤレス充電が無効になり、充電器内のNi-"
     "MH電池が一定時間無条件に充電されます。"},
    {ids::kConfirmNiMhSure,
     "To return the charger to normal mode, unplug and plug the USB from your PC. \r\nAre you "
     "sure?",
     "充電器を通常モードに戻すには、PCのUSBを抜き差ししてください。\r\nよろしいですか？"},
    {ids::kNiMhFailed,
     "Failed to change to the \"Charger Ni-MH battery charging mode\" due to a communication "
     "error.",
     "通信エラーのため、「充電器Ni-MH電池充電モード」に変更できませんでした。"},
    {ids::kNiMhDone, "The charger has changed to \"Charger Ni-MH battery charging mode\".",
     "充電器が「充電器Ni-MH電池充電モード」に変更されました。"},
    {ids::kChargerDownloadDone,
     "The download of the firmware file is completed.\r\nThe charger did not confirm the write; "
     "check the charger before using it.",
     "ファームウェアファイルのダウンロードが完了しました。\r\n充電器から書き込みの確認がありません"
     "でした。使用する前に充電器を確認してください。"},
    {ids::kConfirmModelConversion,
     "Before the update the scanner's model is converted to \"%s\", which returns its "
     "settings to factory default.\r\nIts present settings are saved in \"%s\" and written "
     "back afterwards.\r\nDo you wish to continue?",
     "更新の前にスキャナの機種を\"%s\"に変換します。変換で設定は工場出荷時に戻ります。\r\n"
     "現在の設定を\"%s\"に保存し、変換後に書き戻します。\r\n続行しますか？"},
    {ids::kConversionSettingsLost,
     "Connection with the scanner is lost due to some problem.\r\nThe scanner's settings are "
     "reset to factory default.\r\nIts settings before the conversion are saved in \"%s\".",
     "何らかの原因でスキャナとの接続が切れました。\r\nスキャナの設定は工場出荷時に戻っています。"
     "\r\n変換前の設定は\"%s\"に保存されています。"},
    {ids::kConversionNotSaved,
     "The scanner's settings could not be saved in the data folder.\r\nIts model is not "
     "converted and the firmware is not updated.",
     "スキャナの設定をデータフォルダに保存できませんでした。\r\n機種の変換とファームウェアの更新は"
     "行いません。"},
    {ids::kNoRewriteCommand, "The firmware of this scanner cannot be updated over this interface.",
     "このインターフェースではこのスキャナのファームウェアを更新できません。"},
    {ids::kFirmwareFileTooLarge,
     "The firmware file is larger than the scanner's program area (%s bytes).",
     "ファームウェアファイルがスキャナのプログラム領域（%sバイト）を超えています。"},
    {ids::kNewFirmwarePromptBluetooth,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n    Mode : "
     "Master\r\n    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n "
     "   Stop bit : 1\r\nReboot the scanner and press the OK button within 30 sec.",
     "操作を始める前に、Bluetoothアダプタを次のように設定してください。\r\n    モード : マスタ\r\n "
     "   通信速度 : 115200\r\n    パリティ : NONE\r\n    データビット : 8\r\n    ストップビット : "
     "1\r\nスキャナを再起動し、30秒以内にOKボタンを押してください。"},
    {ids::kNewFirmwarePromptRs232c,
     "Turn off the scanner.\r\nPress the OK button and reboot the scanner within 30 sec.",
     "スキャナの電源を切ってください。\r\nOKボタンを押して、30秒以内にスキャナを再起動してください"
     "。"},
    {ids::kNewFirmwarePromptUsb,
     "Remove the USB cable.\r\nThen, reconnect the USB cable and press the OK button within 10 "
     "sec.",
     "USBケーブルを抜いてください。\r\nその後、USBケーブルを接続し直して、10秒以内にOKボタンを押し"
     "てください。"},
    {ids::kNewFirmwareFailedHelp,
     "Writng new scanner firmware failed. \r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     "新しいスキャナファームウェアの書き込みに失敗しました。\r\nヘルプの「スキャナファームウェアの"
     "更新」を参照してください。"},
    {ids::kNoLoader,
     "Connection failed.\r\nMake sure that the scanner is correctly plugged into the host unit "
     "and then try again.",
     "接続に失敗しました。\r\nスキャナがホスト機器に正しく接続されていることを確認して、もう一度実"
     "行してください。"},
    {ids::kNewFirmwareFailed, "Writng new scanner firmware failed.",
     "新しいスキャナファームウェアの書き込みに失敗しました。"},
    {ids::kNewFirmwareCleared,
     "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     "スキャナのファームウェアプログラムが消去されました。\r\nヘルプの「スキャナファームウェアの更"
     "新」を参照してください。"},
    {ids::kNewFirmwareCompletedVersion, "Writng new scanner firmware completed.(%s)",
     "新しいスキャナファームウェアの書き込みが完了しました。(%s)"},
    {ids::kNewFirmwareCompleted, "Writng new scanner firmware completed.",
     "新しいスキャナファームウェアの書き込みが完了しました。"},
    {ids::kSendParameter, "Parameter", "パラメータ"},
    {ids::kSendAdfScript, "ADF Script", "ADFスクリプト"},
    {ids::kSendChoiceCaption, "Object", "対象"},
    {ids::kScannerInfoCaption, "Scanner information", "スキャナ情報"},
    // The English blanks line up the labels in the English font; blanks do
    // not line up Japanese names, which stand as they are.
    {ids::kInfoProductLabel, "Product name        : ", "製品名 : "},
    {ids::kInfoFirmwareLabel, "Firmware Version   : ", "ファームウェアバージョン : "},
    {ids::kInfoParameterLabel, "Parameter Version  : ", "パラメータバージョン : "},
    {ids::kInfoSerialLabel, "Serial Number        : ", "シリアル番号 : "},
    {ids::kReflectMenuCaption, "437", nullptr},
    {ids::kReflectMenuText,
     "To reflect the charger settings, scan the following reflect menu QRCode.",
     "充電器の設定を反映するには、次の反映メニューのQRコードを読み取ってください。"},
    {ids::kConfirmScannerFirmware, "Is scanner firmware to be updated?",
     "スキャナのファームウェアを更新しますか？"},
    {ids::kSetOnCharger, "Set the scanner on the charger.", "スキャナを充電器に置いてください。"},
    {ids::kBluetoothAdapterForFirmware,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n    "
     "Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n    Stop bit : 1",
     "操作を始める前に、Bluetoothアダプタを次のように設定してください。\r\n    通信速度 : "
     "115200\r\n    パリティ : NONE\r\n    データビット : 8\r\n    ストップビット : 1"},
    {ids::kConfirmNewFirmware, "Is new scanner firmware to be written?",
     "新しいスキャナファームウェアを書き込みますか？"},
};

}  // namespace

// Returns a view of static data, valid for the whole run, whose length follows the array. Long
// texts are cut at arbitrary points in the source, so a search for a whole phrase may fail: the
// Japanese text of kAdapterSubstitution has its product number split across two literals. Blanks
// at a cut matter too. In kNewFirmwarePromptBluetooth one literal ends with \r\n and one blank and
// the next begins with three, which together give the four-blank indent of the "Stop bit" line.
// The waiting times are part of the wording, 30 sec for Bluetooth and RS-232C but 10 sec for USB,
// so they must agree with the timeouts in the code that waits.
std::span<const plat::StringEntry> ProtocolRows() { return kRows; }

}  // namespace tarnel::strings
