#pragma once
// The reflect-menu code the reader scans after settings went through its charger.
#include <QDialog>

class QLabel;

namespace tarnel {

class CDlgCradleReflectMenu : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgCradleReflectMenu(QWidget* parent);

  QLabel* Instruction() const { return instruction_; }
  QLabel* Picture() const { return picture_; }

  // Logical pixels of a module on the screen: large enough for a reader held
  // before the screen, small enough for the dialog to fit on any screen.
  static constexpr int kModulePixels = 6;

 private:
  QLabel* instruction_;
  QLabel* picture_;
};

}  // namespace tarnel
