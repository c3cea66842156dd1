// Data-format groups: prefix and suffix, header and terminator, code ID marks,
// multi-line output format, GTIN conversion, code information and data
// comparison.
#include <algorithm>

#include "settings/core/image/data_format_rows.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/keyboard_form_rows.h"
#include "settings/core/record/affix_counts.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// --- prefix and suffix ----------------------------------------------------------

struct PsfixForm {
  int32_t& on;
  int32_t& count;
  CHAR_CELL* cells;
  uint8_t countMask;
  int bytes;
  int capacity;
};
PsfixForm PsfixOf(SETTINGS& s, int which) {
  if (which == 0)
    return {s.Psfix.prefixOn, s.Psfix.prefixCount, s.Psfix.prefix, 0xF0, 176, PrefixCapacity(s)};
  return {s.Psfix.suffixOn, s.Psfix.suffixCount, s.Psfix.suffix, 0x0F, 184, SuffixCapacity(s)};
}

void PsfixCountRow(CodecRun& run, const Row& row) {
  PsfixForm f = PsfixOf(run.s, row.aux);
  if (run.writing()) {
    ImgPut(run, 8, f.countMask, f.on >= 1 ? std::clamp(f.count, 0, 8) : 0);
  } else if (run.at(8)) {
    const int32_t v = ImgGet(run, 8, f.countMask);
    f.count = std::min(v, 8);
    f.on = v != 0 ? 1 : 0;
  }
}

void PsfixCellsRow(CodecRun& run, const Row& row) {
  PsfixForm f = PsfixOf(run.s, row.aux);
  if (!run.at(f.bytes + 7)) return;
  uint8_t* b = run.image + f.bytes;
  if (run.writing()) {
    CellsToBytes(f.cells, 8, b);
    // An unsent string comes back up to its first zero byte (below), which a
    // NUL character writes too: nothing past it is written, and the count
    // the setting file carries is that of the characters that come back.
    if (f.on < 1) {
      int sent = 0;
      while (sent < 8 && b[sent] != 0) ++sent;
      std::fill(b + sent, b + 8, uint8_t{0});
      f.count = std::min(sent, f.capacity);
    }
    return;
  }
  ClearCells(f.cells, 8, kCellEnd);
  for (int i = 0; i < 8; ++i) CellFromByte(f.cells[i], b[i]);
  // A string sent with a count keeps that many cells. One whose transmission
  // is off has a count of 0, but its characters stay in the block, followed
  // by the zeros the writer fills in: they come back up to the first zero,
  // so clearing the tick loses no character.
  int kept = std::max(0, f.count);
  if (kept == 0)
    while (kept < 8 && b[kept] != 0) ++kept;
  for (int i = kept; i < 8; ++i) ClearCells(&f.cells[i], 1, kCellEnd);
  // Such a string's count, which the block does not send, is that of the
  // characters kept, as the page counts them: the setting file's count
  // comes back with them.
  if (f.count == 0) f.count = AffixCount(f.cells, f.capacity);
}

const Row kPrefixSuffixRows[] = {
    Custom(8, 0xF0, PsfixCountRow).param(0),
    Custom(176, 0xFF, PsfixCellsRow).span(8).param(0),
    Custom(8, 0x0F, PsfixCountRow).param(1),
    Custom(184, 0xFF, PsfixCellsRow).span(8).param(1),
};

// --- header and terminator --------------------------------------------------------

// A model whose lines end before the user characters (503-510) has the
// lists only: its reader would send bytes it does not keep.
bool UserCharsInBlock(const CodecRun& run, int charsByte) {
  return charsByte + 4 <= ModelBlockBytes(run.env);
}

