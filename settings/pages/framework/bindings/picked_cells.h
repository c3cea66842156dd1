#pragma once
#include "settings/core/pickers/char_tables.h"
#include "settings/core/pickers/pick_confirm.h"
#include "settings/pages/framework/binding.h"

namespace tarnel {

// A read-only box showing a character-cell string that the user edits with
// the single-string picker (SELECT) and empties with CLEAR.
struct PickedCellsDecl {
  int boxId;
  int selectId;
  int clearId = 0;  // 0: no clear button
  CellsRef cells;
  // Capacity, validity rule and form; the special-key flags are taken from
  // the current record when the picker opens.
  PickerOptions options;
  PickConfirm confirm = PickConfirm::ReplaceOrDelete;
  // The box shows the string only while this button is checked (0: always);
  // the string is kept and stored either way.
  int shownWhileChecked = 0;
  // The usable cells by the model (null: the options' capacity).
  int (*capacityOf)(const SETTINGS&) = nullptr;
  // With this warning, an empty string is refused while `shownWhileChecked`
  // is checked and not hidden by the page (a refusal the user can act on).
  int emptyWarningId = 0;
  // A button whose tick means "send this string": ticked with no character
  // the reader could not tell it from clear, so with `emptyWarningId` an
  // empty string is refused while the button is ticked, shown and enabled.
  int sentWhileChecked = 0;
  // Each cell in a box of its own, in order (boxId names the first); none:
  // the whole string in boxId.
  std::vector<int> cellBoxIds;
};
BindingPtr PickedCells(PickedCellsDecl decl);

}  // namespace tarnel
