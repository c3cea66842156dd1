// Raw commands in the caller's framing: header, length prefix, text and
// terminator; replies come back in the same shape with one terminator byte.
#include "tests/settings/link/protocol/reader_device.h"

namespace sim {

namespace {
constexpr char STX = 0x02;
}

// The overlongRaw fault wins over each known command, so with it set even "VER" gets the 9,000
// bytes of filler.
std::string ReaderDevice::RawReply(const std::string& command) const {
  if (faults.overlongRaw) return std::string(9000, 'x');
  if (command == "VER") return identity.version;
  if (command == "ID") return "ID. " + identity.serial;
  if (command == "VERASSYEX") return modelInfo;
  return "?";
}

// Takes each complete command off the front of pending_ and adds one reply to `out` for it. An
// incomplete command stays in pending_ for a later call to parse again from its start. rawForm
// must be set before the call, as it is dereferenced unchecked.
void ReaderDevice::FeedRaw(std::vector<std::string>& out) {
  const RawForm& form = *rawForm;
  while (!pending_.empty()) {
    size_t at = 0;
    if (form.header) {
      const size_t stx = pending_.find(STX);
      if (stx == std::string::npos) {
        pending_.clear();
        return;
      }
      pending_.erase(0, stx);
      at = 1;
    }
    std::string command;
    if (form.lengthPrefix) {
      if (pending_.size() < at + 4) return;
      size_t n = 0;
      // The length is big-endian: bytes 00 00 01 02 give 258.
      for (int i = 0; i < 4; ++i) n = n << 8 | static_cast<uint8_t>(pending_[at + i]);
      at += 4;
      if (pending_.size() < at + n + form.terminator.size()) return;
      command = pending_.substr(at, n);
      at += n;
      // A length that does not lead to the terminator leaves no known command boundary, so
      // everything pending is dropped without a reply.
      if (pending_.compare(at, form.terminator.size(), form.terminator) != 0) {
        pending_.clear();
        return;
      }
    } else {
      const size_t end = pending_.find(form.terminator, at);
      if (end == std::string::npos) return;
      command = pending_.substr(at, end - at);
      at = end;
    }
    pending_.erase(0, at + form.terminator.size());
    frames.push_back(command);

    const std::string data = RawReply(command);
    std::string reply;
    if (form.header) reply += STX;
    if (form.lengthPrefix) {
      const size_t n = data.size();
      for (int shift = 24; shift >= 0; shift -= 8) reply += static_cast<char>(n >> shift & 0xFF);
    }
    reply += data;
    reply += form.terminator.empty() ? '\r' : form.terminator[0];
    out.push_back(reply);
  }
}

}  // namespace sim
