#include "agent/agent_link.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <regex>
#include <thread>

#include "agent/agent_codes.h"
#include "agent/agent_config.h"
#include "tests/agent/agent_fixture.h"
#include "tests/reader_sim/sim_reader.h"
#include "tests/settings/link/link_test_support.h"

namespace voskel {
namespace {

using tarnel::testing::ReadFile;
using tarnel::testing::SettleQueued;
using tarnel::testing::TempFolder;

class AgentLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer.Start());
    link.SetPorts({{3, peer.PortPath()}});
    link.SetHidMode(false);
    link.SetLog(true, LogPath());
    config.port = "COM3";
  }
  std::string LogPath() const { return plat::JoinPath(folder.Path(), "Voskel.log"); }

  TempFolder folder;
  sim::SimReader peer;
  AgentLink link;
  tarnel::PORT_CONFIG config;
};

TEST_F(AgentLinkTest, PortNamesOpenOnlyTheirMappedDevice) {
  for (const char* name : {"COM0", "COM", "PORT3", "COM4", "COM3x", "COM0003"}) {
    SCOPED_TRACE(name);
    config.port = name;
    EXPECT_FALSE(link.Open(config));
  }
  config.port = "COM3";
  EXPECT_TRUE(link.Open(config));
  EXPECT_TRUE(link.Close());
}

TEST_F(AgentLinkTest, SurplusOfAReadIsServedFromTheCarryOver) {
  ASSERT_TRUE(link.Open(config));
  const std::string sent = "ABCDEFGHIJKLMNOPQRST";
  peer.SendNow(sent);
  SettleQueued(link, 20);
  uint8_t byte = 0;
  int got = 0;
  ASSERT_TRUE(link.Read(&byte, 1, &got));
  ASSERT_EQ(got, 1);
  std::string read(1, static_cast<char>(byte));
  EXPECT_EQ(link.CarryCount(), 19u);
  EXPECT_EQ(link.QueuedInput(), 0);
  for (int i = 0; i < 19; ++i) {
    ASSERT_TRUE(link.Read(&byte, 1, &got));
    ASSERT_EQ(got, 1);
    read += static_cast<char>(byte);
  }
  EXPECT_EQ(read, sent);
  EXPECT_EQ(link.CarryCount(), 0u);
  ASSERT_TRUE(link.Read(&byte, 1, &got));
  EXPECT_EQ(got, 0);
  link.Close();
  // One line per read that handed bytes out; the carry-over reads say 1:0.
  const std::string log = ReadFile(LogPath());
  const std::regex line(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3} Recv:C:1:0: [A-T]\r\n)");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator()),
      20);
}

