#pragma once
// The code-ID-mark picker: up to four mark characters for each code type
// the model shows, picked from the character table into the mark table.
#include <QDialog>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/pickers/code_mark_picker_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tarnel {

class CharGrid;

class CSelectAscii4 : public QDialog {
  Q_OBJECT
 public:
  // `current`: the record of the model (shown rows, four marks) and of the
  // special-key transfer setting OK writes.
  CSelectAscii4(const FamilyProfile& family, SETTINGS& current, plat::IMessageBox& messages,
                QWidget* parent = nullptr);

  void SetCells(const CHAR_CELL* marks, bool specialAvailable);
  void GetCells(CHAR_CELL* destination) const;

  void OnInitDialog();
  void OnOK();
  void OnClear();
  void OnBasicMarks(bool second);
  void OnKeyNames();

  const CodeMarkPickerModel& Model() const { return model_; }
  CharGrid* CharTableGrid() const { return chars_; }
  QTableWidget* MarkTable() const { return marks_; }
  QCheckBox* KeyTransferBox() const { return keyNames_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMarks();
  void ShowCurrent();
  void Picked(int code, const std::string& text);
  bool ConfirmDiscard();
  int FirstSpecial() const;

  const FamilyProfile& family_;
  SETTINGS& current_;
  plat::IMessageBox& messages_;
  CodeMarkPickerModel model_;
  bool specialAvailable_ = false;
  bool initialised_ = false;
  bool placing_ = false;
  QLabel* note_;
  CharGrid* chars_;
  QTableWidget* marks_;
  QCheckBox* keyNames_;
  QGroupBox* basicGroup_;
  QPushButton* type1_;
  QPushButton* type2_;
  QPushButton* clear_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace tarnel
