/*
 * Ties one comm object, serial or HID, to the session that runs the waits. Open, Close, the writes
 * and reads go straight to comm_, while WaitFor and Pause go through session_, which reaches the
 * same object by way of link_. The constructor sets the family rules, starts in HID mode and
 * builds the first session through SetClock. Serial ports open only by way of the port map given
 * to SetPorts.
 */
#include "agent/agent_link.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>

#include "settings/kit/launch_rows.h"

namespace voskel {
namespace {

tarnel::LinkFamilyRules AgentRules() {
  tarnel::LinkFamilyRules rules;
  rules.hidModeAvailable = true;
  rules.lineDefaults = false;
  rules.keepBluetoothOpen = false;
  rules.logForm = tarnel::LetteredLogLine;
  return rules;
}

// Family D's waits, with replies as long as the agent collects.
tarnel::SessionRules AgentSessionRules() {
  tarnel::ProtocolRules protocol;
  protocol.replyBufferBytes = static_cast<int>(kCollectBytes);
  return {.timings = {}, .protocol = protocol};
}

}  // namespace

// The poll has no descriptors and serves as a sleep of 1 ms, whatever the slice; a slice or maxMs
// of 0 skips it. The serial branch does not use maxMs.
void AgentLink::Link::WaitReadable(int maxMs) {
  if (comm_.HidMode()) {
    if (maxMs > 0 && sliceMs_ > 0) ::poll(nullptr, 0, 1);
    return;
  }
  comm_.WaitForInput();
}

AgentLink::AgentLink() : link_(comm_), settings_(std::make_unique<tarnel::SETTINGS>()) {
  std::memset(settings_.get(), 0, sizeof *settings_);
  comm_.SetFamilyRules(AgentRules());
  comm_.SetHidMode(true);
  // Creates session_; without this call WaitFor and Pause would go through a null pointer.
  SetClock(nullptr);
}

AgentLink::~AgentLink() { Close(); }

// Builds a new session around the clock and resets the pump to null, so SetPump has to come after
// this call. The clock is not owned and must outlive its use here; null selects the default clock.
void AgentLink::SetClock(plat::IClock* clock) {
  clock_ = clock ? clock : &plat::DefaultClock();
  comm_.SetServices(nullptr, clock_);
  plat::UiServices services;
  services.clock = clock_;
  session_ = std::make_unique<tarnel::ReaderSession>(
      link_, *settings_, tarnel::PortSourceOf(launch_), services, AgentSessionRules());
}

void AgentLink::SetLog(bool enabled, const std::string& path) {
  comm_.SetLogEnabled(enabled ? 1 : 0);
  comm_.Log().SetFilePath(path);
}

// "COM07" looks up port 7, while "com7" and "COM1000" give an empty path. Three digits at most
// keep atoi in range.
std::string AgentLink::DevicePathOf(const std::string& portName) const {
  if (portName.size() < 4 || portName.compare(0, 3, "COM") != 0) return {};
  const std::string digits = portName.substr(3);
  if (digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return {};
  const auto it = ports_.find(std::atoi(digits.c_str()));
  return it == ports_.end() ? std::string() : it->second;
}

bool AgentLink::Open(const tarnel::PORT_CONFIG& config) {
  // In HID mode the configured port name plays no part.
  if (comm_.HidMode()) return comm_.Open({});
  const std::string path = DevicePathOf(config.port);
  if (path.empty()) return false;
  return comm_.Open(path);
}

bool AgentLink::Close() {
  if (comm_.HidMode()) return comm_.Close();
  // Closing a serial port that is not open counts as success, so callers may close on any path.
  return comm_.IsPortOpen() ? comm_.Close() : true;
}

bool AgentLink::ConfigureLine(const std::string& baud, const std::string& dataBits,
                              const std::string& stopBits, const std::string& parity) {
  return comm_.Configure(baud, dataBits, stopBits, parity, "NONE");
}

bool AgentLink::Write(const uint8_t* data, int length, unsigned* written) {
  return comm_.Send(data, length, written);
}

bool AgentLink::WriteMasked(const uint8_t* data, int length, unsigned* written,
                            std::span<const tarnel::ByteRange> logMask) {
  return comm_.SendMasked(data, length, written, logMask);
}

bool AgentLink::WriteByte(uint8_t byte, bool maskInLog) { return comm_.SendByte(byte, maskInLog); }

bool AgentLink::Read(uint8_t* buffer, unsigned capacity, int* received) {
  return comm_.Receive(buffer, capacity, received);
}

bool AgentLink::Purge() { return comm_.Purge(); }

tarnel::ReaderSession::WaitOutcome AgentLink::WaitFor(std::string& collected,
                                                      const tarnel::ReaderSession::Matcher& match,
                                                      uint32_t limitMs, size_t capacity) {
  return session_->WaitFor(collected, match, limitMs, capacity);
}

void AgentLink::Pause(uint32_t ms) { session_->PauseMs(static_cast<int>(ms)); }

uint32_t AgentLink::Now() const { return clock_->NowMs(); }

}  // namespace voskel
