// The communications adapter's categories: its RS-232C line, USB-COM,
// Bluetooth link and header/terminator conversion, each under the adapter's
// name.
#include "settings/core/record/char_cell_text.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using R = Rendering;

#define FIELD TARNEL_REPORT_FIELD

// First half of every heading AdapterHeading builds.
constexpr int kAdapterName = 10977;

// Wraps an array of C strings as text references at compile time, so the shared line lists can
// fill the same row member as tables of Id entries. The size N is deduced from the source array,
// so the result has one entry per source text, in the same order.
template <size_t N>
constexpr std::array<TextRef, N> Literals(const std::array<const char*, N>& texts) {
  std::array<TextRef, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = Lit(texts[i]);
  return out;
}

// A List row picks its text by the stored index, so the order of the entries has to follow the
// stored values.
constexpr auto kSpeeds = Literals(kBaudRates9);
// The adapter stores odd before even.
constexpr TextRef kParities[] = {Id(10145), Id(10147), Id(10146)};
constexpr auto kDataBits = Literals(kLineDataBits);
constexpr auto kStopBits = Literals(kLineStopBits);
constexpr TextRef kCts[] = {Id(10223), Id(10224)};
constexpr TextRef kOffOn[] = {Id(10034), Id(10033)};
// The stored roles start at 1, so they are paired with their texts instead of being looked up by
// position.
constexpr CodedText kRoles[] = {{1, Id(10954)}, {2, Id(10955)}};
// Stored inverted: 0 while the adapter talks to the series.
constexpr TextRef kSeriesComm[] = {Id(10224), Id(10223)};

// AdapterHeading(10110), for example, gives the text of 10977, then " - ", then the text of 10110.
std::string AdapterHeading(int own) { return TextOf(Id(kAdapterName)) + " - " + TextOf(Id(own)); }

// In this positional form the empty braces fill the member between the field and the list; without
// them the list would initialize the wrong member.
const ReportRow kSerialRows[] = {
    {Id(10134), R::List, FIELD(UoSerial, baudIndex), {}, kSpeeds},
    {Id(10135), R::List, FIELD(UoSerial, parityIndex), {}, kParities},
    {Id(10136), R::List, FIELD(UoSerial, dataBitsIndex), {}, kDataBits},
    {Id(10137), R::List, FIELD(UoSerial, stopBitsIndex), {}, kStopBits},
    {Id(10475), R::List, FIELD(UoSerial, ctsMonitoring), {}, kCts},
};

// Same label and texts as the last RS-232C row, but read from the USB-COM record, which holds its
// own setting.
const ReportRow kUsbSerialRows[] = {
    {Id(10475), R::List, FIELD(UoUsbserial, ctsMonitoring), {}, kCts},
};

// The role row has no condition, while the other three depend on an availability flag in the
// current record; the reference record has no say in whether they are listed. Designated
// initializers let a row skip members, but those it names must stay in the order ReportRow
// declares them.
const ReportRow kBluetoothRows[] = {
    {.label = Id(10256),
     .rendering = R::Coded,
     .field = FIELD(UoBluetooth, linkRole),
     .coded = kRoles},
    {.label = Id(11118),
     .rendering = R::List,
     .field = FIELD(UoBluetooth, splitPackets),
     .list = kOffOn,
     .shown = [](Scope s) { return On(s.cur.UoBluetooth.availBluetoothRecPacket); }},
    {.label = Id(11111),
     .rendering = R::List,
     .field = FIELD(UoBluetooth, clearBufferOnBreak),
     .list = kCts,
     .shown = [](Scope s) { return On(s.cur.UoBluetooth.availBluetoothBuffClear); }},
    {.label = Id(11120),
     .rendering = R::List,
     .field = FIELD(UoBluetooth, seriesCommOff),
     .list = kSeriesComm,
     .shown = [](Scope s) { return On(s.cur.UoBluetooth.availBluetoothCommRv41); }},
};

