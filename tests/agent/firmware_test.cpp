// Firmware rewrite: the header checks, the simulated reader and cradle, and
// a scripted boot program that hands the line to lrzsz `rx -c`.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <random>

#include "agent/agent_codes.h"
#include "agent/firmware_rewrite.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/xmodem.h"
#include "tests/agent/agent_relay.h"
#include "tests/agent/scripted_boot.h"

namespace voskel::testing {
namespace {

// A firmware file for `model`: the scrambled header, then `body` bytes.
std::string WriteFirmware(const std::string& folder, std::string_view model, size_t body = 3000,
                          std::string_view version = "1.30.07") {
  const auto header = tarnel::MakeFirmwareHeader(model, version);
  std::string bytes(header.begin(), header.end());
  std::mt19937 rng(static_cast<unsigned>(body));
  for (size_t i = 0; i < body; ++i) bytes.push_back(static_cast<char>(rng()));
  const std::string path = plat::JoinPath(folder, "fw.syq");
  plat::WriteFileAtomically(path, bytes);
  return path;
}

TEST(FirmwareHeader, ModelChecks) {
  tarnel::testing::TempFolder t;
  const std::string file = WriteFirmware(t.Path(), "QX50R  ");
  struct Case {
    const char* name;
    bool match, six;
  } cases[] = {
      {"QX50R  ", true, true},    {"QX50R", true, false}, {"QX50", true, false},
      {"QX50RX ", false, false},  {"", false, false},  // an empty name no longer passes
      {"QX50R  XY", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatchFirmwareModel(file, c.name), c.match);
    EXPECT_EQ(MatchFirmwareModelSix(file, c.name), c.six);
  }
  EXPECT_FALSE(MatchFirmwareModel(plat::JoinPath(t.Path(), "none.syq"), "QX50R"));
  plat::WriteFileAtomically(file, std::string(95, 'x'));
  EXPECT_FALSE(MatchFirmwareModel(file, "QX50R"));
}

TEST(FirmwareHeader, ModelInfoFromTheFile) {
  tarnel::testing::TempFolder t;
  AgentOnRelay rig;
  struct Case {
    const char* version;
    const char* shown;
  } cases[] = {{"1.30.07", "1.30"}, {"1.3007", "1.3007"}, {"13.0", "13.0"}};
  for (const Case& c : cases) {
    const std::string file = WriteFirmware(t.Path(), "DXKB3BL", 10, c.version);
    char model[9] = "-", version[8] = "-";
    ASSERT_TRUE(rig.agent->GetModelInfoFromSyq(file, model, version));
    EXPECT_STREQ(model, "DXKB3BL");
    EXPECT_STREQ(version, c.shown);
  }
  char model[9], version[8];
  EXPECT_FALSE(rig.agent->GetModelInfoFromSyq(t.Path() + "/none", model, version));
}

// A path that is no regular file is refused before it is opened: a FIFO
// without a writer would block the caller for ever.
TEST(FirmwareHeader, OnlyRegularFilesAreOpened) {
  tarnel::testing::TempFolder t;
  const std::string fifo = plat::JoinPath(t.Path(), "fw.syq");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  AgentOnRelay rig;
  char model[9] = "-", version[8] = "-";
  auto header = std::async(std::launch::async, [&] {
    return rig.agent->GetModelInfoFromSyq(fifo, model, version) || MatchFirmwareModel(fifo, "QX") ||
           MatchFirmwareModelSix(fifo, "QX");
  });
  // The bound only ends a hung test: a call that does not block may still
  // be kept off the processor for seconds on a loaded machine.
  const bool ended =
      header.wait_for(std::chrono::milliseconds(sim::kDeviceWaitMs)) == std::future_status::ready;
  // A blocked open is released by a writer that goes at once.
  for (int i = 0; !ended && i < 3; ++i) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
  EXPECT_TRUE(ended);
  EXPECT_FALSE(header.get());
  EXPECT_STREQ(model, "-");
}

// The simulated reader: identification, rewrite command, boot texts and
// its XMODEM receiver, on a fast clock.
class SimFirmware : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.started);
    pty.reader.FollowDeviceLine();
    plat::WriteFileAtomically(plat::JoinPath(pty.folder.Path(), "ini/QX50R07.ini"),
                              "[SCANNERTYPE]\nREWRITE=QX50RW\n");
  }
  AgentOnPty pty;
};

TEST_F(SimFirmware, WriteOkAtHighSpeed) {
  pty.Device([](sim::ReaderDevice& d) { return d.expectSpeedSuffix = true; });
  const std::string file = WriteFirmware(pty.folder.Path(), "QX50R  ");
  ASSERT_EQ(pty.agent->UpdateScannerFirmware(file), kOk);
  pty.Device([](sim::ReaderDevice& d) {
    EXPECT_EQ(d.frames.back(), "REWRITE_PROGRAM_QX50RW_+B115200+PN+D8+S1");
    EXPECT_EQ(d.firmware.size(), tarnel::xmodem::PaddedSize(3096));
    return 0;
  });
}

TEST_F(SimFirmware, WriteNg) {
  pty.Device([](sim::ReaderDevice& d) {
    d.expectSpeedSuffix = true;
    return d.faults.bootWriteNg = true;
  });
  EXPECT_EQ(pty.agent->UpdateScannerFirmware(WriteFirmware(pty.folder.Path(), "QX50R  ")),
            1024 + 5);
}

