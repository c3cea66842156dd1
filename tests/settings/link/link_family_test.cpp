// The family-A and family-B forms of the link, and the port list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/link/family_a/link_rules_a.h"
#include "settings/link/family_b/link_rules_b.h"
#include "settings/link/port_list.h"
#include "settings/link/serial_comm.h"
#include "settings/link/xmodem.h"
#include "tests/reader_sim/sim_reader.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/link_test_support.h"

namespace tarnel {
namespace {

using testing::Eventually;

class LinkFamilyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.Start()); }
  sim::SimReader reader{sim::LineSettings{9600, 7, 'E', 2}};
  CSerialComm link;
};

TEST_F(LinkFamilyTest, FamilyAOpensAndClosesTheBluetoothPortEveryTime) {
  link.SetFamilyRules(LinkRulesA());
  link.SetInterfaceType(kInterfaceBluetooth);
  link.SetAutoClose(false);
  EXPECT_TRUE(link.OpenPersistentPort(reader.PortPath()));
  EXPECT_FALSE(link.IsPortOpen());
  ASSERT_TRUE(link.Open(reader.PortPath()));
  EXPECT_TRUE(link.IsPortOpen());
  ASSERT_TRUE(link.Close());
  EXPECT_FALSE(link.IsPortOpen());
}

TEST_F(LinkFamilyTest, FamilyBKeepsTheBluetoothPortAndHasNoHidMode) {
  link.SetFamilyRules(LinkRulesB());
  link.SetHidMode(true);
  EXPECT_FALSE(link.HidMode());
  link.SetInterfaceType(kInterfaceBluetooth);
  link.SetAutoClose(false);
  ASSERT_TRUE(link.OpenPersistentPort(reader.PortPath()));
  EXPECT_TRUE(link.Close());
  EXPECT_TRUE(link.IsPortOpen());
}

// Family B's kept-port operations by link type: only Bluetooth holds a port;
// on the wired links each answers true and leaves the link alone.
TEST_F(LinkFamilyTest, FamilyBKeptPortOperationsByLinkType) {
  struct Case {
    int linkType;
    bool autoClose;
    bool openAfterOpen, openAfterAutoClose;
  } cases[] = {
      {kInterfaceUsb, false, false, false},
      {kInterfaceRs232c, false, false, false},
      {kInterfaceBluetooth, false, true, true},
      {kInterfaceBluetooth, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.linkType) + (c.autoClose ? " ON" : " OFF"));
    CSerialComm comm;
    comm.SetFamilyRules(LinkRulesB());
    comm.SetInterfaceType(c.linkType);
    comm.SetAutoClose(c.autoClose);
    const int before = testing::OpenDescriptorCount();
    EXPECT_TRUE(comm.OpenPersistentPort(reader.PortPath()));
    EXPECT_EQ(comm.IsPortOpen(), c.openAfterOpen);
    EXPECT_TRUE(comm.DisconnectIfAutoClose());
    EXPECT_EQ(comm.IsPortOpen(), c.openAfterAutoClose);
    EXPECT_TRUE(comm.Disconnect());
    EXPECT_FALSE(comm.IsPortOpen());
    EXPECT_TRUE(comm.ClosePersistentPort());
    EXPECT_EQ(testing::OpenDescriptorCount(), before);
  }
}

// With COM_CLOSE "OFF" a read and a send go through the one descriptor
// opened first, however often the port is asked for again.
TEST_F(LinkFamilyTest, FamilyBReadAndSendShareTheKeptDescriptorUntilDisconnect) {
  link.SetFamilyRules(LinkRulesB());
  link.SetInterfaceType(kInterfaceBluetooth);
  link.SetAutoClose(false);
  const int before = testing::OpenDescriptorCount();
  ASSERT_TRUE(link.OpenPersistentPort(reader.PortPath()));
  ASSERT_TRUE(link.Configure("9600", "7", "2", "EVEN", "NONE"));
  for (int command = 0; command < 3; ++command) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(link.OpenPersistentPort(reader.PortPath()));
    ASSERT_TRUE(link.Open(reader.PortPath()));
    EXPECT_EQ(testing::OpenDescriptorCount(), before + 1);
    unsigned written = 0;
    ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>("ID\r"), 3, &written));
    auto sent = [&] {
      const std::string r = reader.Received();
      int n = 0;
      for (size_t at = r.find("ID\r"); at != std::string::npos; at = r.find("ID\r", at + 1)) ++n;
      return n == command + 1;
    };
    EXPECT_TRUE(Eventually(sent));
    reader.SendNow("OK");
    testing::SettleQueued(link, 2);
    uint8_t buffer[8];
    int n = 0;
    ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), n), "OK");
    EXPECT_TRUE(link.Close());
    EXPECT_TRUE(link.DisconnectIfAutoClose());
    EXPECT_TRUE(link.IsPortOpen());
  }
  EXPECT_TRUE(link.Disconnect());
  EXPECT_FALSE(link.IsPortOpen());
  EXPECT_EQ(testing::OpenDescriptorCount(), before);
}

