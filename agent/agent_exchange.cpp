/*
 * Sends commands over the agent's link and turns what comes back into a reply string and a result
 * code. Framed queries go out between STX and ETX through SendFrame, raw commands through
 * SendRawForm with the header, length and terminator settings held in AgentState. An exchange that
 * sends and then waits purges old input first, then gives WaitFor a matcher that looks at the
 * bytes collected so far. QueryReader and QueryCradle add retries to the single exchanges. An
 * exception during an exchange ends as false or a failure code.
 */
#include "agent/agent_exchange.h"

#include "agent/agent_codes.h"
#include "settings/link/protocol/control_bytes.h"

namespace voskel {
namespace {

using tarnel::ReaderSession;
constexpr int kPending = ReaderSession::kPending;
constexpr int kTries = 5;
constexpr uint32_t kQueryWaitMs = 2700;
constexpr uint32_t kAdfQueryWaitMs = 10700;
constexpr uint32_t kTokenWaitMs = 2000;
constexpr uint32_t kTokenWaitBluetoothMs = 4500;
// Junk before a raw reply's header is dropped, but not without end.
constexpr size_t kRawCollectBound = 64 * 1024;

// Drops STX and ETX wherever they stand, not just at the two ends, so a reply made of several
// frames comes out as one joined text.
std::string WithoutFraming(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes)
    if (c != static_cast<char>(tarnel::kSTX) && c != static_cast<char>(tarnel::kETX))
      out.push_back(c);
  return out;
}

}  // namespace

// With wholeWrite a failed or short write returns false at once. Byte by byte, write results are
// ignored and a dead link shows only as a wait that ends without a match. `matched` may be null
// and is set only on success.
bool Exchange::SendAndWaitByte(std::span<const uint8_t> bytes, std::string_view expected,
                               uint8_t* matched, uint32_t timeoutMs,
                               std::span<const tarnel::ByteRange> logMask) {
  try {
    link_.Purge();
    if (state_.wholeWrite) {
      unsigned written = 0;
      if (!link_.WriteMasked(bytes.data(), static_cast<int>(bytes.size()), &written, logMask) ||
          written < bytes.size())
        return false;
    } else {
      const auto masked = [&](size_t i) {
        // Subtracting after the `>=` test avoids adding offset and length, a sum that could wrap.
        for (const tarnel::ByteRange& r : logMask)
          if (i >= r.offset && i - r.offset < r.length) return true;
        return false;
      };
      for (size_t i = 0; i < bytes.size(); ++i) (void)link_.WriteByte(bytes[i], masked(i));
    }
    std::string collected;
    const auto outcome = link_.WaitFor(
        collected,
        [&](std::string_view got) {
          // The earliest byte to arrive wins, whatever its place in `expected`.
          const size_t at = got.find_first_of(expected);
          return at == std::string_view::npos ? kPending : static_cast<uint8_t>(got[at]);
        },
        timeoutMs, kCollectBytes);
    if (!outcome.matched()) return false;
    if (matched) *matched = static_cast<uint8_t>(outcome.value);
    return true;
  } catch (...) {
    return false;
  }
}

void Exchange::SendFrame(std::string_view text) {
  unsigned written = 0;
  (void)link_.WriteByte(tarnel::kSTX);
  if (!text.empty())
    (void)link_.Write(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()),
                      &written);
  (void)link_.WriteByte(tarnel::kETX);
}

// kQueryOk says only that an ACK or NAK ended the reply. Callers must look at stopByte to tell
// which, as QueryReader does.
int Exchange::SendQuery(std::string_view text, std::string& reply, uint8_t* stopByte) {
  try {
    reply.clear();
    *stopByte = 0;
    link_.Purge();
    SendFrame(text);
    const uint32_t waitMs = text == tarnel::kCmdParaAdf ? kAdfQueryWaitMs : kQueryWaitMs;
    std::string collected;
    // A reader's reply ends with its last ACK or NAK.
    const auto outcome = link_.WaitFor(
        collected,
        [](std::string_view got) {
          // The match value is a position, not the byte itself: STX A B ETX ACK gives 4, so
          // stopByte becomes ACK and the reply "AB".
          const size_t at = got.find_last_of(kAckNak);
          return at == std::string_view::npos ? kPending : static_cast<int>(at);
        },
        waitMs, kCollectBytes);
    if (outcome.end == ReaderSession::WaitEnd::Overflow) return kQueryOverflow;
    if (collected.empty()) return kQueryNothing;
    if (!outcome.matched()) return kQueryNoAck;
    *stopByte = static_cast<uint8_t>(collected[outcome.value]);
    reply = WithoutFraming(std::string_view(collected).substr(0, outcome.value));
    return kQueryOk;
  } catch (...) {
    return kQueryNak;
  }
}

