// The agent's configuration road for a sample model of every family and
// link, against the simulated reader of that model: the reader read into a
// setting file, the file listed through the family's settings library,
// opened as that library opens a user's file, and written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "agent/agent.h"
#include "agent/agent_codes.h"
#include "launch_data/launch_records.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "platform/window_services.h"
#include "settings/core/config/app_config.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_load.h"
#include "settings/core/image/image_family.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/definition_damage.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "tests/agent/agent_fixture.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/report/listing_test_support.h"
#include "tests/support/reopen_check.h"

namespace voskel::testing {
namespace {

using tarnel_test::BinFolder;

struct Road {
  const char* model;
  const tarnel::FamilyKit& (*kit)();
};

// Families D, A and B, each on RS-232C, USB and Bluetooth.
const Road kRoads[] = {
    {"NVR41R08", &tarnel::FamilyDKit}, {"NVB45B07", &tarnel::FamilyDKit},
    {"RV41R09", &tarnel::FamilyAKit},  {"RV41U10", &tarnel::FamilyAKit},
    {"LM41B10", &tarnel::FamilyAKit},  {"SQB10R07", &tarnel::FamilyBKit},
    {"SQB12U07", &tarnel::FamilyBKit}, {"SQB15B07", &tarnel::FamilyBKit},
};

// The agent beside the settings libraries and the shipped data of this
// build, on the simulated reader of one sample model. Real time: the reader
// answers at once, so no wait runs out while a road goes right, also on a
// busy machine.
class ModelAgent {
 public:
  // `programFolder` holds the model list, definitions and default files the
  // agent reads (the build's own by default); `dataFolder` the settings
  // libraries' data folder.
  explicit ModelAgent(const std::string& model, const std::string& programFolder = BinFolder(),
                      const std::string& dataFolder = {}) {
    std::string error;
    loaded = sim::LoadModelReader(BinFolder(), model, record, error);
    EXPECT_TRUE(loaded) << error;
    if (!loaded) return;
    reader.WithDevice([&](sim::ReaderDevice& d) {
      sim::BecomeModel(record, d);
      return 0;
    });
    started = reader.StartDevice();
    AgentConfig config;
    config.ports[3] = reader.PortPath();
    config.logEnabled = true;
    config.logPath = plat::JoinPath(folder.Path(), "Voskel.log");
    agent = std::make_unique<Agent>(
        config,
        Agent::Places{programFolder, plat::JoinPath(folder.Path(), "usb"), BinFolder(), dataFolder},
        nullptr);
    SetCommIF(agent->State(), 1);
    SetLineConfiguration(agent->State(), "38400", "8", "1", "NONE");
  }
  ~ModelAgent() { reader.StopDevice(); }

  bool Ready() const { return loaded && started; }
  std::vector<uint8_t> DeviceImage() {
    return reader.WithDevice([](sim::ReaderDevice& d) { return d.image; });
  }
  void SetDeviceImage(const std::vector<uint8_t>& image) {
    reader.WithDevice([&](sim::ReaderDevice& d) { return d.image = image, 0; });
  }
  std::string Path(const char* name) const { return plat::JoinPath(folder.Path(), name); }

  tarnel::testing::TempFolder folder;
  sim::ModelReader record;
  sim::PtyReader reader;
  std::unique_ptr<Agent> agent;
  bool loaded = false;
  bool started = false;
};

// Loads `path` into `m` as the family's library opens a user's file over the
// model's defaults; what it told goes to `box`.
bool LoadInLibrary(const tarnel::FamilyKit& kit, const sim::ModelReader& record,
                   const std::string& path, tarnel_test::AppliedModel& m,
                   plat::RecordingMessageBox& box) {
  tarnel::SettingFileContext context(kit.Files());
  context.ui.messages = &box;
  context.row = tarnel::ModelRowOf(record.row);
  context.imageToSettings = tarnel::ParamImageReaderFor(kit.image, &m.wide, nullptr);
  context.dataFolder = BinFolder();
  return tarnel::LoadDatFile(context, path, m.info, m.image, *m.current);
}

// Opens `path` as the family's library opens a user's file over the model's
// defaults; the settings it gives, or null with the failure recorded.
std::unique_ptr<tarnel_test::AppliedModel> OpenInLibrary(const tarnel::FamilyKit& kit,
                                                         const sim::ModelReader& record,
                                                         const std::string& path) {
  auto m = tarnel_test::ApplyFamilySampleModel(kit, launch::Str(record.row.modelName));
  plat::RecordingMessageBox box;
  if (!LoadInLibrary(kit, record, path, *m, box)) {
    ADD_FAILURE() << "the family's library refuses the file"
                  << ::testing::PrintToString(box.shown.empty() ? std::string()
                                                                : box.shown.back().text);
    return nullptr;
  }
  EXPECT_TRUE(box.shown.empty());
  return m;
}

TEST(AgentRoads, ReadListOpenAndWriteBackEveryFamilyAndLink) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.model);
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    const tarnel::FamilyKit& kit = road.kit();
    const std::vector<uint8_t> held = rig.DeviceImage();
    ASSERT_EQ(held.size(), static_cast<size_t>(kit.ParamImageSize()));

