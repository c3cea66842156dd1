// Imaging, DPM and lighting sections of family A.
#include <array>
#include <utility>

#include "settings/core/image/family_a/dpm_byte46.h"
#include "settings/core/image/family_a/family_a_sections.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// The magic-key function that switches pre-processing by key.
constexpr int32_t kMagicPreProcessSwitch = 8;

constexpr GateFn kPreProcess = TARNEL_IS1(ImageProcess.availRead);
constexpr GateFn kKindChoice =
    TARNEL_GATE(s.ImageProcess.availRead == 1 && s.ImageProcess.select == 1);
constexpr GateFn kUseOnly =
    TARNEL_GATE(s.ImageProcess.availRead == 1 && s.ImageProcess.select != 1);

constexpr MapPair kUsePairs[] = {{0, 0}, {1, 1}};
constexpr ValueMap kUseMap{kUsePairs, kLeave, kLeave};

// Kind and size in one code 1..9, or 0 for "not used". Byte 62 bit 0x01,
// which the trigger section writes, switches the use off on reading.
void ImageProcessCodeRow(CodecRun& run, const Row&) {
  PreProcessValues& p = run.s.PreProcess;
  if (run.writing()) {
    int32_t code = 0;
    if (p.use != 0 || run.s.Magickey.mode == kMagicPreProcessSwitch) {
      const int32_t size = (p.size >= 0 && p.size <= 2) ? p.size : 0;
      code = (p.filterType >= 0 && p.filterType <= 2) ? 1 + 3 * p.filterType + size : 0;
    }
    ImgPut(run, 70, 0xF0, code);
    return;
  }
  if (!run.at(70)) return;
  const int32_t code = ImgGet(run, 70, 0xF0);
  p.use = ImgGet(run, 62, 0x01) ? 0 : (code != 0 ? 1 : 0);
  const bool known = code >= 1 && code <= 9;
  p.filterType = known ? (code - 1) / 3 : 0;
  p.size = known ? (code - 1) % 3 : 0;
}

const Row kImageProcessRows[] = {
    Mapped(70, 0x30, kUseMap, F(PreProcess.use)).when(kUseOnly),
    Custom(70, 0xF0, ImageProcessCodeRow).when(kKindChoice),
};

// The second pre-processing form: 0 unused, else 1..3 for the sizes. It
// holds no kind: where the first form is there too, the kind it read stays.
// Like the first form it keeps the size for the magic key's switching,
// which byte 62 marks, so that reading it after the first form loses none.
void ImageFilterRow(CodecRun& run, const Row&) {
  PreProcessValues& p = run.s.PreProcess;
  if (run.writing()) {
    int32_t code = 0;
    if (p.use != 0 || run.s.Magickey.mode == kMagicPreProcessSwitch)
      code = (p.size == 1 || p.size == 2) ? p.size + 1 : 1;
    ImgPut(run, 80, 0x0C, code);
    return;
  }
  if (!run.at(80)) return;
  const int32_t code = ImgGet(run, 80, 0x0C);
  p.use = ImgGet(run, 62, 0x01) ? 0 : (code != 0 ? 1 : 0);
  if (run.s.ImageProcess.availRead != 1) p.filterType = 0;
  p.size = code == 2 ? 1 : code == 3 ? 2 : 0;
}

const Row kImageFilterRows[] = {
    Custom(80, 0x0C, ImageFilterRow).when(TARNEL_IS1(ImageProcess.availImgproc2)),
};

const Row kBinaryRows[] = {
    Bits(46, 0x02, F(Binary.mode)).when(TARNEL_IS1(Binary.availBinaryEna)),
    Bits(46, 0xF0, F(Binary.threshold)).when(TARNEL_IS1(Binary.availBinaryEna)),
};

const Row kExpctrlRows[] = {
    Bits(47, 0xFF, F(Expctrl.level)).when(TARNEL_IS1(Expctrl.availExpctrlEna)),
    Bits(46, 0x01, F(Expctrl.mode)).when(TARNEL_IS1(Expctrl.availExpctrlEna)),
};

// A manual DPM read mode also sets bit 0x01 and writes its condition; the
// condition is read back whatever the mode.
constexpr GateFn kDpmReadMode = TARNEL_IS1(DpmRdMd.availRdmddpmEna);
constexpr GateFn kDpmManual = DpmReadModeWritesByte46;
constexpr DirGateFn kReadOrManual =
    +[](const SETTINGS& s, int dir) { return dir == kDirRead || s.DpmRdMd.mode != 0; };
constexpr MapPair kConditionPairs[] = {{0, 2}, {1, 6}, {2, 10}, {3, 14}};
constexpr ValueMap kConditionMap{kConditionPairs, 1, 6};

void DpmManualBitRow(CodecRun& run, const Row&) { ImgPut(run, 46, 0x01, 1); }

const Row kDpmReadModeRows[] = {
    Bits(46, 0x0C, F(DpmRdMd.mode)).when(kDpmReadMode),
    Custom(46, 0x01, DpmManualBitRow).writeOnly().when(kDpmManual),
    Mapped(46, 0xF0, kConditionMap, F(DpmRdMd.condition)).when(kDpmReadMode).whenDir(kReadOrManual),
};

// Five stages, each the kind in the low nibble and N of its N x N size in
// the high one; every stage from the first "None" on is sent as 0x30. Each
// nibble has one row that writes it either way, so a "None" writes a
// stage's bits through the same rows as its kind and size do. The block
// holds a kind as it is while the stages before it filter, and a size while
// its own stage does too; elsewhere the held-fields probe tells.
constexpr int kFilterStageByte = 545;