void HeaderFlagsRow(CodecRun& run, const Row&) {
  auto& h = run.s.HeadTerm;
  const bool placed = UserCharsInBlock(run, 503);
  if (run.writing()) {
    if (placed && h.headerUser == 1) {
      ImgPut(run, 18, 0x20, 1);
      ImgPut(run, 18, 0x01, 0);
    } else {
      ImgPut(run, 18, 0x20, 0);
      ImgPut(run, 18, 0x01, h.header);
    }
  } else if (run.at(18)) {
    h.headerUser = placed ? ImgGet(run, 18, 0x20) : 0;
    h.header = ImgGet(run, 18, 0x01);
  }
}

void TerminatorFlagsRow(CodecRun& run, const Row&) {
  auto& h = run.s.HeadTerm;
  const bool placed = UserCharsInBlock(run, 507);
  if (run.writing()) {
    if (placed && h.terminatorUser == 1) {
      ImgPut(run, 18, 0x10, 1);
    } else {
      ImgPut(run, 18, 0x10, 0);
      ImgPut(run, 18, 0x0E, h.terminator);
    }
  } else if (run.at(18)) {
    h.terminatorUser = placed ? ImgGet(run, 18, 0x10) : 0;
    h.terminator = ImgGet(run, 18, 0x0E);
  }
}

// The adapter's copy of the keyboard form in 416-421 / 424-429.
struct CradleForm {
  int32_t& on;
  int32_t& count;
  CHAR_CELL& lead;
  int base;
};
CradleForm CradleFormOf(SETTINGS& s, int which) {
  if (which == 0)
    return {s.UoHeadTerm.headerOn, s.UoHeadTerm.headerCount, s.UoHeadTerm.headerLead, 416};
  return {s.UoHeadTerm.terminatorOn, s.UoHeadTerm.terminatorCount, s.UoHeadTerm.terminatorLead,
          424};
}

void CradleOnRow(CodecRun& run, const Row& row) {
  CradleForm c = CradleFormOf(run.s, row.aux);
  if (run.writing())
    ImgPut(run, c.base, 0x01, c.on);
  else if (run.at(c.base))
    c.on = ImgGet(run, c.base, 0x01);
}

// The count of the bytes the copy sends, a preset's too: not of user
// characters a preset leaves unsent.
void CradleCountRow(CodecRun& run, const Row& row) {
  CradleForm c = CradleFormOf(run.s, row.aux);
  if (run.writing()) {
    uint8_t bytes[4];
    CradleBytesOfKeyboardForm(KeyboardFormOf(run.s, row.aux), bytes);
    int n = 0;
    while (n < 4 && bytes[n] != 0xFF) ++n;
    ImgPut(run, c.base, 0x0E, n);
  } else if (run.at(c.base)) {
    c.count = ImgGet(run, c.base, 0x0E);
  }
}

void CradleLeadRow(CodecRun& run, const Row& row) {
  CradleForm c = CradleFormOf(run.s, row.aux);
  uint8_t* b = run.at(c.base + 1);
  if (!b) return;
  if (run.writing()) {
    *b = (c.lead.code >= 0 && c.lead.code < 128) ? static_cast<uint8_t>(c.lead.code) : 0xFF;
    return;
  }
  ClearCells(&c.lead, 1, kCellEnd);
  if (*b < 128) CellFromByte(c.lead, *b);
}

void CradleKeyBytesRow(CodecRun& run, const Row& row) {
  KeyboardForm f = KeyboardFormOf(run.s, row.aux);
  const int base = CradleFormOf(run.s, row.aux).base + 2;
  if (!run.at(base + 3) || !run.at(775)) return;
  uint8_t* b = run.image + base;
  if (!run.writing()) return KeyboardFormOfCradleBytes(f, b);
  CradleBytesOfKeyboardForm(f, b);
  if (f.user == 1) CellsToBytes(f.chars, 4, run.image + 768 + 4 * row.aux);
}

void OwnCradleKeyCopy(uint8_t* owned, int size, const ParamImageEnv&) {
  for (int n = 768; n < 776 && n < size; ++n) owned[n] = 0xFF;
}

