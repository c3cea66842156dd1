#pragma once
// The settings report: the item writers to one target (text file, printer
// or Word document) and the driver (ReportAllSettings), which runs the
// category formatters (category_formatters.h) in the order the family's
// report variant gives. The main window forwards its report commands here;
// the headless exports use it without any window.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/record/settings_record.h"
#include "settings/core/strings/core_strings.h"
#include "settings/report/report_context.h"
#include "settings/report/report_rows.h"
#include "settings/report/report_target.h"
#include "settings/report/report_variant.h"

namespace tarnel {

class SettingsReport {
 public:
  SettingsReport(ReportTarget& target, const FamilyProfile& family, const ReportVariant& variant,
                 ReportFlags flags = {})
      : target_(target), family_(family), variant_(variant), flags_(flags), texts_(variant.texts) {}

  // The whole report: the variant's interface category, then every category
  // of the variant whose gate holds, in its order.
  int ReportAllSettings(const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                        int y);

  // The item writers.
  int ReportLine(std::string_view text, int x, int y, ReportContext& context);
  int ReportItem(std::string_view label, std::string_view value, int x, int y,
                 ReportContext& context);
  int ReportMultiLineItem(std::string_view label, std::string_view text, int x, int y,
                          ReportContext& context);

  // After a heading: "Not Changed." when the changes-only listing wrote no
  // item since `itemsAtHeading` (ItemsWritten() when the heading was written).
  int ReportNotChanged(int itemsAtHeading, int x, int y, ReportContext& context);
  int ItemsWritten() const { return itemsWritten_; }
  // Whether an item with this mark is left out (changes-only listing).
  bool SkipsItem(std::string_view mark, const ReportContext& context) const;

  // Lists the rows whose conditions hold, each with its change mark.
  int ReportRows(std::span<const ReportRow> rows, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y);
  // A heading over what `write(y)` lists, or nothing when it lists no row:
  // a heading is not left standing alone. The heading waits for the first
  // line written under it. Gives the y after the rows.
  template <typename Write>
  int ReportUnder(std::string_view heading, int x, int y, ReportContext& context, Write&& write) {
    const size_t depth = waiting_.size();
    waiting_.push_back({std::string(heading), x});
    y = write(y);
    waiting_.resize(std::min(waiting_.size(), depth));
    return y;
  }
  // The heading and the rows under it, or nothing when no row is listed.
  int ReportRowsUnder(std::string_view heading, std::span<const ReportRow> rows,
                      const SETTINGS& cur, const SETTINGS& ref, ReportContext& context, int x,
                      int y);

  // What rows, gates and hooks see of this report.
  ReportScope ScopeOf(const SETTINGS& cur, const SETTINGS& ref) const {
    return ReportScope{cur, ref, flags_, variant_, family_};
  }

  const FamilyProfile& Family() const { return family_; }
  const ReportVariant& Variant() const { return variant_; }
  const ReportFlags& Flags() const { return flags_; }

 private:
  // The change mark of a row that is listed; nothing for one left out.
  std::optional<std::string> ListedMark(const ReportRow& row, const ReportScope& scope,
                                        const SETTINGS& cur, const SETTINGS& ref,
                                        const ReportContext& context) const;

  // The waiting headings written before the line at y; the y after them.
  int WriteWaitingHeadings(int y, ReportContext& context);

  struct WaitingHeading {
    std::string text;
    int x;
  };
  std::vector<WaitingHeading> waiting_;  // outermost first
  ReportTarget& target_;
  const FamilyProfile& family_;
  const ReportVariant& variant_;
  ReportFlags flags_;
  int itemsWritten_ = 0;
  bool notChangedLast_ = false;  // the last line closes its group already
  // The variant's own wording, read while the report is written.
  ScopedStringRows texts_;
};

// The categories the driver runs for an output, in its order.
std::span<const ReportCategory> ReportCategoriesOf(const ReportVariant& variant,
                                                   ReportOutput output);

}  // namespace tarnel
