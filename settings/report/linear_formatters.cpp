// Codabar, Code 39, Interleaved and Standard 2 of 5, Code 93 and OCR
// categories.
#include <string>

#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

// Shorthand for the row tables below, undefined again after the last of them so the short name
// does not reach later code. The template further down cannot use it for its groups and calls
// Field with member pointers instead.
#define FIELD TARNEL_REPORT_FIELD

// Position in these lists carries meaning: entry 0 is the text for stored value 0, entry 1 for
// value 1, and so on. Reordering or inserting an entry changes what existing settings are reported
// as.
constexpr TextRef kCheck[] = {Id(10223), Id(10224)};
constexpr TextRef kTransmission[] = {Id(10225), Id(10226)};
// Starts with the same text as kOnOff, so a stored 0 reads alike whichever of the two lists
// CodabarStartStop picks.
constexpr TextRef kStartStopEnhanced[] = {Id(10034), Id(10246), Id(10247)};
constexpr TextRef kOnOff[] = {Id(10034), Id(10033)};
constexpr TextRef kCalculations[] = {Id(10243), Id(10244)};
// Stored as a prohibition: 0 reads separately.
constexpr TextRef kSeparatorRead[] = {Id(12002), Id(12001)};
constexpr TextRef kOcrOutputMethods[] = {Id(10749), Id(10750), Id(10751)};
constexpr TextRef kPassportLines[] = {Id(12093), Id(12094), Id(12095)};
constexpr TextRef kWarningModes[] = {Id(12125), Id(12126)};
// The ids are not one run, so the text cannot be computed from a base id: value 3 gives 11266,
// value 4 gives 12096 and value 5 gives 12117.
constexpr TextRef kScanLevels[] = {Id(11263), Id(11264), Id(11265), Id(11266), Id(12096),
                                   Id(12117), Id(12118), Id(12119), Id(12120), Id(12121)};
// Stored as a suppression: 0 checks.
constexpr TextRef kCountryCheck[] = {Id(10222), Id(10221)};

// Chooses the list from the current record's capability flag. With the flag set, value 2 has its
// own text, 10247; without it the list ends at value 1. The explicit span matters: two plain
// arrays of different length would both decay to pointers in the conditional and lose their sizes.
std::string CodabarStartStop(Scope s, int value) {
  return ListText(NonZero(s.cur.Codabar.availStartstopEnhance)
                      ? std::span<const TextRef>(kStartStopEnhanced)
                      : kOnOff,
                  value);
}

// Label hook for the separator row, which leaves .label unset. The scope is ignored, so the label
// is the same for all settings.
std::string CodabarSeparatorLabel(Scope) { return TextOf(Id(12000)); }

// Reading, both check-digit items and the digit limits, each under its own
// key; Standard 2 of 5 lists them all (AllItems).
template <auto GroupMember, class Values, bool AllItems>
struct TwoOfFiveItems {
  // Returns a reference into the record passed in, so the result is valid only as long as that
  // record.
  static const auto& Of(const SETTINGS& s) { return s.*GroupMember; }
  template <auto Avail>
  static bool Offered(Scope s) {
    // With AllItems true the flag is not read at run time. It must still exist, because the table
    // names &A::avail... in both instantiations; a group type lacking one of these members would
    // not compile.
    return AllItems || NonZero(Of(s.cur).*Avail);
  }
  using A = std::remove_cvref_t<decltype(Of(std::declval<SETTINGS>()))>;
  // Each instantiation gets its own table. Stored values are named through Values, availability
  // flags through A, the type of the group member itself. The two rows labelled 10217 differ by
  // field and by list: one tells whether the digit is checked, the other whether it is sent.
  // Initializers have to follow the order in which ReportRow declares its members.
  static inline const ReportRow kRows[] = {
      {.label = Id(10216),
       .rendering = R::OnOff,
       .field = Field<GroupMember, &Values::read>(),
       .shown = Offered<&A::availRead>},
      {.label = Id(10217),
       .rendering = R::List,
       .field = Field<GroupMember, &Values::checkDigit>(),
       .list = kCheck,
       .shown = Offered<&A::availCheckDigit>},
      {.label = Id(10217),
       .rendering = R::List,
       .field = Field<GroupMember, &Values::checkDigitSend>(),
       .list = kTransmission,
       .shown = Offered<&A::availCheckDigitPermit>},
      {.label = Id(10227),
       .field = Field<GroupMember, &Values::minDigits>(),
       .shown = Offered<&A::availReadDigitMin>},
      {.label = Id(10228),
       .field = Field<GroupMember, &Values::maxDigits>(),
       .shown = Offered<&A::availReadDigitMax>},
  };
};

