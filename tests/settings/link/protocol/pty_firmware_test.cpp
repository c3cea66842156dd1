#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/pty_session_rig.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;

struct PtyRig : PtySessionRig {
  // `followLine`: the reader's side takes the line its device switches to,
  // so that bytes sent at any other line are lost.
  explicit PtyRig(ReaderDevice::Kind kind, int linkKind, LineSettings line = {},
                  bool followLine = false)
      : PtySessionRig(kind, line) {
    if (followLine) reader.FollowDeviceLine();
    EXPECT_TRUE(StartReader(linkKind));
    settings->Head.scannerCommMode = 1;
    launch::SetText(settings->Head.machineName, "QX50");
    launch::SetText(settings->Head.rewriteName, "QX50RW");
    launch::SetText(settings->Head.cradleName, "QXCR50");
    launch::SetText(settings->Head.cradleRewriteName, "QXCRRW");
    launch.model = reader.WithDevice([](ReaderDevice& d) { return RowFor(d.identity, "QX50"); });
    launch::SetText(launch.configInterface, "C");
    // Real time throughout; only the reader's restart pause is short here.
    tarnel::SessionRules rules = tarnel::FamilyDSessionRules();
    rules.timings.reconnectWaitMs = 300;
    OpenSession(rules);
    transfer = std::make_unique<tarnel::SettingsTransfer>(*session, *settings, launch, state, host,
                                                          tarnel::ModelSource{});
    firmware = std::make_unique<tarnel::FirmwareRewrite>(*session, *settings, launch, state, host);
    charger = std::make_unique<tarnel::ChargerCommands>(*session, *settings, launch, state, host);
  }

  std::vector<int> MessageIds() const {
    std::vector<int> ids;
    for (const auto& m : messages.shown) ids.push_back(m.textId);
    return ids;
  }

  tarnel::ReaderState state;
  std::unique_ptr<tarnel::SettingsTransfer> transfer;
  std::unique_ptr<tarnel::FirmwareRewrite> firmware;
  std::unique_ptr<tarnel::ChargerCommands> charger;
};

// One folder per test process, so that runs side by side never share a file.
std::filesystem::path FirmwareFolder() {
  return std::filesystem::temp_directory_path() / ("protocol_pty_fw_" + std::to_string(::getpid()));
}

// The folder goes when the test program ends.
const struct FolderCleanup {
  ~FolderCleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(FirmwareFolder(), ignored);
  }
} kFolderCleanup;

std::string FirmwareFile(const std::string& model, size_t payload) {
  const auto dir = FirmwareFolder();
  std::filesystem::create_directories(dir);
  const auto path = (dir / (model + ".syq")).string();
  const auto header = tarnel::MakeFirmwareHeader(model, "1.30");
  std::string bytes(header.begin(), header.end());
  for (size_t i = 0; i < payload; ++i) bytes.push_back(static_cast<char>((i * 131) >> 3));
  std::ofstream(path, std::ios::binary) << bytes;
  return bytes;
}

TEST(PtyReader, FirmwareRewriteOverXmodem) {
  PtyRig rig(ReaderDevice::Kind::Reader, 0);
  const std::string file = FirmwareFile("QX50", 5000);
  const std::string path = (FirmwareFolder() / "QX50.syq").string();
  ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, 0));
  rig.reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(d.frames.front(), "REWRITE_PROGRAM_QX50RW");
    // The payload is the file, padded to whole XMODEM blocks.
    EXPECT_GE(d.firmware.size(), file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), d.firmware.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    return 0;
  });
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateCompletedVersion});
  EXPECT_EQ(rig.messages.shown.back().text, "Update completed.(QX50 : SPEC1V1.30.07)");
}

TEST(PtyReader, ChargerInformation) {
  PtyRig rig(ReaderDevice::Kind::Charger, 0);
  rig.charger->OnChargerInformation();
  ASSERT_EQ(rig.host.infoShown, 1)
      << (rig.messages.shown.empty() ? "" : rig.messages.shown[0].text);
  EXPECT_EQ(rig.host.infoRow.productName, "QX-CR50");
  EXPECT_EQ(rig.host.infoExtra, "Charger Bluetooth FW Ver:BT1.07");
  EXPECT_FALSE(rig.session->OneWriteFlag());
}

