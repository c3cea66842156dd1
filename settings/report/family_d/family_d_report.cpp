// Family D's report: the interface category chosen by the record's
// interface (through the charger where one is attached), then the
// categories in the driver's order.
#include "settings/report/family_d/family_d_report.h"

#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;

// Two parts make up the report: a function that picks the one interface formatter, and a table of
// the remaining categories, each with a condition, a formatter and a heading number. The variant
// at the end ties both together for the report code. Conditions look at the current settings and
// the report flags, not at the reference settings, so a difference between the two records does
// not decide whether a category applies.
ReportFormatter InterfaceOf(Scope s) {
  const auto& head = s.cur.Head;
  // An attached cradle is tested first and settles the choice, so interfaceType is read only when
  // attachedCradle is 0. For example, attachedCradle 1, viaCradle 0 and profile 1 give
  // ReportBluetoothKeyboard even if interfaceType is 0.
  if (head.attachedCradle != 0) {
    // Only profile 1 counts as a keyboard; every other value falls to the COM or buffer formatter.
    const bool keyboard = s.cur.Bluetooth.profile == 1;
    if (head.viaCradle != 0) return keyboard ? ReportChargerUsbKeyboard : ReportChargerUsbCom;
    return keyboard ? ReportBluetoothKeyboard : ReportBluetoothBuffer;
  }
  switch (head.interfaceType) {
    case 0:
      return ReportInterface;
    case 1:
      return ReportSerial;
    case 2:
      return ReportBluetooth;
    default:
      return nullptr;  // exactly one interface category, or none
  }
}

