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

 protected:
  // Drawn again for the screen the dialog comes up on, whose pixels a
  // module is counted in.
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* instruction_;
  QLabel* picture_;
};

}  // namespace tarnel
