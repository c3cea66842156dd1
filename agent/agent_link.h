#pragma once
// The one link of the library: the settings libraries' link object (serial
// port or USB-HID, carry-over buffer) with the agent's rules and log form,
// opened and closed by each export, and the waits of the exchanges on it.
#include <map>
#include <memory>
#include <span>
#include <string>

#include "launch_data/launch_records.h"
#include "platform/window_services.h"
#include "settings/core/record/settings_record.h"
#include "settings/link/comm_settings.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/link/serial_comm.h"

namespace voskel {

// Every read of the exchanges takes at most this much, and a collected reply
// never grows beyond it.
inline constexpr unsigned kCollectBytes = 8500;

class AgentLink {
 public:
  AgentLink();
  AgentLink(const AgentLink&) = delete;
  AgentLink& operator=(const AgentLink&) = delete;
  ~AgentLink();

  void SetLog(bool enabled, const std::string& path);
  tarnel::CommLog& Log() { return comm_.Log(); }
  // COM<n> opens the device path mapped to it; an unmapped port never opens.
  void SetPorts(std::map<int, std::string> ports) { ports_ = std::move(ports); }
  void SetHidDeviceId(const tarnel::HidDeviceId& id) { comm_.SetHidDeviceId(id); }
  void SetHidMode(bool hid) { comm_.SetHidMode(hid); }
  bool HidMode() const { return comm_.HidMode(); }
  void SetClock(plat::IClock* clock);
  // Called once per wait cycle of the link's own loops (XMODEM).
  void SetPump(plat::IPump* pump) { comm_.SetServices(pump, clock_); }
  // Longest wait per poll cycle (1 ms; 0 never waits, for fuzzing).
  void SetPollSliceMs(int ms) {
    comm_.SetPollSliceMs(ms);
    link_.SetSlice(ms);
  }

  // "COM<n>", n from 1: the mapped device path, else "".
  std::string DevicePathOf(const std::string& portName) const;
  bool Open(const tarnel::PORT_CONFIG& config);
  bool Close();
  bool IsOpen() const { return comm_.IsPortOpen(); }
  // Stop-bit and parity texts the port does not know keep its settings.
  bool ConfigureLine(const std::string& baud, const std::string& dataBits,
                     const std::string& stopBits, const std::string& parity);
  bool Write(const uint8_t* data, int length, unsigned* written);
  // As Write; the bytes of `logMask` appear in the traffic log as '*'.
  bool WriteMasked(const uint8_t* data, int length, unsigned* written,
                   std::span<const tarnel::ByteRange> logMask);
  bool WriteByte(uint8_t byte, bool maskInLog = false);
  bool Read(uint8_t* buffer, unsigned capacity, int* received);
  bool Purge();
  // The settings libraries' link object, for the XMODEM sender.
  tarnel::CSerialComm& Comm() { return comm_; }
  unsigned CarryCount() const { return comm_.CarryCount(); }
  int QueuedInput() const { return comm_.QueuedInput(); }

  // Polls the link until `match` settles (see ReaderSession::WaitFor).
  tarnel::ReaderSession::WaitOutcome WaitFor(std::string& collected,
                                             const tarnel::ReaderSession::Matcher& match,
                                             uint32_t limitMs, size_t capacity);
  void Pause(uint32_t ms);
  uint32_t Now() const;

 private:
  // In HID mode nothing can be polled: a wait cycle sleeps its slice
  // instead of spinning.
  class Link : public tarnel::SerialCommLink {
   public:
    explicit Link(tarnel::CSerialComm& comm) : SerialCommLink(comm), comm_(comm) {}
    void WaitReadable(int maxMs) override;
    void SetSlice(int ms) { sliceMs_ = ms; }

   private:
    tarnel::CSerialComm& comm_;
    int sliceMs_ = 1;
  };

  tarnel::CSerialComm comm_;
  Link link_;
  std::map<int, std::string> ports_;
  plat::IClock* clock_ = &plat::DefaultClock();
  std::unique_ptr<tarnel::SETTINGS> settings_;
  START_DATA launch_{};
  std::unique_ptr<tarnel::ReaderSession> session_;
};

}  // namespace voskel
