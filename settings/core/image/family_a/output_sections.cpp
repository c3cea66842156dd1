// Output signal, output data and data-format sections of family A. The data
// format takes the shared prefix and suffix, multi-line format, GTIN and
// code information rows and adds family A's header, terminator and marks.

#include "settings/core/image/data_format_rows.h"
#include "settings/core/image/family_a/family_a_rows.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/image_vocab.h"
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/record/family_a/groups_a.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// --- output signal and output data -------------------------------------------------

const Row kOutputRows[] = {
    Bits(525, 0x01, F(OutTerminal.okSignal)),
    Bits(525, 0x02, F(OutTerminal.failSignal)),
    Bits(540, 0x03, F(OutTerminal.readyTerminal)),
    Bits(540, 0x0C, F(OutTerminal.shtTerminal)),
    Scaled(526, 0xFF, 10, F(OutTerminal.outputTime)),
    Scaled(527, 0xFF, 100, F(OutTerminal.outputDelay)),
};

// Every byte comes back as a cell, the zero bytes after a short text too, so
// reading always gives seven cells and length 7.
void UnscannedCharsRow(CodecRun& run, const Row&) {
  auto& d = run.s.OutData;
  if (!run.at(558)) return;
  uint8_t* b = run.image + 552;
  if (run.writing()) {
    CellsToBytes(d.unscanned, kUnscannedChars, b);
    return;
  }
  for (int i = 0; i < kUnscannedChars; ++i) CellFromByte(d.unscanned[i], b[i]);
  d.unscannedCount = CountCellsBeforeEnd(d.unscanned, kUnscannedChars);
}

const Row kOutDataRows[] = {
    Bits(512, 0x01, F(OutData.timing)),
    Bits(14, 0xC0, F(OutData.unscannedOn)),
    Custom(552, 0xFF, UnscannedCharsRow).span(kUnscannedChars),
};

// --- header and terminator ------------------------------------------------------------

// The user form's bit, or the chosen header (aux 0) or terminator (aux 1)
// in its own bits; the user form reads back with choice 0.
struct HeadTermForm {
  int32_t& choice;
  int32_t& user;
  uint8_t userBit;
  uint8_t choiceMask;
  int charsByte;  // where its four user characters lie
};
HeadTermForm HeadTermOf(SETTINGS& s, int which) {
  if (which == 0) return {s.HeadTerm.header, s.HeadTerm.headerUser, 0x20, 0x01, 503};
  return {s.HeadTerm.terminator, s.HeadTerm.terminatorUser, 0x10, 0x0E, 507};
}

// A model whose lines end before the user characters has the list only:
// its reader would send bytes it does not keep.
void HeadTermFlagsRow(CodecRun& run, const Row& row) {
  HeadTermForm f = HeadTermOf(run.s, row.aux);
  const bool placed = f.charsByte + 4 <= ModelBlockBytes(run.env);
  if (run.writing()) {
    const bool user = placed && f.user == 1;
    ImgPut(run, 18, f.userBit, user ? 1 : 0);
    ImgPut(run, 18, f.choiceMask, user ? 0 : f.choice);
    return;
  }
  if (!run.at(18)) return;
  f.user = placed ? ImgGet(run, 18, f.userBit) : 0;
  f.choice = f.user ? 0 : ImgGet(run, 18, f.choiceMask);
}

// The user cells come back only with the user form; otherwise they stay empty.
void UserCharsRow(CodecRun& run, const Row& row) {
  HeadTermForm f = HeadTermOf(run.s, row.aux);
  if (!run.writing() && f.user != 1) {
    ClearCells(row.aux == 0 ? run.s.HeadTerm.headerChars : run.s.HeadTerm.terminatorChars, 4,
               kCellEmpty);
    return;
  }
  FixedCharsRow(run, row);
}

// --- code ID marks --------------------------------------------------------------------

constexpr int kMarkSlotsA = 57;
enum MarkSlotA {
  kSlotStfShort = 16,
  kSlotStfNormal = 17,
  kSlotCode32 = 21,
  kSlotOlvSquare = 51,
  kSlotOlvRect = 52,
  kSlotOlvLinked = 53,
  kSlotOlvEdited = 54,
  kSlotAztec = 55,
  kSlotRmqr = 56,
};

int MarkPositionA(int slot) {
  if (slot >= 0 && slot <= 11) return 512 + 2 * slot;
  if (slot >= 16 && slot <= 25) return 504 + 2 * slot;
  if (slot >= 26 && slot <= 55) return 508 + 2 * slot;
  if (slot == kSlotRmqr) return 630;
  return -1;
}

int MarkExtraDistanceA(int slot) { return slot == kSlotRmqr ? 2 : 400; }

