// The agent's XMODEM-1K sender against lrzsz `rx -c` behind a paced relay.
#include "settings/link/xmodem.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "agent/agent_codes.h"
#include "agent/agent_xmodem.h"
#include "tests/agent/agent_relay.h"
#include "tests/reader_sim/child_process.h"

namespace voskel::testing {
namespace {

using tarnel::testing::ReadFile;

constexpr int kPeerBoundMs = 120000;

// Seeding with the size gives the same bytes for the same size on every run, so a failure can be
// repeated.
std::string RandomBytes(size_t size) {
  std::mt19937 rng(static_cast<unsigned>(size));
  std::string data(size, '\0');
  for (char& c : data) c = static_cast<char>(rng());
  return data;
}

// Record gets no context argument, so what it needs lives in these globals. SendToRx sets all
// three before each transfer; g_agent points into that call's rig and is good only until it
// returns.
std::vector<std::pair<int, int>> g_progress;
Agent* g_agent = nullptr;
int g_stopAt = -1;

void Record(int done, int total) {
  g_progress.emplace_back(done, total);
  // The count includes the report just added, so 3 stops within the third one; the default of -1
  // never matches.
  if (static_cast<int>(g_progress.size()) == g_stopAt) {
    g_agent->State().abort = 1;
    g_agent->State().xmodemAbort = 1;
  }
}

struct Sent {
  int result;
  int rxExit;
  std::string received;
  std::string rxLog;
};

Sent SendToRx(const std::string& data, int stopAt = -1) {
  AgentOnRelay rig(400000);
  EXPECT_TRUE(rig.started);
  const std::string folder = rig.folder.Path();
  const std::string file = plat::JoinPath(folder, "file.bin");
  plat::WriteFileAtomically(file, data);
  sim::ChildProcess rx;
  // In XMODEM the receiver opens the transfer, so rx has to be running before the agent sends.
  EXPECT_TRUE(
      rx.Start({"rx", "-c", "received.bin"}, rig.relay.PeerPath(), folder, folder + "/rx.log"));
  g_progress.clear();
  g_agent = rig.agent.get();
  g_stopAt = stopAt;
  rig.agent->State().progress = &Record;
  Sent out;
  out.result = rig.agent->SendXmodem(file);
  // The received file and the log are read only after rx has ended, when it has written all it
  // will.
  out.rxExit = rx.Wait(kPeerBoundMs);
  out.received = ReadFile(folder + "/received.bin");
  out.rxLog = ReadFile(folder + "/rx.log");
  return out;
}

class AgentXmodemToRx : public ::testing::TestWithParam<size_t> {};

TEST_P(AgentXmodemToRx, ArrivesExactlyZeroPadded) {
  const std::string data = RandomBytes(GetParam());
  const Sent sent = SendToRx(data);
  // rx flushes its terminal as it exits and may swallow the last ACK; what
  // it wrote decides.
  EXPECT_EQ(sent.rxExit, 0) << sent.rxLog;
  const unsigned padded = tarnel::xmodem::PaddedSize(static_cast<unsigned>(data.size()));
  ASSERT_EQ(sent.received.size(), padded);
  EXPECT_EQ(sent.received.substr(0, data.size()), data);
  // When the data fills its last block the search starts at the end of the string and finds
  // nothing, which passes too.
  EXPECT_EQ(sent.received.find_first_not_of('\0', data.size()), std::string::npos);
  ASSERT_FALSE(g_progress.empty());
  EXPECT_EQ(g_progress.front(), std::make_pair(0, static_cast<int>(padded)));
  EXPECT_EQ(g_progress.back().second, static_cast<int>(padded));
}

// Empty, exactly one 128-byte block, one byte more, a mix of long and short blocks, and 300 blocks
// of 1024 bytes, enough for the one-byte block number to wrap.
INSTANTIATE_TEST_SUITE_P(Sizes, AgentXmodemToRx,
                         ::testing::Values(size_t{0}, size_t{128}, size_t{129}, size_t{1100},
                                           size_t{300 * 1024}));

TEST(AgentXmodem, ProgressCountsBytesOfThePaddedLength) {
  const Sent sent = SendToRx(RandomBytes(1100));
  EXPECT_EQ(sent.rxExit, 0) << sent.rxLog;
  // 1100 bytes are one block of 1024 and a rest of 76, which is padded to 128: 1152 in total.
  EXPECT_EQ(g_progress, (std::vector<std::pair<int, int>>{{0, 1152}, {1024, 1152}, {1152, 1152}}));
}

TEST(AgentXmodem, StopFromTheCallbackCancels) {
  const Sent sent = SendToRx(RandomBytes(20 * 1024), 3);
  EXPECT_EQ(sent.result, kStopped);
  EXPECT_NE(sent.rxExit, 0);
  EXPECT_LT(sent.received.size(), 20u * 1024);
}

TEST(AgentXmodem, FileAndLinkFailures) {
  AgentOnRelay rig;
  ASSERT_TRUE(rig.started);
  EXPECT_EQ(rig.agent->SendXmodem(rig.folder.Path() + "/none.bin"), kXmodemFileNotOpened);
  // The file is still missing, yet the expected result changes: a link that cannot be opened is
  // reported ahead of the file.
  SetPortNumber(rig.agent->State(), 9);
  EXPECT_EQ(rig.agent->SendXmodem(rig.folder.Path() + "/none.bin"), kXmodemFailed);
}

}  // namespace
}  // namespace voskel::testing
