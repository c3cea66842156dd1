#pragma once
// The library as one object: its state, configuration and link, and the
// work of the exports that talk to a reader or a cradle. The C exports hold
// one of these and serialise the calls; tests make their own.
#include <array>
#include <span>
#include <string>

#include "agent/agent_config.h"
#include "agent/agent_link.h"
#include "agent/agent_state.h"
#include "agent/conversion.h"
#include "agent/reader_ops.h"
#include "agent/setting_files.h"

namespace voskel {

class Agent {
 public:
  struct Places {
    std::string programFolder;  // its ini/ holds the model list
    std::string usbDeviceRoot;  // the system's list of USB devices
    std::string libraryFolder;  // the agent's own folder, with the settings libraries
    // The settings libraries' data folder: its ini/tarnelapp.ini holds
    // their configuration (launch::DataFolderOf the program folder).
    std::string dataFolder;
  };
  Agent(const AgentConfig& config, Places places, plat::IClock* clock = nullptr);

  AgentState& State() { return state_; }
  AgentLink& Link() { return link_; }

  int GetScannerInfo(char* idText, char* code, char* machineName, char* firmwareVersion);
  int GetCradleInfo(char* cradleId, char* assembly, char* field10, char* field0, char* module,
                    char* field6);
  int GetModelInfoFromScanner(char* field5, char* field0, char* field9, char* field8,
                              char* field11);
  int CheckScannerConnection(char* reply);
  bool GetVersion(char* reply);
  bool CheckCradleConnection(char* productText);
  // Raw commands as the exports take them: 0 done, 1 link not opened, 2
  // time-out, kRefused with nothing sent for a command RawCommandOf refuses.
  int SendCommandWithResponse(const char* command, int length, char* reply, int* replyLength,
                              int timeoutMs);
  int SendCommandAndWait(const char* command, char* reply, int timeoutMs);
  int SendCommand(const char* command, int length);

  // Configuration and ADF transfers.
  int GetScannerConfiguration(const std::string& settingFile, const std::string& textFile);
  int GetConfigDatFromScanner(const std::string& settingFile);
  int UpdateScannerConfiguration(const std::string& settingFile);
  int GetAdfDatFromScanner(const std::string& adfFile);
  int UpdateScannerPellux(const std::string& adfFile);
  // Setting files to text.
  int ConvertConfigDatToTxt(const std::string& settingFile, const std::string& textFile);
  int ConvertAdfDatToTxt(const std::string& adfFile, const std::string& textFile);

  // A file by XMODEM-1K: 0 sent, 1 file not opened (or stopped), 3 link
  // not opened or transfer failed, 6 file not read.
  int SendXmodem(const std::string& path);

  // Firmware of the reader, the cradle and the cradle's Bluetooth module.
  int UpdateScannerFirmware(const std::string& file);
  int UpdateScannerFirmwareNoCheck(const std::string& file);
  int UpdateCradleFirmware(const std::string& file);
  int UpdateCradleModuleFirmware(const std::string& file);
  bool GetModelInfoFromSyq(const std::string& file, char* model, char* version);

  std::span<const uint8_t> ParamImage() const { return paramImage_; }

 private:
  // The configuration read shared by both read exports, up to the written
  // file (the caller reports that step); kOk with the image and the record,
  // else the code to return (the link closed).
  int ReadConfigSession(const std::string& settingFile, int total, bool leaveAfterFailedIdentify,
                        READER_INFO& record);
  // A file for a reader whose model cannot be applied, as its lines hold it,
  // into the parameter image; kOk or the code to return.
  int ReadFileAsItHolds(const std::string& settingFile, const READER_INFO& reader,
                        const std::string& pin);
  // Leave setting mode, end the session, close; returns `code`.
  int LeaveEndClose(ReaderOps& ops, int code);
  int CloseWith(int code);
  // Closes; 0 on success, 1 after a stop, else `base` plus the step result.
  int RewriteOutcome(int result, int base);
  ConversionPlaces Conversion() const { return {places_.programFolder, places_.libraryFolder}; }
  bool OpenLink();
  // The raw exchange with the link opened and closed around it.
  int RawRoundTrip(std::span<const uint8_t> command, std::string& reply, uint32_t timeoutMs);
  bool Stopped() const { return state_.abort.load() != 0; }

  AgentState state_;
  std::array<uint8_t, kConfigImageBytes> paramImage_{};
  int configLength_ = 0;
  AgentLink link_;
  Places places_;
  uint16_t vendorId_;
};

}  // namespace voskel
