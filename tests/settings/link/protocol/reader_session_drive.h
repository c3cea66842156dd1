#pragma once
// One run of the reader session's exchanges on any link: the fuzzer's
// conversation (identification with its PARA read, the commit wait and the
// charger's information), and a link that hands out scripted replies, so that
// replies recorded from the simulated reader replay as fuzzer seeds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/settings/link/protocol/stub_link.h"

namespace sim {

// The port the conversation opens.
inline constexpr const char* kDrivePort = "/dev/fuzz";

struct DriveResult {
  bool identified = false;  // the identification and its PARA read went through
};

// `flags`: bits 0-1 the link kind (0 USB, 1 RS-232C, 2 Bluetooth, 3 taken as
// USB), bit 2 the commit mode, the rest the Bluetooth baud index; bits 6-7
// also pick the family whose session rules run (0: family D's, the seeds').
DriveResult DriveReaderSession(tarnel::IReaderLink& link, uint8_t flags);

// A link whose reads hand out the pieces of a script: each piece a 2-byte
// little-endian length and that many bytes (cut at the script's end).
class ScriptedReplyLink : public StubLink {
 public:
  ScriptedReplyLink(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override;
  // Every piece handed out.
  bool Spent() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  size_t pieceLeft_ = 0;
};

// The script of `pieces`, in the form ScriptedReplyLink reads.
std::string ReplyScript(const std::vector<std::string>& pieces);

}  // namespace sim
