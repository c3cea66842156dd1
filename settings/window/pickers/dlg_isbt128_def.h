#pragma once
// The ISBT 128 ID table: which data structures the reader may read. It edits
// a copy of the flags; OK gives them back only with at least one checked.
#include <QDialog>

#include "platform/window_services.h"
#include "settings/core/pickers/isbt_id_table.h"

class QPushButton;
class QTableWidget;

namespace tarnel {

class CDlgISBT128Def : public QDialog {
  Q_OBJECT
 public:
  CDlgISBT128Def(const uint8_t* flags, plat::IMessageBox& messages, QWidget* parent = nullptr);

  void OnAllCheck();
  void OnAllClear();
  void OnOK();
  // The flags as the dialog leaves them (written by the caller on OK only).
  void GetFlags(uint8_t* flags) const { model_.WriteTo(flags); }

  QTableWidget* List() const { return list_; }

 private:
  void ShowChecks();
  void ReadChecks();

  IsbtIdTableModel model_;
  plat::IMessageBox& messages_;
  QTableWidget* list_;
  QPushButton* allCheck_;
  QPushButton* allClear_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace tarnel
