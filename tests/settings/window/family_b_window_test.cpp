// TarnelB's window offline: the one window with family B's kits, its tree,
// the headings that change nothing, the adapter interface icons, the
// data-verification guard of the keyboard side, and its fit at 800 x 573.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/default_files.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/tools/link_texts.h"
#include "settings/pages/family_b/family_b_pages.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/window/dialogs/dlg_bluetooth_sp.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "tests/settings/window/family_window_fixture.h"
#include "tests/settings/window/verification_trip.h"
#include "tests/support/damaged_definitions.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

constexpr int kImageRole = Qt::UserRole + 1;

class FamilyBWindow : public testing::FamilyWindowTest {
 protected:
  FamilyBWindow() : FamilyWindowTest(FamilyBKit(), FamilyBWindowKit()) {}
  static QTreeWidgetItem* ItemOf(const CPrjTarnelDlg& w, int number) {
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() == number) return *it;
    return nullptr;
  }
  // The Bluetooth page (76) with the given record loaded: the way to the
  // specific settings dialog.
  template <class Set>
  static FramePage* BluetoothPage(CPrjTarnelDlg& w, Set set) {
    FramePage* page = w.GetPage(76);
    if (!page) page = w.BuildPage(76);
    if (page) {
      set(w.CurrentSettings().Bluetooth);
      w.LoadPage(76);
    }
    return page;
  }
  int Shown(int id) const {
    const auto texts = rig.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), LoadResString(id)));
  }
};

TEST_F(FamilyBWindow, EverySampleStartsOfflineWithItsTree) {
  struct Case {
    const char* model;
    int firstPage;
    bool keyboard;
  } cases[] = {{"SQB12U07", 1, true},
               {"SQB10R07", 1, false},
               {"SQB15B07", 76, false},
               {"SQB16B07", 76, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    CPrjTarnelDlg& w = Start(c.model);
    // 800 pixels, or wider where the tree's names need it.
    EXPECT_GE(w.width(), 800);
    const std::vector<int> pages = TreePages(w);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), c.firstPage);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 2), c.keyboard ? 1 : 0);
    for (int page : pages) EXPECT_TRUE(page >= 1 && page <= 79) << page;
    EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  }
}

// A definition file that is there but no definition, or none at all, starts
// the window on every default on the link of the model's row; only the
// damaged file is told.
TEST_F(FamilyBWindow, DamagedDefinitionStartsOnDefaults) {
  ExpectDamagedDefinitionsStartOnDefaults({"SQB15B07", "SQB12U07", "SQB10R07"});
}

TEST_F(FamilyBWindow, HeadingsChangeNothing) {
  CPrjTarnelDlg& w = Start("SQB12U07");
  ASSERT_NE(w.CurrentPage(), nullptr);
  const int before = w.CurrentPageIndex();
  const QString caption = w.PageCaption();
  int headings = 0;
  for (int heading : {21, 25, 28}) {
    QTreeWidgetItem* item = ItemOf(w, heading);
    if (!item) continue;
    ++headings;
    w.SelectTreeItem(item);
    EXPECT_EQ(w.CurrentPageIndex(), before) << heading;
    EXPECT_EQ(w.PageCaption(), caption) << heading;
  }
  EXPECT_GT(headings, 0);
  // Page 59 is page 34's object.
  if (w.HasPage(34) && w.HasPage(59)) {
    EXPECT_EQ(w.GetPage(34), w.GetPage(59));
  }
}

// The adapter's interface items: the chosen one on, the other two off.
TEST_F(FamilyBWindow, AdapterInterfaceItemShowsTheChoice) {
  CPrjTarnelDlg& w = Start("SQB15B07");
  for (int chosen : {71, 70, 72}) {
    SCOPED_TRACE(chosen);
    QTreeWidgetItem* item = ItemOf(w, chosen);
    ASSERT_NE(item, nullptr);
    w.SelectTreeItem(item);
    for (int page : {70, 71, 72})
      EXPECT_EQ(ItemOf(w, page)->data(0, kImageRole).toInt(), page == chosen ? 1 : 0) << page;
  }
}

