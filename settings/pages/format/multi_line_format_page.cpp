// Multi-line output format page: how the lines of a multi-line reading are
// joined, whether every line is needed and whether their order is checked.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the declaration once and returns the same object on each call. The third format radio,
// 1238, depends on two availability bytes: its gate hides it unless both the format and its own
// byte are on, while the other two need the format byte alone. The line condition and order groups
// each carry two gates with the same key, one in the default mode and one that hides.
const PageDeclaration& MultiLineFormatPage() {
  using V = FmtstackedValues;
  using A = FmtstackedAvail;
  // Shared by the format radios and the note loaded with the page, so both follow the same field.
  constexpr auto kFormat = Field<&SETTINGS::Fmtstacked, &V::outputFormat>();
  // The LoadIf condition further down spells out this same byte by hand; a change to one must be
  // made to the other, or the note would load under a different condition than the radios.
  constexpr auto kFormatKey = Avail<&SETTINGS::Fmtstacked, &A::availStformat>();
  // Used by both gates of the line condition group, so that they switch together.
  constexpr auto kMethodKey = Avail<&SETTINGS::Fmtstacked, &A::availStmethod>();
  // Likewise shared by both gates of the order group.
  constexpr auto kOrderKey = Avail<&SETTINGS::Fmtstacked, &A::availStchkorder>();
  static const PageDeclaration page{
      .id = PageId::Fmtstacked,
      .className = "CFrameFmtstacked",
      .dialogId = 199,
      .treeTextId = 10757,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1141, ControlKind::GroupBox, 10441, 0, 0, 200, 50},
                   {1079, ControlKind::Radio, 10442, 9, 11, 150, 10},
                   {1080, ControlKind::Radio, 10443, 9, 23, 150, 10},
                   {1238, ControlKind::Radio, 10335, 9, 35, 150, 10},
                   {1145, ControlKind::GroupBox, 10752, 0, 54, 200, 38},
                   {1239, ControlKind::Radio, 10753, 9, 65, 150, 10},
                   {1240, ControlKind::Radio, 10754, 9, 77, 150, 10},
                   {1241, ControlKind::GroupBox, 10758, 0, 96, 200, 26},
                   {1242, ControlKind::Radio, 10221, 9, 107, 80, 10},
                   {1243, ControlKind::Radio, 10222, 100, 107, 80, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1079, 1080, 1238}, kFormat),
                   Radios({1239, 1240}, Field<&SETTINGS::Fmtstacked, &V::lineCondition>()),
                   Radios({1242, 1243}, Field<&SETTINGS::Fmtstacked, &V::checkOrder>()),
                   Gate({1141, 1079, 1080}, WhenAvail({kFormatKey})),
                   Gate({1238},
                        AllOf({WhenAvail({kFormatKey}),
                               WhenAvail({Avail<&SETTINGS::Fmtstacked, &A::availStformatcode>()})}),
                        GateMode::Hide),
                   Gate({1145, 1239, 1240}, WhenAvail({kMethodKey})),
                   Gate({1145, 1239, 1240}, WhenAvail({kMethodKey}), GateMode::Hide),
                   Gate({1241, 1242, 1243}, WhenAvail({kOrderKey})),
                   Gate({1241, 1242, 1243}, WhenAvail({kOrderKey}), GateMode::Hide),
                   LoadIf([](const SETTINGS& s) { return s.Fmtstacked.availStformat != 0; },
                          LoadNote(kFormat, {11242, 11243}, 0)),
                   Note(1079, 11242), Note(1080, 11243)},
  };
  return page;
}

}  // namespace tarnel
