/*
 * Collects what a Bluetooth connection label needs and hands it either to the caller for printing
 * or to the clipboard as a picture. SetConnectionData supplies the destination and its kind before
 * the dialog is shown, because showEvent fits the caption, length limit and reverse option to that
 * kind. Print and Copy both pass through Validate first. Print then fills the public result fields
 * and accepts, so the caller reads them after the dialog closes; Copy draws through the glyphor_
 * member and leaves the dialog open.
 */
#include "settings/window/dialogs/dlg_cnnct_lbl_print.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/qt_services.h"
#include "settings/core/qt/res_qstring.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/tools/link_texts.h"
#include "settings/report/connect_label.h"
#include "settings/window/dialogs/dot_image.h"

namespace tarnel {
namespace {

// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic plane
// uses up two of the 300.
constexpr int kCommentChars = 300;

}  // namespace

CDlgCnnctLblPrint::CDlgCnnctLblPrint(plat::IMessageBox& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  destinationLabel_ = new QLabel(this);
  SetControlId(destinationLabel_, 1231);
  destinationEdit_ = new QLineEdit(this);
  SetControlId(destinationEdit_, 1229);
  // The user cannot type here; the text comes from SetConnectionData.
  destinationEdit_->setEnabled(false);
  auto* commentLabel = new QLabel(LoadResQString(ids::kComment), this);
  SetControlId(commentLabel, 1230);
  commentEdit_ = new QPlainTextEdit(this);
  SetControlId(commentEdit_, 1117);
  // Setting the shortened text fires textChanged again from inside this handler. The nested run
  // finds exactly 300 units and does nothing, which ends the recursion. The notice comes after the
  // cut, so the field is already within the limit while the box is open.
  connect(commentEdit_, &QPlainTextEdit::textChanged, this, [this] {
    if (commentEdit_->toPlainText().size() > kCommentChars) {
      commentEdit_->setPlainText(commentEdit_->toPlainText().left(kCommentChars));
      commentEdit_->moveCursor(QTextCursor::End);
      if (commentLimitNotice) {
        // The Japanese text names the limit in double-byte characters too.
        const std::string limit = std::to_string(kCommentChars);
        const std::string message =
            IsEnglish()
                ? FormatResString(ids::kCommentTooLong, {limit})
                : FormatResString(ids::kCommentTooLong, {std::to_string(kCommentChars / 2), limit});
        messages_.Show(plat::MsgKind::Information, message, plat::MsgButtons::Ok,
                       ids::kCommentTooLong);
      }
    }
  });
  whiteOnBlackBox_ = new QCheckBox(LoadResQString(ids::kWhiteOnBlack), this);
  SetControlId(whiteOnBlackBox_, 1014);
  reverseBox_ = new QCheckBox(LoadResQString(ids::kReverseCode), this);
  SetControlId(reverseBox_, 1015);
  auto* cellLabel = new QLabel(LoadResQString(ids::kCellSize), this);
  SetControlId(cellLabel, 1313);
  cellList_ = new QComboBox(this);
  SetControlId(cellList_, 1002);
  // Row 1 is the middle size, 10, the same value the cellSize field starts with.
  SetCellRows({{ids::kCellSmall, 8}, {ids::kCellMiddle, 10}, {ids::kCellLarge, 12}}, 1);
  auto* print = new QPushButton(LoadResQString(ids::kToolLabelPrint), this);
  SetControlId(print, 3);
  auto* copy = new QPushButton(LoadResQString(ids::kToolLabelCopy), this);
  SetControlId(copy, 4);
  auto* cancel = new QPushButton(LoadResQString(ids::kToolCancel), this);
  SetControlId(cancel, 2);

  auto* grid = new QGridLayout(this);
  grid->addWidget(destinationLabel_, 0, 0, 1, 2);
  grid->addWidget(destinationEdit_, 1, 0, 1, 2);
  grid->addWidget(commentLabel, 2, 0, 1, 2);
  grid->addWidget(commentEdit_, 3, 0, 1, 2);
  grid->addWidget(whiteOnBlackBox_, 4, 0, 1, 2);
  grid->addWidget(reverseBox_, 5, 0, 1, 2);
  grid->addWidget(cellLabel, 6, 0);
  grid->addWidget(cellList_, 6, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(print);
  buttons->addWidget(copy);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 7, 0, 1, 2);
  connect(print, &QPushButton::clicked, this, &CDlgCnnctLblPrint::OnPrint);
  connect(copy, &QPushButton::clicked, this, &CDlgCnnctLblPrint::OnCopy);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  plat::SetDialogFont(this, IsEnglish());
  setWindowTitle(QStringLiteral("Bluetooth"));
  // Receives the symbol picture when OnCopy has it drawn; the second argument is not needed for an
  // image.
  glyphor_.SetClipboardSink([](const DotPicture& picture, int16_t) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
      clipboard->setImage(DotImage(picture));
  });
}

