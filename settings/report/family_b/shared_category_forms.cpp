// Family B's forms of shared categories: the shared rows with family B's
// changes, by the field each row lists. Its readers have no Codabar
// separator item and list point scanning as on or off only; their Bluetooth
// link goes to the communications adapter ("UO" in place of the charger, no
// third profile), in master/slave roles, without the virtual keyboard's
// switch item, under the adapter's sniff mode label.
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_b/family_b_formatters.h"

namespace tarnel {
namespace {

using C = RowChanges;

#define ROW TARNEL_REPORT_ROW

std::span<const ReportRow> CodabarRowsB() {
  static const std::vector<ReportRow> rows =
      C::Apply(CodabarRows(), {C::Remove(ROW(Codabar, separatorRead))});
  return rows;
}

std::string PointScanningOnOff(const ReportScope&, int value) {
  static constexpr TextRef kOnOff[] = {Id(10034), Id(10033)};
  return ListText(kOnOff, value);
}
std::span<const ReportRow> PointScanningRowsB() {
  static const std::vector<ReportRow> rows = C::Apply(
      PointScanningRows(),
      {C::Edit(ROW(MarkerPos, mode), [](ReportRow& row) { row.hook = PointScanningOnOff; })});
  return rows;
}

// The shared row's own text for the values family B reads alike.
std::string SharedBluetoothValue(RowFieldGetter field, const ReportScope& s, int value) {
  for (const ReportRow& row : BluetoothRows())
    if (row.field.get == field) return row.hook(s, value);
  return {};
}
std::string AdapterDestination(const ReportScope& s, int value) {
  if (value == 0) return LoadResString(ids::kRepAdapterUo);
  return SharedBluetoothValue(ROW(Bluetooth, connectionDevice), s, value);
}
std::string TwoProfiles(const ReportScope& s, int value) {
  if (value == 2) return {};
  return SharedBluetoothValue(ROW(Bluetooth, service), s, value);
}
std::string MasterSlave(const ReportScope&, int value) {
  static constexpr TextRef kRoles[] = {Id(ids::kRepMaster), Id(ids::kRepSlave)};
  return ListText(kRoles, value);
}
std::span<const ReportRow> BluetoothRowsB() {
  static const std::vector<ReportRow> rows = C::Apply(
      BluetoothRows(),
      {C::Edit(ROW(Bluetooth, connectionDevice), [](ReportRow& r) { r.hook = AdapterDestination; }),
       C::Edit(ROW(Bluetooth, service), [](ReportRow& r) { r.hook = TwoProfiles; }),
       C::Edit(ROW(Bluetooth, linkRole), [](ReportRow& r) { r.hook = MasterSlave; }),
       C::Remove(ROW(Bluetooth, virtualKeyboardSwitch)),
       C::Edit(ROW(Bluetooth, sniffModeOff), [](ReportRow& r) {
         r.labelHook = [](const ReportScope&) { return LoadResString(ids::kRepSniffModeB); };
       })});
  return rows;
}

}  // namespace

int ReportBluetoothB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  return ReportBluetoothRows(BluetoothRowsB(), report, cur, ref, context, x, y);
}

int ReportCodabarB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  return ReportRowsUnder<10404, CodabarRowsB>(report, cur, ref, context, x, y);
}

int ReportPointScanningB(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y) {
  return ReportRowsUnder<10518, PointScanningRowsB>(report, cur, ref, context, x, y);
}

}  // namespace tarnel
