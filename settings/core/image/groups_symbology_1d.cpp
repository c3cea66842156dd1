// One-dimensional symbology groups and OCR.
#include "settings/core/image/common_rows.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/image/shared_rows.h"

// Translates the one-dimensional symbology and OCR settings to and from bytes of the parameter
// image. Plain fields are table rows, while custom row functions handle packed digits, character
// cells, flag runs and bytes whose bits depend on several settings. Availability flags in the
// settings choose between rows that lay out the same bytes differently, so they must hold their
// values before a table is run in either direction. Reading a FNC1 character depends on the mode
// field, so the tables list the mode row before the character row.
#define F TARNEL_FIELD

namespace tarnel {
namespace {

// --- UPC/EAN -----------------------------------------------------------------

void AddonDataRow(CodecRun& run, const Row&) {
  // Packs twenty values into ten bytes, the even index in the low nibble and the odd one in the
  // high nibble: byte 787 holds values 6 and 7. A nibble has room for 0 to 15. On reading, values
  // whose byte lies past the end of the image keep what they had.
  int32_t* values = run.s.UpceanAddon.addonData;
  for (int k = 0; k < 10; ++k) {
    if (run.writing()) {
      ImgPut(run, 784 + k, 0x0F, values[2 * k]);
      ImgPut(run, 784 + k, 0xF0, values[2 * k + 1]);
    } else if (run.at(784 + k)) {
      values[2 * k] = ImgGet(run, 784 + k, 0x0F);
      values[2 * k + 1] = ImgGet(run, 784 + k, 0xF0);
    }
  }
}

// Sets a summary bit when at least one add-on value is 1 or more. It follows from the data bytes,
// so the row is write-only and reading relies on AddonDataRow.
void AddonPresentRow(CodecRun& run, const Row&) {
  bool any = false;
  for (int32_t v : run.s.UpceanAddon.addonData) any = any || v >= 1;
  ImgPut(run, 1, 0x10, any ? 1 : 0);
}

constexpr GateFn kDataAddon = TARNEL_IS1(UpceanAddon.availDataAddon);

}  // namespace

// The symbology bits of byte 1 here fill its low nibble, and kUpcEanAddonRows uses the high one,
// so neither table may write the whole byte. The two AllBitsRow entries cover several bits but
// stand for a single 0 or 1 setting, as their domain shows.
const Row kUpcEanRows[] = {
    Custom(1, 0x0A, AllBitsRow, F(Upcean.readUpcaEan13)).domain(0, 1),
    Bits(1, 0x04, F(Upcean.readUpce)),
    Bits(1, 0x01, F(Upcean.readEan8)),
    Bits(9, 0x10, F(Upcean.upcaCheckDigit)),
    Bits(496, 0x02, F(Upcean.upcaNumberSystem)),
    Bits(496, 0x01, F(Upcean.upcaLeadingZero)),
    Bits(9, 0x20, F(Upcean.upceCheckDigit)),
    Bits(496, 0x08, F(Upcean.upceLeadingZero)),
    Bits(499, 0x08, F(Upcean.upceToUpca)),
    Bits(496, 0x10, F(Upcean.upceNumberSystem)),
    Bits(9, 0x04, F(Upcean.ean13CheckDigit)),
    Bits(496, 0x04, F(Upcean.ean13CountryCode)),
    Custom(499, 0xE0, AllBitsRow, F(Upcean.ean13ToIsbn)).domain(0, 1),
    Bits(9, 0x08, F(Upcean.ean8CheckDigit)),
    Bits(499, 0x10, F(Upcean.ean8ToEan13)),
    Bits(86, 0x10, F(Decode.smallMargin)),
};

namespace {

const Row kUpcEanAddonRows[] = {
    Bits(1, 0x40, F(UpceanAddon.readAddon2)),
    Bits(1, 0x80, F(UpceanAddon.readAddon5)),
    Bits(1, 0x20, F(UpceanAddon.addonOnly)),
    Bits(502, 0x07, F(UpceanAddon.checkLevel)),
    Custom(784, 0xFF, AddonDataRow).span(10).when(kDataAddon),
    Custom(1, 0x10, AddonPresentRow).writeOnly().when(kDataAddon),
};

// --- FNC1 modes and their user-defined character ------------------------------

constexpr MapPair kFnc1Pairs[] = {{0, 0}, {1, 1}, {2, 2}};
// Mode 2 is the user-defined character, the one mode in which Fnc1CharRow reads a cell. A two-bit
// field can also hold 3, which has no pair here.
constexpr ValueMap kFnc1Map{kFnc1Pairs, 0, kLeave};
// Without the user-defined form one bit says "transmit GS".
constexpr MapPair kFnc1BitPairs[] = {{1, 1}, {0, 0}};
// One bit has no room for mode 2, so that mode has no pair in this map.
constexpr ValueMap kFnc1BitMap{kFnc1BitPairs, kLeave, 0};

// The mode field that decides whether a FNC1 character cell is read.
const int32_t& Fnc1ModeOf(const SETTINGS& s, int which) {
  switch (which) {
    case 0:
      return s.Code128.fnc1;
    case 1:
      return s.Ean128.fnc1;
    case 2:
      return s.ISBT128.fnc1;
    case 3:
      return s.Rss.fnc1;
    default:
      return s.Composite.fnc1;
  }
}

// Writing stores the cell whatever the mode is, but reading empties it unless the mode is 2. The
// mode must therefore be read first: a character stored while the mode is 1 comes back as an empty
// cell, and a stale mode would keep or drop the wrong one.
void Fnc1CharRow(CodecRun& run, const Row& row) {
  CHAR_CELL& cell = CellField(row, run.s);
  const int n = RowByte(run, row);
  if (n < 0) return;
  if (run.writing()) {
    run.image[n] = CellToByte(cell);
    return;
  }
  ClearCells(&cell, 1, kCellEnd);
  if (Fnc1ModeOf(run.s, row.aux) == 2) CellFromByte(cell, run.image[n]);
}

// Character cell written as one byte and read back whatever the mode.
void OneCellRow(CodecRun& run, const Row& row) {
  CHAR_CELL& cell = CellField(row, run.s);
  const int n = RowByte(run, row);
  if (n < 0) return;
  if (run.writing()) {
    run.image[n] = CellToByte(cell);
  } else {
    ClearCells(&cell, 1, kCellEnd);
    CellFromByte(cell, run.image[n]);
  }
}

constexpr GateFn kCode128User = TARNEL_IS1(Code128.availUserfnc1);
// The exact opposite of the gate above, so one of the two rows for the same mode field applies and
// the other does not. The Ean128 and ISBT128 pairs work the same way.
constexpr GateFn kCode128Bit = TARNEL_GATE(s.Code128.availUserfnc1 != 1);
constexpr GateFn kEan128User = TARNEL_IS1(Ean128.availUserfnc1);
constexpr GateFn kEan128Bit = TARNEL_GATE(s.Ean128.availUserfnc1 != 1);

// Byte 498 is divided among four groups, two bits each: Code128 and Ean128 here, then Rss at 0x30
// and Composite at 0xC0.
const Row kCode128Rows[] = {
    Bits(0, 0x04, F(Code128.read)),
    Bits(150, 0xFF, F(Code128.minDigits)),
    Bits(131, 0xFF, F(Code128.maxDigits)),
    Bits(0, 0x08, F(Ean128.read)),
    Bits(162, 0xFF, F(Ean128.minDigits)),
    Bits(143, 0xFF, F(Ean128.maxDigits)),
    Mapped(498, 0x03, kFnc1Map, F(Code128.fnc1)).when(kCode128User),
    Mapped(497, 0x01, kFnc1BitMap, F(Code128.fnc1)).when(kCode128Bit),
    Custom(324, 0xFF, Fnc1CharRow, F(Code128.fnc1Char)).param(0).when(kCode128User),
    Mapped(498, 0x0C, kFnc1Map, F(Ean128.fnc1)).when(kEan128User),
    Mapped(497, 0x02, kFnc1BitMap, F(Ean128.fnc1)).when(kEan128Bit),
    Custom(325, 0xFF, Fnc1CharRow, F(Ean128.fnc1Char)).param(1).when(kEan128User),
};

// --- ISBT 128 ------------------------------------------------------------------

// Data-structure flags: {first byte, first flag, flags, written as whole byte}.
struct FlagRun {
  int byte;
  int firstFlag;
  int flags;
};
// firstFlag is the running total of the flags before it: 32, then 32 + 7 = 39, then 39 + 24 = 63,
// then 65. The runs thus cover 67 flags without a gap, and a change to one run's length shifts the
// start of those after it.
constexpr FlagRun kStructureRuns[] = {
    {2195, 0, 32}, {2199, 32, 7}, {2208, 39, 24}, {2211, 63, 2}, {2221, 65, 2}};

// Bits are taken from the lowest up. Flag 50 belongs to the run that starts at flag 39, so it is
// number 11 there and sits in bit 3 of byte 2209. A run that does not fit the image completely is
// skipped, and the later ones are still tried.
void StructureFlagsRow(CodecRun& run, const Row&) {
  uint8_t* flags = run.s.ISBT128.structureFlags;
  for (const FlagRun& r : kStructureRuns) {
    const int bytes = (r.flags + 7) / 8;
    if (!run.at(r.byte + bytes - 1)) continue;
    for (int k = 0; k < bytes; ++k) {
      uint8_t& b = run.image[r.byte + k];
      // Cleared first because the loop below only sets bits; without this a flag that was switched
      // off would stay set.
      if (run.writing()) b = 0;
      // The second condition stops at the end of a run that does not fill its last byte. The seven
      // flags at 2199 leave bit 7 unused, and going on would touch flag 39, which belongs to the
      // next run.
      for (int j = 0; j < 8 && 8 * k + j < r.flags; ++j) {
        uint8_t& flag = flags[r.firstFlag + 8 * k + j];
        if (run.writing()) {
          if (flag != 0) b = static_cast<uint8_t>(b | (1u << j));
        } else {
          flag = (b >> j) & 1;
        }
      }
    }
  }
}

// Claims whole bytes, spare bits included, because writing sets those to zero as well.
void OwnStructureFlags(uint8_t* owned, int size, const ParamImageEnv&) {
  for (const FlagRun& r : kStructureRuns)
    for (int k = 0; k < (r.flags + 7) / 8; ++k)
      if (r.byte + k < size) owned[r.byte + k] = 0xFF;
}

constexpr int kConcatBase = 2256;
constexpr int kConcatEntryBytes = 64;

// Entries lie 64 bytes apart, so entry 1 starts at 2320, and the first one that does not fit ends
// the loop. Items take three bytes from offset 4 on, which leaves room for at most 20 in an entry.
// concatChar is a single field that is copied into each entry, so on reading the last entry that
// fits decides its value.
void ConcatEntriesRow(CodecRun& run, const Row&) {
  auto& v = run.s.ISBT128;
  for (int k = 0; k < kIsbtConcatEntries; ++k) {
    const int e = kConcatBase + kConcatEntryBytes * k;
    if (!run.at(e + kConcatEntryBytes - 1)) return;
    uint8_t* b = run.image + e;
    Isbt128ConcatEntry& entry = v.concatEntries[k];
    if (run.writing()) {
      // Only the lowest bit of each field is kept, so a value of 2 would be stored as 0. With
      // enabled and tableType at 1 and the others at 0 the result is 0x05.
      uint8_t flags = static_cast<uint8_t>((entry.enabled & 1) | (entry.cutId & 1) << 1 |
                                           (entry.tableType & 1) << 2 | (entry.readType & 1) << 3 |
                                           (entry.separatorOn & 1) << 4);
      // The upper three bits of this byte, and all but bit 4 of the byte at offset 2, keep what
      // the image already had.
      b[0] = static_cast<uint8_t>((b[0] & ~0x1F) | flags);
      b[2] = static_cast<uint8_t>((b[2] & ~0x10) | (entry.messageId & 1) << 4);
      b[3] = CellToByte(v.concatChar);
      for (int j = 0; j < kIsbtConcatItems; ++j) {
        b[4 + 3 * j] = static_cast<uint8_t>(entry.itemKinds[j]);
        b[5 + 3 * j] = entry.itemValues[j];
        b[6 + 3 * j] = 0;
      }
      continue;
    }
    entry.enabled = b[0] & 1;
    entry.cutId = (b[0] >> 1) & 1;
    entry.tableType = (b[0] >> 2) & 1;
    entry.readType = (b[0] >> 3) & 1;
    entry.separatorOn = (b[0] >> 4) & 1;
    entry.messageId = (b[2] >> 4) & 1;
    ClearCells(&v.concatChar, 1, kCellEnd);
    CellFromByte(v.concatChar, b[3]);
    // Not stored in the image but rebuilt by counting the items with a nonzero kind. An empty item
    // in the middle does not stop the count.
    entry.itemCount = 0;
    for (int j = 0; j < kIsbtConcatItems; ++j) {
      entry.itemKinds[j] = b[4 + 3 * j];
      entry.itemValues[j] = b[5 + 3 * j];
      if (entry.itemKinds[j] != 0) ++entry.itemCount;
    }
  }
}

// Mirrors what ConcatEntriesRow writes: part of the bytes at offsets 0 and 2, nothing at offset 1,
// and everything from offset 3 on. The size test matches the one in that row.
void OwnConcatEntries(uint8_t* owned, int size, const ParamImageEnv&) {
  for (int k = 0; k < kIsbtConcatEntries; ++k) {
    const int e = kConcatBase + kConcatEntryBytes * k;
    if (e + kConcatEntryBytes > size) return;
    owned[e] |= 0x1F;
    owned[e + 2] |= 0x10;
    for (int i = 3; i < kConcatEntryBytes; ++i) owned[e + i] = 0xFF;
  }
}

constexpr GateFn kIsbtUser = TARNEL_IS1(ISBT128.availUserfnc1);
constexpr GateFn kIsbtBit = TARNEL_GATE(s.ISBT128.availUserfnc1 != 1);
constexpr GateFn kIsbtMerge = TARNEL_NZ(ISBT128.availMergeread);

// The mode rows use bits 0x03 or 0x01 of byte 2193 depending on the user-defined form, next to the
// read bit and idSelect. concatChar appears both in byte 2143 and in the entries, whose row stands
// later in the table.
const Row kIsbt128Rows[] = {
    Bits(2193, 0x80, F(ISBT128.read)),
    Bits(676, 0xFF, F(ISBT128.minDigits)),
    Bits(660, 0xFF, F(ISBT128.maxDigits)),
    Mapped(2193, 0x03, kFnc1Map, F(ISBT128.fnc1)).when(kIsbtUser),
    Mapped(2193, 0x01, kFnc1BitMap, F(ISBT128.fnc1)).when(kIsbtBit),
    Custom(2194, 0xFF, Fnc1CharRow, F(ISBT128.fnc1Char)).param(2).when(kIsbtUser),
    Bits(2193, 0x40, F(ISBT128.idSelect)),
    Custom(2195, 0xFF, StructureFlagsRow).owning(OwnStructureFlags),
    Bits(2240, 0x80, F(ISBT128.concatRead)).when(kIsbtMerge),
    Bits(2241, 0xF0, F(ISBT128.concatCount)).when(kIsbtMerge),
    Bits(2242, 0xFF, F(ISBT128.concatTimeout)).when(kIsbtMerge),
    Bits(2240, 0x30, F(ISBT128.concatOutput)).when(kIsbtMerge),
    Bits(2241, 0x08, F(ISBT128.concatFlag)).when(kIsbtMerge),
    Custom(2143, 0xFF, OneCellRow, F(ISBT128.concatChar)).when(kIsbtMerge),
    Bits(2241, 0x04, F(ISBT128.removeId)).when(kIsbtMerge),
    Bits(2241, 0x02, F(ISBT128.timeoutOutput)).when(kIsbtMerge),
    Custom(kConcatBase, 0x1F, ConcatEntriesRow).owning(OwnConcatEntries).when(kIsbtMerge),
};

// --- Codabar, Code 39, 2 of 5, Code 93 -----------------------------------------

constexpr MapPair kStartStopPairs[] = {{0, 0b00}, {1, 0b01}, {2, 0b11}};
// The top setting is stored as both bits set, so the pattern 0b10 has no pair.
constexpr ValueMap kStartStopMap{kStartStopPairs};

// Byte 5 is split into two-bit pairs of read and check digit: Interleaved at 0x03, Standard at
// 0x0C, Codabar at 0x30 and Code39 at 0xC0. The check digit bit depends on the read setting when
// written, so a check digit chosen while reading is off does not survive a round trip.
const Row kCodabarRows[] = {
    Bits(5, 0x10, F(Codabar.read)),
    Bits(5, 0x20, F(Codabar.checkDigit)).writesZeroUnless(TARNEL_GATE(s.Codabar.read >= 1)),
    Bits(10, 0x04, F(Codabar.checkDigitSend)),
    Bits(14, 0x01, F(Codabar.checkMethod)),
    Mapped(11, 0x03, kStartStopMap, F(Codabar.startStopSend)),
    Bits(153, 0xFF, F(Codabar.minDigits)),
    Bits(134, 0xFF, F(Codabar.maxDigits)),
    Bits(15, 0x10, F(Codabar.separatorRead)),
};

// The lower limit of 3 is applied only on reading and only where the settings ask for it: a stored
// 1 then becomes 3. Writing passes the field through unchanged.
void Code39MinDigitsRow(CodecRun& run, const Row& row) {
  if (run.writing()) {
    ImgPut(run, row.byte, 0xFF, run.s.Code39.minDigits);
    return;
  }
  int32_t v = ImgGet(run, row.byte, 0xFF);
  if (run.s.Code39.availC39mindigit3 == 1 && v < 3) v = 3;
  run.s.Code39.minDigits = v;
}

constexpr GateFn kCode32 = TARNEL_GATE(s.Code39.toCode32 == 1);

}  // namespace

const Row kCode39Rows[] = {
    Bits(5, 0x40, F(Code39.read)),
    Bits(5, 0x80, F(Code39.checkDigit)).writesZeroUnless(TARNEL_GATE(s.Code39.read >= 1)),
    Bits(10, 0x08, F(Code39.checkDigitSend)),
    Bits(11, 0x04, F(Code39.startStopSend)),
    Bits(499, 0x01, F(Code39.fullAscii)),
    Bits(499, 0x02, F(Code39.toCode32)),
    Bits(496, 0x40, F(Code39.code32Lead)).writesZeroUnless(kCode32),
    Bits(496, 0x80, F(Code39.code32CheckDigit)).writesZeroUnless(kCode32),
    Custom(152, 0xFF, Code39MinDigitsRow, F(Code39.minDigits)).domain(3, 255),
    Bits(133, 0xFF, F(Code39.maxDigits)),
};

namespace {

const Row kInterleavedRows[] = {
    Bits(5, 0x01, F(Interleaved.read)),
    Bits(5, 0x02, F(Interleaved.checkDigit)).writesZeroUnless(TARNEL_GATE(s.Interleaved.read >= 1)),
    Bits(10, 0x01, F(Interleaved.checkDigitSend)),
    Bits(148, 0xFF, F(Interleaved.minDigits)),
    Bits(129, 0xFF, F(Interleaved.maxDigits)),
};

const Row kStandardRows[] = {
    Bits(5, 0x04, F(Standard.read)),
    Bits(5, 0x08, F(Standard.checkDigit)).writesZeroUnless(TARNEL_GATE(s.Standard.read >= 1)),
    Bits(10, 0x02, F(Standard.checkDigitSend)),
    Bits(15, 0x04, F(Standard.carriedFlag)),
    Bits(147, 0xFF, F(Standard.minDigits)),
    Bits(128, 0xFF, F(Standard.maxDigits)),
};

// The digit limits have a domain that starts at 1, and the params 1 and 99 are the values for a
// zero byte.
const Row kCode93Rows[] = {
    Bits(0, 0x10, F(Code93.read)),
    Custom(151, 0xFF, ReadZeroAsRow, F(Code93.minDigits)).param(1).domain(1, 255),
    Custom(132, 0xFF, ReadZeroAsRow, F(Code93.maxDigits)).param(99).domain(1, 255),
};

// --- GS1 DataBar and Composite ---------------------------------------------------

void RssDetailRow(CodecRun& run, const Row&) {
  auto& r = run.s.Rss;
  uint8_t* b = run.at(2);
  if (!b) return;
  if (run.writing()) {
    uint8_t v = 0;
    if (r.dataBar >= 1) v = r.stacked >= 1 ? 0xCC : 0xC0;
    if (r.limited >= 1) v |= 0x20;
    if (r.expanded >= 1) v |= r.expandedStacked >= 1 ? 0x12 : 0x10;
    *b = v;
    return;
  }
  r.dataBar = *b > 63 ? 1 : 0;
  r.stacked = (*b & 0x0C) ? 1 : 0;
  r.limited = (*b >> 5) & 1;
  r.expanded = (*b >> 4) & 1;
  r.expandedStacked = (*b >> 1) & 1;
}

// Works on the seven bits above bit 0, where 120 is the upper four and 7 the lower three, so both
// groups together give 127. In the byte these are 0xF0 and 0x0E.
void RssGroupRow(CodecRun& run, const Row&) {
  auto& r = run.s.Rss;
  if (run.writing()) {
    const int32_t v = (r.groupNonStacked >= 1 ? 120 : 0) + (r.groupStacked >= 1 ? 7 : 0);
    ImgPut(run, 2, 0xFE, v);
    return;
  }
  switch (ImgGet(run, 2, 0xFE)) {
    case 0:
      r.groupNonStacked = 0;
      r.groupStacked = 0;
      break;
    case 7:
      r.groupNonStacked = 0;
      r.groupStacked = 1;
      break;
    case 120:
      r.groupNonStacked = 1;
      r.groupStacked = 0;
      break;
    case 127:
      r.groupNonStacked = 1;
      r.groupStacked = 1;
      break;
    // Mixed patterns, such as one left by the detailed form, match no group and leave both fields
    // as they were.
    default:
      break;
  }
}

constexpr GateFn kRssFnc1 = TARNEL_IS1(Rss.availFnc1);

// The detail and group rows describe the same byte in two ways, and their gates on availRssDetail
// exclude each other. Letting both write would make the later one overwrite the earlier.
const Row kGs1DataBarRows[] = {
    Custom(2, 0xFF, RssDetailRow).when(TARNEL_NZ(Rss.availRssDetail)),
    Custom(2, 0xFE, RssGroupRow).when(TARNEL_GATE(s.Rss.availRssDetail == 0)),
    Bits(138, 0xFF, F(Rss.maxDigits)).when(TARNEL_IS1(Rss.availReadDigitMax)),
    Bits(157, 0xFF, F(Rss.minDigits)).when(TARNEL_IS1(Rss.availReadDigitMin)),
    Mapped(498, 0x30, kFnc1Map, F(Rss.fnc1)).when(kRssFnc1),
    Custom(323, 0xFF, Fnc1CharRow, F(Rss.fnc1Char)).param(3).when(kRssFnc1),
};

constexpr GateFn kCompositeFnc1 = TARNEL_IS1(Composite.availFnc1);

const Row kCompositeRows[] = {
    Bits(3, 0x04, F(Composite.read)),
    Bits(3, 0x02, F(Composite.upcEan)),
    Bits(4, 0x40, F(Composite.upcEanCcA)),
    Bits(4, 0x20, F(Composite.upcEanCcB)),
    Bits(3, 0x01, F(Composite.gs1128)),
    Bits(4, 0x10, F(Composite.gs1128CcA)),
    Bits(4, 0x08, F(Composite.gs1128CcB)),
    Bits(4, 0x04, F(Composite.gs1128CcC)),
    Bits(4, 0x80, F(Composite.dataBar)),
    Bits(4, 0x02, F(Composite.dataBarCcA)),
    Bits(4, 0x01, F(Composite.dataBarCcB)),
    Bits(498, 0xC0, F(Composite.fnc1)).domain(0, 2).when(kCompositeFnc1),
    Custom(326, 0xFF, Fnc1CharRow, F(Composite.fnc1Char)).param(4).when(kCompositeFnc1),
};

// --- OCR -------------------------------------------------------------------------

void OcrKindsRow(CodecRun& run, const Row&) {
  auto& o = run.s.Ocr;
  if (run.writing()) {
    ImgPut(run, 67, 0x0F, (o.readIsbn >= 1 ? 1 : 0) + (o.readT >= 1 ? 2 : 0));
    return;
  }
  const int32_t v = ImgGet(run, 67, 0x0F);
  if (v > 3 || !run.at(67)) return;
  o.readIsbn = v & 1;
  o.readT = (v >> 1) & 1;
}

constexpr MapPair kOcrOutputPairs[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr ValueMap kOcrOutputMap{kOcrOutputPairs};

const Row kOcrRows[] = {
    Custom(67, 0x0F, OcrKindsRow),
    Mapped(10, 0xC0, kOcrOutputMap, F(Ocr.outputMethod)),
};

// Rewrites the whole byte, so bits 0x70 become zero. The line setting has one bit for each of the
// values 1 and 2; neither bit means 0, and if both are set, 1 wins.
void PassportRow(CodecRun& run, const Row&) {
  auto& o = run.s.Ocr;
  uint8_t* b = run.at(500);
  if (!b) return;
  if (run.writing()) {
    uint8_t v = 0;
    if (o.passportRead >= 1) v |= 0x01;
    if (o.passportLines == 1) v |= 0x02;
    if (o.passportLines == 2) v |= 0x04;
    if (o.passportWarning >= 1) v |= 0x08;
    if (o.passportReplaceMisread >= 1) v |= 0x80;
    *b = v;
    return;
  }
  o.passportRead = *b & 1;
  o.passportLines = (*b & 0x02) ? 1 : (*b & 0x04) ? 2 : 0;
  o.passportWarning = (*b >> 3) & 1;
  o.passportReplaceMisread = (*b >> 7) & 1;
}

// The setting is a pair of bits that belong together: writing sets 0x22 and clears the rest of the
// byte, and reading wants both, so 0x02 alone counts as off.
void NonPassportRow(CodecRun& run, const Row&) {
  uint8_t* b = run.at(68);
  if (!b) return;
  if (run.writing())
    *b = run.s.Ocr.readNonPassport >= 1 ? 0x22 : 0x00;
  else
    run.s.Ocr.readNonPassport = (*b & 0x22) == 0x22 ? 1 : 0;
}

const Row kOcrPassportRows[] = {
    Custom(500, 0xFF, PassportRow, F(Ocr.passportRead)),
    Bits(84, 0x0F, F(Ocr.passportScanLevel)),
    Custom(68, 0xFF, NonPassportRow, F(Ocr.readNonPassport)).domain(0, 1),
    Bits(494, 0x40, F(Ocr.countryCheck)),
};

}  // namespace

// The tables stand above their converters because objects in one source file are initialised in
// the order of their definitions.
const Converter kConvertUpcEan{"ConvertUpcEan", kUpcEanRows};
const Converter kConvertUpcEanAddon{"ConvertUpcEanAddon", kUpcEanAddonRows};
const Converter kConvertCode128{"ConvertCode128", kCode128Rows};
const Converter kConvertIsbt128{"ConvertIsbt128", kIsbt128Rows};
const Converter kConvertCodabar{"ConvertCodabar", kCodabarRows};
const Converter kConvertCode39{"ConvertCode39", kCode39Rows};
const Converter kConvertInterleaved{"ConvertInterleaved", kInterleavedRows};
const Converter kConvertStandard{"ConvertStandard", kStandardRows};
const Converter kConvertCode93{"ConvertCode93", kCode93Rows};
const Converter kConvertGs1DataBar{"ConvertGs1DataBar", kGs1DataBarRows};
const Converter kConvertComposite{"ConvertComposite", kCompositeRows};
const Converter kConvertOcr{"ConvertOcr", kOcrRows};
const Converter kConvertOcrPassport{"ConvertOcrPassport", kOcrPassportRows};

}  // namespace tarnel
