// Family A's reading categories: rMQR, OCR, reverse codes, high resolution,
// barcode reader mode, black-and-white inverted codes, pre-processing and the
// reading subject, each a heading over its rows.
#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/family_a_ids.h"
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

constexpr TextRef kOffOn34[] = {Id(10034), Id(10033)};
constexpr TextRef kOffOn221[] = {Id(10221), Id(10222)};

// Family A names these texts under ids of its own: family D's table keeps
// other texts under the same numbers.
constexpr int kRmqrReading = 61831;
constexpr int kRmqrVMin = 61827;
constexpr int kRmqrVMax = 61828;
constexpr int kRmqrHMin = 61829;
constexpr int kRmqrHMax = 61830;
// In the order of the stored size 0 to 2, so size 0 is named by kFilter1.
constexpr TextRef kFilterNumbers[] = {Id(ids::a::kFilter1), Id(ids::a::kFilter2),
                                      Id(ids::a::kFilter3)};

// Each pair of limits shares one key, availVVersion or availHVersion, so a minimum never appears
// without its maximum.
const ReportRow kRmqrRows[] = {
    {.label = Id(kRmqrReading),
     .rendering = R::List,
     .field = FIELD(rMQR, read),
     .list = kOffOn34,
     .shown = [](Scope s) { return On(s.cur.rMQR.availRead); }},
    {.label = Id(kRmqrVMin),
     .field = FIELD(rMQR, vMinVersion),
     .shown = [](Scope s) { return On(s.cur.rMQR.availVVersion); }},
    {.label = Id(kRmqrVMax),
     .field = FIELD(rMQR, vMaxVersion),
     .shown = [](Scope s) { return On(s.cur.rMQR.availVVersion); }},
    {.label = Id(kRmqrHMin),
     .field = FIELD(rMQR, hMinVersion),
     .shown = [](Scope s) { return On(s.cur.rMQR.availHVersion); }},
    {.label = Id(kRmqrHMax),
     .field = FIELD(rMQR, hMaxVersion),
     .shown = [](Scope s) { return On(s.cur.rMQR.availHVersion); }},
};

constexpr TextRef kOcrMethods[] = {Id(10749), Id(10750), Id(10751)};
const ReportRow kOcrRows[] = {
    {Id(10746), R::List, FIELD(Ocr, readIsbn), {}, kOffOn34},
    {Id(10747), R::List, FIELD(Ocr, readT), {}, kOffOn34},
    {Id(10748), R::List, FIELD(Ocr, outputMethod), {}, kOcrMethods},
};

// The series whose reader swaps the two captions lists 0 as reverse.
std::string ReverseReading(Scope s, int value) {
  // The stored value keeps its number and only the caption changes: 0 shows 10454 here and 10455
  // from the swapped table. ReverseReading is a hook because a fixed list could not follow the
  // model rule.
  static constexpr TextRef kNormalFirst[] = {Id(10454), Id(10455)};
  static constexpr TextRef kReverseFirst[] = {Id(10455), Id(10454)};
  const bool swapped = s.flags.RuleIn(a_rule::kReverseCodesSwapped);
  return ListText(swapped ? std::span<const TextRef>(kReverseFirst) : kNormalFirst, value);
}
const ReportRow kReverseRows[] = {
    {.label = Id(10453),
     .rendering = R::Hook,
     .field = FIELD(FrReversal, mode),
     .hook = ReverseReading},
};

const ReportRow kHighResolutionRows[] = {
    {Id(11511), R::List, FIELD(Expand, mode), {}, kOffOn221},
};
const ReportRow kBarcodeReaderRows[] = {
    {Id(10448), R::List, FIELD(HighSpeed, mode), {}, kOffOn34},
};
constexpr TextRef kBlackWhite[] = {Id(10450), Id(10451), Id(10452)};
const ReportRow kBlackWhiteRows[] = {
    {Id(10449), R::List, FIELD(WbReversal, mode), {}, kBlackWhite},
};

// A model with the averaging filter names the filter by its number, in
// place of the size.
std::string PreProcessing(Scope s, int use) {
  const auto& p = s.cur.PreProcess;
  const auto& image = s.cur.ImageProcess;
  // All four conditions must hold for the numbered name. If the use is 0, the selection is not 1
  // or either key is off, PreProcessingBySize words the value instead.
  if (image.select == 1 && use != 0 && On(image.availImgproc2) && On(image.availAvefilt)) {
    // The numbered names belong to the averaging kind, type 0, whose text 11339 is appended below.
    // Another kind gives an empty value and does not fall back to the size wording.
    if (p.filterType != 0) return {};
    // Size 2 gives the third filter name, a blank and text 11339; size 5 or -1 gives the first
    // name. The clamp also keeps the index inside kFilterNumbers.
    const int size = p.size >= 0 && p.size <= 2 ? p.size : 0;  // others read as the first
    return TextOf(kFilterNumbers[size]) + " " + TextOf(Id(11339));
  }
  return PreProcessingBySize(s, use);
}
const ReportRow kPreProcessingRows[] = {
    {.label = Id(11256),
     .rendering = R::Hook,
     .field = FIELD(PreProcess, use),
     .hook = PreProcessing},
};

