#pragma once
// An in-memory link to a simulated reader: the tool's bytes reach the device
// only while the line is set as the device listens, and each chunk the
// device writes arrives as one read.
#include <deque>
#include <string>

#include "settings/link/protocol/reader_link.h"
#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

class LoopbackLink : public tarnel::IReaderLink {
 public:
  explicit LoopbackLink(ReaderDevice& device) : device_(device) {}

  bool Open(const std::string& port) override;
  bool OpenPersistentPort(const std::string& port) override;
  bool Close() override;
  bool Disconnect() override;
  bool DisconnectIfAutoClose() override;
  bool IsOpen() const override { return open_; }
  void SetHidMode(bool hid) override { hid_ = hid; }
  bool HidMode() const override { return hid_; }
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override;
  bool Send(const uint8_t* data, int length, unsigned* written) override;
  bool SendByte(int value) override;
  bool Purge() override;
  bool Configure(const std::string& baud, const std::string& dataBits, const std::string& stopBits,
                 const std::string& parity, const std::string& flowControl) override;
  void WaitReadable(int) override {}
  bool XmodemSend(const uint8_t* data, size_t length, bool showProgress) override;
  bool SendMasked(const uint8_t* data, int length, unsigned* written,
                  std::span<const tarnel::ByteRange> logMask) override {
    if (!logMask.empty())
      maskedSends.push_back({std::string(reinterpret_cast<const char*>(data), length),
                             {logMask.begin(), logMask.end()}});
    return Send(data, length, written);
  }
  void MaskReceived(tarnel::ReceiveMask mask) override {
    if (!mask.ranges.empty()) receiveMasks.push_back(mask);
    receiveMask = std::move(mask.ranges);
  }

  std::string port = "/dev/pts/sim";
  bool failOpen = false;
  bool failXmodem = false;                      // every XMODEM send fails before its first block
  std::string wire;                             // every byte the tool wrote, matched or not
  std::vector<tarnel::LineSetting> configured;  // every line set, in order
  int opens = 0, closes = 0, disconnects = 0;
  struct MaskedSend {
    std::string bytes;
    std::vector<tarnel::ByteRange> mask;
  };
  std::vector<MaskedSend> maskedSends;            // writes with bytes kept out of the log
  std::vector<tarnel::ByteRange> receiveMask;     // received bytes masked now
  std::vector<tarnel::ReceiveMask> receiveMasks;  // every receive masking asked for

 private:
  void Deliver(std::string_view bytes);
  ReaderDevice& device_;
  tarnel::LineSetting line_{"38400", "8", "1", "NONE"};  // a fresh port's line
  std::deque<std::string> inbox_;
  bool open_ = false;
  bool hid_ = false;
};

}  // namespace sim
