#pragma once
// The reader and cradle operations the exports run in fixed orders: wake-up,
// identification, leaving setting mode, end of session, cradle release and
// the Bluetooth cradle's disconnect request.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "agent/agent_exchange.h"
#include "agent/agent_link.h"
#include "agent/agent_state.h"
#include "agent/reader_info.h"

namespace voskel {

// What a cradle identification reports; fields the reply lacks stay empty.
struct CradleIdentity {
  std::string id;        // from "IDF"
  std::string assembly;  // VERASSYEX field 1, last character 'X'
  std::string field0;    // from its 6th character
  std::string field6;
  std::string field10;
  std::string field11;        // from its 17th character
  std::string module;         // VERBLE field 1
  std::string moduleRewrite;  // VERBLE field 2 from its 17th character
  std::string field3;
  std::string module2;  // VERBLE field 4
};

// A version reply of this length or more does not fit the record.
inline constexpr size_t kVersionReplyLimit = 64;

class ReaderOps {
 public:
  ReaderOps(AgentLink& link, AgentState& state, std::string programFolder)
      : link_(link), state_(state), exchange_(link, state), folder_(std::move(programFolder)) {}

  Exchange& Exchanges() { return exchange_; }
  // `count` 3 for a reader (SYN EM SYN in silent mode), 5 for a cradle.
  bool WakeUp(int count);
  bool IdentifyReader(READER_INFO* record);
  bool IdentifyCradle(CradleIdentity& out);
  bool LeaveSettingMode();
  bool EnterSettingMode();
  bool EnterAdfMode();
  bool EndSession();
  // "PARA" into `image` (kConfigImageBytes; untouched on failure): the reply's
  // length a multiple of 32, its checks holding, nothing past the image.
  bool ReadConfiguration(std::span<uint8_t> image, int* count);
  // "PARA_ADF": the reader's ADF block as it sent it.
  bool ReadAdfBlock(std::vector<uint8_t>& block);
  // One write record of 16 bytes at `offset`; true on the reader's ACK.
  bool SendConfigRecord(int offset, std::span<const uint8_t> image);
  bool SendAdfRecord(int offset, std::span<const uint8_t> block);
  // EOT, then the reader's ACK and its "WRITEOK" (false on "WRITENG").
  bool CommitWrite();
  bool EscapeCradle();
  bool DisconnectBluetoothCradle(int reason);

 private:
  bool SettingModeCommand(const char* command, uint32_t waitMs);
  bool SendRecord(const std::string& text, std::span<const tarnel::ByteRange> logMask);
  bool OnBluetooth() const { return state_.interfaceKind == 2; }

  AgentLink& link_;
  AgentState& state_;
  Exchange exchange_;
  std::string folder_;
};

}  // namespace voskel
