#pragma once
// What a reader command asks of the user and shows while it runs. The window
// implements it on Qt; headless callers and tests use ServicesUi or a fake.
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/window_services.h"
#include "settings/link/protocol/scanner_info_text.h"

namespace tarnel {

// What "Update set data" sends when an ADF script is in use.
struct SendChoice {
  bool parameter = true;
  bool adf = true;
};

class ICommandUi {
 public:
  virtual ~ICommandUi() = default;

  // A box by caption kind and text id; `args` fill the text's placeholders.
  plat::MsgAnswer Message(plat::MsgKind kind, int textId,
                          std::initializer_list<std::string> args = {},
                          plat::MsgButtons buttons = plat::MsgButtons::Ok,
                          plat::MsgIcon icon = plat::MsgIcon::ByKind) {
    return ShowMessage(kind, textId, args, buttons, icon);
  }
  virtual plat::MsgAnswer ShowMessage(plat::MsgKind kind, int textId,
                                      std::initializer_list<std::string> args,
                                      plat::MsgButtons buttons, plat::MsgIcon icon) = 0;
  // A box whose text has no id.
  virtual void MessageText(plat::MsgKind kind, const std::string& text) = 0;

  // The wait window: a step count or a text.
  virtual void ShowWait(bool show) = 0;
  virtual void SetWaitStep(int done, int total) = 0;
  virtual void SetWaitText(int textId, bool withProgress) = 0;

  // The status bar: its state text and its progress bar.
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetProgress(int range, int position) = 0;

  // Dialogs. nullopt cancels the send.
  virtual std::optional<SendChoice> AskSendChoice(int interfaceType) = 0;
  // "" when the choice was cancelled.
  virtual std::string ChooseFirmwareFile() = 0;
  virtual void ShowScannerInfo(const ScannerInfo& row, const std::string& extraLine) = 0;
  virtual void ShowCradleReflectMenu() = 0;
  virtual void ShowXmodemProgress(bool show, const std::string& filePath) = 0;

  // What the core conversions a command runs report through.
  virtual plat::UiServices Services() const = 0;
};

// The boxes and the wait window of `plat::UiServices`; the dialogs answer as
// a user who takes the defaults would (everything sent, no file).
class ServicesUi : public ICommandUi {
 public:
  explicit ServicesUi(const plat::UiServices& services) : services_(services) {}

  plat::MsgAnswer ShowMessage(plat::MsgKind kind, int textId,
                              std::initializer_list<std::string> args, plat::MsgButtons buttons,
                              plat::MsgIcon icon) override;
  void MessageText(plat::MsgKind kind, const std::string& text) override;
  void ShowWait(bool show) override;
  void SetWaitStep(int done, int total) override;
  void SetWaitText(int textId, bool withProgress) override;
  void SetStatusText(const std::string&) override {}
  void SetProgress(int, int) override {}
  std::optional<SendChoice> AskSendChoice(int) override { return SendChoice{}; }
  std::string ChooseFirmwareFile() override { return {}; }
  void ShowScannerInfo(const ScannerInfo&, const std::string&) override {}
  void ShowCradleReflectMenu() override {}
  void ShowXmodemProgress(bool, const std::string&) override {}
  plat::UiServices Services() const override { return services_; }

 private:
  plat::UiServices services_;
};

}  // namespace tarnel
