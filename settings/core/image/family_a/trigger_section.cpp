// Trigger, magic key and buzzer section of family A: the trigger page's
// modes and presses, the magic key's function, characters and switching
// codes, and the buzzer, LED and vibrator page.
#include <algorithm>

#include "settings/core/image/common_rows.h"
#include "settings/core/image/family_a/family_a_rows.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/operation_rows.h"
#include "settings/core/vocab/family_a/vocab_a.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

constexpr int kTriggerModes = 8;

// One-hot: mode m sets bit m; a byte with no single known bit reads as 0.
void TriggerModeRow(CodecRun& run, const Row&) {
  int32_t& mode = run.s.Triger.mode;
  if (run.writing()) {
    if (KeepsLeanBytes(run, run.s.Triger.availMode)) return;
    ImgPut(run, 56, 0xFF, 1 << ((mode >= 0 && mode < kTriggerModes) ? mode : 0));
    return;
  }
  if (!run.at(56)) return;
  const int32_t b = ImgGet(run, 56, 0xFF);
  mode = 0;
  for (int m = 1; m < kTriggerModes; ++m)
    if (b == 1 << m) mode = m;
}

void LevelRow(CodecRun& run, const Row& row) {
  if (run.writing() && KeepsLeanBytes(run, run.s.Triger.availBarcodeReactLevel)) return;
  SensitivityRow(run, row);
}

// Byte 53: 0 for the normal auto-off reading, the one-shot time index + 1
// for one shot.
void OneShotRow(CodecRun& run, const Row&) {
  auto& t = run.s.Triger;
  if (run.writing()) {
    if (t.oneShot == 0) ImgPut(run, 53, 0xFF, 0);
    if (t.oneShot == 1)
      ImgPut(run, 53, 0xFF, (t.oneShotTime >= 0 && t.oneShotTime <= 4) ? t.oneShotTime + 1 : 5);
    return;
  }
  if (!run.at(53)) return;
  const int32_t b = ImgGet(run, 53, 0xFF);
  t.oneShot = b == 0 ? 0 : 1;
  t.oneShotTime = b == 0 ? 4 : std::min(b, 5) - 1;
}

// Byte 55: 0 for manual switching where the model offers it, else the auto
// stand time index + 1. A byte outside the times changes the switching only.
void AutoStandRow(CodecRun& run, const Row&) {
  auto& t = run.s.Triger;
  const bool changeStand = t.availChangeStand == 1;
  if (run.writing()) {
    int32_t v = (t.autoSenseTime >= 0 && t.autoSenseTime <= 8) ? t.autoSenseTime + 1 : 1;
    if (t.autoSenseSwitch == 0 && changeStand) v = 0;
    ImgPut(run, 55, 0xFF, v);
    return;
  }
  if (!run.at(55)) return;
  const int32_t b = ImgGet(run, 55, 0xFF);
  if (b == 0 && changeStand) {
    t.autoSenseSwitch = 0;
    t.autoSenseTime = 1;
    return;
  }
  t.autoSenseSwitch = 1;
  if (b >= 1 && b <= 9) t.autoSenseTime = b - 1;
}

// Magic-key functions 1-7 as one bit of byte 61 above bit 0x01; function 8
// (pre-processing switching) as 1 in byte 62.
constexpr int32_t kMagicCodes[8] = {0, 4, 8, 16, 1, 32, 64, 2};
constexpr int32_t kPreProcessSwitching = 8;

void MagicFunctionRow(CodecRun& run, const Row&) {
  int32_t& mode = run.s.Magickey.mode;
  if (run.writing()) {
    ImgPut(run, 61, 0xFE, (mode >= 1 && mode <= 7) ? kMagicCodes[mode] : 0);
    ImgPut(run, 62, 0xFF, mode == kPreProcessSwitching ? 1 : 0);
    return;
  }
  if (!run.at(62)) return;
  const int32_t code = ImgGet(run, 61, 0xFE);
  for (int m = 1; m <= 7; ++m) {
    if (kMagicCodes[m] != code) continue;
    mode = m;
    return;
  }
  // Pre-processing in use (read before this section) rules switching out.
  mode = (ImgGet(run, 62, 0x01) && run.s.PreProcess.use == 0) ? kPreProcessSwitching : 0;
}

void OwnMagicSwitchByte(uint8_t* owned, int size, const ParamImageEnv&) {
  if (62 < size) owned[62] = 0xFF;
}

