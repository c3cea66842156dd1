// Decoder and exposure sections of family A.
#include <string_view>

#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/shared_rows.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// Family A's position code and later options take the places of family D's
// fifth type level and QR option.
const Row kDecodePosCodeRows[] = {Bits(79, 0xF0, F(DecodeA.posCode))};
const Row kDecodeLaterRows[] = {
    Bits(86, 0x80, F(DecodeA.laterOption[0])), Bits(85, 0x01, F(DecodeA.laterOption[1])),
    Bits(85, 0x02, F(DecodeA.laterOption[2])), Bits(85, 0x10, F(DecodeA.laterOption[3])),
    Bits(85, 0x20, F(DecodeA.laterOption[4])), Bits(85, 0x40, F(DecodeA.laterOption[5])),
};
const std::span<const Row> kDecodeParts[] = {kDecodeLevelRows, kDecodePosCodeRows,
                                             kDecodeOptionRows, kDecodeLaterRows, kDecodeCountRows};

// --- exposure --------------------------------------------------------------------

// Group G keeps a seven-bit OB clamp, the others four bits.
void ObClampRow(CodecRun& run, const Row& row) {
  const uint8_t mask = ModelRuleHolds(run, a_rule::kGroupG) ? 0x7F : 0x0F;
  if (run.writing())
    ImgPut(run, row.byte, mask, run.s.ExpsrCtrlA.obClamp);
  else if (run.at(row.byte))
    run.s.ExpsrCtrlA.obClamp = ImgGet(run, row.byte, mask);
}

// "Always on" has a third code on the WP43 and the models lit on reading;
// elsewhere that code is no setting and leaves it as it was.
void IlluminationLedRow(CodecRun& run, const Row& row) {
  const bool thirdState =
      ModelRuleHolds(run, a_rule::kLedThirdState) || run.library().Light.availOnRead == 1;
  int32_t& led = run.s.ExpsrCtrlA.led;
  if (run.writing()) {
    if (led == 0 || led == 1) ImgPut(run, row.byte, row.mask, led);
    if (led == 2) ImgPut(run, row.byte, row.mask, thirdState ? 3 : 2);
    return;
  }
  if (!run.at(row.byte)) return;
  const int32_t code = ImgGet(run, row.byte, row.mask);
  if (code <= 2) led = code;
  if (code == 3 && thirdState) led = 2;
}

// Gated on the library's model, so the plain round trip leaves it out.
void EcoModeRow(CodecRun& run, const Row& row) {
  if (run.library().Light.availEcoMode != 1) return;
  if (run.writing())
    ImgPut(run, row.byte, 0xFF, run.s.Option.ecoMode);
  else if (run.at(row.byte))
    run.s.Option.ecoMode = ImgGet(run, row.byte, 0xFF);
}

constexpr MapPair kPreExposurePairs[] = {{0, 1}, {1, 0}, {2, 2}};
constexpr ValueMap kPreExposureMap{kPreExposurePairs, kLeave, kLeave};
constexpr GateFn kPreExpMode2 = TARNEL_IS1(ExpsrCtrlA.availPreexpMode2);

const Row kExposureRows[] = {
    Bits(74, 0x0E, F(ExpsrCtrl.mode)),
    Word16(91, F(ExpsrCtrlA.shutterSpeed)),
    Word16(93, F(ExpsrCtrlA.gain)),
    Word16(89, F(ExpsrCtrlA.gainDigital)),
    Custom(75, 0x7F, ObClampRow, F(ExpsrCtrlA.obClamp)).domain(0, 15),
    Bits(0, 0x10, F(ExpsrCtrlA.exposureInfo)).at(Place::InfoByte),
    Mapped(74, 0x30, kPreExposureMap, F(ExpsrCtrlA.preExposure)).when(kPreExpMode2),
    Bits(74, 0x10, F(ExpsrCtrlA.preExposure)).when(TARNEL_GATE(s.ExpsrCtrlA.availPreexpMode2 != 1)),
    Custom(51, 0xC0, IlluminationLedRow, F(ExpsrCtrlA.led)).domain(0, 2),
    Bits(80, 0x02, F(ExpsrCtrlA.sensor)),
    Word16(87, F(ExpsrCtrlA.triggerShutterSpeed)),
    Custom(906, 0xFF, EcoModeRow, F(Option.ecoMode)),
};

}  // namespace

const Converter kConvertADecode{"ConvertDecodeSection", {}, kDecodeParts};
const Converter kConvertAExposure{"ConvertExposureSection", kExposureRows};

}  // namespace tarnel
