// A reader that goes away (unplugged, or the far side hangs up) while the
// tool holds its port, against the simulated reader of a model on a
// pseudo-terminal: how soon the user hears of it, what the user
// reads, and a kept Bluetooth port that finds the reader again.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/kit/launch_rows.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/model_pty_rig.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;
using namespace std::chrono_literals;

// After a hang-up in the middle of a send the port is gone: the next read
// and send say that the reader does not answer (the read's connection text,
// the send's text of its link), not that the port name is wrong.
TEST(LostReader, CommandAfterAHangUpMidSendSaysTheReaderDoesNotAnswer) {
  struct Case {
    const char* model;
    int transmitError;
    int sendConnectFailed;
  } cases[] = {
      {"NVR41R08", ids::kTransmitErrorRs232c, ids::kConnectFailedRs232c},
      {"NVR45U07", ids::kTransmitErrorUsb, ids::kConnectFailedUsb},
      {"SQB12U07", ids::kTransmitErrorUsb, ids::kConnectFailedUsb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // On the paced clock: the send reaches its fifth block however long a
    // loaded machine keeps the reader off the processor.
    ModelPtyRig rig(c.model, 25);
    ASSERT_EQ(rig.Error(), "");
    rig.reader.WithDevice([](ReaderDevice& d) { return d.faults.cutAfterBlocks = 5; });
    EXPECT_FALSE(rig.Send());
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{c.transmitError}) << rig.Texts();

    rig.messages.shown.clear();
    std::vector<uint8_t> image;
    EXPECT_FALSE(rig.Read(image));
    EXPECT_EQ(rig.MessageIds(),
              (std::vector<int>{ids::kConnectFailedBluetooth, ids::kParameterReadFailed}))
        << rig.Texts();

    rig.messages.shown.clear();
    EXPECT_FALSE(rig.Send());
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{c.sendConnectFailed}) << rig.Texts();
    EXPECT_FALSE(rig.comm.IsPortOpen());
  }
}

// A port name that never opened is still a wrong port name.
TEST(LostReader, PortThatNeverOpenedIsAnInvalidPortNumber) {
  ModelPtyRig rig("NVR45U07", 0);
  ASSERT_EQ(rig.Error(), "");
  tarnel::testing::TempFolder folder;
  launch::SetText(rig.launch.port, folder.Path() + "/ttyNONE");
  std::vector<uint8_t> image;
  EXPECT_FALSE(rig.Read(image));
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.MessageIds().front(), ids::kInvalidPort) << rig.Texts();
}

// A reader that hangs up in the middle of a command (after the wake-up, at
// its second identification query) is reported as soon on the Bluetooth
// port kept open between commands as on a USB port opened for each command:
// within 1.5 s of the loss, on the tool's own clock (the paced one, which a
// loaded machine cannot run on while the reader has yet to act), far short
// of a wait for the answer's time-out. The next command says at once that
// it does not answer.
TEST(LostReader, ReaderGoneMidCommandIsReportedAsSoonOnTheKeptPort) {
  for (const char* model : {"SQB15B07", "SQB12U07"}) {
    SCOPED_TRACE(model);
    // The reader's hang-up ends every hold of the clock: it may hold as
    // long as a loaded machine keeps the reader off the processor.
    ModelPtyRig rig(model, 25, std::chrono::milliseconds(kDeviceWaitMs));
    ASSERT_EQ(rig.Error(), "");
    // [BLUETOOTH] COM_CLOSE is not "ON": the Bluetooth port stays open.
    rig.comm.SetAutoClose(false);
    const bool kept = rig.settings.Head.interfaceType == tarnel::kInterfaceBluetooth;
    std::vector<uint8_t> image;
    ASSERT_TRUE(rig.Read(image)) << rig.Texts();
    EXPECT_EQ(rig.comm.IsPortOpen(), kept);

    rig.messages.shown.clear();
    std::atomic<int64_t> cutMs{-1};
    rig.reader.WhenCut([&] { cutMs = rig.ToolMs(); });
    rig.reader.WithDevice([](ReaderDevice& d) { return d.faults.cutAtFrame = 2; });
    EXPECT_FALSE(rig.Read(image));
    ASSERT_GE(cutMs.load(), 0) << "the reader never hung up";
    EXPECT_LE(rig.ToolMs() - cutMs.load(), 1500);
    EXPECT_EQ(rig.MessageIds(),
              (std::vector<int>{ids::kConnectFailedBluetooth, ids::kParameterReadFailed}))
        << rig.Texts();

    rig.messages.shown.clear();
    const int64_t next = rig.ToolMs();
    EXPECT_FALSE(rig.Read(image));
    EXPECT_LE(rig.ToolMs() - next, 1500);
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.MessageIds().front(), ids::kConnectFailedBluetooth) << rig.Texts();
    EXPECT_FALSE(rig.comm.IsPortOpen());
  }
}

