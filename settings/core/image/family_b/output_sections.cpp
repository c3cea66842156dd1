// Family B's data-output and data-comparison sections.
#include <span>

#include "settings/core/image/data_format_rows.h"
#include "settings/core/image/family_a/family_a_sections.h"
#include "settings/core/image/family_b/family_b_sections.h"
#include "settings/core/image/group_converters.h"
#include "settings/core/image/keyboard_form_rows.h"

#define F TARNEL_FIELD

namespace tarnel {
namespace {

using Rows = std::span<const Row>;

// --- data output ------------------------------------------------------------------

// Over a Bluetooth link the keyboard header and terminator travel in byte 37
// with their user characters at 768-775.
constexpr LibraryGateFn kBluetoothLink = [](const SETTINGS&, const SETTINGS& lib) {
  return lib.Head.interfaceType == 2;
};
constexpr RunGateFn kOverBluetooth = [](const CodecRun& run) {
  return kBluetoothLink(run.s, run.library());
};
const Row kBluetoothHeadTermRows[] = {
    KeyboardNibble(0).whenRun(kOverBluetooth),
    KeyboardNibble(1).whenRun(kOverBluetooth),
    KeyboardChars(0, 768).whenRun(kOverBluetooth),
    KeyboardChars(1, 772).whenRun(kOverBluetooth),
};

// Family B's marks: family A's layout without the rMQR slot.
constexpr int kMarkSlotsB = 56;
const CodeMarkLayout& MarkLayoutB() {
  static const CodeMarkLayout layout = [] {
    CodeMarkLayout l = kCodeMarkLayoutA;
    l.slots = kMarkSlotsB;
    return l;
  }();
  return layout;
}
void MarkTableRow(CodecRun& run, const Row&) { ConvertCodeMarkTable(run, MarkLayoutB()); }
void OwnMarkTable(uint8_t* owned, int size, const ParamImageEnv&) {
  OwnCodeMarkBytes(MarkLayoutB(), owned, size);
}
const Row kMarkTableRows[] = {Custom(512, 0, MarkTableRow, F(Markdig.codeMarks[0].code))
                                  .owning(OwnMarkTable)
                                  .when(TARNEL_IS1(Markdig.availUserselect))};

// Row 4 of family A's header, terminator and mark rows is its mark table.
constexpr int kMarkRowA = 4;

// --- data comparison --------------------------------------------------------------

// Mode 0 off, 1 on, 2 on with the second mode (byte 58 bits 0x60). Modes 0
// and 1 clear the second-mode bits, or a former mode 2 would read back.
void CompareModeRow(CodecRun& run, const Row&) {
  int32_t& mode = run.s.Datacmp.mode;
  if (run.writing()) {
    ImgPut(run, 58, 0x60, mode == 2 ? 1 : 0);
    ImgPut(run, 58, 0x18, mode == 1 || mode == 2 ? 1 : 0);
    return;
  }
  if (!run.at(58)) return;
  mode = ImgGet(run, 58, 0x18) == 1 ? (ImgGet(run, 58, 0x60) == 1 ? 2 : 1) : 0;
}
void OwnSecondModeBits(uint8_t* owned, int size, const ParamImageEnv&) {
  if (58 < size) owned[58] |= 0x60;
}
const Row kCompareModeRows[] = {
    Custom(58, 0x18, CompareModeRow, F(Datacmp.mode)).owning(OwnSecondModeBits).domain(0, 2)};

}  // namespace

// Prefix and suffix, serial header and terminator, the Bluetooth header and
// terminator, marks and the rest of family A's data format.
const Converter& ConvertBDataOutput() {
  static const Rows headTermMarks = kHeadTermMarkRowsA;
  static const Rows parts[] = {kConvertPrefixSuffix.rows,
                               headTermMarks.first(kMarkRowA),
                               kBluetoothHeadTermRows,
                               kMarkTableRows,
                               headTermMarks.subspan(kMarkRowA + 1),
                               kConvertFmtStacked.rows,
                               kConvertGtin.rows,
                               kConvertCodeInfo.rows};
  static const Converter conv{"ConvertDataOutputB", {}, parts};
  return conv;
}

// Family A's comparison rows with family B's mode row (family A's first).
const Converter& ConvertBDataCompare() {
  static const Rows parts[] = {kCompareModeRows, kConvertAReadingControl.rows.subspan(1)};
  static const Converter conv{"ConvertDataCompareB", {}, parts};
  return conv;
}

}  // namespace tarnel
