// UPC/EAN (with its add-ons), GS1 DataBar and GS1 Composite categories.
#include <array>

#include "settings/core/record/char_cell_text.h"
#include "settings/report/category_formatters.h"
#include "settings/report/composed_labels.h"
#include "settings/report/fnc1_text.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// A short name for the tables below. It is undefined again after the last of them, so it does not
// reach the functions further down.
#define FIELD TARNEL_REPORT_FIELD

// The stored value picks the text, so the order of the entries has to follow the order of the
// values. Add a new level at the position that matches its value.
constexpr TextRef kCheckLevels[] = {Id(10034), Id(11263), Id(11264), Id(11265), Id(11266)};
// The ids are not in ascending order, and that is intended to be kept: sorting them would put the
// wrong code type beside an entry's value.
constexpr TextRef kAddonCodeTypes[] = {Id(11688), Id(10767), Id(10769), Id(10768)};
// Here too the order follows the stored value and not the ids, with 11820 ahead of 11819.
constexpr TextRef kLimitedStandards[] = {Id(11820), Id(11819)};

// A row's hook receives only the scope and the field's value. This wrapper adds the FNC1 character
// stored with the same category, so the two DataBar settings come out as one text.
std::string Gs1DataBarFnc1(Scope s, int mode) { return Fnc1Text(s, mode, s.cur.Rss.fnc1Char); }
// The same for the Composite category, which keeps an FNC1 character of its own. Swapping the two
// hooks would compile but show the other category's character.
std::string CompositeFnc1(Scope s, int mode) { return Fnc1Text(s, mode, s.cur.Composite.fnc1Char); }

// Shows the on/off text and, for a reading that is on, the chosen standard in parentheses after
// it. The standard has no row of its own in these tables, so this is where it appears.
std::string LimitedReading(Scope s, int value) {
  std::string text = ListText(std::array{Id(10034), Id(10033)}, value);
  // The standard is added only for the value 1 and only where the settings say that this choice
  // exists. With value 0 the text stays as it is, whatever limitedStandard holds.
  if (value == 1 && NonZero(s.cur.Rss.availRssDetailLimitType)) {
    const std::string standard = ListText(kLimitedStandards, s.cur.Rss.limitedStandard);
    // An empty text for the standard adds nothing, so no bare pair of parentheses is left behind.
    if (!standard.empty()) text += "(" + standard + ")";
  }
  return text;
}