TEST(PtyReader, CutLineMidWrite) {
  PtyRig rig(ReaderDevice::Kind::Reader, 1);
  rig.reader.WithDevice([](ReaderDevice& d) { return d.faults.cutAfterBlocks = 30; });
  std::vector<uint8_t> image(3088, 0x5A);
  tarnel::SendRequest request;
  request.paramImage = image;
  request.paramLength = 193 * 16;
  const tarnel::Status status = rig.transfer->TransmitParameters(0, request);
  EXPECT_FALSE(status);
  EXPECT_EQ(status.code, tarnel::StatusCode::NoAnswer);
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kTransmitErrorRs232c});
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// Counts what the tool writes, for the clock that waits for the reader.
struct PtyFirmwareCountingLink : tarnel::SerialCommLink {
  using SerialCommLink::SerialCommLink;
  bool Send(const uint8_t* data, int length, unsigned* written) override {
    const bool ok = SerialCommLink::Send(data, length, written);
    if (written) sent += *written;
    return ok;
  }
  bool SendByte(int value) override {
    const bool ok = SerialCommLink::SendByte(value);
    if (ok) ++sent;
    return ok;
  }
  std::atomic<size_t> sent{0};
};

// The base checks the line the tool set on its side of the pseudo-terminal.
TEST(PtyReader, LineSearchMeetsTheReaderAtItsLine) {
  PtyReader reader(ReaderDevice::Kind::Reader, LineSettings{9600, 7, 'E', 2});
  ASSERT_TRUE(reader.StartDevice());
  auto settings = std::make_unique<tarnel::SETTINGS>();
  std::memset(settings.get(), 0, sizeof(tarnel::SETTINGS));
  settings->Head.interfaceType = 0;  // USB: no ACK bytes after the search
  START_DATA launch{};
  launch::SetText(launch.port, reader.PortPath());
  launch::SetText(launch.baud, "9600");
  plat::NullPump pump;
  tarnel::CSerialComm comm;
  PtyFirmwareCountingLink link(comm);
  // Each line's wait must measure the reader, not a busy machine: time stands
  // still until the reader has read the probe at the line it was sent on.
  PacedClock clock(reader, [&link] { return link.sent.load(); });
  comm.BindInterfaceType(&settings->Head.interfaceType);
  comm.SetServices(&pump, &clock);
  plat::UiServices ui;
  ui.clock = &clock;
  tarnel::ReaderSession session(link, *settings, tarnel::PortSourceOf(launch), ui,
                                tarnel::FamilyDSessionRules());
  ASSERT_TRUE(link.Open(reader.PortPath()));
  tarnel::PORT_CONFIG found;
  ASSERT_TRUE(session.SearchPortSettings(&found));
  EXPECT_EQ(found.baud, "9600");
  EXPECT_EQ(found.dataBits, "7");
  EXPECT_EQ(found.stopBits, "2");
  EXPECT_EQ(found.parity, "EVEN");
  EXPECT_GT(reader.DroppedBytes(), 0u) << "the other lines' SYN bytes were noise to the reader";
  link.Close();
  reader.StopDevice();
}