// Writing skips the slots of symbologies the model lacks; reading asks
// only Code 32.
bool MarkSlotOfferedA(const CodecRun& run, int slot) {
  const SETTINGS& lib = run.library();
  if (slot == kSlotCode32) return lib.Head.availCode32 != 0;
  if (!run.writing()) return true;
  switch (slot) {
    case kSlotStfShort:
    case kSlotStfNormal:
      return lib.Standard.availRead != 0;
    case kSlotOlvSquare:
      return lib.oLV.availSquareRead != 0;
    case kSlotOlvRect:
      return lib.oLV.availRectRead != 0;
    case kSlotOlvLinked:
    case kSlotOlvEdited:
      return lib.oLV.availOlvEdit != 0;
    case kSlotAztec:
      return lib.Aztec.availFullRead != 0 || lib.Aztec.availCompactRead != 0;
    case kSlotRmqr:
      return lib.rMQR.availRead != 0;
    default:
      return true;
  }
}

}  // namespace

// An empty cell (255) is 0xFF, the end code 0x00.
const CodeMarkLayout kCodeMarkLayoutA{
    kMarkSlotsA,
    MarkPositionA,
    MarkExtraDistanceA,
    MarkSlotOfferedA,
    +[](const CodecRun& run) { return run.library().Markdig.availUsercodemark4 == 1; },
    CellToByte,
};

namespace {

void MarkTableRow(CodecRun& run, const Row&) { ConvertCodeMarkTable(run, kCodeMarkLayoutA); }

void OwnMarkTable(uint8_t* owned, int size, const ParamImageEnv&) {
  OwnCodeMarkBytes(kCodeMarkLayoutA, owned, size);
}

// The reader's codes of the mark types by model group K, and of the other
// models' types: their second and fourth both show the AIM marks and go
// out as AIM (read back as the second). The other models' tables have no
// user-defined code: that type goes out as the first (their page greys it),
// and group K's user-defined code read back shows as that type. Reading
// takes the first type of a code; a code no type has is kept as the type.
constexpr int32_t kMarkCodesK[] = {0, 1, 5, 2, 7};
constexpr int32_t kMarkCodesOther[] = {0, 2, 1, 2};
constexpr int32_t kUserMarkType = 4;
constexpr int32_t kUserMarkCode = 7;

void MarkTypeRow(CodecRun& run, const Row&) {
  int32_t& type = run.s.Markdig.markType;
  const bool k = ModelRuleHolds(run, a_rule::kGroupK);
  const std::span<const int32_t> codes =
      k ? std::span<const int32_t>(kMarkCodesK) : std::span<const int32_t>(kMarkCodesOther);
  if (run.writing()) {
    const bool known = type >= 0 && type < static_cast<int32_t>(codes.size());
    ImgPut(run, 7, 0x07, known ? codes[type] : 0);
    return;
  }
  if (!run.at(7)) return;
  const int32_t code = ImgGet(run, 7, 0x07);
  type = code == kUserMarkCode ? kUserMarkType : code;
  for (size_t t = codes.size(); t-- > 0;)
    if (codes[t] == code) type = static_cast<int32_t>(t);
}

constexpr MapPair kDigits4Pairs[] = {{0, 0}, {1, 1}, {2, 3}, {2, 2}};
constexpr ValueMap kDigits4Map{kDigits4Pairs, kLeave, 0};

}  // namespace

const Row kHeadTermMarkRowsA[12] = {
    Custom(18, 0x21, HeadTermFlagsRow).param(0),
    Custom(503, 0xFF, UserCharsRow, F(HeadTerm.headerChars[0].code)).span(4).param(0),
    Custom(18, 0x1E, HeadTermFlagsRow).param(1),
    Custom(507, 0xFF, UserCharsRow, F(HeadTerm.terminatorChars[0].code)).span(4).param(1),
    Custom(512, 0, MarkTableRow, F(Markdig.codeMarks[0].code))
        .owning(OwnMarkTable)
        .when(TARNEL_IS1(Markdig.availUserselect)),
    Custom(7, 0x07, MarkTypeRow, F(Markdig.markType)).domain(0, 2),
    Bits(7, 0x10, F(Markdig.markSend)),
    Bits(7, 0x08, F(Markdig.markPosition)),
    Bits(7, 0x20, F(Markdig.bccSend)),
    Mapped(7, 0xC0, kDigits4Map, F(Markdig.digitsSend)).when(TARNEL_IS1(Markdig.availDigits4)),
    Bits(7, 0x40, F(Markdig.digitsSend)).when(TARNEL_GATE(s.Markdig.availDigits4 != 1)),
    Bits(13, 0x80, F(Markdig.outputMode)),
};

namespace {

// Prefix and suffix, header and terminator, marks, multi-line format, GTIN
// and code information, in the order the reader's layout lists them; the
// shared groups' rows are used as they stand.
const std::span<const Row> kDataFormatParts[] = {kConvertPrefixSuffix.rows, kHeadTermMarkRowsA,
                                                 kConvertFmtStacked.rows, kConvertGtin.rows,
                                                 kConvertCodeInfo.rows};

}  // namespace

const Converter kConvertAOutput{"ConvertOutputSection", kOutputRows};
const Converter kConvertAOutData{"ConvertOutDataSection", kOutDataRows};
const Converter kConvertADataFormat{"ConvertDataFormatSection", {}, kDataFormatParts};

}  // namespace tarnel