    // Read into a file and list it through the family's library.
    const std::string dat = rig.Path("reader.dat"), text = rig.Path("reader.txt");
    ASSERT_EQ(rig.agent->GetScannerConfiguration(dat, text), kOk);
    // The reader holds its defaults: its listing is the default file's.
    const std::string defaults = rig.Path("defaults.txt");
    ASSERT_EQ(rig.agent->ConvertConfigDatToTxt(
                  plat::JoinPath(BinFolder(), std::string("DefaultFiles/") + road.model + ".dat"),
                  defaults),
              kOk);
    EXPECT_EQ(tarnel_test::ReadWholeFile(text), tarnel_test::ReadWholeFile(defaults));

    // The family's library opens it to the reader's settings.
    const auto opened = OpenInLibrary(kit, rig.record, dat);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->current->Bluetooth.security, rig.record.settings->Bluetooth.security);
    EXPECT_EQ(opened->current->Bluetooth.connectMethod,
              rig.record.settings->Bluetooth.connectMethod);

    // Written back to a reader that lost its settings, it holds them again:
    // every line its model uses (the file's lines; the window's write sends
    // those too).
    const int lines = plat::IniDocument::Load(dat).GetInt("PARAMETERS", "Count", 0);
    EXPECT_EQ(lines, opened->info.lineCount);
    const auto used = [&](const std::vector<uint8_t>& image) {
      return std::vector<uint8_t>(image.begin(), image.begin() + lines * 16);
    };
    rig.SetDeviceImage(std::vector<uint8_t>(held.size(), 0xAA));
    ASSERT_EQ(rig.agent->UpdateScannerConfiguration(dat), kOk);
    EXPECT_EQ(used(rig.DeviceImage()), used(held));
  }
}

// A Bluetooth reader with its security on: the file opens in the family's
// library with the security the reader's image holds, not turned off.
TEST(AgentRoads, BluetoothSecurityOfTheReaderSurvivesTheFile) {
  for (const Road& road : kRoads) {
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    if (rig.record.settings->Head.interfaceType != 2) continue;
    SCOPED_TRACE(road.model);
    std::vector<uint8_t> image = rig.DeviceImage();
    image[39] = static_cast<uint8_t>((image[39] & ~0x38) | (3 << 3));
    rig.SetDeviceImage(image);
    // What the family's library reads from that image for this model.
    auto direct = std::make_unique<tarnel::SETTINGS>(*rig.record.settings);
    const tarnel::FamilyKit& kit = road.kit();
    ASSERT_TRUE(tarnel::ParamImageToSettings(
        image, *direct, tarnel::ParamImageEnv(kit.image, kit.profile.paramImageLines)));

    const std::string dat = rig.Path("reader.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    const auto opened = OpenInLibrary(kit, rig.record, dat);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->current->Bluetooth.security, direct->Bluetooth.security);
  }
}

// A Bluetooth model's file that lost one of its link keys is refused, as the
// family's library refuses it, and nothing of it reaches the reader.
TEST(AgentRoads, BluetoothFileLackingALinkKeyIsRefused) {
  for (const Road& road : kRoads) {
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    if (rig.record.settings->Head.interfaceType != 2) continue;
    SCOPED_TRACE(road.model);
    const std::string dat = rig.Path("reader.dat"), lacking = rig.Path("lacking.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    const std::vector<uint8_t> held = rig.DeviceImage();
    for (const std::string key : {"Security", "ConnectMethod"}) {
      SCOPED_TRACE(key);
      std::string text = tarnel_test::ReadWholeFile(dat);
      const size_t at = text.find("\n" + key + "=") + 1;
      ASSERT_NE(at, 0u);
      text.erase(at, text.find('\n', at) + 1 - at);
      ASSERT_TRUE(plat::WriteFileAtomically(lacking, text));
      EXPECT_EQ(rig.agent->UpdateScannerConfiguration(lacking), kConfigFileRefused);
      EXPECT_EQ(rig.DeviceImage(), held);
    }
  }
}

// Whether the family's library opens `path` as a user's file of the model.
bool LibraryOpens(const tarnel::FamilyKit& kit, const sim::ModelReader& record,
                  const std::string& path) {
  auto m = tarnel_test::ApplyFamilySampleModel(kit, launch::Str(record.row.modelName));
  plat::RecordingMessageBox box;
  return LoadInLibrary(kit, record, path, *m, box);
}

// The agent's file of the reader with its [PARAMETERS] lines edited: one
// verdict on every road. A file the family's library refuses, the agent
// refuses too and sends nothing; no "done" for a send that never happened.
TEST(AgentRoads, AFileTheLibraryRefusesIsNotSent) {
  const auto withCount = [](std::string text, const std::string& count) {
    const size_t at = text.find("\nCount=") + 7;
    return text.replace(at, text.find('\r', at) - at, count);
  };
  const auto withoutKey = [](std::string text, const std::string& key) {
    const size_t at = text.find("\n" + key + "=") + 1;
    return text.erase(at, text.find('\n', at) + 1 - at);
  };
  for (const Road& road : {kRoads[0], kRoads[2], kRoads[5]}) {
    SCOPED_TRACE(road.model);
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    const std::string dat = rig.Path("reader.dat"), edited = rig.Path("edited.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    const std::string whole = tarnel_test::ReadWholeFile(dat);
    ASSERT_TRUE(LibraryOpens(road.kit(), rig.record, dat));
    const struct {
      const char* name;
      std::string text;
    } cases[] = {
        {"Count 0", withCount(whole, "0")},
        {"Count short of its lines", withCount(whole, "5")},
        {"Count 1", withCount(whole, "1")},
        {"Count not a number", withCount(whole, "ten")},
        {"a missing line", withoutKey(whole, "Data3")},
    };
    const std::vector<uint8_t> lost(road.kit().ParamImageSize(), 0xAA);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(plat::WriteFileAtomically(edited, c.text));
      EXPECT_FALSE(LibraryOpens(road.kit(), rig.record, edited));
      rig.SetDeviceImage(lost);
      EXPECT_EQ(rig.agent->UpdateScannerConfiguration(edited), kConfigFileRefused);
      EXPECT_EQ(rig.DeviceImage(), lost) << "nothing reaches the reader";
    }
  }
}

// The road of one sample model as its settings library opens and saves
// files, with its default files in the rig's folder.
tarnel::testing::ModelFileRoad LibraryRoad(const tarnel::FamilyKit& kit, const ModelAgent& rig,
                                           const char* model) {
  return tarnel::testing::ModelFileRoad(
      kit, tarnel::ModelRowOf(rig.record.row),
      plat::IniDocument::Load(plat::JoinPath(BinFolder(), std::string("ini/") + model + ".ini")),
      rig.Path("library"));
}

// Every file the agent writes from a reader opens in the agent and in the
// family's library, and the library's Save As of it opens again with the
// same settings and goes back through the agent.
TEST(AgentRoads, EveryFileTheAgentWritesOpensAndSavesAgain) {
  using tarnel::testing::SettingFileKind;
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.model);
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    auto library = LibraryRoad(road.kit(), rig, road.model);
    ASSERT_EQ(library.Fault(), "");
    const std::string dat = rig.Path("reader.dat"), adf = rig.Path("reader.adf");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    tarnel::testing::OpenedFile opened;
    std::vector<std::string> shown;
    ASSERT_TRUE(library.Open(SettingFileKind::Parameters, dat, opened, &shown))
        << ::testing::PrintToString(shown);
    EXPECT_EQ(tarnel::testing::ReopenFault(library, SettingFileKind::Parameters, dat), "");
    EXPECT_EQ(rig.agent->UpdateScannerConfiguration(dat + ".saved"), kOk);
    EXPECT_EQ(rig.agent->UpdateScannerConfiguration(dat), kOk);

    if (!plat::IsRegularFile(library.DefaultFile(SettingFileKind::Script))) continue;
    ASSERT_EQ(rig.agent->GetAdfDatFromScanner(adf), kOk);
    ASSERT_TRUE(library.Open(SettingFileKind::Script, adf, opened, &shown))
        << ::testing::PrintToString(shown);
    EXPECT_EQ(tarnel::testing::ReopenFault(library, SettingFileKind::Script, adf), "");
    EXPECT_EQ(rig.agent->UpdateScannerPellux(adf + ".saved"), kOk);
  }
}

