#include <gtest/gtest.h>

#include "agent/agent_codes.h"
#include "tests/agent/agent_fixture.h"
#include "tests/settings/link/fake_hid_backend.h"

namespace voskel::testing {
namespace {

std::string Frame(const std::string& text) { return "\x02" + text + "\x03\x06"; }

// Over the HID link session commands go out in one write each, as feature
// reports of the reader's ids.
TEST(AgentHid, IdentifiesAReaderOverFeatureReports) {
  tarnel::testing::FakeHidBackend backend;
  tarnel::SetHidBackendForTests(&backend);
  const tarnel::HidDeviceId id;
  backend.devices = {{"/dev/hidraw-test", id.vendorId, id.productId}};
  for (const std::string& r : {std::string("\x06"), Frame("M"), Frame("C"), Frame(kReaderVersion),
                               Frame("SN0012345678"), std::string("\x06"), std::string("\x06")})
    backend.QueueReport(r);

  tarnel::testing::TempFolder folder;
  WriteModelData(folder);
  plat::FakeClock clock(0, kClockStepMs);
  Agent agent(AgentConfig{}, {folder.Path(), {}}, &clock);
  char idText[8] = "", machine[8] = "";
  EXPECT_EQ(agent.GetScannerInfo(idText, nullptr, machine, nullptr), kOk);
  EXPECT_STREQ(idText, "345678");
  EXPECT_STREQ(machine, "QX50R  ");
  EXPECT_EQ(backend.lastPath, "/dev/hidraw-test");
  ASSERT_FALSE(backend.sent.empty());
  // The wake-up in one report: length 3, three SYN.
  EXPECT_EQ(std::vector<uint8_t>(backend.sent[0].begin() + 1, backend.sent[0].begin() + 5),
            (std::vector<uint8_t>{3, 0x16, 0x16, 0x16}));
  EXPECT_EQ(backend.opens, backend.closes);

  // No reader of those ids: the link does not open.
  backend.devices.clear();
  EXPECT_EQ(agent.GetScannerInfo(nullptr, nullptr, nullptr, nullptr), kInfoLinkNotOpened);
  tarnel::SetHidBackendForTests(nullptr);
}

std::string g_trace;

TEST(AgentHid, DebugLinesGoThroughTheOneHook) {
  tarnel::testing::FakeHidBackend backend;
  tarnel::SetHidBackendForTests(&backend);
  tarnel::SetHidTraceHook([](const char* text) { g_trace += text; });
  const tarnel::HidDeviceId id;
  backend.devices = {{"/dev/hidraw1", 0x1234, 0x0001},
                     {"/dev/hidraw2", id.vendorId, id.productId},
                     {"/dev/hidraw3", id.vendorId, id.productId}};
  tarnel::Hid hid;
  g_trace.clear();
  EXPECT_EQ(hid.Open(""), tarnel::kHidEmptyPattern);
  EXPECT_EQ(hid.Find(""), tarnel::kHidEmptyPattern);
  EXPECT_EQ(g_trace, "[ERROR] Invalid Value openkey\n[ERROR] Invalid Value existkey\n");
  g_trace.clear();
  EXPECT_EQ(hid.Open(id.ToPattern().c_str()), tarnel::kHidAmbiguous);
  EXPECT_EQ(g_trace,
            // The enumeration lists only devices of the ids asked for.
            "  HID Path:/dev/hidraw2\t[Bingo!]\n"
            "  HID Path:/dev/hidraw3\t[Bingo!]\n\t2 or more Scanners are connected!\n");
  g_trace.clear();
  EXPECT_EQ(hid.Close(), tarnel::kHidNotOpen);
  EXPECT_EQ(g_trace, "[ERROR] HIDLIF_Close Failed 8211\n");
  tarnel::SetHidTraceHook(nullptr);
  tarnel::SetHidBackendForTests(nullptr);
}

// A stop request from another thread or the progress callback ends a long
// export at its next check.
TEST(AgentStop, CradleInfoStopsAfterTheDisconnectRequest) {
  AgentOnPty pty(sim::ReaderDevice::Kind::Charger);
  ASSERT_TRUE(pty.started);
  static AgentState* state = nullptr;
  state = &pty.agent->State();
  state->progress = [](int done, int) {
    if (done == 1) state->abort = 1;
  };
  EXPECT_EQ(pty.agent->GetCradleInfo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            kStopped);
  EXPECT_FALSE(pty.agent->Link().IsOpen());
  pty.Device([](sim::ReaderDevice& d) {
    EXPECT_EQ(d.frames, (std::vector<std::string>{"BLE_DISCONNECT_R,010,002"}));
    return 0;
  });
}

}  // namespace
}  // namespace voskel::testing
