#include <gtest/gtest.h>

#include <cstring>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/link/serial_port.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {
namespace {

// A line the test gives the device is where it listens at once: the tool's
// first frames are judged by it, not by the line before until the device's
// next tick, which a loaded machine may hold back past them.
TEST(PtyReader, ALineGivenToTheDeviceHoldsForTheNextBytes) {
  PtyReader reader;
  ASSERT_TRUE(reader.StartDevice());
  reader.StallNow();  // from here on it neither reads nor ticks
  reader.FollowDeviceLine();
  reader.WithDevice([](ReaderDevice& d) { return d.SetOwnLine({"115200", "8", "1", "NONE"}), 0; });
  EXPECT_EQ(reader.Line().baud, 115200);
  // A wake-up at the line before is noise to it.
  tarnel::SerialPort tool;
  ASSERT_TRUE(tool.Open(reader.PortPath()));
  ASSERT_TRUE(tool.Configure({"38400", "8", "1", "NONE", "NONE"}));
  const uint8_t wake[] = {0x16, 0x16, 0x16};
  ASSERT_EQ(tool.Write(wake, sizeof wake, 1000), 3);
  reader.Stall(false);
  ASSERT_TRUE(
      reader.WaitFor([&] { return reader.BytesTaken() == 3 && !reader.Behind(); }, kDeviceWaitMs));
  EXPECT_EQ(reader.DroppedBytes(), 3u);
  EXPECT_EQ(reader.BytesWritten(), 0u);
}

// The whole "Update set data" over a pseudo-terminal, in real time while the
// reader keeps up.
TEST(PtyReader, UpdateSetDataOverPseudoTerminal) {
  PtyReader reader;
  ASSERT_TRUE(reader.StartDevice());
  auto settings = std::make_unique<tarnel::SETTINGS>();
  std::memset(settings.get(), 0, sizeof *settings);
  settings->Head.interfaceType = 1;
  settings->Head.scannerCommMode = 1;
  settings->Serial.baudIndex = 5;
  START_DATA launch{};
  launch::SetText(launch.port, reader.PortPath());
  launch::SetText(launch.baud, "38400");
  launch.model = reader.WithDevice([](ReaderDevice& d) { return RowFor(d.identity, "QX50"); });

  plat::RecordingMessageBox messages;
  plat::NullPump pump;
  PacedClock clock(reader);
  tarnel::CSerialComm comm;
  comm.BindInterfaceType(&settings->Head.interfaceType);
  comm.SetServices(&pump, &clock);
  tarnel::SerialCommLink link(comm);
  plat::UiServices ui;
  ui.messages = &messages;
  ui.pump = &pump;
  ui.clock = &clock;
  tarnel::ReaderSession session(link, *settings, tarnel::PortSourceOf(launch), ui,
                                tarnel::FamilyDSessionRules());
  tarnel::ReaderState state;
  tarnel::ServicesUi commandUi(ui);
  tarnel::SettingsTransfer transfer(session, *settings, launch, state, commandUi,
                                    tarnel::ModelSource{});
  std::vector<uint8_t> image(3088);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 3);
  tarnel::SendRequest request;
  request.paramImage = image;
  request.paramLength = 193 * 16;

  ASSERT_TRUE(transfer.UpdateSetData(request));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Update completed.");
  reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(d.blocksAccepted, 193);
    EXPECT_EQ(d.image, image);
    EXPECT_EQ(d.events, "SAAAE");
    return 0;
  });
  reader.StopDevice();
}

}  // namespace
}  // namespace sim
