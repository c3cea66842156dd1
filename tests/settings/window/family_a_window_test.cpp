// Family A's main window offline: the one window with family A's kits, its
// menus, tool bar and keys per model, its commands that need no reader, and
// its fit at 800 x 573.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/config/app_config.h"
#include "settings/core/files/default_files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/scanner_info_text.h"
#include "settings/link/serial_comm.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/library_globals.h"
#include "tests/settings/window/family_window_fixture.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/saved_parameters.h"
#include "tests/settings/window/verification_trip.h"
#include "tests/support/damaged_definitions.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

constexpr int kFilePopup = 0, kToolsPopup = 2;

class FamilyAWindow : public testing::FamilyWindowTest {
 protected:
  FamilyAWindow() : FamilyWindowTest(FamilyAKit(), FamilyAWindowKit()) {}
  static int Count(const std::vector<int>& pages, int page) {
    return static_cast<int>(std::count(pages.begin(), pages.end(), page));
  }
  int Shown(const std::string& text) const {
    const auto texts = rig.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }
};

// Every family-A sample starts offline in a window of at least 800 pixels whose tree
// shows only pages of family A's numbering and never the maintenance heading.
TEST_F(FamilyAWindow, EverySampleStartsOfflineWithItsTree) {
  for (const char* model :
       {"FJ78R10", "HN57R10", "LM41B10", "LM43B10", "LM52U10", "RV41R09", "RV41R12", "RV41U10",
        "RV41U16", "RV46R10", "RV52B10", "WP43R10", "WP52U10", "WP53R10", "ZE41U10"}) {
    SCOPED_TRACE(model);
    CPrjTarnelDlg& w = Start(model);
    // 800 pixels, or wider where the tree's names need it.
    EXPECT_GE(w.width(), 800);
    EXPECT_TRUE(rig.messages.shown.empty()) << rig.Texts().front();
    const std::vector<int> pages = TreePages(w);
    EXPECT_FALSE(pages.empty());
    for (int page : pages) {
      EXPECT_GE(page, 1);
      EXPECT_LE(page, 79);
      EXPECT_FALSE(page >= 59 && page <= 70) << page;
    }
    EXPECT_EQ(w.Command(32822), nullptr);  // no charger item ever
    EXPECT_EQ(w.Command(32824), nullptr);
    EXPECT_EQ(w.Command(32826), nullptr);
  }
}

struct MenuCase {
  const char* model;
  bool imageCapture;
  bool word;
  bool loadSetData;
  bool barcodesGreyed;
  int toolBar;
};

// With [MENU] LOADSETDATA "ON" in the configuration.
TEST_F(FamilyAWindow, MenusAndToolBarByModel) {
  ASSERT_TRUE(EnsureAppConfigFile(rig.folder.DataFolder()));
  plat::WriteProfileString(AppConfigPath(rig.folder.DataFolder()), "MENU", "LOADSETDATA", "ON");
  const MenuCase cases[] = {
      {"HN57R10", false, false, false, true, 227}, {"WP43R10", false, false, false, false, 129},
      {"LM41B10", true, true, true, false, 256},   {"RV41U10", true, false, false, false, 256},
      {"RV41R09", true, false, false, false, 129}, {"WP52U10", true, true, true, false, 129},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.model);
    CPrjTarnelDlg& w = Start(c.model);
    EXPECT_EQ(w.MenuHasCommand(kToolsPopup, 32794), c.imageCapture);
    EXPECT_EQ(w.MenuHasCommand(kFilePopup, 32813), c.word);
    EXPECT_EQ(w.MenuHasCommand(kFilePopup, 32819), c.loadSetData);
    for (int id : {32774, 32776, 32799, 32810})
      EXPECT_EQ(w.Command(id)->isEnabled(), !c.barcodesGreyed) << id;
    EXPECT_EQ(w.ToolBarResource(), c.toolBar);
    if (c.barcodesGreyed) {
      EXPECT_FALSE(w.RunCommand(32774));
    }  // greyed commands do not run
    rig.messages.shown.clear();
  }
}

