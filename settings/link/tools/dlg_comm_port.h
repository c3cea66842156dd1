#pragma once
// Port selection: the ports the system lists plus the configured path.
#include <QDialog>
#include <string>
#include <vector>

class QComboBox;

namespace tarnel {

class CDlgCommPort : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgCommPort(const std::vector<std::string>& ports, QWidget* parent = nullptr);
  std::string GetPortName() const { return portName_; }
  void accept() override;

 private:
  QComboBox* combo_;
  std::string portName_;
};

}  // namespace tarnel
