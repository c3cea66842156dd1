// A saved file reopens as itself, and the reader gives back what was sent.
// For every sample model, in English and in Japanese: rounds of seeded
// random changes on every page of a window online on the model's simulated
// reader (controls turned off again after what they govern was set,
// strings emptied), each round ending on another interface item, then Save
// As. "Update set data", "Load set data" and Save As again: the same file.
// The first file opened in a fresh window and saved again: the same file.
// Both compare the setting file and the script file byte for byte, the
// keys beside the data included (only the day saved is left out).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/page_set.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/guard_answers.h"
#include "tests/settings/window/random_round.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::FileText;

constexpr int kOpen = 32773, kUpdateSetData = 32785, kLoadSetData = 32819;

// The rounds of a model, shared out among kReopenParts cases (case k takes rounds
// k, k + kReopenParts, ...) so that each stays short.
constexpr int kRounds = 24;
constexpr int kReopenParts = 3;

class SavedFileReopens : public ::testing::TestWithParam<testing::SamplePart> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam().sample);
    rig.env.clock = &clock;
    rig.choice = SendChoice{true, true};
    // One name in three folders: the file holds its own name.
    const std::string data = rig.folder.DataFolder();
    for (const char* folder : {"/saved", "/read", "/opened"}) {
      std::filesystem::create_directories(data + folder);
      files_.push_back({data + folder + "/reopen.dat", data + folder + "/reopen.adf"});
    }
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), GetParam().sample.model, model, error))
        << error;
    // The line is not what this test is about: the reader answers on any.
    reader.AcceptAnyLine();
    ASSERT_TRUE(reader.StartDevice());
    reader.WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
    // The reader's dialogs: the Bluetooth connection goes ahead; through the
    // charger the send does not pass the settings on.
    readerDialogs.setInterval(10);
    QObject::connect(&readerDialogs, &QTimer::timeout, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (auto* bluetooth = qobject_cast<CDlgBtConnect*>(dialog)) bluetooth->accept();
      if (auto* menu = qobject_cast<CDlgCradleReflectMenu*>(dialog)) menu->reject();
    });
    readerDialogs.start();
  }
  void TearDown() override {
    sample_.reset();
    reader.StopDevice();
  }

  std::string Case() const {
    return GetParam().sample.model + " (" + testing::LanguageName(GetParam().sample) + ")";
  }

  // A window started on the reader (or offline), its pages released; nullptr
  // (with a failure) where it did not start.
  CPrjTarnelDlg* Start(bool online) {
    const std::optional<int> end =
        rig.Start(GetParam().sample.model, online ? reader.PortPath() : std::string());
    EXPECT_FALSE(end.has_value()) << Case() << " ended with " << end.value_or(0) << " "
                                  << round_.Said();
    if (end) return nullptr;
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    return &w;
  }

  // A command that ends by saying `done`; false (with a failure) otherwise.
  bool Command(CPrjTarnelDlg& w, int command, int done, const std::string& road) {
    rig.messages.shown.clear();
    w.RunCommand(command);
    const std::vector<std::string> texts = rig.Texts();
    const bool did = std::find(texts.begin(), texts.end(), LoadResString(done)) != texts.end();
    EXPECT_TRUE(did) << road << " " << round_.Said();
    return did;
  }

  // The pages of the read steps (those the window shows, and where they
  // choose an interface item, only of `chosen`) whose click the user had
  // chosen, each page shown in turn, then `chosen` chosen again.
  std::vector<const testing::ReadStep*> StepsChosen(CPrjTarnelDlg& w,
                                                    const std::vector<int>& chosen) {
    std::vector<const testing::ReadStep*> steps;
    for (const testing::ReadStep& step : testing::ReadSteps()) {
      const int page = w.Pages().Number(step.page);
      if (!w.HasPage(page) || !testing::ItemOf(w, page) ||
          (testing::Chooses(w, page) &&
           std::find(chosen.begin(), chosen.end(), page) == chosen.end()) ||
          !round_.Show(w, page))
        continue;
      if (w.CurrentPage()->Checked(step.click)) steps.push_back(&step);
    }
    for (int item : chosen) round_.Show(w, item);
    return steps;
  }

  // After "Load set data", what the screen tells the user to do where the
  // user had chosen it: the step's radio clicked again on its page.
  void FollowReadSteps(CPrjTarnelDlg& w, const std::vector<const testing::ReadStep*>& steps,
                       const std::vector<int>& chosen) {
    for (const testing::ReadStep* step : steps) {
      if (!round_.Show(w, w.Pages().Number(step->page))) continue;
      FramePage& page = *w.CurrentPage();
      if (step->note && !(page.Control(step->note) && page.Control(step->note)->isVisible()))
        continue;
      if (page.Checked(step->whileChecked))
        if (QAbstractButton* b = page.Button(step->click)) b->click();
    }
    for (int item : chosen) round_.Show(w, item);
  }

  // The files saved into the pair `to` are those saved into the first.
  void ExpectSameFiles(int to, const std::string& road) {
    const std::string dat = FileText(files_[0].dat), back = FileText(files_[to].dat);
    EXPECT_FALSE(dat.empty()) << road << ": nothing saved";
    EXPECT_TRUE(dat == back) << road << ": the setting file changed, "
                             << testing::Differences(dat, back);
    const std::string adf = FileText(files_[0].adf), adfBack = FileText(files_[to].adf);
    EXPECT_TRUE(adf == adfBack) << road << ": the script file changed, "
                                << testing::Differences(adf, adfBack);
  }

  struct Files {
    std::string dat, adf;
  };

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  QTimer readerDialogs;
  testing::RandomRound round_{rig, Case()};
  std::vector<Files> files_;  // saved, read back, opened
};

