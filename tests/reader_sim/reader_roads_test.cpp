// Every road the tool offers a sample model, tried with the real command
// object against the simulated reader program (reader_sim_full --model), as
// a user without a reader would: a table of models by roads, each pair that
// the model's definition offers run once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/files.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/comm_settings.h"
#include "settings/link/commands/charger_commands.h"
#include "settings/link/commands/family_a/assembly_check.h"
#include "settings/link/commands/family_a/firmware_strategy_a.h"
#include "settings/link/commands/family_a/firmware_tables_a.h"
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/commands/family_b/firmware_strategy_b.h"
#include "settings/link/commands/firmware_rewrite.h"
#include "settings/link/commands/image_capture.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/commands/scan_test.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/commands/sound_download.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reply_fields.h"
#include "tests/reader_sim/road_rig.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/sound_rig.h"

namespace sim {
namespace {

using tarnel::SETTINGS;

// The reader's own line, header and terminator, as the window hands them to
// the firmware and sound commands.
tarnel::COMM_DATA SerialCommData(const RoadRig& rig) {
  tarnel::COMM_DATA data;
  data.port = rig.program.PortPath();
  data.baudIndex = static_cast<uint8_t>(rig.settings.Serial.baudIndex);
  data.dataBitsIndex = static_cast<uint8_t>(rig.settings.Serial.dataBitsIndex);
  data.stopBitsIndex = static_cast<uint8_t>(rig.settings.Serial.stopBitsIndex);
  data.parityIndex = static_cast<uint8_t>(rig.settings.Serial.parityIndex);
  data.headerMode = rig.settings.HeadTerm.header;
  data.terminatorMode = rig.settings.HeadTerm.terminator;
  if (data.terminatorMode >= 4 && rig.settings.Markdig.availTerminatornoneR == 0)
    data.terminatorMode = 1;
  if (rig.LinkType() == tarnel::kInterfaceBluetooth) {
    data.baudIndex = static_cast<uint8_t>(rig.launch.btBaudIndex);
    data.dataBitsIndex = static_cast<uint8_t>(rig.launch.btDataBitsIndex);
    data.stopBitsIndex = static_cast<uint8_t>(rig.launch.btStopBitsIndex);
    data.parityIndex = static_cast<uint8_t>(rig.launch.btParityIndex);
  }
  return data;
}

// The line the picture tools' instruction asks the user to set: 115200 8N1, CR.
tarnel::COMM_DATA PictureToolCommData(const RoadRig& rig) {
  tarnel::COMM_DATA data;
  data.port = rig.program.PortPath();
  data.baudIndex = rig.LinkType() == tarnel::kInterfaceBluetooth ? 8 : 7;
  data.dataBitsIndex = 1;
  data.terminatorMode = 1;
  return data;
}

// A firmware file of the model, in a folder of the test.
std::string FirmwareFile(const std::string& folder, std::string_view model) {
  const auto header = tarnel::MakeFirmwareHeader(model, "1.30");
  std::string bytes(header.begin(), header.end());
  for (size_t i = 0; i < 20000; ++i) bytes.push_back(static_cast<char>((i * 131) >> 3));
  const std::string path = folder + "/" + std::string(model) + ".syq";
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

class PictureDialog : public tarnel::IPictureToolUi {
 public:
  void SetRunning(bool) override {}
  bool ShowReceivedPicture(const std::string&) override { return ++shown, true; }
  bool LoadCapturedPicture(const std::string& path) override { return captured = path, true; }
  void RunCapturedPicture() override {}
  int shown = 0;
  std::string captured;
};

// Width and height of an uncompressed BMP file, from its header.
std::pair<int, int> BmpSize(const std::string& bytes) {
  auto le32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return static_cast<int>(v);
  };
  if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return {0, 0};
  return {le32(18), le32(22)};
}

struct Road {
  const char* name;
  bool (*offered)(const SETTINGS& s);
  // Arguments for the program beyond --model.
  std::vector<std::string> (*programArgs)(const SETTINGS& s);
  // Runs the road; an empty text when it went through, else what went wrong.
  std::function<std::string(RoadRig&, const std::string& folder)> run;
  // The family letters whose libraries offer the road.
  std::string_view families = "ABD";
  // A further test on the model's row; null: none.
  bool (*rowOffered)(const ModelReader& record) = nullptr;
};

bool Always(const SETTINGS&) { return true; }
bool Rs232c(const SETTINGS& s) { return s.Head.interfaceType == tarnel::kInterfaceRs232c; }
std::vector<std::string> NoArgs(const SETTINGS&) { return {}; }
// The camera of the model, as the README's example starts it.
std::vector<std::string> CameraArgs(const SETTINGS&) { return {"--camera"}; }

std::string Outcome(const RoadRig& rig, const tarnel::Status& status) {
  if (!status) return "failed: " + rig.LastText();
  for (const auto& m : rig.messages.shown)
    if (m.kind == plat::MsgKind::Error) return "reported an error: " + m.text;
  return {};
}

// What family A's window hands the capture for the row's series: the
// thumbnail mark on the link and the reply to "VER".
void AsFamilyAWindowDoes(RoadRig& rig, tarnel::ImageCapture& capture) {
  if (rig.record.row.family[0] != 'A') return;
  const std::string series(tarnel::FieldText(rig.record.row.productName));
  rig.comm.SetThumbnailMark(tarnel::FamilyAThumbnailMark(tarnel::FamilyAModelRules(), series,
                                                         rig.settings.Head.imageSizeType));
  capture.SetVersionReply(
      tarnel::FamilyACaptureForm(tarnel::FamilyAModelRules(), series, "").versionReply);
}

// The capture with a thumbnail first (0 BMP, 2 JPEG): the thumbnail shown,
// the picture saved at the camera's size.
std::string RunCapture(RoadRig& rig, const std::string& folder, int thumbnailType) {
  PictureDialog dialog;
  tarnel::ImageCapture capture(rig.comm, rig.host, dialog, folder, rig.LinkType(),
                               rig.settings.Head.imageSizeType);
  capture.SetCommData(PictureToolCommData(rig));
  AsFamilyAWindowDoes(rig, capture);
  const std::string path = folder + "/capture.bmp";
  if (!capture.Start(path, tarnel::CaptureChoice{.thumbnailType = thumbnailType}))
    return "failed: " + rig.LastText();
  const auto [width, height] = BmpSize(tarnel::testing::ReadFile(path));
  static constexpr int kWidths[] = {640, 752, 800}, kHeights[] = {480, 480, 600};
  const int type = rig.settings.Head.imageSizeType;
  if (dialog.shown != 1) return "showed " + std::to_string(dialog.shown) + " thumbnails";
  if (width != kWidths[type] || height != kHeights[type])
    return "saved a " + std::to_string(width) + "x" + std::to_string(height) + " picture";
  return {};
}

std::string RunSound(RoadRig& rig) {
  FakeSoundDialog dialog;
  tarnel::SoundList list{};
  list[2] = {1, WavFile("road.wav", 20000), 20000, 0};
  tarnel::SoundDownload download(*rig.session, rig.settings, rig.launch, rig.host, dialog, list);
  download.SetCommData(SerialCommData(rig), rig.LinkType());
  return Outcome(rig, download.RunDownload(false, 2));
}

// The firmware strategy the library of the row's family plugs in: family
// B's command and file check; family D's rewrite runs without one.
void PlugFamilyStrategy(RoadRig& rig, tarnel::FirmwareRewrite& firmware) {
  if (rig.record.row.family[0] == 'B')
    firmware.SetStrategy(tarnel::FamilyBFirmwareStrategy(rig.settings));
}

// "Update scanner firmware" with the line the user confirmed: the reader's
// own, and at High Speed on RS-232C (which family B's rewrite ignores).
std::string RunFirmware(RoadRig& rig, const std::string& folder, int updateSpeed) {
  const std::string path = FirmwareFile(folder, tarnel::FieldText(rig.settings.Head.machineName));
  const tarnel::COMM_DATA data = SerialCommData(rig);
  tarnel::PORT_CONFIG line;
  tarnel::FillCommParams(&line, data, rig.LinkType());
  line.port = data.port;
  // The window opens the port for the command (a Bluetooth port stays open).
  if (!rig.comm.OpenPersistentPort(data.port)) return "the port did not open";
  tarnel::FirmwareRewrite firmware(*rig.session, rig.settings, rig.launch, rig.state, rig.host);
  PlugFamilyStrategy(rig, firmware);
  const tarnel::Status status = firmware.UpdateScannerFirmware(path, line, updateSpeed);
  rig.comm.Disconnect();
  return Outcome(rig, status);
}

// The online start as the window runs it: on the port the window keeps
// open, the reader found, identified and its row taken.
std::string GoOnline(RoadRig& rig) {
  if (!rig.comm.OpenPersistentPort(rig.program.PortPath())) return "the port did not open";
  tarnel::ReaderIdentification identification(
      *rig.session, rig.launch, rig.state, rig.host,
      tarnel::ModelSource::FromFolder(plat::ProgramFolder(), tarnel::ProfileOfLetter),
      rig.record.row.family[0]);
  const tarnel::IdentifyOutcome online = identification.StartOnline();
  if (rig.comm.IsPortOpen()) rig.comm.Close();
  if (!online.status) return "did not go online: " + rig.LastText();
  if (launch::Str(online.reader.row.modelName) != launch::Str(rig.record.row.modelName))
    return "went online as " + launch::Str(online.reader.row.modelName);
  return {};
}

// Family A's definitions name no machine, so its firmware files match none.
bool NamesItsMachine(const SETTINGS& s) { return s.Head.machineName[0] != 0; }

// Family A's firmware knows its commands and files by series.
std::string SeriesOf(const ModelReader& record) {
  return std::string(tarnel::FieldText(record.row.productName));
}
std::string VersionOf(const ModelReader& record) {
  return std::string(tarnel::FieldText(record.row.paramVersion));
}
constexpr std::string_view kFileSecondText = "1.30";

bool FamilyAFirmwareOffered(const ModelReader& record, int updateSpeed) {
  const int link = record.settings->Head.interfaceType;
  return !tarnel::FamilyARewriteCommand(SeriesOf(record), link, updateSpeed).text.empty() &&
         tarnel::FamilyAExpectedModelField(SeriesOf(record), link, VersionOf(record),
                                           kFileSecondText);
}

// "Update scanner firmware" as TarnelA runs it: the series' command and file,
// the unit's model check first; the file carries the model field the series
// expects on the link.
std::string RunFamilyAFirmware(RoadRig& rig, const std::string& folder, int updateSpeed) {
  const std::optional<std::string> field = tarnel::FamilyAExpectedModelField(
      SeriesOf(rig.record), rig.LinkType(), VersionOf(rig.record), kFileSecondText);
  if (!field) return "no file fits the model";
  const auto header = tarnel::MakeFirmwareHeader(*field, kFileSecondText);
  std::string bytes(header.begin(), header.end());
  for (size_t i = 0; i < 20000; ++i) bytes.push_back(static_cast<char>((i * 131) >> 3));
  const std::string path = folder + "/family_a.syq";
  std::ofstream(path, std::ios::binary) << bytes;

  const tarnel::COMM_DATA data = SerialCommData(rig);
  tarnel::PORT_CONFIG line;
  tarnel::FillCommParams(&line, data, rig.LinkType());
  line.port = data.port;
  tarnel::SettingsTransfer transfer(
      *rig.session, rig.settings, rig.launch, rig.state, rig.host,
      tarnel::ModelSource::FromFolder(plat::ProgramFolder(), tarnel::ProfileOfLetter));
  tarnel::AssemblyCheck check(*rig.session, transfer, rig.host,
                              [&folder](std::span<const uint8_t>) { return folder + "/kept.dat"; });
  tarnel::FirmwareRewrite firmware(*rig.session, rig.settings, rig.launch, rig.state, rig.host);
  firmware.SetStrategy(tarnel::FamilyAFirmwareStrategy(
      [&rig] { return SeriesOf(rig.record); }, [&rig] { return VersionOf(rig.record); },
      [&check](const tarnel::PORT_CONFIG& l, bool* converted) {
        return check.CheckModelBeforeRewrite(l, converted);
      }));
  const tarnel::Status status = firmware.UpdateScannerFirmware(path, line, updateSpeed);
  if (rig.comm.IsPortOpen()) rig.comm.Close();
  return Outcome(rig, status);
}

const Road kRoads[] = {
    {"Firmware", NamesItsMachine, NoArgs,
     [](RoadRig& rig, const std::string& folder) { return RunFirmware(rig, folder, 0); }},
    {"FirmwareHighSpeed", [](const SETTINGS& s) { return NamesItsMachine(s) && Rs232c(s); }, NoArgs,
     [](RoadRig& rig, const std::string& folder) { return RunFirmware(rig, folder, 1); }},
    {"NewFirmware", NamesItsMachine,
     [](const SETTINGS&) { return std::vector<std::string>{"--no-firmware"}; },
     [](RoadRig& rig, const std::string& folder) {
       const std::string path =
           FirmwareFile(folder, tarnel::FieldText(rig.settings.Head.machineName));
       if (!rig.comm.OpenPersistentPort(rig.program.PortPath())) return std::string("no port");
       tarnel::FirmwareRewrite firmware(*rig.session, rig.settings, rig.launch, rig.state,
                                        rig.host);
       PlugFamilyStrategy(rig, firmware);
       if (!firmware.CheckFileForModel(path)) return "refused its own file: " + rig.LastText();
       const tarnel::Status status = firmware.WriteNewFirmware(path);
       rig.comm.Disconnect();
       return Outcome(rig, status);
     }},
    {"FamilyAFirmware", Always, NoArgs,
     [](RoadRig& rig, const std::string& folder) { return RunFamilyAFirmware(rig, folder, 0); },
     "A", [](const ModelReader& r) { return FamilyAFirmwareOffered(r, 0); }},
    {"FamilyAFirmwareHighSpeed", Rs232c, NoArgs,
     [](RoadRig& rig, const std::string& folder) { return RunFamilyAFirmware(rig, folder, 1); },
     "A", [](const ModelReader& r) { return FamilyAFirmwareOffered(r, 1); }},
    {"SoundRs232c", [](const SETTINGS& s) { return s.SoundDL.availMode != 0 && Rs232c(s); }, NoArgs,
     [](RoadRig& rig, const std::string&) { return RunSound(rig); }},
    {"SoundUsbCom",
     [](const SETTINGS& s) {
       return s.SoundDL.availMode != 0 && s.Head.interfaceType == tarnel::kInterfaceUsb;
     },
     NoArgs, [](RoadRig& rig, const std::string&) { return RunSound(rig); }},
    // A Bluetooth reader in its charger: online through the charger, then
    // the charger's own commands.
    {"ChargerOnline",
     [](const SETTINGS& s) { return s.Head.interfaceType == tarnel::kInterfaceBluetooth; },
     [](const SETTINGS&) { return std::vector<std::string>{"--charger"}; },
     [](RoadRig& rig, const std::string&) {
       if (std::string online = GoOnline(rig); !online.empty()) return online;
       tarnel::ChargerCommands charger(*rig.session, rig.settings, rig.launch, rig.state, rig.host);
       const tarnel::Status status = charger.OnChargerInformation();
       rig.comm.Disconnect();
       return Outcome(rig, status);
     },
     "D"},
    // What the reader holds is the model's default image: read back, it
    // gives the defaults the pages show.
    {"ReadBack", Always, NoArgs,
     [](RoadRig& rig, const std::string&) -> std::string {
       if (!rig.comm.OpenPersistentPort(rig.program.PortPath())) return "the port did not open";
       std::vector<uint8_t> image(rig.session->Timings().imageBytes, 0);
       tarnel::ReaderIdentity identity;
       tarnel::Status status = rig.session->ConnectToReader(image, &identity, nullptr, true, false);
       if (status) status = rig.session->ReadParamBlock(image);
       rig.session->CloseReaderLink();
       rig.comm.Disconnect();
       if (!status) return "no parameter image read";
       if (image != rig.record.image) return "read back an image other than the model's defaults";
       return {};
     }},
    {"ImageCapture", [](const SETTINGS& s) { return s.ImgCapture.availMode != 0; }, CameraArgs,
     [](RoadRig& rig, const std::string& folder) { return RunCapture(rig, folder, 0); }},
    // Family B's menu offers the capture for every model; its VGA camera
    // marks a JPEG thumbnail "41X_T", which the dialog must know.
    {"FamilyBImageCapture", Always, CameraArgs,
     [](RoadRig& rig, const std::string& folder) { return RunCapture(rig, folder, 2); }, "B"},
    // Family A's camera marks a JPEG thumbnail by its series, which the
    // window hands the link as the model is applied.
    {"FamilyAImageCapture", Always, CameraArgs,
     [](RoadRig& rig, const std::string& folder) { return RunCapture(rig, folder, 2); }, "A"},
    {"ScanTest", [](const SETTINGS& s) { return s.DcdTestMode.availTestMode != 0; }, CameraArgs,
     [](RoadRig& rig, const std::string& folder) -> std::string {
       PictureDialog dialog;
       tarnel::ScanTest test(rig.comm, rig.host, dialog, folder, rig.LinkType(),
                             rig.settings.Head.imageSizeType,
                             rig.settings.DcdTestMode.availArea == 1);
       test.SetCommData(PictureToolCommData(rig));
       // Family A's window hands the test its series' mark.
       if (rig.record.row.family[0] == 'A')
         test.SetVgaPictureMark(tarnel::FamilyAScanTestMark(
             tarnel::FamilyAModelRules(), tarnel::FieldText(rig.record.row.productName),
             rig.settings.Head.imageSizeType));
       if (!test.Start()) return "failed: " + rig.LastText();
       if (dialog.shown == 0 || test.Data().result != 1) return "showed no test picture";
       return {};
     }},
};

struct Trial {
  std::string model;
  const Road* road;
};

void PrintTo(const Trial& trial, std::ostream* out) {
  *out << trial.model << " " << trial.road->name;
}

std::vector<Trial> OfferedRoads() {
  std::vector<Trial> trials;
  for (const std::string& model : SampleModels()) {
    ModelReader record;
    if (!LoadModelRecord(model, record)) continue;
    for (const Road& road : kRoads)
      if (road.offered(*record.settings) &&
          road.families.find(record.row.family[0]) != std::string_view::npos &&
          (!road.rowOffered || road.rowOffered(record)))
        trials.push_back({model, &road});
  }
  return trials;
}

class ReaderRoad : public ::testing::TestWithParam<Trial> {};

TEST_P(ReaderRoad, GoesThroughAgainstTheSimulatedReader) {
  const Trial& trial = GetParam();
  ModelReader record;
  ASSERT_TRUE(LoadModelRecord(trial.model, record));
  RoadRig rig(trial.model, trial.road->programArgs(*record.settings));
  ASSERT_TRUE(rig.Ready()) << "reader_sim_full did not start for " << trial.model;
  tarnel::testing::TempFolder folder;
  EXPECT_EQ(trial.road->run(rig, folder), "");
  EXPECT_FALSE(rig.comm.IsPortOpen()) << "the command leaves the port closed";
}

INSTANTIATE_TEST_SUITE_P(SampleModels, ReaderRoad, ::testing::ValuesIn(OfferedRoads()),
                         [](const ::testing::TestParamInfo<Trial>& info) {
                           return info.param.model + "_" + info.param.road->name;
                         });

// A road no sample model offers would drop out of the table unseen.
TEST(ReaderRoads, EveryRoadHasASampleModel) {
  const std::vector<Trial> trials = OfferedRoads();
  for (const Road& road : kRoads)
    EXPECT_TRUE(std::any_of(trials.begin(), trials.end(), [&](const Trial& t) {
      return t.road == &road;
    })) << road.name;
}

// Family B's scan test and sound download as TarnelB runs them, against
// the family-B reader, on samples whose definitions leave them off the
// menu (no family-B sample offers them on a wired link).
TEST(FamilyBTools, ScanTestAndSoundGoThroughAgainstTheSimulatedReader) {
  struct Case {
    const char* model;
    bool scanTest;  // else the sound download
  } cases[] = {{"SQB12U07", true}, {"SQB16B07", true}, {"SQB12U07", false}, {"SQB10R07", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + (c.scanTest ? " scan test" : " sound"));
    RoadRig rig(c.model,
                c.scanTest ? std::vector<std::string>{"--camera"} : std::vector<std::string>{});
    ASSERT_TRUE(rig.Ready());
    if (c.scanTest) {
      PictureDialog dialog;
      tarnel::testing::TempFolder folder;
      tarnel::ScanTest test(rig.comm, rig.host, dialog, folder, rig.LinkType(),
                            rig.settings.Head.imageSizeType, false);
      test.SetCommData(PictureToolCommData(rig));
      EXPECT_TRUE(test.Start()) << rig.LastText();
      EXPECT_EQ(dialog.shown, 2);
      EXPECT_EQ(test.Data().result, 1);
    } else {
      EXPECT_EQ(RunSound(rig), "");
    }
    EXPECT_FALSE(rig.comm.IsPortOpen());
  }
}

// A VGA camera against a WVGA model: its pictures are refused, and the
// target keeps what it held.
TEST(ImageCaptureRoad, APictureOfAnotherCamerasSizeIsRefused) {
  RoadRig rig("NVR41R08", {"--camera=0"});
  ASSERT_TRUE(rig.Ready());
  ASSERT_EQ(rig.settings.Head.imageSizeType, 1);
  tarnel::testing::TempFolder folder;
  const std::string path = folder.Path() + "/kept.bmp";
  std::ofstream(path, std::ios::binary) << "earlier picture";
  PictureDialog dialog;
  tarnel::ImageCapture capture(rig.comm, rig.host, dialog, folder, rig.LinkType(), 1);
  capture.SetCommData(PictureToolCommData(rig));
  EXPECT_FALSE(capture.Start(path, tarnel::CaptureChoice{}));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{tarnel::ids::kToolPictureSizeMismatch});
  EXPECT_NE(rig.LastText().find("80 x 60"), std::string::npos) << rig.LastText();
  EXPECT_NE(rig.LastText().find("752 x 480"), std::string::npos) << rig.LastText();
  EXPECT_EQ(tarnel::testing::ReadFile(path), "earlier picture");
  EXPECT_TRUE(dialog.captured.empty());
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

// What arrives on `fd` until it holds `until` or `ms` pass.
std::string ReadFor(int fd, int ms, std::string_view until = {}) {
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < deadline &&
         (until.empty() || got.find(until) == std::string::npos)) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

// True once the program's device has ended `count` more ticks (each one a
// look at who holds its port) than when asked.
bool TicksPass(SimProgram& program, int64_t count) {
  const int64_t from = program.DeviceTicks(kDeviceWaitMs);
  if (from < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeviceWaitMs);
  while (program.DeviceTicks(kDeviceWaitMs) < from + count) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The user switches a reader without firmware on once the tool waits for its
// loader: nothing comes before a tool holds the port at the loader's line.
// The loader looks at its port with no tool on it, then with a tool holding
// it at another line, before the test reads (two ticks: a tick under way
// when asked may have looked before).
TEST(ReaderWithoutFirmware, PromptsOnceTheToolWaitsAtItsLine) {
  SimProgram program;
  ASSERT_TRUE(program.Start(ReaderSimFullPath(), {"--model", "NVR41R08", "--no-firmware"}, true));
  ASSERT_TRUE(TicksPass(program, 2));
  const int fd = ::open(program.PortPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ioctl(fd, TIOCEXCL), 0);
  ASSERT_TRUE(TicksPass(program, 2));
  EXPECT_EQ(ReadFor(fd, 200), "") << "the loader spoke before the tool listened";
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::cfmakeraw(&t);
  ::cfsetspeed(&t, B115200);
  ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);
  EXPECT_EQ(ReadFor(fd, kDeviceWaitMs, "NO SYSTEM PROGRAM !\r").rfind("NO SYSTEM PROGRAM !\r", 0),
            0u);
  ::ioctl(fd, TIOCNXCL);
  ::close(fd);
}

// A tool that clears its input while the greeting is on the way misses it;
// unanswered, the loader is switched off and on and greets again.
TEST(ReaderWithoutFirmware, GreetsAgainWhenTheToolMissedTheGreeting) {
  SimProgram program;
  ASSERT_TRUE(program.Start(ReaderSimFullPath(), {"--model", "NVR41R08", "--no-firmware"}));
  const int fd = ::open(program.PortPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ioctl(fd, TIOCEXCL), 0);
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::cfmakeraw(&t);
  ::cfsetspeed(&t, B115200);
  ASSERT_EQ(::tcsetattr(fd, TCSANOW, &t), 0);
  ASSERT_NE(ReadFor(fd, kDeviceWaitMs, "DOWNLOAD START").find("NO SYSTEM PROGRAM !"),
            std::string::npos);
  ::tcflush(fd, TCIFLUSH);
  EXPECT_NE(ReadFor(fd, kDeviceWaitMs, "NO SYSTEM PROGRAM !").find("NO SYSTEM PROGRAM !"),
            std::string::npos);
  ::ioctl(fd, TIOCNXCL);
  ::close(fd);
}

}  // namespace
}  // namespace sim
