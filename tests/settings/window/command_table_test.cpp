// The command table drives dispatch, captions, enabling, tips and gates; the
// built commands are reachable from a menu item or a key.
#include "settings/window/command_table.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <set>

#include "launch_data/model_list.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/protocol/dialogs/dlg_scanner_info.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/test_family_kit.h"
#include "tests/support/test_window_kit.h"

namespace tarnel {
namespace {

// Each family's commands with the texts its kit adds.
struct KitCommands {
  // Becomes the last part of the test's name, so it must be unique among the kits and hold only
  // letters, digits and underscores.
  const char* family;
  const FamilyKit* kit;
  const FamilyWindowKit* window;
};

class CommandTable : public ::testing::TestWithParam<KitCommands> {
 protected:
  // Keeps the kit's string rows loaded for the fixture's life, as the tests look up the family's
  // texts with LoadResString.
  const ScopedLibraryTexts texts_{GetParam().kit->stringRows};
  static const CommandSet& Commands() { return GetParam().window->commands; }
  // Gathers the ids of all popups; one that sits in two menus counts once, and 0, which is no
  // command, is left out.
  static std::set<int> MenuIds() {
    std::set<int> ids;
    for (const PopupLayout& popup : Commands().menu)
      for (int id : popup.commands)
        if (id) ids.insert(id);
    return ids;
  }
};

TEST_P(CommandTable, RowsAreUniqueAndEveryLaidOutIdHasARowWithTexts) {
  std::set<int> seen;
  for (const CommandRow& row : Commands().rows) {
    EXPECT_TRUE(seen.insert(row.id).second) << "two rows for " << row.id;
    // A text id of 0 means the row has no caption, which is allowed; one that is set must load a
    // text that is not empty.
    if (row.textId) {
      EXPECT_FALSE(LoadResString(row.textId).empty()) << row.id;
    }
    if (row.tipId) {
      EXPECT_FALSE(LoadResString(row.tipId).empty()) << row.id;
    }
  }
  for (const PopupLayout& popup : Commands().menu)
    EXPECT_FALSE(LoadResString(popup.textId).empty());
  // Ids come from three places: the menus, both forms of the tool bar (with and without sound) and
  // the key bindings. Zeros from the tool bars are skipped in the loop below.
  const std::set<int> menuIds = MenuIds();
  std::vector<int> laidOut(menuIds.begin(), menuIds.end());
  for (bool sound : {false, true})
    for (int id : Commands().ToolBar(sound)) laidOut.push_back(id);
  for (const KeyBinding& key : Commands().keys) laidOut.push_back(key.command);
  for (int id : laidOut) {
    if (id) {
      EXPECT_NE(Commands().Find(id), nullptr) << id;
    }
  }
}

TEST_P(CommandTable, EveryBuiltCommandIsReachable) {
  std::set<int> reachable = MenuIds();
  // Items the window removes at start-up are reached only by their keys.
  for (int removed : {32790, 32796, 32801, 32797}) reachable.erase(removed);
  // Keys are added after the removal, so a command taken out of the menu counts again only if a
  // key is bound to it.
  for (const KeyBinding& key : Commands().keys) reachable.insert(key.command);
  // "Write new scanner firmware" comes back with the maintenance pages.
  if (reachable.count(32796) || reachable.count(32821)) reachable.insert(32797);
  // Second bindings of Open and Update set data, issued by nothing else.
  const std::set<int> secondBindings = {32804, 32809};
  for (const CommandRow& row : Commands().rows) {
    // A row without a handler needs no item or key; only commands that can run are held to this
    // rule.
    if (row.run && !secondBindings.count(row.id)) {
      EXPECT_TRUE(reachable.count(row.id)) << row.id << " has a handler but no item or key";
    }
  }
}

// The rows keep the addresses of the kits, so these functions must return references to objects
// that live until the tests have run.
INSTANTIATE_TEST_SUITE_P(Kits, CommandTable,
                         ::testing::Values(KitCommands{"D", &FamilyDKit(), &FamilyDWindowKit()},
                                           KitCommands{"Test", &test_kit::TestFamilyKit(),
                                                       &test_kit::TestWindowKit()}),
                         [](const auto& info) { return std::string(info.param.family); });

using testing::RowOf;

// Runs the real window with its surroundings replaced: messages, file choices and scanner
// information are recorded instead of shown. The tests hand their own hooks to env before Start,
// which builds the window from it.
class CommandWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
    env.chooseFile = [this](const FileChoice& choice) {
      choices.push_back(choice);
      // An empty path is a cancelled choice, so a command that asks for a file ends there.
      return std::string();
    };
    env.showScannerInfo = [this](const ScannerInfo& row, const std::string&) {
      shownInfo.push_back(row.productName);
    };
  }
  // Without a port the window gets a path that does not exist, so a command that needs the reader
  // fails at once. The launch data is global: it must be set before the window is built, and each
  // call replaces that of the one before.
  std::unique_ptr<CPrjTarnelDlg> Start(const std::string& port = "",
                                       const std::string& model = "NVR45U07") {
    START_DATA s{};
    launch::SetText(s.port, port.empty() ? folder.Path() + "/no-such-port" : port);
    launch::SetText(s.modelName, model);
    launch::SetText(s.baud, "38400");
    launch::SetText(s.configInterface, "C");
    s.model = RowOf(folder.Path(), model);
    Library().launch = s;
    Library().offline = 1;
    auto w = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    EXPECT_FALSE(w->StartUp().has_value());
    return w;
  }
  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  std::vector<FileChoice> choices;
  std::vector<std::string> shownInfo;
  // Points at messages and holds lambdas that capture the fixture, so a window must not outlive
  // it; each test keeps its window in a local variable.
  WindowEnvironment env;
};

