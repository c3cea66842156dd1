// Reading control and data comparison section of family A: the shared preset
// and result rows with family A's mode field, whose form depends on the model.
#include "settings/core/image/data_format_rows.h"
#include "settings/core/image/family_a/family_a_rows.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/model/family_a/family_a_rules.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// The mode code in byte 58 bits 0x18. Group V marks the second verification
// mode in bits 0x60, RV52 too and keeps the scan lock in bit 0x10; the other
// models send modes 0, 1, 2 as 0, 1, 3. Modes 0 and 1 clear bits 0x60, or a
// former mode 2 would read back.
void CompareModeRow(CodecRun& run, const Row&) {
  auto& d = run.s.Datacmp;
  const bool groupV = ModelRuleHolds(run, a_rule::kGroupV);
  const bool rv52 = !groupV && ModelRuleHolds(run, a_rule::kRv52);
  if (run.writing()) {
    const int32_t verify = d.mode == 1 || d.mode == 2 ? 1 : 0;
    if (groupV || rv52) {
      ImgPut(run, 58, 0x18, verify + (rv52 ? 2 * (d.scanLock != 0) : 0));
      ImgPut(run, 58, 0x60, d.mode == 2 ? 1 : 0);
    } else {
      ImgPut(run, 58, 0x18, d.mode == 2 ? 3 : verify);
    }
    return;
  }
  if (!run.at(58)) return;
  const int32_t code = ImgGet(run, 58, 0x18);
  const bool second = ImgGet(run, 58, 0x60) == 1;
  if (groupV) {
    d.mode = code == 1 ? (second ? 2 : 1) : 0;
  } else if (rv52) {
    d.scanLock = ImgGet(run, 58, 0x10);
    d.mode = ImgGet(run, 58, 0x08) ? (second ? 2 : 1) : 0;
  } else {
    d.mode = code == 3 ? 2 : code;
  }
}

void OwnSecondModeBits(uint8_t* owned, int size, const ParamImageEnv&) {
  if (58 < size) owned[58] |= 0x60;
}

// The preset symbology as its letter among family A's 21; 0 for none.
constexpr int kPresetRows = 21;

void PresetCodeRow(CodecRun& run, const Row&) {
  uint8_t* b = run.at(172);
  if (!b) return;
  if (run.writing())
    *b = CodeLetterA(run.s.Datacmp.presetCode, kPresetRows);
  else
    run.s.Datacmp.presetCode = CodeRowOfLetterA(*b, kPresetRows, -1);
}

constexpr GateFn kNewResultTrans = TARNEL_NZ(Datacmp.availNewResultTrans);

const Row kReadingControlRows[] = {
    Custom(58, 0x18, CompareModeRow, F(Datacmp.mode)).owning(OwnSecondModeBits).domain(0, 2),
    Bits(58, 0x04, F(Datacmp.target)),
    Bits(58, 0x02, F(Datacmp.presetOn)),
    Bits(58, 0x80, F(Datacmp.retryAfterFail)),
    Bits(63, 0x80, F(Datacmp.range)),
    Word16(211, F(Datacmp.startPosition)),
    Bits(213, 0xFF, F(Datacmp.charCount)),
    Bits(214, 0xFF, F(Datacmp.blockPosition)),
    Custom(172, 0xFF, PresetCodeRow, F(Datacmp.presetCode)).domain(-1, kPresetRows - 1),
    Custom(224, 0xFF, PresetDataRow).span(99).owning(OwnPresetCount),
    Custom(11, 0x30, ReportRow).owning(OwnReportClear),
    Bits(502, 0xC0, F(Datacmp.whenOk)).when(kNewResultTrans),
    Bits(502, 0x30, F(Datacmp.whenNg)).when(kNewResultTrans),
};

}  // namespace

const Converter kConvertAReadingControl{"ConvertReadingControlSection", kReadingControlRows};

}  // namespace tarnel
