/*
 * Shows an instruction, the picture of a code to scan and an OK button, one below the other.
 * Everything is set up in the constructor, so the dialog needs no further call before it is run.
 * The widgets are children of the dialog and are deleted with it.
 */
#include "settings/link/protocol/dialogs/dlg_cradle_reflect_menu.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files.h"
#include "platform/qt/phrase_wrap.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"

namespace tarnel {

QString CDlgCradleReflectMenu::PicturePath() {
  return QString::fromStdString(plat::JoinPath(plat::ProgramFolder(), "res/reflect_menu.png"));
}

CDlgCradleReflectMenu::CDlgCradleReflectMenu(QWidget* parent) : QDialog(parent) {
  setAutoFillBackground(true);
  // A changed copy of the palette: only the window colour turns white, the other roles keep
  // theirs.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);  // the code needs a quiet white zone
  setPalette(palette);
  instruction_ = new QLabel(this);
  instruction_->setProperty("controlId", 1565);
  instruction_->setWordWrap(true);
  instruction_->setText(
      plat::PhraseWrapped(QString::fromStdString(LoadResString(ids::kReflectMenuText))));
  picture_ = new QLabel(this);
  picture_->setProperty("controlId", 1564);
  picture_->setAlignment(Qt::AlignCenter);
  QPixmap code(PicturePath());
  // When the picture file is missing or unreadable, the label stays empty and the dialog still
  // opens with its instruction.
  if (!code.isNull()) picture_->setPixmap(code);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setProperty("controlId", 1);
  ok->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instruction_);
  layout->addWidget(picture_);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  setWindowTitle(QString::fromStdString(LoadResString(ids::kReflectMenuCaption)));
}

}  // namespace tarnel