// The searched character (one cell) and its replacement (four cells, ended
// by 255), each marked by its text.
template <bool Header>
const CHAR_CELL* LeadOf(const SETTINGS& s) {
  // The lead is a single cell, so its address is returned to give the same pointer form as
  // CharsOf. A caller may read one cell from it, no more.
  return Header ? &s.UoHeadTerm.headerLead : &s.UoHeadTerm.terminatorLead;
}
template <bool Header>
const CHAR_CELL* CharsOf(const SETTINGS& s) {
  // The array decays to a pointer and loses its length, so the count of 4 in ReplaceText has to
  // agree with the record. The pointer is good for as long as the record it points into.
  return Header ? s.UoHeadTerm.headerChars : s.UoHeadTerm.terminatorChars;
}
template <bool Header>
std::string SearchText(Scope s, const SETTINGS& r) {
  // The record is a separate argument, not taken from the scope, so that the mark hook can format
  // the current and the reference record in the same way.
  return FormatCharCells(s.family, r, LeadOf<Header>(r), 1);
}
template <bool Header>
std::string ReplaceText(Scope s, const SETTINGS& r) {
  // The replacement may be shorter than its four cells, hence the formatter that ends at 255, with
  // 4 as the limit.
  return FormatCharCellsEnd255(s.family, r, CharsOf<Header>(r), 4);
}
template <bool Header>
bool ConversionOn(Scope s) {
  // Looks at the current record alone. When conversion has been switched off since the reference,
  // the search and replacement rows disappear and the change shows in the switch's own row.
  return (Header ? s.cur.UoHeadTerm.headerOn : s.cur.UoHeadTerm.terminatorOn) != 0;
}

// Builds one of four rows: header or terminator, search or replacement. The text comes from
// several cells and not from one field, so the row names no field and brings its own text and
// change mark. The lambdas capture nothing; what distinguishes the rows is fixed by the template
// arguments.
template <bool Header, bool Search>
ReportRow CellsRow() {
  // The label joins two texts: CellsRow<true, false>() reads as the text of 10138, a blank and the
  // text of 10990.
  constexpr int kPart = Header ? 10138 : 10139;
  return ReportRow{
      .rendering = R::Hook,
      .hook =
          [](Scope s, int) {
            return Search ? SearchText<Header>(s, s.cur) : ReplaceText<Header>(s, s.cur);
          },
      .shown = ConversionOn<Header>,
      .labelHook =
          [](Scope) { return TextOf(Id(kPart)) + " " + TextOf(Id(Search ? 10989 : 10990)); },
      .markHook =
          [](Scope s) {
            // Compares the formatted texts, not the raw cells, so a difference that does not reach
            // the text leaves the row unmarked.
            return Search ? MarkIfTextChanged(SearchText<Header>(s, s.cur),
                                              SearchText<Header>(s, s.ref))
                          : MarkIfTextChanged(ReplaceText<Header>(s, s.cur),
                                              ReplaceText<Header>(s, s.ref));
          },
  };
}

// Each switch comes directly before the two rows that depend on it.
const ReportRow kHeadTermRows[] = {
    {Id(10991), R::List, FIELD(UoHeadTerm, headerOn), {}, kOffOn},
    CellsRow<true, true>(),
    CellsRow<true, false>(),
    {Id(10992), R::List, FIELD(UoHeadTerm, terminatorOn), {}, kOffOn},
    CellsRow<false, true>(),
    CellsRow<false, false>(),
};

}  // namespace

// The item count is taken after the heading and before the rows, so that ReportNotChanged can tell
// whether the rows wrote anything. Each step returns the y at which the next one starts.
int ReportHeadedRows(SettingsReport& report, std::string_view heading,
                     std::span<const ReportRow> rows, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  y = report.ReportLine(heading, x, y, context);
  const int items = report.ItemsWritten();
  y = report.ReportRows(rows, cur, ref, context, x, y);
  return report.ReportNotChanged(items, x, y, context);
}

int ReportUoSerial(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                   ReportContext& context, int x, int y) {
  // The heading is a temporary string passed as a view; it lives until the whole call has
  // returned, which is as long as the view is needed here.
  return ReportHeadedRows(report, AdapterHeading(10110), kSerialRows, cur, ref, context, x, y);
}

int ReportUoUsbserial(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, AdapterHeading(10111), kUsbSerialRows, cur, ref, context, x, y);
}

int ReportUoBluetooth(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                      ReportContext& context, int x, int y) {
  return ReportHeadedRows(report, AdapterHeading(10962), kBluetoothRows, cur, ref, context, x, y);
}

int ReportUoHeadTerm(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                     ReportContext& context, int x, int y) {
  // ReportDataOutput uses text 11035 as a heading too; the adapter's name in front tells the two
  // sections apart.
  return ReportHeadedRows(report, AdapterHeading(11035), kHeadTermRows, cur, ref, context, x, y);
}

int ReportUoUsbKeyboard(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                        ReportContext& context, int x, int y) {
  // No heading is written here, so ReportHeadedRows does not fit: the count is taken before the
  // shared charger form runs, and the check follows it.
  const int items = report.ItemsWritten();
  y = ReportChargerUsbKeyboardRows(ChargerKeyboardRowsA(), report, cur, ref, context, x, y);
  return report.ReportNotChanged(items, x, y, context);
}

}  // namespace tarnel
