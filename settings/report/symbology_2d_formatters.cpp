// Two-dimensional symbology categories: QR Code, oLV, PDF417, Data Matrix,
// MaxiCode, Aztec and Tessik.
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// First the record inside SETTINGS, then the field in it. The short name lasts only until the
// #undef after the last table.
#define FIELD TARNEL_REPORT_FIELD

// A List row picks its text by the stored value, so position matters here. The field is an off
// switch: 0 gives 10033 and 1 gives 10034.
constexpr TextRef kEnabledOrDisabled[] = {Id(10033), Id(10034)};
// Shared by the QR and oLV edit mode rows, so a change here alters both categories.
constexpr TextRef kEditModes[] = {Id(10422), Id(10423), Id(10424)};
// Entry 0 is the state in which ReportQrCode leaves out the key rows; 1 and 2 both let them
// through.
constexpr TextRef kVeqaModes[] = {Id(10221), Id(11406), Id(10222)};
// The ids run downwards: 0 gives 11409 and 1 gives 11408. Sorting them would swap the two texts in
// the report.
constexpr TextRef kKeyMismatch[] = {Id(11409), Id(11408)};
constexpr TextRef kKeyMatch[] = {Id(11479), Id(11480)};
// Value 0 shares text 10034 with a QR code whose readOff is 1, so rewording that text changes both
// items.
constexpr TextRef kMultipleReadings[] = {Id(10034), Id(11214), Id(11215)};

// The first QR item: while QR reading is disabled by it, nothing else of QR
// is listed.
const ReportRow kQrReadingRow[] = {
    {.label = Id(11745),
     .rendering = R::List,
     .field = FIELD(QrCode, readOff),
     .list = kEnabledOrDisabled,
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availSpqr); }},
};

// Rows are listed in table order. The conditions read the avail flags of cur, not of ref. One flag
// covers a minimum and its maximum, here availVersion for 10538 and 10539, but a changes-only
// listing can still show just one of the two.
const ReportRow kQrRows[] = {
    {.label = Id(10702),
     .rendering = R::List,
     .field = FIELD(QrCode, editMode),
     .list = kEditModes,
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availQrEdit); }},
    {.label = Id(10428),
     .rendering = R::OnOff,
     .field = FIELD(QrCode, readMicro),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availReadMicro); }},
    {.label = Id(10538),
     .field = FIELD(QrCode, minVersion),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availVersion); }},
    {.label = Id(10539),
     .field = FIELD(QrCode, maxVersion),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availVersion); }},
    {.label = Id(10540),
     .field = FIELD(QrCode, microMinVersion),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availMicroVersion); }},
    {.label = Id(10541),
     .field = FIELD(QrCode, microMaxVersion),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availMicroVersion); }},
    {.label = Id(11405),
     .rendering = R::List,
     .field = FIELD(QrCode, readVeqa),
     .list = kVeqaModes,
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availReadVeqa); }},
};

// Only while VEQA reading is in use.
const ReportRow kQrKeyRows[] = {
    {.label = Id(11407),
     .rendering = R::List,
     .field = FIELD(QrCode, keyMismatch),
     .list = kKeyMismatch,
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availUnmatch); }},
    {.label = Id(11413),
     .rendering = R::List,
     .field = FIELD(QrCode, keyMatch),
     .list = kKeyMatch,
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availOutput); }},
};

// The version rows depend on their own avail flags and not on the read switches: with readSquare
// at 0 and availSquareVer set, 11531 and 11532 are still listed.
const ReportRow kOlvRows[] = {
    {.label = Id(11516),
     .rendering = R::OnOff,
     .field = FIELD(oLV, readSquare),
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availSquareRead); }},
    {.label = Id(11517),
     .rendering = R::OnOff,
     .field = FIELD(oLV, readRect),
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availRectRead); }},
    {.label = Id(11531),
     .field = FIELD(oLV, squareMinVersion),
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availSquareVer); }},
    {.label = Id(11532),
     .field = FIELD(oLV, squareMaxVersion),
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availSquareVer); }},
    {.label = Id(11533),
     .field = FIELD(oLV, rectMinVersion),
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availRectVer); }},
    {.label = Id(11534),
     .field = FIELD(oLV, rectMaxVersion),
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availRectVer); }},
    {.label = Id(12180),
     .rendering = R::List,
     .field = FIELD(oLV, editMode),
     .list = kEditModes,
     .shown = [](Scope s) { return NonZero(s.cur.oLV.availOlvEdit); }},
};