TEST_P(SavedFileReopens, SaveOpenSaveAndSendReadSaveGiveTheSameFiles) {
  int rounds = 0;
  for (int round = GetParam().part; round < kRounds; round += kReopenParts, ++rounds) {
    CPrjTarnelDlg* w = Start(true);
    ASSERT_NE(w, nullptr);
    round_.Begin(GetParam().sample.model + GetParam().sample.language + "reopen" +
                 std::to_string(round));
    ASSERT_TRUE(round_.ChangeEveryPage(*w)) << Case();
    // Each round saves under another interface item.
    const std::vector<int> items = testing::InterfaceItems(*w);
    const int end = items[static_cast<size_t>(round) % items.size()];
    const std::vector<int> chosen = testing::ItemsChoosing(*w, items, end);
    for (int item : chosen) ASSERT_TRUE(round_.Show(*w, item));
    const std::vector<const testing::ReadStep*> steps = StepsChosen(*w, chosen);
    const std::string where =
        Case() + ", round " + std::to_string(round) + ", saved under " + round_.Name(*w, end);
    ASSERT_TRUE(round_.SaveAs(*w, files_[0].dat, files_[0].adf)) << where;

    ASSERT_TRUE(Command(*w, kUpdateSetData, ids::kUpdateCompleted, where + ", Update set data"));
    ASSERT_TRUE(Command(*w, kLoadSetData, ids::kCompleted, where + ", Load set data"));
    FollowReadSteps(*w, steps, chosen);
    ASSERT_TRUE(round_.SaveAs(*w, files_[1].dat, files_[1].adf)) << where;
    ExpectSameFiles(1, where + ", then sent, read and saved");

    w = Start(false);
    ASSERT_NE(w, nullptr);
    rig.chosenFiles = {files_[0].dat, files_[0].adf};
    ASSERT_TRUE(Command(*w, kOpen, ids::kCompleted, where + ", then opened"));
    ASSERT_TRUE(round_.SaveAs(*w, files_[2].dat, files_[2].adf)) << where;
    ExpectSameFiles(2, where + ", then opened in a fresh window and saved");
  }
  RecordProperty("rounds", rounds);
}

INSTANTIATE_TEST_SUITE_P(Samples, SavedFileReopens,
                         ::testing::ValuesIn(testing::SampleParts(testing::EverySampleCase(),
                                                                  kReopenParts)),
                         testing::SamplePartName);

}  // namespace
}  // namespace tarnel