// Whether the first `stages` stages all filter.
bool FirstStagesFilter(const SETTINGS& s, int stages) {
  for (int i = 0; i < stages; ++i)
    if (s.Filter.stageType[i] == 0) return false;
  return true;
}
template <int Stages>
bool FirstFilter(const SETTINGS& s) {
  return FirstStagesFilter(s, Stages);
}

void FilterKindRow(CodecRun& run, const Row& row) {
  int32_t& kind = run.s.Filter.stageType[row.aux];
  if (run.writing())
    ImgPut(run, row.byte, 0x0F, FirstStagesFilter(run.s, row.aux + 1) ? kind & 0x0F : 0);
  else if (run.at(row.byte))
    kind = ImgGet(run, row.byte, 0x0F);
}

// Sizes below 3x3 are no size: the setting stays as it was.
void FilterSizeRow(CodecRun& run, const Row& row) {
  int32_t& size = run.s.Filter.stageSize[row.aux];
  if (run.writing()) {
    ImgPut(run, row.byte, 0xF0, FirstStagesFilter(run.s, row.aux + 1) ? (2 * size + 3) & 0x0F : 3);
    return;
  }
  const int32_t n = ImgGet(run, row.byte, 0xF0);
  if (n >= 3) size = (n - 3) / 2;
}

template <int Stage>
constexpr std::array<Row, 2> FilterStageRows() {
  constexpr uint16_t byte = kFilterStageByte + Stage;
  return {Custom(byte, 0x0F, FilterKindRow, F(Filter.stageType[Stage]))
              .param(Stage)
              .holdsFieldsOnlyWhen(FirstFilter<Stage>),
          Custom(byte, 0xF0, FilterSizeRow, F(Filter.stageSize[Stage]))
              .param(Stage)
              .holdsFieldsOnlyWhen(FirstFilter<Stage + 1>)};
}

template <int... Stage>
constexpr auto FilterRows(std::integer_sequence<int, Stage...>) {
  std::array<Row, 1 + 2 * sizeof...(Stage)> rows{Bits(544, 0x01, F(Filter.processing))};
  size_t n = 1;
  for (const auto& stage : {FilterStageRows<Stage>()...})
    for (const Row& r : stage) rows[n++] = r;
  return rows;
}

constexpr auto kFilterRows = FilterRows(std::make_integer_sequence<int, kFilterStages>());

const Row kAdChangeRows[] = {
    Bits(516, 0xFF, F(ADChange.upper)),
    Bits(517, 0xFF, F(ADChange.lower)),
};

const Row kReadModeRows[] = {
    Bits(514, 0xFF, F(ReadMode.mode)),
    Bits(52, 0xFF, F(ReadMode.secondScanPrevention)),
    Word16(521, F(ReadMode.triggerDelay)),
    Bits(520, 0xFF, F(ReadMode.oneShotTime)),
};

// The two nibbles together replace the whole byte.
const Row kLightLedRows[] = {
    Bits(513, 0x0F, F(LightLED.mode)),
    Bits(513, 0xF0, F(LightLED.lightingTime)),
};

// Bits 0x07 of byte 640 are not the lights'.
const Row kProLightRows[] = {
    Bits(640, 0x08, F(ProLight.dome)),     Bits(640, 0x80, F(ProLight.ringLow)),
    Bits(640, 0x40, F(ProLight.ringHigh)), Bits(640, 0x20, F(ProLight.ringRight)),
    Bits(640, 0x10, F(ProLight.ringLeft)), Bits(649, 0xFF, F(ProLight.brightness)),
};

constexpr MapPair kDpmSizePairs[] = {{0, 3}, {1, 5}, {2, 7}, {3, 9}, {4, 13}, {5, 19}, {6, 25}};
constexpr ValueMap kDpmSizeMap{kDpmSizePairs, 0, 3};

// Kind and size code together replace the whole byte.
const Row kDpmFilterRows[] = {
    Bits(655, 0xE0, F(DpmFilter.type)),
    Mapped(655, 0x1F, kDpmSizeMap, F(DpmFilter.size)),
};

}  // namespace

const Converter kConvertAImageProcess{"ConvertImageProcessSection", kImageProcessRows};
const Converter kConvertAImageFilter{"ConvertImageFilterSection", kImageFilterRows};
const Converter kConvertABinary{"ConvertBinarySection", kBinaryRows};
const Converter kConvertAExpctrl{"ConvertExpctrlSection", kExpctrlRows};
const Converter kConvertADpmReadMode{"ConvertDpmReadModeSection", kDpmReadModeRows};
const Converter kConvertAFilter{"ConvertFilterSection", kFilterRows};
const Converter kConvertAAdChange{"ConvertAdChangeSection", kAdChangeRows};
const Converter kConvertAReadMode{"ConvertReadModeSection", kReadModeRows};
const Converter kConvertALightLed{"ConvertLightLedSection", kLightLedRows};
const Converter kConvertAProLight{"ConvertProLightSection", kProLightRows};
const Converter kConvertADpmFilter{"ConvertDpmFilterSection", kDpmFilterRows};

bool DpmReadModeWritesByte46(const SETTINGS& s) {
  return s.DpmRdMd.availRdmddpmEna == 1 && s.DpmRdMd.mode != 0;
}

int DpmConditionCode(int condition) {
  for (const MapPair& p : kConditionPairs)
    if (p.setting == condition) return p.code;
  return kConditionMap.writeMiss;
}

}  // namespace tarnel