// Pdf417Rows hands this same table to other code, so adding or reordering rows here affects more
// than ReportPdf417.
const ReportRow kPdfRows[] = {
    {.label = Id(10430),
     .rendering = R::OnOff,
     .field = FIELD(Pdf, read),
     .shown = [](Scope s) { return NonZero(s.cur.Pdf.availRead); }},
    {.label = Id(10614),
     .rendering = R::OnOff,
     .field = FIELD(Pdf, readMicro),
     .shown = [](Scope s) { return NonZero(s.cur.Pdf.availMicropdf); }},
    {.label = Id(11565),
     .rendering = R::OnOff,
     .field = FIELD(Pdf, readLoftPdf),
     .shown = [](Scope s) { return NonZero(s.cur.Pdf.availLoftpdf) && s.flags.additionalItems; }},
};

// In both code pairs the minimum comes first although its label id is the higher one: 10718 before
// 10717, then 10720 before 10719. Label and field have to be moved together.
const ReportRow kDataMatrixRows[] = {
    {.label = Id(10431),
     .rendering = R::OnOff,
     .field = FIELD(DataMatrix, readSquare),
     .shown = [](Scope s) { return NonZero(s.cur.DataMatrix.availReadSquare); }},
    {.label = Id(10435),
     .rendering = R::OnOff,
     .field = FIELD(DataMatrix, readRect),
     .shown = [](Scope s) { return NonZero(s.cur.DataMatrix.availReadRect); }},
    {.label = Id(10718),
     .field = FIELD(DataMatrix, squareMinCode),
     .shown = [](Scope s) { return NonZero(s.cur.DataMatrix.availCodeSquare); }},
    {.label = Id(10717),
     .field = FIELD(DataMatrix, squareMaxCode),
     .shown = [](Scope s) { return NonZero(s.cur.DataMatrix.availCodeSquare); }},
    {.label = Id(10720),
     .field = FIELD(DataMatrix, rectMinCode),
     .shown = [](Scope s) { return NonZero(s.cur.DataMatrix.availCodeRect); }},
    {.label = Id(10719),
     .field = FIELD(DataMatrix, rectMaxCode),
     .shown = [](Scope s) { return NonZero(s.cur.DataMatrix.availCodeRect); }},
    {.label = Id(11213),
     .rendering = R::List,
     .field = FIELD(DataMatrix, multipleReading),
     .list = kMultipleReadings,
     .shown =
         [](Scope s) {
           // Two independent conditions: the record must offer the item, and the report must have
           // been created with additionalItems in its ReportFlags. With availMultiread set but the
           // flag off, the row is left out.
           return NonZero(s.cur.DataMatrix.availMultiread) && s.flags.additionalItems;
         }},
};

// The only table here whose row has no condition of its own. Whether MaxiCode belongs in a report
// is left to the gate of its category.
const ReportRow kMaxiCodeRows[] = {
    {.label = Id(10216), .rendering = R::OnOff, .field = FIELD(MaxiCode, read)},
};

