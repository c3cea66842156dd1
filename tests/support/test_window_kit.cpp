/*
 * Supplies the window kit of the test family, built once and shared by every caller. One command
 * row is reached through the menu, key and tool bar tables alike, all by the same id. Its handler
 * and the hooks write what they see into the single record behind TestWindowSeen, so counts carry
 * over from one test to the next until a test clears them.
 */
#include "tests/support/test_window_kit.h"

#include <Qt>

#include "settings/window/main_window.h"
#include "tests/support/test_family_kit.h"

namespace tarnel::test_kit {
namespace {

void RunTestCommand(FamilyWindow&) { ++TestWindowSeen().commandRuns; }

constexpr CommandRow kRows[] = {
    {kTestCommand, kTestCommandText, "(&T)", &RunTestCommand, EnabledWhen::Idle, ModelGate::None,
     kTestCommandText, "system-run", 0},
};
constexpr int kPopup[] = {kTestCommand};
constexpr PopupLayout kMenu[] = {{kTestCategoryText, "(&T)", kPopup}};
constexpr KeyBinding kKeys[] = {{(Qt::CTRL | Qt::SHIFT | Qt::Key_T).toCombined(), kTestCommand}};
constexpr int kToolBar[] = {kTestCommand};

class TestWindowHooks : public WindowFamilyHooks {
 public:
  // The test family starts offline only.
  std::optional<int> StartOnline(FamilyWindow&) const override { return 3; }
  void ModelApplied(FamilyWindow&) const override { ++TestWindowSeen().modelsApplied; }
  void PageActivated(FamilyWindow&, PageId id, QTreeWidgetItem*) const override {
    TestWindowSeen().activated.push_back(id);
  }
  // The call is counted before the write, so a build that returns false still shows in
  // imageBuilds.
  bool BuildParamImage(FamilyWindow& window) const override {
    ++TestWindowSeen().imageBuilds;
    return window.WriteSettingsIntoImage();
  }
  bool OpenReaderLink(FamilyWindow&) const override { return false; }
  void ReleaseReaderLink(FamilyWindow&) const override {}
};

}  // namespace

TestWindowRecord& TestWindowSeen() {
  static TestWindowRecord seen;
  return seen;
}

const FamilyWindowKit& TestWindowKit() {
  // Function statics are destroyed in reverse order, so the kit goes before the commands and hooks
  // it was built from.
  static const CommandSet commands{kRows, kMenu, kKeys, kToolBar, kToolBar};
  static const TestWindowHooks hooks;
  static const FamilyWindowKit kit{
      .commands = commands, .hooks = hooks, .pageClasses = TestFamilyPageClasses()};
  return kit;
}

}  // namespace tarnel::test_kit
