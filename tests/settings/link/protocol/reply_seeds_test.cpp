// The reply fuzzers' seeds are real conversations: replayed through the
// fuzzer's scripted link, each goes as far as it went against the simulated
// reader and uses every reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "settings/link/protocol/para_reply.h"
#include "tests/settings/link/protocol/reply_recorder.h"

namespace sim {
namespace {

TEST(ReplySeeds, ConversationsReplayThroughTheFuzzersLink) {
  const std::vector<Seed> seeds = ReplySeeds();
  int conversations = 0;
  for (const Seed& seed : seeds) {
    if (seed.fuzzer != "fuzz_reader_session") continue;
    ++conversations;
    SCOPED_TRACE(seed.name);
    ASSERT_GE(seed.bytes.size(), 2u);
    const auto* data = reinterpret_cast<const uint8_t*>(seed.bytes.data());
    ScriptedReplyLink link(data + 1, seed.bytes.size() - 1);
    EXPECT_TRUE(DriveReaderSession(link, data[0]).identified);
    EXPECT_TRUE(link.Spent());
  }
  EXPECT_EQ(conversations, 5);
  EXPECT_TRUE(std::any_of(seeds.begin(), seeds.end(), [](const Seed& s) {
    return s.fuzzer == "fuzz_protocol_replies" && s.bytes.find("V1.20") != std::string::npos;
  })) << "the version reply is among the reply seeds";
  // Both image sizes' "PARA" replies, so the parser's branch for families A
  // and B starts from a reply it takes.
  for (int bytes : {3088, 1040}) {
    const ReaderDevice reader(ReaderDevice::Kind::Reader, bytes);
    const std::string para =
        tarnel::EncodeParaReply(reader.image, tarnel::ParaCheckRules{.secondCheck = bytes == 3088});
    // The whole reply: its text ends where the image's does.
    EXPECT_TRUE(std::any_of(
        seeds.begin(), seeds.end(),
        [&](const Seed& s) {
          const size_t at = s.bytes.find(para);
          return s.fuzzer == "fuzz_protocol_replies" && at != std::string::npos &&
                 (at + para.size() == s.bytes.size() ||
                  !std::isxdigit(static_cast<unsigned char>(s.bytes[at + para.size()])));
        }))
        << bytes << "-byte image";
  }
}

TEST(ReplySeeds, ScriptPiecesComeOneARead) {
  const std::string script = ReplyScript({"\x06", std::string(70000, 'x'), "end"});
  ScriptedReplyLink link(reinterpret_cast<const uint8_t*>(script.data()), script.size());
  std::vector<int> reads;
  uint8_t buffer[100000];
  for (int got = 1; !link.Spent();) {
    link.Receive(buffer, sizeof buffer, &got);
    reads.push_back(got);
  }
  EXPECT_EQ(reads, (std::vector<int>{1, 65535, 4465, 3}));
}

}  // namespace
}  // namespace sim