// Keyboard form: with a cradle when writing or when the destination is not
// the charger; without a cradle for a Bluetooth reader.
constexpr DirGateFn kKeyForm = +[](const SETTINGS& s, int dir) {
  if (s.Head.attachedCradle != 0) return dir == kDirWrite || s.Bluetooth.connectionDevice != 0;
  return s.Head.interfaceType == 2;
};
// Adapter copy: with a cradle; on reading only when the destination is the
// charger. A model with the adapter writes the adapter's own strings over
// these bytes later: the copy is written only where the charger carries the
// keyboard form in them (the destination is the charger), not into bytes
// that another page's strings decide.
constexpr DirGateFn kCradleForm = +[](const SETTINGS& s, int dir) {
  if (s.Head.attachedCradle == 0) return false;
  if (dir == kDirWrite && s.Head.availUo == 0) return true;
  return s.Bluetooth.connectionDevice == 0;
};

const Row kHeaderTerminatorRows[] = {
    Custom(18, 0x21, HeaderFlagsRow),
    Custom(503, 0xFF, FixedCharsRow, F(HeadTerm.headerChars[0].code)).span(4).param(0),
    Custom(18, 0x1E, TerminatorFlagsRow),
    Custom(507, 0xFF, FixedCharsRow, F(HeadTerm.terminatorChars[0].code)).span(4).param(1),
    KeyboardNibble(0).whenDir(kKeyForm),
    KeyboardChars(0, 768).whenDir(kKeyForm),
    KeyboardNibble(1).whenDir(kKeyForm),
    KeyboardChars(1, 772).whenDir(kKeyForm),
    Custom(416, 0x01, CradleOnRow).param(0).whenDir(kCradleForm),
    Custom(416, 0x0E, CradleCountRow).param(0).whenDir(kCradleForm),
    Custom(417, 0xFF, CradleLeadRow).param(0).whenDir(kCradleForm),
    Custom(418, 0xFF, CradleKeyBytesRow)
        .span(4)
        .param(0)
        .owning(OwnCradleKeyCopy)
        .whenDir(kCradleForm),
    Custom(424, 0x01, CradleOnRow).param(1).whenDir(kCradleForm),
    Custom(424, 0x0E, CradleCountRow).param(1).whenDir(kCradleForm),
    Custom(425, 0xFF, CradleLeadRow).param(1).whenDir(kCradleForm),
    Custom(426, 0xFF, CradleKeyBytesRow)
        .span(4)
        .param(1)
        .owning(OwnCradleKeyCopy)
        .whenDir(kCradleForm),
};

// --- code ID marks ------------------------------------------------------------------

constexpr MapPair kMarkTypePairs[] = {{0, 0}, {1, 1}, {2, 5}, {3, 2}, {4, 7}};
constexpr ValueMap kMarkTypeMap{kMarkTypePairs, kLeave, 0};
constexpr MapPair kDigits4Pairs[] = {{0, 0}, {1, 1}, {2, 3}, {2, 2}};
constexpr ValueMap kDigits4Map{kDigits4Pairs};

// Rows of the code-type table for code ID marks that have a special gate.
enum MarkRow {
  kMarkStfShort = 16,
  kMarkStfNormal = 17,
  kMarkCode32 = 21,
  kMarkOlvSquare = 51,
  kMarkOlvRect = 52,
  kMarkOlvLinked = 53,
  kMarkOlvEdited = 54,
  kMarkAztec = 55,
  kMarkOcr = 56,
  kMarkTessik = 57,
};

// Image position of mark 1 of code-type row i, or -1 for rows 12 to 15.
int MarkPosition(int i) {
  if (i >= 0 && i <= 11) return 512 + 2 * i;
  if (i >= 16 && i <= 25) return 504 + 2 * i;
  if (i >= 26 && i <= 56) return 508 + 2 * i;
  if (i == 57) return 622;
  if (i == 58) return 864;
  if (i == 59) return 868;
  return -1;
}

