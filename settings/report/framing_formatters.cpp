// What the reader puts around its data (prefix/suffix, header/terminator)
// and the two option groups of the maintenance pages.
#include <array>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/report_format_ids.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/core/strings/string_ids.h"
#include "settings/report/category_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

constexpr int kNoneText = ids::kRepParityNone;  // "NONE"
constexpr int kUsbAntinoiseText = 11680;        // heading and item label
constexpr int kBluetoothSdkText = 12042;

// Prefix and suffix cells as the report shows them: specific characters take
// their current names first. Only the current record's cells are renamed, so
// a name changed since the reference was taken shows as a change.
using Cells8 = CHAR_CELL[8];
// The member pointer picks the prefix or the suffix array at compile time, so the lambdas in
// PsfixCellsRow reach the right cells without capturing anything.
template <Cells8 PsfixValues::*Cells>
std::string PsfixText(Scope s, const SETTINGS& r, bool rename) {
  std::array<CHAR_CELL, 8> cells;
  std::copy(std::begin(r.Psfix.*Cells), std::end(r.Psfix.*Cells), cells.begin());
  const FamilyProfile& family = s.family;
  // The rename changes the cells in place, so it must run on the local copy and before the cells
  // are formatted.
  if (rename) UpdateSpecificCharCellTexts(family, r, cells.data(), 8);
  return FormatCharCells(family, r, cells.data(), 8);
}

template <Cells8 PsfixValues::*Cells>
constexpr ReportRow PsfixCellsRow(int label, bool (*shown)(Scope)) {
  return {.label = Id(label),
          .rendering = R::Hook,
          .hook = [](Scope s, int) { return PsfixText<Cells>(s, s.cur, true); },
          .shown = shown,
          .markHook =
              [](Scope s) {
                // The mark compares the two rendered texts, not the cells, so the item is judged
                // by exactly what the reader of the report would see. The two rename arguments
                // must stay different for the name rule above to hold.
                return MarkIfTextChanged(PsfixText<Cells>(s, s.cur, true),
                                         PsfixText<Cells>(s, s.ref, false));
              }};
}

// Availability is read from the current record alone; the reference record never brings a row into
// the listing.
bool PrefixShown(Scope s) { return On(s.cur.Psfix.availPrefix); }
bool SuffixShown(Scope s) { return On(s.cur.Psfix.availSuffix); }

#define FIELD TARNEL_REPORT_FIELD

// The switch and the characters of a side share one predicate, so they appear and vanish together.
// The characters are listed even while their transmission switch is off.
const ReportRow kPsfixRows[] = {
    {.label = Id(ids::kFmPrefixTrans),
     .rendering = R::OnOff,
     .field = FIELD(Psfix, prefixOn),
     .shown = PrefixShown},
    PsfixCellsRow<&PsfixValues::prefix>(ids::kFmPrefix, PrefixShown),
    {.label = Id(ids::kFmSuffixTrans),
     .rendering = R::OnOff,
     .field = FIELD(Psfix, suffixOn),
     .shown = SuffixShown},
    PsfixCellsRow<&PsfixValues::suffix>(ids::kFmSuffix, SuffixShown),
};

// Header and terminator: one item of either form.
using Cells4 = CHAR_CELL[4];
// Member pointers let one writer serve both forms. While the user field is above 0 the four cells
// hold the framing; otherwise the code does, and fixed turns that code into text.
struct FramingItem {
  int label;
  bool (*shown)(const SETTINGS&);
  int32_t HeadTermValues::*code;
  int32_t HeadTermValues::*user;
  Cells4 HeadTermValues::*cells;
  std::string (*fixed)(int code);
};

bool HeaderShown(const SETTINGS& s) { return On(s.Markdig.availHeader); }
bool TerminatorShown(const SETTINGS& s) { return On(s.Markdig.availTerminator); }

// Code 1 is STX; every other code, negative ones included, reads as NONE.
std::string SerialHeader(int code) { return LoadResString(code == 1 ? ids::kStx : kNoneText); }
// Codes 0 to 3 index the table, so 0 is ETX and 3 is CR+LF, and any code outside it reads as NONE.
// The keyboard form numbers differently: there 0 is NONE.
std::string SerialTerminator(int code) {
  static constexpr const char* kTexts[] = {"ETX", "CR", "LF", "CR+LF"};
  return code >= 0 && code < 4 ? kTexts[code] : LoadResString(kNoneText);
}
// The position in the list is the stored code, from 0 for NONE to 13 for the down arrow. Inserting
// or reordering entries would change the meaning of stored settings.
std::string KeyboardCode(int code) {
  static constexpr TextRef kKeys[] = {Id(kNoneText),
                                      Id(ids::kFmKbStx),
                                      Id(ids::kFmKbEtx),
                                      Id(ids::kFmKbCr),
                                      Id(ids::kFmKbLf),
                                      Id(ids::kFmKbCrLf),
                                      Id(ids::kFmKbTab),
                                      Id(ids::kFmKbEsc),
                                      Id(ids::kFmKbEnter),
                                      Id(ids::kFmKbRightCtrl),
                                      Id(ids::kFmKbLeftArrow),
                                      Id(ids::kFmKbUpArrow),
                                      Id(ids::kFmKbRightArrow),
                                      Id(ids::kFmKbDownArrow)};
  return ListText(kKeys, code);
}