TEST_F(CommandWindowTest, ReconnectScannerInformationAndChargerCommandsHaveEnabledItems) {
  auto w = Start();
  EXPECT_TRUE(w->MenuHasCommand(1, 32798));
  EXPECT_EQ(w->Command(32798)->text(), "Reconnect(&R)");
  // Each pair is a popup's index and a command that must sit in it, enabled even though the window
  // started offline.
  const std::pair<int, int> items[] = {{1, 32793}, {1, 32798}, {1, 32822},
                                       {2, 32820}, {2, 32824}, {2, 32826}};
  for (auto [popup, id] : items) {
    EXPECT_TRUE(w->MenuHasCommand(popup, id)) << id;
    EXPECT_TRUE(w->Command(id)->isEnabled()) << id;
  }
}

TEST_F(CommandWindowTest, ScannerInformationWithoutAReaderReportsItAndShowsAnEmptyDialog) {
  auto w = Start();
  EXPECT_TRUE(w->RunCommand(32793));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Invalid port number.");
  // One entry with an empty name, not an empty list: the dialog was still opened once, with
  // nothing read.
  EXPECT_EQ(shownInfo, std::vector<std::string>{""});
}

TEST_F(CommandWindowTest, CtrlShiftQAsksForTheChargerFirmwareAndOffersFirmwareFiles) {
  // A pseudo-terminal stands in for the charger's port.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  // The slave side can be opened only after grantpt and unlockpt, so both come before the window
  // is given its name.
  ASSERT_EQ(unlockpt(master), 0);
  auto w = Start(ptsname(master));
  w->show();
  // Qt delivers a shortcut only to the active window, so the key press needs this.
  QApplication::setActiveWindow(w.get());
  // Queued before the key press, because the question is asked and answered while keyClick is
  // still running.
  messages.QueueAnswer(plat::MsgAnswer::Ok);
  QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Is charger firmware to be updated?");
  ASSERT_EQ(choices.size(), 1u);  // cancelled: nothing more happens
  EXPECT_EQ(choices[0].filter, "Data File(*.syq)|*.syq||");
  EXPECT_EQ(choices[0].initialFolder, folder.DataFolder());
  // Closing the master hangs up the slave side, so the window that was given this port goes first.
  w.reset();
  close(master);
}

// A dialog opened during a reader command would pause it: Help and Version
// go grey with the rest, and F1 opens nothing, in the window or its wait window.
TEST_F(CommandWindowTest, WhileTheReaderIsBusyNoCommandRuns) {
  int helpRequests = 0;
  env.openHelpFile = [&](const std::string&) { return ++helpRequests, true; };
  auto w = Start();
  w->show();
  w->SetReaderBusy(true);
  for (int id : {32785, 32819, 32798, 32773, 32780, 32793, 32777, 32787, 32779})
    EXPECT_FALSE(w->Command(id)->isEnabled()) << id;
  // Called directly, past the grey menu item, so this shows that RunCommand refuses by itself
  // while the reader is busy.
  EXPECT_FALSE(w->RunCommand(32773));
  EXPECT_FALSE(w->RunCommand(32779));
  QTest::keyClick(w.get(), Qt::Key_F1);
  w->WaitWindow()->show();
  QTest::keyClick(w->WaitWindow(), Qt::Key_F1);
  w->WaitWindow()->hide();
  EXPECT_EQ(helpRequests, 0);
  EXPECT_TRUE(messages.shown.empty());
  w->SetReaderBusy(false);
  for (int id : {32785, 32787, 32779}) EXPECT_TRUE(w->Command(id)->isEnabled()) << id;
  QTest::keyClick(w.get(), Qt::Key_F1);
  // F1 ends either in the help hook or in a message, and either counts. Both were at zero before,
  // so the sum of 1 means a single answer to a single key press.
  EXPECT_EQ(helpRequests + static_cast<int>(messages.shown.size()), 1);
}