// Either adapter switch opens the adapter groups by family B's numbers (the
// two groups above 70, those above 73 and 74) and marks the settings for
// the adapter; ticking one releases the other; clearing the ticked one
// folds the groups again and keeps the mark.
TEST_F(FamilyBWindow, AdapterSwitchesOpenAndFoldTheAdapterGroups) {
  CPrjTarnelDlg& w = Start("SQB15B07");
  for (int page : {70, 73, 74}) {
    ASSERT_NE(ItemOf(w, page), nullptr) << page;
    ASSERT_NE(ItemOf(w, page)->parent(), nullptr) << page;
  }
  const std::vector<QTreeWidgetItem*> groups = {ItemOf(w, 70)->parent()->parent(),
                                                ItemOf(w, 70)->parent(), ItemOf(w, 73)->parent(),
                                                ItemOf(w, 74)->parent()};
  for (QTreeWidgetItem* group : groups) ASSERT_NE(group, nullptr);
  const auto open = [&](bool expanded) {
    for (QTreeWidgetItem* group : groups)
      EXPECT_EQ(group->isExpanded(), expanded) << group->text(0).toStdString();
  };
  w.SelectTreeItem(groups[0]);
  FramePage* sheet = w.GetPage(75);
  ASSERT_NE(sheet, nullptr);
  sheet->Button(1026)->click();
  open(true);
  EXPECT_TRUE(w.AdapterSetupChosen());
  sheet->Button(1026)->click();
  open(false);
  EXPECT_TRUE(w.AdapterSetupChosen()) << "the mark stays";
  ASSERT_TRUE(sheet->Shown(1027));
  sheet->Button(1026)->click();
  sheet->Button(1027)->click();
  EXPECT_FALSE(sheet->Checked(1026));
  open(true);
  sheet->Button(1027)->click();
  open(false);
}

// The specific settings explain stealth mode on every click, also when the
// click clears the box.
TEST_F(FamilyBWindow, StealthModeIsExplainedOnEveryClick) {
  CPrjTarnelDlg& w = Start("SQB15B07");
  FramePage* page = BluetoothPage(w, [](auto& b) {
    b.settingsChange = 0;
    b.connectionDevice = 1;
    b.linkRole = 1;
    b.stealthMode = 0;
    b.availBluetoothStealth = 1;
  });
  ASSERT_NE(page, nullptr);
  std::vector<bool> explained;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgBluetoothSP*>(QApplication::activeModalWidget());
    if (!dialog) return;
    for (int click = 0; click < 2; ++click) {
      if (auto* stealth = Control<QAbstractButton>(dialog, 1019)) stealth->click();
      explained.push_back(dialog->Explanation().startsWith("<Stelth mode>"));
    }
    dialog->reject();
  });
  page->Button(bt_page::kSpecific)->click();
  EXPECT_EQ(explained, (std::vector<bool>{true, true}));
}

// A model that offers no role or destination (SQB15B07 as shipped) opens the
// specific settings without asking for an address it does not show, and OK
// closes them; with the role offered, a central reader's bad address is still
// refused.
TEST_F(FamilyBWindow, SpecificSettingsRefuseOnlyAShownDestination) {
  struct Case {
    const char* name;
    int availMode;
    int device;
    bool refused;
  } cases[] = {{"no role offered", 0, 1, false},
               {"adapter: destination disabled", 1, 0, false},
               {"central to a PC", 1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrjTarnelDlg& w = Start("SQB15B07");
    FramePage* page = BluetoothPage(w, [&](auto& b) {
      b.settingsChange = 0;
      b.connectionDevice = c.device;
      b.availMode = c.availMode;
      b.linkRole = 0;
      b.destinationKind = 0;
      b.destination[0] = '\0';
    });
    ASSERT_NE(page, nullptr);
    rig.messages.shown.clear();
    int atOpening = -1;
    bool accepted = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CDlgBluetoothSP*>(QApplication::activeModalWidget());
      if (!dialog) return;
      atOpening = Shown(ids::kToolNeedTwelveHex);
      dialog->OnOk();
      accepted = dialog->result() == QDialog::Accepted;
      if (!accepted) dialog->reject();
    });
    page->Button(bt_page::kSpecific)->click();
    EXPECT_EQ(atOpening, c.refused ? 1 : 0) << ::testing::PrintToString(rig.Texts());
    EXPECT_EQ(accepted, !c.refused);
  }
}

