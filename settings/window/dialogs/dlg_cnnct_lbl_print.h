#pragma once
// The connection-label dialog: the destination, a comment and the symbol
// options; Print collects them for the label print, Copy puts the label's
// QR code on the clipboard.
#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window_services.h"
#include "settings/report/glyphor_pro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarnel {

class CDlgCnnctLblPrint : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgCnnctLblPrint(plat::IMessageBox& messages, QWidget* parent = nullptr);

  void SetConnectionData(const std::string& destination, int kind);
  // The cell-size rows of the family (text id and cell size) and the row
  // chosen at the start; by default "Small", "Middle" and "Large" with
  // "Middle" chosen.
  void SetCellRows(const std::vector<std::pair<int, int>>& rows, int chosen);
  // Tell the user when a comment is cut at its limit (family A's label).
  bool commentLimitNotice = false;
  // The library's print dialog; true when it ends with OK.
  std::function<bool()> runPrintDialog;
  // The caller's check of the destination (0 or the refusal's text id);
  // empty: the label's own check.
  std::function<int(std::string_view destination, int kind)> destinationError;

  void OnPrint();
  void OnCopy();

  std::string destination;
  std::string comment;
  int kind = 1;
  int reverseCode = 0;
  int whiteOnBlack = 0;
  int cellSize = 10;

  const CGlyphorPro& Symbol() const { return glyphor_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Validate();
  int CellSizeOfRow() const;

  plat::IMessageBox& messages_;
  CGlyphorPro glyphor_;
  QLabel* destinationLabel_;
  QLineEdit* destinationEdit_;
  QPlainTextEdit* commentEdit_;
  QCheckBox* whiteOnBlackBox_;
  QCheckBox* reverseBox_;
  QComboBox* cellList_;
  std::vector<int> cellSizes_;
};

}  // namespace tarnel
