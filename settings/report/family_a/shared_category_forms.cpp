// Family A's forms of shared categories: the shared rows with family A's
// changes, by the field each row lists. Its readers have no LoftPDF or
// small-margin switch, list the GS1 Composite CC switches under the reading
// switch alone, write the Codabar separator label without its trailing blank
// and name the charger's numerical keys "inboard" and "TEN".
#include <string>
#include <vector>

#include "settings/core/strings/report_listing_ids.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using C = RowChanges;

// Each row getter applies its changes to a shared category's rows once and hands out a view of the
// result. The formatters pass that getter, with the category's number, to a shared template that
// does the printing. Changes find their row by the field it lists, so they do not depend on its
// position. The row vectors are static because the returned spans point into them: a plain local
// would be gone on return. They are built on the first call, so nothing in them may depend on the
// settings being reported; that belongs in the hooks, which run with a scope.
#define ROW TARNEL_REPORT_ROW

std::span<const ReportRow> Pdf417RowsA() {
  static const std::vector<ReportRow> rows =
      C::Apply(Pdf417Rows(), {C::Remove(ROW(Pdf, readLoftPdf))});
  return rows;
}

std::span<const ReportRow> ReadingSettingsRowsA() {
  static const std::vector<ReportRow> rows =
      C::Apply(ReadingSettingsRows(), {C::Remove(ROW(Decode, smallMargin))});
  return rows;
}

// Replaces the row's whole condition, so whatever the shared row tested no longer counts. Only a
// read value of exactly 1 lists the row.
void UnderReadingAlone(ReportRow& row) {
  row.shown = [](Scope s) { return s.cur.Composite.read == 1; };
}
std::span<const ReportRow> CompositeRowsA() {
  static const std::vector<ReportRow> rows =
      C::Apply(CompositeRows(), {C::Edit(ROW(Composite, dataBarCcA), UnderReadingAlone),
                                 C::Edit(ROW(Composite, dataBarCcB), UnderReadingAlone),
                                 C::Edit(ROW(Composite, upcEanCcA), UnderReadingAlone),
                                 C::Edit(ROW(Composite, upcEanCcB), UnderReadingAlone),
                                 C::Edit(ROW(Composite, gs1128CcA), UnderReadingAlone),
                                 C::Edit(ROW(Composite, gs1128CcB), UnderReadingAlone),
                                 C::Edit(ROW(Composite, gs1128CcC), UnderReadingAlone)});
  return rows;
}

// Drops one blank at most: a label ending in two blanks keeps the first.
std::string TrimmedSeparatorLabel(Scope) {
  std::string label = TextOf(Id(12000));
  // The empty test has to come first, since back() on an empty string is undefined.
  if (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}
std::span<const ReportRow> CodabarRowsA() {
  static const std::vector<ReportRow> rows = C::Apply(
      CodabarRows(), {C::Edit(ROW(Codabar, separatorRead),
                              [](ReportRow& row) { row.labelHook = TrimmedSeparatorLabel; })});
  return rows;
}

// The order of the two names ties a stored value to its text, so swapping them would report the
// wrong keys.
std::string ShortNumericKeys(Scope, int value) {
  static constexpr TextRef kKeys[] = {Id(ids::kRepInboardKeys), Id(ids::kRepTenKeys)};
  return ListText(kKeys, value);
}

}  // namespace

int ReportPdf417A(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  return ReportRowsUnder<10508, Pdf417RowsA>(report, cur, ref, context, x, y);
}

int ReportGs1CompositeA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  return ReportRowsUnder<10604, CompositeRowsA>(report, cur, ref, context, x, y);
}

int ReportCodabarA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  return ReportRowsUnder<10404, CodabarRowsA>(report, cur, ref, context, x, y);
}

int ReportDecodeLevelA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  return ReportRowsUnderIfAny<10615, ReadingSettingsRowsA>(report, cur, ref, context, x, y);
}

// Stands outside the unnamed namespace, unlike the other getters, so code elsewhere can use the
// rows; no formatter here does.
std::span<const ReportRow> ChargerKeyboardRowsA() {
  static const std::vector<ReportRow> rows = C::Apply(
      ChargerKeyboardRows(),
      {C::Edit(ROW(UoUsbhid, numericKeys), [](ReportRow& row) { row.hook = ShortNumericKeys; })});
  return rows;
}

}  // namespace tarnel
