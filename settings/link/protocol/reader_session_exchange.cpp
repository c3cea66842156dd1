// The one wait, single-byte answers and framed exchanges with the reader and
// its charger.
#include <algorithm>
#include <limits>
#include <utility>

#include "settings/link/protocol/reader_session.h"

namespace tarnel {

namespace {

// Tells WaitFor to skip its size check, for callers that bound the reply themselves or only look
// for one byte.
constexpr size_t kNoCapacity = std::numeric_limits<size_t>::max();

// The reply with every header and terminator sequence taken out.
std::string StripFraming(std::string_view bytes, std::string_view header,
                         std::string_view terminator) {
  // One pass takes out every occurrence, not just those at the two ends, so STX "AB" ETX gives
  // "AB" and two frames in a row come out joined. An empty header or terminator has to be skipped,
  // because it would match at each position without moving i forward.
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    if (!header.empty() && bytes.substr(i, header.size()) == header) {
      i += header.size();
    } else if (!terminator.empty() && bytes.substr(i, terminator.size()) == terminator) {
      i += terminator.size();
    } else {
      out.push_back(bytes[i++]);
    }
  }
  return out;
}

const std::string kStx(1, static_cast<char>(kSTX));
const std::string kEtx(1, static_cast<char>(kETX));
// Used as a set of single bytes by find_first_of and find_last_of, not as a two-byte sequence.
const std::string kAckNak{static_cast<char>(kACK), static_cast<char>(kNAK)};

// Sends header, text and terminator in that order and stops at the first failed write. An empty
// text sends only the framing.
bool SendFrame(IReaderLink& link, std::string_view text, std::string_view header,
               std::string_view terminator) {
  for (char c : header)
    if (!link.SendByte(static_cast<uint8_t>(c))) return false;
  unsigned written = 0;
  if (!text.empty() && !link.Send(reinterpret_cast<const uint8_t*>(text.data()),
                                  static_cast<int>(text.size()), &written))
    return false;
  for (char c : terminator)
    if (!link.SendByte(static_cast<uint8_t>(c))) return false;
  return true;
}

}  // namespace

// rx_ takes its size from the member rules_, since the parameter has already been moved from. That
// needs rules_ to be declared before rx_ in the class, as members are built in declaration order.
ReaderSession::ReaderSession(IReaderLink& link, const SETTINGS& settings, PortSource port,
                             const plat::UiServices& services, SessionRules rules)
    : link_(link),
      settings_(settings),
      port_(std::move(port)),
      rules_(std::move(rules)),
      rx_(rules_.protocol.replyBufferBytes) {
  services_.pump = services.pump;
  services_.clock = services.clock;
  services_.stop = services.stop;
}

// Picks the reply limit in three steps: only kCmdPara can get the long wait, and only if
// longParaWaitRule is empty or holds for the model. A wired link then uses one of two fixed times.
// On Bluetooth a positive paraWaitBluetoothMs wins over the table indexed by baud rate.
int ReaderSession::CommandWaitMs(std::string_view command) const {
  const ProtocolTimings& t = rules_.timings;
  const std::string_view longRule = rules_.protocol.longParaWaitRule;
  const bool longWait = command == kCmdPara && (longRule.empty() || rules_.ModelHolds(longRule));
  if (!OnBluetooth()) return longWait ? t.paraWaitMs : t.queryWaitMs;
  if (!longWait) return t.queryWaitBluetoothMs;
  if (t.paraWaitBluetoothMs > 0) return t.paraWaitBluetoothMs;
  // An index outside the table takes the slowest entry rather than reading past it.
  const int btBaudIndex = BluetoothBaudIndex();
  const int index =
      btBaudIndex >= 0 && btBaudIndex < static_cast<int>(t.paraReadTimeoutTable.size())
          ? btBaudIndex
          : 0;
  return t.paraReadTimeoutTable[index] + t.paraExtraBluetoothMs;
}

