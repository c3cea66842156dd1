#pragma once
// XMODEM-1K with CRC from the agent: the settings libraries' sender (blocks,
// padding, CRC, answers) on the agent's link, with the agent's progress
// (position, padded length) and its XMODEM abort flag.
#include <cstdint>
#include <string>

#include "agent/agent_link.h"
#include "agent/agent_state.h"

namespace voskel {

enum XmodemFileResult : int {
  kXmodemSent = 0,
  kXmodemFileNotOpened = 1,
  kXmodemFailed = 3,
  kXmodemFileUnread = 6,
};

// Clears the XMODEM abort flag, then sends; true when every block and the
// end of transfer were acknowledged.
bool XmodemSend(AgentLink& link, AgentState& state, const uint8_t* data, unsigned length);
// The whole file by XMODEM-1K.
int SendXmodemFile(AgentLink& link, AgentState& state, const std::string& path);

}  // namespace voskel