// A switching code as its letter; the grouped UPC/EAN entry as its own byte
// on models that group the three rows.
constexpr int32_t kUpcEanGroup = 7;

void SwitchCodeRow(CodecRun& run, const Row& row) {
  const int n = RowByte(run, row);
  if (n < 0) return;
  const bool grouped = run.s.FamilyA.availMagicReadcodeupcean == 1;
  const int rows = static_cast<int>(CodeLettersA().size());
  if (run.writing()) {
    const int32_t v = GetField(row, run.s);
    run.image[n] = (grouped && v == kUpcEanGroup) ? kMagicKeyUpcEanByteA : CodeLetterA(v, rows);
    return;
  }
  const uint8_t b = run.image[n];
  SetField(row, run.s,
           (grouped && b == kMagicKeyUpcEanByteA) ? kUpcEanGroup : CodeRowOfLetterA(b, rows, -1));
}

// Buzzer page maps: volume high, medium, low; the LED uses all three bits;
// the vibrator's OK and NG patterns.
constexpr MapPair kVolumePairs[] = {{0, 2}, {1, 1}, {2, 0}, {0, 3}};
constexpr ValueMap kVolumeMap{kVolumePairs, kLeave, 2};
constexpr MapPair kLedPairs[] = {{0, 0}, {1, 7}};
constexpr ValueMap kLedMap{kLedPairs, 0, 0};
constexpr MapPair kVibratorPairs[] = {{0, 0}, {1, 3}, {2, 1}, {0, 2}};
constexpr ValueMap kVibratorMap{kVibratorPairs, kLeave, 0};

const Row kTriggerRows[] = {
    // Trigger page.
    Custom(56, 0xFF, TriggerModeRow, F(Triger.mode)).domain(0, kTriggerModes - 1),
    Bits(60, 0x40, F(Triger.standOperation)),
    Bits(60, 0x20, F(Triger.ifSwitchAtPowerOn)),
    Custom(57, 0x03, LevelRow, F(Triger.sensitivity)).owning(OwnSensitivityBit).domain(0, 5),
    Bits(14, 0xC0, F(Triger.errorOnFail)),
    Bits(57, 0xE0, F(TrigerA.fullPress)),
    Bits(57, 0x1C, F(TrigerA.halfPress)),
    Custom(53, 0xFF, OneShotRow).whenWriting(TARNEL_IS1(Triger.availOneshot)),
    Custom(55, 0xFF, AutoStandRow).when(TARNEL_IS1(Triger.availStandMode)),
    // Magic key page.
    Custom(61, 0xFE, MagicFunctionRow, F(Magickey.mode))
        .owning(OwnMagicSwitchByte)
        .domain(0, kPreProcessSwitching),
    Custom(336, 0xFF, MagicCharsRow).span(11),
    Custom(174, 0xFF, SwitchCodeRow, F(Magickey.readCode1)).domain(-1, 20),
    Custom(175, 0xFF, SwitchCodeRow, F(Magickey.readCode2)).domain(-1, 20),
    // Buzzer, LED and vibrator page.
    Bits(50, 0x01, F(Blv.buzzer)),
    Bits(50, 0x02, F(Blv.powerOnSound)),
    Mapped(118, 0x0C, kVolumeMap, F(Blv.volume)),
    Mapped(48, 0x07, kLedMap, F(Blv.led)),
    Mapped(51, 0x03, kVibratorMap, F(Blv.vibrator)),
    Bits(51, 0x30, F(Blv.marker)),
    Bits(118, 0x30, F(Blv.tone)),
    Bits(118, 0x03, F(Blv.beepTime)),
    Bits(118, 0xC0, F(Blv.scanCompleteSound)),
    Bits(637, 0x0F, F(Triger.autoSensePowerSave)),
    Bits(755, 0x0F, F(Blv.audioData)),
    Bits(752, 0x0F, F(Blv.soundSetting1)),
    Bits(752, 0xF0, F(Blv.soundSetting2)),
    Bits(753, 0x0F, F(Blv.soundSetting3)),
    Bits(753, 0xF0, F(Blv.soundSetting4)),
    Bits(754, 0x0F, F(Blv.soundSetting5)),
    Bits(76, 0x04, F(Triger.presentation)).when(TARNEL_IS1(Triger.availPrsntmode)),
};

}  // namespace

const Converter kConvertATrigger{"ConvertTriggerSection", kTriggerRows};

}  // namespace tarnel