// Repeats after a NAK as well as after silence or overflow, so a silent reader costs up to 5 x
// 2700 ms of waiting. `reply` is written only on success.
bool Exchange::QueryReader(std::string_view text, std::string& reply) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string got;
    uint8_t stop = 0;
    if (SendQuery(text, got, &stop) == kQueryOk && stop == tarnel::kACK) {
      reply = std::move(got);
      return true;
    }
  }
  return false;
}

// Waits in two stages within one WaitFor. bodyAt stays npos until the ACK is seen and keeps its
// value between matcher calls; after the wait it also tells silence from an ACK with no complete
// body. For ACK STX O K ETX, bodyAt is 1, the match value is 4 and the reply is "OK".
int Exchange::SendCradleQuery(std::string_view text, std::string& reply, uint8_t* answer) {
  try {
    reply.clear();
    *answer = 0;
    link_.Purge();
    SendFrame(text);
    // The cradle answers ACK (or NAK) first; its framed reply follows up to ETX.
    constexpr int kNakSeen = -2, kTooLong = -3;
    size_t bodyAt = std::string::npos;
    std::string collected;
    const auto outcome = link_.WaitFor(
        collected,
        [&](std::string_view got) {
          if (bodyAt == std::string::npos) {
            const size_t at = got.find_first_of(kAckNak);
            if (at == std::string_view::npos) return kPending;
            // Only a NAK ahead of the first ACK is a refusal; later ones belong to the body.
            if (got[at] == static_cast<char>(tarnel::kNAK)) return kNakSeen;
            bodyAt = at + 1;
          }
          const std::string_view body = got.substr(bodyAt);
          const size_t etx = body.find(static_cast<char>(tarnel::kETX));
          const size_t length = etx == std::string_view::npos ? body.size() : etx + 1;
          // The limit is applied here, with WaitFor's own capacity left open, so that it counts
          // the body up to its ETX and not the bytes before it.
          if (length > kCollectBytes) return kTooLong;
          return etx == std::string_view::npos ? kPending : static_cast<int>(etx + 1);
        },
        kQueryWaitMs, ~size_t{0});
    if (outcome.matched() && outcome.value == kNakSeen) {
      *answer = tarnel::kNAK;
      return kQueryNak;
    }
    if (outcome.matched() && outcome.value == kTooLong) return kQueryOverflow;
    if (bodyAt == std::string::npos) return kQueryNothing;
    *answer = tarnel::kACK;
    std::string_view body = std::string_view(collected).substr(bodyAt);
    // Without a match the wait ended before an ETX came; what followed the ACK is then taken as
    // the reply, if there is any.
    if (outcome.matched()) body = body.substr(0, static_cast<size_t>(outcome.value));
    if (body.empty()) return kQueryNothing;
    reply = WithoutFraming(body);
    return kQueryOk;
  } catch (...) {
    return kQueryNak;
  }
}

bool Exchange::QueryCradle(std::string_view text, std::string& reply) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string got;
    uint8_t answer = 0;
    const int result = SendCradleQuery(text, got, &answer);
    if (result == kQueryOk && answer == tarnel::kACK) {
      reply = std::move(got);
      return true;
    }
    // A NAK is the cradle's answer and ends the attempts. After an exception `answer` is not NAK
    // although the result is kQueryNak, so that case is tried again.
    if (answer == tarnel::kNAK) return false;
  }
  return false;
}

// Sends nothing and does not purge, since the token may already have arrived when the wait starts.
bool Exchange::WaitForToken(std::string_view token) {
  try {
    const uint32_t waitMs = state_.interfaceKind == 2 ? kTokenWaitBluetoothMs : kTokenWaitMs;
    std::string collected;
    const auto outcome = link_.WaitFor(
        collected,
        [&](std::string_view got) {
          return got.find(token) == std::string_view::npos ? kPending : 1;
        },
        waitMs, kCollectBytes);
    return outcome.matched();
  } catch (...) {
    return false;
  }
}

