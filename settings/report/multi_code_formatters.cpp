// Multi-line barcode and multiple-codes categories: a group of items per
// symbol slot, as many as the record's count says (clamped to its slots).
#include <algorithm>
#include <array>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// Indexed by the stored thirdLine, which is the line count less 2: value 0 stands for two lines,
// value 1 for three.
constexpr TextRef kLineCounts[] = {Id(10439), Id(10440)};

// The second row uses the same enabled > 0 test as the early return in ReportMultiLineBarcode;
// keep the two in step, or the count could appear without its lines.
const ReportRow kMultiLineRows[] = {
    {.label = Id(10216), .rendering = R::OnOff, .field = FIELD(Stacked, enabled)},
    {.label = Id(10438),
     .rendering = R::List,
     .field = FIELD(Stacked, thirdLine),
     .list = kLineCounts,
     .shown = [](const ReportScope& s) { return s.cur.Stacked.enabled > 0; }},
};

const ReportRow kMultipleCodesRows[] = {
    {.label = Id(10216), .rendering = R::OnOff, .field = FIELD(MltCodeRead, read)},
};

#undef FIELD

std::string CodeTypeText(const FamilyProfile& family, int codeType) {
  return std::string(CodeTypeName(family, codeType));
}

// The cells must be passed with the record they belong to, since the settings take part in
// formatting. Current and reference text go through here with the same last argument, so the two
// strings can be compared directly.
std::string Characters(const FamilyProfile& family, const SETTINGS& s, const CHAR_CELL* cells) {
  return FormatCharCells(family, s, cells, 2);
}

// Slots in use: the stored count (less 2) clamped to the slots there are.
int SlotCount(int32_t storedLessTwo, int slots) {
  // Clamping comes before the addition, so a huge stored value cannot overflow. With 3 slots,
  // stored 0 gives 2, 1 gives 3, 7 is cut to 1 and gives 3, and -5 is raised to -2 and gives 0.
  // slots must not be negative, as std::clamp needs its bounds in order.
  return std::clamp<int32_t>(storedLessTwo, -2, slots - 2) + 2;
}

// Text ids appended to a slot's label for its lower and upper limit.
struct RestrictionSuffixes {
  int minimum;
  int maximum;
};

// Types without a case of their own share the default pair. ReportMultipleCodes leaves out the
// types it reports without limits before calling this.
RestrictionSuffixes SuffixesOf(int codeType) {
  switch (codeType) {
    case kQr:
    case kOlv:
      return {11949, 11950};
    case kDataMatrix:
      return {11951, 11952};
    case kAztec:
      return {11953, 11954};
    default:
      return {11955, 11956};
  }
}

}  // namespace

// Reports heading and table rows, then for each line in use its code type, its characters and,
// where they apply, its digit limits. The number of lines comes from the current record alone; the
// reference serves only for change marks.
int ReportMultiLineBarcode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                           ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10511)), x, y, context);
  y = report.ReportRows(kMultiLineRows, cur, ref, context, x, y);
  if (cur.Stacked.enabled <= 0) return y;
  static constexpr int kLineLabels[] = {10445, 10446, 10447};
  // The 3 must match the entries in kLineLabels, which the loop indexes up to this count.
  const int lines = SlotCount(cur.Stacked.thirdLine, 3);
  for (int i = 0; i < lines; ++i) {
    const StackedLine& now = cur.Stacked.line[i];
    const StackedLine& before = ref.Stacked.line[i];
    const std::string label = TextOf(Id(kLineLabels[i]));
    y = report.ReportItem(MarkIfChanged(now.code, before.code) + label,
                          CodeTypeText(report.Family(), now.code), x, y, context);
    const std::string chars = Characters(report.Family(), cur, now.heading);
    // The mark compares formatted text rather than raw cells, so only a difference visible in the
    // report counts as a change.
    y = report.ReportItem(
        MarkIfTextChanged(chars, Characters(report.Family(), ref, before.heading)) + label +
            TextOf(Id(10721)),
        chars, x, y, context);
    // UPC and EAN symbols have fixed lengths, so digit limits would say nothing. The current type
    // decides, whatever the reference line holds.
    if (now.code == kUpcaEan13 || now.code == kUpce || now.code == kEan8) continue;
    y = report.ReportItem(
        MarkIfChanged(now.minDigits, before.minDigits) + label + TextOf(Id(10714)),
        std::to_string(now.minDigits), x, y, context);
    y = report.ReportItem(
        MarkIfChanged(now.maxDigits, before.maxDigits) + label + TextOf(Id(10715)),
        std::to_string(now.maxDigits), x, y, context);
  }
  return y;
}

