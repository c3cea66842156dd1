// Family B's report: family A's categories and gates with family B's own
// forms put in by heading (no rMQR, its reverse codes, reading subject and
// special USB, the maintenance-only reading settings, the adapter's pages one
// number lower) and the caution block closing the adapter's categories. A
// Bluetooth reader opens with the shared Bluetooth category.
#include "settings/report/family_b/family_b_report.h"

#include <vector>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/string_rows.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_a/family_a_report.h"
#include "settings/report/family_b/family_b_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;

bool Bluetooth(Scope s) { return s.cur.Head.interfaceType == 2; }
bool AdapterBlock(Scope s) { return Bluetooth(s) && On(s.cur.Head.availUo); }
template <int Page>
bool AdapterPage(Scope s) {
  return AdapterBlock(s) && s.flags.PageInTree(Page);
}

using C = CategoryChanges;

template <ReportFormatter Formatter>
void Format(ReportCategory& category) {
  category.formatter = Formatter;
}
template <bool (*Shown)(Scope)>
void Gate(ReportCategory& category) {
  category.shown = Shown;
}
bool SecretMode(Scope s) { return s.flags.secretMode; }

constexpr int kRmqr = 11826;
constexpr int kRotation = 11823;
constexpr int kPreProcessing = 11256;

// Family A's categories as family B has them, by heading.
constexpr C::Change kChanges[] = {
    C::Remove(kRmqr),
    C::Edit(10514, Format<ReportReverseCodesB>),
    C::Edit(kRotation, [](ReportCategory& c) { c.headingId = 11768; }),
    C::Edit(11064, Format<ReportReadingSubjectB>),
    C::Edit(kPreProcessing, Format<ReportPreProcessingB>),
    C::Edit(11323, Format<ReportScanModeB>),
    C::Edit(10404, Format<WithNotChanged<ReportCodabarB>>),
    C::Edit(10518, Format<WithNotChanged<ReportPointScanningB>>),
    C::Edit(10615, Gate<SecretMode>),
    C::Edit(11680, Format<ReportSpecialUsbB>),
    C::Edit(10110, Gate<AdapterPage<70>>),
    C::Edit(10111, Gate<AdapterPage<71>>),
    C::Edit(10988, Gate<AdapterPage<72>>),
    C::Edit(10962, Gate<AdapterPage<73>>),
    C::Edit(11035, Gate<AdapterPage<74>>),
    C::Append({AdapterBlock, ReportAdapterCaution, 11814}),
};

const std::vector<ReportCategory>& Categories() {
  static const std::vector<ReportCategory> categories =
      C::Apply(FamilyAReport().categories, kChanges);
  return categories;
}

ReportFormatter InterfaceOf(Scope s) {
  return Bluetooth(s) ? WithNotChanged<ReportBluetoothB> : ReportInterfaceA;
}

}  // namespace

const ReportVariant& FamilyBReport() {
  static const ReportVariant kVariant{
      .texts = strings::FamilyBReportRows(),
      .categories = Categories(),
      .interfaceOf = InterfaceOf,
      .changesOnlyWhenAsked = true,
      .multiLineItemPerLine = true,
      .interfaceWithoutBluetoothExtras = true,
      .settingCodeCellRule = a_rule::kSettingCodeCell,
      .dataOutputBothSides = true,
      .dataOutputSerialBluetoothName = 11754,    // "SPP"
      .dataOutputKeyboardBluetoothName = 11755,  // "HID"
      .codeInformationIds = {11780, 11779, 11778},
      .codeMarkRmqrSlot = false,
  };
  return kVariant;
}

}  // namespace tarnel
