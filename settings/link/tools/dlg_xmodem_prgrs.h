/*
 * Joins a dialog to the IXmodemProgress interface, so the transfer code can report totals, block
 * counts and resends without knowing the widgets. The link pointer is set separately after
 * construction and stays null until SetSerialLink is called.
 */
#pragma once
// The XMODEM progress window: modeless, created hidden by the main window;
// its Stop button asks the running transfer to end.
#include <QDialog>

#include "settings/link/xmodem_progress.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tarnel {

class CSerialComm;

class CDlgXmodemPrgrs : public QDialog, public IXmodemProgress {
  Q_OBJECT
 public:
  explicit CDlgXmodemPrgrs(QWidget* parent = nullptr);

  void SetSerialLink(CSerialComm* link) { link_ = link; }
  void Start(bool sending, const std::string& fileName) override;
  void SetTotal(int blocks, int bytes) override;
  void SetBlockCount(int done) override;
  void SetResendCount(int count) override;
  // The receiver asks this before it calls ShowWindow(true), so a window already open is left as
  // it is.
  bool IsShown() const override { return isVisible(); }
  void ShowWindow(bool show) override { setVisible(show); }

  void SetTexts();
  void ResetCounters();
  void OnStop();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CSerialComm* link_ = nullptr;
  bool sending_ = true;
  QString fileName_;
  int totalBlocks_ = 0;
  int totalBytes_ = 0;
  // The widget pointers have no initialiser here, so the constructor has to set them before any
  // method uses them.
  QLineEdit* fileEdit_;
  QLabel* byteLabel_;
  QLineEdit* byteCounter_;
  QLabel* blockLabel_;
  QLineEdit* blockCounter_;
  QLabel* resendLabel_;
  QLineEdit* resendCounter_;
  QProgressBar* bar_;
  QPushButton* stop_;
};

}  // namespace tarnel
