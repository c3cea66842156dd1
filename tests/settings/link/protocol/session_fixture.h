#pragma once
// A reader session and its commands wired to an in-memory simulated reader,
// with recorders for what the user sees and a fake clock for the waits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_services.h"
#include "settings/link/commands/charger_commands.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/firmware_rewrite.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/xmodem_progress.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/loopback_link.h"
#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

// The boxes and the wait window of the services, dialogs answered from fields.
class TestUi : public tarnel::ServicesUi {
 public:
  using ServicesUi::ServicesUi;
  std::optional<tarnel::SendChoice> AskSendChoice(int interfaceType) override {
    askedInterface = interfaceType;
    return choice;
  }
  std::string ChooseFirmwareFile() override { return firmwarePath; }
  void ShowScannerInfo(const tarnel::ScannerInfo& row, const std::string& extra) override {
    infoRow = row;
    infoExtra = extra;
    waitOpenAtInfo = waitOpen;
    ++infoShown;
  }
  void ShowCradleReflectMenu() override { ++reflectShown; }
  void ShowXmodemProgress(bool show, const std::string&) override {
    if (show) ++xmodemShown;
    // As if Stop were pressed on the progress window as soon as it shows.
    if (show && stopOnProgress) tarnel::g_SoundDownloadCancelled = true;
  }
  void SetStatusText(const std::string& text) override { statusText = text; }
  // The wait window's state and, when `frames` is set, how many frames had
  // gone out when it was shown.
  void ShowWait(bool show) override {
    waitOpen = show;
    if (show && frames) framesAtWait = static_cast<int>(frames->size());
    ServicesUi::ShowWait(show);
  }
  plat::MsgAnswer ShowMessage(plat::MsgKind kind, int textId,
                              std::initializer_list<std::string> args, plat::MsgButtons buttons,
                              plat::MsgIcon icon) override {
    waitOpenAtBoxes.push_back(waitOpen);
    return ServicesUi::ShowMessage(kind, textId, args, buttons, icon);
  }

  std::vector<MTYPE_DATA> modelList;
  bool listReadable = true;
  bool stopOnProgress = false;
  int infoShown = 0, reflectShown = 0, xmodemShown = 0;
  int askedInterface = -1;
  std::optional<tarnel::SendChoice> choice = tarnel::SendChoice{};
  std::string firmwarePath;
  tarnel::ScannerInfo infoRow;
  std::string infoExtra;
  std::string statusText;
  bool waitOpen = false, waitOpenAtInfo = false;
  std::vector<bool> waitOpenAtBoxes;
  const std::vector<std::string>* frames = nullptr;
  int framesAtWait = -1;
};

MTYPE_DATA RowFor(const ReaderIdentity& id, const char* modelName, const char* family = "D");

struct SessionRig {
  explicit SessionRig(ReaderDevice::Kind kind = ReaderDevice::Kind::Reader, int linkKind = 1,
                      tarnel::SessionRules rules = tarnel::FamilyDSessionRules(),
                      char ownFamily = 'D');

  ReaderDevice device;
  LoopbackLink link{device};
  std::unique_ptr<tarnel::SETTINGS> settings = std::make_unique<tarnel::SETTINGS>();
  START_DATA launch{};
  plat::RecordingMessageBox messages;
  plat::NullWaitWindow wait;
  plat::NullPump pump;
  plat::FakeClock clock{0, 1};
  plat::UiServices services;
  TestUi host{services};
  tarnel::ReaderState state;
  std::unique_ptr<tarnel::ReaderSession> session;
  std::unique_ptr<tarnel::SettingsTransfer> transfer;
  std::unique_ptr<tarnel::ReaderIdentification> identification;
  std::unique_ptr<tarnel::FirmwareRewrite> firmware;
  std::unique_ptr<tarnel::ChargerCommands> charger;
  // The output image a send writes and how much of it.
  std::vector<uint8_t> paramImage;
  int paramLength = 16 * 150;

  tarnel::SendRequest Request() const;
  // "Update set data" and the parameter half on their own.
  tarnel::Status Send() { return transfer->UpdateSetData(Request()); }
  tarnel::Status SendParameters(int combined = 0) {
    return transfer->TransmitParameters(combined, Request());
  }
  std::vector<int> MessageIds() const;
};

}  // namespace sim
