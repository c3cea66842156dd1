#pragma once
// The library as one object: its state, configuration and link, and the
// work of the exports that talk to a reader or a cradle. The C exports hold
// one of these and serialise the calls; tests make their own.
#include <span>
#include <string>

#include "agent/agent_config.h"
#include "agent/agent_link.h"
#include "agent/agent_state.h"
#include "agent/reader_ops.h"

namespace voskel {

class Agent {
 public:
  struct Places {
    std::string programFolder;  // its ini/ holds the model list
    std::string usbDeviceRoot;  // the system's list of USB devices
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
  int SendCommandWithResponse(std::span<const uint8_t> command, char* reply, int* replyLength,
                              int timeoutMs);
  int SendCommand(std::span<const uint8_t> command);

 private:
  bool OpenLink();
  // The raw exchange with the link opened and closed around it.
  int RawRoundTrip(std::span<const uint8_t> command, std::string& reply, uint32_t timeoutMs);
  bool Stopped() const { return state_.abort.load() != 0; }

  AgentState state_;
  AgentLink link_;
  Places places_;
  uint16_t vendorId_;
};

}  // namespace voskel
