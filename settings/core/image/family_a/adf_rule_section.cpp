// ADF rule section of family A: the shared ADF rule rows with family A's
// letters, its edit-mode reading by model group and counts kept to their cells.
#include <algorithm>

#include "settings/core/image/adf_rule_rows.h"
#include "settings/core/image/family_a/family_a_rows.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/vocab/family_a/vocab_a.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

constexpr int32_t kDelimitedText = 2;
constexpr int32_t kBlockSorting = 5;

// Code 2 is block sorting on group K and delimited-text conversion elsewhere.
void EditModeARow(CodecRun& run, const Row& row) {
  EditModeRow(run, row);
  if (!run.writing() && run.s.Adf.mode == kBlockSorting && !ModelRuleHolds(run, a_rule::kGroupK))
    run.s.Adf.mode = kDelimitedText;
}

// The lean HN57 without ADF rules keeps the symbology and AI bytes.
bool KeepsAdfBytes(const CodecRun& run) {
  return run.writing() && KeepsLeanBytes(run, run.s.Adf.availMode);
}

// The applicable symbology among the 20 rows without OCR; unknown reads as 0.
void CondCodeRow(CodecRun& run, const Row&) {
  uint8_t* b = run.at(352);
  if (!b || KeepsAdfBytes(run)) return;
  if (run.writing())
    *b = CodeLetterA(run.s.Adf.condCode, kAdfCodeRowsA);
  else
    run.s.Adf.condCode = CodeRowOfLetterA(*b, kAdfCodeRowsA, 0);
}

void AiTextsRow(CodecRun& run, const Row& row) {
  if (!KeepsAdfBytes(run)) AiCodesRow(run, row);
}

// Any nonzero setting sets the bit.
void NonZeroBitRow(CodecRun& run, const Row& row) {
  if (run.writing())
    ImgPut(run, row.byte, row.mask, GetField(row, run.s) != 0 ? 1 : 0);
  else if (run.at(row.byte))
    SetField(row, run.s, ImgGet(run, row.byte, row.mask));
}

// Delimiter 3 is no choice and leaves the setting.
constexpr MapPair kDelimiterPairs[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ValueMap kDelimiterMap{kDelimiterPairs};

// The blocks go out packed, so a gap left in the record loses no block.
void ExtractBlocksRow(CodecRun& run, const Row& row) {
  if (!run.writing()) {
    BlockNumbersRow(run, row);
    return;
  }
  if (!run.at(222)) return;
  const int32_t* numbers = run.s.Adf.extractBlockNumbers;
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (numbers[i] != -1) run.image[220 + count++] = static_cast<uint8_t>(numbers[i]);
  ImgPut(run, 215, 0x03, count);
  for (int i = count; i < 3; ++i) run.image[220 + i] = 0;
}

// The conversion count, never more than the sixteen cells it counts.
constexpr int kSubstitutionCells = 16;

void ConversionCountRow(CodecRun& run, const Row&) {
  int32_t& count = run.s.Adf.searchCount;
  if (run.writing())
    ImgPut(run, 432, 0xFF, std::clamp(count, 0, kSubstitutionCells));
  else if (run.at(432))
    count = std::min(ImgGet(run, 432, 0xFF), kSubstitutionCells);
}

// Block sorting's number of blocks: rows 0-3 for 2-5 blocks.
constexpr MapPair kBlockCountPairs[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}};
constexpr ValueMap kBlockCountMap{kBlockCountPairs, 2, 2};

// Block sorting is written only where the model offers it, read always.
constexpr GateFn kSeparateCnt = TARNEL_IS1(Adf.availSeparateCnt);
constexpr GateFn kSeparatePos = TARNEL_IS1(Adf.availSeparatePos);
constexpr GateFn kOutOrder = TARNEL_IS1(Adf.availOutOrder);

const Row kAdfRuleRows[] = {
    Custom(59, 0x06, EditModeARow, F(Adf.mode)).owning(OwnScriptBit),
    Custom(352, 0xFF, CondCodeRow, F(Adf.condCode)).domain(0, kAdfCodeRowsA - 1),
    Custom(9, 0x40, NonZeroBitRow, F(Adf.sendRegardless)).domain(0, 1),
    Custom(59, 0x09, ExtractModeRow, F(Adf.extractMode)).domain(0, 2),
    Bits(59, 0x10, F(Adf.aiSeparateMode)),
    Bits(353, 0x80, F(Adf.aiEnabled[0])),
    Bits(353, 0x40, F(Adf.aiEnabled[1])),
    Bits(353, 0x20, F(Adf.aiEnabled[2])),
    Custom(354, 0xFF, AiTextsRow).span(12),
    Mapped(13, 0x60, kDelimiterMap, F(Adf.aiDelimiter)),
    Mapped(59, 0xC0, kAdfStartModeMap, F(Adf.startMode)),
    Custom(216, 0xFF, PositionsRow).span(4),
    Custom(215, 0x03, ExtractBlocksRow).owning(OwnBlockNumbers),
    Custom(432, 0xFF, ConversionCountRow, F(Adf.searchCount)).domain(0, kSubstitutionCells),
    Custom(436, 0xFF, SubstitutionRow).span(16).param(0),
    Custom(452, 0xFF, SubstitutionRow).span(16).param(1),
    Custom(434, 0xFF, ConvertNoneRow).span(2),
    Bits(433, 0x03, F(Adf.outputFormat)).domain(0, 2),
    Mapped(480, 0x0F, kBlockCountMap, F(Adf.blockCount)).whenWriting(kSeparateCnt),
    Custom(481, 0xFF, BlockPositionsRow, F(Adf.blockPositions[0]))
        .span(8)
        .whenWriting(kSeparatePos),
    Bits(489, 0x0F, F(Adf.outputOrder[0])).whenWriting(kOutOrder),
    Bits(489, 0xF0, F(Adf.outputOrder[1])).whenWriting(kOutOrder),
    Bits(490, 0x0F, F(Adf.outputOrder[2])).whenWriting(kOutOrder),
    Bits(490, 0xF0, F(Adf.outputOrder[3])).whenWriting(kOutOrder),
    Bits(491, 0x0F, F(Adf.outputOrder[4])).whenWriting(kOutOrder),
};

}  // namespace

const Converter kConvertAAdfRule{"ConvertAdfRuleSection", kAdfRuleRows};

}  // namespace tarnel
