#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;

// One folder per test process, so that runs side by side never share a file;
// it goes when the test program ends.
std::filesystem::path FirmwareFolder() {
  return std::filesystem::temp_directory_path() /
         ("protocol_fw_test_" + std::to_string(::getpid()));
}
const struct FolderCleanup {
  ~FolderCleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(FirmwareFolder(), ignored);
  }
} kFolderCleanup;

std::string WriteFirmware(const std::string& name, const std::string& model, size_t payload) {
  const auto dir = FirmwareFolder();
  std::filesystem::create_directories(dir);
  const auto path = (dir / name).string();
  const auto header = tarnel::MakeFirmwareHeader(model, "1.30");
  std::string bytes(header.begin(), header.end());
  for (size_t i = 0; i < payload; ++i) bytes.push_back(static_cast<char>(i * 7 + 3));
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void NameReader(SessionRig& rig) {
  launch::SetText(rig.settings->Head.machineName, "QX50");
  launch::SetText(rig.settings->Head.rewriteName, "QX50RW");
}

TEST(Firmware, UsbRewriteReceivesFileAndReconnects) {
  // The boot texts arrive in pieces, or all with the "OK" in one burst.
  for (bool burst : {false, true}) {
    SCOPED_TRACE(burst ? "burst" : "pieces");
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    rig.device.faults.bootBurst = burst;
    NameReader(rig);
    const std::string path = WriteFirmware("reader.syq", "QX50", 3000);
    ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, 0));
    EXPECT_EQ(rig.device.frames.front(), "REWRITE_PROGRAM_QX50RW");
    // The payload received is the file, padded to whole blocks with zeros.
    const std::string file = ReadAll(path);
    ASSERT_GE(rig.device.firmware.size(), file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), rig.device.firmware.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateCompletedVersion});
    EXPECT_EQ(rig.messages.shown.back().text, "Update completed.(QX50 : SPEC1V1.30.07)");
    EXPECT_FALSE(rig.state.connected);
  }
}

TEST(Firmware, Rs232cCommandCarriesSpeedSuffix) {
  SessionRig rig(ReaderDevice::Kind::Reader, 1);
  NameReader(rig);
  rig.device.expectSpeedSuffix = true;
  const std::string path = WriteFirmware("fast.syq", "QX50", 1500);
  ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, 1));
  EXPECT_EQ(rig.device.frames.front(), "REWRITE_PROGRAM_QX50RW_+B115200+PN+D8+S1");
  EXPECT_NE(std::find(rig.link.configured.begin(), rig.link.configured.end(),
                      tarnel::LineSetting{"115200", "8", "1", "NONE"}),
            rig.link.configured.end());
  EXPECT_TRUE(rig.device.bootFinished);
}

TEST(Firmware, RefusalsAndBootFailures) {
  {
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    NameReader(rig);
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(WriteFirmware("other.syq", "QX70", 100), 0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateFileInvalid});
    EXPECT_EQ(rig.messages.shown[0].text, "Update file is invalid.");
    EXPECT_TRUE(rig.device.frames.empty());
  }
  {
    // "RAM ERROR !" ends the verification at once, not after 40 s.
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    NameReader(rig);
    rig.device.faults.ramError = true;
    const uint32_t start = rig.clock.NowMs();
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(WriteFirmware("ram.syq", "QX50", 100), 0));
    EXPECT_LT(rig.clock.NowMs() - start, 1000u);
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdatingFailedHelp});
    EXPECT_FALSE(rig.link.IsOpen());
  }
  {
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    NameReader(rig);
    rig.device.faults.bootWriteNg = true;
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(WriteFirmware("ng.syq", "QX50", 100), 0));
    EXPECT_EQ(rig.MessageIds(), (std::vector<int>{ids::kUpdatingFailed, ids::kFirmwareCleared}));
  }
}

