/*
 * Gives names to the numeric string ids and declares the two lookups that turn an id into text.
 * The constants carry no wording: that sits in a table in the matching source file, so adding a
 * message takes both a constant here and a row there.
 */
#pragma once
// Texts of the reader transfers, firmware rewrite and charger commands.
#include <initializer_list>
#include <span>
#include <string>

#include "platform/string_table.h"

namespace tarnel {

namespace pids {
// Connection and transmission failures have one id per kind of link because the advice differs;
// the USB texts, for instance, ask for the cable to be reconnected. Nothing here picks among them,
// so the caller chooses by the link in use.
inline constexpr int kConnectFailedRs232c = 10027;
inline constexpr int kConnectFailedUsb = 10708;
inline constexpr int kConnectFailedBluetooth = 11030;
inline constexpr int kTransmitErrorRs232c = 10060;
inline constexpr int kTransmitErrorUsb = 10710;
inline constexpr int kTransmitErrorBluetooth = 11031;
inline constexpr int kScannerNotFound = 12153;
inline constexpr int kInvalidPort = 10030;
inline constexpr int kUpdateNotExecuted = 10659;
inline constexpr int kModelNotSupported = 10583;
inline constexpr int kModelListMissing = 10414;
inline constexpr int kScannerNotCorrectlySet = 10600;
inline constexpr int kSettingsMayNotUpdate = 10948;
inline constexpr int kUpdateCompleted = 10061;
inline constexpr int kAdapterSubstitution = 11211;
inline constexpr int kAdapterUpdateHint = 11197;
inline constexpr int kBluetoothReconnectHint = 11223;
inline constexpr int kUpdateFileInvalid = 10044;
inline constexpr int kBootConnectBluetooth = 11033;
inline constexpr int kBootConnect = 10679;
inline constexpr int kVerifying = 10680;
inline constexpr int kUpdatingFailedHelp = 10681;
inline constexpr int kLoadingFailed = 10671;
inline constexpr int kWritingRom = 10682;
inline constexpr int kWritingRomUsb = 10712;
inline constexpr int kUpdatingFailed = 10684;
inline constexpr int kFirmwareCleared = 10683;
// This text has a %s in brackets for the version; kUpdateCompleted is the form without one.
inline constexpr int kUpdateCompletedVersion = 10947;
inline constexpr int kReconnectUsbCable = 11199;
inline constexpr int kBluetoothDownloadDone = 11905;
inline constexpr int kBluetoothDisconnected = 10976;
inline constexpr int kPleaseWait = 10660;
inline constexpr int kPleaseWaitUsb = 10711;
inline constexpr int kConfirmChargerFirmware = 12088;
inline constexpr int kConfirmChargerBtModule = 12138;
inline constexpr int kChargerNotRecognized = 10059;
inline constexpr int kConfirmNiMh = 12175;
inline constexpr int kConfirmNiMhSure = 12176;
inline constexpr int kNiMhFailed = 12178;
inline constexpr int kNiMhDone = 12177;
inline constexpr int kNewFirmwarePromptBluetooth = 11021;
// The ids marked as ours run from 19001 to 19003, clear of the highest other id here, 12178; a new
// one must not repeat a number.
inline constexpr int kNewFirmwarePromptRs232c = 19002;  // ours: the text has no id of its own
inline constexpr int kNewFirmwarePromptUsb = 19003;     // ours
inline constexpr int kNewFirmwareFailedHelp = 10696;
inline constexpr int kNoLoader = 10695;
inline constexpr int kNewFirmwareFailed = 10697;
// The wording equals that of kFirmwareCleared, but a separate id lets either change alone.
inline constexpr int kNewFirmwareCleared = 10698;
inline constexpr int kNewFirmwareCompletedVersion = 10950;
inline constexpr int kNewFirmwareCompleted = 10699;
inline constexpr int kChargerDownloadDone = 19001;  // ours: charger did not confirm the write
inline constexpr int kSendParameter = 11218;
inline constexpr int kSendAdfScript = 11219;
inline constexpr int kSendChoiceCaption = 11224;
inline constexpr int kScannerInfoCaption = 10599;
inline constexpr int kReflectMenuCaption = 10214;
inline constexpr int kReflectMenuText = 12142;
}  // namespace pids

// The library's text for `id` in the library's language.
std::string ProtocolText(int id);
// Pass one string for each %s in the text: kLoadingFailed, kUpdateCompletedVersion and
// kNewFirmwareCompletedVersion have one each, the other texts none.
std::string ProtocolText(int id, std::initializer_list<std::string> args);

}  // namespace tarnel
