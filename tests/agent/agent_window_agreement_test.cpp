// One file, one block, one verdict: for every sample model, the agent's
// write and the window's Open then "Update set data" of the same file leave
// the same image on the model's simulated reader, and a file the window's
// Open refuses the agent refuses as made for another model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "agent/agent.h"
#include "agent/agent_codes.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "settings/window/library_globals.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/image_differences.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace voskel::testing {
namespace {

using tarnel::testing::SampleCase;

constexpr int kOpen = 32773;
constexpr int kUpdateSetData = 32785;
constexpr uint8_t kLost = 0xAA;  // what a reader holds before a write

// What one road did with a file: taken or not, and the reader's image after.
struct Outcome {
  bool taken = false;
  std::string told;  // the window's last message, or the agent's code
  std::vector<uint8_t> image;
};

class AgentAndWindow : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam());
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), Model(), model_, error)) << error;
    for (sim::PtyReader* r : {&windowReader_, &agentReader_}) {
      if (model_.settings->Head.interfaceType != tarnel::kInterfaceRs232c) r->AcceptAnyLine();
      r->WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(model_, d), 0; });
      ASSERT_TRUE(r->StartDevice());
    }
    // The dialogs a start and a send show on the way: the Bluetooth
    // connection and the charger's reflect menu, taken as they come.
    dialogs_.setInterval(10);
    QObject::connect(&dialogs_, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* bt = qobject_cast<tarnel::CDlgBtConnect*>(modal)) bt->accept();
      if (auto* menu = qobject_cast<tarnel::CDlgCradleReflectMenu*>(modal)) menu->accept();
    });
    dialogs_.start();
    rig.env.clock = &clock_;
    rig.choice = tarnel::SendChoice{true, false};
    const std::optional<int> end = rig.Start(Model(), windowReader_.PortPath());
    ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());

    AgentConfig config;
    config.ports[3] = agentReader_.PortPath();
    agent_ = std::make_unique<Agent>(
        config,
        Agent::Places{rig.folder.Path(), Path("usb"), rig.folder.Path(), rig.folder.DataFolder()},
        nullptr);
    SetCommIF(agent_->State(), 1);
    SetLineConfiguration(agent_->State(), "38400", "8", "1", "NONE");
  }
  void TearDown() override {
    rig.window.reset();
    windowReader_.StopDevice();
    agentReader_.StopDevice();
    sample_.reset();
  }

  const std::string& Model() const { return GetParam().model; }
  std::string Path(const std::string& name) const { return rig.folder.DataFolder() + "/" + name; }
  std::string DefaultFile(const std::string& model) const {
    return rig.folder.Path() + "/DefaultFiles/" + model + ".dat";
  }
  size_t UsedBytes() const { return static_cast<size_t>(model_.lineCount) * 16; }

  static std::vector<uint8_t> Take(sim::PtyReader& reader) {
    return reader.WithDevice([](sim::ReaderDevice& d) {
      std::vector<uint8_t> held = d.image;
      std::fill(d.image.begin(), d.image.end(), kLost);
      return held;
    });
  }

  // The window's Open of `file`, then "Update set data" when it opened.
  Outcome ThroughWindow(const std::string& file) {
    Outcome o;
    Take(windowReader_);
    rig.messages.shown.clear();
    rig.chosenFiles = {file};
    rig.window->RunCommand(kOpen);
    rig.chosenFiles.clear();
    const std::vector<std::string> opened = rig.Texts();
    o.taken = !opened.empty() && opened.back() == tarnel::LoadResString(tarnel::ids::kCompleted);
    o.told = opened.empty() ? std::string() : opened.back();
    if (o.taken) {
      rig.messages.shown.clear();
      rig.window->RunCommand(kUpdateSetData);
      const std::vector<std::string> sent = rig.Texts();
      EXPECT_NE(std::find(sent.begin(), sent.end(), "Update completed."), sent.end())
          << ::testing::PrintToString(sent);
    }
    o.image = Take(windowReader_);
    return o;
  }

  Outcome ThroughAgent(const std::string& file, int* code) {
    Outcome o;
    Take(agentReader_);
    *code = agent_->UpdateScannerConfiguration(file);
    o.taken = *code == kOk;
    o.told = std::to_string(*code);
    o.image = Take(agentReader_);
    return o;
  }

  // Both roads with `file`: the same verdict, the same image on the reader.
  void ExpectOneVerdict(const std::string& file, bool ownModel) {
    SCOPED_TRACE(file);
    const Outcome window = ThroughWindow(file);
    int code = -1;
    const Outcome agent = ThroughAgent(file, &code);
    const std::vector<uint8_t> untouched(window.image.size(), kLost);
    if (!window.taken) {
      EXPECT_NE(code, kOk) << "the window said " << window.told;
      if (!ownModel) {
        EXPECT_EQ(code, kConfigOtherModel) << "the window said " << window.told;
      }
      EXPECT_TRUE(agent.image == untouched) << "the agent wrote to the reader";
      EXPECT_TRUE(window.image == untouched) << "the window wrote to the reader";
      return;
    }
    ASSERT_EQ(code, kOk);
    const auto used = [&](const std::vector<uint8_t>& image) {
      return std::vector<uint8_t>(image.begin(), image.begin() + UsedBytes());
    };
    EXPECT_EQ(tarnel::testing::ImageDifferences(used(agent.image), used(window.image)), "");
  }

  tarnel::testing::WindowRig rig;
  sim::ModelReader model_;

 private:
  std::optional<tarnel::testing::SampleWindow> sample_;
  sim::PtyReader windowReader_, agentReader_;
  sim::PacedClock clock_{windowReader_};
  QTimer dialogs_;
  std::unique_ptr<Agent> agent_;
};

