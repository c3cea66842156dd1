#pragma once
// Firmware rewrite of a reader, a cradle or a cradle's Bluetooth module: the
// rewrite command, the line change on RS-232C, the device's texts around an
// XMODEM-1K transfer of the file; and the checks of the file's header.
#include <string>

#include "agent/agent_link.h"
#include "agent/agent_state.h"
#include "settings/link/comm_settings.h"

namespace voskel {

// Step results; the exports add them to their phase-4 base.
enum RewriteResult : int {
  kRewriteDone = 0,
  kRewriteRefused = 1,         // no "OK", the line refused, or the file did not open
  kRewriteTransferFailed = 3,  // and no machine version error reported
  kRewriteNotWriting = 4,
  kRewriteWriteFailed = 5,
  kRewriteException = 6,
  kRewriteMachineVersion = 7,
};

enum class RewriteTarget { Reader, Cradle };
enum class RewriteSpeed { Normal, High };  // 38,400 or 115,200 bit/s on RS-232C

struct RewriteRequest {
  std::string file;
  std::string rewriteName;   // follows "REWRITE_PROGRAM_"
  tarnel::PORT_CONFIG port;  // the caller's line settings at the call
  RewriteSpeed speed = RewriteSpeed::Normal;
  RewriteTarget target = RewriteTarget::Reader;
};

int RunFirmwareRewrite(AgentLink& link, AgentState& state, const RewriteRequest& request);

// The device texts, CRs included: true when `success` arrives first; false
// on `failure` (an empty one matches the first bytes that do not hold
// `success`), the time-out, or more than 8,500 bytes. With `carry`, the
// wait starts from the bytes a previous wait left and leaves what followed
// its success text: a device may send its next text in the same burst.
bool WaitForReplyText(AgentLink& link, std::string_view success, std::string_view failure,
                      uint32_t timeoutMs, std::string* carry = nullptr);

// The file's header names `model` (compared over the given name's length).
// An empty name matches nothing: the check is skipped only where the caller
// asks for no check at all.
bool MatchFirmwareModel(const std::string& file, std::string_view model);
// The first six bytes agree (a shorter name's NUL counting as a byte).
bool MatchFirmwareModelSix(const std::string& file, std::string_view model);
// Model name (8) and version (7, cut at its last '.' from the fifth
// character on) of the header; false when the file has no header.
bool ReadFirmwareHeader(const std::string& file, std::string& model, std::string& version);

}  // namespace voskel
