// Reading-control categories: reverse codes, rotation angle, barcode reader
// mode, black-and-white inverted codes, point scanning, reading subject,
// high-speed reading, pre-processing, double-read prevention and the
// maintenance reading settings.
#include "settings/core/record/reading_subject_rule.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// The position in the list is the stored value: 0 gives 10221, 1 gives 10222, and ListText turns
// anything else into an empty text. The barcode reader and high-speed rows share it, so a changed
// entry shows in both categories.
constexpr TextRef kOnOff221[] = {Id(10221), Id(10222)};
constexpr TextRef kBlackWhite[] = {Id(10450), Id(10451), Id(10452)};

// The page swaps its two captions under the mirror key; the listing shows
// what the page showed for the stored index.
std::string ReverseReading(Scope s, int value) {
  static constexpr TextRef kNormalFirst[] = {Id(10454), Id(10455)};
  static constexpr TextRef kReverseFirst[] = {Id(10455), Id(10454)};
  // Only the list is swapped, not the value: stored 0 gives 10454 without the mirror key and 10455
  // with it. The key is taken from the current record, whichever record the value was read from.
  return ListText(NonZero(s.cur.Head.availMirror) ? kReverseFirst : kNormalFirst, value);
}

const ReportRow kReverseRows[] = {
    {.label = Id(10453),
     .rendering = R::Hook,
     .field = FIELD(FrReversal, mode),
     .hook = ReverseReading},
    {.label = Id(12003),
     .rendering = R::OnOff,
     .field = FIELD(FrReversal, qrAutoReverse),
     .shown = [](Scope s) { return NonZero(s.cur.FrReversal.availQrautoreverse); }},
};

// The ids stand in the order of the stored values, not in ascending order: 0 gives 11836 and 1
// gives 11826. Sorting them would show the wrong angle.
constexpr TextRef kAngles[] = {Id(11836), Id(11826), Id(11827), Id(11828), Id(11829)};
constexpr TextRef kRanges[] = {Id(11831), Id(11832)};

const ReportRow kRotationRows[] = {
    {.label = Id(11824), .rendering = R::List, .field = FIELD(DirRestrict, angle), .list = kAngles},
    {.label = Id(11830), .rendering = R::List, .field = FIELD(DirRestrict, range), .list = kRanges},
};

const ReportRow kBarcodeReaderRows[] = {
    {.label = Id(10512),
     .rendering = R::List,
     .field = FIELD(BarCodeRdrMode, read),
     .list = kOnOff221},
};

const ReportRow kBlackWhiteRows[] = {
    {.label = Id(10449),
     .rendering = R::List,
     .field = FIELD(WbReversal, mode),
     .list = kBlackWhite},
};

// The field macro names a member, not an array element. Making the slot a template argument gives
// each slot a plain getter of its own, which also keeps the rows distinct where a row is named by
// its getter.
template <int Slot>
int WbIndividual(const SETTINGS& s) {
  return s.WbReversal.individual[Slot];
}

// The individual choices by their slot in the record (slot 4 is not on the
// page).
const ReportRow kBlackWhiteIndividualRows[] = {
    {.label = Id(10507), .rendering = R::List, .field = {WbIndividual<0>}, .list = kBlackWhite},
    {.label = Id(10765), .rendering = R::List, .field = {WbIndividual<1>}, .list = kBlackWhite},
    {.label = Id(10764), .rendering = R::List, .field = {WbIndividual<2>}, .list = kBlackWhite},
    {.label = Id(11548), .rendering = R::List, .field = {WbIndividual<3>}, .list = kBlackWhite},
    {.label = Id(10510), .rendering = R::List, .field = {WbIndividual<5>}, .list = kBlackWhite},
    {.label = Id(10604), .rendering = R::List, .field = {WbIndividual<6>}, .list = kBlackWhite},
    {.label = Id(10114), .rendering = R::List, .field = {WbIndividual<7>}, .list = kBlackWhite},
};

std::string PointScanning(Scope s, int value) {
  static constexpr TextRef kModes[] = {Id(10034), Id(11300), Id(11301)};
  static constexpr TextRef kOnOff[] = {Id(10034), Id(10033)};
  const bool modes = NonZero(s.cur.MarkerPos.availMode2);
  // The lists differ in length and therefore in type, so one side is turned into a span to give
  // both branches a common type. Stored 2 gives 11301 with the modes and an empty text in the
  // short list.
  return ListText(modes ? std::span<const TextRef>(kModes) : kOnOff, value);
}

const ReportRow kPointScanningRows[] = {
    {.label = Id(10456),
     .rendering = R::Hook,
     .field = FIELD(MarkerPos, mode),
     .hook = PointScanning},
};

std::string ReadingSubject(Scope s, int value) {
  static constexpr TextRef kWithPassports[] = {Id(12107), Id(12108), Id(11620)};
  static constexpr TextRef kPlain[] = {Id(11066), Id(11067), Id(11620)};
  return ListText(NonZero(s.cur.Head.availOcr) ? kWithPassports : kPlain, value);
}

constexpr TextRef kFilterOnOff[] = {Id(11513), Id(11514)};
// PreProcessing reads its sizes from this list too and falls back on the first id, 11378, so a new
// first entry has to be carried over there.
constexpr TextRef kFilterSizes[] = {Id(11378), Id(11379), Id(11380)};

