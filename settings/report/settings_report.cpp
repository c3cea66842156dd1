/*
 * Writes a settings listing to its target, handing y from writer to writer so that each starts
 * below the one before. The full listing runs the interface formatter and then the categories, and
 * these call back into the line, item and row writers here. Headings can wait until something is
 * written under them. The item count and the not-changed flag carry over between calls and decide
 * whether a heading without items gets its not-changed line.
 */
#include "settings/report/settings_report.h"

#include "settings/core/record/char_cell_text.h"
#include "settings/core/strings/core_strings.h"

namespace tarnel {

// The queue is emptied before the first line goes out, so each heading is written once, in the
// order it was queued.
int SettingsReport::WriteWaitingHeadings(int y, ReportContext& context) {
  std::vector<WaitingHeading> headings;
  headings.swap(waiting_);
  for (const WaitingHeading& h : headings) y = target_.Line(h.text, h.x, y, context);
  return y;
}

// A plain line is not counted as an item, so a heading with only such lines under it can still get
// the not-changed line.
int SettingsReport::ReportLine(std::string_view text, int x, int y, ReportContext& context) {
  y = WriteWaitingHeadings(y, context);
  notChangedLast_ = false;
  return target_.Line(text, x, y, context);
}

int SettingsReport::ReportItem(std::string_view label, std::string_view value, int x, int y,
                               ReportContext& context) {
  y = WriteWaitingHeadings(y, context);
  ++itemsWritten_;
  notChangedLast_ = false;
  return target_.Item(label, value, x, y, context);
}

// All three conditions must hold: the variant honours the switch, list-all is not 1, and the mark
// has no asterisk.
bool SettingsReport::SkipsItem(std::string_view mark, const ReportContext& context) const {
  return variant_.changesOnlyWhenAsked && context.listAll != 1 &&
         mark.find('*') == std::string_view::npos;
}

// `itemsAtHeading` is the item count noted at the heading: if it was 12 and is still 12, the line
// is written; at 13 it is not. The flag stops a second such line directly after the first, as with
// nested headings. The line goes to the target as a row and does not raise the count.
int SettingsReport::ReportNotChanged(int itemsAtHeading, int x, int y, ReportContext& context) {
  if (!variant_.changesOnlyWhenAsked || context.listAll == 1 || itemsWritten_ != itemsAtHeading ||
      notChangedLast_)
    return y;
  y = WriteWaitingHeadings(y, context);
  y = target_.Row("  " + LoadResString(10403), x, y, context);
  notChangedLast_ = true;
  return y;
}

std::span<const ReportCategory> ReportCategoriesOf(const ReportVariant& variant,
                                                   ReportOutput output) {
  if (output == ReportOutput::Word && !variant.wordCategories.empty())
    return variant.wordCategories;
  return variant.categories;
}

// Counts as one item however many lines the text has. No change filter is applied here; that is
// left to the caller.
int SettingsReport::ReportMultiLineItem(std::string_view label, std::string_view text, int x, int y,
                                        ReportContext& context) {
  y = WriteWaitingHeadings(y, context);
  ++itemsWritten_;
  notChangedLast_ = false;
  return target_.MultiLineItem(label, text, x, y, context);
}

// No value means the row is left out. The gate comes first, so a hidden row's hooks and fields are
// not read. A mark hook wins over the text, and the text over the field; a row with none of them
// is marked as unchanged.
std::optional<std::string> SettingsReport::ListedMark(const ReportRow& row,
                                                      const ReportScope& scope, const SETTINGS& cur,
                                                      const SETTINGS& ref,
                                                      const ReportContext& context) const {
  if (row.shown && !row.shown(scope)) return std::nullopt;
  std::string mark;
  if (row.markHook)
    mark = row.markHook(scope);
  else if (row.text)
    mark = MarkIfTextChanged(row.text(cur), row.text(ref));
  else if (row.field)
    mark = MarkIfChanged(row.field.get(cur), row.field.get(ref));
  else
    mark = MarkIfChanged(0, 0);
  if (SkipsItem(mark, context)) return std::nullopt;
  return mark;
}

int SettingsReport::ReportRows(std::span<const ReportRow> rows, const SETTINGS& cur,
                               const SETTINGS& ref, ReportContext& context, int x, int y) {
  const ReportScope scope = ScopeOf(cur, ref);
  for (const ReportRow& row : rows) {
    const std::optional<std::string> mark = ListedMark(row, scope, cur, ref, context);
    if (!mark) continue;
    std::string label = row.labelHook ? row.labelHook(scope) : TextOf(row.label);
    if (row.printerLabelBytes > 0 && context.output == ReportOutput::Printer)
      label = CutToBytes(label, static_cast<size_t>(row.printerLabelBytes));
    // The mark is added after the label was cut for the printer, so it takes none of the label's
    // bytes.
    y = ReportItem(*mark + label, RenderValue(row, scope, cur), x, y, context);
  }
  return y;
}

// The rows go in as a callback, because the y they start at is known only once the heading has
// been dealt with.
int SettingsReport::ReportRowsUnder(std::string_view heading, std::span<const ReportRow> rows,
                                    const SETTINGS& cur, const SETTINGS& ref,
                                    ReportContext& context, int x, int y) {
  return ReportUnder(heading, x, y, context,
                     [&](int at) { return ReportRows(rows, cur, ref, context, x, at); });
}

int SettingsReport::ReportAllSettings(const SETTINGS& cur, const SETTINGS& ref,
                                      ReportContext& context, int x, int y) {
  const ReportScope scope = ScopeOf(cur, ref);
  if (variant_.interfaceOf) {
    // The variant may have no chooser, and the chooser may return none; in both cases y stays as
    // it is and the categories follow directly.
    if (const ReportFormatter interface = variant_.interfaceOf(scope))
      y = interface(*this, cur, ref, context, x, y);
  }
  for (const ReportCategory& category : ReportCategoriesOf(variant_, context.output)) {
    if (!category.formatter || (category.shown && !category.shown(scope))) continue;
    y = category.formatter(*this, cur, ref, context, x, y);
  }
  return y;
}

}  // namespace tarnel