using Interleaved = TwoOfFiveItems<&SETTINGS::Interleaved, InterleavedValues, false>;
using Standard = TwoOfFiveItems<&SETTINGS::Standard, StandardValues, true>;

// Each predicate looks only at s.cur, so the reference record has no say in which rows are
// offered. Start/stop goes through a hook because its list depends on a second flag,
// availStartstopEnhance, besides the availStartstopCode that shows the row. The digit limits name
// no rendering and take ReportRow's default.
const ReportRow kCodabarRows[] = {
    {.label = Id(10216),
     .rendering = R::OnOff,
     .field = FIELD(Codabar, read),
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availRead); }},
    {.label = Id(10217),
     .rendering = R::List,
     .field = FIELD(Codabar, checkDigit),
     .list = kCheck,
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availCheckDigit); }},
    {.label = Id(10217),
     .rendering = R::List,
     .field = FIELD(Codabar, checkDigitSend),
     .list = kTransmission,
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availCheckDigitPermit); }},
    {.label = Id(10218),
     .rendering = R::Hook,
     .field = FIELD(Codabar, startStopSend),
     .hook = CodabarStartStop,
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availStartstopCode); }},
    {.label = Id(10227),
     .field = FIELD(Codabar, minDigits),
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availReadDigitMin); }},
    {.label = Id(10228),
     .field = FIELD(Codabar, maxDigits),
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availReadDigitMax); }},
    {.label = Id(10242),
     .rendering = R::List,
     .field = FIELD(Codabar, checkMethod),
     .list = kCalculations,
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availCheckDigitCalc); }},
    {.rendering = R::List,
     .field = FIELD(Codabar, separatorRead),
     .list = kSeparatorRead,
     .shown = [](Scope s) { return NonZero(s.cur.Codabar.availSeparateRead); },
     .labelHook = CodabarSeparatorLabel},
};

// The last three rows share one flag, availCode32, and do not look at the toCode32 value. The lead
// and check-digit rows are therefore offered even while the conversion itself is off. Start/stop
// is a plain on/off here, with no enhanced list as for Codabar.
const ReportRow kCode39Rows[] = {
    {.label = Id(10216),
     .rendering = R::OnOff,
     .field = FIELD(Code39, read),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availRead); }},
    {.label = Id(10217),
     .rendering = R::List,
     .field = FIELD(Code39, checkDigit),
     .list = kCheck,
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availCheckDigit); }},
    {.label = Id(10217),
     .rendering = R::List,
     .field = FIELD(Code39, checkDigitSend),
     .list = kTransmission,
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availCheckDigitPermit); }},
    {.label = Id(10218),
     .rendering = R::OnOff,
     .field = FIELD(Code39, startStopSend),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availStartstopCode); }},
    {.label = Id(10227),
     .field = FIELD(Code39, minDigits),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availReadDigitMin); }},
    {.label = Id(10228),
     .field = FIELD(Code39, maxDigits),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availReadDigitMax); }},
    {.label = Id(10219),
     .rendering = R::OnOff,
     .field = FIELD(Code39, fullAscii),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availFullasciiConvert); }},
    {.label = Id(11268),
     .rendering = R::OnOff,
     .field = FIELD(Code39, toCode32),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availCode32); }},
    {.label = Id(11269),
     .rendering = R::OnOff,
     .field = FIELD(Code39, code32Lead),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availCode32); }},
    {.label = Id(11270),
     .rendering = R::OnOff,
     .field = FIELD(Code39, code32CheckDigit),
     .shown = [](Scope s) { return NonZero(s.cur.Code39.availCode32); }},
};

// No row has a predicate, so unlike the tables above no capability flag decides what is listed.
const ReportRow kCode93Rows[] = {
    {.label = Id(10216), .rendering = R::OnOff, .field = FIELD(Code93, read)},
    {.label = Id(10227), .field = FIELD(Code93, minDigits)},
    {.label = Id(10228), .field = FIELD(Code93, maxDigits)},
};