// All the waits for an answer in these exchanges end here. The matcher sees everything collected
// so far, not just the newest chunk, so a text split over two reads is still found. It returns
// kPending to go on, and any other value ends the wait as Matched, even one that means failure to
// the caller.
ReaderSession::WaitOutcome ReaderSession::WaitFor(std::string& collected, const Matcher& match,
                                                  uint32_t limitMs, size_t capacity) {
  // Text left over from an earlier wait may already hold the answer, in which case the link is not
  // read at all.
  if (!collected.empty()) {
    if (const int value = match(collected); value != kPending) return {WaitEnd::Matched, value};
  }
  const uint32_t start = services_.Now();
  while (true) {
    services_.Pump();
    // Checked after the pump, so that a stop raised by a pumped event takes effect before the next
    // read.
    if (services_.StopRequested()) return {WaitEnd::Stopped, kPending};
    // The time is read before the link is: an answer that came while a
    // loaded machine kept this thread off the processor past the limit is
    // still taken, not mistaken for silence.
    const bool over = plat::ElapsedMs(start, services_.Now()) >= limitMs;
    int got = 0;
    if (!link_.Receive(rx_.data(), static_cast<unsigned>(rx_.size()), &got)) got = 0;
    if (got > 0) {
      // The chunk that would pass the capacity is dropped whole and never shown to the matcher.
      // Filling the capacity exactly is allowed: with 100 bytes allowed and 90 held, 10 more pass
      // and 11 overflow.
      if (capacity != kNoCapacity && collected.size() + got > capacity)
        return {WaitEnd::Overflow, kPending};
      collected.append(reinterpret_cast<const char*>(rx_.data()), got);
      if (const int value = match(collected); value != kPending) return {WaitEnd::Matched, value};
    } else if (link_.Lost()) {
      return {WaitEnd::Lost, kPending};
    }
    // Tested only after a read, so even a limit of 0 gets one look at the link.
    if (over) return {WaitEnd::TimedOut, kPending};
    // Waits on the link for a moment only when nothing came; while data flows the loop reads on
    // without delay.
    if (got <= 0) link_.WaitReadable(1);
  }
}

// Keeps the pump running during the pause and does not read what arrives. A stop request does not
// shorten it. ms must not be negative, because the cast to unsigned would turn -1 into a pause of
// weeks.
void ReaderSession::PauseMs(int ms) {
  const uint32_t start = services_.Now();
  while (plat::ElapsedMs(start, services_.Now()) < static_cast<uint32_t>(ms)) {
    services_.Pump();
    link_.WaitReadable(1);
  }
}

// Sends raw bytes without framing and takes the first byte that belongs to the accepted set,
// passing over all others. *answer is written only on success, and exceptions come back as false.
bool ReaderSession::SendAndWaitByte(const uint8_t* data, int length, const uint8_t* accepted,
                                    int acceptedCount, uint8_t* answer, int timeoutMs) {
  try {
    // Has to come before the send: an old byte still waiting could otherwise pass for the answer
    // to this one.
    PurgeLink();
    // With both switches on, Bluetooth gets the data in a single write, and a short write counts
    // as failure. In other cases the bytes go out one at a time.
    if (OnBluetooth() && oneWrite_ && rules_.protocol.oneWriteOnBluetooth) {
      unsigned written = 0;
      if (!link_.Send(data, length, &written) || written < static_cast<unsigned>(length))
        return false;
    } else {
      for (int i = 0; i < length; ++i)
        if (!link_.SendByte(data[i])) return false;
    }
    const std::string_view acceptedSet(reinterpret_cast<const char*>(accepted), acceptedCount);
    std::string collected;
    const WaitOutcome outcome = WaitFor(
        collected,
        [&](std::string_view bytes) {
          // The cast to uint8_t keeps the value from going negative where char is signed: 0x95 is
          // returned as 149, not as -107.
          const size_t at = bytes.find_first_of(acceptedSet);
          return at == std::string_view::npos ? kPending : static_cast<uint8_t>(bytes[at]);
        },
        static_cast<uint32_t>(timeoutMs), kNoCapacity);
    if (!outcome.matched()) return false;
    *answer = static_cast<uint8_t>(outcome.value);
    return true;
  } catch (...) {
    return false;
  }
}

