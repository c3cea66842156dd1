#pragma once
// XMODEM-1K with CRC-16 over the link's public operations, so it runs over
// a serial port, a Bluetooth serial port and the USB-HID link alike.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tarnel {

class CSerialComm;

namespace xmodem {
constexpr uint8_t kSoh = 0x01, kStx = 0x02, kEot = 0x04, kAck = 0x06, kNak = 0x15, kCan = 0x18;
constexpr uint8_t kStartCrc = 'C', kStartSoftTrigger = 'I';
constexpr unsigned kShortData = 128, kLongData = 1024;
constexpr unsigned kShortBlock = kShortData + 5, kLongBlock = kLongData + 5;
constexpr uint32_t kBlockTimeoutMs = 3000, kBluetoothBlockTimeoutMs = 5500;
constexpr uint32_t kStartTimeoutMs = 60000, kNextBlockTimeoutMs = 30000;
constexpr uint32_t kCancelPauseMs = 1000;
constexpr uint32_t kFirstBlocksPauseMs = 100, kBlockPauseMs = 10;
constexpr int kSendTries = 5, kStartTries = 10, kBlockRetries = 5;
constexpr unsigned kReceiveStep = 51200;

// The padded size of a file and the count of 1,024-byte blocks it shows.
unsigned PaddedSize(unsigned length);
unsigned BlockCount(unsigned length);
// Builds one block (header, data padded with zeros, CRC) into `out`.
std::vector<uint8_t> BuildBlock(uint8_t number, const uint8_t* data, unsigned dataLength,
                                unsigned blockData);
// A first block that is a thumbnail picture (no progress window for it).
// `bmpSizes`: the thumbnail BMP file size of each image size type;
// `jpegMark`: the text a thumbnail JPEG carries in its first 100 bytes.
bool IsThumbnail(const uint8_t* data, unsigned length, int imageSizeType,
                 const std::array<uint32_t, 3>& bmpSizes = {5878, 6838, 7990},
                 std::string_view jpegMark = "THUMB");
}  // namespace xmodem

// One transfer; holds the receiver's block state.
class XmodemTransfer {
 public:
  enum BlockResult {
    kBlockTwoCan = -1,
    kBlockEot = 0,
    kBlockGood = 1,
    kBlockBad = 2,
    kBlockTimeout = 3,
    kBlockException = 4
  };

  XmodemTransfer(CSerialComm& link, bool showProgress) : link_(link), showProgress_(showProgress) {}

  bool Send(const uint8_t* data, unsigned length);
  std::unique_ptr<uint8_t[]> Receive(unsigned* length);

  bool XmodemWaitForC();
  bool XmodemSendBlock(uint8_t* block, unsigned size, bool firstTwo);
  bool XmodemSendEot();
  BlockResult XmodemReceiveFirstBlock(uint8_t* out, unsigned* received);
  BlockResult XmodemReceiveBlock(uint8_t* out, uint8_t expected, unsigned* received,
                                 uint32_t startMs, uint32_t timeoutMs);
  BlockResult XmodemReceiveBlockRetry(uint8_t* out, uint8_t expected, unsigned* received,
                                      uint32_t startMs);
  bool CheckXmodemBlock(const uint8_t* block, uint8_t expected, bool is1K);
  bool XmodemFinishReceive();
  bool PumpAndCheckAbort();
  void XmodemCancel();

  uint8_t ExpectedBlock() const { return expectedBlock_; }
  bool DuplicateBlock() const { return duplicateBlock_; }

 private:
  uint32_t BlockTimeout() const;
  bool LinkUsable() const;

  CSerialComm& link_;
  bool showProgress_;
  uint8_t expectedBlock_ = 1;
  bool duplicateBlock_ = false;
};

}  // namespace tarnel