TEST_F(LinkFamilyTest, WithoutLineDefaultsUnknownTextsLeaveTheLineAlone) {
  link.SetFamilyRules(LinkRulesB());
  link.SetInterfaceType(kInterfaceRs232c);
  ASSERT_TRUE(link.Open(reader.PortPath()));
  ASSERT_TRUE(link.Configure("9600", "7", "2", "EVEN", "NONE"));
  EXPECT_FALSE(link.Configure("", "7", "2", "EVEN", "NONE"));  // no 38400 default
  EXPECT_FALSE(link.Configure("9600", "", "2", "EVEN", "NONE"));
  ASSERT_TRUE(link.Configure("9600", "7", "3", "odd", "NONE"));
  ASSERT_TRUE(link.SendByte('k'));
  ASSERT_TRUE(Eventually([&] { return reader.Received() == "k"; }));
  EXPECT_EQ(reader.LastSeenLine(), (sim::LineSettings{9600, 7, 'E', 2}));
}

TEST_F(LinkFamilyTest, RawLogHoldsOnlyBytesOfSuccessfulCalls) {
  const testing::TempFolder temp;
  const std::string& folder = temp.Path();
  link.SetFamilyRules(LinkRulesA());
  link.SetInterfaceType(kInterfaceRs232c);
  link.SetLogFolder(folder);
  link.SetLogEnabled(1);
  link.Log().SetSecrets({"0000"});
  uint8_t buffer[8];
  int n = 0;
  EXPECT_FALSE(link.Receive(buffer, sizeof buffer, &n));  // failed: not logged
  ASSERT_TRUE(link.Open(reader.PortPath()));
  ASSERT_TRUE(link.Send(reinterpret_cast<const uint8_t*>("AB0000"), 6, nullptr));
  ASSERT_TRUE(link.Receive(buffer, sizeof buffer, &n));  // nothing arrived: no bytes
  ASSERT_TRUE(link.SendByte('C'));
  // Masked bytes are followed by the note that says so.
  EXPECT_EQ(testing::ReadFile(folder + "/Comm.log"), "AB**** [masked]C");
}

// A whole exchange, its reply taken two bytes at a time through the
// carry-over: the log holds the bytes sent and received, in order, and
// nothing else. Family B receives as family A does.
TEST_F(LinkFamilyTest, RawLogHoldsExactlyTheBytesExchanged) {
  const std::string reply = "\x02SN01\x03\x06";
  reader.AcceptAnyLine();
  const struct {
    const char* family;
    LinkFamilyRules rules;
  } families[] = {{"A", LinkRulesA()}, {"B", LinkRulesB()}};
  for (const auto& f : families) {
    SCOPED_TRACE(f.family);
    const testing::TempFolder temp;
    reader.SetScript({sim::Answer("\x02ID\x03", reply)});
    CSerialComm comm;
    comm.SetFamilyRules(f.rules);
    comm.SetInterfaceType(kInterfaceRs232c);
    comm.SetLogFolder(temp.Path());
    comm.SetLogEnabled(1);
    ASSERT_TRUE(comm.Open(reader.PortPath()));
    ASSERT_TRUE(comm.SendByte(0x02));
    ASSERT_TRUE(comm.Send(reinterpret_cast<const uint8_t*>("ID"), 2, nullptr));
    ASSERT_TRUE(comm.SendByte(0x03));
    std::string got;
    ASSERT_TRUE(Eventually(
        [&] {
          uint8_t two[2];
          int n = 0;
          if (comm.Receive(two, 2, &n)) got.append(reinterpret_cast<char*>(two), n);
          return got.size() >= reply.size();
        },
        20000));
    ASSERT_TRUE(comm.Close());
    EXPECT_EQ(got, reply);
    EXPECT_EQ(testing::ReadFile(temp.Path() + "/Comm.log"), "\x02ID\x03" + reply);
  }
}

