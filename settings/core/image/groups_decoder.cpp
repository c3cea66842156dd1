// Decoder, option and maintenance groups: decoder tuning, option bits,
// special USB, exposure, debug output, reading time, auto-sense level, the
// TEC interface and the host-kind bits of byte 117.
#include "settings/core/image/group_converters.h"
#include "settings/core/image/shared_rows.h"

// Binds fields of the settings to bytes of the parameter image for the decoder, special USB and
// several smaller groups. Most fields need only a table row naming byte, mask and field; small
// functions step in where a value depends on other settings. The converters at the end hand the
// tables out, and the direction of the run decides whether a row fills the image or the settings.
// Several bytes are shared between tables, byte 86 by three of them, so a row must stay inside its
// mask. The special USB table also relies on its first and last rows, which exchange the live
// settings for the time between them.
#define F TARNEL_FIELD

namespace tarnel {
// --- decoder -----------------------------------------------------------------

// Shared with family A's decode section, which has its own rows between them.
const Row kDecodeLevelRows[5] = {
    Bits(83, 0x0F, F(Decode.level)),        Bits(77, 0xF0, F(Decode.typeLevel[0])),
    Bits(77, 0x0F, F(Decode.typeLevel[1])), Bits(78, 0xF0, F(Decode.typeLevel[2])),
    Bits(78, 0x0F, F(Decode.typeLevel[3])),
};
// Option numbers do not follow bit numbers: 0 to 3 are the upper half of byte 80, 4 to 7 the upper
// half of byte 81 and 8 to 11 its lower half. Option 8, for example, is bit 0 of byte 81.
const Row kDecodeOptionRows[14] = {
    Bits(79, 0x0F, F(Decode.typeLevel[5])),      Bits(82, 0x0F, F(Decode.peaks)),
    Bits(80, 0x10, F(Decode.barcodeOption[0])),  Bits(80, 0x20, F(Decode.barcodeOption[1])),
    Bits(80, 0x40, F(Decode.barcodeOption[2])),  Bits(80, 0x80, F(Decode.barcodeOption[3])),
    Bits(81, 0x10, F(Decode.barcodeOption[4])),  Bits(81, 0x20, F(Decode.barcodeOption[5])),
    Bits(81, 0x40, F(Decode.barcodeOption[6])),  Bits(81, 0x80, F(Decode.barcodeOption[7])),
    Bits(81, 0x01, F(Decode.barcodeOption[8])),  Bits(81, 0x02, F(Decode.barcodeOption[9])),
    Bits(81, 0x04, F(Decode.barcodeOption[10])), Bits(81, 0x08, F(Decode.barcodeOption[11])),
};
// Byte 82 is split with the peaks of the option rows, which take its lower half. Byte 86 also
// carries the QR flag in bit 7 and the exposure mode in bit 6.
const Row kDecodeCountRows[2] = {
    Bits(82, 0xF0, F(Decode.barcodeDecodeCount)),
    Bits(86, 0x0F, F(Decode.readingMode)).when(TARNEL_IS1(Decode.availMetering)),
};

namespace {

// A table of its own, because the shared level rows stop at type level 3 and the option rows go on
// with level 5.
const Row kDecodeTypeLevel4Rows[] = {Bits(79, 0xF0, F(Decode.typeLevel[4]))};
const Row kDecodeQrFp1Rows[] = {Bits(86, 0x80, F(Decode.qrFp1))};
// Byte 88 is filled completely by three fields, 0x0F, 0x70 and 0x80, so the marker level has room
// for 0 to 7 only. A row whose model flag is not 1 leaves its bits to whatever the image held.
const Row kDecodeTuningRows[] = {
    Bits(84, 0xF0, F(Decode.codabarMargin)).when(TARNEL_IS1(Decode.availNw7Margin)),
    Bits(87, 0x04, F(Decode.c39CheckTightSp)).when(TARNEL_IS1(Decode.availC39checktightsp)),
    Bits(87, 0x08, F(Decode.barDecForMirror)).when(TARNEL_IS1(Decode.availBardecformirror)),
    Bits(87, 0x01, F(Decode.gdBarLess)).when(TARNEL_IS1(Decode.availFlggdbarless)),
    Bits(87, 0x10, F(Decode.ghostWen)).when(TARNEL_IS1(Decode.availGhostwen)),
    Bits(88, 0x0F, F(Decode.itfMarginLevel)).when(TARNEL_IS1(Decode.availItfmgnlv)),
    Bits(88, 0x70, F(Decode.markerLevel)).when(TARNEL_IS1(Decode.availMarkerlevel)),
    Bits(88, 0x80, F(Decode.addonGapNoCheck)).when(TARNEL_IS1(Decode.availAddonGapNochk)),
    Bits(87, 0x02, F(Decode.newLabeling)).when(TARNEL_IS1(Decode.availNewlabeling)),
};
// The spans point at the tables and copy nothing, so the tables have to stay objects of static
// lifetime.
const std::span<const Row> kDecodeParts[] = {kDecodeLevelRows,  kDecodeTypeLevel4Rows,
                                             kDecodeOptionRows, kDecodeQrFp1Rows,
                                             kDecodeCountRows,  kDecodeTuningRows};

// --- option bits -------------------------------------------------------------------

const Row kOptionRows[] = {
    Bits(904, 0x80, F(Option.bits[0])),  Bits(904, 0x40, F(Option.bits[1])),
    Bits(904, 0x20, F(Option.bits[2])),  Bits(904, 0x10, F(Option.bits[3])),
    Bits(904, 0x08, F(Option.bits[4])),  Bits(904, 0x04, F(Option.bits[5])),
    Bits(904, 0x02, F(Option.bits[6])),  Bits(904, 0x01, F(Option.bits[7])),
    Bits(905, 0x80, F(Option.bits[8])),  Bits(905, 0x40, F(Option.bits[9])),
    Bits(905, 0x20, F(Option.bits[10])), Bits(905, 0x10, F(Option.bits[11])),
    Bits(905, 0x08, F(Option.bits[12])), Bits(905, 0x04, F(Option.bits[13])),
    Bits(905, 0x02, F(Option.bits[14])), Bits(905, 0x01, F(Option.bits[15])),
    Bits(906, 0xFF, F(Option.ecoMode)),  Bits(907, 0xFF, F(Option.bytes[1])),
    Bits(908, 0xFF, F(Option.bytes[2])), Bits(909, 0xFF, F(Option.bytes[3])),
    Bits(910, 0xFF, F(Option.bytes[4])), Bits(911, 0xFF, F(Option.bytes[5])),
};

// --- special USB ---------------------------------------------------------------------

// With the simple mode and an anti-noise change, the page's saved block is
// written instead of the settings; the settings are put back afterwards.
bool WritesSavedSpUsb(const CodecRun& run) {
  // The null test belongs to the answer: the swap below dereferences the saved block on the
  // strength of it.
  return run.writing() && run.env.savedSpUsb != nullptr && run.s.SpUsb.availSpusbSimplemode != 0 &&
         run.s.SpUsb.antinoiseChange != 0;
}

// Has to run before the rows that write special USB fields, since they read the live settings.
// Only the SpUsbValues part is exchanged; what SpUsb holds beyond that part stays as it is.
void SwapInSavedSpUsbRow(CodecRun& run, const Row&) {
  if (!WritesSavedSpUsb(run)) return;
  SpUsbValues& live = run.s.SpUsb;
  // The stash is taken before the overwrite; it is the only copy from which the restoring row can
  // bring the user's values back.
  run.spUsbStash = live;
  live = *run.env.savedSpUsb;
  run.spUsbSwapped = true;
}

// Counterpart of the swap. It goes by the flag instead of testing the conditions again, because
// the swapped-in block may hold other values than those the decision was made on. Clearing the
// flag makes a second call harmless.
void RestoreSpUsbRow(CodecRun& run, const Row&) {
  if (!run.spUsbSwapped) return;
  static_cast<SpUsbValues&>(run.s.SpUsb) = run.spUsbStash;
  run.spUsbSwapped = false;
}

void SuspendedMonitorRow(CodecRun& run, const Row&) {
  SpUsbValues& u = run.s.SpUsb;
  if (run.writing()) {
    // During a swap the bit comes from the stashed anti-noise setting, not from the saved block:
    // with a stashed anti-noise of 2 it is written as 1, whatever the saved block says.
    const int32_t v =
        run.spUsbSwapped ? (run.spUsbStash.antinoise != 0 ? 1 : 0) : u.suspendedMonitor;
    ImgPut(run, 41, 0x40, v);
  } else if (run.at(41)) {
    // One bit feeds two fields on reading, so the anti-noise setting and the suspended monitor
    // agree after a read.
    u.suspendedMonitor = ImgGet(run, 41, 0x40);
    u.antinoise = u.suspendedMonitor;
  }
}

// Codes 0 to 6 of a three-bit field, in another order than the settings: setting 5 is code 3 and
// setting 3 is code 5. The shorter table below lacks setting 5, so code 3 has no partner there;
// the other pairs are the same.
constexpr MapPair kSpecificT4Pairs[] = {{0, 0}, {6, 1}, {1, 2}, {5, 3}, {2, 4}, {3, 5}, {4, 6}};
constexpr ValueMap kSpecificT4Map{kSpecificT4Pairs, 0, 0};
constexpr MapPair kSpecificPairs[] = {{0, 0}, {6, 1}, {1, 2}, {2, 4}, {3, 5}, {4, 6}};
constexpr ValueMap kSpecificMap{kSpecificPairs, 0, 0};

}  // namespace

// The order is part of the function: the swap comes first, the restore last, and a row added
// outside that bracket would write the user's values instead of the saved ones. The two rows for
// the specific interface have opposite gates, so exactly one of them applies to a model.
const Row kSpUsbRows[] = {
    Custom(41, 0, SwapInSavedSpUsbRow).writeOnly(),
    Custom(41, 0x40, SuspendedMonitorRow, F(SpUsb.suspendedMonitor)).domain(0, 1),
    Bits(41, 0x01, F(SpUsb.defaultMonitor)),
    Bits(34, 0xFF, F(SpUsb.defaultTime)),
    Bits(41, 0x02, F(SpUsb.addressMonitor)),
    Bits(36, 0xFF, F(SpUsb.addressTime)),
    Bits(44, 0xFF, F(SpUsb.configuredTime)),
    Bits(40, 0x04, F(SpUsb.transferMonitor)),
    Bits(40, 0x08, F(SpUsb.readNotify)),
    Bits(40, 0x30, F(SpUsb.errorBehavior)),
    Bits(40, 0x40, F(SpUsb.waitAfterConnect)),
    Bits(45, 0xFF, F(SpUsb.waitAfterConnectTime)),
    Bits(41, 0x04, F(SpUsb.resetKind)),
    Bits(42, 0xFF, F(SpUsb.suspendedTime)),
    Bits(43, 0xFF, F(SpUsb.disconnectTime)),
    Mapped(41, 0x38, kSpecificT4Map, F(SpUsb.specificInterface))
        .when(TARNEL_IS1(SpUsb.availSpifT4)),
    Mapped(41, 0x38, kSpecificMap, F(SpUsb.specificInterface))
        .when(TARNEL_GATE(s.SpUsb.availSpifT4 != 1)),
    Custom(41, 0, RestoreSpUsbRow).writeOnly(),
};

namespace {

// Condenses the specific interface into two bits of byte 117, next to the keyboard flag in its
// lower half. With the T4 flag, 2 to 5 give 1, setting 1 gives 2, and 0 and 6 give 0; without it,
// 5 also gives 0.
void SpecificKindRow(CodecRun& run, const Row&) {
  const int32_t v = run.s.SpUsb.specificInterface;
  // The limit is exclusive: it is the first setting above 1 that no longer counts as kind 1.
  const int32_t tecLimit = run.s.SpUsb.availSpifT4 == 1 ? 6 : 5;
  ImgPut(run, 117, 0xC0, (v > 1 && v < tecLimit) ? 1 : v == 1 ? 2 : 0);
}

// Written only, as the kind cannot be turned back into a setting: several interfaces share the
// value 1. The setting itself is read from byte 41.
const Row kSpecificKindRows[] = {Custom(117, 0xC0, SpecificKindRow).writeOnly()};

// --- exposure, debug output, reading time, auto sense ----------------------------------

constexpr MapPair kExposurePairs[] = {{0, 0}, {1, 1}};
// One bit can only read as 0 or 1 and both have a pair, so a fallback matters only for a setting
// outside them.
constexpr ValueMap kExposureMap{kExposurePairs, kLeave, 0};

// Models with the PY62CSMODE flag number the visible levels 0 and 2 the
// other way round.
void VisibleLevelRow(CodecRun& run, const Row&) {
  // The exchange is its own inverse (0 becomes 2, 2 becomes 0, 1 and 3 stay), so one function
  // serves both directions. The whole && expression is the condition of the ?:, so without the
  // flag v passes unchanged.
  const auto swap = [&](int32_t v) { return run.env.py62CsMode && (v == 0 || v == 2) ? 2 - v : v; };
  if (run.writing())
    ImgPut(run, 794, 0x0C, swap(run.s.Light.visibleLevel));
  else if (run.at(794))
    run.s.Light.visibleLevel = swap(ImgGet(run, 794, 0x0C));
}

const Row kExposureRows[] = {
    Mapped(86, 0x40, kExposureMap, F(ExpsrCtrl.mode)),
    Custom(794, 0x0C, VisibleLevelRow, F(Light.visibleLevel))
        .domain(0, 3)
        .when(TARNEL_IS1(Light.availVisiblelvl)),
};

// The last three rows are located by their place, not by the 0 given as their offset.
const Row kDebugInfoRows[] = {
    Bits(69, 0x02, F(DebuginfOut.codePosition)),
    Bits(69, 0x04, F(DebuginfOut.codeInfo)),
    Bits(0, 0x80, F(DebuginfOut.errorCorrections)).at(Place::InfoByte),
    Bits(0, 0x40, F(DebuginfOut.errorNumber)).at(Place::InfoByte),
    Bits(0, 0x20, F(DebuginfOut.idCode)).at(Place::InfoByte),
};

const Row kReadingTimeRows[] = {
    Bits(74, 0x80, F(ReadingTime.output)),
    Bits(60, 0x80, F(ReadingTime.monitoring)),
    Bits(26, 0xFF, F(ReadingTime.monitorTime)),
};

const Row kAutoSenseLevelRows[] = {
    Bits(634, 0xFF, F(AutoSenseLevel.areas)),
    Bits(635, 0xFF, F(AutoSenseLevel.minDifference)),
    Bits(636, 0xFF, F(AutoSenseLevel.threshold)),
    // Bit 6 of the byte is the illumination's; the flag is bit 7 alone.
    Bits(638, 0x80, F(AutoSenseLevel.manual)),
};

// --- TEC -------------------------------------------------------------------------------

constexpr MapPair kTecSeparatorPairs[] = {{0, 0}, {1, 10}, {2, 44}};
// The setting is a list position, the byte the value behind it: position 2 is stored as 44, and 44
// reads back as 2.
constexpr ValueMap kTecSeparatorMap{kTecSeparatorPairs, 0, 0};

const Row kTecRows[] = {
    Bits(120, 0x80, F(Tec.beforeHandling)),
    Bits(120, 0x07, F(Tec.delay)),
    Mapped(121, 0xFF, kTecSeparatorMap, F(Tec.separator)),
    Bits(50, 0x80, F(Tec.sameLabelSound)),
};

}  // namespace

// Has no rows of its own; the six part tables supply them.
const Converter kConvertDecode{"ConvertDecode", {}, kDecodeParts};
const Converter kConvertOptionBits{"ConvertOptionBits", kOptionRows};
const Converter kConvertSpUsb{"ConvertSpUsb", kSpUsbRows};
const Converter kConvertSpecificInterfaceKind{"ConvertSpecificInterfaceKind", kSpecificKindRows};
const Converter kConvertExposure{"ConvertExposure", kExposureRows};
const Converter kConvertDebugInfo{"ConvertDebugInfo", kDebugInfoRows};
const Converter kConvertReadingTime{"ConvertReadingTime", kReadingTimeRows};
const Converter kConvertAutoSenseLevel{"ConvertAutoSenseLevel", kAutoSenseLevelRows};
const Converter kConvertTec{"ConvertTec", kTecRows};

}  // namespace tarnel