// Each row here is tied to an availability flag through .shown, and the flag's name does not
// always resemble the field's: readUpcaEan13, for example, depends on availReadUpcean. Rows
// without .label compose it from two text ids, the symbology first and the option second. The
// check digit rows use JoinedLabel and the other composed ones SpacedLabel. Designated
// initializers must follow the order in which ReportRow declares its members, so keep the order
// used here when adding a row.
const ReportRow kUpcEanRows[] = {
    {.label = Id(10477),
     .rendering = R::OnOff,
     .field = FIELD(Upcean, readUpcaEan13),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availReadUpcean); }},
    {.label = Id(10478),
     .rendering = R::OnOff,
     .field = FIELD(Upcean, readUpce),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availReadUpce); }},
    {.label = Id(10479),
     .rendering = R::OnOff,
     .field = FIELD(Upcean, readEan8),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availReadEan8); }},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upcaCheckDigit),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availChkdigitUpcaEan13); },
     .labelHook = JoinedLabel<10001, 10716>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upcaNumberSystem),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availNumberUpcaEan13); },
     .labelHook = SpacedLabel<10001, 10236>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upcaLeadingZero),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availRegulateUpcaEan13); },
     .labelHook = SpacedLabel<10001, 10237>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upceCheckDigit),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availChkdigitUpce); },
     .labelHook = JoinedLabel<10002, 10716>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upceLeadingZero),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availRegulateUpce); },
     .labelHook = SpacedLabel<10002, 10237>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upceToUpca),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availUpcaUpce); },
     .labelHook = SpacedLabel<10002, 10238>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, upceNumberSystem),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availNumberUpce); },
     .labelHook = SpacedLabel<10002, 10236>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, ean13CheckDigit),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availChkdigitEan13); },
     .labelHook = JoinedLabel<10003, 10716>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, ean13CountryCode),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availCountryEan13); },
     .labelHook = SpacedLabel<10003, 10239>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, ean13ToIsbn),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availIsbnEan13); },
     .labelHook = SpacedLabel<10003, 10240>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, ean8CheckDigit),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availChkdigitEan8); },
     .labelHook = JoinedLabel<10004, 10716>},
    {.rendering = R::OnOff,
     .field = FIELD(Upcean, ean8ToEan13),
     .shown = [](Scope s) { return NonZero(s.cur.Upcean.availEan13Ean0); },
     .labelHook = SpacedLabel<10004, 10241>},
    {.label = Id(10480),
     .rendering = R::OnOff,
     .field = FIELD(UpceanAddon, readAddon2),
     .shown = [](Scope s) { return NonZero(s.cur.UpceanAddon.availReadAddon2); }},
    {.label = Id(10481),
     .rendering = R::OnOff,
     .field = FIELD(UpceanAddon, readAddon5),
     .shown = [](Scope s) { return NonZero(s.cur.UpceanAddon.availReadAddon5); }},
    {.label = Id(10483),
     .rendering = R::OnOff,
     .field = FIELD(UpceanAddon, addonOnly),
     .shown = [](Scope s) { return NonZero(s.cur.UpceanAddon.availSetAddon); }},
    {.label = Id(11262),
     .rendering = R::List,
     .field = FIELD(UpceanAddon, checkLevel),
     .list = kCheckLevels,
     .shown = [](Scope s) { return NonZero(s.cur.UpceanAddon.availLevelAddon); }},
};

// Without the detailed form: two grouped switches, each label going on in a
// line of its own.
const ReportRow kDataBarGroupRows[] = {
    {.label = Id(11708), .rendering = R::OnOff, .field = FIELD(Rss, groupNonStacked)},
    {.label = Id(11710), .rendering = R::OnOff, .field = FIELD(Rss, groupStacked)},
};
// Runs parallel to kDataBarGroupRows: entry 0 (11709) continues label 11708 and entry 1 (11711)
// continues 11710. The loop in ReportGs1DataBar takes its bound from the rows alone, so a row
// added there needs its continuation here, or the index runs past the end.
constexpr int kDataBarGroupContinuations[] = {11709, 11711};

// Used instead of the grouped rows when availRssDetail is set. The five symbology rows carry no
// condition of their own, while the two digit limits each depend on a flag. The limited row goes
// through a hook because its text may carry the standard as well.
const ReportRow kDataBarDetailRows[] = {
    {.label = Id(11645), .rendering = R::OnOff, .field = FIELD(Rss, dataBar)},
    {.label = Id(11646), .rendering = R::OnOff, .field = FIELD(Rss, stacked)},
    {.label = Id(11647),
     .rendering = R::Hook,
     .field = FIELD(Rss, limited),
     .hook = LimitedReading},
    {.label = Id(11648), .rendering = R::OnOff, .field = FIELD(Rss, expanded)},
    {.label = Id(11649), .rendering = R::OnOff, .field = FIELD(Rss, expandedStacked)},
    {.label = Id(10227),
     .field = FIELD(Rss, minDigits),
     .shown = [](Scope s) { return NonZero(s.cur.Rss.availReadDigitMin); }},
    {.label = Id(10228),
     .field = FIELD(Rss, maxDigits),
     .shown = [](Scope s) { return NonZero(s.cur.Rss.availReadDigitMax); }},
};

// Kept apart from the two tables above because it follows whichever of them was reported.
const ReportRow kDataBarFnc1Rows[] = {
    {.label = Id(10231),
     .rendering = R::Hook,
     .field = FIELD(Rss, fnc1),
     .hook = Gs1DataBarFnc1,
     .shown = [](Scope s) { return NonZero(s.cur.Rss.availFnc1); }},
};

