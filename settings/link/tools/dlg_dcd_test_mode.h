#pragma once
// The scan test dialog: Start / Abort, the last test picture with its
// figures, and the result field.
#include <QDialog>
#include <string>

#include "settings/core/record/settings_record.h"
#include "settings/link/commands/picture_tool_forms.h"
#include "settings/link/commands/scan_test.h"
#include "settings/link/tools/image_ctrl.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tarnel {

class PictureFrame;

class CDlgDcdTestMode : public QDialog, private IPictureToolUi {
  Q_OBJECT
 public:
  CDlgDcdTestMode(CSerialComm& link, ICommandUi& ui, const SETTINGS& settings,
                  std::string dataFolder, QWidget* parent = nullptr);

  void SetCommData(const COMM_DATA& data, CSerialComm* link = nullptr);
  const COMM_DATA& CommData() const { return test_.CommData(); }

  // Start, or Abort while a test runs.
  void OnStartAbort();
  const ScanTest& Test() const { return test_; }
  // Its family's form of the test command, set before the dialog runs.
  void SetLargerForm(bool larger) { test_.SetLargerForm(larger); }
  // Its family's mark of a VGA camera's test pictures.
  void SetVgaPictureMark(std::string mark) { test_.SetVgaPictureMark(std::move(mark)); }
  // Its family's sizes and places of the window, the picture and the groups.
  void SetLayout(const ScanTestLayout& layout);
  const CImageCtrl& Picture() const { return picture_; }
  QWidget* PictureArea() const;
  bool ClosePending() const { return closePending_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowResult();
  // IPictureToolUi
  void SetRunning(bool running) override;
  bool ShowReceivedPicture(const std::string& path) override;
  bool LoadCapturedPicture(const std::string&) override { return false; }
  void RunCapturedPicture() override {}

  CSerialComm* link_;
  ScanTest test_;
  CImageCtrl picture_;
  bool closePending_ = false;
  bool stopRequested_ = false;
  PictureFrame* frame_;
  QGroupBox* testBox_;
  QGroupBox* resultBox_;
  QPushButton* start_;
  QLabel* result_;
};

}  // namespace tarnel
