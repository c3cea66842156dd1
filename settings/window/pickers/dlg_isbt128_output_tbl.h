/*
 * Declares a dialog in which one set of widgets serves all the tables. tables_ holds the stored
 * state, while the widgets and items_ hold the table named by current_; LoadTable and StoreTable
 * move data between the two.
 */
#pragma once
// The ten ISBT 128 output tables of concatenated reading. It edits a copy;
// the caller takes the tables back on OK only. Without the advanced settings
// only table 1 is edited, as a two-label form.
#include <QDialog>
#include <QPlainTextEdit>
#include <vector>

#include "platform/window_services.h"
#include "settings/core/pickers/isbt_output_table.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace tarnel {

class CDlgISBT128OutputTbl : public QDialog {
  Q_OBJECT
 public:
  // `firstSpecific`: see FirstSpecificName.
  CDlgISBT128OutputTbl(const Isbt128ConcatEntry* tables, bool advanced, int firstSpecific,
                       plat::IMessageBox& messages, QWidget* parent = nullptr);

  void OnAddIsbt();
  void OnAddAscii();
  void OnDelete();
  void OnOK();
  // Call it after the dialog was accepted, with room for kIsbtConcatEntries entries.
  void GetTables(Isbt128ConcatEntry* tables) const;

  QTableWidget* IsbtList() const { return isbtList_; }
  QTableWidget* Grid() const { return grid_; }
  QListWidget* OrderList() const { return orderList_; }
  QSpinBox* TableNumber() const { return number_; }
  QString Explanation() const;

 private:
  // Replaces the widget state and items_; store the current table first.
  void LoadTable(int n);
  void StoreTable(int n);
  void UpdateControls();
  void ShowItems();
  // Selected row of the order list, or -1.
  int InsertionPoint() const;
  void Explain(int textId);

  IsbtOutputTables tables_{};
  // Output order of the shown table; orderList_ is only its display.
  std::vector<IsbtOutputItem> items_;
  bool advanced_;
  int firstSpecific_;
  // Zero-based, so one less than the number in number_.
  int current_ = 0;
  // Not owned; must outlive the dialog.
  plat::IMessageBox& messages_;
  QSpinBox* number_;
  QCheckBox* enabled_;
  QGroupBox* typeGroup_;
  QRadioButton* compound_;
  QRadioButton* userTable_;
  QGroupBox* readGroup_;
  QRadioButton* anyOrder_;
  QRadioButton* outputOrder_;
  QLabel* messageLabel_;
  QComboBox* message_;
  QGroupBox* separatorGroup_;
  QCheckBox* separator_;
  QGroupBox* removeGroup_;
  QRadioButton* keepId_;
  QRadioButton* removeId_;
  QLabel* isbtLabel_;
  QLabel* asciiLabel_;
  QLabel* orderLabel_;
  QTableWidget* isbtList_;
  QTableWidget* grid_;
  QListWidget* orderList_;
  QPlainTextEdit* explanation_;
  QPushButton* addIsbt_;
  QPushButton* addAscii_;
  QPushButton* delete_;
};

}  // namespace tarnel
