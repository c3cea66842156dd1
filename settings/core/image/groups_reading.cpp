// Reading-control groups: reversal, rotation, multi-line reading, reader mode,
// point scanning, reading subject, high-speed reading, pre-processing,
// double-read prevention, multiple-code reading and the per-code forms.
#include <algorithm>

#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/shared_rows.h"
#include "settings/core/vocab/code_letters.h"

// Translates the reading-control settings to and from fixed positions of a parameter image. Plain
// settings are table rows that tie a byte and a bit mask to a field, while settings that are
// derived or spread over several bytes go through custom row functions. A row function gets a
// CodecRun and takes its direction from run.writing(), packing run.s into run.image or unpacking
// it. Custom rows that touch more than the byte and mask they name declare it through a span or an
// owning function, so the two must change together. The converters at the end bind the tables to
// names.
#define F TARNEL_FIELD

namespace tarnel {

namespace {

// Two heading cells with their count byte: writing puts the count and the
// codes, reading fills both cells and ends the string at the count.
void WriteHeading(uint8_t* bytes, const CHAR_CELL* cells) { CellsToBytes(cells, 2, bytes); }
// The count itself is stored by the caller, in a field whose place differs between callers. A
// count of 1 ends the string in the second cell, 2 or more keeps both cells, and 0 or less empties
// both, so a stray count byte such as 200 cannot run past the cells.
void ReadHeading(CHAR_CELL* cells, const uint8_t* bytes, int count) {
  ClearCells(cells, 2, kCellEnd);
  for (int i = 0; i < 2; ++i) CellFromByte(cells[i], bytes[i]);
  for (int i = std::max(0, count); i < 2; ++i) ClearCells(&cells[i], 1, kCellEnd);
}

constexpr MapPair kWbPairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
constexpr ValueMap kWbMap{kWbPairs, kLeave, 0};
constexpr MapPair kZeroOnePairs[] = {{0, 0}, {1, 1}};
constexpr ValueMap kZeroOneMap{kZeroOnePairs, kLeave, 0};

const Row kWbReversalRows[] = {Mapped(70, 0x03, kWbMap, F(WbReversal.mode))};

const Row kFrReversalRows[] = {
    Mapped(70, 0x0C, kZeroOneMap, F(FrReversal.mode)),
    Mapped(86, 0x20, kZeroOneMap, F(FrReversal.qrAutoReverse))
        .when(TARNEL_IS1(FrReversal.availQrautoreverse)),
};

constexpr MapPair kAnglePairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
constexpr ValueMap kAngleMap{kAnglePairs, kLeave, 0};

const Row kDirRestrictRows[] = {
    Mapped(624, 0x38, kAngleMap, F(DirRestrict.angle)),
    Bits(624, 0x40, F(DirRestrict.range)),
};

// --- multi-line reading -------------------------------------------------------

// The letters of the entries' symbology list: the family's own, or the
// shared list where it gives none.
uint8_t StackedLetter(std::span<const uint8_t> letters, int32_t code) {
  if (letters.empty()) return CodeLetterOf(code);
  return CodeLetterIn(letters, code, static_cast<int>(letters.size()));
}
// A negative result means that the letter has no known code; KnownLine and the line counting in
// StackedLinesIn both rely on that sign.
int32_t StackedCode(std::span<const uint8_t> letters, uint8_t letter) {
  if (letters.empty()) return CodeTypeOfLetter(letter);
  return CodeTypeOfLetterIn(letters, letter, static_cast<int>(letters.size()));
}

// Sends the code through its letter and back, because the letter is all that reading will see. A
// code whose letter does not lead back to a code counts as unknown.
bool KnownLine(std::span<const uint8_t> letters, const StackedLine& line) {
  return StackedCode(letters, StackedLetter(letters, line.code)) >= 0;
}

// The line records written: as many as the line count asks for, but no more
// than reading takes back. Reading counts the records whose code is known,
// not where they stand, and takes one for fewer than two: a record it
// would drop (an unknown code among them) is not written either.
int StackedLinesKept(std::span<const uint8_t> letters, const StackedValues& st) {
  // thirdLine is the line count less two: -1 asks for one line, 0 for two and 1 for three. The
  // clamp keeps the index below inside the three records.
  int lines = std::clamp(st.thirdLine + 2, 0, 3);
  // Cutting the list can drop a known record too, so the count is repeated. With known, unknown,
  // known, the first pass finds 2 and cuts to two lines, the second finds 1 and cuts to one, and
  // the third returns 1. The loop ends because the number shrinks on each further pass.
  for (;;) {
    int known = 0;
    for (int k = 0; k < lines; ++k) known += KnownLine(letters, st.line[k]) ? 1 : 0;
    const int kept = std::max(known, 1);
    if (kept >= lines) return lines;
    lines = kept;
  }
}

}  // namespace

void StackedLinesRow(CodecRun& run, const Row&) { StackedLinesIn(run, {}); }

// Three records of six bytes start at byte 192, so 209 is the last one, and an image that ends
// earlier is neither read nor written here. Writing and reading must be given the same letter
// list, or the stored letters come back as different codes.
void StackedLinesIn(CodecRun& run, std::span<const uint8_t> letters) {
  auto& st = run.s.Stacked;
  if (!run.at(209)) return;
  uint8_t* b = run.image + 192;
  if (run.writing()) {
    const int lines = StackedLinesKept(letters, st);
    for (int k = 0; k < 3; ++k) {
      uint8_t* r = b + 6 * k;
      if (k >= lines) {
        // Records past the kept lines are zeroed, so that letters from earlier image contents do
        // not stay behind and get counted as lines when read.
        std::fill(r, r + 6, 0);
        continue;
      }
      const StackedLine& line = st.line[k];
      r[0] = StackedLetter(letters, line.code);
      r[1] = static_cast<uint8_t>(CountCellsBeforeEnd(line.heading, 2));
      WriteHeading(r + 2, line.heading);
      r[4] = static_cast<uint8_t>(line.maxDigits);
      r[5] = static_cast<uint8_t>(line.minDigits);
    }
    return;
  }
  int known = 0;
  for (int k = 0; k < 3; ++k) {
    const uint8_t* r = b + 6 * k;
    StackedLine& line = st.line[k];
    line.code = StackedCode(letters, r[0]);
    if (line.code >= 0) ++known;
    ReadHeading(line.heading, r + 2, r[1]);
    line.maxDigits = r[4];
    line.minDigits = r[5];
  }
  // Undoes the offset used for writing: 3 known codes give 1, 2 give 0, and none or one gives -1.
  // Only the number matters here, not which records were known.
  st.thirdLine = known < 2 ? -1 : known - 2;
}

namespace {

const Row kStackedRows[] = {
    Bits(69, 0x80, F(Stacked.enabled)),
    Custom(192, 0xFF, StackedLinesRow).span(18),
};

// --- reader mode, point scanning, subject ------------------------------------------

void ReaderModeRow(CodecRun& run, const Row&) {
  if (run.writing()) {
    int32_t v = 0;
    if (run.s.BarCodeRdrMode.read == 1) v = run.s.Triger.availExternal ? 3 : 1;
    ImgPut(run, 71, 0x03, v);
  } else if (run.at(71)) {
    const int32_t v = ImgGet(run, 71, 0x03);
    run.s.BarCodeRdrMode.read = (v == 1 || v == 3) ? 1 : 0;
  }
}

const Row kBarCodeRdrModeRows[] = {
    Custom(71, 0x03, ReaderModeRow, F(BarCodeRdrMode.read)).domain(0, 1)};

}  // namespace

// Modes 1 and 2 share the value 3 in byte 71 and differ only in bit 0x40 of byte 74. That bit is
// written if mode 2 is available or the row's aux is 1, but reading honours it only if mode 2 is
// available. Stored values 1 and 2 match neither test and leave the mode as it was.
void MarkerPosRow(CodecRun& run, const Row& row) {
  const bool mode2 = run.s.MarkerPos.availMode2 == 1;
  int32_t& mode = run.s.MarkerPos.mode;
  if (run.writing()) {
    ImgPut(run, 71, 0x0C, mode == 1 || mode == 2 ? 3 : 0);
    if (mode2 || row.aux == 1) ImgPut(run, 74, 0x40, mode == 2 ? 1 : 0);
    return;
  }
  if (!run.at(74)) return;
  const int32_t v = ImgGet(run, 71, 0x0C);
  if (v == 0) mode = 0;
  if (v == 3) mode = (mode2 && ImgGet(run, 74, 0x40)) ? 2 : 1;
}

// The row names only byte 71, so the extra bit it uses in byte 74 has to be marked here.
void OwnMarkerMode2(uint8_t* owned, int size, const ParamImageEnv&) {
  if (74 < size) owned[74] |= 0x40;
}

namespace {

const Row kMarkerPosRows[] = {
    Custom(71, 0x0C, MarkerPosRow, F(MarkerPos.mode)).owning(OwnMarkerMode2).domain(0, 2)};

constexpr MapPair kSubjectPairs[] = {{0, 1}, {1, 2}, {2, 0}};
constexpr ValueMap kSubjectMap{kSubjectPairs};
// The value 1 stands in two pairs, with 2 and with 1, so this map is not one-to-one.
constexpr MapPair kFilterPairs[] = {{0, 0}, {1, 2}, {1, 1}, {3, 3}};
constexpr ValueMap kFilterMap{kFilterPairs};

// Derived from an availability flag and not from a user setting, hence the write-only row: there
// is no field to read it back into.
void LightAllRow(CodecRun& run, const Row&) {
  ImgPut(run, 51, 0x08, run.s.ReadTarget.availLightall ? 1 : 0);
}

constexpr GateFn kFilter = TARNEL_IS1(ReadTarget.availFilter);

const Row kReadTargetRows[] = {
    Mapped(51, 0xC0, kSubjectMap, F(ReadTarget.subject)),
    Custom(51, 0x08, LightAllRow).writeOnly(),
    Mapped(80, 0x03, kFilterMap, F(ReadTarget.filter)).when(kFilter),
    Bits(80, 0x0C, F(ReadTarget.filterSize)).when(kFilter),
};

// Byte 624 is shared with kDirRestrictRows, which uses 0x38 and 0x40, so this row must stay within
// its own bit.
const Row kTouchAndGoRows[] = {Bits(624, 0x04, F(TchAndGo.highSpeed))};

// Stores size plus one, leaving 0 for off: size 2 is written as 3 and read back as use 1, size 2.
// A size outside 0 to 2 is written as off. These bits of byte 80 are also the filter size in
// kReadTargetRows, so the order matters if both rows write.
void PreProcessRow(CodecRun& run, const Row&) {
  auto& p = run.s.PreProcess;
  if (run.writing()) {
    int32_t v = 0;
    if (p.use == 1 && p.availAvefilt) v = (p.size >= 0 && p.size <= 2) ? p.size + 1 : 0;
    ImgPut(run, 80, 0x0C, v);
    return;
  }
  if (!run.at(80)) return;
  const int32_t v = ImgGet(run, 80, 0x0C);
  p.use = v == 0 ? 0 : 1;
  p.size = v == 0 ? 0 : v - 1;
  p.filterType = 0;
}

const Row kPreProcessRows[] = {Custom(80, 0x0C, PreProcessRow)};

// A zero byte means that double reading is enabled, so the period is not kept in that case. A
// period of 0 with the flag off is also written as 0 and comes back with the flag on.
void Read2preventRow(CodecRun& run, const Row&) {
  auto& r = run.s.Read2prevent;
  if (run.writing()) {
    ImgPut(run, 52, 0xFF, r.doubleReadEnabled != 0 ? 0 : r.period);
  } else if (run.at(52)) {
    r.period = ImgGet(run, 52, 0xFF);
    r.doubleReadEnabled = r.period == 0 ? 1 : 0;
  }
}

const Row kRead2preventRows[] = {Custom(52, 0xFF, Read2preventRow, F(Read2prevent.period))
                                     .alsoConverting(F(Read2prevent.doubleReadEnabled))};

// --- multiple-code reading ----------------------------------------------------------

void SeparatorRow(CodecRun& run, const Row&) {
  MltCodeReadValues& m = run.s.MltCodeRead;
  if (!run.at(818)) return;
  if (run.writing()) {
    ImgPut(run, 816, 0x0C, CountCellsBeforeEnd(m.separator, 2));
    WriteHeading(run.image + 817, m.separator);
  } else {
    ReadHeading(m.separator, run.image + 817, ImgGet(run, 816, 0x0C));
  }
}

// Entry i is scattered over parallel arrays, with four two-bit heading counts to a byte. Entry 5
// has its letter in byte 826, its count in bits 0x0C of byte 831, its heading in 842 and 843, and
// its limits in 813 and 805. Byte 847 ends the last heading, 832 + 2 * 7 + 1.
void MultiCodesRow(CodecRun& run, const Row&) {
  MltCodeReadValues& m = run.s.MltCodeRead;
  if (!run.at(847)) return;
  for (int i = 0; i < kMultiCodes; ++i) {
    MultiCode& c = m.codes[i];
    const int countByte = i < 4 ? 830 : 831;
    const uint8_t countMask = static_cast<uint8_t>(0x03 << (2 * (i % 4)));
    uint8_t* heading = run.image + 832 + 2 * i;
    if (run.writing()) {
      run.image[821 + i] = CodeLetterOf(c.code);
      ImgPut(run, countByte, countMask, CountCellsBeforeEnd(c.heading, 2));
      WriteHeading(heading, c.heading);
      run.image[808 + i] = static_cast<uint8_t>(c.minLimit);
      run.image[800 + i] = static_cast<uint8_t>(c.maxLimit);
    } else {
      c.code = CodeTypeOfLetter(run.image[821 + i]);
      ReadHeading(c.heading, heading, ImgGet(run, countByte, countMask));
      c.minLimit = run.image[808 + i];
      c.maxLimit = run.image[800 + i];
    }
  }
}

// Skips bytes 816 to 820 and 829, which MultiCodesRow does not touch. An image too short for that
// row gets no marks either.
void OwnMultiCodes(uint8_t* owned, int size, const ParamImageEnv&) {
  if (size <= 847) return;
  for (int n = 800; n <= 815; ++n) owned[n] = 0xFF;
  for (int n = 821; n <= 828; ++n) owned[n] = 0xFF;
  for (int n = 830; n <= 847; ++n) owned[n] = 0xFF;
}

// Number n goes with a mask of n + 2 low bits: 0 with 3 (two bits) up to 6 with 255 (eight bits).
constexpr MapPair kCodeCountPairs[] = {{0, 3},  {1, 7},   {2, 15}, {3, 31},
                                       {4, 63}, {5, 127}, {6, 255}};
constexpr ValueMap kCodeCountMap{kCodeCountPairs, 0, 0};

const Row kMultiCodeReadRows[] = {
    Bits(816, 0x01, F(MltCodeRead.read)),
    Bits(816, 0x02, F(MltCodeRead.individual)),
    Bits(816, 0xC0, F(MltCodeRead.outputFormat)).domain(0, 2),
    Bits(816, 0x20, F(MltCodeRead.externalSignal)).when(TARNEL_IS1(Triger.availExternal)),
    Custom(816, 0x0C, SeparatorRow).owning(+[](uint8_t* o, int size, const ParamImageEnv&) {
      if (size > 818) o[817] = o[818] = 0xFF;
    }),
    Bits(829, 0xFF, F(MltCodeRead.timer)),
    Mapped(819, 0xFF, kCodeCountMap, F(MltCodeRead.codeCount)),
    Custom(821, 0, MultiCodesRow).owning(OwnMultiCodes),
};

// --- per-code forms ----------------------------------------------------------------

constexpr GateFn kFbForms = TARNEL_NZ(FrReversal.availIndivisualFbinverse);
constexpr GateFn kWbForms = TARNEL_NZ(WbReversal.availIndivisualWbinverse);

// Within a nibble the lower two bits are the FrReversal form and the upper two the WbReversal
// form. The nibble order alternates: even indexes sit in the high nibble of 848 and 850 but in the
// low nibble of 849 and 851, so a position cannot be computed from the index by one fixed shift.
const Row kIndividualInverseRows[] = {
    Bits(848, 0x30, F(FrReversal.individual[0])).when(kFbForms),
    Bits(848, 0xC0, F(WbReversal.individual[0])).when(kWbForms),
    Bits(848, 0x03, F(FrReversal.individual[1])).when(kFbForms),
    Bits(848, 0x0C, F(WbReversal.individual[1])).when(kWbForms),
    Bits(849, 0x03, F(FrReversal.individual[2])).when(kFbForms),
    Bits(849, 0x0C, F(WbReversal.individual[2])).when(kWbForms),
    Bits(849, 0x30, F(FrReversal.individual[3])).when(kFbForms),
    Bits(849, 0xC0, F(WbReversal.individual[3])).when(kWbForms),
    Bits(850, 0x30, F(FrReversal.individual[4])).when(kFbForms),
    Bits(850, 0xC0, F(WbReversal.individual[4])).when(kWbForms),
    Bits(850, 0x03, F(FrReversal.individual[5])).when(kFbForms),
    Bits(850, 0x0C, F(WbReversal.individual[5])).when(kWbForms),
    Bits(851, 0x03, F(FrReversal.individual[6])).when(kFbForms),
    Bits(851, 0x0C, F(WbReversal.individual[6])).when(kWbForms),
    Bits(851, 0x30, F(FrReversal.individual[7])).when(kFbForms),
    Bits(851, 0xC0, F(WbReversal.individual[7])).when(kWbForms),
    Bits(852, 0x0C, F(WbReversal.carriedForm)).when(kWbForms),
};

}  // namespace

const Converter kConvertWbReversal{"ConvertWbReversal", kWbReversalRows};
const Converter kConvertFrReversal{"ConvertFrReversal", kFrReversalRows};
const Converter kConvertDirRestrict{"ConvertDirRestrict", kDirRestrictRows};
const Converter kConvertStacked{"ConvertStacked", kStackedRows};
const Converter kConvertBarCodeRdrMode{"ConvertBarCodeRdrMode", kBarCodeRdrModeRows};
const Converter kConvertMarkerPos{"ConvertMarkerPos", kMarkerPosRows};
const Converter kConvertReadTarget{"ConvertReadTarget", kReadTargetRows};
const Converter kConvertTouchAndGo{"ConvertTouchAndGo", kTouchAndGoRows};
const Converter kConvertPreProcess{"ConvertPreProcess", kPreProcessRows};
const Converter kConvertRead2prevent{"ConvertRead2prevent", kRead2preventRows};
const Converter kConvertMultiCodeRead{"ConvertMultiCodeRead", kMultiCodeReadRows};
const Converter kConvertIndividualInverse{"ConvertIndividualInverse", kIndividualInverseRows};

}  // namespace tarnel
