// Pages are built when first shown; until then the record is what they hold,
// and every command that runs over pages reaches the unbuilt ones through it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTreeWidget>

#include "settings/core/checks/symbology_use.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/program_folder.h"

namespace tarnel {
namespace {

constexpr int kInterleaved = 19, kCode93 = 21;

class PageBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
    Library().launch = testing::LaunchFor(folder.Path(), "NVR45U07");
    Library().offline = 1;
  }
  std::unique_ptr<CPrjTarnelDlg> Make() {
    return std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
  }
  std::unique_ptr<CPrjTarnelDlg> Start() {
    auto w = Make();
    EXPECT_FALSE(w->StartUp().has_value());
    return w;
  }
  static std::vector<int> Built(const CPrjTarnelDlg& w) {
    std::vector<int> out;
    for (int n = 1; n <= FamilyDPages().HighestNumber(); ++n)
      if (w.IsPageBuilt(n)) out.push_back(n);
    return out;
  }
  void Select(CPrjTarnelDlg& w, int page) { w.Tree()->setCurrentItem(w.FindPageTreeItem(page)); }

  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
};

TEST_F(PageBuildingTest, NoPageIsBuiltUntilItIsShown) {
  auto w = Make();
  EXPECT_TRUE(Built(*w).empty());
  w = Start();
  // The tree lists every page of the model; only the one shown is built.
  EXPECT_EQ(Built(*w), std::vector<int>{w->CurrentPageIndex()});
  EXPECT_TRUE(w->HasPage(kCode93));
  ASSERT_NE(w->FindPageTreeItem(kCode93), nullptr);
  const int first = w->CurrentPageIndex();
  Select(*w, kCode93);
  EXPECT_EQ(Built(*w), (std::vector<int>{first, kCode93}));
  ASSERT_EQ(w->CurrentPage(), w->GetPage(kCode93));
  // Its texts and its load arrived with its first visit.
  EXPECT_FALSE(w->CurrentPage()->findChildren<QLineEdit*>().isEmpty());
  EXPECT_EQ(w->CurrentPage()->Box(ctl::kMinDigits)->text().toInt(),
            w->CurrentSettings().Code93.minDigits);
}

// Two page numbers that share one object resolve to it, whichever is built
// first.
TEST_F(PageBuildingTest, APageSharingAnotherOnesObjectResolvesToIt) {
  const int own = FamilyDPages().Number(PageId::Read2prevent);
  const int sharing = FamilyDPages().Number(PageId::Read2preventSpecific);
  auto w = Start();
  ASSERT_TRUE(w->HasPage(sharing));
  FramePage* page = w->BuildPage(sharing);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Id(), PageId::Read2prevent);
  EXPECT_TRUE(w->IsPageBuilt(own));
  EXPECT_EQ(w->BuildPage(own), page);
  EXPECT_EQ(w->GetPage(own), w->GetPage(sharing));
}

// Never shown, a page's fields live in the record: a store leaves them, the
// minimum-digit re-check corrects them there, the Default command replaces
// them, and the first visit shows what the record holds.
TEST_F(PageBuildingTest, NeverShownPagesAreStoredCheckedAndDefaultedThroughTheRecord) {
  auto w = Start();
  SETTINGS& s = w->CurrentSettings();
  const SETTINGS defaults = w->ModelDefaults();
  ASSERT_FALSE(w->IsPageBuilt(kCode93));
  ASSERT_FALSE(w->IsPageBuilt(kInterleaved));

  s.Code93.minDigits = 7;
  w->StorePage(kCode93);
  EXPECT_EQ(s.Code93.minDigits, 7);

  // Several symbologies read: the Interleaved 2 of 5 minimum must rise.
  s.Interleaved.read = s.Code93.read = 1;
  s.Interleaved.minDigits = 2;
  s.Interleaved.maxDigits = 20;
  ASSERT_GE(CountEnabledCodeTypes(s), 2);
  messages.shown.clear();
  EXPECT_FALSE(w->CommitCurrentPage());
  EXPECT_EQ(s.Interleaved.minDigits, 4);
  EXPECT_EQ(s.Interleaved.maxDigits, 20);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, 10065);
  EXPECT_FALSE(w->IsPageBuilt(kInterleaved));
  // A minimum above the maximum takes the maximum, as the page's boxes would.
  s.Interleaved.minDigits = 30;
  EXPECT_FALSE(w->CommitCurrentPage());
  EXPECT_EQ(s.Interleaved.minDigits, 20);
  EXPECT_TRUE(w->CommitCurrentPage());

  Select(*w, kInterleaved);
  ASSERT_EQ(w->CurrentPageIndex(), kInterleaved);
  EXPECT_EQ(w->CurrentPage()->Box(ctl::kMinDigits)->text(), "20");

  w->RunCommand(32783);  // Default: all items
  EXPECT_EQ(s.Code93.minDigits, defaults.Code93.minDigits);
  EXPECT_FALSE(w->IsPageBuilt(kCode93));
  Select(*w, kCode93);
  ASSERT_EQ(w->CurrentPageIndex(), kCode93);
  EXPECT_EQ(w->CurrentPage()->Box(ctl::kMinDigits)->text().toInt(), defaults.Code93.minDigits);
}

}  // namespace
}  // namespace tarnel