// The adapter sheet's set-up steps name the reader's own series, in both
// languages, never the family-A reader they were first written for.
TEST_F(FamilyBWindow, AdapterStepsNameTheReadersSeries) {
  const QByteArray lang = qgetenv("LANG");
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    SCOPED_TRACE(language);
    qputenv("LANG", language);
    CPrjTarnelDlg& w = Start("SQB15B07");
    const int number = FamilyBPages().Number(PageId::ChargerSheet);
    FramePage* page = w.GetPage(number);
    if (!page) page = w.BuildPage(number);
    ASSERT_NE(page, nullptr);
    w.LoadPage(number);
    const std::string steps = page->Text(1147);
    EXPECT_NE(steps.find("SQB15-B"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("LM41"), std::string::npos) << steps;
    rig.window.reset();
  }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

// The connection label of the specific settings offers the tiny cell after
// the shared three and starts at "Middle".
TEST_F(FamilyBWindow, ConnectionLabelOffersTheTinyCell) {
  CPrjTarnelDlg& w = Start("SQB15B07");
  FramePage* page = BluetoothPage(w, [](auto& b) {
    b.settingsChange = 0;
    b.connectionDevice = 1;
    b.availMode = 1;
    b.linkRole = 0;
    b.destinationKind = 0;
    std::strcpy(b.destination, "1234567890AB");
  });
  ASSERT_NE(page, nullptr);
  QStringList rows;
  int chosen = -1;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgBluetoothSP*>(QApplication::activeModalWidget());
    if (!dialog) return;
    QTimer::singleShot(0, [&] {
      QWidget* label = QApplication::activeModalWidget();
      if (auto* cells = label ? Control<QComboBox>(label, 1002) : nullptr) {
        for (int i = 0; i < cells->count(); ++i) rows << cells->itemText(i);
        chosen = cells->currentIndex();
      }
      if (auto* cancel = label ? Control<QAbstractButton>(label, 2) : nullptr) cancel->click();
    });
    dialog->OnPrintLabel();
    dialog->reject();
  });
  page->Button(bt_page::kSpecific)->click();
  EXPECT_EQ(rows, (QStringList{"Small", "Middle", "Large", "Tiny"}));
  EXPECT_EQ(chosen, 1);
}