// The CC switches follow their symbology's switch.
bool CompositeReading(Scope s) { return s.cur.Composite.read == 1; }
// The parent switch is a template argument, so every parent gets its own function taking just the
// Scope, which is the form .shown needs. The argument is a pointer to a member of CompositeValues.
template <auto Parent>
bool CompositeCc(Scope s) {
  // Both levels must be exactly 1. With read = 1 and the parent at 0 the CC rows are hidden, and
  // with read = 0 they are hidden even if the parent still holds 1.
  return CompositeReading(s) && s.cur.Composite.*Parent == 1;
}
using C = CompositeValues;

// A tree written as a flat list: read governs the three symbology switches, and each of those
// governs the CC rows after it. Keep a parent ahead of its CC rows. The CC labels start with the
// parent's own text id, so a changed parent label has to be changed in both places. Only gs1128
// has a CC-C row. The FNC1 row stands outside the tree and depends on its availability flag alone.
const ReportRow kCompositeRows[] = {
    {.label = Id(10216), .rendering = R::OnOff, .field = FIELD(Composite, read)},
    {.label = Id(11645),
     .rendering = R::OnOff,
     .field = FIELD(Composite, dataBar),
     .shown = CompositeReading},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, dataBarCcA),
     .shown = CompositeCc<&C::dataBar>,
     .labelHook = SpacedLabel<11645, 10606>},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, dataBarCcB),
     .shown = CompositeCc<&C::dataBar>,
     .labelHook = SpacedLabel<11645, 10607>},
    {.label = Id(10609),
     .rendering = R::OnOff,
     .field = FIELD(Composite, upcEan),
     .shown = CompositeReading},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, upcEanCcA),
     .shown = CompositeCc<&C::upcEan>,
     .labelHook = SpacedLabel<10609, 10606>},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, upcEanCcB),
     .shown = CompositeCc<&C::upcEan>,
     .labelHook = SpacedLabel<10609, 10607>},
    {.label = Id(11651),
     .rendering = R::OnOff,
     .field = FIELD(Composite, gs1128),
     .shown = CompositeReading},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, gs1128CcA),
     .shown = CompositeCc<&C::gs1128>,
     .labelHook = SpacedLabel<11651, 10606>},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, gs1128CcB),
     .shown = CompositeCc<&C::gs1128>,
     .labelHook = SpacedLabel<11651, 10607>},
    {.rendering = R::OnOff,
     .field = FIELD(Composite, gs1128CcC),
     .shown = CompositeCc<&C::gs1128>,
     .labelHook = SpacedLabel<11651, 10612>},
    {.label = Id(10231),
     .rendering = R::Hook,
     .field = FIELD(Composite, fnc1),
     .hook = CompositeFnc1,
     .shown = [](Scope s) { return NonZero(s.cur.Composite.availFnc1); }},
};

#undef FIELD

// The add-on data is one flat array of 5 entries with 4 values each, 20 values in all.
constexpr int kAddonEntries = 5;
constexpr int kAddonEntryValues = 4;  // code type, then three characters
// Ties the two constants to the real length of addonData. If either side changes alone the build
// stops, where otherwise the loop in ReportUpcEan would miss entries or read beyond the array.
static_assert(kAddonEntries * kAddonEntryValues ==
              sizeof(UpceanAddonValues::addonData) / sizeof(int32_t));

// A character is stored as digit + 1; 0 leaves it unspecified.
std::string AddonCharacter(int32_t stored) {
  // Stored 1 gives "[0]", stored 10 gives "[9]" and stored 0 gives "[ ]". Widening to 64 bits
  // before subtracting keeps even the lowest 32-bit value from overflowing.
  return "[" + (stored == 0 ? std::string(" ") : std::to_string(int64_t{stored} - 1)) + "]";
}

}  // namespace