int ReportMultipleCodes(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  const auto& now = cur.MltCodeRead;
  const auto& before = ref.MltCodeRead;
  y = report.ReportLine(TextOf(Id(11937)), x, y, context);
  y = report.ReportRows(kMultipleCodesRows, cur, ref, context, x, y);
  // With reading off, only the heading and the on/off row are reported.
  if (now.read <= 0) return y;
  y = report.ReportItem(MarkIfChanged(now.individual, before.individual) + TextOf(Id(11930)),
                        ListText(std::array{Id(10034), Id(10033)}, now.individual), x, y, context);
  std::string format;
  // Only format 2 uses the separator, so its characters are added to the text there. An unknown
  // value leaves the text empty, but the item is still reported.
  switch (now.outputFormat) {
    case 0:
      format = TextOf(Id(10443));
      break;
    case 1:
      format = TextOf(Id(10442));
      break;
    case 2:
      format = TextOf(Id(11036)) + ":" + Characters(report.Family(), cur, now.separator);
      break;
    default:
      break;
  }
  y = report.ReportItem(MarkIfChanged(now.outputFormat, before.outputFormat) + TextOf(Id(10441)),
                        format, x, y, context);
  y = report.ReportItem(MarkIfChanged(now.timer, before.timer) + TextOf(Id(11941)),
                        std::to_string(now.timer), x, y, context);
  const int codes = SlotCount(now.codeCount, kMultiCodes);
  // Prints the clamped count, while the mark compares the stored values: a stored -2 prints as 0.
  y = report.ReportItem(MarkIfChanged(now.codeCount, before.codeCount) + TextOf(Id(11928)),
                        std::to_string(codes), x, y, context);
  for (int i = 0; i < codes; ++i) {
    const MultiCode& code = now.codes[i];
    const MultiCode& old = before.codes[i];
    // Slots are numbered from 1 in the report, so index 0 is labelled 1.
    const std::string label = TextOf(Id(11948)) + std::to_string(i + 1);
    y = report.ReportItem(MarkIfChanged(code.code, old.code) + label,
                          CodeTypeText(report.Family(), code.code), x, y, context);
    const std::string chars = Characters(report.Family(), cur, code.heading);
    y = report.ReportItem(MarkIfTextChanged(chars, Characters(report.Family(), ref, old.heading)) +
                              label + TextOf(Id(10721)),
                          chars, x, y, context);
    // These types get no limit items. The test must stay ahead of SuffixesOf, whose default would
    // otherwise hand them the general pair of suffixes.
    if (code.code == kPdf417 || code.code == kMaxiCode || code.code == kUpcaEan13 ||
        code.code == kUpce || code.code == kEan8)
      continue;
    const RestrictionSuffixes suffixes = SuffixesOf(code.code);
    y = report.ReportItem(
        MarkIfChanged(code.minLimit, old.minLimit) + label + TextOf(Id(suffixes.minimum)),
        std::to_string(code.minLimit), x, y, context);
    y = report.ReportItem(
        MarkIfChanged(code.maxLimit, old.maxLimit) + label + TextOf(Id(suffixes.maximum)),
        std::to_string(code.maxLimit), x, y, context);
  }
  return y;
}

}  // namespace tarnel
