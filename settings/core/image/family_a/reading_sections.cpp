// rMQR, stacked codes and the reading-mode sections of family A.
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/vocab/family_a/vocab_a.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// A field read back only when it holds one of the setting's values; a
// setting outside them leaves the block's bits as they were.
constexpr MapPair kTwoPairs[] = {{0, 0}, {1, 1}};
constexpr ValueMap kTwoValues{kTwoPairs, kLeave, kLeave};
constexpr MapPair kThreePairs[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ValueMap kThreeValues{kThreePairs, kLeave, kLeave};

const Row kRmqrRows[] = {
    Bits(64, 0x08, F(rMQR.read)),         Bits(660, 0xFF, F(rMQR.vMaxVersion)),
    Bits(661, 0xFF, F(rMQR.hMaxVersion)), Bits(676, 0xFF, F(rMQR.vMinVersion)),
    Bits(677, 0xFF, F(rMQR.hMinVersion)),
};

// The entries' counts of heading characters are clamped to their two cells
// by the shared row.
// The entries' letters are those of family A's list, which has no ISBT 128.
void StackedLinesRowA(CodecRun& run, const Row&) { StackedLinesIn(run, CodeLettersA()); }

const Row kStackedRows[] = {
    Bits(69, 0x80, F(Stacked.enabled)),
    Custom(192, 0xFF, StackedLinesRowA).span(18),
};

const Row kHighSpeedRows[] = {Mapped(71, 0x03, kTwoValues, F(HighSpeed.mode))};

const Row kFrReversalRows[] = {Mapped(70, 0x0C, kTwoValues, F(FrReversal.mode))};

const Row kExpandRows[] = {Bits(624, 0x01, F(Expand.mode))};

const Row kReadTargetRows[] = {
    Mapped(80, 0x03, kThreeValues, F(ReadTarget.subject)),
    Bits(85, 0x0C, F(ReadTarget.filterSize)).when(TARNEL_IS1(ReadTarget.availFilter)),
};

}  // namespace

const Converter kConvertARmqr{"ConvertRmqrSection", kRmqrRows};
const Converter kConvertAStacked{"ConvertStackedSection", kStackedRows};
const Converter kConvertAHighSpeed{"ConvertHighSpeedSection", kHighSpeedRows};
const Converter kConvertAFrReversal{"ConvertFrReversalSection", kFrReversalRows};
const Converter kConvertAExpand{"ConvertExpandSection", kExpandRows};
const Converter kConvertAReadTarget{"ConvertReadTargetSection", kReadTargetRows};

}  // namespace tarnel
