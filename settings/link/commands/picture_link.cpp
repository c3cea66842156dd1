/*
 * Holds the link steps of a picture transfer: opening the line, proving that the reader answers,
 * sending framed text, and clearing up after a failure. Handshake relies on SendFramed for its
 * "VER" and expects a line that OpenLine has already set up.
 */
#include "settings/link/commands/picture_link.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/window_services.h"
#include "settings/core/strings/protocol_ids.h"

namespace tarnel::picture_link {

bool OpenLine(CSerialComm& link, const PORT_CONFIG& cfg) {
  if (link.IsPortOpen()) link.Close();
  if (!link.Open(cfg.port)) return false;
  if (!link.Configure(cfg.baud, cfg.dataBits, cfg.stopBits, cfg.parity, "NONE")) {
    if (link.IsPortOpen()) link.Close();
    return false;
  }
  return true;
}

bool SendFramed(CSerialComm& link, const PORT_CONFIG& cfg, std::string_view text, bool separate) {
  std::vector<uint8_t> bytes;
  if (cfg.headerEnabled) bytes.push_back(cfg.headerByte);
  // With a header and two terminator bytes, "VER" goes out as 1 + 3 + 2 = 6 bytes in one write,
  // and a partial write counts as failure.
  bytes.insert(bytes.end(), text.begin(), text.end());
  for (int i = 0; i < cfg.terminatorLength && i < 2; ++i) bytes.push_back(cfg.terminator[i]);
  if (!separate) {
    unsigned written = 0;
    return link.Send(bytes.data(), static_cast<int>(bytes.size()), &written) &&
           written == bytes.size();
  }
  bool ok = true;
  // The send stands left of && so that the remaining pieces still go out after one has failed.
  if (cfg.headerEnabled) ok = link.SendByte(cfg.headerByte) && ok;
  unsigned written = 0;
  ok = link.Send(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()),
                 &written) &&
       ok;
  for (int i = 0; i < cfg.terminatorLength && i < 2; ++i)
    ok = link.SendByte(cfg.terminator[i]) && ok;
  return ok;
}

bool Handshake(CSerialComm& link, const PORT_CONFIG& cfg, bool separate, std::string_view reply) {
  // An old reply still in the buffer could otherwise pass for the answer to this "VER".
  link.Purge();
  if (!SendFramed(link, cfg, "VER", separate)) return false;
  // The limit may not exceed kReplyBytes, the size of the buffer below.
  const unsigned limit = std::min(kReplyBytes, link.FamilyRules().tools.replyBytes);
  std::string collected;
  uint8_t buffer[kReplyBytes];
  const uint32_t start = link.NowMs();
  for (;;) {
    int n = 0;
    const unsigned room = static_cast<unsigned>(limit - collected.size());
    if (room > 0 && link.Receive(buffer, room, &n) && n > 0)
      collected.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
    // The search covers everything collected so far, so a reply split over two reads, "V" and then
    // "er", is still found.
    if (collected.find(reply) != std::string::npos) return true;
    if (collected.size() >= limit) return false;
    if (plat::ElapsedMs(start, link.NowMs()) >= kVerWaitMs) return false;
    link.PumpOneMessage();
    // Waits only when nothing arrived; otherwise the next read follows at once.
    if (n <= 0) link.WaitForInput();
  }
}

int HandshakeFailureText(int interfaceType) {
  return interfaceType == kInterfaceBluetooth ? ids::kBootConnectBluetooth : ids::kBootConnect;
}

bool WriteWholeFile(const std::string& path, const uint8_t* data, unsigned length) {
  // A picture saved over an older one replaces it whole or not at all.
  return plat::WriteFileAtomically(path,
                                   std::string_view(reinterpret_cast<const char*>(data), length));
}

void DrainAfterFailure(CSerialComm& link, const std::string& port) {
  if (link.IsPortOpen()) link.Close();
  link.Open(port);
  link.Purge();
  if (link.IsPortOpen()) link.Close();
}

}  // namespace tarnel::picture_link
