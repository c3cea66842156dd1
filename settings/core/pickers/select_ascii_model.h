#pragma once
// The single-string picker without its window: the working copy of the
// caller's string, the box that takes the next pick, and what a pick, the
// wild card, Clear, Delete and the key-name switch do to it.
#include <array>
#include <string>
#include <vector>

#include "settings/core/pickers/char_tables.h"
#include "settings/core/record/char_cell.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline constexpr int kPickerBoxes = 10;

class SelectAsciiModel {
 public:
  // The working copy starts empty, then takes the caller's cells up to the
  // capacity or the first end cell of the form.
  void SetCells(const FamilyProfile& family, const PickerOptions& options, const CHAR_CELL* cells);
  // `capacity` cells of the destination: the working cells up to the first
  // end cell, the rest empty.
  void GetCells(CHAR_CELL* destination) const;

  const PickerOptions& Options() const { return options_; }
  int Capacity() const { return options_.capacity; }
  int EndCode() const;
  const CHAR_CELL& Cell(int box) const { return cells_[box]; }
  std::string BoxText(int box) const;

  int FocusedBox() const { return focused_; }
  void FocusBox(int box);

  // A double-click on a table cell showing `text`; false when the pick is
  // refused (a code of the rule or of the key table that may not be picked).
  bool PickCode(int code, const std::string& text, bool specialTable);
  void WildCard();
  void Clear();
  void EraseFocused();
  // The key-name display switch: special characters show their key names
  // or their hex names; codes stay.
  void SetKeyNames(bool on);

 private:
  const FamilyProfile* family_ = nullptr;
  PickerOptions options_;
  std::array<CHAR_CELL, kPickerBoxes> cells_{};
  int focused_ = 0;
};

// The special-key transfer setting the pickers show and write: the
// Bluetooth one on a Bluetooth interface, the USB keyboard one otherwise;
// a family with one setting for every interface always uses that one.
bool SpecialKeyTransferSetting(const FamilyProfile& family, const SETTINGS& s);
void WriteSpecialKeyTransferSetting(const FamilyProfile& family, SETTINGS& s, bool on);
// The pickers show the key names of the special characters.
bool SpecialKeyNamesShown(const FamilyProfile& family, const SETTINGS& s);
// The key-transfer box is offered only for keyboard emulation.
bool OffersKeyTransferBox(const SETTINGS& s, bool specialAvailable);
// The keyboard page converts to UTF-16 (the box is then greyed).
bool ConvertsToUtf16(const SETTINGS& s);

}  // namespace tarnel