// The help file goes by model; a model without one gets the message of a
// help name that is not valid, and opens nothing.
TEST_F(FamilyAWindow, HelpFileByModel) {
  std::vector<std::string> opened;
  rig.env.openHelpFile = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  for (const char* file : {"Quorell_2D_WP.chm", "Quorell_2D_RV46.chm", "FJ_Set.chm"})
    plat::WriteFileAtomically(rig.folder.Path() + "/" + file, "help");
  const std::pair<const char*, const char*> cases[] = {{"WP43R10", "Quorell_2D_WP.chm"},
                                                       {"RV46R10", "Quorell_2D_RV46.chm"},
                                                       {"FJ78R10", "FJ_Set.chm"}};
  for (const auto& [model, file] : cases) {
    Start(model).RunCommand(32787);
    ASSERT_FALSE(opened.empty()) << model;
    EXPECT_EQ(opened.back(), rig.folder.Path() + "/" + file);
  }
  opened.clear();
  Start("HN57R10").RunCommand(32787);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(rig.messages.shown.size(), 1u);
}

// The category picture and the window icon by model, one window through the
// samples: a model without a picture or icon of its own shows the start
// picture and keeps the icon before it.
TEST_F(FamilyAWindow, CategoryPictureAndIconByModel) {
  struct Case {
    const char* model;
    int category, icon;
  } const cases[] = {
      {"RV41R09", 168, 128}, {"WP43R10", 204, 129}, {"WP52U10", 245, 246}, {"LM41B10", 233, 130},
      {"LM43B10", 283, 130}, {"LM52U10", 282, 281}, {"HN57R10", 168, 281}, {"ZE41U10", 278, 130},
      {"FJ78R10", 234, 128}, {"RV52B10", 168, 128},
  };
  CPrjTarnelDlg& w = Start(cases[0].model);
  for (const Case& c : cases) {
    Library().working = testing::LaunchFor(rig.folder.Path(), c.model);
    ASSERT_TRUE(w.ApplyModel(0)) << c.model;
    ExpectModelPictures(w, "TarnelA", c.category, c.icon, c.model);
    if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
      w.grab().save(QStringLiteral("%1/family_a_pictures_%2.png").arg(folder, c.model));
  }
}

// A definition file that is there but no definition, or none at all, starts
// the window on every default on the link of the model's row, also a model
// without a default script file; only the damaged file is told.
TEST_F(FamilyAWindow, DamagedDefinitionStartsOnDefaults) {
  ExpectDamagedDefinitionsStartOnDefaults({"RV41U10", "RV41R09", "LM52U10", "LM41B10"});
}

// A model with sound download, then one without: "Audio Download" goes once
// and tool bar 129 comes.
TEST_F(FamilyAWindow, AudioDownloadGoesWithTheModel) {
  CPrjTarnelDlg& w = Start("RV41U10");
  ASSERT_TRUE(w.MenuHasCommand(kToolsPopup, 32816));
  Library().working = testing::LaunchFor(rig.folder.Path(), "RV41R09");
  ASSERT_TRUE(w.ApplyModel(0));
  EXPECT_FALSE(w.MenuHasCommand(kToolsPopup, 32816));
  EXPECT_EQ(w.ToolBarResource(), 129);
  ASSERT_TRUE(w.ApplyModel(0));
  EXPECT_FALSE(w.MenuHasCommand(kToolsPopup, 32816));
}

