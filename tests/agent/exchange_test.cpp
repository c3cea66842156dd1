#include <gtest/gtest.h>

#include "agent/agent_exchange.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/reader_sim/sim_reader.h"
#include "tests/settings/link/link_test_support.h"

namespace voskel {
namespace {

const std::string STX = "\x02", ETX = "\x03", ACK = "\x06", NAK = "\x15";

// The exchange patterns against a scripted peer on a pseudo-terminal.
class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer.Start());
    link.SetClock(&clock);
    link.SetPorts({{3, peer.PortPath()}});
    link.SetHidMode(false);
    SetCommIF(state, 1);
    state.port.port = "COM3";
    ASSERT_TRUE(link.Open(state.port));
  }
  sim::SimReader peer;
  // Fast waits that a loaded machine cannot run out before the peer answers.
  sim::PacedStepClock clock{peer, 4};
  AgentLink link;
  AgentState state;
  Exchange exchange{link, state};
};

TEST_F(ExchangeTest, ReaderQueryResults) {
  struct Case {
    const char* name;
    sim::Step step;
    int result;
    uint8_t stop;
    std::string reply;
  } cases[] = {
      // The reply runs to the last ACK or NAK; framing bytes are left out.
      {"ack", sim::Answer(STX + "Q" + ETX, STX + "A" + ACK + "B" + ETX + ACK), kQueryOk, 0x06,
       "A\x06"
       "B"},
      {"nak", sim::Answer(STX + "Q" + ETX, STX + "E" + ETX + NAK), kQueryOk, 0x15, "E"},
      {"no ack", sim::Answer(STX + "Q" + ETX, STX + "TEXT" + ETX), kQueryNoAck, 0, ""},
      {"nothing", sim::Misbehave(STX + "Q" + ETX, sim::Fault::Silence), kQueryNothing, 0, ""},
      {"overflow", sim::Answer(STX + "Q" + ETX, std::string(8501, 'x') + ACK), kQueryOverflow, 0,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peer.SetScript({c.step});
    std::string reply = "old";
    uint8_t stop = 0xFF;
    EXPECT_EQ(exchange.SendQuery("Q", reply, &stop), c.result);
    EXPECT_EQ(stop, c.stop);
    EXPECT_EQ(reply, c.reply);
  }
}

TEST_F(ExchangeTest, CradleQueryEndsAtANak) {
  peer.SetScript({sim::Misbehave(STX + "IDF" + ETX, sim::Fault::Nak),
                  sim::Answer(STX + "IDF" + ETX, ACK + STX + "X" + ETX)});
  std::string reply;
  EXPECT_FALSE(exchange.QueryCradle("IDF", reply));
  // One try only: the query went out once.
  EXPECT_TRUE(peer.WaitFor([&] { return peer.StepsDone() == 1; }, sim::kDeviceWaitMs));
  EXPECT_EQ(peer.Received(), STX + "IDF" + ETX);
  // Bytes before the ACK are not part of the reply.
  peer.SetScript({sim::Answer(STX + "IDF" + ETX, "zz" + ACK + STX + "ID1" + ETX + "tail")});
  EXPECT_TRUE(exchange.QueryCradle("IDF", reply));
  EXPECT_EQ(reply, "ID1");
}

TEST_F(ExchangeTest, TokenFoundAcrossReads) {
  // The peer answers the tool's "G" in parts.
  peer.SetScript({sim::Step{"G", {"xO", "Kx"}, 30, sim::Fault::None}});
  ASSERT_TRUE(link.WriteByte('G'));
  EXPECT_TRUE(exchange.WaitForToken("OK"));
  peer.SetScript({sim::Step{"G", {"O", "X", "K"}, 5, sim::Fault::None}});
  ASSERT_TRUE(link.WriteByte('G'));
  EXPECT_FALSE(exchange.WaitForToken("OK"));
}

TEST_F(ExchangeTest, SecretsNeverReachTheLog) {
  tarnel::testing::TempFolder folder;
  const std::string path = plat::JoinPath(folder.Path(), "Voskel.log");
  link.SetLog(true, path);
  link.Log().SetSecrets({"1234"});
  unsigned written = 0;
  ASSERT_TRUE(link.Write(reinterpret_cast<const uint8_t*>("PIN1234"), 7, &written));
  const std::string log = tarnel::testing::ReadFile(path);
  EXPECT_EQ(log.find("1234"), std::string::npos);
  EXPECT_NE(log.find("Send:C:1:0: PIN**** [masked]\r\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace voskel