const ReportRow kReadingSubjectRows[] = {
    // Where the LED decides, the subject the reader keeps, not the one the
    // record held before the LED was changed.
    {.label = Id(11065),
     .rendering = R::Hook,
     .field = FieldRef{ReadingSubjectKept},
     .hook = ReadingSubject},
    {.label = Id(11321),
     .rendering = R::List,
     .field = FIELD(ReadTarget, filter),
     .list = kFilterOnOff,
     .shown = [](Scope s) { return NonZero(s.cur.ReadTarget.availFilter); }},
    {.label = Id(11334),
     .rendering = R::List,
     .field = FIELD(ReadTarget, filterSize),
     .list = kFilterSizes,
     .shown = [](Scope s) { return NonZero(s.cur.ReadTarget.availFilter); }},
};

const ReportRow kHighSpeedRows[] = {
    {.label = Id(11563),
     .rendering = R::List,
     .field = FIELD(TchAndGo, highSpeed),
     .list = kOnOff221},
};

// The switch, or with the averaging filter the filter it uses; the mark
// follows the switch alone.
std::string PreProcessing(Scope s, int use) {
  static constexpr TextRef kUse[] = {Id(11257), Id(11258)};
  const auto& p = s.cur.PreProcess;
  // A use of 0 shows the plain switch text even where the filter is available. Without the filter,
  // 1 gives 11258 and 2 an empty text.
  if (use == 0 || !NonZero(p.availAvefilt)) return ListText(kUse, use);
  // Only filter type 0 has a text here; another type leaves the value empty. Type and size come
  // from the current record, even if the use was read from another.
  if (p.filterType != 0) return {};
  const std::string size = ListText(kFilterSizes, p.size);
  // Size 2 gives text 11339, a blank and text 11380. A size outside the list, such as 3, is shown
  // as the first size.
  return TextOf(Id(11339)) + " " + (size.empty() ? TextOf(Id(11378)) : size);
}

const ReportRow kPreProcessingRows[] = {
    {.label = Id(11256),
     .rendering = R::Hook,
     .field = FIELD(PreProcess, use),
     .hook = PreProcessing},
};

// No rendering is given, so the row takes the default Number and the period is listed as a bare
// decimal, with no unit added.
const ReportRow kDoubleReadRows[] = {
    {.label = Id(10617), .field = FIELD(Read2prevent, period)},
};

constexpr TextRef kReadingModes[] = {Id(11841), Id(11842)};

// ReportDecodeLevel tests the same three availabilities before it writes the heading. A row added
// with a further condition has to join that test, or it stays hidden when it is the only one
// available.
const ReportRow kReadingSettingsRows[] = {
    {.label = Id(11837),
     .field = FIELD(Decode, level),
     .shown = [](Scope s) { return NonZero(s.cur.Decode.availDcdlevel); }},
    {.label = Id(11840),
     .rendering = R::List,
     .field = FIELD(Decode, readingMode),
     .list = kReadingModes,
     .shown = [](Scope s) { return NonZero(s.cur.Decode.availMetering); }},
    {.label = Id(11872),
     .rendering = R::OnOff,
     .field = FIELD(Decode, smallMargin),
     .shown = [](Scope s) { return NonZero(s.cur.Decode.availEanMargin); }},
};

#undef FIELD

}  // namespace

// The y returned for the heading is where the rows start; the printer places lines by it, so
// passing the old y on would lose the heading's advance. The category functions below thread y the
// same way and hand back what ReportRows returns.
int ReportReverseCodes(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10514)), x, y, context);
  return report.ReportRows(kReverseRows, cur, ref, context, x, y);
}

int ReportRotationAngle(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11823)), x, y, context);
  return report.ReportRows(kRotationRows, cur, ref, context, x, y);
}

int ReportBarcodeReaderMode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                            ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10512)), x, y, context);
  return report.ReportRows(kBarcodeReaderRows, cur, ref, context, x, y);
}

int ReportBlackWhiteInverted(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y) {
  // The individual form replaces the single setting, heading included, so one call never lists
  // both. Only the current record decides, even when the reference record has the other form.
  if (NonZero(cur.WbReversal.availIndivisualWbinverse)) {
    y = report.ReportLine(TextOf(Id(12025)), x, y, context);
    return report.ReportRows(kBlackWhiteIndividualRows, cur, ref, context, x, y);
  }
  y = report.ReportLine(TextOf(Id(10513)), x, y, context);
  return report.ReportRows(kBlackWhiteRows, cur, ref, context, x, y);
}

// Both row tables live in the unnamed namespace, so these functions are how other files reach
// them. They return views, and the tables last as long as the program.
std::span<const ReportRow> PointScanningRows() { return kPointScanningRows; }
std::span<const ReportRow> ReadingSettingsRows() { return kReadingSettingsRows; }

int ReportPointScanning(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10518)), x, y, context);
  return report.ReportRows(kPointScanningRows, cur, ref, context, x, y);
}

int ReportReadingSubject(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11064)), x, y, context);
  return report.ReportRows(kReadingSubjectRows, cur, ref, context, x, y);
}

int ReportHighSpeedReading(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                           ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11563)), x, y, context);
  return report.ReportRows(kHighSpeedRows, cur, ref, context, x, y);
}

int ReportPreProcessing(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(11256)), x, y, context);
  return report.ReportRows(kPreProcessingRows, cur, ref, context, x, y);
}

int ReportDoubleReadPrevention(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                               ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10616)), x, y, context);
  return report.ReportRows(kDoubleReadRows, cur, ref, context, x, y);
}

int ReportDecodeLevel(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y) {
  const auto& d = cur.Decode;
  const bool margin = NonZero(d.availEanMargin);
  // The category table lets this one in on the secret mode alone, so the record is checked here.
  // With none of the three available, y goes back unchanged and no heading is left without rows.
  if (!NonZero(d.availDcdlevel) && !NonZero(d.availMetering) && !margin) return y;
  y = report.ReportLine(TextOf(Id(10615)), x, y, context);
  return report.ReportRows(kReadingSettingsRows, cur, ref, context, x, y);
}

}  // namespace tarnel
