/*
 * Names the headings, item labels and value texts from which a settings listing is put together,
 * again from one list that feeds both the constants and the number array. The common prefix keeps
 * the names apart from those of other lists, which lets a number be named a second time here.
 * Transmission speed, for instance, is 10134 both as kRepTransmissionSpeed and as
 * kTransmissionSpeed of the link dialogs, so a changed text under that number shows in both
 * places. Remarks between the entries are block comments because the backslash joins the lines
 * before comments are removed.
 */
#pragma once
// Texts of the settings listing: headings, item labels and value texts.
#include "settings/core/strings/text_id_list.h"

// clang-format off
#define TARNEL_REPORT_LISTING_TEXT_IDS(X) \
  /* Headings (rows shared with the page tree) */ \
  X(kRepInterface, 10109) \
  X(kRepRs232c, 10110) \
  X(kRepUsbCom, 10111) \
  X(kRepUsbKeyboard, 10112) \
  X(kRepBluetooth, 10962) \
  X(kRepSerialInterface, 11906) \
  X(kRepBluetoothHogp, 12041) \
  X(kRepCharger, 10977) \
  X(kRepChargerUsbKeyboard, 10988) \
  /* Serial line */ \
  X(kRepTransmissionSpeed, 10134) \
  X(kRepParity, 10135) \
  X(kRepParityNone, 10145) \
  X(kRepParityEven, 10146) \
  X(kRepParityOdd, 10147) \
  X(kRepDataBit, 10136) \
  X(kRepStopBit, 10137) \
  X(kRepCtsMonitoring, 10475) \
  X(kRepNoCtsMonitoring, 10476) \
  X(kRepWithCtsMonitoring, 10533) \
  X(kRepCommMode, 10142) \
  X(kRepAckNak, 10153) \
  X(kRepNonAcknowledge, 10035) \
  X(kRepCtsTime, 10154) \
  X(kRepAckNakTime, 10155) \
  X(kRepRtsControl, 10141) \
  X(kRepScannerReady, 10149) \
  X(kRepDataReady, 10150) \
  X(kRepCmdResponseExpansion, 11992) \
  X(kRepEnabled, 10033) \
  X(kRepDisabled, 10034) \
  /* Keyboards */ \
  X(kRepCapsMode, 11099) \
  X(kRepManual, 11100) \
  X(kRepAuto, 11101) \
  X(kRepCapsLockStatus, 10158) \
  X(kRepOff, 10181) \
  X(kRepOn, 10180) \
  X(kRepKeyboardType, 10156) \
  X(kRepKbUsEnglish, 10165) \
  X(kRepKbGermany, 10166) \
  X(kRepKbFrench, 10167) \
  X(kRepKbUkEnglish, 10168) \
  X(kRepKbItalian, 10169) \
  X(kRepKbSwedish, 10170) \
  X(kRepKbJapanese, 10171) \
  X(kRepKbIbm5576001, 10172) \
  X(kRepKbIbm5576002, 10173) \
  X(kRepKbCzech, 11667) \
  X(kRepKbShiftJis, 11733) \
  X(kRepKbUtf8, 11734) \
  X(kRepFastTransfer, 11762) \
  X(kRepDisabledKb, 10221) \
  X(kRepEnabledKb, 10222) \
  X(kRepTransmitInterval, 10162) \
  X(kRepNumericKeys, 11037) \
  X(kRepInboardKeys, 11038) \
  X(kRepTenKeys, 11039) \
  X(kRepBinaryConversion, 11041) \
  X(kRepConversionNone, 11042) \
  X(kRepBinaryConverted, 11043) \
  X(kRepKanjiConversion, 11044) \
  X(kRepSpecialKeyTransfer, 11102) \
  X(kRepRemoteWakeup, 10144) \
  X(kRepAlphanumericKeys, 12182) \
  X(kRepNumericKeypad, 12183) \
  X(kRepKanjiMode, 11505) \
  /* Bluetooth */ \
  X(kRepBtSettings, 11749) \
  X(kRepBtChange, 11747) \
  X(kRepBtDoNotChange, 11748) \
  X(kRepDestination, 10956) \
  X(kRepDestCharger, 11750) \
  X(kRepDestWindowsAndroid, 11751) \
  X(kRepDestIphone, 11752) \
  X(kRepDestWindows, 12171) \
  X(kRepDestAndroid, 12172) \
  X(kRepProfile, 11723) \
  X(kRepSpp, 11754) \
  X(kRepHid, 11755) \
  X(kRepIap, 11968) \
  X(kRepNonAckMode, 11103) \
  X(kRepAckNakMode, 11104) \
  X(kRepPackagingHost, 11105) \
  X(kRepPackagingUo, 11491) \
  X(kRepPinCode, 11115) \
  X(kRepMode, 10953) \
  X(kRepCentral, 10954) \
  X(kRepPeripheral, 10955) \
  X(kRepAddress, 10957) \
  X(kRepLocalName, 10963) \
  X(kRepWaitingTime, 10959) \
  X(kRepMinutes, 10961) \
  X(kRepClearBuffer, 11111) \
  X(kRepDisabledBuf, 10223) \
  X(kRepEnabledBuf, 10224) \
  X(kRepStealth, 11489) \
  X(kRepAutoDisconnect, 10958) \
  X(kRepClassOfDevice, 11716) \
  X(kRepUnclassified, 11717) \
  X(kRepKeyboardDevice, 11718) \
  X(kRepVirtualKeyboard, 11756) \
  X(kRepSwitchSetting, 11882) \
  X(kRepHoldMagicKey, 11885) \
  X(kRepTriggerTwice, 11886) \
  X(kRepSniffMode, 11998) \
  /* ADF script listing */ \
  X(kRepAdfScript, 11123) \
  X(kRepFieldSeparate, 11126) \
  X(kRepByCharCount, 11127) \
  X(kRepBySeparator, 11131) \
  X(kRepComma, 11132) \
  X(kRepSpace, 11133) \
  X(kRepTab, 11134) \
  X(kRepGs, 11135) \
  X(kRepOthers, 11136) \
  X(kRepUnit, 11128) \
  X(kRepUnitChars, 11129) \
  X(kRepUnitBytes, 11130) \
  X(kRepAdfScriptEdit, 11137) \
  /* ours: the family-A and family-B forms */ \
  X(kRepAdapterUo, 19502) \
  X(kRepMaster, 19503) \
  X(kRepSlave, 19504) \
  X(kRepSniffModeB, 19505)
// clang-format on

namespace tarnel::ids {
// Similar value names are separate ids and not interchangeable: "enabled" is 10033 in general,
// 10222 for the keyboards and 10224 for the buffer, and each has its own "disabled" partner in
// 10034, 10221 and 10223. Note that the order within the pair changes: 10033 is the enabled one
// and comes first, while 10221 and 10223 are the disabled ones. Adding one to an id to reach its
// opposite would thus go wrong for some pairs. The array keeps the order of the list, which
// follows the sections of the listing and not the size of the numbers.
TARNEL_REPORT_LISTING_TEXT_IDS(TARNEL_TEXT_ID_CONSTANT)
inline constexpr int kReportListingTextIds[] = {
    TARNEL_REPORT_LISTING_TEXT_IDS(TARNEL_TEXT_ID_VALUE)};
}  // namespace tarnel::ids
