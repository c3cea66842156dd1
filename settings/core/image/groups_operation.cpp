// Operation and device groups: trigger and camera control, sensitivity, magic
// key, buzzer/LED/vibrator, battery, illumination, output signal, power
// saving, voltage and the menu restriction.
#include <algorithm>
#include <cmath>

#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/operation_rows.h"
#include "settings/core/image/shared_rows.h"

// Maps the settings for triggering, signalling, lighting and power to the parameter image and
// back. Rows cover the direct fields, and functions cover values that are split over two bytes,
// stored as 16-bit words or dependent on the model. Some bits appear in more than one table, each
// time under another page's field or flag, so a change to one row has to be checked against the
// others with the same byte. Tables end in converters, and the trigger converter adds a separate
// table for the operation after a Bluetooth cut.
#define F TARNEL_FIELD

namespace tarnel {

// Splits one setting over two bits of byte 57 and bit 0 of byte 49, which adds 3. Setting 4 is
// written as field 2 with the bit set and reads back as 1 + 3.
void SensitivityRow(CodecRun& run, const Row&) {
  auto& t = run.s.Triger;
  const bool high = t.availBarcodeReactLevelHigh == 1;
  if (run.writing()) {
    static constexpr int32_t kField[6] = {-1, 2, 1, 3, 2, 1};
    const int32_t i = t.sensitivity;
    int32_t field = (i >= 0 && i < 6) ? kField[i] : 2;
    // Setting 0 depends on the model: 0 where the high level exists, otherwise 3. The -1 in the
    // table is only a placeholder for this case.
    if (i == 0) field = high ? 0 : 3;
    ImgPut(run, 57, 0x03, field);
    ImgPut(run, 49, 0x01, i >= 3 && i <= 5 ? 1 : 0);
    return;
  }
  if (!run.at(57)) return;
  // The tables differ in field 0 alone: it means setting 0 on models with the high level and
  // setting 1 on others.
  static constexpr int32_t kHigh[4] = {0, 2, 1, 0};
  static constexpr int32_t kNormal[4] = {1, 2, 1, 0};
  const int32_t field = ImgGet(run, 57, 0x03);
  t.sensitivity = (high ? kHigh : kNormal)[field] + (ImgGet(run, 49, 0x01) ? 3 : 0);
}

// The row itself names only byte 57, so the extra bit in byte 49 has to be declared here. It is
// added with |= because the other bits of that entry may already be marked.
void OwnSensitivityBit(uint8_t* owned, int size, const ParamImageEnv&) {
  if (49 < size) owned[49] |= 0x01;
}

namespace {

// --- trigger -------------------------------------------------------------------

constexpr MapPair kTriggerModePairs[] = {{0, 1},  {1, 2},  {2, 4},  {3, 8},
                                         {4, 16}, {5, 32}, {6, 64}, {7, 128}};
// Setting n is stored as the single bit 1 << n, setting 5 as 32 for example. A byte with no bit or
// several bits set has no pair.
constexpr ValueMap kTriggerModeMap{kTriggerModePairs, 0, 1};

void OneShotRow(CodecRun& run, const Row&) {
  auto& t = run.s.Triger;
  if (run.writing()) {
    int32_t v = 0;
    // Byte 0 is reserved for off, so the times are shifted by one: 0 to 3 become 1 to 4, and any
    // other time becomes 5.
    if (t.oneShot != 0) v = (t.oneShotTime >= 0 && t.oneShotTime <= 3) ? t.oneShotTime + 1 : 5;
    ImgPut(run, 53, 0xFF, v);
    return;
  }
  if (!run.at(53)) return;
  const int32_t b = ImgGet(run, 53, 0xFF);
  t.oneShot = b == 0 ? 0 : 1;
  // Undoes the shift and caps it: 4 gives 3, and 5 or more gives 4. Off carries no time, so 2 is
  // filled in.
  t.oneShotTime = b == 0 ? 2 : std::min(b, 5) - 1;
}

void AutoSenseRow(CodecRun& run, const Row&) {
  auto& t = run.s.Triger;
  const bool changeStand = t.availChangeStand == 1;
  if (run.writing()) {
    int32_t v;
    // Only models with the change-stand flag can store off. On the others the switch is ignored
    // and the time is written.
    if (t.autoSenseSwitch == 0 && changeStand)
      v = 0;
    else
      v = (t.autoSenseTime >= 1 && t.autoSenseTime <= 8) ? t.autoSenseTime + 1 : 1;
    ImgPut(run, 55, 0xFF, v);
    return;
  }
  if (!run.at(55)) return;
  const int32_t b = ImgGet(run, 55, 0xFF);
  // Off has no time in the byte, so the time is set to 1.
  if (b == 0 && changeStand) {
    t.autoSenseSwitch = 0;
    t.autoSenseTime = 1;
    return;
  }
  t.autoSenseSwitch = 1;
  // Inverse of the writing side: times 1 to 8 are stored as 2 to 9, and the 1 written for other
  // times reads as 0.
  if (b >= 1 && b <= 9)
    t.autoSenseTime = b - 1;
  else
    t.oneShot = 0;
}

// High byte first. Neither this nor PutWord tests the image size; callers must check the second
// byte with run.at beforehand, as the three rows below do.
int32_t GetWord(const CodecRun& run, int hi) { return (run.image[hi] << 8) | run.image[hi + 1]; }
void PutWord(CodecRun& run, int hi, int32_t v) {
  // Without the limit, a value beyond 16 bits would lose its upper part and be stored as an
  // unrelated number.
  v = std::clamp(v, 0, 0xFFFF);
  run.image[hi] = static_cast<uint8_t>(v >> 8);
  run.image[hi + 1] = static_cast<uint8_t>(v);
}

constexpr int32_t kShutterStep = 68;

void ShutterRow(CodecRun& run, const Row&) {
  if (!run.at(92)) return;
  int32_t& v = run.s.Triger.shutterTime;
  // The setting counts steps of 68: 10 is stored as 680. The cap is 65535 / 68 = 963, the last
  // step that fits the word and also the upper end of the row's domain. Zero and less are written
  // as one step.
  if (run.writing())
    PutWord(run, 91, v <= 0 ? kShutterStep : std::min(v, 0xFFFF / kShutterStep) * kShutterStep);
  else
    v = GetWord(run, 91) / kShutterStep;
}

constexpr MapPair kAnalogGainPairs[] = {{0, 481}, {6, 484}, {12, 452}};

// Only gains 0, 6 and 12 exist. Another setting is written as 481, the code of 0, and an unknown
// code reads as 0. The codes exceed one byte, hence the word access.
void AnalogGainRow(CodecRun& run, const Row&) {
  if (!run.at(94)) return;
  int32_t& v = run.s.Triger.analogGain;
  if (run.writing()) {
    int32_t code = 481;
    for (const MapPair& p : kAnalogGainPairs)
      if (p.setting == v) code = p.code;
    PutWord(run, 93, code);
    return;
  }
  const int32_t code = GetWord(run, 93);
  v = 0;
  for (const MapPair& p : kAnalogGainPairs)
    if (p.code == code) v = p.setting;
}

// Word for gains 0 to 8 in decibels, 128 being the unchanged level: gain 6 is 256, about twice
// that.
constexpr int32_t kDigitalGain[9] = {128, 144, 161, 181, 203, 227, 256, 287, 321};

void DigitalGainRow(CodecRun& run, const Row&) {
  if (!run.at(90)) return;
  int32_t& v = run.s.Triger.digitalGain;
  if (run.writing()) {
    PutWord(run, 89, (v >= 0 && v <= 8) ? kDigitalGain[v] : kDigitalGain[0]);
    return;
  }
  const int32_t code = GetWord(run, 89);
  // Calculates the gain instead of searching the table: 256 gives 6.02 and 321 gives 7.99, rounded
  // to 6 and 8. The test for less than 128 keeps out negative results and the logarithm of 0.
  v = code < 128 ? 0 : static_cast<int32_t>(std::lround(20.0 * std::log10(code / 128.0)));
}

constexpr MapPair kSwitchSensitivityPairs[] = {{0, 2}, {1, 0}, {2, 1}, {1, 3}};
// Codes 0 and 3 both belong to setting 1, so no value of the two-bit field is left without a
// setting.
constexpr ValueMap kSwitchSensitivityMap{kSwitchSensitivityPairs};

// Both flags must be set; one alone leaves the camera rows out.
constexpr GateFn kCamera = TARNEL_GATE(s.Triger.availIndirect != 0 && s.Triger.availExternal != 0);
// Used by two tables for the same bit of byte 76: the trigger rows write it and the buzzer rows
// read it.
constexpr GateFn kPresentation = TARNEL_IS1(Triger.availPrsntmode);

// The one-shot gate holds for writing only, so the byte is read even on models without the
// function. Bit 5 of byte 60 is also the magic key's switch at power-on, under that page's own
// flag.
const Row kTriggerRows[] = {
    Mapped(56, 0xFF, kTriggerModeMap, F(Triger.mode)),
    Bits(60, 0x40, F(Triger.standOperation)),
    Bits(60, 0x20, F(Triger.ifSwitchAtPowerOn)).when(TARNEL_IS1(Triger.availIfchanged)),
    Custom(57, 0x03, SensitivityRow, F(Triger.sensitivity)).owning(OwnSensitivityBit).domain(0, 5),
    Bits(14, 0xC0, F(Triger.errorOnFail)),
    Custom(53, 0xFF, OneShotRow).whenWriting(TARNEL_IS1(Triger.availOneshot)),
    Custom(55, 0xFF, AutoSenseRow).when(TARNEL_IS1(Triger.availStandMode)),
    Bits(637, 0x0F, F(Triger.autoSensePowerSave)),
    Bits(76, 0x04, F(Triger.presentation)).writeOnly().when(kPresentation),
    Custom(91, 0xFF, ShutterRow, F(Triger.shutterTime)).span(2).when(kCamera).domain(1, 963),
    Custom(93, 0xFF, AnalogGainRow).span(2).when(kCamera),
    Custom(89, 0xFF, DigitalGainRow, F(Triger.digitalGain)).span(2).when(kCamera).domain(0, 8),
    Bits(799, 0xFF, F(Triger.oneShotTime10ms)).when(kCamera),
    Bits(798, 0xFF, F(Triger.timingControl)).when(kCamera),
    Mapped(900, 0xC0, kSwitchSensitivityMap, F(Triger.switchSensitivity))
        .when(TARNEL_GATE(s.Triger.availTslevel == 1 || s.Triger.availHtlevel == 1)),
    Bits(900, 0x10, F(Triger.touchSwitch)).when(TARNEL_IS1(Triger.availTsmode)),
};

}  // namespace

// The trigger page offers the operation after a Bluetooth cut by its own key,
// the magic key page by the magic key's: the block holds it under either.
const Row kTriggerAfterCutRows[] = {Bits(28, 0x07, F(Magickey.btAfterDisconnect))
                                        .when(TARNEL_IS1(Triger.availBluetoothAfteroperation))};

namespace {

const std::span<const Row> kTriggerParts[] = {kTriggerAfterCutRows};

constexpr MapPair kCodeLevelPairs[] = {{0, 3}, {1, 2}, {2, 1}, {1, 0}};
// Works on the two bits of byte 57 that SensitivityRow uses and does not touch the extra bit in
// byte 49. Codes 0 and 2 both read as setting 1.
constexpr ValueMap kCodeLevelMap{kCodeLevelPairs, kLeave, 0};

const Row kCodeLevelRows[] = {Mapped(57, 0x03, kCodeLevelMap, F(Triger.sensitivity))};

// --- magic key -------------------------------------------------------------------

constexpr MapPair kMagicModePairs[] = {{0, 0}, {1, 8},  {2, 16},  {3, 32},
                                       {4, 2}, {5, 64}, {6, 128}, {7, 4}};
// Apart from setting 0 the codes are single bits, but not in the order of the settings: 4 is
// stored as 2 and 7 as 4.
constexpr ValueMap kMagicModeMap{kMagicModePairs, 0, 0};

// The UPC/EAN group switches by its own byte instead of its letter.
constexpr int32_t kUpcEanGroup = 7;
constexpr uint8_t kUpcEanGroupByte = 0x81;

void MagicCodeRow(CodecRun& run, const Row& row) {
  const int n = RowByte(run, row);
  // A negative position means the row has no byte here; both image and setting then stay as they
  // are.
  if (n < 0) return;
  if (run.writing()) {
    const int32_t v = GetField(row, run.s);
    run.image[n] = v == kUpcEanGroup ? kUpcEanGroupByte : CodeLetterOf(v);
  } else {
    const uint8_t b = run.image[n];
    // The group's byte is tested before the letter lookup, mirroring the writing side, so 0x81
    // always comes back as 7.
    SetField(row, run.s, b == kUpcEanGroupByte ? kUpcEanGroup : CodeTypeOfLetter(b));
  }
}

// The two Bluetooth fields occupy the same bits of byte 28 under separate flags. If both flags are
// set, the later row decides what is written.
const Row kMagicKeyRows[] = {
    Mapped(61, 0xFF, kMagicModeMap, F(Magickey.mode)),
    Custom(174, 0xFF, MagicCodeRow, F(Magickey.readCode1)).domain(-1, kSymbologyRows - 1),
    Custom(175, 0xFF, MagicCodeRow, F(Magickey.readCode2)).domain(-1, kSymbologyRows - 1),
    Custom(336, 0xFF, MagicCharsRow).span(11),
    Bits(60, 0x20, F(Magickey.ifSwitchAtPowerOn)).when(TARNEL_IS1(Magickey.availIfchanged)),
    Bits(62, 0x80, F(Magickey.keyReset)).when(TARNEL_IS1(Magickey.availKeyreset)),
    Bits(28, 0x07, F(Magickey.btAfterDisconnect))
        .when(TARNEL_IS1(Magickey.availBluetoothAfteroperation)),
    Bits(28, 0x07, F(Magickey.btAfterDisconnect2))
        .when(TARNEL_IS1(Magickey.availBluetoothSlavemodetransition)),
};

// --- buzzer, LED, vibrator ---------------------------------------------------------

constexpr MapPair kVolumePairs[] = {{0, 2}, {1, 1}, {2, 0}, {0, 3}};
// Setting 0 has two codes, 2 and 3, so the four values of the field are covered.
constexpr ValueMap kVolumeMap{kVolumePairs};
constexpr MapPair kLedPairs[] = {{0, 0}, {1, 7}};
constexpr ValueMap kLedMap{kLedPairs, 0, 0};

void VibratorRow(CodecRun& run, const Row&) {
  int32_t& v = run.s.Blv.vibrator;
  const bool cradle = run.s.Head.attachedCradle != 0;
  if (run.writing()) {
    if (cradle) {
      // With a cradle the field is three bits wide: 1 is stored as 011, 2 as 101.
      ImgPut(run, 51, 0x07, v == 1 ? 0b011 : v == 2 ? 0b101 : 0);
    } else {
      // Without a cradle only two bits are written, 11 for setting 1 and 01 for setting 2; bit 2
      // keeps its value.
      ImgPut(run, 51, 0x03, v == 1 ? 0b11 : v == 2 ? 0b01 : 0);
    }
    return;
  }
  if (!run.at(51)) return;
  const int32_t b = ImgGet(run, 51, 0x07);
  // Tested first because 1 has both low bits set in either form. The pattern 001 then means 2
  // without a cradle but 0 with one, where 2 needs bit 2 as well.
  if ((b & 0b011) == 0b011)
    v = 1;
  else if (cradle)
    v = (b & 0b101) == 0b101 ? 2 : 0;
  else
    v = (b & 0b001) ? 2 : 0;
}

// One bit set only for the setting 1.
void SetForOneRow(CodecRun& run, const Row& row) {
  const int n = RowByte(run, row);
  if (n < 0) return;
  // Settings other than 1 clear the bit, so a 2 is written as 0 instead of being cut down to the
  // mask.
  if (run.writing())
    ImgPut(run, n, row.mask, GetField(row, run.s) == 1 ? 1 : 0);
  else
    SetField(row, run.s, ImgGet(run, n, row.mask));
}

void StrengthRow(CodecRun& run, const Row&) {
  int32_t& v = run.s.Blv.vibratorStrength;
  if (run.writing()) {
    // The strength is stored twice, in bits 0-1 and again in bits 2-3: 2 makes the lower half of
    // the byte 0x0A. Reading takes the first copy only.
    ImgPut(run, 119, 0x03, v);
    ImgPut(run, 119, 0x0C, v);
  } else if (run.at(119)) {
    v = ImgGet(run, 119, 0x03);
  }
}

// Bits 0 to 2 of byte 51 are used by the vibrator row and again by three single-bit rows after it.
// On a model with several of these flags the later rows overwrite parts of the earlier pattern, so
// their order counts.
const Row kBuzzerLedVibratorRows[] = {
    Bits(119, 0x80, F(Blv.forcedOff)),
    Bits(50, 0x01, F(Blv.buzzer)),
    Mapped(118, 0x0C, kVolumeMap, F(Blv.volume)),
    Mapped(48, 0x07, kLedMap, F(Blv.led)),
    Custom(51, 0x07, VibratorRow, F(Blv.vibrator)).domain(0, 2).when(TARNEL_NZ(Blv.availVibrator)),
    Custom(51, 0x01, SetForOneRow, F(Blv.vibrateEnabled))
        .domain(0, 1)
        .when(TARNEL_NZ(Blv.availVibratorEna)),
    Custom(51, 0x02, SetForOneRow, F(Blv.vibrateOnOk))
        .domain(0, 1)
        .when(TARNEL_NZ(Blv.availVibratorOk)),
    Custom(51, 0x04, SetForOneRow, F(Blv.vibrateOnNg))
        .domain(0, 1)
        .when(TARNEL_NZ(Blv.availVibratorNg)),
    Custom(900, 0x20, SetForOneRow, F(Blv.vibrateOnTrigger))
        .domain(0, 1)
        .when(TARNEL_NZ(Blv.availVibratorTrigger)),
    Custom(119, 0x0F, StrengthRow, F(Blv.vibratorStrength))
        .domain(0, 3)
        .when(TARNEL_NZ(Blv.availVibratorStrength)),
    Bits(896, 0x0C, F(Blv.blinking)),
    Bits(51, 0x30, F(Blv.marker)),
    Bits(118, 0x30, F(Blv.tone)),
    Bits(118, 0x03, F(Blv.beepTime)),
    Bits(50, 0x02, F(Blv.powerOnSound)),
    Bits(118, 0xC0, F(Blv.scanCompleteSound)),
    Bits(755, 0x0F, F(Blv.audioData)),
    Bits(752, 0x0F, F(Blv.soundSetting1)),
    Bits(752, 0xF0, F(Blv.soundSetting2)),
    Bits(753, 0x0F, F(Blv.soundSetting3)),
    Bits(753, 0xF0, F(Blv.soundSetting4)),
    Bits(754, 0x0F, F(Blv.soundSetting5)),
    Bits(76, 0x04, F(Triger.presentation)).readOnly().when(kPresentation),
    Bits(900, 0x20, F(Blv.hapticOnSwitch)).when(TARNEL_IS1(Blv.availVibratortouch)),
    Bits(119, 0x10, F(Blv.findMe)).when(TARNEL_NZ(Blv.availFindme)),
};

// --- battery, light, output, power, voltage, menu -----------------------------------

const Row kBatteryRows[] = {
    Bits(777, 0x02, F(Battery.levelCheck)).when(TARNEL_NZ(Battery.availChkBattery)),
    Bits(777, 0x02, F(Battery.levelDisplay)).when(TARNEL_NZ(Battery.availDispBattery)),
    Bits(777, 0x0C, F(Battery.type)),
};

// With lighting on reading, the page's third entry is field 3 (and the
// fourth field 2).
constexpr MapPair kLedOnReadPairs[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}};
constexpr ValueMap kLedOnReadMap{kLedOnReadPairs};

// The two rows for the LED field exclude each other through availOnRead, and both drop out when
// light control is disabled. The eco mode is the same field and byte as in the option group.
const Row kLightRows[] = {
    Bits(51, 0xC0, F(Light.led))
        .when(TARNEL_GATE(s.Light.availLightControlDisable != 1 && s.Light.availOnRead != 1)),
    Mapped(51, 0xC0, kLedOnReadMap, F(Light.led))
        .when(TARNEL_GATE(s.Light.availLightControlDisable != 1 && s.Light.availOnRead == 1)),
    Bits(638, 0x40, F(Light.lightDuringDetection)).when(TARNEL_IS1(Light.availStandbyLighting)),
    Bits(906, 0xFF, F(Option.ecoMode)).when(TARNEL_IS1(Light.availEcoMode)),
    Bits(896, 0x80, F(Light.brightness)).when(TARNEL_IS1(Light.availLumimode)),
};

const Row kOutputSignalRows[] = {
    Bits(795, 0xC0, F(OutPut.mode)),
    Scaled(796, 0xFF, 10, F(OutPut.time)),
};

const Row kConsCurrentRows[] = {
    Bits(76, 0x01, F(ConsCurrent.powerSaving)),
    Scaled(25, 0xFF, 5, F(ConsCurrent.autoPowerOff)),
};

const Row kVoltageRows[] = {Bits(795, 0x01, F(Voltage.mode))};

const Row kMenuRows[] = {Bits(60, 0x01, F(Menu.restrictQrMenu))};

}  // namespace

