#pragma once
// The captured-image window: the saved picture at its own size, in the top
// right corner of the screen.
#include <QDialog>
#include <string>

#include "settings/link/tools/image_ctrl.h"

namespace tarnel {

class PictureFrame;

class CDlgImgDisp : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgImgDisp(QWidget* parent = nullptr);
  // False when the file holds no BMP or JPEG picture.
  bool LoadImage(const std::string& path);
  const CImageCtrl& Picture() const { return picture_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CImageCtrl picture_;
  PictureFrame* frame_;
};

}  // namespace tarnel