// The maintenance commands: "Write new scanner firmware" once, the pages
// once and only with RSS_CMPS_SCRT; Ctrl+Shift+S only with CTRL_SHIFT_S.
TEST_F(FamilyAWindow, MaintenanceCommands) {
  CPrjTarnelDlg& w = Start("LM52U10");  // RSS_CMPS_SCRT and CTRL_SHIFT_S
  ASSERT_FALSE(w.MenuHasCommand(kToolsPopup, 32797));
  w.RunCommand(32796);
  w.RunCommand(32796);
  EXPECT_TRUE(w.MenuHasCommand(kToolsPopup, 32797));
  const QList<QAction*> tools = w.Menus()->actions()[kToolsPopup]->menu()->actions();
  EXPECT_EQ(std::count(tools.begin(), tools.end(), w.Command(32797)), 1);
  const std::vector<int> pages = TreePages(w);
  EXPECT_EQ(Count(pages, 62) + Count(pages, 63) + Count(pages, 69) + Count(pages, 70) > 0, true);
  for (int page : {62, 63, 69, 70}) EXPECT_LE(Count(pages, page), 1) << page;

  // Without the model's flag: the item, no pages.
  CPrjTarnelDlg& hn = Start("HN57R10");
  hn.RunCommand(32796);
  EXPECT_TRUE(hn.MenuHasCommand(kToolsPopup, 32797));
  for (int page : TreePages(hn)) EXPECT_FALSE(page >= 59 && page <= 70) << page;

  // Ctrl+Shift+S without CTRL_SHIFT_S: neither item nor pages.
  CPrjTarnelDlg& wp = Start("WP53R10");
  wp.RunCommand(32821);
  EXPECT_FALSE(wp.MenuHasCommand(kToolsPopup, 32797));
  for (int page : TreePages(wp)) EXPECT_FALSE(page >= 59 && page <= 70) << page;
}

// The exposure page's sensor is the reading subject's "Displayed on a LCD"
// bit: it follows each subject chosen, to the LCD and back, on a model whose
// definition offers that subject.
TEST_F(FamilyAWindow, ExposureSensorFollowsEveryReadingSubject) {
  SetKey("WP53R10", "READTARGET", "LCD", "ON");
  CPrjTarnelDlg& w = Start("WP53R10");
  for (int command : {32796, 32820}) w.RunCommand(command);  // the maintenance pages
  constexpr int kSensorOff = 1061, kSensorOn = 1062;
  const struct {
    int subject;  // its radio
    int sensor;
  } steps[] = {{1072, 1}, {1045, 0}, {1072, 1}, {1046, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.subject);
    FramePage* subject = rig.ShowPage(PageId::ReadTarget);
    ASSERT_NE(subject, nullptr);
    ASSERT_FALSE(subject->Button(step.subject)->isHidden());
    subject->Button(step.subject)->click();
    FramePage* exposure = rig.ShowPage(PageId::ExpsrCtrl);
    ASSERT_NE(exposure, nullptr);
    EXPECT_EQ(exposure->Button(kSensorOn)->isChecked(), step.sensor == 1);
    EXPECT_EQ(exposure->Button(kSensorOff)->isChecked(), step.sensor == 0);
    EXPECT_EQ(w.CurrentSettings().ExpsrCtrlA.sensor, step.sensor);
  }
}