// Distance from marks 1-2 to marks 3-4.
int MarkExtraDistance(int i) { return i == 57 ? 6 : (i == 58 || i == 59) ? 2 : 400; }

bool MarkRowOffered(const SETTINGS& s, int i, int dir) {
  switch (i) {
    case kMarkCode32:
      // The row is Code 32's; reading and writing both need it offered.
      return s.Head.availCode32 != 0;
    case kMarkOcr:
      return s.Head.availOcr != 0;
    default:
      break;
  }
  if (dir == kDirRead) return true;
  switch (i) {
    case kMarkStfShort:
    case kMarkStfNormal:
      return s.Standard.availRead != 0;
    case kMarkOlvSquare:
      return s.oLV.availSquareRead != 0;
    case kMarkOlvRect:
      return s.oLV.availRectRead != 0;
    case kMarkOlvLinked:
    case kMarkOlvEdited:
      return s.oLV.availOlvEdit != 0;
    case kMarkAztec:
      return s.Aztec.availFullRead != 0 || s.Aztec.availCompactRead != 0;
    case kMarkTessik:
      return s.TessikCode.availRead != 0;
    default:
      return true;
  }
}

uint8_t MarkByte(const CHAR_CELL& cell) {
  if (cell.code == kCellEmpty || cell.code == kCellEnd) return 0xFF;
  return CellToByte(cell);
}

void MarkCell(CHAR_CELL& cell, uint8_t b) {
  ClearCells(&cell, 1, kCellEmpty);
  if (b != 0xFF) CellFromByte(cell, b);
}

const CodeMarkLayout kCodeMarkLayout{
    kCodeMarkTypes,
    MarkPosition,
    MarkExtraDistance,
    +[](const CodecRun& run, int slot) { return MarkRowOffered(run.s, slot, run.dir); },
    +[](const CodecRun& run) { return run.s.Markdig.availUsercodemark4 == 1; },
    MarkByte,
};

void CodeMarkTableRow(CodecRun& run, const Row&) { ConvertCodeMarkTable(run, kCodeMarkLayout); }

void OwnCodeMarkTable(uint8_t* owned, int size, const ParamImageEnv&) {
  OwnCodeMarkBytes(kCodeMarkLayout, owned, size);
}

const Row kCodeMarkRows[] = {
    Mapped(7, 0x07, kMarkTypeMap, F(Markdig.markType)),
    Bits(7, 0x10, F(Markdig.markSend)),
    Bits(7, 0x08, F(Markdig.markPosition)),
    Mapped(7, 0xC0, kDigits4Map, F(Markdig.digitsSend)).when(TARNEL_IS1(Markdig.availDigits4)),
    Bits(7, 0x40, F(Markdig.digitsSend)).when(TARNEL_GATE(s.Markdig.availDigits4 != 1)),
    Bits(7, 0x20, F(Markdig.bccSend)),
    Bits(13, 0x80, F(Markdig.outputMode)),
    Custom(512, 0, CodeMarkTableRow, F(Markdig.codeMarks[0].code))
        .owning(OwnCodeMarkTable)
        .when(TARNEL_IS1(Markdig.availUserselect)),
};

// --- multi-line output, GTIN, code information --------------------------------------

constexpr MapPair kStackFormatPairs[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 3}};
constexpr ValueMap kStackFormatMap{kStackFormatPairs};

const Row kFmtStackedRows[] = {
    Mapped(11, 0xC0, kStackFormatMap, F(Fmtstacked.outputFormat)),
    Bits(11, 0x08, F(Fmtstacked.lineCondition)),
    Bits(9, 0x80, F(Fmtstacked.checkOrder)),
};