TEST(PtyReader, BluetoothReaderAtItsOwnLine) {
  PtyReader reader(ReaderDevice::Kind::Reader, LineSettings{9600, 8, 'N', 1});
  reader.WithDevice([](ReaderDevice& d) { return d.takesWorkingLine = false; });
  ASSERT_TRUE(reader.StartDevice());
  auto settings = std::make_unique<tarnel::SETTINGS>();
  std::memset(settings.get(), 0, sizeof(tarnel::SETTINGS));
  settings->Head.interfaceType = 2;
  settings->Head.scannerCommMode = 1;
  settings->Head.attachedCradle = 1;
  START_DATA launch{};
  launch::SetText(launch.port, reader.PortPath());
  launch.btBaudIndex = 3;  // 9600
  launch.btDataBitsIndex = 1;
  launch.model = reader.WithDevice([](ReaderDevice& d) { return RowFor(d.identity, "QX50"); });
  plat::RecordingMessageBox messages;
  plat::NullPump pump;
  PacedClock clock(reader);
  tarnel::CSerialComm comm;
  comm.BindInterfaceType(&settings->Head.interfaceType);
  comm.SetServices(&pump, &clock);
  comm.SetAutoClose(false);
  tarnel::SerialCommLink link(comm);
  settings->Bluetooth.settingsChange = 1;  // the reader keeps the link: so does the tool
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
  std::vector<uint8_t> image(3088, 0);
  tarnel::SendRequest request;
  request.paramImage = image;
  request.paramLength = 64 * 16;
  ASSERT_TRUE(transfer.UpdateSetData(request));
  EXPECT_EQ(messages.shown.back().text, "Update completed.");
  EXPECT_TRUE(comm.IsPortOpen()) << "a Bluetooth port stays open without auto-close";
  EXPECT_EQ(reader.WithDevice([](ReaderDevice& d) { return d.blocksAccepted; }), 64);
  comm.Disconnect();
  reader.StopDevice();
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// Comm.log keeps the Bluetooth PIN out where it travels, the block that holds
// it and the "PARA" reply, and nowhere else: the same digits elsewhere stay.
TEST(PtyReader, CommLogMasksThePinOnlyWhereItTravels) {
  PtyRig rig(ReaderDevice::Kind::Reader, 1);
  const std::filesystem::path folder = FirmwareFolder() / "log";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / "Comm.log");
  rig.comm.SetLogFolder(folder.string());
  rig.comm.SetLogEnabled(1);
  // "0000" as the PIN and as the bytes of another block.
  std::vector<uint8_t> image(3088, 0x11);
  for (int i = 0; i < 4; ++i) image[100 + i] = image[469 + i] = '0';
  for (int i = 4; i < 8; ++i) image[469 + i] = 0;
  rig.reader.WithDevice([&](ReaderDevice& d) { return d.image = image, 0; });

  tarnel::SendRequest request;
  request.paramImage = image;
  request.paramLength = 193 * 16;
  ASSERT_TRUE(rig.transfer->TransmitParameters(0, request)) << rig.messages.shown[0].text;
  rig.settings->Head.availScannerCommPara = 1;
  std::vector<uint8_t> read(3088, 0);
  auto loaded = std::make_unique<tarnel::SETTINGS>(*rig.settings);
  ASSERT_TRUE(rig.transfer->LoadSetData(
      read, *loaded, tarnel::WholeImageEnv(tarnel::FamilyDImage()), tarnel::FamilyDProfile()));
  EXPECT_EQ(read[469], '0');

  std::string log;
  ASSERT_TRUE(plat::ReadWholeFile((folder / "Comm.log").string(), log));
  // The block at 464 (0x1D0): bytes 464 to 467, then the PIN's length and
  // digits and the block's check masked, and the note that says so.
  EXPECT_NE(log.find("02A1D011111111******************111111****\x03 [masked]"), std::string::npos);
  EXPECT_EQ(log.find("02A1D0111111111130303030"), std::string::npos);
  // The block at 96 (0x060) carries the same digits in clear.
  EXPECT_NE(log.find("02A060111111113030303011"), std::string::npos);
  // The reader's reply: the PIN's length and digits masked, the other "0000" not.
  EXPECT_NE(log.find("11303030301111"), std::string::npos);
  EXPECT_NE(log.find("11******************11"), std::string::npos);
  EXPECT_EQ(log.find("111130303030000000001111"), std::string::npos);
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

bool SameBytes(const std::string& file, const std::vector<uint8_t>& received) {
  return received.size() >= file.size() &&
         std::equal(file.begin(), file.end(), received.begin(),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// The port is free again: nothing of the command holds it.
void ExpectPortReleased(PtyRig& rig) {
  EXPECT_FALSE(rig.comm.IsPortOpen());
  tarnel::CSerialComm again;
  again.SetServices(&rig.pump, &rig.clock);
  EXPECT_TRUE(again.Open(rig.reader.PortPath()));
  again.Close();
}

// High Speed on RS-232C: the speed goes in the command, and after "OK" only
// bytes at 115200 8N1 reach the boot program.
TEST(PtyReader, HighSpeedRewriteSwitchesTheLine) {
  PtyRig rig(ReaderDevice::Kind::Reader, 1, LineSettings{}, true);
  rig.reader.WithDevice([](ReaderDevice& d) { return d.expectSpeedSuffix = true; });
  const std::string file = FirmwareFile("QX50", 40000);
  ASSERT_TRUE(rig.firmware->UpdateScannerFirmware((FirmwareFolder() / "QX50.syq").string(), 1));
  rig.reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(d.frames.front(), "REWRITE_PROGRAM_QX50RW_+B115200+PN+D8+S1");
    EXPECT_TRUE(SameBytes(file, d.firmware));
    return 0;
  });
  EXPECT_EQ(rig.messages.shown.back().text, "Update completed.(QX50 : SPEC1V1.30.07)");
  ExpectPortReleased(rig);
}

// The boot program's first text ("TEST OK") ends in "OK": a tick that
// overtook a slow "OK" used to be taken for it, and the rewrite then waited
// for a download start it had already missed.
TEST(PtyReader, SlowOkStaysAheadOfTheBootTexts) {
  PtyRig rig(ReaderDevice::Kind::Reader, 1, LineSettings{}, true);
  rig.reader.WithDevice([](ReaderDevice& d) { return d.expectSpeedSuffix = true; });
  rig.reader.SlowAnswers(120);
  const std::string file = FirmwareFile("QX50", 3000);
  ASSERT_TRUE(rig.firmware->UpdateScannerFirmware((FirmwareFolder() / "QX50.syq").string(), 1));
  EXPECT_TRUE(rig.reader.WithDevice([&](ReaderDevice& d) { return SameBytes(file, d.firmware); }));
}

TEST(PtyReader, RewriteRefusalsAndWriteFailure) {
  {
    // Another model's file: refused before a byte goes out.
    PtyRig rig(ReaderDevice::Kind::Reader, 1);
    FirmwareFile("QX70", 100);
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware((FirmwareFolder() / "QX70.syq").string(), 0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateFileInvalid});
    EXPECT_TRUE(rig.reader.WithDevice([](ReaderDevice& d) { return d.frames.empty(); }));
    ExpectPortReleased(rig);
  }
  {
    PtyRig rig(ReaderDevice::Kind::Reader, 0);
    rig.reader.WithDevice([](ReaderDevice& d) { return d.faults.bootWriteNg = true; });
    FirmwareFile("QX50", 3000);
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware((FirmwareFolder() / "QX50.syq").string(), 0));
    EXPECT_EQ(rig.MessageIds(), (std::vector<int>{ids::kUpdatingFailed, ids::kFirmwareCleared}));
    EXPECT_EQ(rig.messages.shown.back().text,
              "Scanner firmware program was cleared.\r\nRefer to the \"Update scanner firmware\" "
              "in the HELP.");
    ExpectPortReleased(rig);
  }
}

