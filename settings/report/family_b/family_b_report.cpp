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

// A step of family A's table as family B has it, found by its heading.
struct Change {
  int headingId;
  bool drop = false;
  bool (*shown)(Scope) = nullptr;       // none: family A's gate
  ReportFormatter formatter = nullptr;  // none: family A's formatter
  int newHeadingId = 0;                 // 0: the same
};

constexpr int kRmqr = 11826;
constexpr int kRotation = 11823;
constexpr int kDataMatrix = 10509;
constexpr int kPreProcessing = 11256;

const Change kChanges[] = {
    {.headingId = kRmqr, .drop = true},
    {.headingId = 10514, .formatter = ReportReverseCodesB},
    {.headingId = kRotation, .newHeadingId = 11768},
    {.headingId = 11064, .formatter = ReportReadingSubjectB},
    {.headingId = 10615, .shown = [](Scope s) { return s.flags.secretMode; }},
    {.headingId = 11680, .formatter = ReportSpecialUsbB},
    {.headingId = 10110, .shown = AdapterPage<70>},
    {.headingId = 10111, .shown = AdapterPage<71>},
    {.headingId = 10988, .shown = AdapterPage<72>},
    {.headingId = 10962, .shown = AdapterPage<73>},
    {.headingId = 11035, .shown = AdapterPage<74>},
};

// The Word document's narrower gates.
const Change kWordChanges[] = {
    {.headingId = kDataMatrix,
     .shown = [](Scope s) { return On(s.cur.DataMatrix.availReadSquare); }},
    {.headingId = kPreProcessing,
     .shown =
         [](Scope s) {
           const auto& p = s.cur.ImageProcess;
           return On(p.availRead) || (On(p.availImgproc2) && s.flags.additionalPages);
         }},
};

std::vector<ReportCategory> Changed(std::span<const ReportCategory> from,
                                    std::span<const Change> changes) {
  std::vector<ReportCategory> out;
  for (ReportCategory category : from) {
    const Change* change = nullptr;
    for (const Change& c : changes)
      if (c.headingId == category.headingId) change = &c;
    if (change) {
      if (change->drop) continue;
      if (change->shown) category.shown = change->shown;
      if (change->formatter) category.formatter = change->formatter;
      if (change->newHeadingId) category.headingId = change->newHeadingId;
    }
    out.push_back(category);
  }
  return out;
}

const std::vector<ReportCategory>& Categories() {
  static const std::vector<ReportCategory> categories = [] {
    auto c = Changed(FamilyAReport().categories, kChanges);
    c.push_back({AdapterBlock, ReportAdapterCaution, 11814});
    return c;
  }();
  return categories;
}

const std::vector<ReportCategory>& WordCategories() {
  static const std::vector<ReportCategory> categories = Changed(Categories(), kWordChanges);
  return categories;
}

ReportFormatter InterfaceOf(Scope s) {
  return Bluetooth(s) ? WithNotChanged<ReportBluetooth> : ReportInterfaceA;
}

}  // namespace

const ReportVariant& FamilyBReport() {
  static const ReportVariant kVariant{
      .texts = strings::FamilyBReportRows(),
      .categories = Categories(),
      .interfaceOf = InterfaceOf,
      .wordCategories = WordCategories(),
      .changesOnlyWhenAsked = true,
      .multiLineItemPerLine = true,
      .chargerShortKeyTexts = true,
      .bluetoothUoAdapter = true,
      .scanModeBluetoothDisconnection = true,
      .interfaceWithoutBluetoothExtras = true,
      .preProcessingSizeAlways = true,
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
