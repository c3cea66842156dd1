/*
 * Runs the tool's side of the link and the simulated reader in one thread. A send goes through
 * Deliver, which feeds the device at once and queues its answers in inbox_, and Receive takes them
 * from the front. The port has to be opened before it is configured, and the device hears nothing
 * unless line_ equals its active line. XmodemSend uses the same queue.
 */
#include "tests/settings/link/protocol/loopback_link.h"

#include <cstring>

#include "settings/link/protocol/control_bytes.h"

namespace sim {

bool LoopbackLink::Open(const std::string& p) {
  if (failOpen || p != port) return false;
  open_ = true;
  ++opens;
  return true;
}
bool LoopbackLink::OpenPersistentPort(const std::string& p) { return Open(p); }
bool LoopbackLink::Close() {
  open_ = false;
  ++closes;
  return true;
}
bool LoopbackLink::Disconnect() {
  open_ = false;
  ++disconnects;
  return true;
}
bool LoopbackLink::DisconnectIfAutoClose() { return Disconnect(); }

bool LoopbackLink::Configure(const std::string& baud, const std::string& dataBits,
                             const std::string& stopBits, const std::string& parity,
                             const std::string&) {
  if (!open_) return false;
  // Empty texts mean the link's defaults.
  line_ = {baud.empty() ? "38400" : baud, dataBits.empty() ? "8" : dataBits,
           stopBits.empty() ? "1" : stopBits, parity.empty() ? "NONE" : parity};
  configured.push_back(line_);
  return true;
}

void LoopbackLink::Deliver(std::string_view bytes) {
  // Recorded before the line check, so wire also holds bytes the device never got. A mismatch is
  // silent: Send still reports the full length as written.
  wire.append(bytes);
  if (!open_ || device_.LineCut() || !(line_ == device_.ActiveLine())) return;
  for (auto& chunk : device_.Feed(bytes))
    if (!chunk.empty()) inbox_.push_back(std::move(chunk));
}

bool LoopbackLink::Send(const uint8_t* data, int length, unsigned* written) {
  if (written) *written = 0;
  if (!open_) return false;
  Deliver(std::string_view(reinterpret_cast<const char*>(data), length));
  if (written) *written = static_cast<unsigned>(length);
  return true;
}

bool LoopbackLink::SendByte(int value) {
  const uint8_t b = static_cast<uint8_t>(value);
  return Send(&b, 1, nullptr);
}

bool LoopbackLink::Purge() {
  inbox_.clear();
  return open_;
}

bool LoopbackLink::Receive(uint8_t* buffer, unsigned capacity, int* received) {
  *received = 0;
  if (!open_) return false;
  // The device may speak unasked only once its queued answers are used up.
  if (inbox_.empty() && !device_.LineCut() && line_ == device_.ActiveLine()) {
    std::string tick = device_.Tick();
    if (!tick.empty()) inbox_.push_back(tick);
  }
  if (inbox_.empty()) return true;
  std::string& chunk = inbox_.front();
  // A chunk larger than the buffer is spread over several reads, and two chunks are never joined
  // in one.
  const size_t n = std::min<size_t>(capacity, chunk.size());
  std::memcpy(buffer, chunk.data(), n);
  chunk.erase(0, n);
  if (chunk.empty()) inbox_.pop_front();
  *received = static_cast<int>(n);
  return true;
}

namespace {
// CRC-16 with polynomial 0x1021, high bit first, starting from zero; the single byte 0x01 gives
// 0x1021.
uint16_t Crc(const uint8_t* d, size_t n) {
  uint16_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint16_t>(d[i]) << 8;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
  }
  return crc;
}
}  // namespace

// A plain XMODEM-1K sender for the in-memory reader (the real one is the link's).
bool LoopbackLink::XmodemSend(const uint8_t* data, size_t length, bool) {
  if (failXmodem) return false;
  // Nothing here waits on a clock, so four empty reads, each giving the device a tick, count as
  // silence and return -1.
  auto next = [&]() -> int {
    uint8_t b;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      Receive(&b, 1, &n);
      if (n == 1) return b;
    }
    return -1;
  };
  int c;
  while ((c = next()) != 'C')
    if (c < 0) return false;
  uint8_t number = 1;
  // A block is 3 header bytes, 1024 of data and 2 of CRC. For 2596 bytes the third block carries
  // 548 and stays zero-filled for the other 476.
  for (size_t off = 0; off < length; off += 1024, ++number) {
    std::string block(1029, '\0');
    block[0] = static_cast<char>(tarnel::kSTX);
    block[1] = static_cast<char>(number);
    block[2] = static_cast<char>(255 - number);
    std::memcpy(&block[3], data + off, std::min<size_t>(1024, length - off));
    const uint16_t crc = Crc(reinterpret_cast<const uint8_t*>(&block[3]), 1024);
    block[1027] = static_cast<char>(crc >> 8);
    block[1028] = static_cast<char>(crc & 0xFF);
    // Drops leftover bytes, such as a repeated 'C', so that the next byte read answers this block.
    inbox_.clear();
    Deliver(block);
    if (next() != tarnel::kACK) return false;
  }
  SendByte(tarnel::kEOT);
  return next() == tarnel::kACK;
}

}  // namespace sim
