// Family A's report: its interface first, the categories in the family's
// order with its gates, and the communications adapter at the end. The Word
// document lists the same categories with rMQR moved after oLV.
#include "settings/report/family_a/family_a_report.h"

#include <array>
#include <vector>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;

// Gates the power saving category directly and the adapter's pages through AdapterPage.
bool Bluetooth(Scope s) { return s.cur.Head.interfaceType == 2; }
// A common condition for GS1 DataBar and GS1 Composite: when this flag is off neither is listed,
// whatever their own flags say.
bool RssComposite(Scope s) { return On(s.cur.FamilyA.availRssCmpsScrt); }

// The adapter's pages: listed only for a Bluetooth reader with the adapter,
// each while the tree shows its page.
template <int Page>
bool AdapterPage(Scope s) {
  // The tests run from left to right, so the tree is asked about the page only for a Bluetooth
  // reader with the adapter. With interfaceType 0 the answer is false at once. Making the page a
  // template argument gives each page its own plain function, which the constant table can hold
  // without captured state.
  return Bluetooth(s) && On(s.cur.Head.availUo) && s.flags.PageInTree(Page);
}

// Kept apart from the table because it is used twice: in the report's order below and again in
// WordCategories, which finds it by its heading id 11826. Sharing one entry keeps gate and
// formatter the same in both lists.
constexpr ReportCategory kRmqr{[](Scope s) { return On(s.cur.rMQR.availRead); }, ReportRmqr, 11826};

// The order of the entries is the order of the report. Each entry holds a gate, a formatter and a
// heading id; the gates read the current record and the flags, not the reference. WithNotChanged
// adds the "Not Changed." check to the shared formatters and to some of family A's forms of them.
// Formatters listed bare, such as ReportUoSerial, make that check themselves, so wrapping them
// would run it twice. Scan mode and data output have no gate here; ReportDataOutput tests its
// sections one by one.
constexpr std::array kCategories = {
    ReportCategory{
        [](Scope s) { return On(s.cur.QrCode.availRead) || On(s.cur.QrCode.availReadMicro); },
        WithNotChanged<ReportQrCode>, 10507},
    kRmqr,
    ReportCategory{
        [](Scope s) { return On(s.cur.oLV.availSquareRead) || On(s.cur.oLV.availRectRead); },
        WithNotChanged<ReportoLV>, 11515},
    ReportCategory{[](Scope s) { return On(s.cur.Pdf.availRead) || On(s.cur.Pdf.availMicropdf); },
                   WithNotChanged<ReportPdf417A>, 10508},
    ReportCategory{[](Scope s) {
                     // One of the two shapes is enough to list the category.
                     return On(s.cur.DataMatrix.availReadSquare) ||
                            On(s.cur.DataMatrix.availReadRect);
                   },
                   WithNotChanged<ReportDataMatrix>, 10509},
    ReportCategory{[](Scope s) { return On(s.cur.MaxiCode.availRead); },
                   WithNotChanged<ReportMaxiCode>, 10510},
    ReportCategory{
        [](Scope s) { return On(s.cur.Aztec.availFullRead) || On(s.cur.Aztec.availCompactRead); },
        WithNotChanged<ReportAztec>, 11548},
    ReportCategory{[](Scope s) {
                     // The three UPC/EAN kinds share one category, so it stays as long as the
                     // model has at least one of them.
                     return On(s.cur.Upcean.availReadEan8) || On(s.cur.Upcean.availReadUpcean) ||
                            On(s.cur.Upcean.availReadUpce);
                   },
                   WithNotChanged<ReportUpcEan>, 10115},
    ReportCategory{
        [](Scope s) { return On(s.cur.Code128.availRead) || On(s.cur.Ean128.availRead); },
        WithNotChanged<ReportCode128>, 10230},
    ReportCategory{[](Scope s) { return On(s.cur.Codabar.availRead); },
                   WithNotChanged<ReportCodabarA>, 10404},
    ReportCategory{[](Scope s) { return On(s.cur.Code39.availRead); }, WithNotChanged<ReportCode39>,
                   10215},
    ReportCategory{[](Scope s) { return On(s.cur.Interleaved.availRead); },
                   WithNotChanged<ReportItf>, 10249},
    ReportCategory{[](Scope s) { return On(s.cur.Standard.availRead); },
                   WithNotChanged<ReportStandard2of5>, 10252},
    ReportCategory{[](Scope s) {
                     // Beyond the common condition, the model needs RSS-14 or its stacked form.
                     // The detail flags count only when availRssDetail is on, and then at least
                     // one of the five must be on. With availRss14 on and all five off, the
                     // category is listed if availRssDetail is off and left out if it is on.
                     const auto& r = s.cur.Rss;
                     return RssComposite(s) && (On(r.availRss14) || On(r.availRss14Stacked)) &&
                            (!On(r.availRssDetail) || On(r.availRssDetail14) ||
                             On(r.availRssDetailStacked) || On(r.availRssDetailLimit) ||
                             On(r.availRssDetailExp) || On(r.availRssDetailExpStacked));
                   },
                   WithNotChanged<ReportGs1DataBar>, 11644},
    ReportCategory{[](Scope s) { return RssComposite(s) && On(s.cur.Composite.availRead); },
                   WithNotChanged<ReportGs1CompositeA>, 10604},
    ReportCategory{[](Scope s) { return On(s.cur.Head.availOcr); }, ReportOcrA, 10745},
    ReportCategory{[](Scope s) { return On(s.cur.Head.availCode93Plus); },
                   WithNotChanged<ReportCode93>, 10248},
    ReportCategory{[](Scope s) { return On(s.cur.FrReversal.availRead); }, ReportReverseCodesA,
                   10514},
    ReportCategory{[](Scope s) { return On(s.cur.Expand.availRead); }, ReportHighResolutionMode,
                   11509},
    ReportCategory{
        [](Scope s) { return On(s.cur.DirRestrict.availMode) && s.flags.additionalPages; },
        WithNotChanged<ReportRotationAngle>, 11823},
    ReportCategory{[](Scope s) { return On(s.cur.Stacked.availRead); },
                   WithNotChanged<ReportMultiLineBarcode>, 10511},
    ReportCategory{[](Scope s) { return On(s.cur.HighSpeed.availRead); }, ReportBarcodeReaderModeA,
                   10512},
    ReportCategory{[](Scope s) { return On(s.cur.WbReversal.availRead); }, ReportWbReversal, 10513},
    ReportCategory{[](Scope s) { return On(s.cur.MarkerPos.availRead); },
                   WithNotChanged<ReportPointScanning>, 10518},
    ReportCategory{[](Scope s) {
                     // availRead lists the category by itself. availImgproc2 does so only together
                     // with additional pages or secret mode, so a model with just that flag shows
                     // nothing here in an ordinary report.
                     const auto& p = s.cur.ImageProcess;
                     return On(p.availRead) || (On(p.availImgproc2) &&
                                                (s.flags.additionalPages || s.flags.secretMode));
                   },
                   ReportPreProcessingA, 11256},
    ReportCategory{[](Scope s) { return On(s.cur.ReadTarget.availRead); }, ReportReadingSubjectA,
                   11064},
    ReportCategory{[](Scope s) { return On(s.cur.TchAndGo.availRead); },
                   WithNotChanged<ReportHighSpeedReading>, 11563},
    ReportCategory{[](Scope s) { return On(s.cur.Read2prevent.availCardResetTime); },
                   WithNotChanged<ReportDoubleReadPrevention>, 10616},
    ReportCategory{[](Scope s) { return On(s.cur.Filter.availRead); }, ReportFilter, 11321},
    ReportCategory{[](Scope s) { return On(s.cur.ADChange.availRead); }, ReportAdChange, 11322},
    ReportCategory{nullptr, ReportScanMode, 11323},
    ReportCategory{Bluetooth, WithNotChanged<ReportPowerSaving>, 10516},
    ReportCategory{nullptr, ReportDataOutput, 11326},
    ReportCategory{[](Scope s) { return On(s.cur.Datacmp.availMode); },
                   WithNotChanged<ReportDataVerification>, 10133},
    ReportCategory{[](Scope s) { return On(s.cur.Adf.availMode); }, WithNotChanged<ReportDataEdit>,
                   10517},
    ReportCategory{[](Scope s) { return s.flags.secretMode && On(s.cur.Head.availCtrlShiftS); },
                   WithNotChanged<ReportDecodeLevelA>, 10615},
    ReportCategory{[](Scope s) { return On(s.cur.SpUsb.availMode); },
                   WithNotChanged<ReportUsbAntinoise>, 11680},
    ReportCategory{[](Scope s) { return On(s.cur.Tec.availMode); }, WithNotChanged<ReportTecOnly>,
                   11744},
    ReportCategory{AdapterPage<71>, ReportUoSerial, 10110},
    ReportCategory{AdapterPage<72>, ReportUoUsbserial, 10111},
    ReportCategory{AdapterPage<73>, ReportUoUsbKeyboard, 10988},
    ReportCategory{AdapterPage<74>, ReportUoBluetooth, 10962},
    ReportCategory{AdapterPage<75>, ReportUoHeadTerm, 11035},
};