int ReaderSession::ExchangeCommand(std::string_view command, std::string& reply,
                                   uint8_t* acknowledgement) {
  return ExchangeFramed(command, kStx, kEtx, kAckNak, reply, acknowledgement);
}

int ReaderSession::ExchangeChargerCommand(std::string_view command, std::string& reply,
                                          uint8_t* acknowledgement) {
  return ExchangeChargerFramed(command, kStx, kEtx, kAckNak, reply, acknowledgement);
}

// Expects the order body, then acknowledgement. For STX "ABC" ETX ACK the match is at index 5, the
// five bytes before it are the body, and reply becomes "ABC". A NAK also gives kExchangeOk, so
// callers must look at *acknowledgement as well.
int ReaderSession::ExchangeFramed(std::string_view text, std::string_view header,
                                  std::string_view terminator, std::string_view accepted,
                                  std::string& reply, uint8_t* acknowledgement) {
  try {
    *acknowledgement = 0;
    reply.clear();
    PurgeLink();
    SendFrame(link_, text, header, terminator);
    const int waitMs = CommandWaitMs(text);
    std::string collected;
    // The reply ends with its acknowledgement: the last accepted byte.
    const WaitOutcome outcome = WaitFor(
        collected,
        [&](std::string_view bytes) {
          const size_t at = bytes.find_last_of(accepted);
          return at == std::string_view::npos ? kPending : static_cast<int>(at);
        },
        static_cast<uint32_t>(waitMs), static_cast<size_t>(rules_.protocol.replyBufferBytes));
    if (outcome.end == WaitEnd::Overflow) return kExchangeOverflow;
    // Covers timeout, stop and a lost link alike when no byte came. If some bytes came but no
    // acknowledgement, the next check gives kExchangeNoAck.
    if (collected.empty()) return kExchangeNothing;
    const long ackAt = outcome.matched() ? outcome.value : -1;
    // kIdentQueryNoAck is the one command that may go without an acknowledgement; everything
    // collected is then the body, and *acknowledgement stays 0.
    if (ackAt < 0 && text != kIdentQueryNoAck) return kExchangeNoAck;
    const std::string_view body =
        std::string_view(collected).substr(0, ackAt >= 0 ? ackAt : collected.size());
    reply = StripFraming(body, header, terminator);
    if (ackAt >= 0) *acknowledgement = static_cast<uint8_t>(collected[ackAt]);
    return kExchangeOk;
  } catch (...) {
    return kExchangeException;
  }
}

// Expects the acknowledgement first, the reverse of ExchangeFramed. With two stray bytes, then ACK
// STX "12" ETX, bodyAt becomes 3, the terminator is at 3 within the body, the matcher returns 4,
// and reply is "12".
int ReaderSession::ExchangeChargerFramed(std::string_view text, std::string_view header,
                                         std::string_view terminator, std::string_view accepted,
                                         std::string& reply, uint8_t* acknowledgement) {
  try {
    *acknowledgement = 0;
    reply.clear();
    PurgeLink();
    SendFrame(link_, text, header, terminator);
    const int waitMs = CommandWaitMs(text);
    // The charger acknowledges first and then sends its framed reply; what
    // comes before the acknowledgement is not part of it.
    constexpr int kTooLong = -2;
    const size_t limit = static_cast<size_t>(rules_.protocol.replyBufferBytes);
    std::string collected;
    // Kept outside the matcher so that the acknowledgement is looked for once. The position stays
    // valid because WaitFor only appends to collected.
    size_t bodyAt = std::string::npos;
    const WaitOutcome outcome = WaitFor(
        collected,
        [&](std::string_view bytes) {
          if (bodyAt == std::string::npos) {
            const size_t ack = bytes.find_first_of(accepted);
            if (ack == std::string_view::npos) return kPending;
            bodyAt = ack + 1;
          }
          const std::string_view body = bytes.substr(bodyAt);
          const size_t end = terminator.empty() ? std::string_view::npos : body.find(terminator);
          // The limit counts the body alone, which is why WaitFor is called with kNoCapacity:
          // bytes ahead of the acknowledgement must not use it up.
          if (end == std::string_view::npos) return body.size() > limit ? kTooLong : kPending;
          if (end + terminator.size() > limit) return kTooLong;
          return static_cast<int>(end + terminator.size());
        },
        static_cast<uint32_t>(waitMs), kNoCapacity);
    // Must be tested before matched(), because kTooLong also ends the wait as Matched, and -2
    // would then be used as a length.
    if (outcome.value == kTooLong) return kExchangeOverflow;
    if (bodyAt == std::string::npos) return kExchangeNothing;
    *acknowledgement = static_cast<uint8_t>(collected[bodyAt - 1]);
    const std::string_view body = std::string_view(collected).substr(bodyAt);
    if (body.empty()) return kExchangeNothing;
    // If the wait ended without a terminator, what came after the acknowledgement is still
    // returned as the reply.
    reply =
        StripFraming(outcome.matched() ? body.substr(0, outcome.value) : body, header, terminator);
    return kExchangeOk;
  } catch (...) {
    return kExchangeException;
  }
}