// An end of transmission nobody acknowledges: five tries, each ending after
// family A's wait on its link, then five CANs and the 1,000 ms pause. The
// clock moves only when asked, so the machine's speed changes nothing.
TEST_F(LinkFamilyTest, EndOfTransmissionTriesWaitTheFamilysBlockWait) {
  struct Case {
    LinkFamilyRules rules;
    int linkType;
    uint32_t tryMs;
  } cases[] = {{LinkRulesA(), kInterfaceBluetooth, 3800}, {LinkRulesA(), kInterfaceRs232c, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tryMs);
    CSerialComm comm;
    sim::HookPump pump;
    constexpr uint32_t kStep = 20;
    plat::FakeClock clock(0, kStep);
    comm.SetFamilyRules(c.rules);
    comm.SetInterfaceType(c.linkType);
    comm.SetServices(&pump, &clock);
    reader.AcceptAnyLine();
    ASSERT_TRUE(comm.Open(reader.PortPath()));
    const std::string before = reader.Received();
    XmodemTransfer transfer(comm, false);
    const uint32_t start = clock.NowMs();
    EXPECT_FALSE(transfer.XmodemSendEot());
    const uint32_t spent = clock.NowMs() - start;
    EXPECT_GT(spent, 5 * c.tryMs + 1000);
    EXPECT_LT(spent, 5 * c.tryMs + 1000 + 20 * kStep);
    ASSERT_TRUE(Eventually([&] { return reader.Received().size() >= before.size() + 10; }));
    EXPECT_EQ(reader.Received().substr(before.size()),
              std::string(5, '\x04') + std::string(5, '\x18'));
    ASSERT_TRUE(comm.Close());
  }
}

// A CAN before a NAK stays pending into the next end-of-transmission try,
// as a CAN split from its twin by the wait's end does: one CAN there ends
// the transfer without the cancel sequence. A byte other than ACK, NAK and
// CAN forgets it. Time stands still until the receiver has said all.
TEST_F(LinkFamilyTest, EndOfTransmissionKeepsAPendingCanIntoTheNextTry) {
  struct Case {
    const char* what;
    std::vector<std::string> answers;  // to each EOT in turn
    bool acknowledged;
    std::string sent;  // EOTs, and the cancel sequence where it comes
  } cases[] = {
      {"CAN NAK, then CAN", {"\x18\x15", "\x18"}, false, "\x04\x04"},
      {"CAN CAN", {"\x18\x18"}, false, "\x04"},
      {"CAN NAK, then ACK", {"\x18\x15", "\x06"}, true, "\x04\x04"},
      {"CAN x CAN NAK, then CAN", {"\x18x\x18\x15", "\x18"}, false, "\x04\x04"},
      {"CAN x NAK, then CAN NAK, then ACK",
       {"\x18x\x15", "\x18\x15", "\x06"},
       true,
       "\x04\x04\x04"},
  };
  reader.AcceptAnyLine();
  const struct {
    const char* family;
    LinkFamilyRules rules;
  } families[] = {{"A", LinkRulesA()}, {"B", LinkRulesB()}};
  for (const auto& f : families) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.family) + ": " + c.what);
      std::vector<sim::Step> script;
      for (const std::string& answer : c.answers) script.push_back(sim::Answer("\x04", answer));
      reader.SetScript(script);
      const std::string before = reader.Received();
      CSerialComm comm;
      sim::HookPump pump;
      plat::FakeClock clock(0, 0);
      pump.hook = [&] {
        if (reader.StepsDone() >= script.size() && reader.QueuedForTool() == 0) clock.SetStep(10);
      };
      comm.SetFamilyRules(f.rules);
      comm.SetInterfaceType(kInterfaceRs232c);
      comm.SetServices(&pump, &clock);
      ASSERT_TRUE(comm.Open(reader.PortPath()));
      XmodemTransfer transfer(comm, false);
      EXPECT_EQ(transfer.XmodemSendEot(), c.acknowledged);
      ASSERT_TRUE(comm.Close());
      reader.WaitFor([&] { return reader.Received().size() >= before.size() + c.sent.size(); },
                     sim::kDeviceWaitMs);
      ::usleep(20000);  // anything sent after the end would show now
      EXPECT_EQ(reader.Received().substr(before.size()), c.sent);
    }
  }
}

TEST(LinkFamilyThumbnailTest, FamilyBKnowsTwoBmpSizes) {
  const uint8_t small[] = {'B', 'M', 0xF6, 0x16, 0, 0};  // 5,878 bytes
  const auto sizes = LinkRulesB().thumbnailBmpSizes;
  EXPECT_TRUE(xmodem::IsThumbnail(small, 6, 2, sizes));
  EXPECT_FALSE(xmodem::IsThumbnail(small, 6, 2));
}

TEST(PortListTest, OffersTheConfiguredPathOnce) {
  std::vector<std::string> ports = ListSerialPorts("/dev/pts/77");
  EXPECT_EQ(std::count(ports.begin(), ports.end(), "/dev/pts/77"), 1);
  std::vector<std::string> again = ListSerialPorts(ports.front());
  EXPECT_EQ(std::count(again.begin(), again.end(), ports.front()), 1);
}

}  // namespace
}  // namespace tarnel
