#pragma once
// The single-string picker: a row of up to ten boxes, one per cell, filled
// by double-clicking characters in the character table.
#include <QDialog>
#include <array>

#include "settings/core/family_profile.h"
#include "settings/core/pickers/select_ascii_model.h"
#include "settings/core/record/settings_record.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tarnel {

class CharGrid;

class CSelectAscii : public QDialog {
  Q_OBJECT
 public:
  // `current`: the record whose special-key transfer setting OK writes.
  CSelectAscii(const FamilyProfile& family, SETTINGS& current, QWidget* parent = nullptr);

  void SetCells(const PickerOptions& options, const CHAR_CELL* cells);
  void GetCells(CHAR_CELL* destination) const;

  // Fills the tables and boxes; the modal run calls it itself.
  void OnInitDialog();
  void OnOK();
  void OnClear();
  void OnWildCard();
  void OnSwitchTable();
  void OnKeyNames();

  const SelectAsciiModel& Model() const { return model_; }
  CharGrid* BasicTable() const { return basic_; }
  CharGrid* SpecialTable() const { return special_; }
  QLineEdit* Box(int i) const { return boxes_[i]; }
  QCheckBox* KeyTransferBox() const { return keyNames_; }
  QPushButton* SwitchButton() const { return switch_; }
  QPushButton* WildCardButton() const { return wildCard_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowBoxes();
  void Picked(int code, const std::string& text, bool specialTable);

  const FamilyProfile& family_;
  SETTINGS& current_;
  SelectAsciiModel model_;
  bool initialised_ = false;
  QLabel* note_;
  QStackedWidget* tables_;
  CharGrid* basic_;
  CharGrid* special_;
  std::array<QLineEdit*, kPickerBoxes> boxes_{};
  QPushButton* switch_;
  QPushButton* wildCard_;
  QCheckBox* keyNames_;
  QPushButton* clear_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace tarnel