// The model's default file, and a copy with bytes of its Data lines changed
// at random (seeded by the model's name) that the window opens; a changed
// copy the window refuses on the way is refused by the agent too.
TEST_P(AgentAndWindow, TheModelsOwnFilesSendOneBlock) {
  ExpectOneVerdict(DefaultFile(Model()), true);

  uint32_t seed = 2166136261u;
  for (unsigned char ch : Model()) seed = (seed ^ ch) * 16777619u;
  std::mt19937 random(seed);
  const std::string defaults = tarnel::testing::ReadFile(DefaultFile(Model()));
  const std::string changed = Path("changed.dat");
  constexpr int kTries = 40, kChangedBytes = 16;
  bool opened = false, refusedSeen = false;
  for (int attempt = 0; attempt < kTries && !opened; ++attempt) {
    std::string text = defaults;
    std::uniform_int_distribution<int> line(1, model_.lineCount), byte(0, 15), bits(1, 255);
    for (int n = 0; n < kChangedBytes; ++n) {
      const std::string key = "\nData" + std::to_string(line(random)) + "=";
      const size_t at = text.find(key);
      ASSERT_NE(at, std::string::npos) << key;
      const size_t digit = at + key.size() + 2 * static_cast<size_t>(byte(random));
      const int value = std::stoi(text.substr(digit, 2), nullptr, 16) ^ bits(random);
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", value);
      text.replace(digit, 2, hex);
    }
    ASSERT_TRUE(plat::WriteFileAtomically(changed, text));
    rig.messages.shown.clear();
    rig.chosenFiles = {changed};
    rig.window->RunCommand(kOpen);
    const std::vector<std::string> told = rig.Texts();
    opened = !told.empty() && told.back() == tarnel::LoadResString(tarnel::ids::kCompleted);
    if (!opened && !refusedSeen) {
      refusedSeen = true;
      ExpectOneVerdict(changed, true);
    }
  }
  ASSERT_TRUE(opened) << "no changed copy of " << kTries << " opened in the window";
  ExpectOneVerdict(changed, true);
}

// Every other sample model's default file on this model's reader: what the
// window's Open refuses the agent refuses as made for another model (an
// older file of the same model opens on both roads and sends one block).
TEST_P(AgentAndWindow, OtherModelsFilesGetTheWindowsVerdict) {
  // Each model's default files as the build writes them.
  const std::string shipped = Path("shipped");
  ASSERT_TRUE(plat::MakeFolders(shipped));
  for (const SampleCase& other : tarnel::testing::EverySampleInEnglish()) {
    if (other.model == Model()) continue;
    const tarnel::DefaultFilesResult written = tarnel::WriteRowDefaultFiles(
        tarnel::ModelRowOf(tarnel::testing::RowOf(rig.folder.Path(), other.model)),
        plat::IniDocument::Load(rig.folder.Path() + "/ini/" + other.model + ".ini"), shipped);
    ASSERT_TRUE(written.ok) << other.model << ": " << written.error;
    ExpectOneVerdict(shipped + "/" + other.model + ".dat", false);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySample, AgentAndWindow,
                         ::testing::ValuesIn(tarnel::testing::EverySampleInEnglish()),
                         tarnel::testing::SampleCaseName);

}  // namespace
}  // namespace voskel::testing