constexpr TextRef kSubjects[] = {Id(11066), Id(11067), Id(11620)};
// Here the size texts start at index 1, after 11513 at 0. The pre-processing sizes start at 0, so
// the same stored number means another text there.
constexpr TextRef kSubjectSizes[] = {Id(11513), Id(11378), Id(11379), Id(11380)};
const ReportRow kReadingSubjectRows[] = {
    {Id(11065), R::List, FIELD(ReadTarget, subject), {}, kSubjects},
    {.label = Id(11334),
     .rendering = R::List,
     .field = FIELD(ReadTarget, filterSize),
     .list = kSubjectSizes,
     .shown = [](Scope s) { return On(s.cur.ReadTarget.availFilter); }},
};

// Binds a heading id to a row table, so that the functions below differ in these two arguments
// alone. Rows is a reference template parameter: a table passed here must have static storage, as
// the constants above do, and its length travels with its type.
template <int Heading, const auto& Rows>
int Headed(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref, ReportContext& context,
           int x, int y) {
  return ReportHeadedRows(report, TextOf(Id(Heading)), Rows, cur, ref, context, x, y);
}

}  // namespace

int ReportRmqr(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
               ReportContext& context, int x, int y) {
  return Headed<ids::a::kRmqr, kRmqrRows>(report, cur, ref, context, x, y);
}
int ReportOcrA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
               ReportContext& context, int x, int y) {
  return Headed<10745, kOcrRows>(report, cur, ref, context, x, y);
}
int ReportReverseCodesA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  return Headed<10514, kReverseRows>(report, cur, ref, context, x, y);
}
int ReportHighResolutionMode(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y) {
  return Headed<11509, kHighResolutionRows>(report, cur, ref, context, x, y);
}
int ReportBarcodeReaderModeA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                             ReportContext& context, int x, int y) {
  return Headed<10512, kBarcodeReaderRows>(report, cur, ref, context, x, y);
}
int ReportWbReversal(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  return Headed<10513, kBlackWhiteRows>(report, cur, ref, context, x, y);
}
// The use switch alone marks the row; kind and size only shape the text.
std::string PreProcessingBySize(const ReportScope& s, int use) {
  // Three wordings: without image selection 1 the plain pair of texts by use; with it, 11257 when
  // the use is 0; otherwise size, blank and kind. PreProcessing falls back to this function, and
  // being outside the unnamed namespace it can also be called from other sources.
  static constexpr TextRef kUse[] = {Id(11257), Id(11258)};
  static constexpr TextRef kSizes[] = {Id(11378), Id(11379), Id(11380)};
  static constexpr TextRef kKinds[] = {Id(11339), Id(11434), Id(11435)};
  const auto& p = s.cur.PreProcess;
  // Here an unknown use goes through the list, while under selection 1 any use but 0 counts as on.
  if (s.cur.ImageProcess.select != 1) return ListText(kUse, use);
  if (use == 0) return TextOf(Id(11257));
  // Size 1 with kind 1 gives text 11379, a blank and 11434; size 7 with the same kind gives 11378
  // and 11434.
  const int size = p.size >= 0 && p.size <= 2 ? p.size : 0;  // others read as the first
  const std::string kind = ListText(kKinds, p.filterType);
  // An unknown kind empties the whole value, since a size standing alone would read as a complete
  // setting.
  return kind.empty() ? kind : TextOf(kSizes[size]) + " " + kind;
}

// The span points at a table with static storage, so callers may keep it; they get the rows
// without the heading that ReportPreProcessingA adds.
std::span<const ReportRow> PreProcessingRowsA() { return kPreProcessingRows; }

int ReportPreProcessingA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                         ReportContext& context, int x, int y) {
  // The heading uses the same text id as the label of its single row.
  return Headed<11256, kPreProcessingRows>(report, cur, ref, context, x, y);
}
int ReportReadingSubjectA(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                          ReportContext& context, int x, int y) {
  return Headed<11064, kReadingSubjectRows>(report, cur, ref, context, x, y);
}

}  // namespace tarnel