// Family A's maintenance commands bring "Write new scanner firmware" for
// every model, whatever its definition says of the item.
TEST_F(FamilyAWindow, NewFirmwareItemForEveryModel) {
  struct Case {
    const char* model;
    const char* newWrite;  // null: as the sample says (on, or left out)
  } cases[] = {{"RV41R09", nullptr}, {"WP53R10", nullptr}, {"RV41R09", "OFF"}, {"WP53R10", "OFF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + (c.newWrite ? c.newWrite : "sample"));
    if (c.newWrite) SetKey(c.model, "SP_DISPKEY", "NEWWRITE", c.newWrite);
    CPrjTarnelDlg& w = Start(c.model);
    w.RunCommand(32796);
    EXPECT_TRUE(w.MenuHasCommand(kToolsPopup, 32797));
  }
}

// The firmware and reader-information commands connect inside their
// bodies: on a port that cannot open the command's question comes first and
// the port's error after it, and the reader information still shows, with
// empty names.
TEST_F(FamilyAWindow, ReaderCommandsAskBeforeTheyConnect) {
  std::vector<std::string> infoShown;
  rig.env.showScannerInfo = [&](const ScannerInfo& info, const std::string&) {
    infoShown.push_back(BuildScannerInfoText(info));
  };
  struct Case {
    int command;
    std::vector<int> messages;  // in the order shown; the questions answered OK
    bool infoDialog;
  } cases[] = {
      {32786, {ids::kConfirmScannerFirmware, ids::kInvalidPort}, false},
      // OK, then no file chosen: the write never needed the port.
      {32797, {ids::kConfirmNewFirmware}, false},
      {32793, {ids::kInvalidPort}, true},
  };
  CPrjTarnelDlg& w = Start("RV41R09");
  launch::SetText(Library().working.port, rig.folder.Path() + "/no-such-port");
  w.RunCommand(32796);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    rig.messages.shown.clear();
    infoShown.clear();
    rig.messages.QueueAnswer(plat::MsgAnswer::Ok);
    ASSERT_TRUE(w.RunCommand(c.command));
    std::vector<int> shown;
    for (const auto& m : rig.messages.shown) shown.push_back(m.textId);
    EXPECT_EQ(shown, c.messages) << ::testing::PrintToString(rig.Texts());
    ASSERT_EQ(infoShown.size(), c.infoDialog ? 1u : 0u);
    if (c.infoDialog) {
      for (const char* line : {"Product name        : -", "Parameter Version  : -"})
        EXPECT_NE(infoShown[0].find(line), std::string::npos) << infoShown[0];
    }
    EXPECT_FALSE(w.Link().IsPortOpen());
  }
}

// Ctrl+Shift+Q releases 25 and 55 where the model offers them, only with
// [ADDFUNC2] MODE; a model change hides them again.
TEST_F(FamilyAWindow, HiddenPagesWithTheAdditionalFunctions) {
  for (const char* key : {"MODE"}) SetKey("RV46R10", "ADDFUNC2", key, "ON");
  SetKey("RV46R10", "DIR_RESTRICT", "MODE", "ON");
  SetKey("RV46R10", "CODEINFO", "MODE", "ON");
  SetKey("RV41R12", "DIR_RESTRICT", "MODE", "ON");
  SetKey("RV41R12", "CODEINFO", "MODE", "ON");
  SetKey("RV41R12", "ADDFUNC2", "MODE", "OFF");

  CPrjTarnelDlg& without = Start("RV41R12");
  without.RunCommand(32820);
  EXPECT_FALSE(without.HiddenPages());
  EXPECT_EQ(Count(TreePages(without), 25) + Count(TreePages(without), 55), 0);

  CPrjTarnelDlg& w = Start("RV46R10");
  EXPECT_EQ(Count(TreePages(w), 25) + Count(TreePages(w), 55), 0);
  w.RunCommand(32820);
  w.RunCommand(32820);
  EXPECT_TRUE(w.HiddenPages());
  EXPECT_EQ(Count(TreePages(w), 25), 1);
  EXPECT_EQ(Count(TreePages(w), 55), 1);
  ASSERT_TRUE(w.ApplyModel(0));
  EXPECT_FALSE(w.HiddenPages());
  EXPECT_EQ(Count(TreePages(w), 25) + Count(TreePages(w), 55), 0);
}

// Headings and numbers outside the numbering change nothing.
TEST_F(FamilyAWindow, HeadingsAndForeignNumbersChangeNothing) {
  CPrjTarnelDlg& w = Start("RV41U16");
  ASSERT_NE(w.CurrentPage(), nullptr);
  const int before = w.CurrentPageIndex();
  const QString caption = w.PageCaption();
  for (int heading : {22, 26, 29}) {
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == heading) item = *it;
    if (!item) continue;
    w.SelectTreeItem(item);
    EXPECT_EQ(w.CurrentPageIndex(), before) << heading;
    EXPECT_EQ(w.PageCaption(), caption) << heading;
  }
  SETTINGS s = w.CurrentSettings();
  for (int outside : {0, -1, 80, 200}) {
    EXPECT_EQ(w.GetPage(outside), nullptr);
    EXPECT_TRUE(w.StorePage(outside));
    EXPECT_TRUE(w.LoadPageFromSettings(s, outside));
  }
  EXPECT_EQ(0, std::memcmp(&s, &w.CurrentSettings(), sizeof s));
}

