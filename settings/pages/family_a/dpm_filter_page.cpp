// DPM filter page: an automatic filter, or a fixed kind and size. Choosing
// "Automatic" writes it into the current record at once.
#include "settings/core/strings/family_a_page_ids.h"
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/value_or_item.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// One field, type, holds both the choice of mode and the kind: radio 1045 stands for the value 7,
// radio 1046 hands over to combo 1002 with its four kinds. The size has its own field, so choosing
// the automatic filter does not overwrite it.
const PageDeclaration& FamilyADpmFilterPage() {
  using K = ControlKind;
  // Shares the type field with the kinds of combo 1002, so it must not equal the value of one of
  // them. The note list below depends on it too: its eight entries run from 0 to 7, and the
  // automatic note is the last.
  constexpr int kAutomatic = 7;
  constexpr auto kKind = Field<&SETTINGS::DpmFilter, &DpmFilterValues::type>();
  constexpr int kFixedNote = ids::a::kPreProcessUseNote, kAutoNote = ids::a::kPreProcessOffNote;
  // The gate follows radio 1046 and includes the frame 1299 and the two captions, so nothing of
  // the fixed filter stays behind when the radio is off.
  static const PageDeclaration page{
      .id = PageId::DpmFilter,
      .className = "CFrameDpmFilter",
      .dialogId = 241,
      .treeTextId = 11321,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .storeOnClick = {1045},
      .widthDu = 330,
      .heightDu = 250,
      .controls = {{1139, K::GroupBox, 11546, 0, 0, 130, 34},
                   {1045, K::Radio, 11544, 9, 10, 110, 10},
                   {1046, K::Radio, 11545, 9, 21, 110, 10},
                   {1299, K::GroupBox, 0, 0, 38, 200, 44},
                   {1277, K::Static, 11333, 9, 52, 60, 8},
                   {1002, K::Combo, 0, 74, 50, 115, 12},
                   {1278, K::Static, 11334, 9, 66, 60, 8},
                   {1003, K::Combo, 0, 74, 64, 115, 12},
                   {ctl::kNoteBox, K::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {ValueOrItem({1045, 1046, 1002, kKind, kAutomatic, {11547, 11435, 11434, 11339}}),
                   Combo(1003, Field<&SETTINGS::DpmFilter, &DpmFilterValues::size>(), {},
                         {.fixedItems = {"3x3", "5x5", "7x7", "9x9", "13x13", "19x19", "25x25"}}),
                   Gate({1299, 1277, 1002, 1278, 1003}, WhenChecked(1046), GateMode::Hide),
                   LoadNote(kKind,
                            {kFixedNote, kFixedNote, kFixedNote, kFixedNote, kFixedNote, kFixedNote,
                             kFixedNote, kAutoNote},
                            kFixedNote)},
  };
  return page;
}

}  // namespace tarnel
