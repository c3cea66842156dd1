/*
 * Lets the user edit the version and comment of a setting file, and optionally the barcode output
 * options, and hands them back through public members. The constructor only builds the controls;
 * the caller then sets the members and choices, and the first showing copies the texts and choices
 * into the controls through OnInitDialog. OK checks the version first and writes the members back
 * only when it passes, while Cancel leaves them as the caller set them.
 */
#include "settings/window/dialogs/setting_info_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "platform/decimal_text.h"
#include "platform/qt/qt_services.h"
#include "settings/core/checks/field_checks.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The result is written only on success, so the caller's string keeps its old value after a
// refusal. With two decimals "12.5" becomes "12.50", and the largest value, "99.99", just fills
// the five characters the edit allows.
bool NormaliseSettingVersion(const std::string& text, std::string* normalised) {
  if (text != "-" && !CheckDecimalInRange(text, 1.00, 99.99)) return false;
  // "-" stands for no version and is stored as 0.00.
  *normalised = plat::FormatFixed(text == "-" ? 0.0 : plat::ParseDecimal(text), 2);
  return true;
}

CSettingInfo::CSettingInfo(plat::IMessageBox& messages, bool english, QWidget* parent)
    : QDialog(parent), messages_(messages), english_(english) {
  setObjectName("CSettingInfo");
  version_ = new QLineEdit(this);
  version_->setObjectName("1116");
  version_->setMaxLength(kVersionChars);
  comment_ = new QPlainTextEdit(this);
  comment_->setObjectName("1117");
  whiteOnBlack_ = new QCheckBox(this);
  whiteOnBlack_->setObjectName("1014");
  reverse_ = new QCheckBox(this);
  reverse_->setObjectName("1015");
  cellLabel_ = new QLabel(this);
  cellLabel_->setObjectName("1313");
  cellList_ = new QComboBox(this);
  cellList_->setObjectName("1002");
  ok_ = new QPushButton("OK", this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);

  auto* grid = new QGridLayout(this);
  versionLabel_ = new QLabel(this);
  grid->addWidget(versionLabel_, 0, 0);
  grid->addWidget(version_, 0, 1);
  commentLabel_ = new QLabel(this);
  grid->addWidget(commentLabel_, 1, 0);
  grid->addWidget(comment_, 1, 1, 1, 3);
  grid->addWidget(whiteOnBlack_, 2, 1);
  grid->addWidget(reverse_, 2, 2);
  grid->addWidget(cellLabel_, 3, 1);
  grid->addWidget(cellList_, 3, 2);
  grid->addWidget(ok_, 4, 2);
  grid->addWidget(cancel_, 4, 3);
  connect(ok_, &QPushButton::clicked, this, &CSettingInfo::OnOK);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(comment_, &QPlainTextEdit::textChanged, this, &CSettingInfo::OnCommentChanged);
}

// Only stores the choices; OnInitDialog applies them, so a call after the first showing changes
// nothing on screen.
void CSettingInfo::SetDisplayChoices(bool showBarcodeOptions, bool editable) {
  showOptions_ = showBarcodeOptions;
  editable_ = editable;
}

void CSettingInfo::OnInitDialog() {
  // Runs once: showEvent comes here at every showing, and a second fill would overwrite what the
  // user has typed.
  if (initialised_) return;
  initialised_ = true;
  version_->setText(Q(version));
  comment_->blockSignals(true);
  // Line ends are folded to LF before the cut, so each counts as one of the 300 characters, as it
  // does in OnCommentChanged.
  comment_->setPlainText(Q(comment).replace("\r\n", "\n").left(kCommentChars));
  comment_->blockSignals(false);
  plat::SetDialogFont(this, english_);
  versionLabel_->setText(Q(LoadResString(ids::kVersion)));
  commentLabel_->setText(Q(LoadResString(ids::kComment)));
  cancel_->setText(Q(LoadResString(ids::kCancel)));
  whiteOnBlack_->setText(Q(LoadResString(ids::kWhiteOnBlack)));
  reverse_->setText(Q(LoadResString(ids::kReverseCode)));
  cellLabel_->setText(Q(LoadResString(ids::kCellSize)));
  cellList_->clear();
  for (const CellSizeChoice& c : cellSizes_.entries) cellList_->addItem(Q(LoadResString(c.textId)));
  cellList_->setCurrentIndex(cellSizes_.initial);
  for (QWidget* w : {static_cast<QWidget*>(whiteOnBlack_), static_cast<QWidget*>(reverse_),
                     static_cast<QWidget*>(cellLabel_), static_cast<QWidget*>(cellList_)})
    w->setVisible(showOptions_);
  QString caption = Q(LoadResString(ids::kSettingInformation));
  if (purpose == 0) caption += Q(LoadResString(ids::kForParameter));
  if (purpose == 1) caption += Q(LoadResString(ids::kForAdfScript));
  setWindowTitle(caption);
  version_->setEnabled(editable_);
  comment_->setEnabled(editable_);
  // Has to follow the setVisible loop, which would otherwise show the cell size again; the two
  // check boxes stay visible when the options are shown.
  if (!editable_) {
    cellLabel_->hide();
    cellList_->hide();
  }
}

void CSettingInfo::showEvent(QShowEvent* event) {
  OnInitDialog();
  QDialog::showEvent(event);
}

// The edit refuses text beyond its limit and says why, once per attempt.
void CSettingInfo::OnCommentChanged() {
  const QString text = comment_->toPlainText();
  if (text.size() <= kCommentChars) return;
  // Signals are blocked because setPlainText would call this handler again; it also puts the
  // cursor at the start, hence the move to the end.
  comment_->blockSignals(true);
  comment_->setPlainText(text.left(kCommentChars));
  comment_->moveCursor(QTextCursor::End);
  comment_->blockSignals(false);
  // The limits in the message are literals, so they have to change together with kCommentChars.
  const std::string message = english_ ? FormatResString(ids::kCommentTooLong, {"300"})
                                       : FormatResString(ids::kCommentTooLong, {"150", "300"});
  messages_.Show(plat::MsgKind::Information, message, plat::MsgButtons::Ok, ids::kCommentTooLong);
}

void CSettingInfo::OnOK() {
  std::string normalised;
  if (!NormaliseSettingVersion(version_->text().toStdString(), &normalised)) {
    messages_.Show(plat::MsgKind::Warning, LoadResString(ids::kVersionRange), plat::MsgButtons::Ok,
                   ids::kVersionRange);
    version_->setFocus();
    version_->selectAll();
    return;
  }
  version_->setText(Q(normalised));
  reverseCode = reverse_->isChecked() ? 1 : 0;
  whiteOnBlack = whiteOnBlack_->isChecked() ? 1 : 0;
  const int index = cellList_->currentIndex();
  // An empty list gives index -1, and cellSize then keeps the value the caller set.
  if (index >= 0 && index < static_cast<int>(cellSizes_.entries.size()))
    cellSize = cellSizes_.entries[index].cellSize;
  version = normalised;
  // The file keeps CR LF line ends.
  comment = comment_->toPlainText().replace("\n", "\r\n").toStdString();
  accept();
}

}  // namespace tarnel