TEST_F(CommandWindowTest, DefaultSizeShowsTheWholeToolBarWithPictures) {
  // Tool bar 129 (10 buttons) and, for a model with sound download, 256 (11).
  const std::pair<const char*, int> models[] = {{"NVR45U07", 10}, {"NVR41R08", 11}};
  for (auto [model, expected] : models) {
    auto w = Start("", model);
    w->show();
    // The buttons get their places only when the layout has run, and the checks on visibility and
    // right edge read those places.
    QApplication::processEvents();
    QToolBar* bar = w->ToolBar();
    int buttons = 0;
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) continue;
      ++buttons;
      const int id = action->data().toInt();
      QWidget* button = bar->widgetForAction(action);
      ASSERT_NE(button, nullptr) << model << " " << id;
      EXPECT_TRUE(button->isVisible()) << model << " " << id;
      EXPECT_LE(button->geometry().right(), bar->width()) << model << " " << id;
      EXPECT_FALSE(action->icon().isNull()) << model << " " << id;
      EXPECT_FALSE(action->toolTip().isEmpty()) << model << " " << id;
    }
    EXPECT_EQ(buttons, expected) << model;
    // This is the name Qt itself gives the arrow that holds buttons which do not fit. The arrow
    // may be absent, which passes as well as a hidden one.
    auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
    EXPECT_TRUE(!more || !more->isVisible()) << model << ": buttons behind the extension arrow";
    EXPECT_TRUE(bar->widgetForAction(w->Command(32785))->isVisible()) << model;
    if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS")) {
      EXPECT_TRUE(w->grab().save(QString::fromUtf8(folder) + "/main_window_default_size_" + model +
                                 ".png"));
    }
  }
}

TEST_F(CommandWindowTest, F1InTheWindowsDialogsOpensTheHelp) {
  int helpRequests = 0;
  env.openHelpFile = [&](const std::string&) { return ++helpRequests, true; };
  auto w = Start();
  auto requests = [&] { return helpRequests + static_cast<int>(messages.shown.size()); };
  struct Case {
    const char* name;
    std::function<QDialog*()> open;
  };
  // Declared after w, so these dialogs are destroyed before their parent window; in the other
  // order the window would delete its children and the pointers would delete them again. The wait
  // window belongs to the main window and is not put here.
  std::vector<std::unique_ptr<QDialog>> owned;
  const Case cases[] = {
      {"wait window", [&] { return static_cast<QDialog*>(w->WaitWindow()); }},
      {"send choice", [&] { return owned.emplace_back(new CDlgRefrect(w.get(), 0)).get(); }},
      {"scanner information",
       [&] { return owned.emplace_back(new CDlgScannerInfo(w.get())).get(); }},
      {"Setting Information",
       [&] { return owned.emplace_back(new CSettingInfo(messages, true, w.get())).get(); }},
  };
  for (const Case& c : cases) {
    QDialog* dialog = c.open();
    dialog->show();
    // The count runs on over all dialogs, so each is measured from its own start and must add
    // exactly one.
    const int before = requests();
    QTest::keyClick(dialog, Qt::Key_F1);
    EXPECT_EQ(requests(), before + 1) << c.name;
    dialog->hide();
  }
}

TEST(SettingInformation, LabelsAndCaptionFollowTheLanguage) {
  plat::RecordingMessageBox messages;
  SetLanguage(plat::Language::Japanese);
  CSettingInfo dialog(messages, false);
  dialog.purpose = 0;
  dialog.OnInitDialog();
  // The language is global, so it is set back before the checks, whatever their outcome. The
  // labels were filled by then and must still read in Japanese.
  SetLanguage(plat::Language::English);
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("コメント"))) << labels.join('|').toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("Comment")));
  EXPECT_FALSE(labels.contains(QStringLiteral("Version")));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設定情報 (パラメータ用)"));
}

}  // namespace
}  // namespace tarnel
