#pragma once
// Bluetooth adapter communication setting: the four line indexes of the
// main window's Bluetooth connection record and whether the port closes
// after each command.
#include <QDialog>

#include "settings/link/comm_settings.h"

class QCheckBox;
class QComboBox;

namespace tarnel {

class CDlgBtConnect : public QDialog {
  Q_OBJECT
 public:
  // Family A offers no close-after-each-command choice.
  explicit CDlgBtConnect(QWidget* parent = nullptr, bool withAutoCloseChoice = true);

  void SetCommData(const COMM_DATA& record, bool connectingToAdapterSeries);
  void GetCommData(COMM_DATA* record, bool* connectingToAdapterSeries) const;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  COMM_DATA record_;
  bool adapterSeries_ = false;
  QComboBox *baud_, *parity_, *dataBits_, *stopBits_;
  QCheckBox* adapter_ = nullptr;
};

}  // namespace tarnel
