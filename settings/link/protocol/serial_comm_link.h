/*
 * Lets the protocol code, which knows only IReaderLink, work on a CSerialComm. Calls are passed
 * straight through, so port keeping, carry-over, locking and logging all happen in the link
 * object, and its results come back unchanged. The adapter holds no state beyond the reference.
 */
#pragma once
// The reader protocol over the library's link object.
#include "settings/link/protocol/reader_link.h"
#include "settings/link/serial_comm.h"

namespace tarnel {

class SerialCommLink : public IReaderLink {
 public:
  // The link object is borrowed, not owned: it must outlive this adapter, and settings made on it
  // elsewhere apply here too.
  explicit SerialCommLink(CSerialComm& comm) : comm_(comm) {}

  bool Open(const std::string& port) override { return comm_.Open(port); }
  bool OpenPersistentPort(const std::string& port) override {
    return comm_.OpenPersistentPort(port);
  }
  // Success does not mean the port is shut: a kept Bluetooth port is only flushed, and Disconnect
  // is what releases it.
  bool Close() override { return comm_.Close(); }
  bool Disconnect() override { return comm_.Disconnect(); }
  bool DisconnectIfAutoClose() override { return comm_.DisconnectIfAutoClose(); }
  bool IsOpen() const override { return comm_.IsPortOpen(); }
  void SetHidMode(bool hid) override { comm_.SetHidMode(hid); }
  bool HidMode() const override { return comm_.HidMode(); }
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override {
    return comm_.Receive(buffer, capacity, received);
  }
  bool Send(const uint8_t* data, int length, unsigned* written) override {
    return comm_.Send(data, length, written);
  }
  bool SendByte(int value) override { return comm_.SendByte(value); }
  bool Purge() override { return comm_.Purge(); }
  bool Configure(const std::string& baud, const std::string& dataBits, const std::string& stopBits,
                 const std::string& parity, const std::string& flowControl) override {
    return comm_.Configure(baud, dataBits, stopBits, parity, flowControl);
  }
  // The requested time is ignored. WaitForInput polls for at most a millisecond and reports
  // nothing, so a caller has to loop and watch its own deadline.
  void WaitReadable(int) override { comm_.WaitForInput(); }
  bool XmodemSend(const uint8_t* data, size_t length, bool showProgress) override {
    return comm_.XmodemSend(data, static_cast<unsigned>(length), showProgress);
  }
  bool SendMasked(const uint8_t* data, int length, unsigned* written,
                  std::span<const ByteRange> logMask) override {
    return comm_.SendMasked(data, length, written, logMask);
  }
  // The mask stays in force for later replies until another one, or an empty one, replaces it.
  void MaskReceived(ReceiveMask mask) override { comm_.MaskReceived(std::move(mask)); }
  bool Lost() const override { return comm_.PortLost(); }
  bool OpenedBefore(const std::string& port) const override { return comm_.OpenedBefore(port); }

 private:
  CSerialComm& comm_;
};

}  // namespace tarnel