// The reader's image with its Bluetooth connection set as the family's
// codec writes it; with `pin`, its security on with that PIN.
std::vector<uint8_t> WithConnection(const Road& road, const ModelAgent& rig,
                                    std::vector<uint8_t> image, int kind, const char* data,
                                    const char* pin = nullptr) {
  const tarnel::FamilyKit& kit = road.kit();
  const tarnel::ParamImageEnv env(kit.image, rig.record.lineCount);
  auto s = std::make_unique<tarnel::SETTINGS>(*rig.record.settings);
  EXPECT_TRUE(tarnel::ParamImageToSettings(image, *s, env));
  s->Bluetooth.connectMethod = 1;
  s->Bluetooth.connectKind = kind;
  std::memset(s->Bluetooth.connectData, 0, sizeof s->Bluetooth.connectData);
  std::strcpy(s->Bluetooth.connectData, data);
  if (pin) {
    s->Bluetooth.security = 1;
    std::memset(s->Bluetooth.pinCode, 0, sizeof s->Bluetooth.pinCode);
    std::strcpy(s->Bluetooth.pinCode, pin);
  }
  std::vector<uint8_t> out(image.size());
  EXPECT_TRUE(tarnel::WriteParamImageFromBase(image, out, *s, env));
  return out;
}

std::string Destination(const std::vector<uint8_t>& image) {
  return std::string(image.begin() + 368, image.begin() + 384);
}

constexpr int kConnectByAddress = 1;

