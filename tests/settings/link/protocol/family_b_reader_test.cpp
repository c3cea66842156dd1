// Family B's firmware rewrite against the simulated family-B reader: the
// command from the model's rewrite name on every link, the file checked by
// the machine name's first four characters, and how the rewrite ends on
// each link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ini_profile.h"
#include "settings/core/family_b/family_b_profile.h"
#include "settings/core/family_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/model/model_wide_values.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/commands/family_b/firmware_strategy_b.h"
#include "settings/link/protocol/family_b/protocol_rules_b.h"
#include "settings/link/protocol/family_b/protocol_timings_b.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reply_fields.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {
namespace {

using namespace tarnel;

SessionRules FamilyBRules() {
  return {.timings = ProtocolTimingsB(),
          .protocol = ProtocolRulesB(),
          .models = &FamilyBModelRules(),
          .series = [] { return std::string("SQB12"); }};
}

// The head of a family-B model read from a definition's [SCANNERTYPE] lines.
void ApplyHead(SETTINGS& s, const std::string& lines) {
  const FamilyProfile& profile = FamilyBProfile();
  InitSettings(s, profile);
  ModelWideValues wide;
  ApplyModelDefinition({}, plat::IniDocument::Parse("[SCANNERTYPE]\n" + lines), s, wide, profile);
}

// A family-B reader on `linkKind` with the SQB12 head; its rewrite follows
// family B's strategy.
struct ReaderB : SessionRig {
  explicit ReaderB(int linkKind)
      : SessionRig(ReaderDevice::Kind::Reader, linkKind, FamilyBRules(), 'B') {
    device.image.assign(1040, 0x21);
    device.paraChecks.secondCheck = false;
    device.anyLine = linkKind != 1;
    device.rewriteName = "SQB12U";
    ApplyHead(*settings, "MACHINENAME=SQB12\nREWRITE=SQB12U\n");
    settings->Head.interfaceType = linkKind;
    line.port = link.port;
    line.baud = linkKind == 2 ? "115200" : "38400";  // the adapter's line
    line.dataBits = "8";
    line.stopBits = "1";
    line.parity = "NONE";
    line.terminatorLength = 2;
    line.terminator[0] = '\r';
    line.terminator[1] = '\n';
    firmware->SetStrategy(FamilyBFirmwareStrategy(*settings));
  }
  PORT_CONFIG line;
};

std::filesystem::path FirmwareFolder() {
  return std::filesystem::temp_directory_path() /
         ("family_b_fw_test_" + std::to_string(::getpid()));
}
const struct FolderCleanup {
  ~FolderCleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(FirmwareFolder(), ignored);
  }
} kFolderCleanup;

std::string WriteFile(const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(FirmwareFolder());
  const auto path = (FirmwareFolder() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string WriteFirmware(const std::string& name, const std::string& model, size_t payload) {
  const auto header = MakeFirmwareHeader(model, "");
  std::string bytes(header.begin(), header.end());
  for (size_t i = 0; i < payload; ++i) bytes.push_back(static_cast<char>(i * 7 + 3));
  return WriteFile(name, bytes);
}

TEST(FamilyBFirmware, CommandIsTheRewriteNameOnEveryLinkAndKeepsTheLine) {
  struct Case {
    const char* lines;
    const char* command;
  } cases[] = {{"REWRITE=SQB12U\n", "REWRITE_PROGRAM_SQB12U"},
               {"", "REWRITE_PROGRAM_LM52"},
               {"REWRITE=\n", "REWRITE_PROGRAM_LM52"}};
  for (const Case& c : cases) {
    SETTINGS s;
    ApplyHead(s, c.lines);
    const FirmwareStrategy strategy = FamilyBFirmwareStrategy(s);
    for (int link : {0, 1, 2})
      for (int speed : {0, 1}) {
        SCOPED_TRACE(std::string(c.lines) + " link " + std::to_string(link));
        const RewriteCommand command = strategy.command(link, speed);
        EXPECT_EQ(command.text, c.command);
        EXPECT_FALSE(command.after.has_value());
      }
  }
}

// The file's model field against the machine name, over four bytes of fixed
// width: what follows them does not matter, a shorter name matches nothing longer.
TEST(FamilyBFirmware, FileIsCheckedByTheMachineNamesFirstFourCharacters) {
  struct Case {
    const char* machineName;
    const char* fileModel;
    bool accepted;
  } cases[] = {
      {"SQB12", "SQB1XXXX", true},
      {"SQB12", "SQB12", true},
      {"SQB12", "SQB2", false},
      // The definition pads a short name with spaces; the file's field must match them.
      {"SQB", "SQB1", false},
      {"SQB", "SQB ", true},
      {"SQB", "SQB", false},
      {"SQB12", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.machineName) + " / " + c.fileModel);
    ReaderB rig(0);
    ApplyHead(*rig.settings, std::string("MACHINENAME=") + c.machineName + "\nREWRITE=SQB12U\n");
    rig.device.faults.noRestart = false;
    const std::string path = WriteFirmware("check.bin", c.fileModel, 1200);
    EXPECT_EQ(static_cast<bool>(rig.firmware->UpdateScannerFirmware(path, rig.line, 0)),
              c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateFileInvalid});
      EXPECT_EQ(rig.link.opens, 0);
    }
  }
  // A file too short for its header is refused before the port is touched.
  ReaderB rig(0);
  const std::string path = WriteFile("short.bin", std::string(95, 'x'));
  EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(path, rig.line, 0));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateFileInvalid});
  EXPECT_EQ(rig.link.opens, 0);
}

TEST(FamilyBFirmware, RewriteEndsByLink) {
  struct Case {
    const char* name;
    int link;
    bool restarts;
    std::vector<int> messages;
  } cases[] = {
      {"USB, back", 0, true, {ids::kUpdateCompletedVersion}},
      {"USB, silent", 0, false, {ids::kReconnectUsbCable, ids::kUpdateCompleted}},
      {"RS-232C, silent", 1, false, {ids::kUpdateCompleted}},
      {"Bluetooth", 2, true, {ids::b::kBluetoothDownloadDone, ids::kBluetoothDisconnected}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderB rig(c.link);
    rig.device.faults.noRestart = !c.restarts;
    const std::string path = WriteFirmware("fw.bin", "SQB12U", 2500);
    ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, rig.line, 1))
        << ::testing::PrintToString(rig.MessageIds());
    EXPECT_EQ(rig.MessageIds(), c.messages);
    // Header off: the command and the terminator CR LF, on the user's line.
    EXPECT_EQ(rig.link.wire.rfind("REWRITE_PROGRAM_SQB12U\r\n", 0), 0u) << rig.link.wire;
    // The line is set once to open and again after the command, unchanged.
    ASSERT_GE(rig.link.configured.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(rig.link.configured[i].baud, rig.line.baud);
    EXPECT_TRUE(rig.device.bootFinished);
    EXPECT_GE(rig.device.firmware.size(), 96u + 2500u);
    EXPECT_FALSE(rig.link.IsOpen());
    if (c.link == 2) {
      EXPECT_EQ(std::count(rig.device.frames.begin(), rig.device.frames.end(),
                           std::string(tarnel::kIdentQueryModel)),
                0);
    }
  }
}

}  // namespace
}  // namespace sim
