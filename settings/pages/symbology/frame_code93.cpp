/*
 * Describes the Code 93 dialog as data for FramePage: the controls with their positions, the
 * record fields behind them, their limits and the flags that make them available. The constructor
 * in the header passes the result of Declaration to the base class, so each instance of the page
 * works from the one shared description. Entries in the different lists refer to each other only
 * by control id.
 */
#include "settings/pages/symbology/frame_code93.h"

namespace tarnel {

const PageSpec& CFrameCode93::Declaration() {
  // Used for the radios and again for the reading row, which must follow the same field.
  constexpr auto kRead = Field<&SETTINGS::Code93, &Code93Values::read>();
  constexpr auto kMin = Field<&SETTINGS::Code93, &Code93Values::minDigits>();
  constexpr auto kMax = Field<&SETTINGS::Code93, &Code93Values::maxDigits>();
  // Each flag governs its own label and box, while the surrounding group and the note list both
  // flags.
  constexpr auto kAvailMin = Avail<&SETTINGS::Code93, &Code93Avail::availReadDigitMin>();
  constexpr auto kAvailMax = Avail<&SETTINGS::Code93, &Code93Avail::availReadDigitMax>();
  // The limits of 1 to 99 are given for each box on its own; the digitPairs entry is what links
  // minimum and maximum. Code93Page repeats these positions and limits, so the two have to be kept
  // in step.
  static const PageSpec spec{
      .pageIndex = kPageIndex,
      .className = "CFrameCode93",
      .dialogId = 155,
      .widthDu = 325,
      .heightDu = 311,
      .controls = {{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 119, 34},
                   {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 61, 10},
                   {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 47, 10},
                   {ctl::kLengthGroup, ControlKind::GroupBox, 10220, 124, 0, 174, 81},
                   {ctl::kMinLabel, ControlKind::Static, 10227, 133, 15, 125, 8},
                   {ctl::kMinDigits, ControlKind::NumberBox, 0, 263, 13, 24, 12, 2},
                   {ctl::kMaxLabel, ControlKind::Static, 10228, 133, 32, 125, 8},
                   {ctl::kMaxDigits, ControlKind::NumberBox, 0, 263, 29, 24, 12, 2},
                   {ctl::kNoteStatic, ControlKind::Static, 10401, 134, 50, 151, 24},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 315, 40}},
      .radios = {{{ctl::kDisabled, ctl::kEnabled}, kRead}},
      .numbers = {{ctl::kMinDigits, kMin, 1, 99}, {ctl::kMaxDigits, kMax, 1, 99}},
      .digitPairs = {{ctl::kMinDigits, ctl::kMaxDigits}},
      .avail = {{{ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 {Avail<&SETTINGS::Code93, &Code93Avail::availRead>()}},
                {{ctl::kMinLabel, ctl::kMinDigits}, {kAvailMin}},
                {{ctl::kMaxLabel, ctl::kMaxDigits}, {kAvailMax}},
                {{ctl::kLengthGroup, ctl::kNoteStatic}, {kAvailMin, kAvailMax}}},
      .readings = {{ctl::kDisabled, ctl::kEnabled, kCodeType, kRead, 0, true}},
  };
  return spec;
}

}  // namespace tarnel