TEST(Charger, InformationTexts) {
  SessionRig rig(ReaderDevice::Kind::Charger, 0);
  rig.charger->OnChargerInformation();
  ASSERT_EQ(rig.host.infoShown, 1);
  EXPECT_EQ(rig.host.infoRow.paramVersion, "Ver. V2.05");
  EXPECT_EQ(rig.host.infoRow.productName, "QX-CR50");
  EXPECT_EQ(rig.host.infoRow.serial, "3456789012");  // cut to its last 10
  EXPECT_EQ(rig.host.infoExtra, "Charger Bluetooth FW Ver:BT1.07");
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_FALSE(rig.session->OneWriteFlag());
  EXPECT_EQ(rig.device.frames.back(), "ESC");
  EXPECT_EQ(rig.device.frames.front(), "BLE_DISCONNECT_R,010,002");

  // Short replies: no Bluetooth version, the product name kept.
  SessionRig shortRig(ReaderDevice::Kind::Charger, 0);
  shortRig.device.charger.verassy = "CH V3";
  launch::SetText(shortRig.state.connectedReader.productName, "KEPT");
  shortRig.charger->OnChargerInformation();
  EXPECT_EQ(shortRig.host.infoExtra, "Charger Bluetooth FW Ver:");
  EXPECT_EQ(shortRig.host.infoRow.productName, "KEPT");
  EXPECT_EQ(shortRig.host.infoRow.paramVersion, "Ver. V3.");
}

// The charger's replies take seconds: the wait window shows before the first
// frame goes out and is gone before the answer or the error is shown.
TEST(Charger, InformationShowsTheWaitWindowWhileTheChargerAnswers) {
  SessionRig rig(ReaderDevice::Kind::Charger, 0);
  rig.host.frames = &rig.device.frames;
  rig.charger->OnChargerInformation();
  ASSERT_EQ(rig.host.infoShown, 1);
  EXPECT_EQ(rig.host.framesAtWait, 0);
  EXPECT_FALSE(rig.host.waitOpenAtInfo);
  EXPECT_FALSE(rig.host.waitOpen);

  SessionRig silent(ReaderDevice::Kind::Charger, 0);
  silent.device.faults.silent = true;
  silent.host.frames = &silent.device.frames;
  silent.charger->OnChargerInformation();
  EXPECT_EQ(silent.host.framesAtWait, 0);
  EXPECT_EQ(silent.host.waitOpenAtBoxes, std::vector<bool>{false});
  EXPECT_FALSE(silent.host.waitOpen);
}

TEST(Charger, NiMhConfirmationChain) {
  {
    SessionRig rig(ReaderDevice::Kind::Charger, 0);
    rig.charger->OnChargerNiMhMode();
    EXPECT_EQ(rig.MessageIds(),
              (std::vector<int>{ids::kConfirmNiMh, ids::kConfirmNiMhSure, ids::kNiMhDone}));
    EXPECT_EQ(rig.messages.shown[0].icon, plat::MsgIcon::Exclamation);
    EXPECT_EQ(rig.messages.shown[0].buttons, plat::MsgButtons::YesNo);
    EXPECT_TRUE(rig.device.chargeMode);
  }
  {
    SessionRig rig(ReaderDevice::Kind::Charger, 0);
    rig.messages.QueueAnswer(plat::MsgAnswer::Yes);
    rig.messages.QueueAnswer(plat::MsgAnswer::No);
    rig.charger->OnChargerNiMhMode();
    EXPECT_EQ(rig.MessageIds(), (std::vector<int>{ids::kConfirmNiMh, ids::kConfirmNiMhSure}));
    EXPECT_FALSE(rig.device.chargeMode);
    EXPECT_TRUE(rig.device.frames.empty());
  }
  {
    SessionRig rig(ReaderDevice::Kind::Charger, 0);
    rig.device.faults.silent = true;
    rig.charger->OnChargerNiMhMode();
    EXPECT_EQ(rig.MessageIds().back(), ids::kNiMhFailed);
    EXPECT_FALSE(rig.session->OneWriteFlag());
  }
}