// Options choosing a family-B model ends the window with 4 and hands the
// launcher the new record.
TEST_F(FamilyAWindow, OptionsWithAnotherFamilysModelHandsOver) {
  const START_DATA other = testing::LaunchFor(rig.folder.Path(), "SQB12U07");
  rig.env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
    *out = other;
    return 1;
  };
  CPrjTarnelDlg& w = Start("RV41R09");
  w.RunCommand(32780);
  EXPECT_EQ(w.result(), kResultOtherFamily);
  EXPECT_EQ(launch::Str(Library().launch.modelName), "SQB12U07");
}

// Options on a Bluetooth row asks for the adapter's line as family A's
// start-up does, without the close-after-use choice; a series with "KB3" in
// its name reaches the host through its charger and is not asked.
TEST_F(FamilyAWindow, OptionsAsksTheBluetoothLineInTheFamilysForm) {
  START_DATA picked{};
  rig.env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
    *out = picked;
    return 1;
  };
  int asked = 0;
  bool closeChoice = false;
  QTimer answerer;
  answerer.setInterval(10);
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget())) {
      ++asked;
      closeChoice = closeChoice || dialog->findChild<QCheckBox*>() != nullptr;
      dialog->accept();
    }
  });
  answerer.start();
  struct Case {
    const char* series;  // null: the row's own
    int asked;
  } cases[] = {{nullptr, 1}, {"KB3-B", 0}, {"LM4KB3", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.series ? c.series : "LM41");
    CPrjTarnelDlg& w = Start("RV41R09");
    picked = testing::LaunchFor(rig.folder.Path(), "LM41B10");
    if (c.series) launch::SetText(picked.model.productName, c.series);
    asked = 0;
    w.RunCommand(32780);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(launch::Str(Library().working.modelName), "LM41B10");
  }
  EXPECT_FALSE(closeChoice);
}

// A family-A setting file saves and opens again in a fresh window of the
// model, in family A's format (its image plan converts nothing yet, so only
// the file's own information is compared).
TEST_F(FamilyAWindow, SettingFileSavesAndOpens) {
  const std::string path = rig.folder.DataFolder() + "/SettingFiles/a.dat";
  rig.chosenFiles = {path};
  rig.version = "2";
  EXPECT_TRUE(Start("RV41R09").RunCommand(32771));
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  std::string bytes;
  ASSERT_TRUE(plat::ReadWholeFile(path, bytes));
  CPrjTarnelDlg& v = Start("RV41R09");
  rig.messages.shown.clear();
  rig.chosenFiles = {path};
  v.RunCommand(32773);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(v.FileInfo().datVersion, "2.00");
}

// Default of the selected item on an LM41 never warns for the start/stop
// minimum; on a model outside that group it raises a 1 to 3.
TEST_F(FamilyAWindow, DefaultSelectedChecksStartStopDigitsByModel) {
  CPrjTarnelDlg& lm = Start("LM41B10");
  SETTINGS& s = lm.CurrentSettings();
  s.Codabar.startStopSend = s.Code39.startStopSend = 1;
  s.Codabar.minDigits = s.Code39.minDigits = 1;
  s.Codabar.maxDigits = s.Code39.maxDigits = 20;
  lm.RunCommand(32782);
  EXPECT_EQ(Shown(LoadResString(11034)), 0);
  EXPECT_EQ(Shown(LoadResString(11062)), 0);

  CPrjTarnelDlg& rv = Start("RV41U16");
  SETTINGS& r = rv.CurrentSettings();
  r.Codabar.startStopSend = 1;
  r.Codabar.minDigits = 1;
  r.Codabar.maxDigits = 20;
  r.Code39.startStopSend = 0;
  r.Code39.minDigits = 1;
  r.Code39.maxDigits = 20;
  rv.RunCommand(32782);
  EXPECT_EQ(Shown(LoadResString(11034)), 1);
  EXPECT_EQ(Shown(LoadResString(11062)), 0);
  EXPECT_GE(rv.CurrentSettings().Codabar.minDigits, 3);

  // An HN57 that does not read Codabar never warns for it.
  rig.messages.shown.clear();
  SetKey("HN57R10", "CODABAR", "READ", "OFF");
  CPrjTarnelDlg& hn = Start("HN57R10");
  SETTINGS& h = hn.CurrentSettings();
  h.Codabar.startStopSend = h.Code39.startStopSend = 1;
  h.Codabar.minDigits = h.Code39.minDigits = 1;
  h.Codabar.maxDigits = h.Code39.maxDigits = 20;
  hn.RunCommand(32782);
  EXPECT_EQ(Shown(LoadResString(11034)), 0);
  EXPECT_EQ(h.Codabar.minDigits, 1);
}

