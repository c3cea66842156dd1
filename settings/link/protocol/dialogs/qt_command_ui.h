#pragma once
// The reader commands' boxes, wait window and dialogs on Qt widgets. The
// main window derives from it and adds its bars and the transfer progress.
#include <QPointer>
#include <QWidget>

#include "settings/link/commands/command_ui.h"

namespace tarnel {

class QtCommandUi : public ServicesUi {
 public:
  QtCommandUi(QWidget* window, const plat::UiServices& services)
      : ServicesUi(services), window_(window) {}

  std::optional<SendChoice> AskSendChoice(int interfaceType) override;
  void ShowScannerInfo(const ScannerInfo& row, const std::string& extraLine) override;

 protected:
  QWidget* Window() const { return window_; }

 private:
  QPointer<QWidget> window_;
};

}  // namespace tarnel