// Four flags steer six rows: each read switch has its own, while availFullVer covers both full
// layer limits and availCompactVer both compact ones.
const ReportRow kAztecRows[] = {
    {.label = Id(11549),
     .rendering = R::OnOff,
     .field = FIELD(Aztec, readFull),
     .shown = [](Scope s) { return NonZero(s.cur.Aztec.availFullRead); }},
    {.label = Id(11550),
     .rendering = R::OnOff,
     .field = FIELD(Aztec, readCompact),
     .shown = [](Scope s) { return NonZero(s.cur.Aztec.availCompactRead); }},
    {.label = Id(11552),
     .field = FIELD(Aztec, fullMinLayer),
     .shown = [](Scope s) { return NonZero(s.cur.Aztec.availFullVer); }},
    {.label = Id(11553),
     .field = FIELD(Aztec, fullMaxLayer),
     .shown = [](Scope s) { return NonZero(s.cur.Aztec.availFullVer); }},
    {.label = Id(11554),
     .field = FIELD(Aztec, compactMinLayer),
     .shown = [](Scope s) { return NonZero(s.cur.Aztec.availCompactVer); }},
    {.label = Id(11555),
     .field = FIELD(Aztec, compactMaxLayer),
     .shown = [](Scope s) { return NonZero(s.cur.Aztec.availCompactVer); }},
};

// Tessik shares the QR version pair.
const ReportRow kTessikRows[] = {
    {.label = Id(11877),
     .rendering = R::OnOff,
     .field = FIELD(TessikCode, read),
     .shown = [](Scope s) { return NonZero(s.cur.TessikCode.availRead); }},
    {.label = Id(11878),
     .field = FIELD(QrCode, minVersion),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availVersion); }},
    {.label = Id(11879),
     .field = FIELD(QrCode, maxVersion),
     .shown = [](Scope s) { return NonZero(s.cur.QrCode.availVersion); }},
};

#undef FIELD

}  // namespace

// Lists QR in up to three steps, stopping early when the later rows would mean nothing. Each exit
// returns the y reached so far, which the caller needs as the start of whatever follows.
int ReportQrCode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  // Written at once, unlike the waiting heading of ReportRowsUnder, so it stands even when no row
  // below it is listed.
  y = report.ReportLine(TextOf(Id(10507)), x, y, context);
  y = report.ReportRows(kQrReadingRow, cur, ref, context, x, y);
  // Both tests are needed. Where availSpqr is 0 the reading item was not shown, so a leftover
  // readOff of 1 must not hide the other rows; with availSpqr set, the same 1 ends the category
  // here.
  if (NonZero(cur.QrCode.availSpqr) && cur.QrCode.readOff != 0) return y;
  y = report.ReportRows(kQrRows, cur, ref, context, x, y);
  // Decided by the stored value alone. The key rows then still check availUnmatch and availOutput
  // for themselves.
  if (cur.QrCode.readVeqa == 0) return y;
  return report.ReportRows(kQrKeyRows, cur, ref, context, x, y);
}

// Conditions and printed values come from cur, while ref is what the change marks are measured
// against. Swapping the two arguments would report the wrong record.
int ReportoLV(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
              ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11515)), x, y, context);
  return report.ReportRows(kOlvRows, cur, ref, context, x, y);
}

// The table has internal linkage, so other files reach it through this function. It lives as long
// as the program, which keeps the returned span valid.
std::span<const ReportRow> Pdf417Rows() { return kPdfRows; }

int ReportPdf417(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  // The returned y has to be carried into the rows: the text target gives it back unchanged, but a
  // target that places lines on a page can move it.
  y = report.ReportLine(TextOf(Id(10508)), x, y, context);
  return report.ReportRows(kPdfRows, cur, ref, context, x, y);
}

int ReportDataMatrix(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10509)), x, y, context);
  // The additionalItems test of the last row reaches the table through the report's own flags, so
  // this function needs no parameter for it.
  return report.ReportRows(kDataMatrixRows, cur, ref, context, x, y);
}

int ReportMaxiCode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10510)), x, y, context);
  return report.ReportRows(kMaxiCodeRows, cur, ref, context, x, y);
}

// Full and compact symbols share this one heading; their rows are told apart only by their labels.
int ReportAztec(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11548)), x, y, context);
  return report.ReportRows(kAztecRows, cur, ref, context, x, y);
}

// Two of the rows name QrCode fields, so a changed minVersion is marked here and in ReportQrCode
// when both categories run. Here the pair depends on availVersion only and stays listed while
// readOff suppresses it under QR.
int ReportTessikQr(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11876)), x, y, context);
  return report.ReportRows(kTessikRows, cur, ref, context, x, y);
}

}  // namespace tarnel
