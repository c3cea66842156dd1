#pragma once
// The send choice: parameters, ADF script or both.
#include <QDialog>
#include <functional>

class QCheckBox;

namespace tarnel {

class CDlgRefrect : public QDialog {
  Q_OBJECT
 public:
  CDlgRefrect(QWidget* parent, int interfaceType);

  int exclusive = 0;  // 1: the boxes exclude each other on the Bluetooth link
  int sendParameter = 0;
  int sendAdf = 0;
  std::function<void()> helpRequested;

  QCheckBox* ParameterBox() const { return parameterBox_; }
  QCheckBox* AdfBox() const { return adfBox_; }

  void OnParameterBoxClicked();
  void OnAdfBoxClicked();
  void OnOK();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnInitDialog();
  void OnBoxClicked(QCheckBox* clicked, QCheckBox* other);
  bool ExclusiveNow() const;

  int interfaceType_;
  bool initialised_ = false;
  QCheckBox* parameterBox_;
  QCheckBox* adfBox_;
};

}  // namespace tarnel
