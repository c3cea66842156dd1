#pragma once
// The dialogs and the window state a reader session asks for, on Qt widgets.
// The main window derives from it and adds its pages, images and bars.
#include <QPointer>
#include <QWidget>

#include "settings/link/protocol/session_host.h"

namespace tarnel {

class QtSessionHost : public ISessionHost {
 public:
  explicit QtSessionHost(QWidget* window) : window_(window) {}

  void EnableMainWindow(bool enable) override;
  std::optional<SendChoice> AskSendChoice(int interfaceType) override;
  void ShowScannerInfo(const MTYPE_DATA& row, const std::string& extraLine) override;
  void ShowCradleReflectMenu() override;

 protected:
  QWidget* Window() const { return window_; }

 private:
  QPointer<QWidget> window_;
};

}  // namespace tarnel
