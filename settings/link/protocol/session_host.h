#pragma once
// What the reader session asks of the window that owns it. Every hook has a
// quiet default so that headless callers and tests override only what they use.
#include <optional>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "platform/window_services.h"
#include "settings/core/record/settings_record.h"

namespace tarnel {

struct SendChoice {
  bool parameter = true;
  bool adf = true;
};

class ISessionHost {
 public:
  virtual ~ISessionHost() = default;

  // Pages and records.
  virtual bool ValidatePage() { return true; }
  virtual void StorePage() {}
  virtual bool ReloadPresetFile() { return true; }
  virtual void CheckMinDigits() {}
  // Writes the settings into the output parameter image. The window starts
  // from its base image (the block last read); the default writes over what
  // `image` holds.
  virtual void BuildParamImage(SETTINGS& settings, std::vector<uint8_t>& image);
  // The settings as the reader's ADF block and its length; false when they
  // do not convert (the converter has told the user why).
  virtual bool BuildAdfImage(const plat::UiServices& ui, const SETTINGS& settings,
                             std::vector<uint8_t>& adfImage, int& adfLength);
  virtual bool ApplyModel() { return true; }
  virtual void SetSerialPageIndexes(int baudIndex, int dataBitsIndex, int parityIndex) {}
  virtual bool HasAdapterPage() { return false; }
  virtual int AdapterSettingFlag() { return 0; }

  // The window around the work.
  virtual void EnableMainWindow(bool enable) {}
  virtual void SetStatusText(const std::string& text) {}
  virtual void SetProgress(int range, int position) {}
  virtual void EndMainWindow(int result) {}
  virtual void CloseMainWindow() {}

  // Model data: the model list and a model definition's commit mode.
  virtual bool ReadModelList(std::vector<MTYPE_DATA>& rows);
  virtual int ReadScannerCommMode(const MTYPE_DATA& row) { return 1; }

  // Dialogs.
  // What to send when an ADF script is in use; the boxes exclude each other
  // on the Bluetooth link. nullopt cancels the send.
  virtual std::optional<SendChoice> AskSendChoice(int interfaceType) { return SendChoice{}; }
  virtual std::string SelectFirmwareFile() { return {}; }
  virtual void ShowScannerInfo(const MTYPE_DATA& row, const std::string& extraLine) {}
  virtual void ShowCradleReflectMenu() {}
  virtual void ShowXmodemProgress(bool show, const std::string& filePath) {}
};

}  // namespace tarnel