// Either flag brings in all three rows that use this test: with only availT set, the readIsbn row
// is offered as well.
bool IsbnOrT(Scope s) { return NonZero(s.cur.Ocr.availIsbn) || NonZero(s.cur.Ocr.availT); }
// Base condition for the passport rows; those that need a further capability combine it with their
// own flag.
bool Passport(Scope s) { return NonZero(s.cur.Ocr.availPassport); }

// Two independent groups share this table: the first three rows depend on IsbnOrT, the rest on
// Passport. Label 12102 occurs twice, first for the on/off value and then for the mode from
// kWarningModes; the second needs availQuestion too, so a record with that flag gets both under
// one label.
const ReportRow kOcrRows[] = {
    {.label = Id(10746), .rendering = R::OnOff, .field = FIELD(Ocr, readIsbn), .shown = IsbnOrT},
    {.label = Id(10747), .rendering = R::OnOff, .field = FIELD(Ocr, readT), .shown = IsbnOrT},
    {.label = Id(10748),
     .rendering = R::List,
     .field = FIELD(Ocr, outputMethod),
     .list = kOcrOutputMethods,
     .shown = IsbnOrT},
    {.label = Id(10118),
     .rendering = R::OnOff,
     .field = FIELD(Ocr, passportRead),
     .shown = Passport},
    {.label = Id(12122),
     .rendering = R::OnOff,
     .field = FIELD(Ocr, readNonPassport),
     .shown = [](Scope s) { return Passport(s) && NonZero(s.cur.Ocr.availReadkind); }},
    {.label = Id(12101),
     .rendering = R::List,
     .field = FIELD(Ocr, passportLines),
     .list = kPassportLines,
     .shown = [](Scope s) { return Passport(s) && NonZero(s.cur.Ocr.availOutput); }},
    {.label = Id(12102),
     .rendering = R::OnOff,
     .field = FIELD(Ocr, passportWarning),
     .shown = Passport},
    {.label = Id(12102),
     .rendering = R::List,
     .field = FIELD(Ocr, passportReplaceMisread),
     .list = kWarningModes,
     .shown = [](Scope s) { return Passport(s) && NonZero(s.cur.Ocr.availQuestion); }},
    {.label = Id(12103),
     .rendering = R::List,
     .field = FIELD(Ocr, passportScanLevel),
     .list = kScanLevels,
     .shown = Passport},
    {.label = Id(12129),
     .rendering = R::List,
     .field = FIELD(Ocr, countryCheck),
     .list = kCountryCheck,
     .shown =
         [](Scope s) {
           // The only row here that also depends on the report's flags: with passport and country
           // check both available, it still stays out unless additionalItems is set.
           return Passport(s) && NonZero(s.cur.Ocr.availCountrychk) && s.flags.additionalItems;
         }},
};

#undef FIELD

}  // namespace

// Gives code outside this file a view of the table, which is otherwise private to the unnamed
// namespace. The table has static storage, so the span does not dangle after the call.
std::span<const ReportRow> CodabarRows() { return kCodabarRows; }

// Writes the category heading, then the table's rows. The y returned by the heading call is where
// the rows start, and the y after the rows goes back to the caller to continue from; dropping
// either result would break the layout. The heading does not depend on the row predicates, so it
// is written even if none of them holds. The other functions below follow the same pattern.
int ReportCodabar(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10404)), x, y, context);
  return report.ReportRows(kCodabarRows, cur, ref, context, x, y);
}

int ReportCode39(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10215)), x, y, context);
  return report.ReportRows(kCode39Rows, cur, ref, context, x, y);
}

// Uses the instantiation with AllItems false, so each row depends on its availability flag in the
// current record.
int ReportItf(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
              ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10249)), x, y, context);
  return report.ReportRows(Interleaved::kRows, cur, ref, context, x, y);
}

// Uses the instantiation with AllItems true: all five rows are offered whatever the availability
// flags say.
int ReportStandard2of5(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10252)), x, y, context);
  return report.ReportRows(Standard::kRows, cur, ref, context, x, y);
}

int ReportCode93(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10248)), x, y, context);
  return report.ReportRows(kCode93Rows, cur, ref, context, x, y);
}

// With neither ISBN, T nor passport available in the current record, no row predicate holds and
// only the heading remains.
int ReportOcr(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
              ReportContext& context, int x, int y) {
  y = report.ReportLine(TextOf(Id(10745)), x, y, context);
  return report.ReportRows(kOcrRows, cur, ref, context, x, y);
}

}  // namespace tarnel