TEST_F(SimFirmware, OtherModelAndMissingPieces) {
  EXPECT_EQ(pty.agent->UpdateScannerFirmware(WriteFirmware(pty.folder.Path(), "QX40R  ")), 773);
  pty.Device([](sim::ReaderDevice& d) {
    for (const std::string& f : d.frames) EXPECT_EQ(f.find("REWRITE"), std::string::npos);
    return 0;
  });
  EXPECT_EQ(pty.agent->UpdateScannerFirmware(pty.folder.Path() + "/none.syq"), 258);
  SetPortNumber(pty.agent->State(), 9);
  EXPECT_EQ(pty.agent->UpdateScannerFirmware(WriteFirmware(pty.folder.Path(), "QX50R  ")), 771);
}

TEST(CradleFirmware, DoneOnceWritingStarted) {
  AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
  ASSERT_TRUE(pty.started);
  // The cradle never reports the end of writing.
  pty.Device([](sim::ReaderDevice& d) { return d.faults.chargerSilent = true; });
  EXPECT_EQ(pty.agent->UpdateCradleFirmware(WriteFirmware(pty.folder.Path(), "DXKB3T")), kOk);
  pty.Device([](sim::ReaderDevice& d) {
    EXPECT_EQ(d.frames.back(), "REWRITE_PROGRAM_QXCRW1");
    return 0;
  });
  EXPECT_EQ(pty.agent->UpdateCradleFirmware(WriteFirmware(pty.folder.Path(), "DXKB9T")), 837);
  // The module: its name from VERBLE, or only its first six characters.
  EXPECT_EQ(pty.agent->UpdateCradleModuleFirmware(WriteFirmware(pty.folder.Path(), "QXBT01")), kOk);
  EXPECT_EQ(pty.agent->UpdateCradleModuleFirmware(WriteFirmware(pty.folder.Path(), "QXBT02")), kOk);
  EXPECT_EQ(pty.agent->UpdateCradleModuleFirmware(WriteFirmware(pty.folder.Path(), "QXBT0")), 901);
  // A longer module name that agrees in its first six characters only.
  pty.Device([](sim::ReaderDevice& d) {
    d.charger.verble = "BLE,QXBT01AB,0123456789ABCDEFBTRW01,x,";
    return 0;
  });
  EXPECT_EQ(pty.agent->UpdateCradleModuleFirmware(WriteFirmware(pty.folder.Path(), "QXBT01CD")),
            903);
}

// A boot program that hands the line to rx -c.
struct RelayRun {
  int result;
  std::string command, received;
  int rxExit;
};

RelayRun RunNoCheck(const BootScript& script, int interfaceKind, const std::string& rewriteName,
                    size_t body = 1100) {
  AgentOnRelay rig(400000);
  EXPECT_TRUE(rig.started);
  rig.agent->State().interfaceKind = interfaceKind;
  SetRewriteName(rig.agent->State(), rewriteName.c_str());
  const std::string file = WriteFirmware(rig.folder.Path(), "QX50R  ", body);
  ScriptedBoot boot(rig.relay, rig.folder.Path(), script);
  rig.peerBusy = [&boot] { return boot.Busy(); };
  rig.peerRuns = [&boot] { return boot.Runs(); };
  RelayRun run;
  run.result = rig.agent->UpdateScannerFirmwareNoCheck(file);
  boot.Join();
  // The boot program reads all it gets and answers: the agent's clock never
  // has to stop waiting for it, or the agent's waits ran on real time.
  EXPECT_EQ(rig.clock.GivenUp(), 0) << "the agent's clock stopped waiting for the boot program";
  rig.peerBusy = nullptr;
  rig.peerRuns = nullptr;
  run.command = boot.command;
  run.received = boot.received;
  run.rxExit = boot.rxExit;
  if (run.result == kOk) {
    const std::string sent = tarnel::testing::ReadFile(file);
    EXPECT_EQ(run.received.substr(0, sent.size()), sent);
  }
  return run;
}

TEST(BootProgram, RewriteOverRxOnUsbCarriesNoSuffix) {
  const RelayRun run = RunNoCheck({}, 0, "QX50RW");
  EXPECT_EQ(run.result, kOk);
  EXPECT_EQ(run.command, "REWRITE_PROGRAM_QX50RW\r");
  EXPECT_EQ(run.rxExit, 0);
  EXPECT_EQ(run.received.size(), tarnel::xmodem::PaddedSize(1196));
}

TEST(BootProgram, NormalSpeedSuffixOnRs232c) {
  BootScript script;
  script.commandEnd = "+S1\r";
  const RelayRun run = RunNoCheck(script, 1, "QX50RW");
  EXPECT_EQ(run.result, kOk);
  EXPECT_EQ(run.command, "REWRITE_PROGRAM_QX50RW_+B38400+PN+D8+S1\r");
}

TEST(BootProgram, RamErrorStillTransfers) {
  BootScript script;
  script.startText = "RAM ERROR !";
  // The write result may come in the same burst as the writing text.
  script.burst = true;
  const RelayRun run = RunNoCheck(script, 0, "");
  EXPECT_EQ(run.command, "REWRITE_PROGRAM_\r");
  EXPECT_EQ(run.result, kOk);
  EXPECT_EQ(run.rxExit, 0);
}

// Also from a boot program that answers later than the agent's waits, as on
// a loaded machine: the agent's clock follows it.
TEST(BootProgram, WriteNgAndMachineVersionError) {
  BootScript ng;
  ng.result = "SYSTEM PROGRAM WRITE NG\r";
  EXPECT_EQ(RunNoCheck(ng, 0, "QX50RW").result, 1024 + 5);
  BootScript refused;
  refused.refuseFile = true;
  refused.answerDelayMs = 2500;  // the agent waits 2,000 ms for "OK"
  EXPECT_EQ(RunNoCheck(refused, 0, "QX50RW").result, 1024 + 7);
}

}  // namespace
}  // namespace voskel::testing
