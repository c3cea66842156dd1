#pragma once
// A reader session wired to an in-memory simulated reader, with recorders
// for what the user sees and a fake clock for the waits.
#include <memory>
#include <string>
#include <vector>

#include "platform/window_services.h"
#include "settings/link/protocol/reader_session.h"
#include "tests/settings/link/protocol/loopback_link.h"
#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

class TestHost : public tarnel::ISessionHost {
 public:
  bool ReadModelList(std::vector<MTYPE_DATA>& rows) override {
    rows = modelList;
    return listReadable;
  }
  void EnableMainWindow(bool enable) override { enabled = enable; }
  void EndMainWindow(int result) override { endResult = result; }
  bool ApplyModel() override {
    ++modelsApplied;
    return true;
  }
  std::optional<tarnel::SendChoice> AskSendChoice(int interfaceType) override {
    askedInterface = interfaceType;
    return choice;
  }
  std::string SelectFirmwareFile() override { return firmwarePath; }
  void ShowScannerInfo(const MTYPE_DATA& row, const std::string& extra) override {
    infoRow = row;
    infoExtra = extra;
    ++infoShown;
  }
  void ShowCradleReflectMenu() override { ++reflectShown; }
  // The output images as the test set them, unless it asks for the converters.
  void BuildParamImage(tarnel::SETTINGS& settings, std::vector<uint8_t>& image) override {
    if (useParamConverter) ISessionHost::BuildParamImage(settings, image);
  }
  bool BuildAdfImage(const plat::UiServices& ui, const tarnel::SETTINGS& settings,
                     std::vector<uint8_t>& adf, int& length) override {
    return useAdfConverter ? ISessionHost::BuildAdfImage(ui, settings, adf, length) : true;
  }
  bool useAdfConverter = false;
  bool useParamConverter = false;

  std::vector<MTYPE_DATA> modelList;
  bool listReadable = true;
  bool enabled = true;
  int endResult = 0, modelsApplied = 0, infoShown = 0, reflectShown = 0;
  int askedInterface = -1;
  std::optional<tarnel::SendChoice> choice = tarnel::SendChoice{};
  std::string firmwarePath;
  MTYPE_DATA infoRow{};
  std::string infoExtra;
};

MTYPE_DATA RowFor(const ReaderIdentity& id, const char* modelName, const char* family = "D");

struct SessionRig {
  // `library`: the family of the settings library the session runs in.
  explicit SessionRig(ReaderDevice::Kind kind = ReaderDevice::Kind::Reader, int linkKind = 1,
                      tarnel::Family library = tarnel::Family::D);

  ReaderDevice device;
  LoopbackLink link{device};
  std::unique_ptr<tarnel::SETTINGS> settings = std::make_unique<tarnel::SETTINGS>();
  START_DATA launch{};
  plat::RecordingMessageBox messages;
  plat::NullWaitWindow wait;
  plat::NullPump pump;
  plat::FakeClock clock{0, 1};
  TestHost host;
  std::unique_ptr<tarnel::ReaderSession> session;

  std::vector<int> MessageIds() const;
};

}  // namespace sim
