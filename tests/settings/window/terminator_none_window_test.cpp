// A "NONE" terminator chosen in its list holds the header and terminator
// page once, saying why, and the next try leaves: through the page tree,
// Save As and closing the window (Exit, or its close box), on every sample
// model, with and without a prefix picked first (the picker's dialog leaves
// the window without the active focus, so the list keeps it whatever the
// tree is given), and with the focus moved as a window manager moves it
// (each box takes the activation, then the window gets it back with the
// focus where it last gave it). "Yes" to saving before closing is a try of
// its own: what was said before the question is no answer to it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>

#include "settings/core/strings/window_ids.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/window/picker_answer.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_manager_boxes.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

using testing::SampleCase;

constexpr int kPrefixOn = 1091, kPrefixSelect = 1026, kPrefixBox = 1092;
constexpr int kTerminatorList = 1010;
constexpr int kNone = 4;  // the list's "NONE"
constexpr int kReceiveTerminatorText = 11201;
constexpr int kSaveAs = 32772, kExit = 32777;

class TerminatorNoneWindow : public ::testing::TestWithParam<SampleCase> {
 protected:
  // The page's tree item clicked: the tree is given the focus first.
  static bool Click(CPrjTarnelDlg& w, PageId id) {
    QTreeWidgetItem* item = w.FindPageTreeItem(id);
    if (!item) return false;
    w.Tree()->setFocus(Qt::MouseFocusReason);
    w.Tree()->setCurrentItem(item);
    return w.CurrentPage() && w.CurrentPage()->Id() == id;
  }

  // Leaving by `road` (which says whether it got past the page): a try the
  // page holds says why, and the next one leaves.
  void Leave(testing::WindowRig& rig, const std::string& road,
             const std::function<bool(const std::vector<plat::MessageRequest>&)>& go) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      rig.messages.shown.clear();
      if (go(rig.messages.shown)) return;
      EXPECT_EQ(attempt, 0) << road << ": the second try after the message is held as well";
      bool told = false;
      for (const plat::MessageRequest& m : rig.messages.shown)
        told = told || m.textId == kReceiveTerminatorText;
      EXPECT_TRUE(told) << road << ": held without saying why "
                        << ::testing::PrintToString(rig.Texts());
    }
  }

  // "NONE" chosen in the list, which keeps the focus; false where the
  // model's list has no "NONE".
  static bool ChooseNone(CPrjTarnelDlg& w) {
    if (!Click(w, PageId::HeadTerm)) return false;
    auto* list = qobject_cast<QComboBox*>(w.CurrentPage()->Control(kTerminatorList));
    if (!list || list->count() <= kNone || !list->isEnabled()) return false;
    list->setFocus(Qt::MouseFocusReason);
    if (list->currentIndex() != kNone) {
      list->setCurrentIndex(kNone);
      emit list->activated(kNone);
    }
    return true;
  }

  // With a prefix the window is closed by its close box, without one by
  // the menu's Exit.
  void Run(bool prefix, bool windowManager) {
    SCOPED_TRACE(prefix ? "with a prefix" : "without a prefix");
    SCOPED_TRACE(windowManager ? "under a window manager's focus" : "offscreen focus");
    testing::WindowRig rig;
    testing::SampleWindow sample(rig, GetParam());
    testing::WindowManagerBoxes boxes(rig.messages);
    rig.env.messages = &boxes;
    ASSERT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    if (windowManager) boxes.window = &w;
    testing::PickerAnswer picker('~');
    if (prefix) {
      ASSERT_TRUE(Click(w, PageId::Psfix));
      FramePage& page = *w.CurrentPage();
      QAbstractButton* on = page.Button(kPrefixOn);
      ASSERT_TRUE(on && on->isEnabled()) << "no prefix to tick";
      if (!on->isChecked()) on->click();
      page.Button(kPrefixSelect)->click();
      ASSERT_EQ(page.Box(kPrefixBox)->text().toStdString(), "~");
      // The picker closed: a window manager activates the window again.
      if (windowManager) QApplication::setActiveWindow(&w);
    }
    ASSERT_TRUE(ChooseNone(w)) << "no \"NONE\" terminator to choose";
    const auto away = [&] {
      Leave(rig, "the page tree", [&](const auto&) { return Click(w, PageId::Psfix); });
    };
    away();
    const std::string file = rig.folder.DataFolder() + "/none.dat";
    ASSERT_TRUE(ChooseNone(w));
    Leave(rig, "Save As", [&](const auto&) {
      const int runs = rig.settingInfoRuns;
      rig.chosenFiles = {file};
      w.RunCommand(kSaveAs);
      rig.chosenFiles.clear();
      return rig.settingInfoRuns > runs;
    });
    // The page shown again may hold once more.
    away();
    ASSERT_TRUE(ChooseNone(w));
    Leave(rig, prefix ? "the close box, Yes" : "Exit, Yes", [&](const auto&) {
      rig.chosenFiles = {file};
      if (prefix)
        w.close();
      else
        w.RunCommand(kExit);
      rig.chosenFiles.clear();
      // What the page said before the question is no answer to the "Yes".
      std::vector<plat::MessageRequest>& shown = rig.messages.shown;
      const auto question = std::find_if(shown.rbegin(), shown.rend(), [](const auto& m) {
        return m.textId == ids::kSaveBeforeExit;
      });
      EXPECT_NE(question, shown.rend()) << "closing did not ask to save";
      shown.erase(shown.begin(), question.base());
      return !w.isVisible();
    });
  }
};

TEST_P(TerminatorNoneWindow, HoldsThePageOnceAndSaysWhy) {
  for (bool windowManager : {false, true}) {
    Run(false, windowManager);
    Run(true, windowManager);
  }
}

INSTANTIATE_TEST_SUITE_P(SampleModels, TerminatorNoneWindow,
                         ::testing::ValuesIn(testing::EverySampleCase()), testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
