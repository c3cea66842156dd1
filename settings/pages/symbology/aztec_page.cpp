// Aztec page: full-range and compact symbols are one code type read in two
// sizes, each with a readable layer range; runes are read on their own.
#include "settings/pages/framework/bindings/digit_pair.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/bindings/reading.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/symbology/group_refs.h"

namespace tarnel {

// Builds one page for three separately stored reading choices, two of which also have a smallest
// and a largest layer count. Each radio pair and each number pair has its own fields, and five
// gates hide blocks by five different flags, so a layer block can disappear while its reading
// radios stay. SiblingReadings joins the full and compact pairs under one code type; runes stay
// outside it but still count among the icon's fields.
const PageDeclaration& AztecPage() {
  using G = GroupRefs<&SETTINGS::Aztec>;
  // Used in the icon list, the radio pair and the SiblingReadings entry, as is kCompact. All three
  // places must name the same field, or the icon and the sibling handling would follow a different
  // setting from the one the radios edit.
  constexpr auto kFull = G::Field<&AztecValues::readFull>();
  constexpr auto kCompact = G::Field<&AztecValues::readCompact>();
  // This flag and kCompactRead each serve twice: they hide the radio pair and go into its
  // SiblingReadings entry, so both places judge availability alike.
  constexpr auto kFullRead = G::Avail<&AztecAvail::availFullRead>();
  constexpr auto kCompactRead = G::Avail<&AztecAvail::availCompactRead>();
  // Passed once, ahead of both sibling entries, because the two sizes share it. Readings on the
  // Codabar page takes the code type inside each entry instead.
  constexpr int kCodeType = 6;
  // The off radio is given before the on radio in each Radios call on this page. No value list is
  // passed, so that order is all that tells the two apart.
  constexpr int kFullGroup = 1349, kFullOff = 1359, kFullOn = 1360;
  constexpr int kCompactGroup = 1350, kCompactOff = 1361, kCompactOn = 1362;
  // Runes have no layer range, so this block needs only its radio pair and one gate.
  constexpr int kRunesGroup = 1363, kRunesOff = 1364, kRunesOn = 1365;
  // The labels are controls of their own, so the gate has to list them along with the boxes; a
  // label left out would remain on screen beside nothing.
  constexpr int kFullLayers = 1351, kFullMinLabel = 1353, kFullMaxLabel = 1354;
  // Full-range symbols have 1 to 32 layers, and these boxes are declared with a final 2, which
  // fits the two digits of 32.
  constexpr int kFullMin = 1355, kFullMax = 1356;
  constexpr int kCompactLayers = 1352, kCompactMinLabel = 1366, kCompactMaxLabel = 1367;
  // Compact symbols stop at 4 layers, so the boxes are declared with a final 1. A limit above 9
  // would need that number changed as well as the DigitPair range.
  constexpr int kCompactMin = 1357, kCompactMax = 1358;
  static const PageDeclaration page{
      .id = PageId::Aztec,
      .className = "CFrameAztec",
      .dialogId = 244,
      .treeTextId = 11548,
      .validate = CheckKind::Own,
      .checkDefault = CheckKind::AlwaysTrue,
      .icon = {{kFull, kCompact, G::Field<&AztecValues::readRunes>()}},
      .widthDu = 345,
      .heightDu = 263,
      .controls = {{kFullGroup, ControlKind::GroupBox, 11549, 0, 0, 130, 34},
                   {kFullOff, ControlKind::Radio, 10221, 9, 10, 80, 10},
                   {kFullOn, ControlKind::Radio, 10222, 9, 21, 80, 10},
                   {kCompactGroup, ControlKind::GroupBox, 11550, 0, 51, 130, 34},
                   {kCompactOff, ControlKind::Radio, 10221, 9, 61, 80, 10},
                   {kCompactOn, ControlKind::Radio, 10222, 9, 72, 80, 10},
                   {kRunesGroup, ControlKind::GroupBox, 11551, 0, 102, 130, 34},
                   {kRunesOff, ControlKind::Radio, 10221, 9, 112, 80, 10},
                   {kRunesOn, ControlKind::Radio, 10222, 9, 123, 80, 10},
                   {kFullLayers, ControlKind::GroupBox, 11556, 136, 0, 204, 46},
                   {kFullMinLabel, ControlKind::Static, 11552, 144, 15, 160, 8},
                   {kFullMin, ControlKind::NumberBox, 0, 308, 13, 24, 12, 2},
                   {kFullMaxLabel, ControlKind::Static, 11553, 144, 30, 160, 8},
                   {kFullMax, ControlKind::NumberBox, 0, 308, 28, 24, 12, 2},
                   {kCompactLayers, ControlKind::GroupBox, 11557, 136, 51, 204, 46},
                   {kCompactMinLabel, ControlKind::Static, 11554, 144, 66, 160, 8},
                   {kCompactMin, ControlKind::NumberBox, 0, 308, 64, 24, 12, 1},
                   {kCompactMaxLabel, ControlKind::Static, 11555, 144, 81, 160, 8},
                   {kCompactMax, ControlKind::NumberBox, 0, 308, 79, 24, 12, 1},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({kFullOff, kFullOn}, kFull), Radios({kCompactOff, kCompactOn}, kCompact),
                   Radios({kRunesOff, kRunesOn}, G::Field<&AztecValues::readRunes>()),
                   DigitPair({kFullMin, kFullMax, G::Field<&AztecValues::fullMinLayer>(),
                              G::Field<&AztecValues::fullMaxLayer>(), 1, 32}),
                   DigitPair({kCompactMin, kCompactMax, G::Field<&AztecValues::compactMinLayer>(),
                              G::Field<&AztecValues::compactMaxLayer>(), 1, 4}),
                   Gate({kFullGroup, kFullOff, kFullOn}, WhenAvail({kFullRead}), GateMode::Hide),
                   Gate({kFullLayers, kFullMinLabel, kFullMaxLabel, kFullMin, kFullMax},
                        WhenAvail({G::Avail<&AztecAvail::availFullVer>()}), GateMode::Hide),
                   Gate({kCompactGroup, kCompactOff, kCompactOn}, WhenAvail({kCompactRead}),
                        GateMode::Hide),
                   Gate({kCompactLayers, kCompactMinLabel, kCompactMaxLabel, kCompactMin,
                         kCompactMax},
                        WhenAvail({G::Avail<&AztecAvail::availCompactVer>()}), GateMode::Hide),
                   Gate({kRunesGroup, kRunesOff, kRunesOn},
                        WhenAvail({G::Avail<&AztecAvail::availRunesRead>()}), GateMode::Hide),
                   SiblingReadings(kCodeType,
                                   {{kFullOff, kFullOn, kFull, kFullRead},
                                    {kCompactOff, kCompactOn, kCompact, kCompactRead}},
                                   false)},
  };
  return page;
}

}  // namespace tarnel
