#pragma once
// The exchange patterns every command of the library goes through: bytes
// answered by one byte, framed queries to a reader (reply ended by its last
// ACK or NAK) and to a cradle (ACK first, then the framed reply), the token
// wait, and the caller's raw commands with their header, length prefix and
// terminator.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "agent/agent_link.h"
#include "agent/agent_state.h"
#include "settings/link/protocol/control_bytes.h"

namespace voskel {

enum QueryResult : int {
  kQueryOk = 0,
  kQueryOverflow = 1,
  kQueryNothing = 2,
  kQueryNoAck = 3,
  kQueryNak = 99,  // a cradle's NAK; also a failure raised inside
};

// The reply bytes the waits look for; plain constants, so that nothing of
// the library is torn down at exit.
inline constexpr char kAckBytes[] = {static_cast<char>(tarnel::kACK),
                                     static_cast<char>(tarnel::kNAK)};
inline constexpr std::string_view kAck(kAckBytes, 1);
inline constexpr std::string_view kAckNak(kAckBytes, 2);

// A raw reply holds at most this many bytes (the caller's buffer adds the NUL).
inline constexpr size_t kRawReplyMax = 8499;
// A raw command carries at most as many bytes as a raw reply.
inline constexpr size_t kRawCommandMax = 8499;

// The caller's raw command, `length` bytes at `command`; none for no
// command, a length of 0 or less, or one beyond kRawCommandMax (no caller's
// buffer is that long): such a call is refused before a byte is read.
std::optional<std::span<const uint8_t>> RawCommandOf(const char* command, int64_t length);

class Exchange {
 public:
  Exchange(AgentLink& link, const AgentState& state) : link_(link), state_(state) {}

  // Writes the bytes (in one write with the whole-write flag, else one by
  // one) and waits for the first byte of `expected`.
  // The bytes of `logMask` appear in the traffic log as '*'.
  bool SendAndWaitByte(std::span<const uint8_t> bytes, std::string_view expected, uint8_t* matched,
                       uint32_t timeoutMs, std::span<const tarnel::ByteRange> logMask = {});
  int SendQuery(std::string_view text, std::string& reply, uint8_t* stopByte);
  bool QueryReader(std::string_view text, std::string& reply);
  int SendCradleQuery(std::string_view text, std::string& reply, uint8_t* answer);
  bool QueryCradle(std::string_view text, std::string& reply);
  bool WaitForToken(std::string_view token);

  // The raw-command exports' exchange on an open link: 0 with the reply,
  // 2 when it did not come complete within `timeoutMs` or outgrew kRawReplyMax.
  int RawExchange(std::span<const uint8_t> command, std::string& reply, uint32_t timeoutMs);
  // Header, length prefix, command and terminator of a raw command.
  bool SendRaw(std::span<const uint8_t> command);
  // Header, command and terminator: the length prefix is never sent.
  bool SendUnprefixed(std::span<const uint8_t> command);

 private:
  void SendFrame(std::string_view text);
  void SendRawForm(std::span<const uint8_t> command, bool lengthPrefix);

  AgentLink& link_;
  const AgentState& state_;
};

}  // namespace voskel