// On the keyboard side of the S5 models over USB-COM or Bluetooth data
// verification is turned off once, with its warning; not on RS-232C, and
// not on other models.
TEST_F(FamilyAWindow, KeyboardSideTurnsDataVerificationOffOnce) {
  struct Case {
    const char* model;
    const char* link;
    int warnings;
  };
  const Case cases[] = {{"LM41B10", "USB", 1},
                        {"LM43B10", "BLUETOOTH", 1},
                        {"LM41B10", "RS-232C", 0},
                        {"RV41U16", "USB", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.link);
    SetKey(c.model, "FUNCTION", "KEY", "ON");
    ASSERT_TRUE(testing::ProgramFolder::PutOnLink(rig.folder.Path(), c.model, c.link));
    CPrjTarnelDlg& w = Start(c.model);
    rig.messages.shown.clear();
    SETTINGS& s = w.CurrentSettings();
    s.Bluetooth.profile = 1;
    s.Datacmp.mode = 1;
    s.Datacmp.presetOn = 0;
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
      if ((*it)->parent() && w.HasPage((*it)->data(0, Qt::UserRole).toInt())) items.push_back(*it);
    ASSERT_GE(items.size(), 2u);
    for (int i = 0; i < 2; ++i)
      w.SelectTreeItem(items[0] == w.Tree()->currentItem() ? items[1] : items[0]);
    EXPECT_EQ(Shown(LoadResString(11467)), c.warnings);
    EXPECT_EQ(s.Datacmp.mode, c.warnings ? 0 : 1);
    EXPECT_EQ(s.Datacmp.presetOn, 0);
  }
}

TEST_F(FamilyAWindow, TheKeyboardSideSwitchesNoPresetOn) {
  Start("LM43B10");
  testing::ExpectTheKeyboardSideSwitchesNoPresetOn(rig);
}

