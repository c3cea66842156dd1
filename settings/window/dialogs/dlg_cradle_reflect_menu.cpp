#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/phrase_wrap.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/report/setting_code_layout.h"
#include "settings/window/dialogs/dot_image.h"

namespace tarnel {
namespace {

// Logical pixels of a module: large enough for a reader held before the
// screen, small enough for the dialog to fit on any screen.
constexpr int kModulePixels = 6;

// The code drawn as the print draws it, each module whole device pixels so
// that no module is smeared over its neighbour's.
QPixmap ReflectCode(qreal pixelRatio) {
  const int moduleDots = std::max(1, qRound(kModulePixels * pixelRatio));
  QPixmap code = QPixmap::fromImage(DotImage(ChargerMenuPicture(moduleDots)));
  code.setDevicePixelRatio(pixelRatio);
  return code;
}

}  // namespace

CDlgCradleReflectMenu::CDlgCradleReflectMenu(QWidget* parent) : QDialog(parent) {
  setAutoFillBackground(true);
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
  picture_->setPixmap(ReflectCode(devicePixelRatioF()));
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

void CDlgCradleReflectMenu::showEvent(QShowEvent* event) {
  if (picture_->pixmap().devicePixelRatio() != devicePixelRatioF())
    picture_->setPixmap(ReflectCode(devicePixelRatioF()));
  QDialog::showEvent(event);
}

}  // namespace tarnel
