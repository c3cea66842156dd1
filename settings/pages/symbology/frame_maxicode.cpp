/*
 * Describes the MaxiCode dialog as data, with one pair of radios bound to one record field, and
 * the constructor in the header passes that description to FramePage.
 */
#include "settings/pages/symbology/frame_maxicode.h"

namespace tarnel {

const PageSpec& CFrameMaxiCode::Declaration() {
  // Static, so that the returned reference stays valid and all instances share it. The three
  // reading controls depend on a single availability flag, and the code type comes from the class
  // constant.
  static const PageSpec spec{
      .pageIndex = kPageIndex,
      .className = "CFrameMaxiCode",
      .dialogId = 175,
      .widthDu = 339,
      .heightDu = 263,
      .controls = {{ctl::kReadingGroup, ControlKind::GroupBox, 10216, 0, 0, 119, 34},
                   {ctl::kDisabled, ControlKind::Radio, 10221, 9, 10, 61, 10},
                   {ctl::kEnabled, ControlKind::Radio, 10222, 9, 21, 47, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .radios = {{{ctl::kDisabled, ctl::kEnabled},
                  Field<&SETTINGS::MaxiCode, &MaxiCodeValues::read>()}},
      .avail = {{{ctl::kReadingGroup, ctl::kDisabled, ctl::kEnabled},
                 {Avail<&SETTINGS::MaxiCode, &MaxiCodeAvail::availRead>()}}},
      .readings = {{ctl::kDisabled, ctl::kEnabled, kCodeType,
                    Field<&SETTINGS::MaxiCode, &MaxiCodeValues::read>()}},
  };
  return spec;
}

}  // namespace tarnel
