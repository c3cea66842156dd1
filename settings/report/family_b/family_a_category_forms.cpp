// Family B's forms of family A's categories: family A's rows with family
// B's changes, by the field each row lists. Its trigger names a Bluetooth
// reader's interface switching "Bluetooth disconnection" (by its own key)
// and lists the operation after a disconnection under it; its
// pre-processing names the size whatever the model's filter keys say.
#include <string>
#include <vector>

#include "settings/core/strings/family_b_ids.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_b/family_b_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using C = RowChanges;

#define FIELD TARNEL_REPORT_FIELD
#define ROW TARNEL_REPORT_ROW

bool BluetoothLink(Scope s) { return s.cur.Head.interfaceType == 2; }

// Family A's label of the interface-switching row.
std::string FamilyAIfSwitchLabel(Scope s) {
  for (const ReportRow& row : TriggerRowsA())
    if (row.field.get == ROW(Triger, ifSwitchAtPowerOn)) return row.labelHook(s);
  return {};
}
std::string IfSwitchLabel(Scope s) {
  return BluetoothLink(s) ? TextOf(Id(ids::b::kBluetoothDisconnection)) : FamilyAIfSwitchLabel(s);
}
bool IfSwitchShown(Scope s) {
  return On(s.cur.Triger.availIfchanged) &&
         (!BluetoothLink(s) || On(s.cur.Triger.availBluetoothDiscon));
}

constexpr TextRef kAfterDisconnection[] = {Id(ids::b::kReconnectByTrigger),
                                           Id(ids::b::kWaitForHost)};
const ReportRow kAfterDisconnectionRow = {.label = Id(11800),
                                          .rendering = Rendering::List,
                                          .field = FIELD(Magickey, btAfterDisconnect),
                                          .list = kAfterDisconnection,
                                          .shown = [](Scope s) {
                                            return On(s.cur.Triger.availBluetoothAfteroperation) &&
                                                   s.cur.Triger.ifSwitchAtPowerOn != 1;
                                          }};

std::span<const ReportRow> TriggerRowsB() {
  static const std::vector<ReportRow> rows = C::Apply(
      TriggerRowsA(), {C::Edit(ROW(Triger, ifSwitchAtPowerOn),
                               [](ReportRow& row) {
                                 row.labelHook = IfSwitchLabel;
                                 row.shown = IfSwitchShown;
                               }),
                       C::AddAfter(ROW(Triger, ifSwitchAtPowerOn), kAfterDisconnectionRow)});
  return rows;
}

std::span<const ReportRow> PreProcessingRowsB() {
  static const std::vector<ReportRow> rows = C::Apply(
      PreProcessingRowsA(),
      {C::Edit(ROW(PreProcess, use), [](ReportRow& row) { row.hook = PreProcessingBySize; })});
  return rows;
}

}  // namespace

int ReportScanModeB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                    ReportContext& context, int x, int y) {
  return ReportScanModeWith(TriggerRowsB(), report, cur, ref, context, x, y);
}

int ReportPreProcessingB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, TextOf(Id(11256)), PreProcessingRowsB(), cur, ref, context, x, y);
}

}  // namespace tarnel