bool Exchange::SendRaw(std::span<const uint8_t> command) {
  SendRawForm(command, state_.lengthPrefix != 0);
  return true;
}

bool Exchange::SendUnprefixed(std::span<const uint8_t> command) {
  SendRawForm(command, false);
  return true;
}

void Exchange::SendRawForm(std::span<const uint8_t> command, bool lengthPrefix) {
  const tarnel::PORT_CONFIG& port = state_.port;
  if (port.headerEnabled == 1) (void)link_.WriteByte(port.headerByte);
  unsigned written = 0;
  if (lengthPrefix) {
    // The length counts the command alone, without header or terminator, high byte first: 300
    // bytes are announced as 00 00 01 2C.
    const uint32_t n = static_cast<uint32_t>(command.size());
    const uint8_t length[4] = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                               static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    (void)link_.Write(length, 4, &written);
  }
  if (!command.empty())
    (void)link_.Write(command.data(), static_cast<int>(command.size()), &written);
  // Sends two terminator bytes at most, even if terminatorLength is larger.
  for (int i = 0; i < port.terminatorLength && i < 2; ++i)
    (void)link_.WriteByte(port.terminator[i]);
}

// Expects the reply in the same form as the command: optional header, optional 4-byte length,
// data, terminator. The matcher is a state machine whose variables live outside the lambda, so
// each call goes on at `scanned` and no byte is fed to a stage twice.
int Exchange::RawExchange(std::span<const uint8_t> command, std::string& reply,
                          uint32_t timeoutMs) {
  try {
    reply.clear();
    link_.Purge();
    SendRaw(command);
    const tarnel::PORT_CONFIG& port = state_.port;
    const bool header = port.headerEnabled == 1;
    const bool prefixed = state_.lengthPrefix != 0;
    const char terminator = static_cast<char>(port.terminator[0]);
    enum class Stage {
      Header,
      Length,
      Data
    } stage = header     ? Stage::Header
              : prefixed ? Stage::Length
                         : Stage::Data;
    constexpr int kTooLong = -2;
    size_t scanned = 0, dataAt = 0;
    uint64_t announced = 0;
    int lengthBytes = 0;
    std::string collected;
    const auto outcome = link_.WaitFor(
        collected,
        [&](std::string_view got) {
          for (; scanned < got.size(); ++scanned) {
            const uint8_t b = static_cast<uint8_t>(got[scanned]);
            switch (stage) {
              case Stage::Header:
                if (b == port.headerByte) stage = prefixed ? Stage::Length : Stage::Data;
                // dataAt moves along with each byte before the data, so it ends on the first data
                // byte.
                dataAt = scanned + 1;
                break;
              case Stage::Length:
                announced = announced << 8 | b;
                if (++lengthBytes == 4) {
                  if (announced > kRawReplyMax) return kTooLong;
                  stage = Stage::Data;
                }
                dataAt = scanned + 1;
                break;
              case Stage::Data: {
                const size_t count = scanned + 1 - dataAt;  // the terminator included
                // With a prefix the length decides, so the data may contain the terminator byte: 5
                // announced bytes end when the sixth arrives, whatever its value. Without one, the
                // first byte equal to terminator[0] ends the data, and "OK" plus terminator
                // returns 2.
                if (prefixed ? count == announced + 1 : got[scanned] == terminator)
                  return static_cast<int>(count - 1);
                // Tested after the end condition, so exactly 8499 data bytes and their terminator
                // still pass.
                if (count > kRawReplyMax) return kTooLong;
                break;
              }
            }
          }
          return kPending;
        },
        timeoutMs, kRawCollectBound);
    // Too long and too late share one code; the caller cannot tell them apart.
    if (!outcome.matched() || outcome.value == kTooLong) return kRawTimeout;
    reply.assign(collected, dataAt, static_cast<size_t>(outcome.value));
    return kRawDone;
  } catch (...) {
    return kRawTimeout;
  }
}

std::optional<std::span<const uint8_t>> RawCommandOf(const char* command, int64_t length) {
  if (!command || length <= 0 || static_cast<uint64_t>(length) > kRawCommandMax)
    return std::nullopt;
  // The span borrows the caller's buffer, which must stay valid until the command is sent.
  return std::span(reinterpret_cast<const uint8_t*>(command), static_cast<size_t>(length));
}

}  // namespace voskel
