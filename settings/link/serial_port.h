#pragma once
// One serial device (a real port, a USB or Bluetooth serial port, or a
// pseudo-terminal) opened exclusively by its path, non-blocking.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/link/line_settings.h"

namespace tarnel {

class SerialPort {
 public:
  SerialPort() = default;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;
  ~SerialPort();

  // Only an absolute path to a terminal device is opened; another holder of
  // the device makes the open fail. DTR and RTS are raised where supported.
  bool Open(const std::string& path);
  bool Close();
  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  bool Configure(const LineTexts& texts, bool withDefaults = true);
  // Bytes the driver holds for reading; -1 on failure.
  int QueuedBytes() const;
  // Reads up to `capacity` bytes without waiting; -1 on failure.
  long ReadAvailable(uint8_t* buffer, size_t capacity);
  // Writes all bytes unless the device stalls for `timeoutMs`; the count
  // written, or -1 when the write failed before any byte went out.
  long Write(const uint8_t* data, size_t length, int timeoutMs);
  // Drops input (and output with `output`).
  bool Flush(bool input, bool output);
  // Waits up to `ms` (at most a few ms per call) for input or a hang-up.
  void WaitReadable(int ms) const;
  // The device hung up (unplugged, or the far side of a pseudo-terminal
  // closed): the descriptor never carries a byte again.
  bool HungUp() const;

  static bool IsAcceptablePath(const std::string& path);

 private:
  int fd_ = -1;
};

}  // namespace tarnel
