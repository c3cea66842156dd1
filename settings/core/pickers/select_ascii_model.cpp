/*
 * Edits a working copy of one string, box by box, and decides how special characters are named and
 * which setting governs their transfer. SetCells must run first, since it supplies the family and
 * options that PickCode tests against and the end code that marks an empty box. Picks and erasures
 * act on the focused box, and GetCells hands the string back up to its first empty box.
 */
#include "settings/core/pickers/select_ascii_model.h"

#include <algorithm>
#include <cstring>

#include "settings/core/record/char_cell_text.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/vocab/char_names.h"
#include "settings/core/vocab/keyboard_layouts.h"

namespace tarnel {
namespace {

void SetCell(CHAR_CELL& cell, std::string_view text, int code) {
  SetCellText(cell, text);
  cell.code = code;
}

}  // namespace

// The form of the string decides which code ends it; emptying, reading and writing must agree on
// it, or an empty box would pass for a character.
int SelectAsciiModel::EndCode() const { return options_.end255 ? kCellEmpty : kCellEnd; }

void SelectAsciiModel::SetCells(const FamilyProfile& family, const PickerOptions& options,
                                const CHAR_CELL* cells) {
  family_ = &family;
  options_ = options;
  // The options are stored before the cells are touched because EndCode reads them, and the clamp
  // keeps later loops inside the box array.
  options_.capacity = std::clamp(options.capacity, 1, kPickerBoxes);
  for (CHAR_CELL& c : cells_) SetCell(c, {}, EndCode());
  for (int i = 0; i < options_.capacity && cells[i].code != EndCode(); ++i) cells_[i] = cells[i];
  focused_ = 0;
}

void SelectAsciiModel::GetCells(CHAR_CELL* destination) const {
  for (int i = 0; i < options_.capacity; ++i) SetCell(destination[i], {}, EndCode());
  // An erased box ends the string: with A, an empty box and C, only A is handed back.
  for (int i = 0; i < options_.capacity && cells_[i].code != EndCode(); ++i)
    destination[i] = cells_[i];
}

std::string SelectAsciiModel::BoxText(int box) const {
  const CHAR_CELL& c = cells_[box];
  return std::string(c.text, strnlen(c.text, sizeof c.text));
}

void SelectAsciiModel::FocusBox(int box) {
  // A box outside the capacity is ignored and the focus stays, so the focused index remains valid
  // for the next pick.
  if (box >= 0 && box < options_.capacity) focused_ = box;
}

bool SelectAsciiModel::PickCode(int code, const std::string& text, bool specialTable) {
  if (code < 0 || code > 255) return false;
  // The code type's rule applies to both tables; the special table adds its own test below.
  if (!IsValidCharForCodeType(*family_, options_.codeType, code, options_.heading)) return false;
  if (specialTable && !IsSpecialCode(code, options_.homeEnd, options_.backSpace)) return false;
  if (text.empty()) return false;  // a cell the table leaves empty
  // The focus does not advance, so a second pick overwrites this box until FocusBox chooses
  // another.
  SetCell(cells_[focused_], text, code);
  return true;
}

// Goes straight into the focused box, without the checks PickCode makes.
void SelectAsciiModel::WildCard() { SetCell(cells_[focused_], "?", '?'); }

void SelectAsciiModel::Clear() {
  for (int i = 0; i < options_.capacity; ++i) SetCell(cells_[i], {}, EndCode());
}

void SelectAsciiModel::EraseFocused() { SetCell(cells_[focused_], {}, EndCode()); }

void SelectAsciiModel::SetKeyNames(bool on) {
  for (int i = 0; i < options_.capacity; ++i) {
    const int code = cells_[i].code;
    // Ordinary characters and empty boxes keep their text; only the text of special ones is
    // swapped, so switching back and forth loses nothing.
    if (!IsSpecialCode(code, options_.homeEnd, options_.backSpace)) continue;
    SetCellText(cells_[i], on ? std::string_view(SpecificCharName(code))
                              : std::string_view(ExtendedCharName(code)));
  }
}

namespace {

bool KeyboardSetting(const FamilyProfile& family, const SETTINGS& s) {
  // Link type 2 selects the Bluetooth setting, unless the family keeps one setting for all links.
  return family.oneSpecificKeySetting || roles::LinkType(s) != 2;
}

}  // namespace

bool SpecialKeyTransferSetting(const FamilyProfile& family, const SETTINGS& s) {
  // Only the value 1 counts as on; any other stored value reads as off.
  return (KeyboardSetting(family, s) ? s.Keyboard.specialKeyTransfer
                                     : s.Bluetooth.specialKeyTransfer) == 1;
}

// KeyboardSetting picks the target just as it does for the reader, so both follow the same link.
void WriteSpecialKeyTransferSetting(const FamilyProfile& family, SETTINGS& s, bool on) {
  (KeyboardSetting(family, s) ? roles::KeyboardSpecificKeyTransfer(s)
                              : s.Bluetooth.specialKeyTransfer) = on ? 1 : 0;
}

bool SpecialKeyNamesShown(const FamilyProfile& family, const SETTINGS& s) {
  // Families with separate settings leave the whole answer to the record's own test.
  if (!family.oneSpecificKeySetting) return IsSpecificCharEnabled(s);
  // The interface still decides whether specific characters exist at all.
  return IsSpecificCharAvailable(s) && SpecialKeyTransferSetting(family, s);
}

bool OffersKeyTransferBox(const SETTINGS& s, bool specialAvailable) {
  return specialAvailable && roles::InterfaceKind(s) == 1;
}

// Read against the layout list of the record's own link: on a serial wedge
// the same index is an IBM 5576 layout.
bool ConvertsToUtf16(const SETTINGS& s) { return ChosenLayoutConvertsToUtf16(s); }

}  // namespace tarnel