void CDlgCnnctLblPrint::SetConnectionData(const std::string& text, int labelKind) {
  destination = text;
  kind = labelKind;
  comment.clear();
  destinationEdit_->setText(QString::fromStdString(destination));
  commentEdit_->clear();
}

void CDlgCnnctLblPrint::showEvent(QShowEvent* event) {
  // The caption names what the destination is and the form its check asks.
  const int caption = kind == kLabelAdapterNumber ? ids::kToolLabelAdapterNumber
                      : kind == kLabelAddress     ? ids::kToolLabelAddress
                      : kind == kLabelLocalName   ? ids::kToolLabelLocalName
                                                  : 0;
  destinationLabel_->setText(caption ? LoadResQString(caption) : QString());
  // The limit also cuts a longer text already in the field, and Validate reads the field back.
  destinationEdit_->setMaxLength(kind == kLabelAddress ? 12 : 16);
  whiteOnBlackBox_->setEnabled(true);
  reverseBox_->setEnabled(kind != kLabelAdapterNumber);
  QDialog::showEvent(event);
}

// Row n of the list and cellSizes_[n] must describe the same size, so both are emptied and
// refilled together.
void CDlgCnnctLblPrint::SetCellRows(const std::vector<std::pair<int, int>>& rows, int chosen) {
  cellList_->clear();
  cellSizes_.clear();
  for (auto [textId, size] : rows) {
    cellList_->addItem(LoadResQString(textId));
    cellSizes_.push_back(size);
  }
  cellList_->setCurrentIndex(chosen);
}

// With the default rows, row 2 gives 12. An empty list or no selection has index -1 and gives 10.
int CDlgCnnctLblPrint::CellSizeOfRow() const {
  const int row = cellList_->currentIndex();
  return row >= 0 && row < static_cast<int>(cellSizes_.size()) ? cellSizes_[row] : 10;
}

// A caller's destinationError replaces the label's own check rather than adding to it. On refusal
// both the field and the destination member are emptied, and the error's text id also identifies
// the message.
bool CDlgCnnctLblPrint::Validate() {
  destination = destinationEdit_->text().toStdString();
  const int error = destinationError ? destinationError(destination, kind)
                                     : ConnectLabelDestinationError(destination, kind);
  if (error == 0) return true;
  destinationEdit_->clear();
  destination.clear();
  messages_.Show(plat::MsgKind::Error, LoadResString(error), plat::MsgButtons::Ok, error);
  return false;
}

void CDlgCnnctLblPrint::OnPrint() {
  if (!Validate()) return;
  messages_.Show(plat::MsgKind::Information, LoadResString(ids::kToolA4Paper), plat::MsgButtons::Ok,
                 ids::kToolA4Paper);
  // Without a print dialog callback this counts as a cancel: the dialog stays open and the option
  // fields and comment keep their earlier values.
  if (!runPrintDialog || !runPrintDialog()) return;
  reverseCode = reverseBox_->isChecked() ? 1 : 0;
  whiteOnBlack = whiteOnBlackBox_->isChecked() ? 1 : 0;
  cellSize = CellSizeOfRow();
  comment = commentEdit_->toPlainText().toStdString();
  accept();
}

void CDlgCnnctLblPrint::OnCopy() {
  if (!Validate()) return;
  // The choices go into a local struct, so copying leaves the option fields meant for printing
  // untouched. The comment is not passed to the symbol.
  ConnectLabelOptions options;
  options.cellSize = static_cast<int16_t>(CellSizeOfRow());
  options.whiteOnBlack = whiteOnBlackBox_->isChecked();
  options.reverseCode = reverseBox_->isChecked();
  if (PrepareConnectLabelSymbol(glyphor_, destination, kind, options)) glyphor_.InvokeMethod51(0);
}

}  // namespace tarnel