TEST(Charger, FirmwareReportsCompletionOnlyWhenConfirmed) {
  for (bool silent : {false, true}) {
    SessionRig rig(ReaderDevice::Kind::Charger, 0);
    launch::SetText(rig.settings->Head.cradleName, "QXCR50");
    launch::SetText(rig.settings->Head.cradleRewriteName, "QXCRRW");
    rig.device.faults.chargerSilent = silent;
    rig.clock.SetStep(100);  // the unconfirmed write waits its full time
    rig.host.firmwarePath = WriteFirmware("charger.syq", "QXCR50", 2000);
    rig.charger->OnUpdateChargerFirmware();
    EXPECT_EQ(rig.device.frames.back(), "REWRITE_PROGRAM_QXCRRW");
    EXPECT_EQ(rig.MessageIds().back(), silent ? ids::kChargerDownloadDone : ids::kUpdateCompleted);
    EXPECT_FALSE(rig.session->OneWriteFlag());
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(Firmware, NewFirmwareFromTheBootPrompt) {
  {
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    rig.settings->Serial.baudIndex = 5;
    rig.settings->Serial.dataBitsIndex = 1;
    rig.device.noFirmware = true;
    const std::string path = WriteFirmware("new.syq", "QX50", 2500);
    ASSERT_TRUE(rig.firmware->WriteNewFirmware(path));
    EXPECT_EQ(rig.messages.shown.front().buttons, plat::MsgButtons::OkCancel);
    EXPECT_EQ(rig.MessageIds().back(), ids::kNewFirmwareCompletedVersion);
    EXPECT_EQ(rig.messages.shown.back().text,
              "Writng new scanner firmware completed.(QX50 : SPEC1V1.30.07)");
    EXPECT_GE(rig.device.firmware.size(), 2500u + 96u);
  }
  {
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    rig.settings->Serial.baudIndex = 5;
    rig.settings->Serial.dataBitsIndex = 1;
    rig.device.noFirmware = true;
    rig.device.faults.sctError = true;
    EXPECT_FALSE(rig.firmware->WriteNewFirmware(WriteFirmware("sct.syq", "QX50", 10)));
    EXPECT_EQ(rig.MessageIds().back(), ids::kNewFirmwareFailedHelp);
  }
  {
    // Cancelled at the prompt: nothing is opened.
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    rig.messages.QueueAnswer(plat::MsgAnswer::Cancel);
    EXPECT_FALSE(rig.firmware->WriteNewFirmware(WriteFirmware("c.syq", "QX50", 10)));
    EXPECT_EQ(rig.link.opens, 0);
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(Charger, BluetoothModuleNamesFromVerble) {
  struct Case {
    const char* verble;
    const char* fileModel;
    const char* rewriteSent;  // nullptr: refused
  } cases[] = {
      // Accepted only under the second name, still written with VERBLE's rewrite name.
      {"BLE,QXBT01,0123456789ABCDEFBTRW01,x,QXBT02", "QXBT02", "REWRITE_PROGRAM_BTRW01"},
      {"BLE,QXBT01,0123456789ABCDEFBTRW01,x,QXBT02", "QXBT01", "REWRITE_PROGRAM_BTRW01"},
      // A field 2 of 16 characters keeps the model definition's rewrite name.
      {"BLE,QXBT01,0123456789ABCDEF", "QXBT01", "REWRITE_PROGRAM_DEFRW"},
      // An empty VERBLE reply keeps the model definition's names.
      {"", "DEFBT", "REWRITE_PROGRAM_DEFRW"},
      {"BLE,QXBT01,0123456789ABCDEFBTRW01,x,QXBT02", "QXZZ", nullptr},
  };
  for (const auto& c : cases) {
    SessionRig rig(ReaderDevice::Kind::Charger, 0);
    launch::SetText(rig.settings->Head.cradleBtModuleName, "DEFBT");
    launch::SetText(rig.settings->Head.cradleBtModuleRewriteName, "DEFRW");
    rig.device.charger.verble = c.verble;
    rig.host.firmwarePath = WriteFirmware("module.bin", c.fileModel, 1200);
    rig.charger->OnUpdateChargerBtModule();
    if (c.rewriteSent) {
      EXPECT_EQ(rig.device.frames.back(), c.rewriteSent) << c.verble;
      EXPECT_EQ(rig.MessageIds().back(), ids::kUpdateCompleted);
    } else {
      EXPECT_EQ(rig.device.frames.back(), "ESC");
      EXPECT_NE(
          std::find(rig.MessageIds().begin(), rig.MessageIds().end(), ids::kUpdateFileInvalid),
          rig.MessageIds().end());
    }
    EXPECT_FALSE(rig.session->OneWriteFlag());
  }
}

TEST(Charger, SilentChargerIsNotRecognised) {
  SessionRig rig(ReaderDevice::Kind::Charger, 0);
  rig.device.faults.silent = true;
  rig.charger->OnChargerInformation();
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kChargerNotRecognized});
  // A plain box: no caption text, no icon.
  EXPECT_EQ(rig.messages.shown.back().kind, plat::MsgKind::Plain);
  EXPECT_EQ(rig.host.infoShown, 0);
  EXPECT_FALSE(rig.session->OneWriteFlag());
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The firmware file check: the header's model against the expected name (its
// first characters), one file name refused whatever it holds, and a quiet
// mode that shows nothing.
TEST(Firmware, FileCheck) {
  struct Case {
    const char* file;
    const char* headerModel;
    const char* expected;
    int mode;
    bool accepted;
    std::vector<int> messages;
  } cases[] = {
      {"a.syq", "QX50", "QX50", 0, true, {}},
      {"b.syq", "QX5012", "QX50", 0, true, {}},
      {"c.syq", "QX70", "QX50", 0, false, {ids::kUpdateFileInvalid}},
      {"d.syq", "QX70", "QX50", 1, false, {}},
      {"WP62OPUSYS.SYQ", "QX50", "QX50", 0, false, {ids::kUpdateFileInvalid}},
      {"WP62OPUSYS.SYQ", "QX50", "QX50", 1, false, {}},
      {"wp62opusys.syq", "QX50", "QX50", 0, true, {}},
      {"e.syq", "QX50", "", 0, false, {ids::kUpdateFileInvalid}},
      // Names of seven and eight characters count to their last one; a
      // longer expected name is compared over the header's eight.
      {"f.syq", "QX5012A", "QX5012B", 0, false, {ids::kUpdateFileInvalid}},
      {"g.syq", "QX5012AB", "QX5012AC", 0, false, {ids::kUpdateFileInvalid}},
      {"h.syq", "QX5012AB", "QX5012AB", 0, true, {}},
      {"i.syq", "QX5012AB", "QX5012ABC", 0, true, {}},
  };
  for (const Case& c : cases) {
    SessionRig rig(ReaderDevice::Kind::Reader, 0);
    const std::string path = WriteFirmware(c.file, c.headerModel, 10);
    EXPECT_EQ(rig.firmware->CheckFirmwareFile(path, c.expected, c.mode), c.accepted) << c.file;
    EXPECT_EQ(rig.MessageIds(), c.messages) << c.file;
  }
  SessionRig rig(ReaderDevice::Kind::Reader, 0);
  EXPECT_FALSE(rig.firmware->CheckFirmwareFile("/no/such/file.syq", "QX50", 0));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kLoadingFailed});
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The new-firmware write ends each failure with its own texts, never the
// rewrite's, and leaves the port closed.
TEST(Firmware, NewFirmwareFailures) {
  struct Case {
    const char* name;
    bool noFirmware, sctError, writeNg;
    std::vector<int> messages;  // after the instruction
  } cases[] = {
      {"loader silent", false, false, false, {ids::kNoLoader}},
      {"loader error", true, true, false, {ids::kNewFirmwareFailedHelp}},
      {"write NG", true, false, true, {ids::kNewFirmwareFailed, ids::kNewFirmwareCleared}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRig rig(ReaderDevice::Kind::Reader, 1);
    rig.device.SetOwnLine({"115200", "8", "1", "NONE"});  // the loader's line
    rig.device.noFirmware = c.noFirmware;
    rig.device.faults.sctError = c.sctError;
    rig.device.faults.bootWriteNg = c.writeNg;
    EXPECT_FALSE(rig.firmware->WriteNewFirmware(WriteFirmware("nf.syq", "QX50", 1500)));
    std::vector<int> expected{ids::kNewFirmwarePromptRs232c};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(rig.MessageIds(), expected);
    EXPECT_FALSE(rig.link.IsOpen());
    // Whatever the settings say, an RS-232C reader's loader listens at 115200 8N1.
    EXPECT_EQ(rig.link.configured.front(), (tarnel::LineSetting{"115200", "8", "1", "NONE"}));
  }
}

// A file too large for any reader's program area is refused, with the limit
// in the text, before the port is opened; the size is read, not the file.
TEST(Firmware, OversizedFileRefusedBeforeThePort) {
  const std::string path = WriteFirmware("huge.syq", "QX50", 10);
  std::filesystem::resize_file(path, (16u << 20) + 1);
  for (int command = 0; command < 2; ++command) {
    SCOPED_TRACE(command);
    SessionRig rig(ReaderDevice::Kind::Reader, 1);
    NameReader(rig);
    EXPECT_FALSE(command == 0 ? rig.firmware->UpdateScannerFirmware(path, 1)
                              : rig.firmware->WriteNewFirmware(path));
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.messages.shown.back().textId, ids::kFirmwareFileTooLarge);
    EXPECT_EQ(rig.messages.shown.back().text,
              "The firmware file is larger than the scanner's program area (16777216 bytes).");
    EXPECT_EQ(rig.link.opens, 0);
    EXPECT_TRUE(rig.device.frames.empty());
  }
  // One byte less is read and sent.
  std::filesystem::resize_file(path, 16u << 20);
  SessionRig rig(ReaderDevice::Kind::Reader, 0);
  NameReader(rig);
  EXPECT_TRUE(rig.firmware->CheckFirmwareFile(path, "QX50", 0));
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The reader's firmware commands take the HID link for every interface letter
// but the serial one, as the window opened it.
TEST(Firmware, HidLinkFromTheInterfaceLetter) {
  for (const char* letter : {"C", "H", ""}) {
    SCOPED_TRACE(letter);
    for (int command = 0; command < 2; ++command) {
      SessionRig rig(ReaderDevice::Kind::Reader, 0);
      NameReader(rig);
      launch::SetText(rig.launch.configInterface, letter);
      rig.device.noFirmware = command == 1;
      rig.settings->Serial.baudIndex = 5;  // the loader's line over USB: 38400 8N1
      rig.settings->Serial.dataBitsIndex = 1;
      const std::string path = WriteFirmware("hid.syq", "QX50", 100);
      EXPECT_TRUE(command == 0 ? rig.firmware->UpdateScannerFirmware(path, 0)
                               : rig.firmware->WriteNewFirmware(path));
      EXPECT_EQ(rig.link.HidMode(), std::string(letter) != "C");
    }
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// How a completed rewrite ends, by link and by whether the reader came back.
TEST(Firmware, RewriteReportByLink) {
  struct Case {
    const char* name;
    int linkKind;
    bool restarts;
    int cradle;
    std::vector<int> messages;
  } cases[] = {
      {"USB, back", 0, true, 0, {ids::kUpdateCompletedVersion}},
      {"USB, silent", 0, false, 0, {ids::kReconnectUsbCable, ids::kUpdateCompleted}},
      {"RS-232C, silent", 1, false, 0, {ids::kUpdateCompleted}},
      // Over Bluetooth the tool never reconnects.
      {"Bluetooth", 2, true, 0, {ids::kBluetoothDownloadDone, ids::kBluetoothDisconnected}},
      {"Bluetooth, cradle", 2, true, 1, {ids::kBluetoothDownloadDone}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRig rig(ReaderDevice::Kind::Reader, c.linkKind);
    NameReader(rig);
    rig.settings->Head.attachedCradle = c.cradle;
    rig.device.faults.noRestart = !c.restarts;
    const std::string path = WriteFirmware("by_link.syq", "QX50", 1100);
    EXPECT_TRUE(rig.firmware->UpdateScannerFirmware(path, 0));
    EXPECT_EQ(rig.MessageIds(), c.messages);
    EXPECT_TRUE(rig.device.bootFinished);
    EXPECT_FALSE(rig.link.IsOpen());
    EXPECT_FALSE(rig.state.connected);
  }
}

// How a completed new-firmware write ends: its own completion on every link,
// with no plea to plug the USB cable again and no second reconnection.
TEST(Firmware, NewFirmwareReportByLink) {
  struct Case {
    const char* name;
    int linkKind;
    bool restarts;
    std::vector<int> messages;
  } cases[] = {
      {"USB, back", 0, true, {ids::kNewFirmwarePromptUsb, ids::kNewFirmwareCompletedVersion}},
      {"USB, silent", 0, false, {ids::kNewFirmwarePromptUsb, ids::kNewFirmwareCompleted}},
      {"Bluetooth",
       2,
       true,
       {ids::kNewFirmwarePromptBluetooth, ids::kNewFirmwareCompleted, ids::kBluetoothDisconnected}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionRig rig(ReaderDevice::Kind::Reader, c.linkKind);
    rig.settings->Serial.baudIndex = 5;
    rig.settings->Serial.dataBitsIndex = 1;
    rig.device.noFirmware = true;
    rig.device.faults.noRestart = !c.restarts;
    EXPECT_TRUE(rig.firmware->WriteNewFirmware(WriteFirmware("new_by_link.syq", "QX50", 1100)));
    EXPECT_EQ(rig.MessageIds(), c.messages);
    // The port of the write, then at most the two tries of one reconnection.
    EXPECT_LE(rig.link.opens, 3);
    EXPECT_FALSE(rig.link.IsOpen());
  }
}

// A reader that never answers the rewrite command: the Bluetooth link waits
// longer for its "OK" and says which settings to check.
TEST(Firmware, RewriteCommandUnanswered) {
  struct Case {
    int linkKind;
    uint32_t waitMs;
    int message;
  } cases[] = {{1, 2000, ids::kBootConnect}, {2, 4500, ids::kBootConnectBluetooth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linkKind);
    SessionRig rig(ReaderDevice::Kind::Reader, c.linkKind);
    NameReader(rig);
    rig.device.faults.silent = true;
    const std::string path = WriteFirmware("silent.syq", "QX50", 100);
    const uint32_t start = rig.clock.NowMs();
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(path, 0));
    const uint32_t waited = rig.clock.NowMs() - start;
    EXPECT_GE(waited, c.waitMs);
    EXPECT_LT(waited, c.waitMs + 500);
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{c.message});
    EXPECT_FALSE(rig.link.IsOpen());
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The loader may greet with its text or with a bare prompt, and a fast one
// sends its greeting, "TEST OK" and "DOWNLOAD START" in one burst.
TEST(Firmware, LoaderGreetingForms) {
  for (const bool burst : {false, true})
    for (const char* greeting : {"NO SYSTEM PROGRAM !\r", ">"}) {
      SCOPED_TRACE(std::string(greeting) + (burst ? " in a burst" : ""));
      SessionRig rig(ReaderDevice::Kind::Reader, 0);
      rig.settings->Serial.baudIndex = 5;
      rig.settings->Serial.dataBitsIndex = 1;
      rig.device.noFirmware = true;
      rig.device.faults.bootBurst = burst;
      rig.device.loaderPrompt = greeting;
      EXPECT_TRUE(rig.firmware->WriteNewFirmware(WriteFirmware("greet.syq", "QX50", 300)));
      EXPECT_EQ(rig.MessageIds().back(), ids::kNewFirmwareCompletedVersion);
    }
}

}  // namespace
}  // namespace sim