// The Word document: rMQR directly before PDF417.
const std::vector<ReportCategory>& WordCategories() {
  using C = CategoryChanges;
  // Built once, on the first call, from kCategories, which is constant and keeps its own order.
  // The rMQR entry is removed by its heading id and put back before 10508, so the list begins QR
  // Code, oLV, rMQR, PDF417. Removal comes first because both entries carry the same id: adding
  // first would leave two matches for it. Heading 10508 has to stay in kCategories, since it marks
  // the place.
  static const std::vector<ReportCategory> word =
      C::Apply(kCategories, {C::Remove(kRmqr.headingId), C::AddBefore(10508, kRmqr)});
  // The list is static, so the reference stays good after the return.
  return word;
}

}  // namespace

// Gives callers one shared, constant description of the family's report, created on the first
// call.
const ReportVariant& FamilyAReport() {
  // Calling WordCategories() in the initializer builds that list before this object is complete,
  // so the list is also destroyed after it. The interface formatter is the same for any scope.
  // MarkType in the code ID formatter asks codeMarkTypeRule for the group of mark names, and an
  // empty rule there would mean group "1". Members not named here, such as codeInformationIds and
  // dataOutputBothSides, keep their defaults, and the data output formatter reads those too.
  static const ReportVariant kVariant{
      .categories = kCategories,
      .interfaceOf = [](Scope) -> ReportFormatter { return ReportInterfaceA; },
      .wordCategories = WordCategories(),
      .changesOnlyWhenAsked = true,
      .multiLineItemPerLine = true,
      .verificationModesRule = a_rule::kReportVerification,
      .dataEditModesRule = a_rule::kReportDataEdit,
      .settingCodeCellRule = a_rule::kSettingCodeCell,
      .codeMarkTypeRule = a_rule::kReportMarkType,
  };
  return kVariant;
}

}  // namespace tarnel
