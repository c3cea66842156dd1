#include "tests/settings/link/protocol/reply_recorder.h"

#include "tests/settings/link/protocol/loopback_link.h"

namespace sim {

namespace {

class RecordingLink : public LoopbackLink {
 public:
  using LoopbackLink::LoopbackLink;
  // A reply the device wrote in pieces comes in one read, as a fast line
  // brings it: the fuzzer's clock allows only a few reads a wait.
  bool Receive(uint8_t* buffer, unsigned capacity, int* received) override {
    *received = 0;
    bool ok = true;
    for (int got = 1; ok && got > 0 && static_cast<unsigned>(*received) < capacity;) {
      ok = LoopbackLink::Receive(buffer + *received, capacity - *received, &got);
      if (ok) *received += got;
    }
    // Empty reads too: the replay hands out one piece a read.
    reads.emplace_back(reinterpret_cast<const char*>(buffer), static_cast<size_t>(*received));
    return ok;
  }
  std::vector<std::string> reads;
};

}  // namespace

RecordedConversation RecordReplies(ReaderDevice& device, uint8_t flags) {
  RecordingLink link(device);
  link.port = kDrivePort;
  RecordedConversation conversation;
  conversation.flags = flags;
  conversation.result = DriveReaderSession(link, flags);
  conversation.reads = std::move(link.reads);
  return conversation;
}

std::vector<Seed> ReplySeeds() {
  // Bluetooth at 38400 (index 6 of the adapter's bauds); commit mode 1 or 2.
  constexpr uint8_t kBluetooth38400 = 2 | 6 << 3;
  struct Reader {
    const char* name;
    ReaderDevice::Kind kind;
    uint8_t flags;
  } readers[] = {
      {"usb", ReaderDevice::Kind::Reader, 0},
      {"rs232c", ReaderDevice::Kind::Reader, 1},
      {"rs232c-commit1", ReaderDevice::Kind::Reader, 1 | 4},
      {"bluetooth", ReaderDevice::Kind::Reader, kBluetooth38400},
      {"charger", ReaderDevice::Kind::Charger, kBluetooth38400},
  };
  std::vector<Seed> seeds;
  for (const Reader& r : readers) {
    ReaderDevice device(r.kind);
    // A Bluetooth reader stays on the conversation's adapter line (its
    // data-bit and later indexes are 0).
    if ((r.flags & 3) == 2) {
      device.SetOwnLine({"38400", "7", "1", "NONE"});
      device.takesWorkingLine = false;
    }
    const RecordedConversation c = RecordReplies(device, r.flags);
    seeds.push_back({"fuzz_reader_session", std::string("sim-") + r.name,
                     std::string(1, static_cast<char>(c.flags)) + ReplyScript(c.reads)});
    int n = 0;
    for (const std::string& reply : c.reads)
      if (!reply.empty())
        seeds.push_back({"fuzz_protocol_replies",
                         std::string("sim-") + r.name + "-" + std::to_string(n++), reply});
  }
  // A family-A or family-B reader: a 1,040-byte image with one check byte a
  // 1,024 bytes, the protocol fuzzer's small-image branch. Family D's
  // conversation stops at its "PARA"; the replies up to it are what it answers.
  ReaderDevice small(ReaderDevice::Kind::Reader, 1040);
  small.paraChecks.secondCheck = false;
  small.anyLine = true;
  int n = 0;
  for (const std::string& reply : RecordReplies(small, 0).reads)
    if (!reply.empty())
      seeds.push_back({"fuzz_protocol_replies", "sim-family-ab-" + std::to_string(n++), reply});
  return seeds;
}

}  // namespace sim
