// Pre-processing page: image pre-processing on or off, with the filter kind
// and size shown only while it is on.
#include "settings/pages/framework/bindings/combo.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/bindings/gate.h"
#include "settings/pages/framework/bindings/note.h"
#include "settings/pages/framework/bindings/radios.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Builds the page table on the first call. Radios 1430 and 1431 set the use field, and the filter
// controls are visible only while 1431 is checked. What is stored follows the record instead: with
// use equal to 1 the two lists are written, otherwise both filter fields are set to 0, so no
// filter choice stays behind a switched-off function.
const PageDeclaration& PreProcessPage() {
  constexpr auto kUse = Field<&SETTINGS::PreProcess, &PreProcessValues::use>();
  // One entry of this list depends on the model: it is listed according to availAvefilt, while the
  // size list has three fixed entries.
  constexpr auto kKind = Field<&SETTINGS::PreProcess, &PreProcessValues::filterType>();
  constexpr auto kSize = Field<&SETTINGS::PreProcess, &PreProcessValues::size>();
  // Reads the use field of the record, not the radio. The binding that stores use stands before
  // the StoreIf bindings in the list; keep that order.
  constexpr RecordTest kInUse = [](const SETTINGS& s) { return s.PreProcess.use == 1; };
  // The exact opposite of kInUse, so each record gets either the list choices or the zeros, not
  // both. A value such as 2 counts as not in use.
  constexpr RecordTest kNotInUse = [](const SETTINGS& s) { return s.PreProcess.use != 1; };
  static const PageDeclaration page{
      .id = PageId::PreProcess,
      .className = "CFramePreProcess",
      .dialogId = 298,
      .treeTextId = 11256,
      .validate = CheckKind::AlwaysTrue,
      .checkDefault = CheckKind::AlwaysTrue,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1429, ControlKind::GroupBox, 11256, 0, 0, 130, 34},
                   {1430, ControlKind::Radio, 11257, 9, 10, 110, 10},
                   {1431, ControlKind::Radio, 11258, 9, 21, 110, 10},
                   {1299, ControlKind::GroupBox, 0, 0, 38, 200, 44},
                   {1277, ControlKind::Static, 11333, 9, 52, 60, 8},
                   {1002, ControlKind::Combo, 0, 74, 50, 115, 12},
                   {1278, ControlKind::Static, 11334, 9, 66, 60, 8},
                   {1003, ControlKind::Combo, 0, 74, 64, 115, 12},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}},
      .bindings = {Radios({1430, 1431}, kUse),
                   StoreIf(
                       kInUse,
                       Combo(1002, kKind, {11339},
                             {.listedWhen =
                                  Avail<&SETTINGS::PreProcess, &PreProcessAvail::availAvefilt>()})),
                   StoreIf(kInUse, Combo(1003, kSize, {11378, 11379, 11380})),
                   StoreIf(kNotInUse, StoreConstant(kKind, 0)),
                   StoreIf(kNotInUse, StoreConstant(kSize, 0)),
                   Gate({1299, 1277, 1002, 1278, 1003}, WhenChecked(1431), GateMode::Hide),
                   Gate({1429, 1430, 1431},
                        WhenAvail({Avail<&SETTINGS::PreProcess, &PreProcessAvail::availMode>()},
                                  RecordChoice::Current)),
                   LoadNote(kUse, {11260}, 11259), Note(1430, 11260), Note(1431, 11259)},
  };
  return page;
}

}  // namespace tarnel
