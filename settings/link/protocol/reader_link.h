#pragma once
// What the reader protocol needs of a link: the operations of the serial /
// HID link object, reached through one small interface so that the protocol
// runs over the real link, a pseudo-terminal or an in-memory reader alike.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "settings/link/received_mask.h"

namespace tarnel {

class IReaderLink {
 public:
  virtual ~IReaderLink() = default;

  virtual bool Open(const std::string& port) = 0;
  virtual bool OpenPersistentPort(const std::string& port) = 0;
  virtual bool Close() = 0;
  virtual bool Disconnect() = 0;
  virtual bool DisconnectIfAutoClose() = 0;
  virtual bool IsOpen() const = 0;
  virtual void SetHidMode(bool hid) = 0;
  virtual bool HidMode() const = 0;

  // Delivers what is queued now, never waits.
  virtual bool Receive(uint8_t* buffer, unsigned capacity, int* received) = 0;
  virtual bool Send(const uint8_t* data, int length, unsigned* written) = 0;
  virtual bool SendByte(int value) = 0;
  virtual bool Purge() = 0;
  virtual bool Configure(const std::string& baud, const std::string& dataBits,
                         const std::string& stopBits, const std::string& parity,
                         const std::string& flowControl) = 0;
  // Blocks up to `maxMs` until input may be there; lets a poll loop take a
  // reply the moment it arrives without spinning.
  virtual void WaitReadable(int maxMs) = 0;

  virtual bool XmodemSend(const uint8_t* data, size_t length, bool showProgress) = 0;

  // As Send; the bytes in `logMask` never reach the traffic log in clear.
  virtual bool SendMasked(const uint8_t* data, int length, unsigned* written,
                          std::span<const ByteRange> logMask) {
    return Send(data, length, written);
  }
  // Received bytes at the mask's places never reach the traffic log in
  // clear; an empty mask ends the masking.
  virtual void MaskReceived(ReceiveMask mask) {}
  // The open port hung up (its device went away): no answer can come.
  virtual bool Lost() const { return false; }
  // The port was opened under this name before, so a failure to open it
  // now is a reader gone rather than a wrong name.
  virtual bool OpenedBefore(const std::string& port) const { return false; }
};

}  // namespace tarnel
