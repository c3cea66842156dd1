// Bar-code reader mode page: a fast mode for one-dimensional bar codes.
// Switching it on switches point scanning and multi-line reading off.
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/cross_page.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/radio_notes.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"
#include "settings/pages/reading/reading_exclusions.h"

namespace tarnel {

// Builds once a page whose two radios edit a single on/off field. Choosing the second radio runs
// the ReaderModeOn rules, which change settings that belong to other pages; choosing the first
// runs none. One availability flag both conditions the notes on loading and gates the controls.
const PageDeclaration& ReaderModePage() {
  // ReaderMode() in the exclusions compares this field with exactly 1, while point scanning counts
  // any non-zero value as on.
  constexpr auto kRead = Field<&SETTINGS::BarCodeRdrMode, &BarCodeRdrModeValues::read>();
  // The order inside ReaderModeOn matters: its combined rule comes first and clears both other
  // modes, after which neither single rule's condition holds.
  static const PageDeclaration page{
      .id = PageId::BarCodeRdrMode,
      .className = "CFrameBarCodeRdrMode",
      .dialogId = 299,
      .treeTextId = 10512,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1139, ControlKind::GroupBox, 10448, 0, 0, 200, 26},
                   {1045, ControlKind::Radio, 10221, 9, 11, 80, 10},
                   {1046, ControlKind::Radio, 10222, 100, 11, 80, 10},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings =
          {Radios({1045, 1046}, kRead),
           LoadIf([](const SETTINGS& s) { return s.BarCodeRdrMode.availRead != 0; },
                  RadioNotes({kRead, {1045, 1046}, {0, 11713}})),
           OnChosen(1046, exclusions::ReaderModeOn(), true),
           Gate({1139, 1045, 1046},
                WhenAvail({Avail<&SETTINGS::BarCodeRdrMode, &BarCodeRdrModeAvail::availRead>()}))},
  };
  return page;
}

}  // namespace tarnel
