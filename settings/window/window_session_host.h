#pragma once
// The main window as the reader session's host: pages, images, bars and the
// window's dialogs.
#include "settings/link/protocol/dialogs/qt_session_host.h"

namespace tarnel {

class CPrjTarnelDlg;

class WindowSessionHost : public QtSessionHost {
 public:
  explicit WindowSessionHost(CPrjTarnelDlg& window);

  bool ValidatePage() override;
  void StorePage() override;
  bool ReloadPresetFile() override;
  void CheckMinDigits() override;
  void BuildParamImage(SETTINGS& settings, std::vector<uint8_t>& image) override;
  bool ApplyModel() override;
  bool HasAdapterPage() override;
  int AdapterSettingFlag() override;
  void SetStatusText(const std::string& text) override;
  void SetProgress(int range, int position) override;
  void EndMainWindow(int result) override;
  void CloseMainWindow() override;
  bool ReadModelList(std::vector<MTYPE_DATA>& rows) override;
  int ReadScannerCommMode(const MTYPE_DATA& row) override;
  std::optional<SendChoice> AskSendChoice(int interfaceType) override;

 private:
  CPrjTarnelDlg& window_;
  bool refused_ = false;  // the user kept the edited model
};

}  // namespace tarnel