// Header first, terminator second: ReportFramingItem picks entries by index 0 and 1, and
// ReportHeadTerm lists them in this order.
constexpr FramingItem kSerialItems[] = {
    {ids::kFmHeader, HeaderShown, &HeadTermValues::header, &HeadTermValues::headerUser,
     &HeadTermValues::headerChars, SerialHeader},
    {ids::kFmTerminator, TerminatorShown, &HeadTermValues::terminator,
     &HeadTermValues::terminatorUser, &HeadTermValues::terminatorChars, SerialTerminator},
};
// Same order as the serial table, for the same index. Both entries use KeyboardCode, since header
// and terminator share one code list here.
constexpr FramingItem kKeyboardItems[] = {
    {ids::kFmHeader, HeaderShown, &HeadTermValues::keyboardHeader,
     &HeadTermValues::keyboardHeaderUser, &HeadTermValues::keyboardHeaderChars, KeyboardCode},
    {ids::kFmTerminator, TerminatorShown, &HeadTermValues::keyboardTerminator,
     &HeadTermValues::keyboardTerminatorUser, &HeadTermValues::keyboardTerminatorChars,
     KeyboardCode},
};

// The adapter's host interface chooses the form: 2 (USB-COM) the serial one,
// 3 (USB-HID keyboard) the keyboard one where the reader's own link can carry
// keys; anything else lists no item.
std::span<const FramingItem> FramingItemsOf(const SETTINGS& s) {
  const int type = s.Head.interfaceType;
  switch (roles::AdapterHostInterface(s)) {
    case 2:
      return kSerialItems;
    case 3:
      // Interface type 2 is enough by itself, while type 0 also needs availKey. With type 1, for
      // example, nothing is listed even when availKey is set.
      if (type == 2 || (type == 0 && NonZero(s.Head.availKey))) return kKeyboardItems;
      return {};
    default:
      return {};
  }
}

// Writes one header or terminator and returns the y for the next line. When the item is not
// available or is skipped, y comes back unchanged, so no gap is left.
int WriteFramingItem(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y, const FramingItem& item, bool keyboard,
                     std::string_view name, std::span<const TextRef> keyboardTexts) {
  if (!item.shown(cur)) return y;
  const HeadTermValues& c = cur.HeadTerm;
  const HeadTermValues& r = ref.HeadTerm;
  // The serial form's mark follows the code first, the keyboard form's the
  // user switch first; either then the characters or the code.
  std::string mark = keyboard ? MarkIfChanged(c.*item.user, r.*item.user)
                              : MarkIfChanged(c.*item.code, r.*item.code);
  // Comparing two equal values yields the mark of an unchanged item, so this tells whether the
  // first test found a difference without knowing how a mark is written.
  const bool unchanged = mark == MarkIfChanged(0, 0);
  std::string value;
  // The current record alone decides between characters and code. When characters are shown, the
  // reference's cells are formatted as well for the comparison.
  if (c.*item.user > 0) {
    value = FormatCharCellsEnd255(report.Family(), cur, c.*item.cells, 4);
    if (unchanged)
      mark =
          MarkIfTextChanged(value, FormatCharCellsEnd255(report.Family(), ref, r.*item.cells, 4));
  } else {
    // A caller's own key texts replace KeyboardCode's list. An empty span falls back to it, and
    // the serial form ignores the span altogether.
    value = keyboard && !keyboardTexts.empty() ? ListText(keyboardTexts, c.*item.code)
                                               : item.fixed(c.*item.code);
    // The serial form has already compared the codes above. In the keyboard form only the user
    // switch was compared, so with the switch at 0 in both records and codes 3 and 4, this line is
    // what marks the item.
    if (unchanged && keyboard) mark = MarkIfChanged(c.*item.code, r.*item.code);
  }
  // The mark must be final before this call, because the decision to skip the item rests on it.
  if (report.SkipsItem(mark, context)) return y;
  // The name stands between the mark and the item's label; ReportHeadTerm passes it empty.
  return report.ReportItem(mark + std::string(name) + LoadResString(item.label), value, x, y,
                           context);
}

