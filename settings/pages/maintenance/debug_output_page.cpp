// Debug information output page (a maintenance page): which decoding details
// the reader appends to its output. The code position is the same setting
// as on the code information page.
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Describes a page of five on/off settings, each built from the same three parts: a group box with
// two radios in the control list, a Radios binding to a DebuginfOut field, and a gate on that
// field's own avail flag. The parts are joined only by control ids, so a change to an id has to be
// made in all three places. Since each group has its own gate, a model can offer some of the
// details without the others.
const PageDeclaration& DebugOutputPage() {
  using D = DebuginfOutValues;
  using A = DebuginfOutAvail;
  // These are caption text ids, not control ids; every radio pair lists the off radio first, in
  // the layout and in its binding.
  constexpr int kOff = 10221, kOn = 10222;
  // Built once, on the first call. Fields and flags are paired by position in the design, not by
  // equal names: errorCorrections goes with availErrcrrctnum, errorNumber with availErrno and
  // idCode with availRecogcode. The ids also skip 1009, so the second pair is 1008 and 1010.
  static const PageDeclaration page{
      .id = PageId::DebuginfOut,
      .className = "CFrameDebuginfOut",
      .dialogId = 190,
      .treeTextId = 10635,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1163, ControlKind::GroupBox, 10636, 0, 0, 220, 26},
                   {1006, ControlKind::Radio, kOff, 9, 11, 90, 10},
                   {1007, ControlKind::Radio, kOn, 110, 11, 90, 10},
                   {1242, ControlKind::GroupBox, 10637, 0, 30, 220, 26},
                   {1008, ControlKind::Radio, kOff, 9, 41, 90, 10},
                   {1010, ControlKind::Radio, kOn, 110, 41, 90, 10},
                   {1243, ControlKind::GroupBox, 10638, 0, 60, 220, 26},
                   {1011, ControlKind::Radio, kOff, 9, 71, 90, 10},
                   {1012, ControlKind::Radio, kOn, 110, 71, 90, 10},
                   {1244, ControlKind::GroupBox, 10639, 0, 90, 220, 26},
                   {1013, ControlKind::Radio, kOff, 9, 101, 90, 10},
                   {1014, ControlKind::Radio, kOn, 110, 101, 90, 10},
                   {1245, ControlKind::GroupBox, 10640, 0, 120, 220, 26},
                   {1015, ControlKind::Radio, kOff, 9, 131, 90, 10},
                   {1016, ControlKind::Radio, kOn, 110, 131, 90, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1006, 1007}, Field<&SETTINGS::DebuginfOut, &D::codePosition>()),
           Radios({1008, 1010}, Field<&SETTINGS::DebuginfOut, &D::codeInfo>()),
           Radios({1011, 1012}, Field<&SETTINGS::DebuginfOut, &D::errorCorrections>()),
           Radios({1013, 1014}, Field<&SETTINGS::DebuginfOut, &D::errorNumber>()),
           Radios({1015, 1016}, Field<&SETTINGS::DebuginfOut, &D::idCode>()),
           Gate({1163, 1006, 1007}, WhenAvail({Avail<&SETTINGS::DebuginfOut, &A::availCodepos>()})),
           Gate({1242, 1008, 1010}, WhenAvail({Avail<&SETTINGS::DebuginfOut, &A::availCodeinf>()})),
           Gate({1243, 1011, 1012},
                WhenAvail({Avail<&SETTINGS::DebuginfOut, &A::availErrcrrctnum>()})),
           Gate({1244, 1013, 1014}, WhenAvail({Avail<&SETTINGS::DebuginfOut, &A::availErrno>()})),
           Gate({1245, 1015, 1016},
                WhenAvail({Avail<&SETTINGS::DebuginfOut, &A::availRecogcode>()}))},
  };
  return page;
}

}  // namespace tarnel
