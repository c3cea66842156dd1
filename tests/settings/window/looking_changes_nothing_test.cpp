// Looking at a page changes nothing. For every sample model: a round of
// seeded random changes on every page, then an interface item chosen (the
// starting one, after an item of the other kind: the reader's interface and
// the adapter's are two choices) and the settings saved. Then, for each interface item in
// turn: that item chosen, every page that is no interface item shown in
// tree order, the starting item chosen again and the settings saved once
// more: the file is the first one, byte for byte. Showing an interface
// item chooses it (that is what its tree item is for), so those pages are
// not part of the look.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/settings/window/random_round.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::Chooses;
using testing::FileText;
using testing::FirstDifference;
using testing::InterfaceItems;
using testing::PagesOf;
using testing::SampleCase;

class LookingChangesNothing : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam());
    rig.choice = SendChoice{true, true};
    // One name in two folders: the file holds its own name.
    const std::string data = rig.folder.DataFolder();
    for (const char* folder : {"/before", "/after"}) {
      std::filesystem::create_directories(data + folder);
      files_.push_back(data + folder + "/look.dat");
      files_.push_back(data + folder + "/look.adf");
    }
  }
  void TearDown() override { sample_.reset(); }

  std::string Case() const {
    return GetParam().model + " (" + testing::LanguageName(GetParam()) + ")";
  }
  bool Show(CPrjTarnelDlg& w, int page) { return round_.Show(w, page); }
  std::string Name(CPrjTarnelDlg& w, int page) const { return round_.Name(w, page); }
  // Save As into the first or the second pair of files.
  bool Save(CPrjTarnelDlg& w, int pair) {
    return round_.SaveAs(w, files_[2 * pair], files_[2 * pair + 1]);
  }

  // A fresh window with round `round` of random changes on every page;
  // its interface items.
  std::vector<int> ChangedWindow(int round) {
    const std::optional<int> end = rig.Start(GetParam().model);
    EXPECT_FALSE(end.has_value()) << Case() << " ended with " << end.value_or(0) << " "
                                  << round_.Said();
    if (end) return {};
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    round_.Begin(GetParam().model + GetParam().language + std::to_string(round));
    // The defaults saved first: the round must change what is saved, or
    // there is little for a look to lose.
    if (!Save(w, 1)) return {};
    defaults_ = FileText(files_[2]);
    if (!round_.ChangeEveryPage(w)) return {};
    return HasFailure() ? std::vector<int>{} : InterfaceItems(w);
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  testing::RandomRound round_{rig, Case()};
  std::vector<std::string> files_;
  std::string defaults_;
  int looks_ = 0;
};

// Each interface item the starting one in turn, each in a window of its
// own round of changes (a look that changed something under one start
// would otherwise be saved as the next start's own).
TEST_P(LookingChangesNothing, ShowingEveryPageUnderEveryInterfaceKeepsTheFile) {
  size_t count = 1;
  for (size_t round = 0; round < count; ++round) {
    const std::vector<int> items = ChangedWindow(static_cast<int>(round));
    ASSERT_FALSE(items.empty()) << Case();
    if (round == 0) count = items.size();
    CPrjTarnelDlg& w = *rig.window;
    const std::vector<int> starting = testing::ItemsChoosing(w, items, items[round % items.size()]);
    for (int item : starting) ASSERT_TRUE(Show(w, item));
    ASSERT_TRUE(Save(w, 0));
    std::string before = FileText(files_[0]), adfBefore = FileText(files_[1]);
    ASSERT_FALSE(before.empty()) << Case();
    EXPECT_NE(before, defaults_) << Case() << ": the random changes changed nothing saved";
    for (int item : items) {
      const std::string where = Case() + ", starting on " + Name(w, starting.back()) +
                                ", every page shown under " + Name(w, item);
      ASSERT_TRUE(Show(w, item));
      for (int page : PagesOf(w))
        if (!Chooses(w, page)) {
          ASSERT_TRUE(Show(w, page)) << where;
          ++looks_;
        }
      for (int again : starting) ASSERT_TRUE(Show(w, again)) << where;
      ASSERT_TRUE(Save(w, 1));
      const std::string after = FileText(files_[2]), adfAfter = FileText(files_[3]);
      EXPECT_TRUE(before == after)
          << where << ": the saved file changed, first at " << FirstDifference(before, after);
      EXPECT_TRUE(adfBefore == adfAfter) << where << ": the saved script changed";
      // Each look's own change, not the ones before it.
      before = after;
      adfBefore = adfAfter;
    }
  }
  RecordProperty("looks", looks_);
  RecordProperty("rounds", static_cast<int>(count));
}

INSTANTIATE_TEST_SUITE_P(Samples, LookingChangesNothing,
                         ::testing::ValuesIn(testing::EverySampleCase()), testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