// A conversion type 0/1 in the low bit, 2 ("prohibited") in the high bit.
void GtinTypeRow(CodecRun& run, const Row& row) {
  const uint8_t low = static_cast<uint8_t>(row.aux & 0xFF);
  const uint8_t high = static_cast<uint8_t>(row.aux >> 8);
  if (run.writing()) {
    const int32_t v = GetField(row, run.s);
    if (v < 2) {
      ImgPut(run, 12, low, v);
      ImgPut(run, 12, high, 0);
    } else {
      ImgPut(run, 12, high, 1);
    }
  } else if (run.at(12)) {
    SetField(row, run.s, ImgGet(run, 12, high) ? 2 : ImgGet(run, 12, low));
  }
}

const Row kGtinRows[] = {
    Bits(12, 0x08, F(Gtin.convert)),
    Custom(12, 0x24, GtinTypeRow, F(Gtin.toEanType)).param(0x04 | 0x20 << 8).domain(0, 2),
    Custom(12, 0x11, GtinTypeRow, F(Gtin.toGtinType)).param(0x01 | 0x10 << 8).domain(0, 2),
    Bits(13, 0x0F, F(Gtin.piAdded)),
};

const Row kCodeInfoRows[] = {Bits(71, 0x20, F(CodeInfo.rotationAngles))};

// --- data comparison ----------------------------------------------------------------

void CompareModeRow(CodecRun& run, const Row&) {
  int32_t& mode = run.s.Datacmp.mode;
  if (run.writing()) {
    ImgPut(run, 58, 0x08, mode == 0 ? 0 : 1);
    // Modes 0 and 1 clear the field too, or a former mode 2 would read back.
    ImgPut(run, 58, 0x60, mode == 2 ? 1 : 0);
  } else if (run.at(58)) {
    mode = !ImgGet(run, 58, 0x08) ? 0 : ImgGet(run, 58, 0x60) == 1 ? 2 : 1;
  }
}

void PresetCodeRow(CodecRun& run, const Row& row) {
  uint8_t* b = run.at(172);
  if (!b) return;
  if (run.writing())
    *b = CodeLetterOf(run.s.Datacmp.presetCode);
  else
    run.s.Datacmp.presetCode = CodeTypeOfLetter(*b);
}

const Row kDataCompareRows[] = {
    Bits(58, 0x10, F(Datacmp.scanLock)).whenWriting(TARNEL_NZ(Datacmp.availScanLock)),
    Custom(58, 0x08, CompareModeRow, F(Datacmp.mode))
        .owning(+[](uint8_t* o, int size, const ParamImageEnv&) {
          if (58 < size) o[58] |= 0x60;
        })
        .domain(0, 2),
    Bits(58, 0x04, F(Datacmp.target)),
    Word16(211, F(Datacmp.startPosition)),
    Bits(58, 0x02, F(Datacmp.presetOn)),
    Custom(172, 0xFF, PresetCodeRow, F(Datacmp.presetCode)).domain(-1, kSymbologyRows - 1),
    Custom(224, 0xFF, PresetDataRow).span(99).owning(OwnPresetCount),
    Bits(213, 0xFF, F(Datacmp.charCount)),
    Bits(214, 0xFF, F(Datacmp.blockPosition)),
    Custom(11, 0x30, ReportRow).owning(OwnReportClear),
    Bits(502, 0xC0, F(Datacmp.whenOk)).when(TARNEL_NZ(Datacmp.availNewResultTrans)),
    Bits(502, 0x30, F(Datacmp.whenNg)).when(TARNEL_NZ(Datacmp.availNewResultTrans)),
    Bits(58, 0x80, F(Datacmp.retryAfterFail)),
    Bits(63, 0x80, F(Datacmp.range)),
};

}  // namespace

