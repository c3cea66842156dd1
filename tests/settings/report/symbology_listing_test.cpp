// The symbology categories of the settings listing: their conditions, early
// stops, renderings and exact labels, on small records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/report/settings_report.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using tarnel_test::FreshRecord;

std::vector<std::string> ListingLines(SettingsReport::Formatter formatter, const SETTINGS& cur,
                                      const SETTINGS& ref, ReportFlags flags = {}) {
  const ReportVariant& variant = ReportVariantOf(Family::D);
  TextReportTarget target(variant);
  SettingsReport report(target, ProfileOf(Family::D), variant, flags);
  ReportContext context;
  (report.*formatter)(cur, ref, context, 0, 0);
  const std::string text = target.Text();
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

struct Case {
  const char* name;
  SettingsReport::Formatter formatter;
  void (*setup)(SETTINGS& cur, SETTINGS& ref);
  std::vector<std::string> lines;  // the whole listing
  ReportFlags flags = {};
};

void AllQrKeys(SETTINGS& s) {
  auto& q = s.QrCode;
  q.availSpqr = q.availQrEdit = q.availReadMicro = q.availVersion = q.availMicroVersion =
      q.availReadVeqa = q.availUnmatch = q.availOutput = 1;
}

const Case kCases[] = {
    {"QR reading disabled by the choice lists only that item",
     &SettingsReport::ReportQrCode,
     [](SETTINGS& c, SETTINGS&) {
       AllQrKeys(c);
       c.QrCode.readOff = 1;
       c.QrCode.readVeqa = 2;
     },
     {"QRCode", "*\tReading QR\tDisabled"}},
    {"VEQA off ends the QR list after its item",
     &SettingsReport::ReportQrCode,
     [](SETTINGS& c, SETTINGS& r) {
       AllQrKeys(c);
       c.QrCode.editMode = r.QrCode.editMode = 3;
       c.QrCode.minVersion = r.QrCode.minVersion = 1;
       c.QrCode.maxVersion = r.QrCode.maxVersion = 40;
     },
     {"QRCode", " \tReading QR\tEnabled", " \tEdit/Non-edit mode for split QRCodes\t",
      " \tReading MicroQR\tDisabled", " \tQRCode minimum readable version\t1",
      " \tQRCode maximum readable version\t40", " \tMicroQR minimum readable version\t0",
      " \tMicroQR maximum readable version\t0", " \tReading VEQA\tDisabled"}},
    {"VEQA in use adds the key items their keys offer",
     &SettingsReport::ReportQrCode,
     [](SETTINGS& c, SETTINGS&) {
       c.QrCode.availReadVeqa = c.QrCode.availUnmatch = c.QrCode.availOutput = 1;
       c.QrCode.readVeqa = 1;
       c.QrCode.keyMismatch = 1;
     },
     {"QRCode", "*\tReading VEQA\tReading VEQA only",
      "*\tEncryption key mismatch\tSend Public Data Only",
      " \tEncryption key match\tSend Public Data + Private Data"}},
    {"Tessik shares the QR versions and their marks",
     &SettingsReport::ReportTessikQr,
     [](SETTINGS& c, SETTINGS& r) {
       c.TessikCode.availRead = c.QrCode.availVersion = 1;
       c.TessikCode.read = r.TessikCode.read = 1;
       c.QrCode.minVersion = 2;
       c.QrCode.maxVersion = r.QrCode.maxVersion = 40;
     },
     {"Tessik", " \tReading Tessik\tEnabled", "*\tTessik minimum readable version\t2",
      " \tTessik maximum readable version\t40"}},
    {"LoftPDF waits for the additional items",
     &SettingsReport::ReportPdf417,
     [](SETTINGS& c, SETTINGS&) { c.Pdf.availRead = c.Pdf.availLoftpdf = 1; },
     {"PDF417", " \tReading PDF417\tDisabled"}},
    {"LoftPDF with the additional items",
     &SettingsReport::ReportPdf417,
     [](SETTINGS& c, SETTINGS&) {
       c.Pdf.availLoftpdf = 1;
       c.Pdf.readLoftPdf = 1;
     },
     {"PDF417", "*\tLoftPDF Reading\tEnabled"},
     {.additionalItems = true}},
    {"Aztec labels as written",
     &SettingsReport::ReportAztec,
     [](SETTINGS& c, SETTINGS& r) {
       auto& a = c.Aztec;
       a.availFullRead = a.availCompactRead = a.availFullVer = a.availCompactVer = 1;
       a.fullMinLayer = r.Aztec.fullMinLayer = 1;
       a.fullMaxLayer = r.Aztec.fullMaxLayer = 32;
       a.compactMinLayer = r.Aztec.compactMinLayer = 1;
       a.compactMaxLayer = r.Aztec.compactMaxLayer = 4;
       a.readFull = r.Aztec.readFull = 7;
     },
     {"Aztec", " \tFull-Range Reading\t", " \tCompact Reading\tDisabled",
      " \tFull-Range Minimum Reading Layer\t1", " \tFull-RangeMaximum Reading Layer\t32",
      " \tCompact Minumum Reading Layer\t1", " \tCompact Maximum Reading Layer\t4"}},
    {"oLV edit mode and versions",
     &SettingsReport::ReportoLV,
     [](SETTINGS& c, SETTINGS&) {
       c.oLV.availRectRead = c.oLV.availRectVer = c.oLV.availOlvEdit = 1;
       c.oLV.editMode = 2;
       c.oLV.rectMaxVersion = 15;
     },
     {"oLV", " \tReading oLV(Rect.)\tDisabled", " \toLV(Rect.) minimum readable version\t0",
      "*\toLV(Rect.) maximum readable version\t15",
      "*\tEdit/Non-edit mode for split oLVCodes\tBatch edit mode"}},
    {"Data Matrix code numbers under their keys",
     &SettingsReport::ReportDataMatrix,
     [](SETTINGS& c, SETTINGS&) {
       c.DataMatrix.availReadSquare = c.DataMatrix.availCodeSquare = 1;
       c.DataMatrix.readSquare = 1;
       c.DataMatrix.squareMaxCode = 24;
     },
     {"DataMatrix", "*\tReading DataMatrix(square)\tEnabled",
      " \tDataMatrix(square) minimum readable code No.\t0",
      "*\tDataMatrix(square) maximum readable code No.\t24"}},
    {"MaxiCode lists its switch whatever its keys say",
     &SettingsReport::ReportMaxiCode,
     [](SETTINGS&, SETTINGS&) {},
     {"MaxiCode", " \tReading\tDisabled"}},
};

TEST(SymbologyListing, TwoDimensionalCategories) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto cur = FreshRecord(), ref = FreshRecord();
    c.setup(*cur, *ref);
    EXPECT_EQ(ListingLines(c.formatter, *cur, *ref, c.flags), c.lines);
  }
}

}  // namespace
}  // namespace tarnel
