/*
 * Names the texts shown while settings, firmware and charger commands are transferred, from one
 * macro list that yields both the constants and an array of their numbers. Several messages exist
 * once per link type, and the caller has to pick the one for the link in use. Their numbers follow
 * no common step: the failed connection is 10027, 10708 and 11030 for RS-232C, USB and Bluetooth,
 * the transmit error 10060, 10710 and 11031. One must therefore be chosen by name and not worked
 * out from another. Remarks inside the list have to be block comments, since a line comment would
 * run on over the backslash and swallow the entries after it.
 */
#pragma once
// Texts of the reader transfers, firmware rewrite and charger commands.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_PROTOCOL_TEXT_IDS(X) \
  X(kConnectFailedRs232c, 10027) \
  X(kConnectFailedUsb, 10708) \
  X(kConnectFailedBluetooth, 11030) \
  X(kTransmitErrorRs232c, 10060) \
  X(kTransmitErrorUsb, 10710) \
  X(kTransmitErrorBluetooth, 11031) \
  X(kScannerNotFound, 12153) \
  X(kInvalidPort, 10030) \
  X(kUpdateNotExecuted, 10659) \
  X(kModelNotSupported, 10583) \
  X(kModelListMissing, 10414) \
  X(kScannerNotCorrectlySet, 10600) \
  X(kSettingsMayNotUpdate, 10948) \
  X(kUpdateCompleted, 10061) \
  X(kAdapterSubstitution, 11211) \
  X(kAdapterUpdateHint, 11197) \
  X(kBluetoothReconnectHint, 11223) \
  X(kUpdateFileInvalid, 10044) \
  X(kBootConnectBluetooth, 11033) \
  X(kBootConnect, 10679) \
  X(kVerifying, 10680) \
  X(kUpdatingFailedHelp, 10681) \
  X(kLoadingFailed, 10671) \
  X(kWritingRom, 10682) \
  X(kWritingRomUsb, 10712) \
  X(kUpdatingFailed, 10684) \
  X(kFirmwareCleared, 10683) \
  X(kUpdateCompletedVersion, 10947) \
  X(kReconnectUsbCable, 11199) \
  X(kBluetoothDownloadDone, 11905) \
  X(kBluetoothDisconnected, 10976) \
  X(kPleaseWait, 10660) \
  X(kPleaseWaitUsb, 10711) \
  X(kConfirmChargerFirmware, 12088) \
  X(kConfirmChargerBtModule, 12138) \
  X(kChargerNotRecognized, 10059) \
  X(kConfirmNiMh, 12175) \
  X(kConfirmNiMhSure, 12176) \
  X(kNiMhFailed, 12178) \
  X(kNiMhDone, 12177) \
  X(kNewFirmwarePromptBluetooth, 11021) \
  X(kNewFirmwarePromptRs232c, 10693) \
  X(kNewFirmwarePromptUsb, 10707) \
  X(kNewFirmwareFailedHelp, 10696) \
  X(kNoLoader, 10695) \
  X(kNewFirmwareFailed, 10697) \
  X(kNewFirmwareCleared, 10698) \
  X(kNewFirmwareCompletedVersion, 10950) \
  X(kNewFirmwareCompleted, 10699) \
  X(kChargerDownloadDone, 19001) /* ours */ \
  X(kFirmwareFileTooLarge, 19004) /* ours */ \
  X(kConfirmModelConversion, 19005) /* ours */ \
  X(kConversionSettingsLost, 19006) /* ours */ \
  X(kNoRewriteCommand, 19007) /* ours */ \
  X(kConversionNotSaved, 19008) /* ours */ \
  X(kModelListUnreadable, 19009) /* ours */ \
  X(kSendParameter, 11218) \
  X(kSendAdfScript, 11219) \
  X(kSendChoiceCaption, 11224) \
  X(kScannerInfoCaption, 10599) \
  X(kReflectMenuCaption, 10214) \
  X(kReflectMenuText, 12142) \
  X(kConfirmScannerFirmware, 10418) \
  X(kSetOnCharger, 12173) \
  X(kBluetoothAdapterForFirmware, 11032) \
  X(kConfirmNewFirmware, 10704) \
  X(kInfoProductLabel, 90400) /* ours: the Scanner information labels */ \
  X(kInfoFirmwareLabel, 90401) \
  X(kInfoParameterLabel, 90402) \
  X(kInfoSerialLabel, 90403)
// clang-format on

namespace tarnel::ids {
// These constants belong to tarnel::ids itself, while tarnel::ids::b declares its own
// kBluetoothDownloadDone. Code inside namespace b that writes the bare name gets 71817, and code
// in tarnel::ids gets 11905. Renaming or removing the one in b would silently turn such uses to
// the number here.
TARNEL_PROTOCOL_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kProtocolTextIds[] = {TARNEL_PROTOCOL_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