// Fixed four-cell strings: 0xFF is an empty cell.
void FixedCharsRow(CodecRun& run, const Row& row) {
  auto& h = run.s.HeadTerm;
  CHAR_CELL* cells = row.aux == 0 ? h.headerChars : h.terminatorChars;
  const bool user = (row.aux == 0 ? h.headerUser : h.terminatorUser) == 1;
  if (!run.at(row.byte + 3)) return;
  uint8_t* b = run.image + row.byte;
  if (run.writing()) {
    if (user) CellsToBytes(cells, 4, b);
    return;
  }
  ClearCells(cells, 4, kCellEmpty);
  for (int i = 0; i < 4; ++i)
    if (b[i] != 0xFF) CellFromByte(cells[i], b[i]);
}

void PresetDataRow(CodecRun& run, const Row&) {
  CHAR_CELL* cells = run.s.Datacmp.presetData;
  if (!run.at(322)) return;
  if (run.writing()) {
    CellsToBytes(cells, 99, run.image + 224);
    run.image[173] = static_cast<uint8_t>(CountCellsBeforeEnd(cells, 99));
    return;
  }
  ClearCells(cells, 99, kCellEnd);
  for (int i = 0; i < 99; ++i) CellFromByte(cells[i], run.image[224 + i]);
  for (int i = run.image[173]; i < 99; ++i) ClearCells(&cells[i], 1, kCellEnd);
}

void OwnPresetCount(uint8_t* owned, int size, const ParamImageEnv&) {
  if (173 < size) owned[173] = 0xFF;
}

void ReportRow(CodecRun& run, const Row&) {
  auto& d = run.s.Datacmp;
  if (run.writing()) {
    if (d.availNewResultTrans == 0) {
      ImgPut(run, 11, 0x30, d.report);
      ImgPut(run, 502, 0xF0, 0);
    } else {
      ImgPut(run, 11, 0x30, 0);
    }
  } else if (d.availNewResultTrans == 0 && d.availResultTrans != 0 && run.at(11)) {
    // Read by the key that wrote it: the new choices take precedence.
    d.report = ImgGet(run, 11, 0x30);
  }
}

void OwnReportClear(uint8_t* owned, int size, const ParamImageEnv&) {
  if (502 < size) owned[502] |= 0xF0;
}

void ConvertCodeMarkTable(CodecRun& run, const CodeMarkLayout& layout) {
  CHAR_CELL* cells = run.s.Markdig.codeMarks;
  const bool four = layout.fourMarks(run);
  for (int i = 0; i < layout.slots && i < kCodeMarkTypes; ++i) {
    const int p = layout.position(i);
    if (p < 0 || !layout.offered(run, i)) continue;
    const int q = p + layout.extraDistance(i);
    const int at[4] = {p, p + 1, q, q + 1};
    for (int m = 0; m < (four ? 4 : 2); ++m) {
      uint8_t* b = run.at(at[m]);
      if (!b) continue;
      if (run.writing())
        *b = layout.toByte(cells[4 * i + m]);
      else
        MarkCell(cells[4 * i + m], *b);
    }
  }
}

void OwnCodeMarkBytes(const CodeMarkLayout& layout, uint8_t* owned, int size) {
  for (int i = 0; i < layout.slots && i < kCodeMarkTypes; ++i) {
    const int p = layout.position(i);
    if (p < 0) continue;
    const int q = p + layout.extraDistance(i);
    for (int n : {p, p + 1, q, q + 1})
      if (n < size) owned[n] = 0xFF;
  }
}

const Converter kConvertPrefixSuffix{"ConvertPrefixSuffix", kPrefixSuffixRows};
const Converter kConvertHeaderTerminator{"ConvertHeaderTerminator", kHeaderTerminatorRows};
const Converter kConvertCodeMarks{"ConvertCodeMarks", kCodeMarkRows};
const Converter kConvertFmtStacked{"ConvertFmtStacked", kFmtStackedRows};
const Converter kConvertGtin{"ConvertGtin", kGtinRows};
const Converter kConvertCodeInfo{"ConvertCodeInfo", kCodeInfoRows};
const Converter kConvertDataCompare{"ConvertDataCompare", kDataCompareRows};

}  // namespace tarnel
