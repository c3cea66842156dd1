/*
 * Runs GetScannerInfo and GetCradleInfo against a simulated device and compares both ends: the
 * result code, texts and progress calls the caller gets, and the frames, events and raw bytes the
 * device saw. AgentOnPty joins agent and device; a test that needs other replies or faults sets
 * them through Device before the export and reads the device's record the same way afterwards. The
 * agent's state outlives a session, so a second export on the same agent can send different bytes
 * from the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "agent/agent_codes.h"
#include "agent/voskel.h"
#include "tests/agent/agent_fixture.h"

namespace voskel::testing {
namespace {

constexpr char SYN = 0x16, EM = 0x19, ETB = 0x17, ACK = 0x06;

// The progress callback has no context argument, so its calls are collected in a global. It
// outlives a test, and a test that compares it must clear it first.
std::vector<std::pair<int, int>> g_progress;
void Record(int done, int total) { g_progress.emplace_back(done, total); }

// Each text starts as "-", so a buffer the export left alone differs from one it set to an empty
// string.
struct InfoBuffers {
  char id[VOSKEL_ID_TEXT_CHARS + 1] = "-";
  char code[VOSKEL_CODE_CHARS + 1] = "-";
  char machine[VOSKEL_MACHINE_NAME_CHARS + 1] = "-";
  char firmware[VOSKEL_FIRMWARE_VERSION_CHARS + 1] = "-";
};

TEST(ScannerInfo, IdentifiesTheReaderAndEndsTheSession) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  g_progress.clear();
  pty.agent->State().progress = &Record;
  InfoBuffers b;
  ASSERT_EQ(pty.agent->GetScannerInfo(b.id, b.code, b.machine, b.firmware), kOk);
  EXPECT_STREQ(b.id, "345678");
  EXPECT_STREQ(b.code, "QX50CODE");
  EXPECT_STREQ(b.machine, "QX50R  ");
  EXPECT_STREQ(b.firmware, "1.20");
  // One call at the start with 0 done, then one after each of the two steps.
  EXPECT_EQ(g_progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
  pty.Device([](sim::ReaderDevice& d) {
    // The whole list is compared in order, so an added, missing or repeated command fails here
    // too.
    EXPECT_EQ(d.frames,
              (std::vector<std::string>{"aaaaaaa5$a", "aaaaaaa+1a", "aaaaaaa79a", "ID", "SETN"}));
    // Wake-up, end of session; the reader is on RS-232C now.
    EXPECT_EQ(d.events, "SD");
    return 0;
  });
  // The link kind learned in this session stays in the agent's state and shapes the next wake-up.
  EXPECT_EQ(pty.agent->State().interfaceKind, 1);
  EXPECT_FALSE(pty.agent->Link().IsOpen());

  // All buffers absent: the same session.
  pty.agent->State().progress = nullptr;
  EXPECT_EQ(pty.agent->GetScannerInfo(nullptr, nullptr, nullptr, nullptr), kOk);
}

// The eighth character of the version reply chooses the link kind, and on
// RS-232C the next wake-up adds three ACK after the reader's ACK.
TEST(ScannerInfo, LinkKindFromTheVersionReplyStepsTheNextWakeUp) {
  // Kind 1 is RS-232C, chosen by both 'R' and 'E'; only there does the second session show the
  // three ACK, as "AAA" between wake-up S and end D.
  struct Case {
    char eighth;
    int kind;
    const char* secondRun;
  } cases[] = {{'R', 1, "SAAAD"}, {'U', 0, "SD"}, {'B', 2, "SD"}, {'E', 1, "SAAAD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eighth);
    // A fresh agent for each case, as a kind kept from the case before would change the first
    // session.
    AgentOnPty pty;
    ASSERT_TRUE(pty.started);
    std::string version = "QX50R:S?1V1.20.07";
    // Index 7 is the '?', so 'U' gives "QX50R:SU1V1.20.07".
    version[7] = c.eighth;
    pty.Device([&](sim::ReaderDevice& d) {
      d.identity.version = version;
      return 0;
    });
    ASSERT_EQ(pty.agent->GetScannerInfo(nullptr, nullptr, nullptr, nullptr), kOk);
    EXPECT_EQ(pty.agent->State().interfaceKind, c.kind);
    // The device's events add up over sessions; without clearing, the first session's would stand
    // before the expected text.
    pty.Device([](sim::ReaderDevice& d) {
      d.events.clear();
      return 0;
    });
    ASSERT_EQ(pty.agent->GetScannerInfo(nullptr, nullptr, nullptr, nullptr), kOk);
    pty.Device([&](sim::ReaderDevice& d) {
      EXPECT_EQ(d.events, c.secondRun);
      return 0;
    });
  }
}

TEST(ScannerInfo, WakeUpBytes) {
  AgentOnPty pty;
  ASSERT_TRUE(pty.started);
  // Silent mode puts EM in the middle of the wake-up, where the HID link test, which does not set
  // the mode, sees three SYN.
  ASSERT_EQ(SetSilentMode(pty.agent->State(), 1), kOk);
  ASSERT_EQ(pty.agent->GetScannerInfo(nullptr, nullptr, nullptr, nullptr), kOk);
  const std::string received = pty.reader.Received();
  EXPECT_EQ(received.substr(0, 3), std::string({SYN, EM, SYN}));
  EXPECT_NE(received.find(std::string({SYN, ETB, SYN})), std::string::npos);
}

TEST(ScannerInfo, FailuresGiveTheirCodes) {
  {
    SCOPED_TRACE("port without a device");
    AgentOnPty pty;
    ASSERT_EQ(SetPortNumber(pty.agent->State(), 5), kOk);
    InfoBuffers b;
    EXPECT_EQ(pty.agent->GetScannerInfo(b.id, b.code, b.machine, b.firmware), kInfoLinkNotOpened);
    // The link never opened, so the buffer keeps its initial text.
    EXPECT_STREQ(b.id, "-");
  }
  {
    SCOPED_TRACE("silent reader");
    AgentOnPty pty;
    pty.Device([](sim::ReaderDevice& d) {
      d.faults.silent = true;
      return 0;
    });
    InfoBuffers b;
    EXPECT_EQ(pty.agent->GetScannerInfo(b.id, b.code, b.machine, b.firmware), kInfoIdentifyFailed);
    EXPECT_STREQ(b.code, "-");
    // A failed identification must close the link as well.
    EXPECT_FALSE(pty.agent->Link().IsOpen());
  }
  {
    // A reply the record cannot hold whole fails the identification.
    SCOPED_TRACE("version reply of 64 characters");
    AgentOnPty pty;
    pty.Device([](sim::ReaderDevice& d) {
      d.identity.version = std::string(kReaderVersion) + std::string(43, '9') + "07";
      return 0;
    });
    InfoBuffers b;
    EXPECT_EQ(pty.agent->GetScannerInfo(b.id, b.code, b.machine, b.firmware), kInfoIdentifyFailed);
    pty.Device([](sim::ReaderDevice& d) {
      EXPECT_EQ(d.frames.back(), "SETN");  // left setting mode and ended
      EXPECT_EQ(d.events, "SD");
      return 0;
    });
  }
  {
    SCOPED_TRACE("no row in the model list");
    AgentOnPty pty;
    pty.Device([](sim::ReaderDevice& d) {
      // A well-formed reply is not enough: identification also needs the model's row in the list,
      // and fails with the same code as a silent reader.
      d.identity.version = "QX99R  :QX99RV1.20.07";
      return 0;
    });
    EXPECT_EQ(pty.agent->GetScannerInfo(nullptr, nullptr, nullptr, nullptr), kInfoIdentifyFailed);
  }
}

struct CradleBuffers {
  char id[VOSKEL_ID_TEXT_CHARS + 1] = "-";
  char assembly[VOSKEL_CRADLE_FIELD_CHARS + 1] = "-";
  char field10[VOSKEL_CRADLE_FIELD_CHARS + 1] = "-";
  char field0[VOSKEL_CRADLE_FIELD_CHARS + 1] = "-";
  char module[VOSKEL_CRADLE_FIELD_CHARS + 1] = "-";
  char field6[VOSKEL_CRADLE_FIELD_CHARS + 1] = "-";
  int Get(Agent& a) { return a.GetCradleInfo(id, assembly, field10, field0, module, field6); }
};

// The cradle's last bytes may still be on their way when the export returns.
bool LastFrameIs(AgentOnPty& pty, const std::string& text) {
  // Polls until the newest frame is the wanted one, and gives false when the wait runs out. The
  // empty check must come first, as back() on an empty vector is undefined.
  return pty.reader.WaitFor(
      [&] {
        return pty.Device(
            [&](sim::ReaderDevice& d) { return !d.frames.empty() && d.frames.back() == text; });
      },
      sim::kDeviceWaitMs);
}

TEST(CradleInfo, IdentifiesTheCradleAndReleasesIt) {
  AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) {
    // Counted from 0, field 3 is empty here, so the module name comes from field 1, not from field
    // 4.
    d.charger.verble = "BLE,QXBT01,0123456789ABCDEFBTRW01,,QXBT02";
    return 0;
  });
  g_progress.clear();
  pty.agent->State().progress = &Record;
  CradleBuffers b;
  ASSERT_EQ(b.Get(*pty.agent), kOk);
  EXPECT_STREQ(b.id, "789012");
  EXPECT_STREQ(b.assembly, "ASSY-0012X");
  EXPECT_STREQ(b.field10, "DXKB3T");
  EXPECT_STREQ(b.field0, "CR50ASSY");
  EXPECT_STREQ(b.module, "QXBT01");  // its field 3 is empty
  EXPECT_STREQ(b.field6, "KB3T-F6");
  EXPECT_EQ(g_progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
  // Waiting for the closing ESC first keeps the comparison of the full frame list from running too
  // early.
  ASSERT_TRUE(LastFrameIs(pty, "ESC"));
  pty.Device([](sim::ReaderDevice& d) {
    EXPECT_EQ(d.frames, (std::vector<std::string>{"BLE_DISCONNECT_R,010,002", "VERASSYEX", "IDF",
                                                  "VERBLE", "ESC"}));
    return 0;
  });
  // Disconnect request after SYN EM SYN, then the five-byte wake-up.
  const std::string received = pty.reader.Received();
  EXPECT_EQ(received.substr(0, 3), std::string({SYN, EM, SYN}));
  EXPECT_NE(received.find(std::string(5, SYN)), std::string::npos);
}

TEST(CradleInfo, ModuleFieldThreeWinsAndLongFieldsAreCut) {
  AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
  ASSERT_TRUE(pty.started);
  pty.Device([](sim::ReaderDevice& d) {
    d.charger.verble = "BLE,QXBT01,x,QXBT03,QXBT02";
    // Seven fields, 0 to 6, the first two far longer than the caller's buffers; field 10 is absent
    // and must come back empty.
    d.charger.verassyex = std::string(300, 'A') + "," + std::string(300, 'B') + ",2,3,4,5,6";
    return 0;
  });
  CradleBuffers b;
  ASSERT_EQ(b.Get(*pty.agent), kOk);
  EXPECT_STREQ(b.module, "QXBT03");
  EXPECT_EQ(std::string(b.field0), std::string(122, 'A'));
  // Field 1 is cut to 126 characters and then gets an X that the reply does not contain, 127 in
  // all. Field 0 is cut at 122 and gets none.
  EXPECT_EQ(std::string(b.assembly), std::string(126, 'B') + "X");
  EXPECT_STREQ(b.field10, "");
}

TEST(CradleInfo, UnansweredModuleAndRefusedIdentification) {
  {
    SCOPED_TRACE("VERBLE unanswered");
    AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
    pty.Device([](sim::ReaderDevice& d) {
      // The module is optional: without a VERBLE reply the export still succeeds, and its text is
      // set to empty rather than left at "-".
      d.faults.silentVerble = true;
      return 0;
    });
    CradleBuffers b;
    ASSERT_EQ(b.Get(*pty.agent), kOk);
    EXPECT_STREQ(b.module, "");
    EXPECT_STREQ(b.id, "789012");
  }
  {
    SCOPED_TRACE("NAK to IDF");
    AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
    pty.Device([](sim::ReaderDevice& d) {
      d.faults.nakIdf = true;
      return 0;
    });
    CradleBuffers b;
    EXPECT_EQ(b.Get(*pty.agent), kCradleInfoIdentifyFailed);
    ASSERT_TRUE(LastFrameIs(pty, "ESC"));
    pty.Device([](sim::ReaderDevice& d) {
      // A NAK is taken as the final answer, so IDF is not sent again, yet the session still ends
      // with ESC.
      EXPECT_EQ(std::count(d.frames.begin(), d.frames.end(), "IDF"), 1);
      return 0;
    });
  }
  {
    SCOPED_TRACE("silent cradle");
    AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
    pty.Device([](sim::ReaderDevice& d) {
      d.faults.silent = true;
      return 0;
    });
    CradleBuffers b;
    // Silence gives the same code as the NAK above, so the caller cannot tell the two apart.
    EXPECT_EQ(b.Get(*pty.agent), kCradleInfoIdentifyFailed);
    EXPECT_STREQ(b.id, "-");
  }
}

}  // namespace
}  // namespace voskel::testing
