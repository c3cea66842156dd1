#pragma once
// The modeless wait window: a message and an optional done/total counter.
#include <QDialog>

#include "platform/window_services.h"

class QLabel;

namespace tarnel {

class CDlgWaitMsg : public QDialog, public plat::IWaitWindow {
  Q_OBJECT
 public:
  explicit CDlgWaitMsg(bool english, QWidget* parent = nullptr);

  void SetMessage(const std::string& text, bool large) override;
  void SetProgress(int done, int total) override;
  void ShowProgress(bool show) override;
  void ShowWindow(bool show) override { setVisible(show); }

  QString MessageText() const;
  QString ProgressText() const;
  bool IsShownFlag() const { return visibleFlag_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void RepaintNow();
  void Arrange();
  QLabel* progress_;
  QLabel* message_;
  bool visibleFlag_ = false;
  QFont boldFont_;   // 18 pixels, bold
  QFont largeFont_;  // 25 pixels, normal weight
};

}  // namespace tarnel
