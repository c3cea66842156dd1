#pragma once
// "Communication Setting" of the firmware rewrite, the image capture and the
// sound download: line settings (where the link lets them change), header
// and terminator, and the firmware update speed.
#include <QDialog>

#include "settings/link/comm_settings.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;

namespace tarnel {

class CDlgCommSetting : public QDialog {
  Q_OBJECT
 public:
  // `interfaceType` chooses the baud list (9 rows on Bluetooth).
  explicit CDlgCommSetting(int interfaceType, QWidget* parent = nullptr);

  void SetCommData(const COMM_DATA& data, int lineSettingsEditable, bool showNoneTerminator,
                   bool firmwareMode, bool soundMode);
  void GetCommData(COMM_DATA* out) const { *out = data_; }
  int GetUpdateSpeed() const { return updateSpeed_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyLayout();

  COMM_DATA data_;
  int lineSettingsEditable_ = 0;
  bool showNoneTerminator_ = false;
  bool firmwareMode_ = false;
  bool soundMode_ = false;
  int updateSpeed_ = 1;

  QGroupBox *baudGroup_, *parityGroup_, *dataGroup_, *stopGroup_, *speedGroup_;
  QComboBox *baud_, *parity_, *dataBits_, *stopBits_;
  QButtonGroup *header_, *terminator_, *speed_;
  QLabel* note_;
};

}  // namespace tarnel