std::string RecordBytes(const SETTINGS& s) {
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// The adapter sheet's one switch opens the adapter's pages and marks the
// settings for the adapter, changing none; clearing it folds the pages and
// keeps the mark.
TEST_F(FamilyAWindow, AdapterSwitchOpensAndFoldsTheAdapterPages) {
  CPrjTarnelDlg& w = Start("RV52B10");
  QTreeWidgetItem* category = nullptr;
  for (int i = 0; i < w.Tree()->topLevelItemCount(); ++i)
    if (w.Tree()->topLevelItem(i)->data(0, Qt::UserRole).toInt() ==
        FamilyAPages().Number(PageId::ChargerSheet))
      category = w.Tree()->topLevelItem(i);
  ASSERT_NE(category, nullptr);
  w.Tree()->setCurrentItem(category);
  FramePage* sheet = w.GetPage(FamilyAPages().Number(PageId::ChargerSheet));
  ASSERT_NE(sheet, nullptr);
  // Settings family D's adapter correction would change or warn about.
  SETTINGS& s = w.CurrentSettings();
  s.Head.availUo = 1;
  s.UoUsbhid.kanjiMode = 1;
  s.UoHeadTerm.headerChars[0].code = 229;  // HOME
  const std::string beforeClick = RecordBytes(s);
  rig.messages.shown.clear();
  sheet->Button(1026)->click();
  EXPECT_TRUE(category->isExpanded());
  EXPECT_TRUE(w.AdapterSetupChosen());
  EXPECT_EQ(RecordBytes(s), beforeClick) << "family A's adapter switch corrects nothing";
  EXPECT_TRUE(rig.messages.shown.empty());
  sheet->Button(1026)->click();
  EXPECT_FALSE(category->isExpanded());
  for (int c = 0; c < category->childCount(); ++c) EXPECT_FALSE(category->child(c)->isExpanded());
  EXPECT_TRUE(w.AdapterSetupChosen()) << "the mark stays";
}

// The keyboard link connects to a device of the user's choice whatever the
// serial link's method: a trip through it keeps the serial link's "Connect
// to UO41", as shown and as saved.
TEST_F(FamilyAWindow, ATripThroughTheKeyboardLinkKeepsTheConnectionMethod) {
  constexpr int kToAdapter = 5231, kToDevice = 5232;
  Start("RV52B10");
  ASSERT_NE(rig.ShowPage(PageId::UoUsbserial), nullptr);
  FramePage* serial = rig.ShowPage(PageId::Serial);
  ASSERT_NE(serial, nullptr);
  ASSERT_TRUE(serial->Checked(kToAdapter));
  // Security on with a PIN towards a device, then "Connect to UO41": the
  // link sends neither, and the keyboard page shows them on the way.
  serial->Button(kToDevice)->click();
  serial->Button(bt_link::kSecurityOn)->click();
  ASSERT_NE(serial->Box(bt_link::kPinBox), nullptr);
  serial->Box(bt_link::kPinBox)->setText("12345678");
  serial->Button(kToAdapter)->click();
  const std::string before = testing::SavedParameters(rig, "before.dat");
  EXPECT_NE(before.find("\nConnectMethod=0\r"), std::string::npos) << before;
  EXPECT_NE(before.find("\nData30=00000000003030303000000000000000\r"), std::string::npos)
      << before;
  for (PageId page : {PageId::Keyboard, PageId::UoUsbserial, PageId::Serial})
    ASSERT_NE(rig.ShowPage(page), nullptr) << static_cast<int>(page);
  serial = rig.window->CurrentPage();
  EXPECT_TRUE(serial->Checked(kToAdapter));
  EXPECT_FALSE(serial->Checked(kToDevice));
  EXPECT_EQ(testing::DifferentLine(before, testing::SavedParameters(rig, "after.dat")), "");
}

// The window at 800 x 573 with every category of a Bluetooth model, each
// built page shown, in both languages: texts fit and nothing overlaps.
TEST_F(FamilyAWindow, WindowFitsItsPagesInBothLanguages) {
  const QByteArray lang = qgetenv("LANG");
  // A screen with room for the window at its least size: on a narrower one
  // the tree gives up width for the pages.
  rig.env.screenArea = QRect(0, 0, 1280, 1024);
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    qputenv("LANG", language);
    CPrjTarnelDlg& w = Start("RV52B10");
    // Values every page accepts, so that each switch is made.
    ApplyFactoryValues(w.CurrentSettings());
    w.CurrentSettings().Code93.minDigits = 1;
    w.CurrentSettings().Code93.maxDigits = 99;
    // Master by address, so that the device box shows: it needs an address.
    std::strcpy(w.CurrentSettings().Bluetooth.connectData, "0123456789AB");
    w.LoadPage(w.CurrentPageIndex());
    w.resize(800, 573);
    w.show();
    for (int page : TreePages(w)) {
      if (!w.HasPage(page)) continue;
      w.SelectTreeItem(w.FindPageTreeItem(page));
      QApplication::processEvents();
      EXPECT_EQ(w.CurrentPageIndex(), page) << language;
      if (w.CurrentPageIndex() != page) {
        for (const auto& t : rig.Texts()) ADD_FAILURE() << t;
        return;
      }
      for (const std::string& problem : testing_support::LayoutProblems(w))
        ADD_FAILURE() << language << " page " << page << ": " << problem;
    }
  }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

}  // namespace
}  // namespace tarnel
