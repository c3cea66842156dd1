// Single-byte answers and framed exchanges with the reader and its charger.
#include <algorithm>
#include <utility>

#include "settings/link/protocol/reader_session.h"

namespace tarnel {

std::atomic<bool> OneWriteFlag{false};

namespace {

bool Contains(std::string_view set, uint8_t byte) {
  return set.find(static_cast<char>(byte)) != std::string_view::npos;
}

// The reply with every header and terminator sequence taken out.
std::string StripFraming(std::string_view bytes, std::string_view header,
                         std::string_view terminator) {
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
const std::string kAckNak{static_cast<char>(kACK), static_cast<char>(kNAK)};

}  // namespace

ReaderSession::ReaderSession(IReaderLink& link, SETTINGS& settings, START_DATA& launch,
                             const plat::UiServices& ui, const FamilyProfile& family,
                             ProtocolTimings timings, ISessionHost* host)
    : paramImage(timings.imageBytes, 0),
      paramTransferLength(timings.imageBytes),
      link_(link),
      settings_(settings),
      launch_(launch),
      ui_(ui),
      host_(host ? *host : defaultHost_),
      family_(family),
      timings_(timings),
      rx_(timings.replyBufferBytes) {}

bool ReaderSession::PollReceive(uint8_t* buffer, unsigned capacity, int* received, bool pump) {
  if (pump) ui_.Pump();
  *received = 0;
  if (!link_.Receive(buffer, capacity, received)) return false;
  if (*received == 0) link_.WaitReadable(1);
  return true;
}

void ReaderSession::PauseMs(int ms) {
  const uint32_t start = ui_.Now();
  while (plat::ElapsedMs(start, ui_.Now()) < static_cast<uint32_t>(ms)) {
    ui_.Pump();
    link_.WaitReadable(1);
  }
}

bool ReaderSession::SendAndWaitByte(const uint8_t* data, int length, const uint8_t* accepted,
                                    int acceptedCount, uint8_t* answer, int timeoutMs) {
  try {
    PurgeLink();
    if (OnBluetooth() && OneWriteFlag) {
      unsigned written = 0;
      if (!link_.Send(data, length, &written) || written < static_cast<unsigned>(length))
        return false;
    } else {
      for (int i = 0; i < length; ++i)
        if (!link_.SendByte(data[i])) return false;
    }
    const std::string_view acceptedSet(reinterpret_cast<const char*>(accepted), acceptedCount);
    const uint32_t start = ui_.Now();
    while (true) {
      int got = 0;
      PollReceive(rx_.data(), static_cast<unsigned>(rx_.size()), &got, true);
      for (int i = 0; i < got; ++i) {
        if (Contains(acceptedSet, rx_[i])) {
          *answer = rx_[i];
          return true;
        }
      }
      if (plat::ElapsedMs(start, ui_.Now()) >= static_cast<uint32_t>(timeoutMs)) return false;
    }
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

namespace {

int CommandWaitMs(const ProtocolTimings& t, std::string_view text, bool bluetooth,
                  int btBaudIndex) {
  const bool para = text == kCmdPara;
  if (!bluetooth) return para ? t.paraWaitMs : t.queryWaitMs;
  if (!para) return t.queryWaitBluetoothMs;
  // An index outside the table takes the slowest entry rather than reading past it.
  const int index =
      btBaudIndex >= 0 && btBaudIndex < static_cast<int>(t.paraReadTimeoutTable.size())
          ? btBaudIndex
          : 0;
  return t.paraReadTimeoutTable[index] + t.paraExtraBluetoothMs;
}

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

int ReaderSession::ExchangeFramed(std::string_view text, std::string_view header,
                                  std::string_view terminator, std::string_view accepted,
                                  std::string& reply, uint8_t* acknowledgement) {
  try {
    *acknowledgement = 0;
    reply.clear();
    PurgeLink();
    SendFrame(link_, text, header, terminator);
    const int waitMs = CommandWaitMs(timings_, text, OnBluetooth(), launch_.btBaudIndex);
    std::string collected;
    long ackAt = -1;
    const uint32_t start = ui_.Now();
    while (true) {
      int got = 0;
      PollReceive(rx_.data(), static_cast<unsigned>(rx_.size()), &got, true);
      if (got > 0) {
        if (collected.size() + got > static_cast<size_t>(timings_.replyBufferBytes))
          return kExchangeOverflow;
        const size_t before = collected.size();
        collected.append(reinterpret_cast<const char*>(rx_.data()), got);
        for (size_t i = before; i < collected.size(); ++i)
          if (Contains(accepted, static_cast<uint8_t>(collected[i]))) ackAt = static_cast<long>(i);
      }
      if (ackAt >= 0) break;
      if (plat::ElapsedMs(start, ui_.Now()) >= static_cast<uint32_t>(waitMs)) break;
    }
    if (collected.empty()) return kExchangeNothing;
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

int ReaderSession::ExchangeChargerFramed(std::string_view text, std::string_view header,
                                         std::string_view terminator, std::string_view accepted,
                                         std::string& reply, uint8_t* acknowledgement) {
  try {
    *acknowledgement = 0;
    reply.clear();
    PurgeLink();
    SendFrame(link_, text, header, terminator);
    const int waitMs = CommandWaitMs(timings_, text, OnBluetooth(), launch_.btBaudIndex);
    std::string appended;
    bool acknowledged = false;
    const uint32_t start = ui_.Now();
    while (true) {
      uint8_t byte = 0;
      int got = 0;
      ui_.Pump();
      if (!link_.Receive(&byte, 1, &got)) got = 0;
      if (got == 1) {
        if (!acknowledged) {
          if (Contains(accepted, byte)) {
            acknowledged = true;
            *acknowledgement = byte;
          }
        } else {
          if (appended.size() + 1 > static_cast<size_t>(timings_.replyBufferBytes))
            return kExchangeOverflow;
          appended.push_back(static_cast<char>(byte));
          if (!terminator.empty() && appended.size() >= terminator.size() &&
              std::string_view(appended).substr(appended.size() - terminator.size()) == terminator)
            break;
        }
        continue;
      }
      link_.WaitReadable(1);
      if (plat::ElapsedMs(start, ui_.Now()) >= static_cast<uint32_t>(waitMs)) break;
    }
    if (appended.empty()) return kExchangeNothing;
    reply = StripFraming(appended, header, terminator);
    return kExchangeOk;
  } catch (...) {
    return kExchangeException;
  }
}

bool ReaderSession::QueryReader(std::string_view command, std::string& reply) {
  for (int attempt = 0; attempt < timings_.tries; ++attempt) {
    std::string text;
    uint8_t ack = 0;
    if (ExchangeCommand(command, text, &ack) == kExchangeOk && ack == kACK) {
      reply = std::move(text);
      return true;
    }
  }
  return false;
}

bool ReaderSession::WaitForReplyText(std::string_view success, std::string_view failure,
                                     unsigned timeoutMs) {
  return WaitText(success, failure, timeoutMs);
}

bool ReaderSession::SendAndWaitText(std::string_view text, std::string_view expected,
                                    int timeoutMs) {
  if (!text.empty()) {
    PurgeLink();
    unsigned written = 0;
    if (!link_.Send(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()),
                    &written))
      return false;
  }
  return WaitText(expected, {}, timeoutMs + (OnBluetooth() ? 2500 : 0));
}

bool ReaderSession::WaitText(std::string_view success, std::string_view failure, uint32_t limitMs) {
  // A reader may send its next text in the same burst as the one awaited
  // (boot texts come in quick succession): it stays for the next wait.
  std::string collected = std::exchange(unreadText_, {});
  auto settled = [&](bool& result) {
    const size_t at = collected.find(success);
    if (at != std::string::npos) {
      unreadText_ = collected.substr(at + success.size());
      return result = true;
    }
    if (!failure.empty() && collected.find(failure) != std::string::npos) {
      result = false;
      return true;
    }
    return false;
  };
  bool result = false;
  if (settled(result)) return result;
  const uint32_t start = ui_.Now();
  while (true) {
    int got = 0;
    PollReceive(rx_.data(), static_cast<unsigned>(rx_.size()), &got, true);
    if (got > 0) {
      if (collected.size() + got > static_cast<size_t>(timings_.replyBufferBytes)) return false;
      collected.append(reinterpret_cast<const char*>(rx_.data()), got);
      if (settled(result)) return result;
    }
    if (plat::ElapsedMs(start, ui_.Now()) > limitMs) return false;
  }
}

void ReaderSession::PurgeLink() {
  link_.Purge();
  unreadText_.clear();
}

}  // namespace tarnel
