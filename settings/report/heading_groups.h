#pragma once
// A formatter that lists several groups, each under a heading of its own. A
// heading stands over a row: before the next heading and at each check, the
// group's "Not Changed." check closes it, so that in the changes-only
// listing a group without changes says so rather than standing bare over
// the next heading.
#include <span>
#include <string_view>

#include "settings/report/report_rows.h"
#include "settings/report/report_variant.h"
#include "settings/report/settings_report.h"

namespace tarnel {

struct HeadingGroups {
  SettingsReport& report;
  const SETTINGS& cur;
  const SETTINGS& ref;
  ReportContext& context;
  int x;
  int y;
  // No heading yet: the rows above belong to the category before, and a
  // check has nothing to say about them.
  int headingItems = -1;

  void Heading(std::string_view text) {
    Check();
    y = report.ReportLine(text, x, y, context);
    headingItems = report.ItemsWritten();
  }
  // A group whose formatter writes its own heading first.
  void Headed(ReportFormatter formatter) {
    Check();
    headingItems = report.ItemsWritten();
    y = formatter(report, cur, ref, context, x, y);
  }
  void Rows(std::span<const ReportRow> rows) {
    y = report.ReportRows(rows, cur, ref, context, x, y);
  }
  // "Not Changed." under the last heading when nothing was listed since.
  void Check() {
    if (headingItems >= 0) y = report.ReportNotChanged(headingItems, x, y, context);
  }
};

}  // namespace tarnel