// The keyboard side cannot verify data: mode 0 is switched off once with a
// warning, on the USB keyboard item of a model with one and not on RS-232C.
TEST_F(FamilyBWindow, KeyboardSideTurnsDataVerificationOffOnce) {
  struct Case {
    const char* model;
    int warnings;
  } cases[] = {{"SQB12U07", 1}, {"SQB10R07", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    CPrjTarnelDlg& w = Start(c.model);
    SETTINGS& s = w.CurrentSettings();
    s.Bluetooth.profile = 0;
    s.Datacmp.mode = 1;
    s.Datacmp.presetOn = 0;
    std::vector<QTreeWidgetItem*> others;
    for (int page : TreePages(w))
      if (page > 2 && w.HasPage(page)) others.push_back(ItemOf(w, page));
    ASSERT_GE(others.size(), 2u);
    rig.messages.shown.clear();
    w.SelectTreeItem(others[0]);
    if (QTreeWidgetItem* keyboard = ItemOf(w, 2)) w.SelectTreeItem(keyboard);
    w.SelectTreeItem(others[1]);
    w.SelectTreeItem(others[0]);
    EXPECT_EQ(Shown(11467), c.warnings);
    EXPECT_EQ(s.Datacmp.mode, c.warnings ? 0 : 1);
    EXPECT_EQ(s.Datacmp.presetOn, 0);
  }
}

TEST_F(FamilyBWindow, TheKeyboardSideSwitchesNoPresetOn) {
  Start("SQB12U07");
  testing::ExpectTheKeyboardSideSwitchesNoPresetOn(rig);
}

// With preset comparison on and no preset registered, the keyboard side
// takes the user to the data comparison page, with an error unless that is
// the page they chose.
TEST_F(FamilyBWindow, KeyboardSideWithoutAPresetShowsTheComparisonPage) {
  struct Case {
    const char* chosen;  // the item selected on the keyboard side
    int errors;
  } cases[] = {{"keyboard", 1}, {"another page", 1}, {"comparison page", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    CPrjTarnelDlg& w = Start("SQB12U07");
    SETTINGS& s = w.CurrentSettings();
    s.Datacmp.mode = 0;
    ClearCharCells(s.Datacmp.presetData, 99);
    s.Datacmp.presetFile[0] = '\0';
    const std::string choice = c.chosen;
    for (int page : {2, 9, 11, 55}) ASSERT_NE(ItemOf(w, page), nullptr) << page;
    if (choice != "keyboard") {
      // On the keyboard side already, with verification still off.
      w.SelectTreeItem(ItemOf(w, 2));
      w.SelectTreeItem(ItemOf(w, 9));
    }
    s.Datacmp.mode = 1;
    s.Datacmp.presetOn = 1;
    rig.messages.shown.clear();
    w.SelectTreeItem(ItemOf(w, choice == "keyboard" ? 2 : choice == "another page" ? 11 : 55));
    EXPECT_EQ(w.CurrentPageIndex(), 55);
    EXPECT_EQ(w.Tree()->currentItem(), ItemOf(w, 55));
    EXPECT_EQ(w.PageCaption(), ItemOf(w, 55)->text(0));
    EXPECT_EQ(Shown(10548), c.errors);
    EXPECT_EQ(Shown(11467), 0);
    EXPECT_EQ(s.Datacmp.mode, 1) << "verification stays on";
  }
}

// One help file for every model; Ctrl+F1 keeps the next help request from
// opening it.
TEST_F(FamilyBWindow, OneHelpFileForEveryModel) {
  std::vector<std::string> opened;
  rig.env.openHelpFile = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  plat::WriteFileAtomically(rig.folder.Path() + "/Quorell_2D_LM52.chm", "help");
  for (const char* model : {"SQB12U07", "SQB15B07"}) {
    SCOPED_TRACE(model);
    opened.clear();
    CPrjTarnelDlg& w = Start(model);
    w.RunCommand(32787);
    EXPECT_EQ(opened, std::vector<std::string>{rig.folder.Path() + "/Quorell_2D_LM52.chm"});
    w.RunCommand(32781);
    w.RunCommand(32787);
    EXPECT_EQ(opened.size(), 1u);
    w.RunCommand(32787);
    EXPECT_EQ(opened.size(), 2u);
  }
}

// "Write new scanner firmware" checks its file as the rewrite does: the
// model field's first four bytes against the machine name's, and a file too
// short for its header is invalid. A file that passes reaches the prompt to
// restart the reader, which the user cancels here.
TEST_F(FamilyBWindow, NewFirmwareChecksItsFileAsTheRewriteDoes) {
  struct Case {
    const char* fileModel;  // null: 95 bytes, no header
    bool accepted;
  } cases[] = {{"SQB1XXXX", true}, {"SQB12", true}, {"SQB2", false}, {nullptr, false}};
  CPrjTarnelDlg& w = Start("SQB12U07");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileModel ? c.fileModel : "short file");
    std::string file(95, 'x');
    if (c.fileModel) {
      const auto header = MakeFirmwareHeader(c.fileModel, "");
      file.assign(header.begin(), header.end());
      file += std::string(2000, '\x5A');
    }
    const std::string path = rig.folder.Path() + "/new.bin";
    ASSERT_TRUE(plat::WriteFileAtomically(path, file));
    rig.chosenFiles = {path};
    rig.messages.shown.clear();
    rig.messages.QueueAnswer(plat::MsgAnswer::Ok);      // write new firmware?
    rig.messages.QueueAnswer(plat::MsgAnswer::Cancel);  // restart the reader
    w.RunCommand(32797);
    rig.messages.answers.clear();
    EXPECT_EQ(Shown(ids::kUpdateFileInvalid), c.accepted ? 0 : 1);
    EXPECT_EQ(Shown(ids::kNewFirmwarePromptUsb), c.accepted ? 1 : 0);
    EXPECT_FALSE(w.Link().IsPortOpen());
  }
}

// The maintenance command brings "Write new scanner firmware" only for the
// models whose definition offers it (offered unless it says otherwise).
TEST_F(FamilyBWindow, NewFirmwareItemFollowsTheModelsKey) {
  constexpr int kToolsPopup = 2;
  struct Case {
    const char* model;
    const char* newWrite;  // null: the definition leaves the key out
    bool item;
  } cases[] = {{"SQB12U07", nullptr, true},
               {"SQB15B07", "ON", true},
               {"SQB12U07", "OFF", false},
               {"SQB15B07", "OFF", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + (c.newWrite ? c.newWrite : "none"));
    if (c.newWrite) SetKey(c.model, "SP_DISPKEY", "NEWWRITE", c.newWrite);
    CPrjTarnelDlg& w = Start(c.model);
    w.RunCommand(32796);
    EXPECT_EQ(w.MenuHasCommand(kToolsPopup, 32797), c.item);
  }
}

