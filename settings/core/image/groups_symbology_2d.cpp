// Two-dimensional symbology groups.
#include "settings/core/image/group_converters.h"
#include "settings/core/image/shared_rows.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

// Split-code edit mode: non-edit 0, edit 2, batch edit 1; field 3 reads as 0.
constexpr MapPair kEditModePairs[] = {{0, 0}, {1, 2}, {2, 1}, {0, 3}};
// Each pair gives the setting first and the image value second, so setting 1 goes with image 2 and
// setting 2 with image 1. Image 3 has no setting of its own and comes back as 0.
constexpr ValueMap kEditModeMap{kEditModePairs};

constexpr MapPair kVeqaPairs[] = {{0, 0}, {1, 1}, {2, 3}, {2, 2}};
// The field is two bits wide, so the image can carry 0 to 3, while the setting has three values:
// image 2 and image 3 both read back as 2.
constexpr ValueMap kVeqaMap{kVeqaPairs};

}  // namespace

// Byte 64 carries two settings in separate bits, readMicro in 0x04 and readVeqa in 0x30. The gate
// on readMicro depends on readOff, which byte 71 carries: with readOff at 1, the micro bit goes
// out as 0 whatever readMicro says.
const Row kQrCodeRows[] = {
    Bits(71, 0x10, F(QrCode.readOff)),
    Mapped(69, 0x60, kEditModeMap, F(QrCode.editMode)),
    Bits(156, 0xFF, F(QrCode.minVersion)),
    Bits(137, 0xFF, F(QrCode.maxVersion)),
    Bits(49, 0x06, F(QrCode.soiledScan)),
    Bits(64, 0x04, F(QrCode.readMicro)).writesZeroUnless(TARNEL_GATE(s.QrCode.readOff == 0)),
    Bits(158, 0xFF, F(QrCode.microMinVersion)),
    Bits(139, 0xFF, F(QrCode.microMaxVersion)),
    Mapped(64, 0x30, kVeqaMap, F(QrCode.readVeqa)),
    Bits(70, 0x40, F(QrCode.keyMismatch)),
    Bits(14, 0x10, F(QrCode.keyMatch)),
};

namespace {

// Packs three switches into the low nibble of byte 65: bit 0 for read, bit 1 for readMicro, bit 2
// for readLoftPdf. With read 1, readMicro 0 and readLoftPdf 1 on a model that has availLoftpdf,
// the nibble is 1 + 0 + 4 = 5.
void PdfKindsRow(CodecRun& run, const Row&) {
  auto& p = run.s.Pdf;
  const bool loft = p.availLoftpdf != 0;
  if (run.writing()) {
    ImgPut(
        run, 65, 0x0F,
        (p.read >= 1 ? 1 : 0) + (p.readMicro >= 1 ? 2 : 0) + (p.readLoftPdf > 0 && loft ? 4 : 0));
    return;
  }
  // Leaving here keeps all three switches as the record had them.
  if (!run.at(65)) return;
  const int32_t v = ImgGet(run, 65, 0x0F);
  p.read = v & 1;
  p.readMicro = (v >> 1) & 1;
  // Without availLoftpdf, bit 2 says nothing about the switch, so the record's value stays.
  if (loft) p.readLoftPdf = (v >> 2) & 1;
}

const Row kPdf417Rows[] = {Custom(65, 0x0F, PdfKindsRow)};

// Serves two tables: aux 0 picks the DataMatrix switches, any other value the oLV ones. Bit 1 is
// square and bit 0 is rect, so square 1 with rect 0 is written as 2.
void SquareRectRow(CodecRun& run, const Row& row) {
  int32_t& square = row.aux == 0 ? run.s.DataMatrix.readSquare : run.s.oLV.readSquare;
  int32_t& rect = row.aux == 0 ? run.s.DataMatrix.readRect : run.s.oLV.readRect;
  if (run.writing()) {
    ImgPut(run, row.byte, 0x0F, (square & 1) * 2 + (rect & 1));
    return;
  }
  if (!run.at(row.byte)) return;
  const int32_t v = ImgGet(run, row.byte, 0x0F);
  square = (v >> 1) & 1;
  rect = v & 1;
}

const Row kDataMatrixRows[] = {
    Custom(66, 0x0F, SquareRectRow).param(0),     Bits(163, 0xFF, F(DataMatrix.squareMinCode)),
    Bits(144, 0xFF, F(DataMatrix.squareMaxCode)), Bits(164, 0xFF, F(DataMatrix.rectMinCode)),
    Bits(145, 0xFF, F(DataMatrix.rectMaxCode)),
};

constexpr MapPair kMaxiPairs[] = {{0, 0}, {1, 3}};
constexpr ValueMap kMaxiMap{kMaxiPairs, kLeave, 0};

// Takes the high nibble of byte 65, whose low nibble belongs to PdfKindsRow; the two masks must
// stay disjoint. Setting 1 is stored as 3, which makes the nibble 0x30.
const Row kMaxiCodeRows[] = {Mapped(65, 0xF0, kMaxiMap, F(MaxiCode.read))};

const Row kOlvRows[] = {
    Custom(626, 0x0F, SquareRectRow).param(1), Bits(672, 0xFF, F(oLV.squareMinVersion)),
    Bits(656, 0xFF, F(oLV.squareMaxVersion)),  Bits(673, 0xFF, F(oLV.rectMinVersion)),
    Bits(657, 0xFF, F(oLV.rectMaxVersion)),    Mapped(625, 0x0F, kEditModeMap, F(oLV.editMode)),
};

// Byte 626 is shared with kOlvRows: its low nibble holds the square and rect switches, and the
// three bits here lie above it.
const Row kAztecRows[] = {
    Bits(626, 0x10, F(Aztec.readFull)),        Bits(626, 0x20, F(Aztec.readCompact)),
    Bits(626, 0x40, F(Aztec.readRunes)),       Bits(674, 0xFF, F(Aztec.fullMinLayer)),
    Bits(658, 0xFF, F(Aztec.fullMaxLayer)),    Bits(675, 0xFF, F(Aztec.compactMinLayer)),
    Bits(659, 0xFF, F(Aztec.compactMaxLayer)),
};

constexpr MapPair kTessikPairs[] = {{0, 0}, {1, 1}};
constexpr ValueMap kTessikMap{kTessikPairs, kLeave, 0};

const Row kTessikRows[] = {Mapped(627, 0x01, kTessikMap, F(TessikCode.read))};

}  // namespace

const Converter kConvertQrCode{"ConvertQrCode", kQrCodeRows};
const Converter kConvertPdf417{"ConvertPdf417", kPdf417Rows};
const Converter kConvertDataMatrix{"ConvertDataMatrix", kDataMatrixRows};
const Converter kConvertMaxiCode{"ConvertMaxiCode", kMaxiCodeRows};
const Converter kConvertOlv{"ConvertOlv", kOlvRows};
const Converter kConvertAztec{"ConvertAztec", kAztecRows};
const Converter kConvertTessikCode{"ConvertTessikCode", kTessikRows};

}  // namespace tarnel
