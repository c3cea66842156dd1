// The reader session against a reader that answers arbitrary bytes: the
// exchanges, the identification with its PARA read, the commit and the
// charger's replies must end with a result, never a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "settings/kit/launch_rows.h"
#include "settings/link/commands/charger_commands.h"
#include "settings/link/protocol/reader_session.h"

namespace {

using namespace tarnel;

// Each read hands out the next piece of the input, its length from the input.
class FuzzLink : public IReaderLink {
 public:
  FuzzLink(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Open(const std::string&) override { return open_ = true; }
  bool OpenPersistentPort(const std::string&) override { return open_ = true; }
  bool Close() override { return !(open_ = false); }
  bool Disconnect() override { return !(open_ = false); }
  bool DisconnectIfAutoClose() override { return !(open_ = false); }
  bool IsOpen() const override { return open_; }
  void SetHidMode(bool) override {}
  bool HidMode() const override { return false; }
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override {
    *received = 0;
    if (pos_ >= size_) return true;
    size_t n = data_[pos_++] * 37u;
    n = std::min<size_t>({n, static_cast<size_t>(capacity), size_ - pos_});
    std::memcpy(buffer, data_ + pos_, n);
    pos_ += n;
    *received = static_cast<int>(n);
    return true;
  }
  bool Send(const uint8_t*, int length, unsigned* written) override {
    if (written) *written = length;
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
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool open_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int linkKind = data[0] % 3;
  FuzzLink link(data + 1, size - 1);
  auto settings = std::make_unique<SETTINGS>();
  std::memset(settings.get(), 0, sizeof(SETTINGS));
  settings->Head.interfaceType = linkKind;
  settings->Head.availScannerCommPara = 1;
  settings->Head.scannerCommMode = data[0] & 4 ? 1 : 2;
  START_DATA launch{};
  launch::SetText(launch.port, "/dev/fuzz");
  launch::SetText(launch.baud, "38400");
  launch.btBaudIndex = data[0] >> 3;  // also out of the table's range
  plat::FakeClock clock(0, 500);      // waits end after a few polls
  plat::UiServices ui;
  ui.clock = &clock;
  ReaderSession session(link, *settings, tarnel::PortSourceOf(launch), ui, SessionRules::FamilyD());
  ReaderState readerState;
  ServicesUi commandUi(ui);
  ChargerCommands charger(session, *settings, launch, readerState, commandUi);

  std::string reply;
  uint8_t ack = 0;
  session.ExchangeCommand("aaaaaaa5$a", reply, &ack);
  session.ExchangeChargerCommand("VERASSY", reply, &ack);
  ReaderIdentity identified;
  std::vector<uint8_t> image(3088);
  session.ConnectToReader(image, &identified, nullptr, true, true);
  session.WaitSettingsWriteReply(settings->Head.scannerCommMode);
  charger.OnChargerInformation();
  return 0;
}
