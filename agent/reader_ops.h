#pragma once
// The reader and cradle operations the exports run in fixed orders: wake-up,
// identification, leaving setting mode, end of session, cradle release and
// the Bluetooth cradle's disconnect request.
#include <string>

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
  bool EndSession();
  bool EscapeCradle();
  bool DisconnectBluetoothCradle(int reason);

 private:
  AgentLink& link_;
  AgentState& state_;
  Exchange exchange_;
  std::string folder_;
};

}  // namespace voskel
