/*
 * Gathers search and conversion characters in a dialog: the caller passes two cell arrays to
 * SetCells, the user edits the pairs, and GetCells copies them out to the caller's arrays. The
 * pairs live in a PairPickerModel held by value, and the accessors expose it with the tables that
 * show it.
 */
#pragma once
// The search/conversion pair picker: characters double-clicked in one of
// two character tables go into the current cell of the 16-pair table.
#include <QDialog>

#include "platform/window_services.h"
#include "settings/core/family_profile.h"
#include "settings/core/pickers/pair_picker_model.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace tarnel {

class CharGrid;

class CSelectAscii2 : public QDialog {
  Q_OBJECT
 public:
  CSelectAscii2(const FamilyProfile& family, plat::IMessageBox& messages,
                QWidget* parent = nullptr);

  // Without a `start` the caller names no cell to begin in.
  void SetCells(int capacity, const CHAR_CELL* search, const CHAR_CELL* conversion, int codeType,
                bool heading, std::optional<PairCell> start = std::nullopt);
  void GetCells(CHAR_CELL* search, CHAR_CELL* conversion) const;

  void OnInitDialog();
  void OnOK();
  void OnClear();
  void OnDisabled();
  void OnSwitchTable();

  // The reference is into the dialog itself, so it must not be used after the dialog is destroyed.
  const PairPickerModel& Model() const { return model_; }
  CharGrid* LowTable() const { return low_; }
  CharGrid* HighTable() const { return high_; }
  QTableWidget* PairTable() const { return pairs_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPairs();
  void ShowCurrent();
  void Picked(int code, const std::string& text);

  // Both are kept as references, so the family profile and the message box must outlive the
  // dialog.
  const FamilyProfile& family_;
  plat::IMessageBox& messages_;
  PairPickerModel model_;
  int codeType_ = -1;
  bool heading_ = false;
  bool initialised_ = false;
  bool placing_ = false;
  QLabel* note_;
  QStackedWidget* tables_;
  CharGrid* low_;
  CharGrid* high_;
  QTableWidget* pairs_;
  QPushButton* switch_;
  QPushButton* disabled_;
  QPushButton* clear_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace tarnel
