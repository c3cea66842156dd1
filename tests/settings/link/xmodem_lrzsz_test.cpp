// XMODEM-1K against lrzsz, the reference implementation: our sender to
// `rx -c`, `sx -k` to our receiver. lrzsz flushes its input right after it
// answers, so both run behind a paced relay, as on a real line. Our side's
// clock stands still while lrzsz has not read what we sent and while its
// answer is on its way.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>
#include <thread>

#include "settings/link/serial_comm.h"
#include "settings/link/xmodem.h"
#include "tests/reader_sim/child_process.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/reader_sim/paced_relay.h"
#include "tests/settings/link/link_test_support.h"

namespace tarnel {
namespace {

constexpr uint32_t kRelayBytesPerSecond = 400000;
constexpr uint32_t kRelayLatencyMs = 3;
constexpr int kPeerBoundMs = 60000;

std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string data(size, '\0');
  for (char& c : data) c = static_cast<char>(rng());
  return data;
}

class LrzszTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    folder = temp.Path();
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(relay.Start());
    link.SetServices(nullptr, &clock);
    link.SetInterfaceType(kInterfaceRs232c);
    ASSERT_TRUE(link.Open(relay.SidePath()));
    ASSERT_TRUE(link.Configure("115200", "8", "1", "NONE", "NONE"));
    if (const char* dbg = getenv("XM_DEBUG_LOG")) {
      link.SetLogFolder(dbg);
      link.SetLogEnabled(1);
    }
    data = RandomBytes(GetParam(), static_cast<unsigned>(GetParam()));
  }

  testing::TempFolder temp;
  std::string folder;
  sim::PacedRelay relay{kRelayBytesPerSecond, kRelayLatencyMs};
  sim::PacedClock clock{
      [this] { return relay.ToPeerPending() || relay.ToSidePending(); },
      [this] { return static_cast<size_t>(relay.BytesToPeer() + relay.BytesToSide()); }};
  CSerialComm link;
  std::string data;
};

TEST_P(LrzszTest, OurSenderToRx) {
  sim::ChildProcess rx;
  ASSERT_TRUE(rx.Start({"rx", "-c", "received.bin"}, relay.PeerPath(), folder, folder + "/rx.log"));
  std::atomic<bool> done{false};
  std::thread sender([&] {
    link.XmodemSend(reinterpret_cast<const uint8_t*>(data.data()),
                    static_cast<unsigned>(data.size()), false);
    done = true;
  });
  const int exitCode = rx.Wait(kPeerBoundMs);
  // rx flushes the terminal as it exits, which may swallow its last ACK;
  // the transfer is judged by what rx wrote, and a sender still waiting
  // for that ACK is stopped.
  if (!testing::Eventually([&] { return done.load(); }, 500)) link.Abort();
  sender.join();
  EXPECT_EQ(exitCode, 0) << testing::ReadFile(folder + "/rx.log");
  const std::string received = testing::ReadFile(folder + "/received.bin");
  ASSERT_EQ(received.size(), xmodem::PaddedSize(static_cast<unsigned>(data.size())));
  EXPECT_EQ(received.substr(0, data.size()), data);
  EXPECT_EQ(received.find_first_not_of('\0', data.size()), std::string::npos);
}

TEST_P(LrzszTest, SxToOurReceiver) {
  { std::ofstream(folder + "/file.bin", std::ios::binary) << data; }
  sim::ChildProcess sx;
  ASSERT_TRUE(sx.Start({"sx", "-k", "file.bin"}, relay.PeerPath(), folder, folder + "/sx.log"));
  unsigned length = 0;
  std::unique_ptr<uint8_t[]> got = link.XmodemReceive(&length, false);
  const int exitCode = sx.Wait(kPeerBoundMs);
  EXPECT_EQ(exitCode, 0) << testing::ReadFile(folder + "/sx.log");
  if (data.empty()) {
    // An empty transfer delivers nothing.
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(length, 0u);
    return;
  }
  ASSERT_NE(got, nullptr);
  ASSERT_GE(length, data.size());
  EXPECT_LT(length - data.size(), xmodem::kShortData);  // the tail came in 128-byte blocks
  EXPECT_EQ(std::string(reinterpret_cast<char*>(got.get()), data.size()), data);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LrzszTest,
                         ::testing::Values(size_t{0}, size_t{1024}, size_t{1025}, size_t{1153},
                                           size_t{300 * 1024}));

}  // namespace
}  // namespace tarnel