// A family-A reader whose block names an address it does not hold (the
// destination erased): the agent's file asks for no connection change, as
// a file its library and the agent itself take; the families whose block
// holds no connection write the same. A destination that holds its address
// (bytes after it left from a longer one) is kept.
TEST(AgentRoads, AnImageWithoutAUsableDestinationGivesNoChange) {
  for (const Road& road : kRoads) {
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    if (rig.record.settings->Head.interfaceType != 2) continue;
    SCOPED_TRACE(road.model);
    const bool familyA = road.kit().profile.family == tarnel::Family::A;
    std::vector<uint8_t> image = rig.DeviceImage();
    if (familyA) {
      image = WithConnection(road, rig, image, kConnectByAddress, "0123456789AB");
      std::fill(image.begin() + 368, image.begin() + 384, 0xFF);
    }
    rig.SetDeviceImage(image);
    const std::string dat = rig.Path("reader.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    const plat::IniDocument doc = plat::IniDocument::Load(dat);
    EXPECT_EQ(doc.GetString("BLUETOOTH", "CONNECT"), "NOCHG");
    EXPECT_EQ(doc.GetString("BLUETOOTH", "DATA"), "");
    EXPECT_TRUE(OpenInLibrary(road.kit(), rig.record, dat));
    EXPECT_EQ(rig.agent->UpdateScannerConfiguration(dat), kOk);

    if (!familyA) continue;
    image = WithConnection(road, rig, rig.DeviceImage(), 2, "LONGER-NAME-0123");
    rig.SetDeviceImage(WithConnection(road, rig, image, kConnectByAddress, "0123456789AB"));
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    EXPECT_EQ(plat::IniDocument::Load(dat).GetString("BLUETOOTH", "CONNECT"), "ADDR");
    EXPECT_EQ(plat::IniDocument::Load(dat).GetString("BLUETOOTH", "DATA"), "0123456789AB");
    EXPECT_TRUE(OpenInLibrary(road.kit(), rig.record, dat));
  }
}

// A family-A file whose readable [BLUETOOTH] keys were edited by hand, or
// whose Data lines name a destination no reader holds: the agent sends the
// keys' link, as the family's library sends it after opening the file.
TEST(AgentRoads, AFilesKeysDecideItsLinkOnEveryRoad) {
  const Road& road = kRoads[4];
  ASSERT_STREQ(road.model, "LM41B10");
  ModelAgent rig(road.model);
  ASSERT_TRUE(rig.Ready());
  const tarnel::FamilyKit& kit = road.kit();
  rig.SetDeviceImage(
      WithConnection(road, rig, rig.DeviceImage(), kConnectByAddress, "0123456789AB"));
  const std::string dat = rig.Path("reader.dat"), edited = rig.Path("edited.dat");
  ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
  ASSERT_EQ(plat::IniDocument::Load(dat).GetString("BLUETOOTH", "DATA"), "0123456789AB");
  const struct {
    const char* name;
    const char* connect;
    const char* data;
    bool erasedLines;  // the Data lines' destination erased
    std::string sent;  // bytes 368 to 383 the reader gets
  } cases[] = {
      {"another address", "ADDR", "A1B2C3D4E5F6", false, "A1B2C3D4E5F6"},
      {"a local name", "NAME", "READER-9", false, "READER-9"},
      {"address over erased lines", "ADDR", "A1B2C3D4E5F6", true,
       "A1B2C3D4E5F6" + std::string(4, '\xFF')},
      // The erased destination goes out under the no-change flag, which the
      // reader takes instead of any destination.
      {"no change over erased lines", "NOCHG", "", true, std::string(16, '\xFF')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::IniDocument doc = plat::IniDocument::Load(dat);
    doc.Set("BLUETOOTH", "CONNECT", c.connect);
    doc.Set("BLUETOOTH", "DATA", c.data);
    if (c.erasedLines) doc.Set("PARAMETERS", "Data24", std::string(32, 'F'));
    ASSERT_TRUE(doc.Save(edited));

    const auto opened = OpenInLibrary(kit, rig.record, edited);
    ASSERT_TRUE(opened);
    EXPECT_STREQ(opened->current->Bluetooth.connectData, c.data);
    std::vector<uint8_t> librarySends(opened->image.size());
    ASSERT_TRUE(tarnel::BuildOutputImage(kit.image, opened->info.lineCount, opened->wide,
                                         opened->image, librarySends, *opened->current, nullptr));

    rig.SetDeviceImage(std::vector<uint8_t>(kit.ParamImageSize(), 0xAA));
    ASSERT_EQ(rig.agent->UpdateScannerConfiguration(edited), kOk);
    const std::vector<uint8_t> agentSent = rig.DeviceImage();
    EXPECT_EQ(Destination(agentSent).substr(0, c.sent.size()), c.sent);
    const size_t used = static_cast<size_t>(opened->info.lineCount) * 16;
    EXPECT_EQ(std::vector<uint8_t>(agentSent.begin(), agentSent.begin() + used),
              std::vector<uint8_t>(librarySends.begin(), librarySends.begin() + used))
        << "both roads send the same block";
  }
}

// A Bluetooth reader's file whose Data lines (and, for family A, its
// [BLUETOOTH] DATA) hold the destination address in lower case: the agent
// sends it as the family's library sends it after opening the file, in
// capitals, in every family.
TEST(AgentRoads, AnAddressGoesToTheReaderInCapitalsOnEveryRoad) {
  for (const Road& road : {kRoads[1], kRoads[4], kRoads[7]}) {
    SCOPED_TRACE(road.model);
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    ASSERT_EQ(rig.record.settings->Head.interfaceType, 2);
    const tarnel::FamilyKit& kit = road.kit();
    const bool familyA = kit.profile.family == tarnel::Family::A;
    std::vector<uint8_t> image = rig.DeviceImage();
    if (familyA) {
      image = WithConnection(road, rig, image, kConnectByAddress, "00A0B1C2D3E4");
    } else {
      const tarnel::ParamImageEnv env(kit.image, rig.record.lineCount);
      auto s = std::make_unique<tarnel::SETTINGS>(*rig.record.settings);
      ASSERT_TRUE(tarnel::ParamImageToSettings(image, *s, env));
      s->Bluetooth.connectionDevice = 1;
      s->Bluetooth.linkRole = 0;
      s->Bluetooth.destinationKind = 0;
      std::memset(s->Bluetooth.destination, 0, sizeof s->Bluetooth.destination);
      std::strcpy(s->Bluetooth.destination, "00A0B1C2D3E4");
      std::vector<uint8_t> out(image.size());
      ASSERT_TRUE(tarnel::WriteParamImageFromBase(image, out, *s, env));
      image = out;
    }
    ASSERT_EQ(Destination(image).substr(0, 12), "00A0B1C2D3E4");
    rig.SetDeviceImage(image);
    const std::string dat = rig.Path("reader.dat"), lower = rig.Path("lower.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);

    // Line 24 holds bytes 368 to 383: the address's letters in lower case.
    plat::IniDocument doc = plat::IniDocument::Load(dat);
    std::string line;
    for (int i = 368; i < 384; ++i) {
      const char c = static_cast<char>(image[i]);
      const uint8_t b = static_cast<uint8_t>(i < 380 && c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
      static constexpr char kDigits[] = "0123456789ABCDEF";
      line += kDigits[b >> 4];
      line += kDigits[b & 0x0F];
    }
    doc.Set("PARAMETERS", "Data24", line);
    if (familyA) doc.Set("BLUETOOTH", "DATA", "00a0b1c2d3e4");
    ASSERT_TRUE(doc.Save(lower));

    const auto opened = OpenInLibrary(kit, rig.record, lower);
    ASSERT_TRUE(opened);
    std::vector<uint8_t> librarySends(opened->image.size());
    ASSERT_TRUE(tarnel::BuildOutputImage(kit.image, opened->info.lineCount, opened->wide,
                                         opened->image, librarySends, *opened->current, nullptr));
    EXPECT_EQ(Destination(librarySends).substr(0, 12), "00A0B1C2D3E4");

    rig.SetDeviceImage(std::vector<uint8_t>(kit.ParamImageSize(), 0xAA));
    ASSERT_EQ(rig.agent->UpdateScannerConfiguration(lower), kOk);
    EXPECT_EQ(Destination(rig.DeviceImage()), Destination(librarySends))
        << "both roads send one form";
  }
}

// A program folder of the test's own: the build's model list, definitions
// and default files, for a test to damage.
std::string CopyOfProgramData(const tarnel::testing::TempFolder& folder) {
  const std::string program = plat::JoinPath(folder.Path(), "program");
  std::filesystem::create_directories(program);
  for (const char* part : {"ini", "DefaultFiles"})
    std::filesystem::copy(plat::JoinPath(BinFolder(), part), plat::JoinPath(program, part),
                          std::filesystem::copy_options::recursive);
  return program;
}

// What the agent gives of a reader: the file it reads (without its date),
// the machine name it reports, and the block the file sends back.
struct AgentOutcome {
  int readCode = -1;
  std::string file;
  std::string machineName;
  int sendCode = -1;
  std::vector<uint8_t> sent;
  bool operator==(const AgentOutcome&) const = default;
};

void PrintTo(const AgentOutcome& o, std::ostream* out) {
  *out << "read " << o.readCode << ", machine \"" << o.machineName << "\", send " << o.sendCode
       << "\n"
       << o.file;
}

AgentOutcome OutcomeOn(const Road& road, const std::string& program) {
  AgentOutcome o;
  ModelAgent rig(road.model, program);
  EXPECT_TRUE(rig.Ready());
  if (!rig.Ready()) return o;
  // Towards a device by address with security on: the link a definition
  // that misnames the model would keep in the file.
  rig.SetDeviceImage(
      WithConnection(road, rig, rig.DeviceImage(), kConnectByAddress, "0123456789AB", "1234"));
  const std::string dat = rig.Path("reader.dat");
  o.readCode = rig.agent->GetConfigDatFromScanner(dat);
  std::string text = tarnel_test::ReadWholeFile(dat);
  if (const size_t date = text.find("\nDate="); date != std::string::npos)
    text.erase(date + 1, text.find('\n', date + 1) - date);
  o.file = text;
  char id[8] = {}, code[64] = {}, machine[8] = {}, firmware[64] = {};
  EXPECT_EQ(rig.agent->GetScannerInfo(id, code, machine, firmware), kOk);
  o.machineName = machine;
  rig.SetDeviceImage(std::vector<uint8_t>(road.kit().ParamImageSize(), 0xAA));
  o.sendCode = rig.agent->UpdateScannerConfiguration(dat);
  o.sent = rig.DeviceImage();
  return o;
}

// A model definition with a value outside its set, garbled bytes, a key no
// model has or no link (left to RS-232C, where the model list says
// Bluetooth) reads in the agent as a missing one, as in the settings
// libraries: the same file of the reader, the same machine name, the same
// block sent back.
TEST(AgentRoads, ADamagedDefinitionReadsAsAMissingOne) {
  const struct {
    const char* name;
    std::string (*damage)(std::string text);
  } damages[] = {
      {"TYPE=U5B",
       [](std::string t) {
         const size_t at = t.find("TYPE=BLUETOOTH");
         return at == std::string::npos ? t : t.replace(at, 14, "TYPE=U5B");
       }},
      {"garbled bytes", [](std::string t) { return t.replace(t.size() / 2, 4, "\x8f\x01q~"); }},
      {"a key no model has",
       [](std::string t) {
         const size_t at = t.find("[SERIALTYPE]");
         return at == std::string::npos ? t : t.insert(at + 12, "\nTPYE=BLUETOOTH");
       }},
      {"without its TYPE line",
       [](std::string t) {
         const size_t at = t.find("TYPE=BLUETOOTH\n");
         return at == std::string::npos ? t : t.erase(at, 15);
       }},
  };
  // The Bluetooth models: their files carry what the definition says of the link.
  for (const Road& road : {kRoads[1], kRoads[4], kRoads[7]}) {
    SCOPED_TRACE(road.model);
    tarnel::testing::TempFolder folder;
    const std::string program = CopyOfProgramData(folder);
    const std::string definition =
        plat::JoinPath(program, std::string("ini/") + road.model + ".ini");
    const std::string whole = tarnel_test::ReadWholeFile(definition);
    ASSERT_TRUE(std::filesystem::remove(definition));
    const AgentOutcome missing = OutcomeOn(road, program);
    EXPECT_EQ(missing.readCode, kOk);
    for (const auto& d : damages) {
      SCOPED_TRACE(d.name);
      const std::string damaged = d.damage(whole);
      ASSERT_NE(damaged, whole);
      ASSERT_NE(
          tarnel::DefinitionDamage(plat::IniDocument::Parse(damaged), road.kit().profile, "B"), "");
      ASSERT_TRUE(plat::WriteFileAtomically(definition, damaged));
      EXPECT_EQ(OutcomeOn(road, program), missing);
    }
  }
}

// The PIN a reader gets when a file's keys turn its security off is the one
// the libraries' configuration names: the agent and the family's library
// send the same block of the same file.
TEST(AgentRoads, AFileTurningSecurityOffSendsTheConfiguredPinOnEveryRoad) {
  const Road& road = kRoads[4];
  ASSERT_STREQ(road.model, "LM41B10");
  tarnel::testing::TempFolder data;
  const std::string config = tarnel::AppConfigPath(data.Path());
  ASSERT_TRUE(plat::MakeFolders(plat::FolderOf(config)));
  ASSERT_TRUE(plat::WriteFileAtomically(config, "[BLUETOOTH]\nDEFAULT_PIN=4711\n"));
  ModelAgent rig(road.model, BinFolder(), data.Path());
  ASSERT_TRUE(rig.Ready());
  const tarnel::FamilyKit& kit = road.kit();
  // The reader with security on and a PIN of its own.
  rig.SetDeviceImage(
      WithConnection(road, rig, rig.DeviceImage(), kConnectByAddress, "0123456789AB", "98765432"));
  const std::string dat = rig.Path("reader.dat"), edited = rig.Path("edited.dat");
  ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
  plat::IniDocument doc = plat::IniDocument::Load(dat);
  ASSERT_EQ(doc.GetString("PARAMETERS", "Security"), "1");
  doc.Set("PARAMETERS", "Security", "0");
  ASSERT_TRUE(doc.Save(edited));

  const auto opened = OpenInLibrary(kit, rig.record, edited);
  ASSERT_TRUE(opened);
  std::vector<uint8_t> librarySends(opened->image.size());
  ASSERT_TRUE(tarnel::BuildOutputImage(
      kit.image, opened->info.lineCount, opened->wide, opened->image, librarySends,
      *opened->current,
      tarnel::LoadAppConfig(config, true, kit.profile).defaultBluetoothPin.c_str()));
  ASSERT_EQ(std::string(librarySends.begin() + 469, librarySends.begin() + 477),
            std::string("4711") + std::string(4, '\0'));

  ASSERT_EQ(rig.agent->UpdateScannerConfiguration(edited), kOk);
  const std::vector<uint8_t> agentSent = rig.DeviceImage();
  const size_t used = static_cast<size_t>(opened->info.lineCount) * 16;
  EXPECT_EQ(std::vector<uint8_t>(agentSent.begin(), agentSent.begin() + used),
            std::vector<uint8_t>(librarySends.begin(), librarySends.begin() + used))
      << "both roads send the same block";
}

// A row giving its parameter version in the short form ("NVB4B07", no
// label) is still the reader's: the agent identifies it, reads it into a
// file and writes that file back.
TEST(AgentRoads, ARowInTheShortFormIdentifiesItsReader) {
  for (const char* model : {"NVB41BC07", "NVR45U07"}) {
    SCOPED_TRACE(model);
    ModelAgent rig(model);
    ASSERT_TRUE(rig.Ready());
    const std::string dat = rig.Path("reader.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(dat), kOk);
    const std::vector<uint8_t> held = rig.DeviceImage();
    rig.SetDeviceImage(std::vector<uint8_t>(held.size(), 0xAA));
    EXPECT_EQ(rig.agent->UpdateScannerConfiguration(dat), kOk);
    const size_t used = rig.record.lineCount * 16;
    EXPECT_TRUE(std::equal(held.begin(), held.begin() + used, rig.DeviceImage().begin()));
  }
}

// One file configures the reader alike on both roads: what the agent sends
// is the block the family's library sends after opening the file (the
// window's "Update set data"), for the shipped default file, a file the agent
// wrote and a file whose header and terminator counts disagree with their
// characters (the library counts them from the characters).
TEST(AgentRoads, AFileSendsTheBlockItsLibrarySends) {
  for (const Road& road : {Road{"NVB41BC07", &tarnel::FamilyDKit}, kRoads[1], kRoads[0]}) {
    SCOPED_TRACE(road.model);
    ModelAgent rig(road.model);
    ASSERT_TRUE(rig.Ready());
    const std::string defaults =
        plat::JoinPath(BinFolder(), std::string("DefaultFiles/") + road.model + ".dat");
    const std::string read = rig.Path("reader.dat"), miscounted = rig.Path("miscounted.dat");
    ASSERT_EQ(rig.agent->GetConfigDatFromScanner(read), kOk);
    // Byte 416 (the header) and 424 (the terminator) begin line 27 and its
    // second half: their count bits say 7 characters.
    std::string text = tarnel_test::ReadWholeFile(defaults);
    const size_t at = text.find("\nData27=");
    ASSERT_NE(at, std::string::npos);
    text[at + 9] = 'E';
    text[at + 8 + 1 + 16] = 'E';
    ASSERT_TRUE(plat::WriteFileAtomically(miscounted, text));
    for (const std::string& file : {defaults, read, miscounted}) {
      SCOPED_TRACE(file);
      const tarnel::FamilyKit& kit = road.kit();
      const auto opened = OpenInLibrary(kit, rig.record, file);
      ASSERT_TRUE(opened);
      std::vector<uint8_t> sent(opened->image.size(), 0);
      ASSERT_TRUE(tarnel::BuildOutputImage(kit.image, opened->info.lineCount, opened->wide,
                                           opened->image, sent, *opened->current, nullptr));
      rig.SetDeviceImage(std::vector<uint8_t>(sent.size(), 0xAA));
      ASSERT_EQ(rig.agent->UpdateScannerConfiguration(file), kOk);
      const std::vector<uint8_t> held = rig.DeviceImage();
      const size_t used = static_cast<size_t>(opened->info.lineCount) * 16;
      for (size_t i = 0; i < used; ++i) EXPECT_EQ(held[i], sent[i]) << "byte " << i;
    }
  }
}

// The verdict on a file and what the reader holds after it, from a reader
// that held none of it.
struct Verdict {
  int code = -1;
  std::vector<uint8_t> held;
  bool operator==(const Verdict&) const = default;
};

void PrintTo(const Verdict& v, std::ostream* out) { *out << "code " << v.code; }

struct NamedFile {
  std::string name;
  std::string path;
};

Verdict PutOn(ModelAgent& rig, const std::string& path) {
  rig.SetDeviceImage(std::vector<uint8_t>(rig.DeviceImage().size(), 0xAA));
  Verdict v;
  v.code = rig.agent->UpdateScannerConfiguration(path);
  v.held = rig.DeviceImage();
  return v;
}

// Files of one reader made from its own, beside it: its Count with a blank
// before the number (taken), its Count one short of its lines (refused: a
// line after Count), and a shorter file with as many lines as its Count
// (taken).
std::vector<NamedFile> FilesOf(ModelAgent& rig) {
  const std::string own = rig.Path("own.dat");
  EXPECT_EQ(rig.agent->GetConfigDatFromScanner(own), kOk);
  const std::string whole = tarnel_test::ReadWholeFile(own);
  const int lines = plat::IniDocument::Parse(whole).GetInt("PARAMETERS", "Count", 0);
  const auto withCount = [&](std::string text, const std::string& count) {
    const size_t at = text.find("\nCount=") + 7;
    return text.replace(at, text.find('\r', at) - at, count);
  };
  std::string shorter = withCount(whole, std::to_string(lines - 1));
  const std::string last = "\nData" + std::to_string(lines) + "=";
  const size_t at = shorter.find(last);
  EXPECT_NE(at, std::string::npos);
  shorter.erase(at + 1, shorter.find('\n', at + 1) - at);
  std::vector<NamedFile> files = {{"own", own}};
  for (const auto& [name, text] :
       {std::pair{"blank before Count", withCount(whole, " " + std::to_string(lines))},
        std::pair{"Count short of its lines", withCount(whole, std::to_string(lines - 1))},
        std::pair{"shorter", shorter}}) {
    files.push_back({name, rig.Path(name)});
    EXPECT_TRUE(plat::WriteFileAtomically(files.back().path, text));
  }
  return files;
}

// A file made for another model is told as such (789) on every reader,
// whatever the reader's own model would say of its lines or link keys;
// nothing of it is sent.
TEST(AgentRoads, AFileOfAnotherModelIsToldAsSuch) {
  std::vector<std::unique_ptr<ModelAgent>> rigs;
  std::vector<std::string> files;
  for (const Road& road : {kRoads[2], kRoads[1], kRoads[6]}) {
    rigs.push_back(std::make_unique<ModelAgent>(road.model));
    ASSERT_TRUE(rigs.back()->Ready());
    files.push_back(rigs.back()->Path("own.dat"));
    ASSERT_EQ(rigs.back()->agent->GetConfigDatFromScanner(files.back()), kOk);
  }
  for (size_t r = 0; r < rigs.size(); ++r)
    for (size_t f = 0; f < files.size(); ++f) {
      if (f == r) continue;
      SCOPED_TRACE(std::string(launch::Str(rigs[r]->record.row.modelName)) + " given " + files[f]);
      const Verdict v = PutOn(*rigs[r], files[f]);
      EXPECT_EQ(v.code, kConfigOtherModel);
      EXPECT_EQ(v.held, std::vector<uint8_t>(v.held.size(), 0xAA));
    }
}

// The verdict on a file is the file's: a reader given those files one
// after another, with a conversion and a read between them, answers each as
// a fresh agent on a fresh reader does.
TEST(AgentRoads, ASequenceOfCallsGivesEachFileItsOwnVerdict) {
  const Road& road = kRoads[2];
  ASSERT_STREQ(road.model, "RV41R09");
  ModelAgent rig(road.model);
  ASSERT_TRUE(rig.Ready());
  const std::vector<NamedFile> files = FilesOf(rig);
  std::vector<Verdict> alone;
  for (const NamedFile& file : files) {
    ModelAgent fresh(road.model);
    ASSERT_TRUE(fresh.Ready());
    alone.push_back(PutOn(fresh, file.path));
  }
  EXPECT_EQ(alone[0].code, kOk);
  EXPECT_EQ(alone[1].code, kOk);
  EXPECT_EQ(alone[2].code, kConfigFileRefused);
  EXPECT_EQ(alone[3].code, kOk);
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i].name);
      EXPECT_EQ(PutOn(rig, files[i].path), alone[i]);
      (void)rig.agent->ConvertConfigDatToTxt(files[i].path, rig.Path("listed.txt"));
      EXPECT_EQ(rig.agent->GetConfigDatFromScanner(rig.Path("read.dat")), kOk);
    }
}

// Agents on three readers, each called from its own thread while the others
// run: every call gives the verdict and leaves the reader image its file
// gives alone, also for the other readers' files (789). The agent's calls
// share nothing between agents: no model, line count or image of another
// call.
TEST(AgentRoads, CallsSideBySideOnThreeReadersEachGiveTheirFilesVerdict) {
  const Road roads[] = {kRoads[2], kRoads[1], kRoads[6]};
  std::vector<std::unique_ptr<ModelAgent>> rigs;
  std::vector<std::vector<NamedFile>> files;
  for (const Road& road : roads) {
    rigs.push_back(std::make_unique<ModelAgent>(road.model));
    ASSERT_TRUE(rigs.back()->Ready());
    files.push_back(FilesOf(*rigs.back()));
  }
  // Each reader's list: its own files, then the others' own files.
  for (size_t r = 0; r < rigs.size(); ++r)
    for (size_t o = 0; o < rigs.size(); ++o)
      if (o != r) files[r].push_back(files[o][0]);
  std::vector<std::vector<Verdict>> alone(rigs.size());
  const std::vector<int> codes = {
      kOk, kOk, kConfigFileRefused, kOk, kConfigOtherModel, kConfigOtherModel};
  for (size_t r = 0; r < rigs.size(); ++r) {
    for (const NamedFile& file : files[r]) alone[r].push_back(PutOn(*rigs[r], file.path));
    std::vector<int> got;
    for (const Verdict& v : alone[r]) got.push_back(v.code);
    EXPECT_EQ(got, codes) << roads[r].model;
  }

  constexpr int kRounds = 2;
  std::vector<std::vector<Verdict>> sideBySide(rigs.size());
  std::vector<std::thread> threads;
  for (size_t r = 0; r < rigs.size(); ++r)
    threads.emplace_back([&, r] {
      for (int round = 0; round < kRounds; ++round)
        for (const NamedFile& file : files[r]) {
          sideBySide[r].push_back(PutOn(*rigs[r], file.path));
          (void)rigs[r]->agent->ConvertConfigDatToTxt(file.path, rigs[r]->Path("listed.txt"));
        }
    });
  for (std::thread& t : threads) t.join();
  for (size_t r = 0; r < rigs.size(); ++r) {
    SCOPED_TRACE(roads[r].model);
    ASSERT_EQ(sideBySide[r].size(), kRounds * files[r].size());
    for (size_t i = 0; i < sideBySide[r].size(); ++i) {
      SCOPED_TRACE(files[r][i % files[r].size()].path);
      EXPECT_EQ(sideBySide[r][i], alone[r][i % files[r].size()]);
    }
  }
}

}  // namespace
}  // namespace voskel::testing
