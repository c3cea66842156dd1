#include "agent/agent.h"
#include "agent/agent_codes.h"
#include "agent/agent_xmodem.h"

namespace voskel {

int Agent::SendXmodem(const std::string& path) {
  state_.abort = 0;
  if (!OpenLink()) return kXmodemFailed;
  const int result = SendXmodemFile(link_, state_, path);
  link_.Close();
  // A stop shows as 1, as in every long export.
  if (result == kXmodemFailed && state_.xmodemAbort.load()) return kStopped;
  return result;
}

}  // namespace voskel
