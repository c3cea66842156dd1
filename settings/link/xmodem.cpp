/*
 * Moves byte buffers as numbered, CRC-checked blocks over a CSerialComm link. A send pads the
 * data, waits for the peer's 'C', repeats each block until it is acknowledged and closes with EOT;
 * a receive sends the start byte, acknowledges good blocks, and answers the closing EOT with NAK,
 * then ACK. Both clear the link's abort request first, and their wait loops pump messages and test
 * it, so a stop is noticed in mid-transfer. expectedBlock_ and duplicateBlock_ carry the
 * receiver's position from the block check to the main loop.
 */
#include "settings/link/xmodem.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "settings/link/comm_settings.h"
#include "settings/link/serial_comm.h"
#include "settings/link/xmodem_crc.h"
#include "settings/link/xmodem_progress.h"

namespace tarnel {
namespace xmodem {
namespace {

// Two CAN bytes in a row end a wait, also when they come in two reads.
class CanDetector {
 public:
  bool Feed(uint8_t byte) {
    bool second = byte == kCan && lastWasCan_;
    // Another byte in between breaks the pair: CAN, 0, CAN does not count.
    lastWasCan_ = byte == kCan;
    return second;
  }

 private:
  bool lastWasCan_ = false;
};

constexpr unsigned kPollChunk = 4096;

}  // namespace

// Rounds the tail up to one short or one long block: 1100 bytes leave 76 and become 1152, 1500
// bytes leave 476 and become 2048. Zero stays zero.
unsigned PaddedSize(unsigned length) {
  unsigned rest = length % kLongData;
  unsigned padded = length - rest;
  if (rest > kShortData)
    padded += kLongData;
  else if (rest > 0)
    padded += kShortData;
  return padded;
}

// A short tail block counts as one: 1100 bytes go out as 1024 + 128 and give 2.
unsigned BlockCount(unsigned length) { return length / kLongData + (length % kLongData ? 1 : 0); }

// Lays out start byte, number, its complement (1 is followed by 254), data and CRC, high byte
// first. Data longer than blockData is cut, shorter data is followed by the zeros the vector
// starts with, and the CRC covers those zeros too.
std::vector<uint8_t> BuildBlock(uint8_t number, const uint8_t* data, unsigned dataLength,
                                unsigned blockData) {
  std::vector<uint8_t> block(blockData + 5, 0);
  block[0] = blockData == kLongData ? kStx : kSoh;
  block[1] = number;
  block[2] = static_cast<uint8_t>(255 - number);
  std::memcpy(&block[3], data, std::min(dataLength, blockData));
  uint16_t crc = XmodemCrc(&block[3], blockData);
  block[3 + blockData] = static_cast<uint8_t>(crc >> 8);
  block[4 + blockData] = static_cast<uint8_t>(crc);
  return block;
}

bool IsThumbnail(const uint8_t* data, unsigned length, int imageSizeType,
                 const std::array<uint32_t, 3>& bmpSizes, std::string_view jpegMark) {
  if (length >= 6 && data[0] == 'B' && data[1] == 'M' && imageSizeType >= 0 && imageSizeType <= 2) {
    // The BMP header stores the file size low byte first: F6 16 00 00 reads as 5878.
    uint32_t size = data[2] | data[3] << 8 | data[4] << 16 | uint32_t{data[5]} << 24;
    if (size == bmpSizes[imageSizeType]) return true;
  }
  if (length >= 2 && data[0] == 0xFF && data[1] == 0xD8 && !jpegMark.empty()) {
    // The mark may start at offsets 0 to 99, and the second condition keeps the comparison inside
    // the data.
    for (unsigned pos = 0; pos <= 99 && pos + jpegMark.size() <= length; ++pos)
      if (std::memcmp(data + pos, jpegMark.data(), jpegMark.size()) == 0) return true;
  }
  return false;
}

}  // namespace xmodem

using namespace xmodem;

uint32_t XmodemTransfer::BlockTimeout() const {
  return link_.InterfaceType() == kInterfaceBluetooth ? link_.FamilyRules().bluetoothBlockTimeoutMs
                                                      : kBlockTimeoutMs;
}

// In HID mode the link counts as usable without an open port.
bool XmodemTransfer::LinkUsable() const { return link_.HidMode() || link_.IsPortOpen(); }

// Sends more than the two CANs in a row that CanDetector needs, so a lost one still leaves a pair.
void XmodemTransfer::XmodemCancel() {
  for (int i = 0; i < 5; ++i) link_.SendByte(kCan);
  link_.PumpedPause(kCancelPauseMs);
}

// True means the cancel bytes have already gone out, so callers just return. An unusable link
// gives false without pumping.
bool XmodemTransfer::PumpAndCheckAbort() {
  if (!LinkUsable()) return false;
  link_.PumpOneMessage();
  if (!link_.AbortRequested()) return false;
  XmodemCancel();
  return true;
}

// ---- sender

bool XmodemTransfer::XmodemWaitForC() {
  uint8_t buffer[kPollChunk];
  CanDetector can;
  const uint32_t start = link_.NowMs();
  for (;;) {
    if (PumpAndCheckAbort()) return false;
    int n = 0;
    if (!link_.Receive(buffer, sizeof buffer, &n)) return false;
    for (int i = 0; i < n; ++i) {
      // Bytes are taken in order, so a 'C' ahead of a CAN pair in the same read starts the
      // transfer.
      if (buffer[i] == kStartCrc) return true;
      if (can.Feed(buffer[i])) return false;
    }
    if (plat::ElapsedMs(start, link_.NowMs()) > kStartTimeoutMs) {
      XmodemCancel();
      return false;
    }
    // Waits only after an empty read, so bytes already queued are fetched first.
    if (n == 0) link_.WaitForInput();
  }
}

// Expects a complete block of data plus 5 framing bytes, writes the CRC into its last two bytes,
// and sends it up to kSendTries times. A NAK or a timeout leads to the next try; two CANs, an
// abort or a link failure end it at once.
bool XmodemTransfer::XmodemSendBlock(uint8_t* block, unsigned size, bool firstTwo) {
  const unsigned dataBytes = size - 5;
  uint16_t crc = XmodemCrc(block + 3, dataBytes);
  block[size - 2] = static_cast<uint8_t>(crc >> 8);
  block[size - 1] = static_cast<uint8_t>(crc);
  // Old input is dropped once, before the first try, so an earlier answer is not taken for this
  // block's.
  link_.Purge();
  uint8_t buffer[kPollChunk];
  for (int send = 1; send <= kSendTries; ++send) {
    if (PumpAndCheckAbort()) return false;
    unsigned written = 0;
    if (!link_.Send(block, static_cast<int>(size), &written) || written != size) return false;
    link_.PumpedPause(firstTwo ? kFirstBlocksPauseMs : kBlockPauseMs);
    CanDetector can;
    const uint32_t start = link_.NowMs();
    for (bool answered = false; !answered;) {
      if (PumpAndCheckAbort()) return false;
      int n = 0;
      if (!link_.Receive(buffer, sizeof buffer, &n)) return false;
      // Stops at the first NAK; whatever follows it in the same read is ignored.
      for (int i = 0; i < n && !answered; ++i) {
        if (buffer[i] == kAck) return true;
        if (buffer[i] == kNak)
          answered = true;
        else if (can.Feed(buffer[i]))
          return false;
      }
      if (!answered && plat::ElapsedMs(start, link_.NowMs()) > BlockTimeout()) break;
      if (n == 0) link_.WaitForInput();
    }
    // Reached after a NAK or a timeout, so the window shows how many tries have failed so far.
    if (showProgress_ && link_.XmodemProgress()) link_.XmodemProgress()->SetResendCount(send);
  }
  XmodemCancel();
  return false;
}

// Repeats EOT on NAK or timeout until an ACK comes. A receiver that answers the first EOT with
// NAK, as XmodemFinishReceive does, is thus served by the second.
bool XmodemTransfer::XmodemSendEot() {
  CanDetector can;
  for (int attempt = 0; attempt < kSendTries; ++attempt) {
    if (PumpAndCheckAbort()) return false;
    link_.SendByte(kEot);
    // Depending on the family rule, a CAN seen in one try can or cannot pair with one in the next.
    if (!link_.FamilyRules().canPendingAcrossEotTries) can = {};
    const uint32_t start = link_.NowMs();
    for (bool next = false; !next;) {
      if (PumpAndCheckAbort()) return false;
      uint8_t byte = 0;
      int n = 0;
      if (!link_.Receive(&byte, 1, &n)) return false;
      if (n == 1) {
        if (byte == kAck) return true;
        if (byte == kNak)
          next = true;
        else if (can.Feed(byte))
          return false;
      } else {
        if (plat::ElapsedMs(start, link_.NowMs()) > BlockTimeout())
          next = true;
        else
          link_.WaitForInput();
      }
    }
  }
  XmodemCancel();
  return false;
}

bool XmodemTransfer::Send(const uint8_t* data, unsigned length) {
  if (!LinkUsable()) return false;
  link_.ClearAbort();
  const unsigned padded = PaddedSize(length);
  std::vector<uint8_t> buffer(padded, 0);
  // With no data, the pointer may be null and memcpy is skipped; the loop below sends no block and
  // only EOT follows.
  if (length) std::memcpy(buffer.data(), data, length);
  IXmodemProgress* progress = showProgress_ ? link_.XmodemProgress() : nullptr;
  if (progress) progress->SetTotal(static_cast<int>(BlockCount(length)), static_cast<int>(padded));

  if (!XmodemWaitForC()) return false;
  uint8_t number = 1;
  unsigned offset = 0;
  for (int index = 0; offset < padded; ++index) {
    if (PumpAndCheckAbort()) return false;
    // PaddedSize leaves a remainder of exactly 128 or a multiple of 1024, so a full block never
    // reads past the buffer: 1152 gives 1024, then 128.
    unsigned dataBytes = padded - offset > kShortData ? kLongData : kShortData;
    std::vector<uint8_t> block = BuildBlock(number, buffer.data() + offset, dataBytes, dataBytes);
    if (!XmodemSendBlock(block.data(), static_cast<unsigned>(block.size()), index < 2))
      return false;
    if (progress) progress->SetBlockCount(index + 1);
    offset += dataBytes;
    ++number;  // wraps 255 -> 0
  }
  return XmodemSendEot();
}

// ---- receiver

bool XmodemTransfer::CheckXmodemBlock(const uint8_t* block, uint8_t expected, bool is1K) {
  // Accepts the expected block or the one before it, which a peer sends again when it missed our
  // ACK.
  duplicateBlock_ = false;
  // The cast wraps: when 0 is expected, the previous number is 255.
  const uint8_t previous = static_cast<uint8_t>(expected - 1);
  const uint8_t number = block[1];
  if (number != expected && number != previous) return false;
  if (number + block[2] != 255) return false;
  const unsigned dataBytes = is1K ? kLongData : kShortData;
  uint16_t crc = XmodemCrc(block + 3, dataBytes);
  if (block[3 + dataBytes] != (crc >> 8) || block[4 + dataBytes] != (crc & 0xFF)) return false;
  // Only a block that passed every check may move the expected number.
  if (number != expected) {
    // Steps back by one because Receive adds one after each good block: with 5 expected, a
    // repeated 4 sets 4, and the increment restores 5.
    expectedBlock_ = previous;
    duplicateBlock_ = true;
  }
  return true;
}

// Collects one block from as many reads as it takes. The timeout runs from startMs over the whole
// block, not per byte, so callers choose when the clock starts.
XmodemTransfer::BlockResult XmodemTransfer::XmodemReceiveBlock(uint8_t* out, uint8_t expected,
                                                               unsigned* received, uint32_t startMs,
                                                               uint32_t timeoutMs) {
  *received = 0;
  uint8_t block[kLongBlock] = {};
  uint8_t chunk[kLongBlock];
  unsigned size = kLongBlock, have = 0;
  bool started = false;
  CanDetector can;
  for (;;) {
    // Waits keep the window alive; Stop ends the wait at once.
    link_.PumpOneMessage();
    if (link_.AbortRequested()) return kBlockException;
    int n = 0;
    // Before the start byte the size is unknown, so a long block's worth is asked for; afterwards
    // only the missing bytes are.
    if (!link_.Receive(chunk, started ? size - have : kLongBlock, &n)) return kBlockException;
    for (int i = 0; i < n; ++i) {
      if (started) {
        // The first read can hold more than the 133 bytes of a short block; the surplus is dropped
        // here.
        if (have < size) block[have++] = chunk[i];
        continue;
      }
      const uint8_t byte = chunk[i];
      // EOT and CAN have a meaning only before the start byte; inside a block the same values are
      // plain data.
      if (byte == kEot) return kBlockEot;
      if (byte == kStx || byte == kSoh) {
        started = true;
        size = byte == kStx ? kLongBlock : kShortBlock;
        block[have++] = byte;
      } else if (can.Feed(byte)) {
        return kBlockTwoCan;
      }
    }
    if (started && have == size) {
      const bool is1K = size == kLongBlock;
      if (!CheckXmodemBlock(block, expected, is1K)) return kBlockBad;
      // A repeat counts as good with *received still 0, so the caller acknowledges it but adds no
      // data.
      if (duplicateBlock_) return kBlockGood;
      const unsigned dataBytes = is1K ? kLongData : kShortData;
      std::memcpy(out, block + 3, dataBytes);
      *received = dataBytes;
      return kBlockGood;
    }
    if (plat::ElapsedMs(startMs, link_.NowMs()) > timeoutMs) return kBlockTimeout;
    if (n == 0) link_.WaitForInput();
  }
}

// Asks again for a damaged block with NAK, up to kBlockRetries times. When the retries run out it
// cancels and returns the last result, on which Receive gives up.
XmodemTransfer::BlockResult XmodemTransfer::XmodemReceiveBlockRetry(uint8_t* out, uint8_t expected,
                                                                    unsigned* received,
                                                                    uint32_t startMs) {
  BlockResult r = XmodemReceiveBlock(out, expected, received, startMs, kNextBlockTimeoutMs);
  // XmodemReceiveBlock reports an abort without telling the peer; this check sends the cancel
  // bytes.
  if (PumpAndCheckAbort()) return kBlockException;
  if (r == kBlockTwoCan || r == kBlockEot || r == kBlockGood) return r;
  // Silence since the last ACK ends the transfer without a NAK, while a bad block goes on to the
  // retries.
  if (r == kBlockTimeout) {
    XmodemCancel();
    return kBlockTimeout;
  }
  IXmodemProgress* progress = showProgress_ ? link_.XmodemProgress() : nullptr;
  for (int retry = 1; retry <= kBlockRetries; ++retry) {
    // The rest of a damaged block must go before the NAK, or its bytes could be read as the start
    // of the repeat.
    link_.Purge();
    link_.SendByte(kNak);
    const uint32_t start = link_.NowMs();
    if (progress) progress->SetResendCount(retry);
    r = XmodemReceiveBlock(out, expected, received, start, BlockTimeout());
    if (PumpAndCheckAbort()) return kBlockException;
    if (r == kBlockTwoCan || r == kBlockEot || r == kBlockGood) return r;
  }
  XmodemCancel();
  return r;
}

// Sends the start byte up to kStartTries times, waiting one block timeout after each. A bad first
// block gets no NAK, just the next start byte. An abort is reported as kBlockTwoCan.
XmodemTransfer::BlockResult XmodemTransfer::XmodemReceiveFirstBlock(uint8_t* out,
                                                                    unsigned* received) {
  // The exchange uses up the armed flag, so it affects one transfer, though all of that transfer's
  // tries.
  const uint8_t startByte = softTriggerArmed.exchange(false) ? kStartSoftTrigger : kStartCrc;
  link_.Purge();
  for (int attempt = 0; attempt < kStartTries; ++attempt) {
    link_.SendByte(startByte);
    const uint32_t start = link_.NowMs();
    BlockResult r = XmodemReceiveBlock(out, 1, received, start, BlockTimeout());
    if (PumpAndCheckAbort() || r == kBlockTwoCan) return kBlockTwoCan;
    if (r == kBlockEot) {
      XmodemFinishReceive();
      return kBlockEot;
    }
    if (r == kBlockGood) return kBlockGood;
  }
  XmodemCancel();
  return kBlockTimeout;
}

// Refuses the first EOT with NAK and accepts the end only when a second one arrives, so a stray
// EOT byte alone does not complete a file. True only once the ACK has been sent.
bool XmodemTransfer::XmodemFinishReceive() {
  link_.SendByte(kNak);
  uint8_t buffer[kPollChunk];
  CanDetector can;
  const uint32_t start = link_.NowMs();
  for (;;) {
    if (PumpAndCheckAbort()) return false;
    int n = 0;
    if (!link_.Receive(buffer, sizeof buffer, &n)) return false;
    for (int i = 0; i < n; ++i) {
      if (buffer[i] == kEot) {
        if (link_.SendByte(kAck)) return true;
        XmodemCancel();
        return false;
      }
      if (can.Feed(buffer[i])) return false;
    }
    if (plat::ElapsedMs(start, link_.NowMs()) > BlockTimeout()) {
      XmodemCancel();
      return false;
    }
    if (n == 0) link_.WaitForInput();
  }
}

// Returns an array the caller owns. On failure it returns nullptr with *length at 0, and blocks
// already received are discarded.
std::unique_ptr<uint8_t[]> XmodemTransfer::Receive(unsigned* length) {
  expectedBlock_ = 1;
  *length = 0;
  if (!LinkUsable()) return nullptr;
  std::vector<uint8_t> file;
  try {
    file.reserve(kReceiveStep);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  link_.ClearAbort();

  uint8_t data[kLongData];
  unsigned received = 0;
  if (XmodemReceiveFirstBlock(data, &received) != kBlockGood) return nullptr;
  expectedBlock_ = 2;
  IXmodemProgress* progress = showProgress_ ? link_.XmodemProgress() : nullptr;
  if (progress) {
    // The block is judged before any window appears; a thumbnail leaves a hidden window hidden but
    // still updates its counts.
    if (!IsThumbnail(data, received, link_.ImageSizeType(), link_.FamilyRules().thumbnailBmpSizes,
                     link_.ThumbnailMark()) &&
        !progress->IsShown())
      progress->ShowWindow(true);
    progress->SetBlockCount(0);
  }
  int counter = 1;
  link_.Purge();
  if (!link_.SendByte(kAck)) return nullptr;
  // The wait for the next block is timed from the ACK, not from the start of the next read.
  uint32_t lastAck = link_.NowMs();
  file.insert(file.end(), data, data + received);

  for (;;) {
    BlockResult r = XmodemReceiveBlockRetry(data, expectedBlock_, &received, lastAck);
    if (r == kBlockGood) {
      link_.Purge();
      if (!link_.SendByte(kAck)) {
        XmodemCancel();
        return nullptr;
      }
      lastAck = link_.NowMs();
      // The count trails by one: of three blocks, the first shows 0, the second 1, the third 2,
      // and EOT brings it to 3.
      if (progress) progress->SetBlockCount(counter);
      ++counter;
      // A peer that never stops is cut off instead of filling memory.
      if (file.size() + received > link_.MaxReceiveBytes()) {
        XmodemCancel();
        return nullptr;
      }
      try {
        // Grows in fixed steps: 51200 bytes hold 50 long blocks, and the 51st raises the capacity
        // to at least 102400.
        if (file.size() + received > file.capacity()) file.reserve(file.capacity() + kReceiveStep);
      } catch (const std::bad_alloc&) {
        XmodemCancel();
        return nullptr;
      }
      file.insert(file.end(), data, data + received);
      ++expectedBlock_;  // wraps 255 -> 0
      continue;
    }
    if (r == kBlockEot) {
      if (!XmodemFinishReceive()) return nullptr;
      if (progress) progress->SetBlockCount(counter);
      auto result = std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[file.size() + 1]);
      if (!result) return nullptr;
      // The padding is kept, since blocks carry no true file size: 1500 bytes sent by Send arrive
      // as 2048.
      std::memcpy(result.get(), file.data(), file.size());
      *length = static_cast<unsigned>(file.size());
      return result;
    }
    return nullptr;
  }
}

// ---- the link's members

bool CSerialComm::XmodemSend(const uint8_t* data, unsigned length, bool showProgress) {
  // Each call makes its own XmodemTransfer, so no block state passes from one transfer to the
  // next.
  return XmodemTransfer(*this, showProgress).Send(data, length);
}

std::unique_ptr<uint8_t[]> CSerialComm::XmodemReceive(unsigned* length, bool showProgress) {
  return XmodemTransfer(*this, showProgress).Receive(length);
}

}  // namespace tarnel