TEST_F(AgentLinkTest, BurstBeyondOneReadNeverOverrunsTheCarryOver) {
  ASSERT_TRUE(link.Open(config));
  const std::string burst(20000, 'B');
  // The terminal takes a few kilobytes at a time: the peer writes while the
  // link reads.
  std::thread writer([&] { peer.SendNow(burst); });
  std::vector<uint8_t> buffer(8500);
  size_t total = 0;
  // Until the whole burst is in; the bound only stops a hung test.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(sim::kDeviceWaitMs);
  for (int i = 0; total < burst.size() && std::chrono::steady_clock::now() < deadline; ++i) {
    int got = 0;
    ASSERT_TRUE(link.Read(buffer.data(), i % 2 ? 1 : 8500, &got));
    EXPECT_LE(link.CarryCount(), tarnel::CSerialComm::kCarryBufferBytes);
    total += static_cast<size_t>(got);
    if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  writer.join();
  EXPECT_EQ(total, burst.size());
}

TEST_F(AgentLinkTest, LogLinesCarryStampLinkLetterStatusAndTheBytes) {
  ASSERT_TRUE(link.Open(config));
  unsigned written = 0;
  ASSERT_TRUE(link.Write(reinterpret_cast<const uint8_t*>("VER"), 3, &written));
  ASSERT_TRUE(link.WriteByte(0x0D));
  link.Close();
  // A write on a closed link fails and is logged with success 0.
  EXPECT_FALSE(link.Write(reinterpret_cast<const uint8_t*>("X"), 1, &written));
  const std::string log = ReadFile(LogPath());
  EXPECT_TRUE(std::regex_match(
      log, std::regex("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} Send:C:1:0: VER\r\n"
                      "[0-9/:. ]{23} Send2:C:1:0: \r\r\n"
                      "[0-9/:. ]{23} Send:C:0:0: X\r\n")))
      << log;
  struct stat st {};
  ASSERT_EQ(stat(LogPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A FIFO named as the log ([LOG] PATH) would hang the first call for good:
// it is not written, and the call does its work.
TEST(AgentLog, LogThatIsNotAPlainFileIsLeftAlone) {
  testing::AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  const std::string fifo = plat::JoinPath(pty.folder.Path(), "Voskel.log");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string file = plat::JoinPath(pty.folder.Path(), "reader.dat");
  auto call =
      std::async(std::launch::async, [&] { return pty.agent->GetConfigDatFromScanner(file); });
  if (call.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    // Set the call free, so that the failing test still ends.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    call.wait();
    if (reader >= 0) ::close(reader);
    FAIL() << "the call blocked on the log";
  }
  EXPECT_EQ(call.get(), kOk);
  EXPECT_TRUE(plat::IsRegularFile(file));
}

// The traffic of the agent's log without what differs between two runs of
// the same exchange: stamps, notes and where the reads and writes were cut.
std::string Traffic(const std::string& log) {
  const std::string text = std::regex_replace(log, std::regex(" \\[masked\\]"), "");
  static const std::regex line(
      "\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (\\w+:)[CH]:\\d:-?\\d+: ");
  std::string out, lastTag;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end;) {
    const std::string tag = (*it)[1];
    const size_t from = it->position() + it->length();
    ++it;
    const size_t to = it == end ? text.size() : static_cast<size_t>(it->position());
    std::string data = text.substr(from, to - from);
    if (data.ends_with("\r\n")) data.resize(data.size() - 2);
    if (tag != lastTag) out += "\n" + tag.substr(0, 4);
    out += data;
    lastTag = tag;
  }
  return out;
}

// Reading a reader's configuration into a file and writing it back: readers
// that differ only in their Bluetooth PIN (digits and length) leave the same
// log, so nothing in it tells the PIN.
TEST(AgentLog, NothingInTheLogTellsThePin) {
  const auto run = [](const std::string& pin) {
    testing::AgentOnPty pty;
    EXPECT_TRUE(pty.started);
    pty.Device([&](sim::ReaderDevice& d) {
      d.image[468] = static_cast<uint8_t>(pin.size());
      for (size_t i = 0; i < 8; ++i) d.image[469 + i] = i < pin.size() ? pin[i] : 0;
      return 0;
    });
    // Records in one write each, as fast as a loaded machine allows.
    pty.agent->State().wholeWrite = 1;
    const std::string file = plat::JoinPath(pty.folder.Path(), "reader.dat");
    EXPECT_EQ(pty.agent->GetConfigDatFromScanner(file), kOk);
    EXPECT_EQ(pty.agent->UpdateScannerConfiguration(file), kOk);
    return pty.Log();
  };
  const std::string first = run("1234");
  EXPECT_NE(first.find("[masked]"), std::string::npos) << "the log says what it masked";
  const std::string traffic = Traffic(first);
  EXPECT_NE(traffic.find("PARA"), std::string::npos);
  for (const char* other : {"5678", "90817263"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(Traffic(run(other)), traffic);
  }
}

TEST(AgentConfig, ReadsLogPortsAndHidIdsBesideTheLibrary) {
  TempFolder folder;
  const std::string library = plat::JoinPath(folder.Path(), "Voskel.so");
  AgentConfig defaults = AgentConfig::Load(library);
  EXPECT_FALSE(defaults.logEnabled);
  EXPECT_EQ(defaults.logPath, plat::JoinPath(folder.Path(), "Voskel.log"));
  EXPECT_TRUE(defaults.ports.empty());
  EXPECT_EQ(defaults.hidId.vendorId, tarnel::HidDeviceId{}.vendorId);

  plat::WriteFileAtomically(plat::JoinPath(folder.Path(), "Voskel.ini"),
                            "[LOG]\nENABLE=2\nPATH=/tmp/x.log\n[PORTS]\nCOM1=/dev/ttyUSB0\n"
                            "com12=/dev/ttyACM1\nCOM0=/dev/null\nCOM999=/dev/null\nCOMx=/a\n"
                            "[HID]\nVENDOR=1a2b\nPRODUCT=zz\n");
  AgentConfig config = AgentConfig::Load(library);
  EXPECT_TRUE(config.logEnabled);
  EXPECT_EQ(config.logPath, "/tmp/x.log");
  EXPECT_EQ(config.ports, (std::map<int, std::string>{{1, "/dev/ttyUSB0"}, {12, "/dev/ttyACM1"}}));
  EXPECT_EQ(config.hidId.vendorId, 0x1a2b);
  EXPECT_EQ(config.hidId.productId, tarnel::HidDeviceId{}.productId);
}

}  // namespace
}  // namespace voskel