// The loader of a reader without firmware, at 115200 8N1 whatever the
// settings say: a completed write, and a write stopped on the progress window.
TEST(PtyReader, NewFirmwareThroughTheLoader) {
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "completed");
    PtyRig rig(ReaderDevice::Kind::Reader, 1, LineSettings{115200, 8, 'N', 1}, true);
    rig.reader.WithDevice([](ReaderDevice& d) {
      d.SetOwnLine({"115200", "8", "1", "NONE"});
      return d.noFirmware = true;
    });
    bool pressed = false;
    rig.pump.hook = [&] {
      // Stop, pressed once the transfer is under way, as the progress window does it.
      if (stop && !pressed && rig.host.xmodemShown > 0) {
        pressed = true;
        rig.comm.Abort();
        tarnel::g_SoundDownloadCancelled = true;
      }
    };
    const std::string file = FirmwareFile("QX50", 30000);
    const tarnel::Status status =
        rig.firmware->WriteNewFirmware((FirmwareFolder() / "QX50.syq").string());
    EXPECT_EQ(static_cast<bool>(status), !stop);
    if (stop) {
      EXPECT_EQ(rig.MessageIds(),
                (std::vector<int>{ids::kNewFirmwarePromptRs232c, ids::kNewFirmwareFailedHelp}));
      EXPECT_EQ(rig.reader.WithDevice([](ReaderDevice& d) { return d.transfersCancelled; }), 1);
    } else {
      EXPECT_EQ(rig.messages.shown.front().text,
                "Turn off the scanner.\r\nPress the OK button and reboot the scanner within 30 "
                "sec.");
      EXPECT_EQ(rig.messages.shown.back().text,
                "Writng new scanner firmware completed.(QX50 : SPEC1V1.30.07)");
      EXPECT_TRUE(
          rig.reader.WithDevice([&](ReaderDevice& d) { return SameBytes(file, d.firmware); }));
    }
    EXPECT_FALSE(tarnel::g_SoundDownloadCancelled);
    ExpectPortReleased(rig);
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The charger's own boot program: the framed command, the file, and the
// completion said only once the charger confirmed its write.
TEST(PtyReader, ChargerFirmwareConfirmed) {
  PtyRig rig(ReaderDevice::Kind::Charger, 0);
  const std::string file = FirmwareFile("QXCR50", 9000);
  rig.host.firmwarePath = (FirmwareFolder() / "QXCR50.syq").string();
  rig.charger->OnUpdateChargerFirmware();
  rig.reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(d.frames.back(), "REWRITE_PROGRAM_QXCRRW");
    EXPECT_TRUE(SameBytes(file, d.firmware));
    return 0;
  });
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().text, "Update completed.");
  EXPECT_FALSE(rig.session->OneWriteFlag());
  ExpectPortReleased(rig);
}

}  // namespace
}  // namespace sim
