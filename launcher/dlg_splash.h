#pragma once
// Start-up splash: the product picture and version for 1.5 seconds.
#include <QDialog>

class QLabel;

namespace launch {

inline constexpr const char* kVersionText = "Version " QUORELL_PRODUCT_VERSION;
inline constexpr int kSplashMs = 1500;

class CDlgSplash : public QDialog {
  Q_OBJECT
 public:
  // neutralPicture: the picture without the maker's mark (a renamed data
  // folder is configured); it does not close on a click.
  CDlgSplash(bool english, bool neutralPicture, QWidget* parent = nullptr);
  void SetStartUp() { startUp_ = true; }
  void SetIntervalMs(int ms) { intervalMs_ = ms; }
  int IntervalMs() const { return intervalMs_; }
  bool ShowsNeutralPicture() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* standardPicture_;
  QLabel* neutralPicture_;
  bool startUp_ = false;
  int intervalMs_ = kSplashMs;
  int timerId_ = 0;
};

}  // namespace launch
