#pragma once
// Setting Information: version and comment of a setting file before it is
// saved, and the options of a setting-barcode output.
#include <QDialog>
#include <string>

#include "platform/window_services.h"
#include "settings/core/pickers/cell_sizes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarnel {

class CSettingInfo : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kVersionChars = 5;
  static constexpr int kCommentChars = 300;

  CSettingInfo(plat::IMessageBox& messages, bool english, QWidget* parent = nullptr);

  void SetDisplayChoices(bool showBarcodeOptions, bool editable);
  // The cell sizes listed and the one chosen first (the window's model).
  void SetCellSizes(CellSizeChoices sizes) { cellSizes_ = std::move(sizes); }
  // Fills the controls from the members; the modal run calls it itself.
  void OnInitDialog();
  void OnOK();

  // Set by the caller before the run, read back after OK.
  std::string comment;
  std::string version;
  int reverseCode = 0;
  int whiteOnBlack = 0;
  int purpose = 0;  // 0 parameter settings, 1 ADF script settings, other none
  int cellSize = 10;

  QLineEdit* VersionEdit() const { return version_; }
  QPlainTextEdit* CommentEdit() const { return comment_; }
  QComboBox* CellSizeList() const { return cellList_; }
  QCheckBox* WhiteOnBlackBox() const { return whiteOnBlack_; }
  QCheckBox* ReverseBox() const { return reverse_; }
  QLabel* CellSizeLabel() const { return cellLabel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnCommentChanged();

  plat::IMessageBox& messages_;
  bool english_;
  bool showOptions_ = false;
  bool editable_ = true;
  bool initialised_ = false;
  CellSizeChoices cellSizes_ = SharedCellSizes();
  QLineEdit* version_;
  QPlainTextEdit* comment_;
  QCheckBox* whiteOnBlack_;
  QCheckBox* reverse_;
  QLabel* cellLabel_;
  QLabel* versionLabel_;
  QLabel* commentLabel_;
  QComboBox* cellList_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// The accepted form of a version text ("%.2f"), or nothing when the text is
// not a decimal from 1.00 to 99.99 nor exactly "-".
bool NormaliseSettingVersion(const std::string& text, std::string* normalised);

}  // namespace tarnel