// The conditions are lambdas without captures, so they convert to plain function pointers and the
// table can be constexpr; one that captured something would not fit. Where a category covers
// several code types, one available type is enough: a reader with only Micro QR still gets the QR
// category. A null condition marks an entry that sets none.
constexpr ReportCategory kCategories[] = {
    {[](Scope s) { return On(s.cur.QrCode.availRead) || On(s.cur.QrCode.availReadMicro); },
     ReportQrCode, 10507},
    {[](Scope s) { return On(s.cur.oLV.availSquareRead) || On(s.cur.oLV.availRectRead); },
     ReportoLV, 11515},
    {[](Scope s) { return On(s.cur.Pdf.availRead) || On(s.cur.Pdf.availMicropdf); }, ReportPdf417,
     10508},
    {[](Scope s) {
       return On(s.cur.DataMatrix.availReadSquare) || On(s.cur.DataMatrix.availReadRect);
     },
     ReportDataMatrix, 10509},
    {[](Scope s) { return On(s.cur.MaxiCode.availRead); }, ReportMaxiCode, 10510},
    {[](Scope s) { return On(s.cur.Aztec.availFullRead) || On(s.cur.Aztec.availCompactRead); },
     ReportAztec, 11548},
    {[](Scope s) { return On(s.cur.TessikCode.availRead); }, ReportTessikQr, 11876},
    {[](Scope s) {
       // The three switches share one category, so a reader that offers only UPC-E lists it too.
       return On(s.cur.Upcean.availReadEan8) || On(s.cur.Upcean.availReadUpcean) ||
              On(s.cur.Upcean.availReadUpce);
     },
     ReportUpcEan, 10115},
    {[](Scope s) { return On(s.cur.Code128.availRead) || On(s.cur.Ean128.availRead); },
     ReportCode128, 10230},
    {[](Scope s) { return On(s.cur.ISBT128.availRead); }, ReportIsbt128, 12006},
    {[](Scope s) { return On(s.cur.Codabar.availRead); }, ReportCodabar, 10404},
    {[](Scope s) { return On(s.cur.Code39.availRead); }, ReportCode39, 10215},
    {[](Scope s) { return On(s.cur.Interleaved.availRead); }, ReportItf, 10249},
    {[](Scope s) { return On(s.cur.Standard.availRead); }, ReportStandard2of5, 10252},
    {[](Scope s) { return NonZero(s.cur.Head.availCode93Plus); }, ReportCode93, 10248},
    {[](Scope s) {
       // Two tests must both hold. One of the two base types has to be available, and if
       // availRssDetail is on, at least one of the five detail switches must be on as well. With
       // availRssDetail off, the second test passes without looking at the details. So availRss14
       // and availRssDetail on with all five details off hides the category, and turning on
       // availRssDetailExp brings it back.
       const auto& r = s.cur.Rss;
       return (On(r.availRss14) || On(r.availRss14Stacked)) &&
              (!On(r.availRssDetail) || On(r.availRssDetail14) || On(r.availRssDetailStacked) ||
               On(r.availRssDetailLimit) || On(r.availRssDetailExp) ||
               On(r.availRssDetailExpStacked));
     },
     ReportGs1DataBar, 11644},
    {[](Scope s) { return On(s.cur.Composite.availRead); }, ReportGs1Composite, 10604},
    {[](Scope s) { return NonZero(s.cur.Head.availOcr); }, ReportOcr, 10745},
    {[](Scope s) { return On(s.cur.FrReversal.availRead); }, ReportReverseCodes, 10514},
    {[](Scope s) { return On(s.cur.DirRestrict.availMode) && s.flags.additionalPages; },
     ReportRotationAngle, 11823},
    {[](Scope s) { return On(s.cur.Stacked.availRead); }, ReportMultiLineBarcode, 10511},
    {[](Scope s) { return On(s.cur.BarCodeRdrMode.availRead); }, ReportBarcodeReaderMode, 10512},
    {[](Scope s) { return On(s.cur.WbReversal.availRead); }, ReportBlackWhiteInverted, 10513},
    {[](Scope s) { return On(s.cur.MarkerPos.availRead); }, ReportPointScanning, 10518},
    {[](Scope s) { return On(s.cur.ReadTarget.availRead); }, ReportReadingSubject, 11064},
    {[](Scope s) { return On(s.cur.TchAndGo.availRead); }, ReportHighSpeedReading, 11563},
    {[](Scope s) {
       // The inner parentheses matter: && binds tighter than ||, so without them secret mode alone
       // would list the category on a reader that lacks it. Either flag opens it here, while the
       // rotation angle and code information need additionalPages.
       return On(s.cur.PreProcess.availMode) && (s.flags.additionalPages || s.flags.secretMode);
     },
     ReportPreProcessing, 11256},
    {[](Scope s) { return On(s.cur.Read2prevent.availCardResetTime); }, ReportDoubleReadPrevention,
     10616},
    {[](Scope s) { return On(s.cur.Menu.availMenuset); }, ReportMenuRestriction, 11946},
    {[](Scope s) { return On(s.cur.MltCodeRead.availMode); }, ReportMultipleCodes, 11937},
    {[](Scope s) { return On(s.cur.Triger.availMode); }, ReportTrigger, 0},
    {[](Scope s) { return On(s.cur.Triger.availCodelv); }, ReportCodeResponseLevel, 11794},
    {[](Scope s) { return On(s.cur.Magickey.availMagicKeycontorl); }, ReportMagicKey, 10283},
    {[](Scope s) { return On(s.cur.Blv.availRead); }, ReportSoundLed, 0},
    {[](Scope s) { return On(s.cur.Light.availMode); }, ReportIlluminationLed, 11072},
    {[](Scope s) { return NonZero(s.cur.Battery.availMode); }, ReportBatteries, 11892},
    {[](Scope s) { return On(s.cur.OutPut.availRead); }, ReportExternalOutput, 11947},
    {[](Scope s) { return On(s.cur.ConsCurrent.availMode); }, ReportPowerSaving, 10516},
    {[](Scope s) { return On(s.cur.Voltage.availRead); }, ReportStartingVoltage, 11945},
    {[](Scope s) { return On(s.cur.Psfix.availPrefix) || On(s.cur.Psfix.availSuffix); },
     ReportPrefixSuffix, 10127},
    {nullptr, ReportHeadTerm, 11035},
    {nullptr, ReportCodeMark, 11040},
    {[](Scope s) { return On(s.cur.ScannerId.availScanMode); }, ReportScannerId, 11278},
    {[](Scope s) { return On(s.cur.Fmtstacked.availStformat); }, ReportMultiLineOutput, 10757},
    {[](Scope s) { return On(s.cur.Gtin.availRead); }, ReportGtin, 11087},
    {[](Scope s) { return On(s.cur.CodeInfo.availMode) && s.flags.additionalPages; },
     ReportCodeInformation, 11835},
    {[](Scope s) { return On(s.cur.Datacmp.availMode); }, ReportDataVerification, 10133},
    {[](Scope s) { return On(s.cur.Adf.availMode); }, ReportDataEdit, 10517},
    {[](Scope s) { return s.flags.secretMode; }, ReportDecodeLevel, 10615},
    {[](Scope s) { return On(s.cur.SpUsb.availMode); }, ReportUsbAntinoise, 11680},
    {[](Scope s) { return On(s.cur.Tec.availMode); }, ReportTecOnly, 11744},
};

}  // namespace

// Builds the variant on the first call and returns the same object from then on, so callers may
// keep the reference. Fields not named here take the defaults of ReportVariant.
const ReportVariant& FamilyDReport() {
  static const ReportVariant kVariant{
      .categories = kCategories,
      .interfaceOf = InterfaceOf,
  };
  return kVariant;
}

}  // namespace tarnel
