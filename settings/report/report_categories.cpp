// The driver's order of categories after the interface. Formatters not built
// yet stay empty and their categories are left out of the report.
#include "settings/core/strings/report_listing_ids.h"
#include "settings/report/settings_report.h"

namespace tarnel {
namespace {

using S = const SETTINGS&;
using F = const ReportFlags&;

// Each entry pairs a condition on the record and the window switches with the report member that
// lists the category. Most conditions ask the record alone. Rotation angle and code information
// also need the additional pages, and pre-processing needs either those or the secret mode. The
// decode level asks only for the secret mode and leaves the record to its formatter, while
// head/terminator and code mark are always let in. For the reading-control entries the number
// repeats the heading id their formatter writes, such as 10514 for the reverse codes, so the two
// have to be kept in step.
constexpr ReportCategory kFamilyDCategories[] = {
    {[](S s, F) { return On(s.QrCode.availRead) || On(s.QrCode.availReadMicro); },
     &SettingsReport::ReportQrCode, 10507},
    {[](S s, F) { return On(s.oLV.availSquareRead) || On(s.oLV.availRectRead); },
     &SettingsReport::ReportoLV, 11515},
    {[](S s, F) { return On(s.Pdf.availRead) || On(s.Pdf.availMicropdf); },
     &SettingsReport::ReportPdf417, 10508},
    {[](S s, F) { return On(s.DataMatrix.availReadSquare) || On(s.DataMatrix.availReadRect); },
     &SettingsReport::ReportDataMatrix, 10509},
    {[](S s, F) { return On(s.MaxiCode.availRead); }, &SettingsReport::ReportMaxiCode, 10510},
    {[](S s, F) { return On(s.Aztec.availFullRead) || On(s.Aztec.availCompactRead); },
     &SettingsReport::ReportAztec, 11548},
    {[](S s, F) { return On(s.TessikCode.availRead); }, &SettingsReport::ReportTessikQr, 11876},
    {[](S s, F) {
       // One of the three kinds is enough to bring in the shared category. On accepts exactly 1:
       // availabilities of 0, 0 and 1 list it, but 0, 2 and 0 do not. Entries that test with
       // NonZero, such as Code 93, OCR and the batteries, accept a 2 as well, so the two tests
       // cannot be exchanged freely.
       return On(s.Upcean.availReadEan8) || On(s.Upcean.availReadUpcean) ||
              On(s.Upcean.availReadUpce);
     },
     &SettingsReport::ReportUpcEan, 10115},
    {[](S s, F) { return On(s.Code128.availRead) || On(s.Ean128.availRead); },
     &SettingsReport::ReportCode128, 10230},
    {[](S s, F) { return On(s.ISBT128.availRead); }, &SettingsReport::ReportIsbt128, 12006},
    {[](S s, F) { return On(s.Codabar.availRead); }, &SettingsReport::ReportCodabar, 10404},
    {[](S s, F) { return On(s.Code39.availRead); }, &SettingsReport::ReportCode39, 10215},
    {[](S s, F) { return On(s.Interleaved.availRead); }, &SettingsReport::ReportItf, 10249},
    {[](S s, F) { return On(s.Standard.availRead); }, &SettingsReport::ReportStandard2of5, 10252},
    {[](S s, F) { return NonZero(s.Head.availCode93Plus); }, &SettingsReport::ReportCode93, 10248},
    {[](S s, F) {
       const auto& r = s.Rss;
       // Two conditions must hold together. The plain or the stacked form has to be available, and
       // then either the detail switch is not 1, which settles it, or at least one of the five
       // detail kinds is 1. With availRss14 at 1 and all the detail kinds at 0, the category is
       // listed while availRssDetail is 0 and left out once it is 1.
       return (On(r.availRss14) || On(r.availRss14Stacked)) &&
              (!On(r.availRssDetail) || On(r.availRssDetail14) || On(r.availRssDetailStacked) ||
               On(r.availRssDetailLimit) || On(r.availRssDetailExp) ||
               On(r.availRssDetailExpStacked));
     },
     &SettingsReport::ReportGs1DataBar, 11644},
    {[](S s, F) { return On(s.Composite.availRead); }, &SettingsReport::ReportGs1Composite, 10604},
    {[](S s, F) { return NonZero(s.Head.availOcr); }, &SettingsReport::ReportOcr, 10745},
    {[](S s, F) { return On(s.FrReversal.availRead); }, &SettingsReport::ReportReverseCodes, 10514},
    {[](S s, F f) { return On(s.DirRestrict.availMode) && f.additionalPages; },
     &SettingsReport::ReportRotationAngle, 11823},
    {[](S s, F) { return On(s.Stacked.availRead); }, &SettingsReport::ReportMultiLineBarcode,
     10511},
    {[](S s, F) { return On(s.BarCodeRdrMode.availRead); },
     &SettingsReport::ReportBarcodeReaderMode, 10512},
    {[](S s, F) { return On(s.WbReversal.availRead); }, &SettingsReport::ReportBlackWhiteInverted,
     10513},
    {[](S s, F) { return On(s.MarkerPos.availRead); }, &SettingsReport::ReportPointScanning, 10518},
    {[](S s, F) { return On(s.ReadTarget.availRead); }, &SettingsReport::ReportReadingSubject,
     11064},
    {[](S s, F) { return On(s.TchAndGo.availRead); }, &SettingsReport::ReportHighSpeedReading,
     11563},
    {[](S s, F f) { return On(s.PreProcess.availMode) && (f.additionalPages || f.secretMode); },
     &SettingsReport::ReportPreProcessing, 11256},
    {[](S s, F) { return On(s.Read2prevent.availCardResetTime); },
     &SettingsReport::ReportDoubleReadPrevention, 10616},
    {[](S s, F) { return On(s.Menu.availMenuset); }, &SettingsReport::ReportMenuRestriction, 11946},
    {[](S s, F) { return On(s.MltCodeRead.availMode); }, &SettingsReport::ReportMultipleCodes,
     11937},
    {[](S s, F) { return On(s.Triger.availMode); }, &SettingsReport::ReportTrigger, 0},
    {[](S s, F) { return On(s.Triger.availCodelv); }, &SettingsReport::ReportCodeResponseLevel,
     11794},
    {[](S s, F) { return On(s.Magickey.availMagicKeycontorl); }, &SettingsReport::ReportMagicKey,
     10283},
    {[](S s, F) { return On(s.Blv.availRead); }, &SettingsReport::ReportSoundLed, 0},
    {[](S s, F) { return On(s.Light.availMode); }, &SettingsReport::ReportIlluminationLed, 11072},
    {[](S s, F) { return NonZero(s.Battery.availMode); }, &SettingsReport::ReportBatteries, 11892},
    {[](S s, F) { return On(s.OutPut.availRead); }, &SettingsReport::ReportExternalOutput, 11947},
    {[](S s, F) { return On(s.ConsCurrent.availMode); }, &SettingsReport::ReportPowerSaving, 10516},
    {[](S s, F) { return On(s.Voltage.availRead); }, &SettingsReport::ReportStartingVoltage, 11945},
    {[](S s, F) { return On(s.Psfix.availPrefix) || On(s.Psfix.availSuffix); },
     &SettingsReport::ReportPrefixSuffix, 10127},
    {[](S, F) { return true; }, &SettingsReport::ReportHeadTerm, 11035},
    {[](S, F) { return true; }, &SettingsReport::ReportCodeMark, 11040},
    {[](S s, F) { return On(s.ScannerId.availScanMode); }, &SettingsReport::ReportScannerId, 11278},
    {[](S s, F) { return On(s.Fmtstacked.availStformat); }, &SettingsReport::ReportMultiLineOutput,
     10757},
    {[](S s, F) { return On(s.Gtin.availRead); }, &SettingsReport::ReportGtin, 11087},
    {[](S s, F f) { return On(s.CodeInfo.availMode) && f.additionalPages; },
     &SettingsReport::ReportCodeInformation, 11835},
    {[](S s, F) { return On(s.Datacmp.availMode); }, &SettingsReport::ReportDataVerification,
     10133},
    {[](S s, F) { return On(s.Adf.availMode); }, &SettingsReport::ReportDataEdit, 10517},
    {[](S, F f) { return f.secretMode; }, &SettingsReport::ReportDecodeLevel, 10615},
    {[](S s, F) { return On(s.SpUsb.availMode); }, &SettingsReport::ReportUsbAntinoise, 11680},
    {[](S s, F) { return On(s.Tec.availMode); }, &SettingsReport::ReportTecOnly, 11744},
};

}  // namespace

// An empty span is a regular answer, so a caller has to cope with a variant that has no categories
// here. The conditions in the table are not evaluated at this point; they still need a record and
// the flags.
std::span<const ReportCategory> ReportCategoriesOf(const ReportVariant& variant) {
  // The family-A and family-B drivers come with their own listings.
  if (variant.family != Family::D) return {};
  // The span views the constant table and copies nothing. It stays valid for the whole run, and
  // its order is the order of the entries above.
  return kFamilyDCategories;
}

}  // namespace tarnel