// Repeats the exchange until it is both complete and acknowledged with ACK. reply is left alone on
// failure, and only the last attempt decides the status: silence twice and then a NAK gives
// Refused, as do a missing acknowledgement and an exception.
Status ReaderSession::QueryReader(std::string_view command, std::string& reply) {
  int last = kExchangeNothing;
  for (int attempt = 0; attempt < rules_.timings.tries; ++attempt) {
    std::string text;
    uint8_t ack = 0;
    last = ExchangeCommand(command, text, &ack);
    if (last == kExchangeOk && ack == kACK) {
      reply = std::move(text);
      return Status::Done();
    }
  }
  switch (last) {
    case kExchangeOverflow:
      return Status::Failed(StatusCode::Overflow);
    case kExchangeNothing:
      return Status::Failed(StatusCode::NoAnswer);
    default:
      return Status::Failed(StatusCode::Refused);
  }
}

bool ReaderSession::WaitForReplyText(std::string_view success, std::string_view failure,
                                     unsigned timeoutMs) {
  // The braces select the initializer_list overload here and on the next line; passing a plain
  // string_view would call this same method again without end.
  if (failure.empty()) return WaitForReplyText(success, {}, timeoutMs);
  return WaitForReplyText(success, {failure}, timeoutMs);
}

bool ReaderSession::WaitForReplyText(std::string_view success,
                                     std::initializer_list<std::string_view> failures,
                                     unsigned timeoutMs) {
  // A reader may send its next text in the same burst as the one awaited
  // (boot texts come in quick succession): it stays for the next wait.
  std::string collected = std::exchange(unreadText_, {});
  const WaitOutcome outcome = WaitFor(
      collected,
      [&](std::string_view bytes) {
        // Success is looked for first, so it wins when both texts are in the same data, whichever
        // came earlier.
        if (bytes.find(success) != std::string_view::npos) return 1;
        for (std::string_view failure : failures)
          if (bytes.find(failure) != std::string_view::npos) return 0;
        return kPending;
      },
      timeoutMs, static_cast<size_t>(rules_.protocol.replyBufferBytes));
  if (!outcome.matched() || outcome.value == 0) return false;
  // Keeps only what follows the awaited text: waiting for "OK" in "OK\rTEST" leaves "\rTEST".
  // After a failure or timeout nothing is kept.
  unreadText_ = collected.substr(collected.find(success) + success.size());
  return true;
}

bool ReaderSession::SendAndWaitText(std::string_view text, std::string_view expected,
                                    int timeoutMs) {
  // An empty text means wait only. The purge is then skipped too, so an answer that came in since
  // the caller's own send still counts.
  if (!text.empty()) {
    PurgeLink();
    unsigned written = 0;
    if (!link_.Send(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()),
                    &written))
      return false;
  }
  return WaitForReplyText(
      expected, {}, timeoutMs + (OnBluetooth() ? rules_.timings.textWaitExtraBluetoothMs : 0));
}

// Both stores of old input must go together; text left in unreadText_ would be matched by the next
// WaitForReplyText as if it were new.
void ReaderSession::PurgeLink() {
  link_.Purge();
  unreadText_.clear();
}

}  // namespace tarnel
