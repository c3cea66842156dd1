/*
 * Keeps the wording of the transfer, firmware and charger messages in one constant table and hands
 * that table to the core string code while this file's static objects are initialised. After that,
 * a caller names an id from `pids` and ProtocolText forwards it to the core lookup; the table is
 * not searched here. The overload with arguments takes the same path through the formatting call,
 * for texts with a place to fill in. Both lookups therefore rely on the registration having run
 * first, which holds for code that starts from main.
 */
#include "settings/link/protocol/protocol_strings.h"

#include "settings/core/strings/core_strings.h"

namespace tarnel {
namespace {

using namespace pids;

// A row holds the id, the English text and a Japanese text, or nullptr where there is none; only
// kBootConnect has one. Each constant in `pids` has exactly one row here, and the compiler does
// not check this, so an id added without a row still builds. Adjacent literals join with nothing
// between them, so a space at the end of a piece belongs to the sentence and must survive
// rewrapping. Line breaks are part of the text too, and rows differ in using \n or \r\n. The array
// lives as long as the program, so pointers into it stay valid.
constexpr plat::StringEntry kRows[] = {
    {kConnectFailedRs232c, "Connection failed.\nCheck the connection and try again.", nullptr},
    {kConnectFailedUsb, "Connection failed.\r\nReconnect the USB cable and restart.", nullptr},
    {kConnectFailedBluetooth,
     "Connection failed. \nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     nullptr},
    {kTransmitErrorRs232c,
     "Transmission Error.\nCheck that the scanner is properly connected to the host unit and then "
     "try it again.",
     nullptr},
    {kTransmitErrorUsb, "Transmission Error.\r\nReconnect the USB cable and restart.", nullptr},
    {kTransmitErrorBluetooth,
     "Communication error. \nCheck that the scanner is properly connected to the host unit and "
     "then try it again.",
     nullptr},
    {kScannerNotFound, "The scanner is not found.", nullptr},
    {kInvalidPort, "Invalid port number.", nullptr},
    {kUpdateNotExecuted, "Update set data was not correctly executed. Try again.", nullptr},
    {kModelNotSupported, "Your model is not supported by this software unit.", nullptr},
    {kModelListMissing, "Scanner Model selection file not found.", nullptr},
    {kScannerNotCorrectlySet,
     "The scanner is not correctly set. Reset the scanner by [Set] - [Options].", nullptr},
    {kSettingsMayNotUpdate,
     "Some of the settings you have specified may not be updated successfully. Go to [Set] - "
     "[Options] to get the correct scanner information you need.",
     nullptr},
    {kUpdateCompleted, "Update completed.", nullptr},
    {kAdapterSubstitution,
     "The substitution character of header/terminator is not specified. Check a product number in "
     "the back of the communications adapter (UO) before continuing processing. Processing is "
     "stopped when product number is 318207-0060. Does it continue?",
     nullptr},
    {kAdapterUpdateHint,
     "To update settings to the UO, update data to the Scanner,\r\nenable UO setup, and read the "
     "barcode on the reverse side.",
     nullptr},
    {kBluetoothReconnectHint,
     "Depending on the settings, the connection between the scanner and Bluetooth adapter is "
     "interrupted. \r\nReconnect if the connection is interrupted.",
     nullptr},
    {kUpdateFileInvalid, "Update file is invalid.", nullptr},
    {kBootConnectBluetooth,
     "Connection failed. \r\nCheck that the scanner is correctly configured in its connection and "
     "communication parameters, \r\nand the Bluetooth adapter is correctly configured in its "
     "connection and communication parameters. \r\nThen, try it again.",
     nullptr},
    {kBootConnect,
     "Connection failed. \r\nCheck that there is no abnormality in the scanner settings relative "
     "to its data communication and connection.\r\nThen, try again.",
     "接続できませんでした。\r\nスキャナの通信設定及びスキャナの接続を確認してからやり直してくだ"
     "さい。"},
    {kVerifying, "Hardware is currently in verification.", nullptr},
    {kUpdatingFailedHelp, "Updating failed. \r\nRefer to the HELP.", nullptr},
    {kLoadingFailed, "Loading \"%s\" is failed. ", nullptr},
    {kWritingRom, "Data is now being written in the ROM.\r\n(Do not turn off the scanner.)",
     nullptr},
    {kWritingRomUsb,
     "Data is now being written in the ROM.\r\n(Do not remove the scanner's USB cable.)", nullptr},
    {kUpdatingFailed, "Updating failed.", nullptr},
    {kFirmwareCleared,
     "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     nullptr},
    {kUpdateCompletedVersion, "Update completed.(%s)", nullptr},
    {kReconnectUsbCable,
     "Remove the USB cable.\r\nThen, reconnect the USB cable and press the OK button.", nullptr},
    {kBluetoothDownloadDone,
     "The download of the firmware file is completed. \r\nPlease wait for several minutes until "
     "the system update is over.",
     nullptr},
    {kBluetoothDisconnected,
     "Scanner was disconnected from the Bluetooth adapter.\r\nTry re-connection.", nullptr},
    {kPleaseWait, "Please wait for a while.\r\n(Do not turn off the scanner.)", nullptr},
    {kPleaseWaitUsb, "Please wait for a while.\r\n(Do not remove the scanner's USB cable.)",
     nullptr},
    {kConfirmChargerFirmware, "Is charger firmware to be updated?", nullptr},
    {kConfirmChargerBtModule, "Is charger's Bluetooth module firmware to be updated?", nullptr},
    {kChargerNotRecognized,
     "Scanner status is not recognized.\nCheck that the scanner is properly connected to the host "
     "unit and then try it again.",
     nullptr},
    {kConfirmNiMh,
     "Do you change the charger to \"Charger Ni-MH battery charging mode\" ?\nWhen changed, the "
     "communication function (USB or Bluetooth) stops, and disables wireless charging to the "
     "scanner, and the Ni-MH battery in the charger is unconditionally charged for a certain "
     "period of time.",
     nullptr},
    {kConfirmNiMhSure,
     "To return the charger to normal mode, unplug and plug the USB from your PC. \r\nAre you "
     "sure?",
     nullptr},
    {kNiMhFailed,
     "Failed to change to the \"Charger Ni-MH battery charging mode\" due to a communication "
     "error.",
     nullptr},
    {kNiMhDone, "The charger has changed to \"Charger Ni-MH battery charging mode\".", nullptr},
    {kChargerDownloadDone,
     "The download of the firmware file is completed.\r\nThe charger did not confirm the write; "
     "check the charger before using it.",
     nullptr},
    {kNewFirmwarePromptBluetooth,
     "Set the Bluetooth adapter as described below before starting the operation.\r\n    Mode : "
     "Master\r\n    Transmission speed : 115200\r\n    Parity : NONE\r\n    Data bit : 8\r\n "
     "   Stop bit : 1\r\nReboot the scanner and press the OK button within 30 sec.",
     nullptr},
    {kNewFirmwarePromptRs232c,
     "Turn off the scanner.\r\nPress the OK button and reboot the scanner within 30 sec.", nullptr},
    {kNewFirmwarePromptUsb,
     "Remove the USB cable.\r\nThen, reconnect the USB cable and press the OK button within 10 "
     "sec.",
     nullptr},
    {kNewFirmwareFailedHelp,
     "Writng new scanner firmware failed. \r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     nullptr},
    {kNoLoader,
     "Connection failed.\r\nMake sure that the scanner is correctly plugged into the host unit "
     "and then try again.",
     nullptr},
    {kNewFirmwareFailed, "Writng new scanner firmware failed.", nullptr},
    {kNewFirmwareCleared,
     "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" in the "
     "HELP.",
     nullptr},
    {kNewFirmwareCompletedVersion, "Writng new scanner firmware completed.(%s)", nullptr},
    {kNewFirmwareCompleted, "Writng new scanner firmware completed.", nullptr},
    {kSendParameter, "Parameter", nullptr},
    {kSendAdfScript, "ADF Script", nullptr},
    {kSendChoiceCaption, "Object", nullptr},
    {kScannerInfoCaption, "Scanner information", nullptr},
    {kReflectMenuCaption, "437", nullptr},
    {kReflectMenuText, "To reflect the charger settings, scan the following reflect menu QRCode.",
     nullptr},
};

// The variable exists to give the registration call a place at namespace scope; its value is not
// read, hence maybe_unused. kRows is constexpr and so is complete before this call runs. The order
// between source files is unspecified, so a static initialiser elsewhere that asks for one of
// these texts may run before the rows are registered. If this code is linked from a static
// library, the linker takes it in only when something refers to a symbol defined here, such as
// ProtocolText.
[[maybe_unused]] const bool kRegistered = RegisterStringRows(kRows);

}  // namespace

// Any id is passed on, not just those in `pids`, and the outcome for an unknown one is left to
// LoadResString. No arguments go along, so this form suits the texts without a %s.
std::string ProtocolText(int id) { return LoadResString(id); }

// The strings in `args` belong to the caller's braced list and last until the full calling
// expression ends, which is enough because the result is returned by value. For example,
// ProtocolText(kLoadingFailed, {"a.bin"}) asks for id 10671, whose text has one %s, with a list of
// one string. An empty pair of braces as second argument still selects this overload, with a list
// of no strings.
std::string ProtocolText(int id, std::initializer_list<std::string> args) {
  return FormatResString(id, args);
}

}  // namespace tarnel
