#pragma once
// The simulated reader's replies to the fuzzer's conversation, recorded a
// read at a time, and the seeds made of them.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/settings/link/protocol/reader_device.h"
#include "tests/settings/link/protocol/reader_session_drive.h"

namespace sim {

struct RecordedConversation {
  uint8_t flags = 0;
  std::vector<std::string> reads;  // what every read brought, empty ones too, in order
  DriveResult result;
};

RecordedConversation RecordReplies(ReaderDevice& device, uint8_t flags);

// The seeds of the reply fuzzers: named files for fuzz_reader_session (the
// whole conversation) and fuzz_protocol_replies (each reply), from readers
// on every link and a charger.
struct Seed {
  std::string fuzzer;
  std::string name;
  std::string bytes;
};
std::vector<Seed> ReplySeeds();

}  // namespace sim
