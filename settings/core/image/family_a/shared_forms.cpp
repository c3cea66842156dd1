// Family A's forms of shared sections: the shared rows with a row dropped,
// moved or re-gated, and the few family-A rows put in their place.
#include <span>

#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/keyboard_form_rows.h"
#include "settings/core/image/shared_rows.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

using Rows = std::span<const Row>;

// USB connection kind: a reader with Bluetooth HID keeps its sub-kind when
// a block is read.
constexpr RunGateFn kUsbKindRuns = [](const CodecRun& run) {
  return run.writing() || run.library().Serial.availBluetoothSspHid == 0;
};
const Row kUsbKindRows[] = {kInterfaceCommonRows[0].whenRun(kUsbKindRuns)};

// Keyboard: no fast-transfer bit (byte 38 bit 0x04); the packet interval at
// byte 776 only on models with that key.
constexpr RunGateFn kPacketInterval = [](const CodecRun& run) {
  return run.library().Keyboard.availPacketsendinterval == 1;
};
const Row kPacketIntervalRows[] = {
    Bits(776, 0x07, F(PacketInterval.interval)).whenRun(kPacketInterval).domain(0, 6)};

// Over Bluetooth the connection's destination text fills bytes 368 to 383:
// the user characters have a place there only where the model moves them
// to 768 (REGISTER_POSI_HEX300). Elsewhere they are neither written nor
// read, reading leaves the cells empty, and the nibbles hold the presets
// alone.
bool UserCharsPlaced(const CodecRun& run) {
  return run.library().Head.interfaceType != 2 || run.s.Serial.availRegisterPosiHex300 == 1;
}
bool UserCharsLost(const CodecRun& run) { return !UserCharsPlaced(run); }
void NoUserCharsRow(CodecRun& run, const Row&) {
  ClearCells(run.s.HeadTerm.keyboardHeaderChars, 4, kCellEmpty);
  ClearCells(run.s.HeadTerm.keyboardTerminatorChars, 4, kCellEmpty);
}
const Row kUserCharsRows[] = {
    kUsbKeyboardRows[5].whenRun(UserCharsPlaced),
    kUsbKeyboardRows[6].whenRun(UserCharsPlaced),
    KeyboardPresetNibble(0).whenRun(UserCharsLost),
    KeyboardPresetNibble(1).whenRun(UserCharsLost),
    kUsbKeyboardRows[7].whenRun(UserCharsPlaced),
    kUsbKeyboardRows[8].whenRun(UserCharsPlaced),
    Custom(0, 0, NoUserCharsRow).readOnly().whenRun(UserCharsLost),
};
const Rows kKeyboardParts[] = {Rows(kUsbKeyboardRows).subspan(4, 1), kUserCharsRows,
                               Rows(kUsbKeyboardRows).subspan(9), kPacketIntervalRows};

// Code 39: the minimum number of digits is read as it stands.
const Row kCode39MinDigitsRows[] = {Bits(152, 0xFF, F(Code39.minDigits))};
const Rows kCode39Parts[] = {kCode39MinDigitsRows, Rows(kCode39Rows).subspan(9)};

// QR Code: the unmatched-key action moves to byte 71 on models with
// pre-processing, whose image-processing section owns byte 70's upper bits.
const Row kQrUnmatchedRows[] = {
    Bits(71, 0x40, F(QrCode.keyMismatch)).when(TARNEL_IS1(ImageProcess.availRead)),
    Bits(70, 0x40, F(QrCode.keyMismatch)).when(TARNEL_GATE(s.ImageProcess.availRead != 1)),
};
const Rows kQrParts[] = {kQrUnmatchedRows, Rows(kQrCodeRows).subspan(10)};

// Inverted codes: three values; a field of 3 leaves the setting.
constexpr MapPair kWbPairs[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ValueMap kWbMap{kWbPairs, kLeave, 0};
const Row kWbReversalRows[] = {Mapped(70, 0x03, kWbMap, F(WbReversal.mode))};

// Point scanning writes the second-mode bit on every model.
const Row kMarkerPosRows[] = {
    Custom(71, 0x0C, MarkerPosRow, F(MarkerPos.mode)).owning(OwnMarkerMode2).param(1).domain(0, 2)};

// Auto-sense level: a three-valued mode in both top bits and three sliders.
constexpr MapPair kSenseModePairs[] = {{0, 0}, {1, 1}, {2, 2}, {0, 3}};
constexpr ValueMap kSenseModeMap{kSenseModePairs, kLeave, 0};
const Row kAutoSenseLevelRows[] = {
    Mapped(638, 0xC0, kSenseModeMap, F(AutoSenseMode.mode)),
    Bits(634, 0xFF, F(AutoSenseMode.changeMaxRatio)),
    Bits(635, 0xFF, F(AutoSenseMode.expMaxHeight)),
    Bits(636, 0xFF, F(AutoSenseMode.changeCountMdl)),
};

}  // namespace

const Converter kConvertAUsbKind{"ConvertUsbKindSection", kUsbKindRows};
const Converter kConvertAKeyboard{"ConvertKeyboardSection", Rows(kUsbKeyboardRows).first(3),
                                  kKeyboardParts};
// Without the small-margin bit (byte 86 bit 0x10), the shared table's last row.
const Converter kConvertAUpcEan{"ConvertUpcEanSection", Rows(kUpcEanRows).first(15)};
const Converter kConvertACode39{"ConvertCode39Section", Rows(kCode39Rows).first(8), kCode39Parts};
const Converter kConvertAQr{"ConvertQrSection", Rows(kQrCodeRows).first(9), kQrParts};
const Converter kConvertAWbReversal{"ConvertWbReversalSection", kWbReversalRows};
const Converter kConvertAMarkerPos{"ConvertMarkerPosSection", kMarkerPosRows};
const Converter kConvertAAutoSenseLevel{"ConvertAutoSenseLevelSection", kAutoSenseLevelRows};
// Without the kanji bit (byte 410 bit 0x01), the shared table's last row.
const Converter kConvertAUoUsbHid{"ConvertUoUsbHidSection", Rows(kUoUsbHidRows).first(6)};

}  // namespace tarnel
