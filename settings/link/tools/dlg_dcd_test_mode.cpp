/*
 * Runs the scan test from one button and shows its picture, figures and outcome. ScanTest does the
 * work and reports back through IPictureToolUi; a received picture also sets the result field.
 * Start() returns once the test has ended, so a second click or a close during the run re-enters
 * the dialog, asks the test to stop and leaves a flag, which OnStartAbort() reads after Start()
 * returns.
 */
#include "settings/link/tools/dlg_dcd_test_mode.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/tools/link_texts.h"
#include "settings/link/tools/picture_frame.h"
#include "settings/link/xmodem_progress.h"

namespace tarnel {
namespace {

// Red sits in the low byte: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor FigureColour(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

CDlgDcdTestMode::CDlgDcdTestMode(CSerialComm& link, ICommandUi& ui, const SETTINGS& settings,
                                 std::string dataFolder, QWidget* parent)
    : QDialog(parent),
      link_(&link),
      test_(link, ui, *this, std::move(dataFolder), settings.Head.interfaceType,
            settings.Head.imageSizeType, settings.DcdTestMode.availArea == 1) {
  // Drops a soft trigger left armed by an earlier dialog, so that it does not carry over into this
  // one.
  softTriggerArmed = false;
  frame_ = new PictureFrame(picture_, this);
  SetControlId(frame_, 1252);
  // Reads the test's data at each paint, so the figures follow the data without a copy kept here.
  frame_->SetOverlay([this](QPainter& painter) {
    for (const ScanSegment& s : ScanTestSegments(test_.Data())) {
      painter.setPen(QPen(FigureColour(s.colour), 1));
      painter.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
  });
  testBox_ = new QGroupBox(this);
  SetControlId(testBox_, 1250);
  resultBox_ = new QGroupBox(this);
  SetControlId(resultBox_, 1253);
  start_ = new QPushButton(this);
  SetControlId(start_, 1027);
  result_ = new QLabel(this);
  SetControlId(result_, 1254);
  result_->setAlignment(Qt::AlignCenter);
  result_->setAutoFillBackground(false);

  plat::SetDialogFont(this, IsEnglish());
  setWindowTitle(LoadResQString(ids::kToolScanTest));
  testBox_->setTitle(LoadResQString(ids::kToolScanTest));
  resultBox_->setTitle(LoadResQString(ids::kToolScanResult));
  start_->setText(LoadResQString(ids::kToolStart));

  SetLayout(SharedScanTestLayout(settings.Head.imageSizeType));
  // The button and the label are children of the dialog, not of the group boxes, so they must be
  // raised to lie above them.
  start_->raise();
  result_->raise();
  connect(start_, &QPushButton::clicked, this, &CDlgDcdTestMode::OnStartAbort);
}

// All places are in dialog coordinates. With groupX 10 the test box spans 10 to 241, the button
// starts at 33 and the result box at 255, a gap of 14.
void CDlgDcdTestMode::SetLayout(const ScanTestLayout& l) {
  setFixedSize(l.width, l.height);
  frame_->setGeometry(l.pictureX, l.pictureY, l.pictureWidth, l.pictureHeight);
  testBox_->setGeometry(l.groupX, l.groupY, 231, 75);
  start_->setGeometry(l.groupX + 23, l.groupY + 27, 105, 32);
  resultBox_->setGeometry(l.groupX + 245, l.groupY, 231, 75);
  result_->setGeometry(l.resultTextX, l.groupY + 27, 163, 32);
}

void CDlgDcdTestMode::SetCommData(const COMM_DATA& data, CSerialComm* link) {
  test_.SetCommData(data);
  if (link) link_ = link;
}

QWidget* CDlgDcdTestMode::PictureArea() const { return frame_; }

void CDlgDcdTestMode::OnStartAbort() {
  if (test_.Running()) {
    stopRequested_ = true;
    test_.Stop();
    start_->setText(LoadResQString(ids::kToolStart));
    return;
  }
  test_.Start();
  if (stopRequested_) {
    stopRequested_ = false;
  } else if (closePending_) {
    closePending_ = false;
    reject();
  }
  start_->setText(LoadResQString(ids::kToolStart));
}

// The end of a run needs nothing here, as OnStartAbort() restores the button text. repaint() wipes
// the old picture at once, without waiting for the event loop.
void CDlgDcdTestMode::SetRunning(bool running) {
  if (!running) return;
  start_->setText(LoadResQString(ids::kToolAbort));
  picture_.Clear();
  repaint();
}

bool CDlgDcdTestMode::ShowReceivedPicture(const std::string& path) {
  if (!picture_.LoadFile(path)) return false;
  ShowResult();
  repaint();
  return true;
}

// Results other than 1 get the failure text; -1 leaves the field's colours as they were.
void CDlgDcdTestMode::ShowResult() {
  const int result = test_.Data().result;
  result_->setText(LoadResQString(result == 1 ? ids::kToolScanSucceed : ids::kToolScanFail));
  if (result == -1) return;
  QPalette palette = result_->palette();
  palette.setColor(QPalette::Window, result == 1 ? QColor(100, 255, 255) : QColor(255, 50, 50));
  result_->setPalette(palette);
  result_->setAutoFillBackground(true);
}

void CDlgDcdTestMode::closeEvent(QCloseEvent* event) {
  // The test on the stack ends quietly first; the close follows when it returns.
  if (test_.Running()) {
    test_.Stop();
    closePending_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// QDialog would reject on Escape and press the default button on Enter; swallowed here, these keys
// do neither.
void CDlgDcdTestMode::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

}  // namespace tarnel