// The kept Bluetooth port of a reader that went away between commands and
// came back (its device path now names the new connection) is opened anew:
// the next command talks to the reader instead of to the dead connection.
// The tool runs on the paced clock of the reader on the line.
TEST(LostReader, KeptPortReachesTheReaderThatCameBack) {
  PtyReader back;  // outlives the rig, whose clock ends up following it
  ModelPtyRig rig("SQB15B07", 25);
  ASSERT_EQ(rig.Error(), "");
  rig.comm.SetAutoClose(false);
  tarnel::testing::TempFolder folder;
  const std::string port = folder.Path() + "/rfcomm0";
  std::filesystem::create_symlink(rig.reader.PortPath(), port);
  launch::SetText(rig.launch.port, port);
  std::vector<uint8_t> image;
  ASSERT_TRUE(rig.Read(image)) << rig.Texts();
  ASSERT_TRUE(rig.comm.IsPortOpen());

  back.WithDevice([&](ReaderDevice& d) { return BecomeModel(rig.record, d), 0; });
  ASSERT_TRUE(back.StartDevice());
  rig.reader.StopDevice();
  std::filesystem::remove(port);
  std::filesystem::create_symlink(back.PortPath(), port);
  rig.Follow(back);

  rig.messages.shown.clear();
  EXPECT_TRUE(rig.Read(image)) << rig.Texts();
  EXPECT_TRUE(rig.messages.shown.empty()) << rig.Texts();
  EXPECT_GT(back.WithDevice([](ReaderDevice& d) { return d.frames.size(); }), 0u);
}

// A reader kept busy for longer than the tool waits for it answers once it
// is free, after the tool gave up and let its port go: at the wake-up of a
// send, the tool has by then left a wake-up for every line setting on the
// line; at the parameter read, the reader answers every request the tool
// repeated, more than the line holds, while the tool's port is closed. It
// is not lost: the next commands find it, also when its first answers in
// them come late, as on a loaded machine (the paced clock waits for it
// again once it is back at work).
TEST(LostReader, ReaderThatAnsweredTooLateIsFoundByTheNextCommands) {
  struct Stall {
    const char* where;
    bool inRead;
    bool (*strikes)(const ReaderDevice& d);
  };
  const Stall stalls[] = {
      {"at the wake-up of a send", false, [](const ReaderDevice& d) { return d.events == "S"; }},
      {"at PARA", true,
       [](const ReaderDevice& d) { return !d.frames.empty() && d.frames.back() == "PARA"; }},
  };
  for (const Stall& stall : stalls) {
    for (const char* model : {"NVR45U07", "LM52U10", "SQB12U07"}) {
      SCOPED_TRACE(std::string(model) + " " + stall.where);
      ModelPtyRig rig(model, 25);
      ASSERT_EQ(rig.Error(), "");
      std::vector<uint8_t> image;
      rig.reader.StallWhen(stall.strikes);
      EXPECT_FALSE(stall.inRead ? rig.Read(image) : rig.Send());
      // The reader was busy all the while the tool waited for it, and the
      // tool has given up.
      EXPECT_TRUE(rig.reader.Stalled());
      EXPECT_FALSE(rig.comm.IsPortOpen());
      rig.reader.Stall(false);
      ASSERT_TRUE(rig.reader.WaitFor([&] { return rig.LineQuiet(); }, kDeviceWaitMs))
          << "the reader never answered what it had taken before the stall";
      rig.reader.SlowAnswers(300, 3);
      rig.messages.shown.clear();
      EXPECT_TRUE(rig.Send()) << rig.Texts();
      EXPECT_TRUE(rig.Read(image)) << rig.Texts();
    }
  }
}

}  // namespace
}  // namespace sim