// The header and terminator page shows the form the file will keep as soon
// as the Bluetooth page's destination or profile changes: a header picked
// in that form comes back after Save As and Open.
TEST_F(FamilyBWindow, HeaderPageShowsTheFormTheDestinationKeeps) {
  constexpr int kHeadTerm = 49, kSerialHeader = 1005, kKeyboardHeader = 1003;
  struct Case {
    const char* model;
    std::vector<int> clicks;  // on the Bluetooth page, after "Change"
    bool keyboard;
  } cases[] = {
      {"SQB15B07", {bt_page::kPhone}, true},
      {"SQB16B07", {bt_page::kPhone}, true},
      {"SQB15B07", {bt_page::kWindows, bt_page::kHid}, true},
      {"SQB15B07", {bt_page::kPhone, bt_page::kWindows}, true},
      {"SQB15B07", {bt_page::kPhone, bt_page::kCharger}, false},
      {"SQB16B07", {bt_page::kWindows, bt_page::kHid, bt_page::kSpp}, false},
      {"SQB16B07", {bt_page::kWindows, bt_page::kHid, bt_page::kCharger}, false},
  };
  const std::string path = rig.folder.DataFolder() + "/form.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + ::testing::PrintToString(c.clicks));
    CPrjTarnelDlg& w = Start(c.model);
    FramePage* page = rig.ShowPage(PageId::Bluetooth);
    ASSERT_NE(page, nullptr);
    page->Button(bt_page::kChange)->click();
    for (int id : c.clicks) page->Button(id)->click();
    w.SelectTreeItem(ItemOf(w, kHeadTerm));
    FramePage* headTerm = w.CurrentPage();
    ASSERT_EQ(w.CurrentPageIndex(), kHeadTerm);
    const int list = c.keyboard ? kKeyboardHeader : kSerialHeader;
    EXPECT_TRUE(headTerm->Shown(list)) << "the form shown after the destination";
    EXPECT_FALSE(headTerm->Shown(c.keyboard ? kSerialHeader : kKeyboardHeader));
    auto* header = qobject_cast<QComboBox*>(headTerm->Control(list));
    ASSERT_NE(header, nullptr);
    header->setCurrentIndex(1);
    rig.chosenFiles = {path};
    ASSERT_TRUE(w.SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());

    CPrjTarnelDlg& again = Start(c.model);
    rig.chosenFiles = {path};
    again.OpenDatFile();
    again.SelectTreeItem(ItemOf(again, kHeadTerm));
    headTerm = again.CurrentPage();
    ASSERT_EQ(again.CurrentPageIndex(), kHeadTerm);
    EXPECT_TRUE(headTerm->Shown(list)) << "the form after Open";
    header = qobject_cast<QComboBox*>(headTerm->Control(list));
    EXPECT_EQ(header->currentIndex(), 1) << "the header picked comes back";
  }
  // A record that holds SPP towards an iPhone or iPad is shown (and kept) as HID.
  CPrjTarnelDlg& w = Start("SQB15B07");
  ASSERT_NE(BluetoothPage(w,
                          [](auto& b) {
                            b.settingsChange = 0;
                            b.connectionDevice = 2;
                            b.service = 0;
                            b.profile = 0;
                          }),
            nullptr);
  w.SelectTreeItem(ItemOf(w, kHeadTerm));
  ASSERT_EQ(w.CurrentPageIndex(), kHeadTerm);
  EXPECT_TRUE(w.CurrentPage()->Shown(kKeyboardHeader));
}

// The window at 800 x 573 with each built page of a Bluetooth and a USB
// model shown, in both languages: texts fit and nothing overlaps.
TEST_F(FamilyBWindow, WindowFitsItsPagesInBothLanguages) {
  const QByteArray lang = qgetenv("LANG");
  // A screen with room for the window at its least size: on a narrower one
  // the tree gives up width for the pages.
  rig.env.screenArea = QRect(0, 0, 1280, 1024);
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"})
    for (const char* model : {"SQB15B07", "SQB12U07"}) {
      SCOPED_TRACE(std::string(language) + " " + model);
      qputenv("LANG", language);
      CPrjTarnelDlg& w = Start(model);
      ApplyFactoryValues(w.CurrentSettings());
      w.CurrentSettings().Code93.minDigits = 1;
      w.CurrentSettings().Code93.maxDigits = 99;
      std::strcpy(w.CurrentSettings().Bluetooth.connectData, "0123456789AB");
      w.LoadPage(w.CurrentPageIndex());
      w.resize(800, 573);
      w.show();
      for (int page : TreePages(w)) {
        if (!w.HasPage(page)) continue;
        w.SelectTreeItem(w.FindPageTreeItem(page));
        QApplication::processEvents();
        EXPECT_EQ(w.CurrentPageIndex(), page);
        if (w.CurrentPageIndex() != page) {
          for (const auto& t : rig.Texts()) ADD_FAILURE() << t;
          return;
        }
        for (const std::string& problem : testing_support::LayoutProblems(w))
          ADD_FAILURE() << " page " << page << ": " << problem;
      }
    }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

}  // namespace
}  // namespace tarnel
