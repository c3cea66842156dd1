/*
 * Carries the reader's bytes over a serial port, a Bluetooth port that may stay open between
 * operations, or HID. Open and Close wrap one operation; for a kept Bluetooth port they leave the
 * descriptor alone, and the persistent calls and Disconnect really open and release it. Received
 * bytes that do not fit the caller's buffer wait in a carry-over buffer and are served first next
 * time. One lock guards the port and that buffer, and methods ending in Locked expect it to be
 * held.
 */
#include "settings/link/serial_comm.h"

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tarnel {

CSerialComm::CSerialComm() = default;

CSerialComm::~CSerialComm() {
  if (hidMode_) {
    HidClose();
  } else if (portOpen_) {
    std::lock_guard guard(lock_);
    ClosePortLocked();
  }
}

void CSerialComm::SetInterfaceType(int32_t type) {
  ownInterfaceType_ = type;
  // From here on the type is read from the link's own copy.
  interfaceType_ = &ownInterfaceType_;
}

void CSerialComm::SetFamilyRules(const LinkFamilyRules& rules) {
  rules_ = rules;
  // A family without HID forces the link back to port mode.
  if (!rules_.hidModeAvailable) hidMode_ = false;
}

// This decides between the two lifetimes: when true, Close flushes instead of closing and Open
// relies on OpenPersistentPort having run.
bool CSerialComm::KeptBluetoothPort() const {
  return !hidMode_ && rules_.keepBluetoothOpen && InterfaceType() == kInterfaceBluetooth;
}

bool CSerialComm::KeptPortAlive() const { return portOpen_ && port_.IsOpen() && !port_.HungUp(); }

bool CSerialComm::PortLost() const {
  std::lock_guard guard(lock_);
  return !hidMode_ && portOpen_ && port_.HungUp();
}

bool CSerialComm::OpenedBefore(const std::string& portName) const {
  std::lock_guard guard(lock_);
  return !hidMode_ && !openedPort_.empty() && openedPort_ == portName;
}

void CSerialComm::SetServices(plat::IPump* pump, plat::IClock* clock) {
  pump_ = pump;
  // A null clock selects the default one, so the timing code need not test for it.
  clock_ = clock ? clock : &plat::DefaultClock();
}

void CSerialComm::LogLine(const char* tag, bool success, int hidResult,
                          std::span<const uint8_t> data, std::span<const ByteRange> mask,
                          bool carriedOnly) {
  if (!logEnabled_) return;
  rules_.logForm(log_, {.tag = tag,
                        .linkLetter = hidMode_ ? 'H' : 'C',
                        .success = success,
                        .hidResult = hidResult,
                        .data = data,
                        .mask = mask,
                        .carriedOnly = carriedOnly});
}

bool CSerialComm::OpenLocked(const std::string& portName) {
  if (hidMode_) {
    portOpen_ = HidOpenDevice(hidId_.ToPattern().c_str()) == kHidOk;
    return portOpen_;
  }
  // A refused path returns before the current port is touched, so a port already open stays open.
  if (!SerialPort::IsAcceptablePath(portName)) return false;
  // Reopening never leaks the descriptor held so far.
  port_.Close();
  portOpen_ = port_.Open(portName);
  // Set only by a successful open and not reset on close, so OpenedBefore still knows the port
  // afterwards.
  if (portOpen_) openedPort_ = portName;
  return portOpen_;
}

bool CSerialComm::ClosePortLocked() {
  // close() releases the descriptor even when it reports an error, so the
  // link is closed either way; the error is still returned.
  const bool ok = port_.Close();
  portOpen_ = false;
  return ok;
}

bool CSerialComm::CloseHid() {
  HidClose();
  return true;
}

bool CSerialComm::Open(const std::string& portName) {
  std::lock_guard guard(lock_);
  if (KeptBluetoothPort()) {
    // Opened only as a kept port; one that hung up is opened again, as a
    // port opened for each operation would be.
    if (!portOpen_ || !port_.HungUp()) return true;
    ClosePortLocked();
    return OpenLocked(portName);
  }
  return OpenLocked(portName);
}

bool CSerialComm::OpenPersistentPort(const std::string& portName) {
  std::lock_guard guard(lock_);
  if (hidMode_) return OpenLocked(portName);
  // Other ports are opened for each operation by Open, so there is nothing to do yet.
  if (!KeptBluetoothPort()) return true;
  // A kept port whose device went away is not reused: opening it again
  // finds the reader back, or tells at once that it is gone.
  if (KeptPortAlive() && !autoClose_) return true;
  if (portOpen_ && port_.HungUp()) ClosePortLocked();
  return OpenLocked(portName);
}

bool CSerialComm::Close() {
  std::lock_guard guard(lock_);
  if (hidMode_) return CloseHid();
  if (KeptBluetoothPort()) {
    // Drops what is left in both directions, so the next operation on the open port does not start
    // with old bytes.
    if (port_.IsOpen()) port_.Flush(true, true);
    return true;
  }
  return ClosePortLocked();
}

bool CSerialComm::ClosePersistentPort() {
  std::lock_guard guard(lock_);
  if (hidMode_) return CloseHid();
  if (!KeptBluetoothPort()) return true;
  return ClosePortLocked();
}

bool CSerialComm::Disconnect() {
  if (hidMode_) return CloseHid();
  return ClosePersistentPort();
}

bool CSerialComm::DisconnectIfAutoClose() {
  if (hidMode_) return CloseHid();
  return autoClose_ ? ClosePersistentPort() : true;
}

// Serves carried bytes first, then reads what the port has queued without waiting. No data is
// still success with *received at 0; false means the port failed or is not open.
bool CSerialComm::Receive(uint8_t* buffer, unsigned capacity, int* received) {
  std::lock_guard guard(lock_);
  *received = 0;
  unsigned served = 0;
  if (carryCount_ != 0) {
    served = std::min(capacity, carryCount_);
    std::memcpy(buffer, carryBuffer_, served);
    std::memmove(carryBuffer_, carryBuffer_ + served, carryCount_ - served);
    carryCount_ -= served;
    *received = static_cast<int>(served);
    // By family rule a call that found carried bytes ends here and leaves the port for the next
    // call; otherwise the caller's remaining room is filled from the port.
    if (!rules_.portAfterCarry) {
      const std::vector<ByteRange> mask = receiveMask_.Take({buffer, served});
      LogLine("Recv:", true, 0, {buffer, served}, mask, true);
      return true;
    }
  }

  bool ok = false;
  int hidResult = 0;
  long got = 0;
  if (hidMode_) {
    int count = 0;
    hidResult = HidRead(readBuffer_, &count);
    ok = hidResult == kHidOk;
    got = ok ? count : 0;
  } else if (portOpen_ && port_.IsOpen()) {
    int queued = port_.QueuedBytes();
    if (queued >= 0) {
      // Never more than the caller's room left plus the carry-over buffer's
      // free room can take; the rest stays queued in the driver for the next call.
      const size_t room = std::min<size_t>(
          kReadBufferBytes, size_t{capacity - served} + (kCarryBufferBytes - carryCount_));
      got = queued == 0 || room == 0
                ? 0
                : port_.ReadAvailable(readBuffer_, std::min<size_t>(queued, room));
      ok = got >= 0;
      if (!ok) got = 0;
    }
  }

  if (ok && got > 0) {
    unsigned toCaller = std::min<unsigned>(static_cast<unsigned>(got), capacity - served);
    std::memcpy(buffer + served, readBuffer_, toCaller);
    unsigned rest = static_cast<unsigned>(got) - toCaller;
    // Appended behind bytes still carried, so the order of arrival is kept.
    std::memcpy(carryBuffer_ + carryCount_, readBuffer_ + toCaller, rest);
    carryCount_ += rest;
    *received = static_cast<int>(served + toCaller);
  }
  // Bytes already taken from the carry-over are the caller's: a failing
  // port shows on the next call instead of losing them.
  if (!ok && served > 0) ok = true;
  // The mask counts bytes as they are handed to the caller, not as they are read. Bytes put into
  // the carry are counted when served, hence just once.
  const std::vector<ByteRange> mask = receiveMask_.Take({buffer, static_cast<size_t>(*received)});
  LogLine("Recv:", ok, hidResult, {buffer, static_cast<size_t>(*received)}, mask);
  return ok;
}

bool CSerialComm::WriteLocked(const uint8_t* data, int length, unsigned* written, int* hidResult) {
  // Set to zero first, so the caller sees a count of 0 on each failing path.
  if (written) *written = 0;
  *hidResult = 0;
  if (length < 0) return false;
  if (hidMode_) {
    int count = 0;
    *hidResult = HidWrite(data, &count, length);
    if (*hidResult != kHidOk) return false;
    if (written) *written = static_cast<unsigned>(count);
    return true;
  }
  if (!portOpen_ || !port_.IsOpen()) return false;
  long n = port_.Write(data, static_cast<size_t>(length),
                       kWriteTimeoutMs + kWriteTimeoutPerByteMs * length);
  if (n < 0) return false;
  if (written) *written = static_cast<unsigned>(n);
  return true;
}

bool CSerialComm::Send(const uint8_t* data, int length, unsigned* written) {
  return SendMasked(data, length, written, {});
}

bool CSerialComm::SendMasked(const uint8_t* data, int length, unsigned* written,
                             std::span<const ByteRange> logMask) {
  int hidResult = 0;
  bool ok;
  {
    std::lock_guard guard(lock_);
    ok = WriteLocked(data, length, written, &hidResult);
  }
  // A negative length has failed in WriteLocked and is logged as an empty block.
  LogLine("Send:", ok, hidResult, {data, static_cast<size_t>(std::max(length, 0))}, logMask);
  return ok;
}

bool CSerialComm::SendByte(int value, bool maskInLog) {
  // Only the low eight bits are sent.
  uint8_t byte = static_cast<uint8_t>(value);
  int hidResult = 0;
  bool ok;
  {
    std::lock_guard guard(lock_);
    ok = WriteLocked(&byte, 1, nullptr, &hidResult);
  }
  static constexpr ByteRange kWhole[] = {{0, 1}};
  LogLine("Send2:", ok, hidResult, {&byte, 1},
          maskInLog ? std::span<const ByteRange>(kWhole) : std::span<const ByteRange>());
  return ok;
}

void CSerialComm::MaskReceived(ReceiveMask mask) {
  std::lock_guard guard(lock_);
  receiveMask_.Set(std::move(mask));
}

bool CSerialComm::Purge() {
  std::lock_guard guard(lock_);
  // Places without a frame start count from the last purge, so the mask restarts even in HID mode,
  // where nothing else is dropped.
  receiveMask_.Restart();
  if (hidMode_) return true;
  // Carried bytes are older than anything in the driver, so they have to go with the flushed
  // input.
  carryCount_ = 0;
  if (!portOpen_ || !port_.IsOpen()) return false;
  return port_.Flush(true, false);
}

bool CSerialComm::Configure(std::string baud, std::string dataBits, std::string stopBits,
                            std::string parity, std::string flowControl) {
  std::lock_guard guard(lock_);
  // HID has no line settings, so the request counts as done.
  if (hidMode_) return true;
  if (!portOpen_ || !port_.IsOpen()) return false;
  return port_.Configure({std::move(baud), std::move(dataBits), std::move(stopBits),
                          std::move(parity), std::move(flowControl)},
                         rules_.lineDefaults);
}

void CSerialComm::WaitForInput() const {
  // A slice of zero or less turns waiting off, and HID has no descriptor to poll.
  if (pollSliceMs_ <= 0 || hidMode_) return;
  int fd;
  {
    std::lock_guard guard(lock_);
    // Only the number is copied under the lock; the port may be closed by another thread while the
    // poll runs.
    fd = port_.Fd();
  }
  // Polled outside the lock so the terminal's thread is never held up.
  if (fd >= 0) {
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, std::min(pollSliceMs_, 1));
  }
}

// Keeps messages moving while time passes. The pump runs before the time is checked, so even a
// pause of 0 handles one round.
void CSerialComm::PumpedPause(uint32_t ms) const {
  const uint32_t start = NowMs();
  for (;;) {
    PumpOneMessage();
    if (plat::ElapsedMs(start, NowMs()) >= ms) return;
    // Sleeps at most a millisecond per round; with the slice at zero or below, the loop runs
    // without sleeping.
    if (pollSliceMs_ > 0) ::poll(nullptr, 0, std::min(pollSliceMs_, 1));
  }
}

}  // namespace tarnel