void MagicCharsRow(CodecRun& run, const Row&) {
  CHAR_CELL* cells = run.s.Magickey.chars;
  // Ten characters at 336 to 345 and their count at 346; testing the last byte covers all eleven.
  if (!run.at(346)) return;
  if (run.writing()) {
    CellsToBytes(cells, 10, run.image + 336);
    run.image[346] = static_cast<uint8_t>(CountCellsBeforeEnd(cells, 10));
    return;
  }
  ClearCells(cells, 10, kCellEnd);
  for (int i = 0; i < 10; ++i) CellFromByte(cells[i], run.image[336 + i]);
  // The count decides where the text ends, not the bytes: with a count of 3, cells 3 to 9 are
  // cleared again whatever was stored there. A count of 10 or more keeps all ten.
  for (int i = run.image[346]; i < 10; ++i) ClearCells(&cells[i], 1, kCellEnd);
}

// Takes its own rows and, as a part, the one for the operation after a Bluetooth cut.
const Converter kConvertTrigger{"ConvertTrigger", kTriggerRows, kTriggerParts};
const Converter kConvertCodeLevel{"ConvertCodeLevel", kCodeLevelRows};
const Converter kConvertMagicKey{"ConvertMagicKey", kMagicKeyRows};
const Converter kConvertBuzzerLedVibrator{"ConvertBuzzerLedVibrator", kBuzzerLedVibratorRows};
const Converter kConvertBattery{"ConvertBattery", kBatteryRows};
const Converter kConvertLight{"ConvertLight", kLightRows};
const Converter kConvertOutputSignal{"ConvertOutputSignal", kOutputSignalRows};
const Converter kConvertConsCurrent{"ConvertConsCurrent", kConsCurrentRows};
const Converter kConvertVoltage{"ConvertVoltage", kVoltageRows};
const Converter kConvertMenu{"ConvertMenu", kMenuRows};

}  // namespace tarnel