const ReportRow kAntinoiseRows[] = {
    {.label = Id(kUsbAntinoiseText),
     .rendering = R::Hook,
     .field = FIELD(SpUsb, antinoise),
     .hook =
         [](Scope s, int value) {
           static constexpr TextRef kOffOn[] = {Id(ids::kRepDisabled), Id(ids::kRepEnabled)};
           // A change field of 0 hides the stored antinoise value behind the "do not change" text,
           // whatever that value is.
           if (s.cur.SpUsb.antinoiseChange == 0) return LoadResString(ids::kRepBtDoNotChange);
           return ListText(kOffOn, value);
         },
     .shown =
         [](Scope s) { return s.flags.secretMode && NonZero(s.cur.SpUsb.availSpusbSimplemode); },
     // "Do not change" is what the reader keeps: never a change.
     .markHook =
         [](Scope s) {
           if (s.cur.SpUsb.antinoiseChange == 0) return MarkIfChanged(0, 0);
           return MarkIfChanged(s.cur.SpUsb.antinoise, s.ref.SpUsb.antinoise);
         }},
    {.label = Id(ids::kFmSpecificInterface),
     .rendering = R::Hook,
     .field = FIELD(SpUsb, specificInterface),
     .hook =
         [](Scope s, int value) {
           // The stored value is the position in this list, so the order is fixed by the record.
           static constexpr TextRef kInterfaces[] = {
               Id(ids::kFmIfMaker), Id(ids::kFmIfNec),     Id(ids::kFmIfTec1), Id(ids::kFmIfTec2),
               Id(ids::kFmIfTec3),  Id(kBluetoothSdkText), Id(ids::kFmComment)};
           // Only value 5, the Bluetooth SDK entry, depends on the model: without availSpifT4 the
           // label is listed with an empty value.
           if (value == 5 && !On(s.cur.SpUsb.availSpifT4)) return std::string();
           return ListText(kInterfaces, value);
         },
     .shown = [](Scope s) { return NonZero(s.cur.SpUsb.availSpif); }},
};

// The record holds the position, not the delay: code 3 prints 50.
constexpr TextRef kDelays[] = {Lit("0"),   Lit("10"),  Lit("20"),  Lit("50"),
                               Lit("100"), Lit("500"), Lit("1000")};
constexpr TextRef kSeparators[] = {Id(kNoneText), Lit("LF"), Lit(",")};

// None of these rows has a shown predicate, so the model does not narrow the list. The last label
// is built at run time, because it names the sound device, or the beeper when no device name is
// set.
const ReportRow kTecRows[] = {
    {Id(ids::kFmBeforeHandling), R::OnOff, FIELD(Tec, beforeHandling)},
    {Id(ids::kFmDelayValue), R::List, FIELD(Tec, delay), {}, kDelays},
    {Id(ids::kFmSeparateChar), R::List, FIELD(Tec, separator), {}, kSeparators},
    {.rendering = R::OnOff,
     .field = FIELD(Tec, sameLabelSound),
     .labelHook =
         [](Scope s) {
           return FillPlaceholder(
               LoadResString(ids::kFmSameLabelSound),
               s.flags.soundDevice.empty() ? LoadResString(ids::kBeeper) : s.flags.soundDevice);
         }},
};

}  // namespace

int ReportPrefixSuffix(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  // Stops before the heading when neither side is available, since both row predicates would then
  // hide everything below it.
  if (!On(cur.Psfix.availPrefix) && !On(cur.Psfix.availSuffix)) return y;
  y = report.ReportLine(LoadResString(10127), x, y, context);
  return report.ReportRows(kPsfixRows, cur, ref, context, x, y);
}

// Only the adapter's serial and keyboard sides list their framing: on any
// other host interface, as without either key, not even the heading stands.
int ReportHeadTerm(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  // Taken from the same host interface that FramingItemsOf switches on, so the mark rule always
  // fits the table. For any value but 2 and 3 the table is empty and the flag has no effect.
  const bool keyboard = roles::AdapterHostInterface(cur) == 3;
  return report.ReportUnder(LoadResString(11035), x, y, context, [&](int at) {
    // Each item starts at the y the one before it returned, so hidden items close up.
    for (const FramingItem& item : FramingItemsOf(cur))
      at = WriteFramingItem(report, cur, ref, context, x, at, item, keyboard, {}, {});
    return at;
  });
}

// The caller names the form and the side, so the host interface is not consulted here. The item's
// own availability is still checked in WriteFramingItem.
int ReportFramingItem(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y, bool keyboard, bool terminator,
                      std::string_view name, std::span<const TextRef> keyboardTexts) {
  const FramingItem& item = (keyboard ? kKeyboardItems : kSerialItems)[terminator ? 1 : 0];
  return WriteFramingItem(report, cur, ref, context, x, y, item, keyboard, name, keyboardTexts);
}

int ReportUsbAntinoise(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                       ReportContext& context, int x, int y) {
  // These are the same two conditions as the shown predicates of kAntinoiseRows. They must be
  // changed together, or the heading could stand without a row that may be shown under it.
  const bool simple = report.Flags().secretMode && NonZero(cur.SpUsb.availSpusbSimplemode);
  if (!simple && !NonZero(cur.SpUsb.availSpif)) return y;
  y = report.ReportLine(LoadResString(kUsbAntinoiseText), x, y, context);
  return report.ReportRows(kAntinoiseRows, cur, ref, context, x, y);
}

// There is no availability check here: the heading is written on each call, so the caller decides
// whether the group belongs in the report.
int ReportTecOnly(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                  ReportContext& context, int x, int y) {
  y = report.ReportLine(LoadResString(11744), x, y, context);
  return report.ReportRows(kTecRows, cur, ref, context, x, y);
}

}  // namespace tarnel
