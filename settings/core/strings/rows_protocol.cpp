// Texts of the reader transfers, firmware rewrite and charger commands.
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/string_rows.h"

namespace tarnel::strings {
namespace {

constexpr plat::StringEntry kRows[] = {
    {ids::kConnectFailedRs232c, "Connection failed.\nCheck the connection and try again.", nullptr},
    {ids::kConnectFailedUsb, "Connection failed.\r\nReconnect the USB cable and restart.", nullptr},
    {ids::kConnectFailedBluetooth,
     "Connection failed. \nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     nullptr},
    {ids::kTransmitErrorRs232c,
     "Transmission Error.\nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     nullptr},
    {ids::kTransmitErrorUsb, "Transmission Error.\r\nReconnect the USB cable and restart.",
     nullptr},
    {ids::kTransmitErrorBluetooth,
     "Communication error. \nCheck that the scanner is properly connected to the host unit and "
     "then try it again.",
     nullptr},
    {ids::kScannerNotFound, "The scanner is not found.", "スキャナが見つかりません。"},
    {ids::kInvalidPort, "Invalid port number.", "ポート番号が正しくありません。"},
    {ids::kUpdateNotExecuted, "Update set data was not correctly executed. Try again.", nullptr},
    {ids::kModelNotSupported, "Your model is not supported by this software unit.",
     "この機種は本ソフトウェアではサポートされていません。"},
    {ids::kModelListMissing, "Scanner Model selection file not found.",
     "機種選択ファイルが見つかりません。"},
    {ids::kScannerNotCorrectlySet,
     "The scanner is not correctly set. Reset the scanner by [Set] - [Options].", nullptr},
    {ids::kSettingsMayNotUpdate,
     "Some of the settings you have specified may not be updated successfully. Go to [Set] - "
     "[Options] to get the correct scanner information you need.",
     nullptr},
    {ids::kUpdateCompleted, "Update completed.", nullptr},
    {ids::kAdapterSubstitution,
     "The substitution character of header/terminator is not specified. Check a product number in "
     "the back of the communications adapter (UO) before continuing processing. Processing is "
     "stopped when product number is 617302-0040. Does it continue?",
     nullptr},
    {ids::kAdapterUpdateHint,
     "To update settings to the UO, update data to the Scanner,\r\nenable UO setup, and read the "
     "barcode on the reverse side.",
     nullptr},
    {ids::kBluetoothReconnectHint,
     "Depending on the settings, the connection between the scanner and Bluetooth adapter is "
     "interrupted. \r\nReconnect if the connection is interrupted.",
     nullptr},
    {ids::kUpdateFileInvalid, "Update file is invalid.", nullptr},
    {ids::kBootConnectBluetooth,
     "Connection failed. \r\nCheck that the scanner is correctly configured in its connection and "
     "communication parameters, \r\nand the Bluetooth adapter is correctly configured in its "
     "connection and communication parameters. \r\nThen, try it again.",
     nullptr},
    {ids::kBootConnect,
     "Connection failed. \r\nCheck that there is no abnormality in the scanner settings relative "
     "to its data communication and connection.\r\nThen, try again.",
     "接続できませんでした。\r\nスキャナの通信設定及びスキャナの接続を確認してからやり直してくだ"
     "さい。"},
    {ids::kVerifying, "Hardware is currently in verification.", nullptr},
    {ids::kUpdatingFailedHelp, "Updating failed. \r\nRefer to the HELP.", nullptr},
    {ids::kLoadingFailed, "Loading \"%s\" is failed. ", nullptr},
    {ids::kWritingRom, "Data is now being written in the ROM.\r\n(Do not turn off the scanner.)",
     nullptr},
    {ids::kWritingRomUsb,
     "Data is now being written in the ROM.\r\n(Do not remove the scanner's USB cable.)", nullptr},
    {ids::kUpdatingFailed, "Updating failed.", nullptr},
    {ids::kFirmwareCleared,
     "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     nullptr},
    {ids::kUpdateCompletedVersion, "Update completed.(%s)", nullptr},
    {ids::kReconnectUsbCable,
     "Remove the USB cable.\r\nThen, reconnect the USB cable and press the OK button.", nullptr},
    {ids::kBluetoothDownloadDone,
     "The download of the firmware file is completed. \r\nPlease wait for several minutes until "
     "the system update is over.",
     nullptr},
    {ids::kBluetoothDisconnected,
     "Scanner was disconnected from the Bluetooth adapter.\r\nTry re-connection.", nullptr},
    {ids::kPleaseWait, "Please wait for a while.\r\n(Do not turn off the scanner.)", nullptr},
    {ids::kPleaseWaitUsb, "Please wait for a while.\r\n(Do not remove the scanner's USB cable.)",
     nullptr},
    {ids::kConfirmChargerFirmware, "Is charger firmware to be updated?", nullptr},
    {ids::kConfirmChargerBtModule, "Is charger's Bluetooth module firmware to be updated?",
     nullptr},
    {ids::kChargerNotRecognized,
     "Scanner status is not recognized.\nCheck that the scanner is properly connected to the host "
     "unit and then try it again.",
     nullptr},
    {ids::kConfirmNiMh,
     "Do you change the charger to \"Charger Ni-MH battery charging mode\" ?\nWhen changed, the "
     "communication function (USB or Bluetooth) stops, and disables wireless charging to the "
     "scanner, and the Ni-MH battery in the charger is unconditionally charged for a certain "
     "period of time.",
     nullptr},
    {ids::kConfirmNiMhSure,
     "To return the charger to normal mode, unplug and plug the USB from your PC. \r\nAre you "
     "sure?",
     nullptr},
    {ids::kNiMhFailed,
     "Failed to change to the \"Charger Ni-MH battery charging mode\" due to a communication "
     "error.",
     nullptr},
    {ids::kNiMhDone, "The charger has changed to \"Charger Ni-MH battery charging mode\".",
     nullptr},
    {ids::kChargerDownloadDone,
     "The download of the firmware file is completed.\r\nThe charger did not confirm the write; "
     "check the charger before using it.",
     nullptr},
    {ids::kFirmwareFileTooLarge,
     "The firmware file is larger than the scanner's program area (%s bytes).",
     "ファームウェアファイルがスキャナのプログラム領域（%sバイト）を超えています。"},
    {ids::kNewFirmwarePromptBluetooth,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n    Mode : "
     "Master\r\n    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n "
     "   Stop bit : 1\r\nReboot the scanner and press the OK button within 30 sec.",
     nullptr},
    {ids::kNewFirmwarePromptRs232c,
     "Turn off the scanner.\r\nPress the OK button and reboot the scanner within 30 sec.", nullptr},
    {ids::kNewFirmwarePromptUsb,
     "Remove the USB cable.\r\nThen, reconnect the USB cable and press the OK button within 10 "
     "sec.",
     nullptr},
    {ids::kNewFirmwareFailedHelp,
     "Writng new scanner firmware failed. \r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     nullptr},
    {ids::kNoLoader,
     "Connection failed.\r\nMake sure that the scanner is correctly plugged into the host unit "
     "and then try again.",
     nullptr},
    {ids::kNewFirmwareFailed, "Writng new scanner firmware failed.", nullptr},
    {ids::kNewFirmwareCleared,
     "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     nullptr},
    {ids::kNewFirmwareCompletedVersion, "Writng new scanner firmware completed.(%s)", nullptr},
    {ids::kNewFirmwareCompleted, "Writng new scanner firmware completed.", nullptr},
    {ids::kSendParameter, "Parameter", nullptr},
    {ids::kSendAdfScript, "ADF Script", nullptr},
    {ids::kSendChoiceCaption, "Object", nullptr},
    {ids::kScannerInfoCaption, "Scanner information", "スキャナ情報"},
    {ids::kReflectMenuCaption, "437", nullptr},
    {ids::kReflectMenuText,
     "To reflect the charger settings, scan the following reflect menu QRCode.", nullptr},
    {ids::kConfirmScannerFirmware, "Is scanner firmware to be updated?", nullptr},
    {ids::kSetOnCharger, "Set the scanner on the charger.", nullptr},
    {ids::kBluetoothAdapterForFirmware,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n    "
     "Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n    Stop bit : 1",
     nullptr},
    {ids::kConfirmNewFirmware, "Is new scanner firmware to be written?", nullptr},
};

}  // namespace

std::span<const plat::StringEntry> ProtocolRows() { return kRows; }

}  // namespace tarnel::strings
