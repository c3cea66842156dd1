/*
 * Shows one captured picture in a window fitted to it at the screen's top right corner;
 * LoadImage() must come before the show, since showEvent() takes its sizes from the picture.
 */
#include "settings/link/tools/dlg_img_disp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "platform/qt/qt_services.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/tools/link_texts.h"
#include "settings/link/tools/picture_frame.h"

namespace tarnel {

CDlgImgDisp::CDlgImgDisp(QWidget* parent) : QDialog(parent) {
  frame_ = new PictureFrame(picture_, this);
  SetControlId(frame_, 1250);
  plat::SetDialogFont(this, IsEnglish());
  setWindowTitle(LoadResQString(ids::kToolCaptureImage));
}

bool CDlgImgDisp::LoadImage(const std::string& path) { return picture_.LoadFile(path); }

void CDlgImgDisp::showEvent(QShowEvent* event) {
  // A missing picture counts as 100 x 100. With a frame width of 1, a 640 x 480 picture gives a
  // 665 x 505 window, placed at x 1255 on a 1920 wide screen.
  const int w = picture_.Width() < 1 ? 100 : picture_.Width();
  const int h = picture_.Height() < 1 ? 100 : picture_.Height();
  const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int width = w + 23 + 2 * border;
  const int height = h + 23 + 2 * border;
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
  resize(width, height);
  move(area.x() + area.width() - width, area.y());
  frame_->setGeometry(10, 10, w + 3, h + 3);
  QDialog::showEvent(event);
}

}  // namespace tarnel