// Reports the switches first and the add-on data second, each part with its own item count and its
// own ReportNotChanged call. Every writing call returns the y for the next one, so a result that
// is dropped would lose the position.
int ReportUpcEan(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10115)), x, y, context);
  // Taken before the rows are written and handed to ReportNotChanged after them. Taken later, it
  // would already include this part's items.
  int items = report.ItemsWritten();
  y = report.ReportRows(kUpcEanRows, cur, ref, context, x, y);
  // Without add-on data the function ends here, after closing the first part. The other path
  // closes it in the same way before the second heading.
  if (!NonZero(cur.UpceanAddon.availDataAddon))
    return report.ReportNotChanged(items, x, y, context);
  y = report.ReportNotChanged(items, x, y, context);
  y = report.ReportLine(TextOf(Id(11689)), x, y, context);
  // A fresh count, so that items from the switches above are not counted for the add-on data.
  items = report.ItemsWritten();
  for (int n = 0; n < kAddonEntries; ++n) {
    // Entry n starts at n * 4: for n = 2 the values are addonData[8] to addonData[11], the code
    // type at 8 and the characters at 9 to 11.
    const int32_t* entry = &cur.UpceanAddon.addonData[n * kAddonEntryValues];
    const int32_t* before = &ref.UpceanAddon.addonData[n * kAddonEntryValues];
    // An entry gives two items, the code type and the characters, each with a mark of its own. One
    // can therefore be skipped while the other is written. The shown number is n + 1, so entries
    // read 1 to 5.
    const std::string typeMark = MarkIfChanged(entry[0], before[0]);
    if (!report.SkipsItem(typeMark, context))
      y = report.ReportItem(typeMark + TextOf(Id(11691)) + std::to_string(n + 1),
                            ListText(kAddonCodeTypes, entry[0]), x, y, context);
    // The three characters form a single item, so a difference in any one of them marks all three.
    const bool charsChanged =
        entry[1] != before[1] || entry[2] != before[2] || entry[3] != before[3];
    // Both marks are two characters wide, which keeps the text after them at the same offset.
    const std::string charsMark = charsChanged ? "* " : "  ";
    if (!report.SkipsItem(charsMark, context))
      y = report.ReportItem(
          charsMark + TextOf(Id(11692)),
          AddonCharacter(entry[1]) + AddonCharacter(entry[2]) + AddonCharacter(entry[3]), x, y,
          context);
  }
  return report.ReportNotChanged(items, x, y, context);
}

// Picks one of two forms for the symbologies and then adds the FNC1 row in either case.
int ReportGs1DataBar(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11644)), x, y, context);
  if (NonZero(cur.Rss.availRssDetail)) {
    y = report.ReportRows(kDataBarDetailRows, cur, ref, context, x, y);
  } else {
    // The rows go out one at a time because the caller can only learn from the item count whether
    // a given row was written.
    for (size_t i = 0; i < std::size(kDataBarGroupRows); ++i) {
      const int items = report.ItemsWritten();
      y = report.ReportRows(std::span(&kDataBarGroupRows[i], 1), cur, ref, context, x, y);
      // The label's second line goes with its item, never alone.
      if (report.ItemsWritten() != items)
        y = report.ReportLine("  " + TextOf(Id(kDataBarGroupContinuations[i])), x, y, context);
    }
  }
  return report.ReportRows(kDataBarFnc1Rows, cur, ref, context, x, y);
}

// The span refers to a constant table with static storage, so it stays valid for the whole run and
// the receiver owns nothing.
std::span<const ReportRow> CompositeRows() { return kCompositeRows; }

// The rows' own conditions do the selecting: with read other than 1, just the read row and
// possibly the FNC1 row are left to report.
int ReportGs1Composite(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10604)), x, y, context);
  return report.ReportRows(kCompositeRows, cur, ref, context, x, y);
}

}  // namespace tarnel
