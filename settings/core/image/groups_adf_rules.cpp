// ADF rule group: edit mode, extraction, AI mode, data substitution and
// block sorting.
#include <algorithm>
#include <cstring>

#include "settings/core/image/adf_rule_rows.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"

// Converts one ADF rule between its settings and the image, with a row table that mixes plain bit
// fields and custom functions for values spread over several bytes. Several functions rely on
// settings that earlier rows have read: the start mode for the positions, the search count for the
// substitution characters and the block count for the block positions. Where a function writes
// bits outside its row's own byte, an owning function marks them.
#define F TARNEL_FIELD

namespace tarnel {

// The two-bit field cannot tell six modes apart, so script mode has its own bit in byte 58, which
// counts only while the field is 0. Modes 2 and 5 both write field value 2, which reads back as 5.
// Every write sets or clears the script bit, so a former script mode does not linger.
void EditModeRow(CodecRun& run, const Row&) {
  int32_t& mode = run.s.Adf.mode;
  if (run.writing()) {
    static constexpr int32_t kField[6] = {0, 1, 2, 3, 0, 2};
    ImgPut(run, 59, 0x06, (mode >= 0 && mode < 6) ? kField[mode] : 0);
    ImgPut(run, 58, 0x01, mode == kAdfModeScript ? 1 : 0);
  } else if (run.at(59)) {
    static constexpr int32_t kMode[4] = {0, 1, 5, 3};
    const int32_t field = ImgGet(run, 59, 0x06);
    mode = (field == 0 && ImgGet(run, 58, 0x01)) ? kAdfModeScript : kMode[field];
  }
}

// The row names byte 59 only, so the script bit is claimed here. It is added with an OR because
// the data comparison group uses other bits of byte 58.
void OwnScriptBit(uint8_t* owned, int size, const ParamImageEnv&) {
  if (58 < size) owned[58] |= 0x01;
}

namespace {

// Both directions pass the same row count that bounds the row's domain, so change all three
// together.
void CondCodeRow(CodecRun& run, const Row&) {
  uint8_t* b = run.at(352);
  if (!b) return;
  if (run.writing())
    *b = CodeLetterOf(run.s.Adf.condCode, kSymbologyRowsNoOcr);
  else
    run.s.Adf.condCode = CodeTypeOfLetter(*b, kSymbologyRowsNoOcr, 0);
}

}  // namespace

void ExtractModeRow(CodecRun& run, const Row&) {
  int32_t& m = run.s.Adf.extractMode;
  if (run.writing()) {
    ImgPut(run, 59, 0x01, m == 1 ? 1 : 0);
    ImgPut(run, 59, 0x08, m == 2 ? 1 : 0);
  } else if (run.at(59)) {
    const bool block = ImgGet(run, 59, 0x01), ai = ImgGet(run, 59, 0x08);
    // The two flags exclude each other; with both set, the mode already in the settings is kept.
    if (block && ai) return;
    m = block ? 1 : ai ? 2 : 0;
  }
}

namespace {

// AI texts mark their variable digit with 's' or 'n'; the reader with 244.
constexpr uint8_t kAiVariableDigit = 244;

// Compares only the first n characters, so a longer text matches by its beginning: bytes '0' and
// '1' with n of 2 accept any text starting with "01".
bool AiMatches(const char* text, const uint8_t* ai, int n, char variable) {
  if (static_cast<int>(std::strlen(text)) < n) return false;
  for (int i = 0; i < n; ++i) {
    const char c = ai[i] == kAiVariableDigit ? variable : static_cast<char>(ai[i]);
    if (text[i] != c) return false;
  }
  return true;
}

}  // namespace

void AiCodesRow(CodecRun& run, const Row&) {
  auto& adf = run.s.Adf;
  const bool with7003 = run.s.Head.availAi7003 == 1;
  // Byte 365 is the last of the three four-byte codes that start at 354.
  if (!run.at(365)) return;
  for (int k = 0; k < 3; ++k) {
    uint8_t* b = run.image + 354 + 4 * k;
    if (run.writing()) {
      // Short codes are padded with 0xFF, and an index without a text leaves all four bytes so,
      // which reads back as -1.
      std::fill(b, b + 4, 0xFF);
      const char* text = Gs1AiText(adf.aiCodes[k], with7003);
      for (int i = 0; text && i < 4 && text[i]; ++i)
        b[i] =
            (text[i] == 's' || text[i] == 'n') ? kAiVariableDigit : static_cast<uint8_t>(text[i]);
      continue;
    }
    int n = 0;
    bool variable = false;
    for (; n < 4 && b[n] != 0xFF; ++n) variable = variable || b[n] == kAiVariableDigit;
    adf.aiCodes[k] = -1;
    if (n < 2) continue;
    // The first matching row wins. Its index depends on with7003, so writing and reading must use
    // the same setting of it.
    for (int row = 0; row < Gs1AiRowCount(with7003) && adf.aiCodes[k] < 0; ++row) {
      const char* text = Gs1AiText(row, with7003);
      const bool match = variable ? (AiMatches(text, b, n, 's') || AiMatches(text, b, n, 'n'))
                                  : AiMatches(text, b, n, '\0');
      if (match) adf.aiCodes[k] = row;
    }
  }
}

namespace {

// Each pair gives the setting, then the image value: start mode 0 is stored as 1, which is 0x40
// under the row's mask 0xC0.
constexpr MapPair kStartModePairs[] = {{0, 1}, {1, 2}, {2, 0}};
constexpr int32_t kStartFromPosition = 2;

// Stores the high byte first, so 300 becomes 1 and 44. There is no bounds check here: callers
// first test the last byte they use with run.at.
void PutWord(CodecRun& run, int hi, int32_t v) {
  run.image[hi] = static_cast<uint8_t>(v >> 8);
  run.image[hi + 1] = static_cast<uint8_t>(v);
}
int32_t GetWord(const CodecRun& run, int hi) { return (run.image[hi] << 8) | run.image[hi + 1]; }

}  // namespace

const ValueMap kAdfStartModeMap{kStartModePairs};

// An end word of 0 means no end position when the start mode is 2. Start 5 with end mode 0 writes
// the words 5 and 0, and reading them gives end mode 0 again. Start modes 0 and 1 write the fixed
// start words 1 and 0, and read back with end mode 1 whatever the end word is.
void PositionsRow(CodecRun& run, const Row&) {
  auto& adf = run.s.Adf;
  if (!run.at(219)) return;
  if (run.writing()) {
    const int32_t start = adf.startMode == 0 ? 1 : adf.startMode == 1 ? 0 : adf.startPosition;
    PutWord(run, 216, start);
    PutWord(run, 218,
            (adf.startMode == kStartFromPosition && adf.endMode == 0) ? 0 : adf.endPosition);
    return;
  }
  adf.startPosition = GetWord(run, 216);
  adf.endPosition = GetWord(run, 218);
  adf.endMode = (adf.startMode == 0 || adf.startMode == 1 ||
                 (adf.startMode == kStartFromPosition && adf.endPosition != 0))
                    ? 1
                    : 0;
}

void BlockNumbersRow(CodecRun& run, const Row&) {
  int32_t* numbers = run.s.Adf.extractBlockNumbers;
  if (!run.at(222)) return;
  if (run.writing()) {
    // The count covers the numbers before the first -1: {4, 7, -1} writes count 2 and bytes 4, 7,
    // 0.
    int lead = 0;
    while (lead < 3 && numbers[lead] != -1) ++lead;
    ImgPut(run, 215, 0x03, lead);
    for (int i = 0; i < 3; ++i)
      run.image[220 + i] = numbers[i] == -1 ? 0 : static_cast<uint8_t>(numbers[i]);
    return;
  }
  const int count = ImgGet(run, 215, 0x03);
  for (int i = 0; i < 3; ++i) numbers[i] = -1;
  // Zero bytes are skipped and the rest close up, so count 2 with bytes 0, 4, 7 gives {4, 7, -1}.
  int taken = 0;
  for (int i = 0; i < 3 && taken < count; ++i)
    if (run.image[220 + i] != 0) numbers[taken++] = run.image[220 + i];
}

// The row itself covers only the count in byte 215.
void OwnBlockNumbers(uint8_t* owned, int size, const ParamImageEnv&) {
  if (222 < size) owned[220] = owned[221] = owned[222] = 0xFF;
}

// Search (aux 0) and conversion (aux 1) characters of data substitution.
void SubstitutionRow(CodecRun& run, const Row& row) {
  auto& adf = run.s.Adf;
  CHAR_CELL* cells = row.aux == 0 ? adf.searchChars : adf.convertChars;
  if (!run.at(row.byte + 15)) return;
  uint8_t* b = run.image + row.byte;
  if (run.writing()) {
    std::fill(b, b + 16, 0xFF);
    int i = 0;
    for (; i < 16 && cells[i].code != kCellEnd; ++i) {
      // A deleting conversion cell carries its search character.
      const CHAR_CELL& c =
          (row.aux == 1 && cells[i].code == kCellNul) ? adf.searchChars[i] : cells[i];
      b[i] = CellToByte(c);
    }
    for (; i < 16; ++i) b[i] = 0;
    return;
  }
  ClearCells(cells, 16, kCellEnd);
  for (int i = 0; i < 16; ++i) CellFromByte(cells[i], b[i]);
  // The search count bounds both lists, since conversion cells pair with search cells by index.
  // The clamp is needed because the count is a whole byte and may exceed 16.
  for (int i = std::clamp(adf.searchCount, 0, 16); i < 16; ++i) ClearCells(&cells[i], 1, kCellEnd);
}

// Bit i marks conversion cell i as deleting: cells 0 and 3 give mask 9, written as bytes 0 and 9.
// Reading must follow the conversion characters' row, which refills the cells and would wipe out
// the marks set here.
void ConvertNoneRow(CodecRun& run, const Row&) {
  auto& adf = run.s.Adf;
  if (!run.at(435)) return;
  if (run.writing()) {
    int32_t mask = 0;
    for (int i = 0; i < 16; ++i)
      if (adf.convertChars[i].code == kCellNul) mask |= 1 << i;
    adf.convertNone = mask;
    PutWord(run, 434, mask);
    return;
  }
  adf.convertNone = GetWord(run, 434);
  for (int i = 0; i < 16; ++i) {
    if (!(adf.convertNone & (1 << i))) continue;
    ClearCells(&adf.convertChars[i], 1, kCellNul);
    std::strcpy(adf.convertChars[i].text, "NONE");
  }
}

void BlockPositionsRow(CodecRun& run, const Row&) {
  auto& adf = run.s.Adf;
  if (!run.at(488)) return;
  // The block count is one less than the number of positions, so a count of 1 converts two words,
  // at 481 and 483, and leaves the others untouched.
  const int values = std::clamp(adf.blockCount, 0, 3) + 1;
  for (int j = 0; j < values; ++j) {
    if (run.writing())
      PutWord(run, 481 + 2 * j, adf.blockPositions[j]);
    else
      adf.blockPositions[j] = GetWord(run, 481 + 2 * j);
  }
}

namespace {

// The image holds the setting plus 2, so block count 0 is stored as 2.
constexpr MapPair kBlockCountPairs[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}};
constexpr ValueMap kBlockCountMap{kBlockCountPairs, 2, kLeave};

constexpr GateFn kOutOrder = TARNEL_IS1(Adf.availOutOrder);

// Keep the rows for the start mode, search count and block count ahead of the rows that use them.
// Several rows share byte 59 through separate masks.
const Row kAdfRuleRows[] = {
    Custom(59, 0x06, EditModeRow, F(Adf.mode)).owning(OwnScriptBit),
    Custom(352, 0xFF, CondCodeRow, F(Adf.condCode)).domain(0, kSymbologyRowsNoOcr - 1),
    Bits(9, 0x40, F(Adf.sendRegardless)),
    Inverted(366, 0x10, F(Adf.includeStartStop)).when(TARNEL_IS1(Adf.availIncludeStsp)),
    Custom(59, 0x09, ExtractModeRow, F(Adf.extractMode)).domain(0, 2),
    Bits(366, 0x03, F(Adf.extractType)).domain(0, 2).when(TARNEL_IS1(Adf.availCutType)),
    Bits(59, 0x10, F(Adf.aiSeparateMode)),
    Bits(353, 0x80, F(Adf.aiEnabled[0])),
    Bits(353, 0x40, F(Adf.aiEnabled[1])),
    Bits(353, 0x20, F(Adf.aiEnabled[2])),
    Custom(354, 0xFF, AiCodesRow).span(12),
    Bits(13, 0x60, F(Adf.aiDelimiter)).domain(0, 2),
    Mapped(59, 0xC0, kAdfStartModeMap, F(Adf.startMode)),
    Custom(216, 0xFF, PositionsRow).span(4),
    Custom(215, 0x03, BlockNumbersRow).owning(OwnBlockNumbers),
    Bits(432, 0xFF, F(Adf.searchCount)),
    Custom(436, 0xFF, SubstitutionRow).span(16).param(0),
    Custom(452, 0xFF, SubstitutionRow).span(16).param(1),
    Custom(434, 0xFF, ConvertNoneRow).span(2),
    Bits(433, 0x03, F(Adf.outputFormat)).domain(0, 2),
    Mapped(480, 0x0F, kBlockCountMap, F(Adf.blockCount)).when(TARNEL_IS1(Adf.availSeparateCnt)),
    Custom(481, 0xFF, BlockPositionsRow, F(Adf.blockPositions[0]))
        .span(8)
        .when(TARNEL_IS1(Adf.availSeparatePos)),
    Bits(489, 0x0F, F(Adf.outputOrder[0])).when(kOutOrder),
    Bits(489, 0xF0, F(Adf.outputOrder[1])).when(kOutOrder),
    Bits(490, 0x0F, F(Adf.outputOrder[2])).when(kOutOrder),
    Bits(490, 0xF0, F(Adf.outputOrder[3])).when(kOutOrder),
    Bits(491, 0x0F, F(Adf.outputOrder[4])).when(kOutOrder),
};

}  // namespace

const Converter kConvertAdfRules{"ConvertAdfRules", kAdfRuleRows};

}  // namespace tarnel
