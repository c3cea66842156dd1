/*
 * Displays the progress of one XMODEM transfer and lets the user stop it. The transfer code calls
 * Start for a file, then SetTotal once the size is known, then SetBlockCount and SetResendCount as
 * blocks go through. The window works without an event loop of its own: visible updates repaint at
 * once, and SetBlockCount also processes events so that a click on Stop gets in.
 */
#include "settings/link/tools/dlg_xmodem_prgrs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_services.h"
#include "settings/link/serial_comm.h"
#include "settings/link/tools/link_texts.h"

namespace tarnel {
namespace {

QLineEdit* Counter(QWidget* parent, int id) {
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  SetControlId(edit, id);
  return edit;
}

}  // namespace

CDlgXmodemPrgrs::CDlgXmodemPrgrs(QWidget* parent) : QDialog(parent) {
  // The window must not block its opener, as the transfer goes on while it is shown.
  setModal(false);
  fileEdit_ = new QLineEdit(this);
  fileEdit_->setReadOnly(true);
  SetControlId(fileEdit_, 1015);
  byteLabel_ = new QLabel(this);
  SetControlId(byteLabel_, 1226);
  byteCounter_ = Counter(this, 1016);
  blockLabel_ = new QLabel(this);
  SetControlId(blockLabel_, 1227);
  blockCounter_ = Counter(this, 1229);
  resendLabel_ = new QLabel(this);
  SetControlId(resendLabel_, 1228);
  resendCounter_ = Counter(this, 1018);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  SetControlId(bar_, 60002);
  stop_ = new QPushButton(this);
  SetControlId(stop_, 1026);

  // The byte counter stays hidden: the block counter tells the progress.
  byteLabel_->hide();
  byteCounter_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(fileEdit_, 0, 0, 1, 2);
  grid->addWidget(byteLabel_, 1, 0);
  grid->addWidget(byteCounter_, 1, 1);
  grid->addWidget(blockLabel_, 2, 0);
  grid->addWidget(blockCounter_, 2, 1);
  grid->addWidget(resendLabel_, 3, 0);
  grid->addWidget(resendCounter_, 3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(bar_);
  layout->addWidget(stop_, 0, Qt::AlignHCenter);
  connect(stop_, &QPushButton::clicked, this, &CDlgXmodemPrgrs::OnStop);

  plat::SetDialogFont(this, IsEnglish());
  stop_->setText(LoadResQString(ids::kStop));
  SetTexts();
}

void CDlgXmodemPrgrs::SetTexts() {
  setWindowTitle(LoadResQString(sending_ ? ids::kXmodemSendCaption : ids::kXmodemReceiveCaption));
  byteLabel_->setText(LoadResQString(sending_ ? ids::kSentBytes : ids::kReceivedBytes));
  blockLabel_->setText(LoadResQString(sending_ ? ids::kSentBlocks : ids::kReceivedBlocks));
  resendLabel_->setText(LoadResQString(sending_ ? ids::kResendCount : ids::kReReceiveCount));
  fileEdit_->setText(fileName_);
}

void CDlgXmodemPrgrs::ResetCounters() {
  blockCounter_->setText(QStringLiteral("0"));
  byteCounter_->setText(QStringLiteral("0"));
  resendCounter_->setText(QStringLiteral("0"));
  bar_->setRange(0, 0);
  bar_->setValue(0);
  // A range of 0..0 would animate as busy; show an empty bar instead.
  bar_->setMaximum(1);
  bar_->setValue(0);
}

// Zero totals mean "size unknown", so the block counter shows a plain number until SetTotal is
// called. If the window is hidden, the new texts wait for showEvent.
void CDlgXmodemPrgrs::Start(bool sending, const std::string& fileName) {
  sending_ = sending;
  fileName_ = QString::fromStdString(fileName);
  totalBlocks_ = 0;
  totalBytes_ = 0;
  ResetCounters();
  if (isVisible()) {
    SetTexts();
    repaint();
  }
}

// Call it after Start, which clears the totals. The maximum is at least 1 because a range of 0 to
// 0 would show the busy animation.
void CDlgXmodemPrgrs::SetTotal(int blocks, int bytes) {
  totalBlocks_ = blocks;
  totalBytes_ = bytes;
  bar_->setRange(0, std::max(blocks, 1));
  bar_->setValue(0);
}

// Sending block 3 of 12 shows "3/12" and receiving it shows "3"; the bar stands at 3 either way. A
// count of 13 would leave the bar at 12. The resend count belongs to the current block, so it
// starts again at 0.
void CDlgXmodemPrgrs::SetBlockCount(int done) {
  if (totalBlocks_ > 0 && sending_)
    blockCounter_->setText(QStringLiteral("%1/%2").arg(done).arg(totalBlocks_));
  else
    blockCounter_->setText(QString::number(done));
  if (totalBlocks_ > 0) bar_->setValue(std::min(done, bar_->maximum()));
  resendCounter_->setText(QStringLiteral("0"));
  if (isVisible()) {
    repaint();
    // Handlers, OnStop among them, can run inside this call, so a transfer may already be aborted
    // when it returns.
    QCoreApplication::processEvents();
  }
}

void CDlgXmodemPrgrs::SetResendCount(int count) {
  resendCounter_->setText(QString::number(count));
  if (isVisible()) repaint();
}

// The flag is set even when no port is open, so a stop between two steps of a download is recorded
// too.
void CDlgXmodemPrgrs::OnStop() {
  if (link_ && link_->IsPortOpen()) link_->Abort();
  g_SoundDownloadCancelled = true;
}

// Brings in the direction and file name from a Start that ran while the window was hidden.
void CDlgXmodemPrgrs::showEvent(QShowEvent* event) {
  SetTexts();
  QDialog::showEvent(event);
}

}  // namespace tarnel
