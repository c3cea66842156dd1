#pragma once
// A link with no line behind it: opening and closing only set a flag, reads
// bring nothing and every write is taken. Test links override what they script.
#include <string>

#include "settings/link/protocol/reader_link.h"

namespace sim {

class StubLink : public tarnel::IReaderLink {
 public:
  explicit StubLink(bool open = false) : open_(open) {}
  bool Open(const std::string&) override { return open_ = true; }
  bool OpenPersistentPort(const std::string&) override { return open_ = true; }
  bool Close() override { return !(open_ = false); }
  bool Disconnect() override { return !(open_ = false); }
  bool DisconnectIfAutoClose() override { return !(open_ = false); }
  bool IsOpen() const override { return open_; }
  void SetHidMode(bool) override {}
  bool HidMode() const override { return false; }
  bool Receive(uint8_t*, unsigned, int* received) override {
    *received = 0;
    return true;
  }
  bool Send(const uint8_t*, int length, unsigned* written) override {
    if (written) *written = static_cast<unsigned>(length);
    return true;
  }
  bool SendByte(int) override { return true; }
  bool Purge() override { return true; }
  bool Configure(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {
    return open_;
  }
  void WaitReadable(int) override {}
  bool XmodemSend(const uint8_t*, size_t, bool) override { return false; }

 private:
  bool open_;
};

}  // namespace sim
