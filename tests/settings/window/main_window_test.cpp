#include "settings/window/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <deque>
#include <set>

#include "launch_data/model_list.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/checks/symbology_use.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/hid_link.h"
#include "settings/link/tools/dlg_terminal.h"
#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/pages/adf/script_text.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_tree.h"
#include "settings/window/dialogs/setting_info_dialog.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii4.h"
#include "settings/window/start_function.h"
#include "tests/settings/link/fake_hid_backend.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/program_folder.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::LaunchFor;
using testing::RowOf;

std::vector<int> ShownPages(const QTreeWidget* tree) {
  std::vector<int> out;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
    if ((*it)->parent()) out.push_back((*it)->data(0, Qt::UserRole).toInt());
  return out;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.messages = &messages;
    env.programFolder = folder.Path();
    env.dataFolder = folder.DataFolder();
  }
  // A started window for the model, offline.
  std::unique_ptr<CPrjTarnelDlg> Start(const std::string& model) {
    Library().launch = LaunchFor(folder.Path(), model);
    Library().offline = 1;
    auto w = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    std::optional<int> end = w->StartUp();
    EXPECT_FALSE(end.has_value()) << (end ? *end : 0) << " "
                                  << (messages.shown.empty() ? "" : messages.shown.back().text);
    return w;
  }
  void Select(CPrjTarnelDlg& w, int page) { w.Tree()->setCurrentItem(w.FindPageTreeItem(page)); }

  testing::ProgramFolder folder;
  plat::RecordingMessageBox messages;
  WindowEnvironment env;
};

TEST_F(MainWindowTest, OfflineStartAppliesTheModelAndShowsItsBuiltPages) {
  auto w = Start("NVR45U07");
  EXPECT_EQ(w->ParamLength(), 193 * 16);
  EXPECT_EQ(ShownPages(w->Tree()),
            (std::vector<int>{1,  2,  5,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
                              23, 24, 25, 26, 28, 29, 31, 32, 33, 34, 38, 41, 42, 43, 44, 47,
                              49, 50, 51, 52, 53, 54, 56, 57, 69, 70, 71, 72, 73, 74, 75, 76}));
  EXPECT_EQ(w->CurrentPageIndex(), 1);
  EXPECT_EQ(w->PageCaption(), "USB-COM");
  EXPECT_TRUE(w->windowTitle().startsWith("Quorell 2D - NVR45-U"));
  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
}

// A model with the PY62CSMODE flag numbers the visible levels 0 and 2 the other
// way round in every image the window builds, and reads them back so.
// The record the model enabled the pages by is one for all of them (about
// 50 KB a page otherwise), whether a page was built before or after it.
TEST_F(MainWindowTest, PagesShareTheRecordTheyAreEnabledBy) {
  auto w = Start("NVR45U07");
  for (int page : ShownPages(w->Tree())) w->SelectTreeItem(w->FindPageTreeItem(page));
  std::set<const SETTINGS*> records;
  int built = 0;
  for (int page : ShownPages(w->Tree()))
    if (FramePage* p = w->GetPage(page)) {
      ++built;
      records.insert(p->EnabledBy());
    }
  EXPECT_GT(built, 40);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(records.count(nullptr), 0u);
  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
}

TEST_F(MainWindowTest, TheModelsVisibleLevelFlagReachesTheOutputImage) {
  plat::WriteProfileString(folder.Path() + "/ini/PY620R07.ini", "LIGHT", "VISIBLELVL", "ON");
  auto w = Start("PY620R07");
  ASSERT_EQ(w->CurrentSettings().Light.availVisiblelvl, 1);
  w->CurrentSettings().Light.visibleLevel = 0;
  w->BuildParamImage();
  EXPECT_EQ((w->OutputImage()[794] & 0x0C) >> 2, 2);
  w->CurrentSettings().Light.visibleLevel = 2;
  w->BuildParamImage();
  EXPECT_EQ((w->OutputImage()[794] & 0x0C) >> 2, 0);
}

// Every XMODEM transfer of the window reports to the one progress dialog
// that exists, hidden, from the start.
TEST_F(MainWindowTest, TheTransferProgressDialogExistsFromTheStart) {
  auto w = Start("NVR45U07");
  auto* progress = dynamic_cast<CDlgXmodemPrgrs*>(w->Link().XmodemProgress());
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->parentWidget(), w.get());
  EXPECT_FALSE(progress->isVisible());
}

// Any interface letter but "C", none included, runs the link as USB-HID.
TEST_F(MainWindowTest, InterfaceLetterChoosesTheHidLink) {
  for (const char* letter : {"C", "H", ""}) {
    Library().launch = LaunchFor(folder.Path(), "NVR45U07");
    launch::SetText(Library().launch.configInterface, letter);
    Library().offline = 1;
    auto w = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    ASSERT_FALSE(w->StartUp().has_value());
    EXPECT_EQ(w->Link().HidMode(), std::string_view(letter) != "C") << '"' << letter << '"';
  }
}

// A communication check whose link does not open says why and opens no
// terminal: on the USB-HID link without a reader, and on a serial port that
// is not there.
TEST_F(MainWindowTest, TheCommunicationCheckOpensOnlyOverALinkThatOpened) {
  testing::FakeHidBackend noReader;
  SetHidBackendForTests(&noReader);
  struct Case {
    const char* model;
    const char* letter;  // the configuration interface
    int told;
  } cases[] = {{"NVR45U07", "H", ids::kScannerNotFound}, {"NVR41R08", "C", ids::kInvalidPort}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Library().launch = LaunchFor(folder.Path(), c.model, "/nonexistent/tty");
    launch::SetText(Library().launch.configInterface, c.letter);
    Library().offline = 1;
    auto w = std::make_unique<CPrjTarnelDlg>(FamilyDKit(), FamilyDWindowKit(), env);
    ASSERT_FALSE(w->StartUp().has_value());
    messages.shown.clear();
    int opened = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* terminal = qobject_cast<CDlgTerminal*>(QApplication::activeModalWidget())) {
        ++opened;
        terminal->reject();
      }
    });
    watch.start();
    w->RunCommand(32784);
    watch.stop();
    EXPECT_EQ(opened, 0) << "a terminal over a link that did not open";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].textId, c.told);
  }
  SetHidBackendForTests(nullptr);
}

TEST_F(MainWindowTest, EnterAndEscNeverCloseTheWindowNorAPage) {
  auto w = Start("NVR45U07");
  w->show();
  QApplication::setActiveWindow(w.get());
  for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(w.get(), static_cast<Qt::Key>(key));
    QTest::keyClick(w->Tree(), static_cast<Qt::Key>(key));
  }
  Select(*w, 21);
  QLineEdit* min = w->CurrentPage()->Box(1070);
  min->setFocus();
  QTest::keyClick(min, Qt::Key_Escape);
  QTest::keyClick(min, Qt::Key_Return);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->result(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, TitleWithoutAFileEndsWithTheModel) {
  auto w = Start("NVR45U07");
  EXPECT_EQ(w->windowTitle(), "Quorell 2D - NVR45-U");
}

TEST_F(MainWindowTest, ExitAndTheCloseBoxAskAndEndWithTheirResults) {
  auto w = Start("NVR45U07");
  w->show();
  messages.QueueAnswer(plat::MsgAnswer::Cancel);
  w->RunCommand(32777);
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Save file before exit ?");
  EXPECT_EQ(messages.shown[0].buttons, plat::MsgButtons::YesNoCancel);

  messages.QueueAnswer(plat::MsgAnswer::No);
  w->RunCommand(32777);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->result(), kResultOk);
  EXPECT_EQ(MapWindowResult(w->result(), nullptr), 0);

  auto v = Start("NVR45U07");
  v->show();
  messages.QueueAnswer(plat::MsgAnswer::No);
  v->close();
  EXPECT_EQ(v->result(), kResultClose);
  EXPECT_EQ(MapWindowResult(v->result(), nullptr), 0);
}

TEST_F(MainWindowTest, YesClosesOnlyWhenTheSaveSucceeded) {
  bool saveWorks = false;
  int saves = 0;
  env.saveParameterFile = [&] {
    ++saves;
    return saveWorks;
  };
  auto w = Start("NVR45U07");
  w->show();
  Select(*w, 21);
  w->CurrentPage()->Box(1070)->setText("7");
  messages.QueueAnswer(plat::MsgAnswer::Yes);
  w->close();
  EXPECT_TRUE(w->isVisible());  // the failed write keeps the window and its edits
  EXPECT_EQ(w->CurrentPage()->Box(1070)->text(), "7");
  EXPECT_EQ(w->CurrentSettings().Code93.minDigits, 7);  // stored before saving
  saveWorks = true;
  messages.QueueAnswer(plat::MsgAnswer::Yes);
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(saves, 2);

  // The window's own save: no file yet, so it is a Save As, and a cancelled
  // Setting Information keeps the window.
  env.saveParameterFile = nullptr;
  int infoRuns = 0;
  env.runSettingInfo = [&](CSettingInfo&) { return ++infoRuns, false; };
  auto v = Start("NVR45U07");
  v->show();
  messages.shown.clear();
  messages.QueueAnswer(plat::MsgAnswer::Yes);
  v->close();
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(infoRuns, 1);
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(MainWindowTest, MovingBetweenPagesStoresAndLoadsAndIsRefusedWhileChecksFail) {
  auto w = Start("NVR45U07");
  w->show();
  const int defaultMin = w->ModelDefaults().Code93.minDigits;
  Select(*w, 21);
  ASSERT_EQ(w->CurrentPageIndex(), 21);
  EXPECT_EQ(w->PageCaption(), "Code 93");
  EXPECT_EQ(w->CurrentPage()->Box(1070)->text().toInt(), defaultMin);
  w->CurrentPage()->Box(1070)->setText("12");
  w->CurrentPage()->Box(1071)->setText("40");
  Select(*w, 10);
  EXPECT_EQ(w->CurrentPageIndex(), 10);
  EXPECT_EQ(w->CurrentSettings().Code93.minDigits, 12);
  EXPECT_EQ(w->CurrentSettings().Code93.maxDigits, 40);

  Select(*w, 21);
  w->CurrentPage()->Box(1070)->setText("0");
  Select(*w, 10);
  EXPECT_EQ(w->CurrentPageIndex(), 21);
  EXPECT_EQ(w->Tree()->currentItem(), w->FindPageTreeItem(21));
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "Specify a value from 1 to 99");
  EXPECT_EQ(w->CurrentPage()->Box(1070)->text().toInt(), defaultMin);
  // Corrected, the page may be left.
  Select(*w, 10);
  EXPECT_EQ(w->CurrentPageIndex(), 10);
}

// A minimum typed above its maximum stays as typed: leaving its box says
// nothing yet (the user may be on the way to the maximum), leaving the page
// shows the pair warning once and keeps the page; put right, the page is
// left with the values the user typed.
TEST_F(MainWindowTest, MinimumAboveMaximumKeepsThePageUntilPutRight) {
  auto w = Start("NVR45U07");
  w->show();
  QApplication::setActiveWindow(w.get());
  Select(*w, 21);
  ASSERT_EQ(w->CurrentPageIndex(), 21);
  QLineEdit* min = w->CurrentPage()->Box(1070);
  QLineEdit* max = w->CurrentPage()->Box(1071);
  max->setText("20");
  min->setFocus();
  QApplication::processEvents();
  messages.shown.clear();
  min->setText("30");
  w->Tree()->setFocus();  // the user goes for another page
  QApplication::processEvents();
  Select(*w, 10);
  EXPECT_EQ(w->CurrentPageIndex(), 21);
  EXPECT_EQ(min->text(), "30");
  EXPECT_EQ(max->text(), "20");
  std::vector<int> shown;
  for (const auto& m : messages.shown) shown.push_back(m.textId);
  EXPECT_EQ(shown, std::vector<int>{10036});

  max->setText("40");
  Select(*w, 10);
  EXPECT_EQ(w->CurrentPageIndex(), 10);
  EXPECT_EQ(w->CurrentSettings().Code93.minDigits, 30);
  EXPECT_EQ(w->CurrentSettings().Code93.maxDigits, 40);
}

// The code-ID-mark picker opened from its page: a mark picked for a code
// type lands in that code type's cells of the record, and OK without an
// edit moves no mark.
TEST_F(MainWindowTest, CodeMarksPickedOnThePageLandInTheirCodeTypesCells) {
  auto w = Start("NVR45U07");
  w->show();
  const int index = FamilyDPages().Number(PageId::Markdig);
  constexpr int kUserType = 1040, kSelect = 1185, kUpcE = 1, kCode128 = 25;
  SETTINGS& s = w->CurrentSettings();
  ASSERT_TRUE(s.Markdig.availCodetypeuser);
  for (CHAR_CELL& c : s.Markdig.codeMarks) c = CHAR_CELL{{}, kCellEmpty};
  s.Markdig.codeMarks[kCode128 * 4] = CHAR_CELL{{'M'}, 'M'};
  Select(*w, index);
  ASSERT_EQ(w->CurrentPageIndex(), index);
  w->CurrentPage()->Button(kUserType)->click();

  // OK without an edit.
  bool ran = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<CSelectAscii4*>(QApplication::activeModalWidget())) {
      ran = true;
      EXPECT_EQ(d->Model().Mark(kCode128, 0).code, 'M');
      d->OnOK();
    }
  });
  w->CurrentPage()->Button(kSelect)->click();
  ASSERT_TRUE(ran);
  w->StorePage(index);
  EXPECT_EQ(s.Markdig.codeMarks[kCode128 * 4].code, 'M');
  for (int i = 0; i < kCodeMarkCells; ++i)
    if (i != kCode128 * 4) {
      EXPECT_EQ(s.Markdig.codeMarks[i].code, kCellEmpty) << i;
    }

  // "A" picked as UPC-E's first mark.
  ran = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<CSelectAscii4*>(QApplication::activeModalWidget())) {
      ran = true;
      d->MarkTable()->setCurrentCell(d->Model().RowOfCodeType(kUpcE) - 1, 1);
      d->CharTableGrid()->PickAt(5, 2);  // "A"
      d->OnOK();
    }
  });
  w->CurrentPage()->Button(kSelect)->click();
  ASSERT_TRUE(ran);
  w->StorePage(index);
  EXPECT_EQ(s.Markdig.codeMarks[kUpcE * 4].code, 'A');
  EXPECT_EQ(s.Markdig.codeMarks[1].code, kCellEmpty);  // not UPC-A's second mark
  EXPECT_EQ(s.Markdig.codeMarks[kCode128 * 4].code, 'M');
}

TEST_F(MainWindowTest, DisablingMaxiCodeUsedByTheMagicKeyIsRefused) {
  auto w = Start("NVR45U07");
  w->show();
  SETTINGS& s = w->CurrentSettings();
  s.MaxiCode.read = 1;
  s.Magickey.mode = 3;  // code switching
  s.Magickey.readCode1 = 5;
  Select(*w, 10);
  w->LoadPage(10);
  w->UpdatePageIcons(&s);
  w->CurrentPage()->Button(1045)->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, plat::MsgKind::Error);
  EXPECT_EQ(messages.shown[0].textId, 10530);
  EXPECT_TRUE(w->CurrentPage()->Button(1046)->isChecked());
  EXPECT_EQ(w->FindPageTreeItem(10)->data(0, Qt::UserRole + 1).toInt(), 1);
  Select(*w, 21);
  EXPECT_EQ(w->CurrentSettings().MaxiCode.read, 1);
}

// Switching multi-line reading on ends bar-code reader mode; leaving the page
// switches its lines' symbologies on, and their pages then refuse to
// disable them.
TEST_F(MainWindowTest, MultiLineLinesKeepTheirSymbologiesRead) {
  auto w = Start("NVR45U07");
  w->show();
  SETTINGS& s = w->CurrentSettings();
  s.BarCodeRdrMode.availRead = 1;
  s.BarCodeRdrMode.read = 1;
  s.Code128.read = 0;
  Select(*w, 29);
  ASSERT_EQ(w->CurrentPageIndex(), 29);
  w->CurrentPage()->Button(1046)->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, plat::MsgKind::Warning);
  EXPECT_EQ(messages.shown[0].textId, 10535);
  EXPECT_EQ(w->CurrentSettings().BarCodeRdrMode.read, 0);
  const std::pair<int, const char*> lines[] = {{1230, "Code128"}, {1232, "Code39"}};
  for (const auto& [id, name] : lines) {
    auto* list = static_cast<QComboBox*>(w->CurrentPage()->Control(id));
    list->setCurrentIndex(list->findText(name));
    Q_EMIT list->activated(list->currentIndex());
  }
  messages.shown.clear();
  Select(*w, 14);
  ASSERT_EQ(w->CurrentPageIndex(), 14);
  EXPECT_EQ(w->CurrentSettings().Code128.read, 1);
  EXPECT_EQ(w->CurrentSettings().Stacked.line[0].minDigits, 1);  // an empty range takes 1 to 99
  EXPECT_EQ(w->CurrentSettings().Stacked.line[0].maxDigits, 99);
  messages.shown.clear();
  w->CurrentPage()->Button(1045)->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, plat::MsgKind::Error);
  EXPECT_EQ(messages.shown[0].textId, 10530);
  EXPECT_TRUE(w->CurrentPage()->Button(1046)->isChecked());
}

// Enabling a second linear symbology raises the 2 of 5 minimums through the
// window's re-check, and the correction is stored.
TEST_F(MainWindowTest, EnablingCode93RaisesTheInterleavedMinimum) {
  auto w = Start("NVR45U07");
  w->show();
  SETTINGS& s = w->CurrentSettings();
  s.Upcean.readUpcaEan13 = s.Upcean.readUpce = s.Upcean.readEan8 = 0;
  s.Code128.read = s.Ean128.read = s.Codabar.read = s.Code39.read = s.Standard.read = 0;
  s.Rss.dataBar = s.Rss.stacked = s.Rss.limited = s.Rss.expanded = s.Rss.expandedStacked = 0;
  s.Rss.groupNonStacked = s.Rss.groupStacked = s.Composite.read = s.Stacked.enabled = 0;
  s.Code93.read = 0;
  s.Interleaved.read = 1;
  s.Interleaved.minDigits = 2;
  s.Interleaved.maxDigits = 20;
  ASSERT_EQ(CountEnabledCodeTypes(s), 1);
  Select(*w, 21);
  ASSERT_EQ(w->CurrentPageIndex(), 21);
  messages.shown.clear();
  w->CurrentPage()->Button(1046)->click();
  EXPECT_EQ(w->CurrentSettings().Code93.read, 1);
  EXPECT_EQ(w->CurrentSettings().Interleaved.minDigits, 4);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].textId, 10065);
  Select(*w, 19);
  EXPECT_EQ(w->CurrentPage()->Box(1070)->text(), "4");
}

TEST_F(MainWindowTest, DefaultCommandsRestoreTheModelDefaults) {
  auto w = Start("NVR45U07");
  w->show();
  const SETTINGS defaults = w->ModelDefaults();
  Select(*w, 21);
  w->CurrentPage()->Box(1070)->setText("9");
  w->CurrentSettings().MaxiCode.read = defaults.MaxiCode.read ? 0 : 1;
  w->RunCommand(32782);  // selected item only: Code 93 alone
  EXPECT_EQ(w->CurrentPage()->Box(1070)->text().toInt(), defaults.Code93.minDigits);
  EXPECT_EQ(w->CurrentSettings().Code93.minDigits, defaults.Code93.minDigits);
  EXPECT_NE(w->CurrentSettings().MaxiCode.read, defaults.MaxiCode.read);
  // The output image follows the record, the edit of another page included.
  auto imaged = std::make_unique<SETTINGS>(w->CurrentSettings());
  const ParamImageEnv env(FamilyDKit().image, w->ParamLength() / 16);
  ASSERT_TRUE(ParamImageToSettings(w->OutputImage(), *imaged, env));
  EXPECT_EQ(imaged->Code93.minDigits, defaults.Code93.minDigits);
  EXPECT_EQ(imaged->MaxiCode.read, w->CurrentSettings().MaxiCode.read);
  w->RunCommand(32783);  // all items
  EXPECT_EQ(0, std::memcmp(&w->CurrentSettings(), &defaults, sizeof defaults));
  EXPECT_EQ(w->CurrentPageIndex(), 21);
}

TEST_F(MainWindowTest, OptionsPickingAFamilyAModelEndsWithTheCallersRecordRewritten) {
  START_DATA picked = LaunchFor(folder.Path(), "RV41R09");
  launch::SetText(picked.port, "/dev/ttyUSB3");
  picked.btParityIndex = 2;
  env.selectModel = [&](int32_t mode, int32_t english, START_DATA, START_DATA* out, int32_t) {
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(english, 1);
    *out = picked;
    return launch::kDialogOk;
  };
  START_DATA caller = LaunchFor(folder.Path(), "NVR45U07");
  QTimer::singleShot(0, [] { Library().mainWindow->RunCommand(32780); });
  EXPECT_EQ(RunSettingsLibrary(FamilyDKit(), FamilyDWindowKit(), &caller, 1, env), 1);
  EXPECT_EQ(launch::Str(caller.modelName), "RV41R09");
  EXPECT_EQ(launch::Str(caller.port), "/dev/ttyUSB3");
  EXPECT_EQ(launch::Str(caller.model.family), "A");
  EXPECT_EQ(caller.btParityIndex, 2);
}

TEST_F(MainWindowTest, OptionsWithAModelThatCannotBeAppliedKeepsTheOldModel) {
  std::remove((folder.Path() + "/DefaultFiles/NVR41R07.dat").c_str());
  env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
    *out = LaunchFor(folder.Path(), "NVR41R07");
    return launch::kDialogOk;
  };
  auto w = Start("NVR45U07");
  w->show();
  Select(*w, 21);
  w->CurrentPage()->Box(1070)->setText("11");
  Select(*w, 10);
  const SETTINGS before = w->CurrentSettings();
  w->RunCommand(32780);
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown[0].kind, plat::MsgKind::Error);
  EXPECT_EQ(launch::Str(Library().working.modelName), "NVR45U07");
  EXPECT_EQ(0, std::memcmp(&w->CurrentSettings(), &before, sizeof before));
  EXPECT_EQ(w->CurrentSettings().Code93.minDigits, 11);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(ShownPages(w->Tree()),
            (std::vector<int>{1,  2,  5,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
                              23, 24, 25, 26, 28, 29, 31, 32, 33, 34, 38, 41, 42, 43, 44, 47,
                              49, 50, 51, 52, 53, 54, 56, 57, 69, 70, 71, 72, 73, 74, 75, 76}));
  EXPECT_EQ(w->CurrentPageIndex(), 10);
}

TEST_F(MainWindowTest, StartUpErrorsEndWithADefinedResult) {
  Library().launch = LaunchFor(folder.Path(), "NVR45U07");
  Library().offline = 7;
  EXPECT_EQ(CPrjTarnelDlg(FamilyDKit(), FamilyDWindowKit(), env).StartUp(),
            std::optional<int>(kResultOk));
  EXPECT_TRUE(messages.shown.empty());

  Library().offline = 1;
  std::remove((folder.Path() + "/ini/model.dat").c_str());
  EXPECT_EQ(CPrjTarnelDlg(FamilyDKit(), FamilyDWindowKit(), env).StartUp(),
            std::optional<int>(kResultOk));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Scanner Model selection file not found.");
  EXPECT_EQ(MapWindowResult(kResultOk, nullptr), 0);
}

TEST_F(MainWindowTest, ResultCodesMapAsTheLauncherExpects) {
  START_DATA caller = LaunchFor(folder.Path(), "NVR45U07");
  Library().launch = LaunchFor(folder.Path(), "NVR41R07");
  Library().launch.btStopBitsIndex = 1;
  START_DATA untouched = caller;
  EXPECT_EQ(MapWindowResult(kResultBack, &caller), 3);
  EXPECT_EQ(0, std::memcmp(&caller, &untouched, sizeof caller));
  EXPECT_EQ(MapWindowResult(-1, &caller), 0);
  EXPECT_EQ(MapWindowResult(kResultOtherFamily, &caller), 1);
  EXPECT_EQ(launch::Str(caller.modelName), "NVR41R07");
  EXPECT_EQ(caller.btStopBitsIndex, 1);
}

TEST_F(MainWindowTest, ToolBarAndMenusFollowTheModel) {
  auto w = Start("NVR45U07");  // no sound download
  EXPECT_EQ(w->ToolBar()->actions().size(), 13);
  EXPECT_TRUE(w->MenuHasCommand(0, 32813));
  EXPECT_FALSE(w->MenuHasCommand(0, 32801));
  EXPECT_FALSE(w->MenuHasCommand(2, 32797));
  EXPECT_FALSE(w->MenuHasCommand(2, 32816));
  EXPECT_EQ(w->Command(32777)->text(), "Exit(&X)");
  EXPECT_EQ(w->Command(32783)->text(), "Default(All items)");
  EXPECT_EQ(w->Command(32780)->toolTip(), "Options");
  // The reader, tool and file commands run.
  for (int id : {32780, 32785, 32809, 32819, 32798, 32773, 32771, 32772, 32793, 32784})
    EXPECT_TRUE(w->Command(id)->isEnabled()) << id;
}

TEST_F(MainWindowTest, SplitterDragMovesTheTreeEdgeAndTheFrame) {
  auto w = Start("NVR45U07");
  w->show();
  // Where the frame starts beside a tree as wide as its names.
  const int frameX = w->PageFrame()->x();
  const int y = w->Tree()->y() + 50;
  const int grip = w->Tree()->x() + w->Tree()->width() + 5;
  QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(grip, y));
  QMouseEvent far(QEvent::MouseMove, QPointF(79, y), QPointF(79, y), Qt::NoButton, Qt::LeftButton,
                  {});
  QApplication::sendEvent(w.get(), &far);
  EXPECT_EQ(w->PageFrame()->x(), frameX);
  QMouseEvent move(QEvent::MouseMove, QPointF(200, y), QPointF(200, y), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(w.get(), &move);
  QTest::mouseRelease(w.get(), Qt::LeftButton, {}, QPoint(200, y));
  EXPECT_EQ(w->Tree()->x() + w->Tree()->width(), 195);
  EXPECT_EQ(w->PageFrame()->x(), 200);
  w->resize(w->width() + 10, w->height());
  QApplication::processEvents();
  EXPECT_EQ(w->PageFrame()->x(), frameX);
}

TEST_F(MainWindowTest, BothMaintenanceCommandsObeyTheModelKey) {
  auto w = Start("NVR45U07");
  const int categories = w->CategoryCount();
  SETTINGS& s = w->CurrentSettings();
  s.Head.availNewwrite = 1;
  s.Head.availCtrlShiftS = 0;
  for (int command : {32796, 32821}) {
    w->RunCommand(command);
    EXPECT_FALSE(w->MenuHasCommand(2, 32797)) << command;
  }
  s.Head.availCtrlShiftS = 1;
  w->RunCommand(32796);
  w->RunCommand(32821);
  EXPECT_TRUE(w->MenuHasCommand(2, 32797));
  EXPECT_EQ(w->Command(32797)->text(), "Write new scanner firmware(&W)");
  // The two commands add the maintenance heading once.
  EXPECT_EQ(w->CategoryCount(), categories + 1);
}

// The maintenance pages come only with the command, and only those whose
// model keys are on.
TEST_F(MainWindowTest, MaintenancePagesFollowTheirModelKeys) {
  struct Case {
    uint8_t cardReset, exposure, readTime, autoSense;
    std::vector<int> shown;  // of 60, 61, 63, 64
  };
  const Case cases[] = {
      {1, 1, 1, 1, {60, 61, 63, 64}}, {0, 1, 0, 1, {61, 64}}, {1, 0, 1, 0, {60, 63}}};
  for (const Case& c : cases) {
    auto w = Start("NVR45U07");
    SETTINGS& s = w->CurrentSettings();
    s.Head.availCtrlShiftS = 1;
    s.Read2prevent.availCardResetTime = c.cardReset;
    s.ExpsrCtrl.availExpsrctrl = c.exposure;
    s.ReadingTime.availReadTime = c.readTime;
    s.AutoSenseLevel.availMode = c.autoSense;
    for (int page : {60, 61, 63, 64}) EXPECT_EQ(w->FindPageTreeItem(page), nullptr) << page;
    w->RunCommand(32796);
    std::vector<int> shown, listed;
    const ReportFlags flags = w->OutputReportFlags();
    for (int page : {60, 61, 63, 64}) {
      if (w->FindPageTreeItem(page)) shown.push_back(page);
      if (flags.PageInTree(page)) listed.push_back(page);
    }
    EXPECT_EQ(shown, c.shown);
    // The report's "page in the tree" sees the same tree.
    EXPECT_EQ(listed, c.shown);
  }
}

// The other maintenance pages: decode options (always), debug output,
// special USB, customer options and option bits.
TEST_F(MainWindowTest, MoreMaintenancePagesFollowTheirModelKeys) {
  struct Case {
    uint8_t debug, usb, tec, option;
    std::vector<int> shown;
  };
  const std::vector<int> pages = {59, 62, 65, 66, 67};
  const Case cases[] = {
      {1, 0, 0, 1, {59, 62, 67}}, {0, 1, 1, 0, {59, 65, 66}}, {1, 1, 1, 1, {59, 62, 65, 66, 67}}};
  for (const Case& c : cases) {
    auto w = Start("NVR45U07");
    SETTINGS& s = w->CurrentSettings();
    s.Head.availCtrlShiftS = 1;
    s.DebuginfOut.availMode = c.debug;
    s.SpUsb.availMode = c.usb;
    s.Tec.availMode = c.tec;
    s.Option.availMode = c.option;
    for (int page : pages) EXPECT_EQ(w->FindPageTreeItem(page), nullptr) << page;
    w->RunCommand(32796);
    std::vector<int> shown;
    for (int page : pages)
      if (w->FindPageTreeItem(page)) shown.push_back(page);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(MainWindowTest, CtrlF1SwallowsTheNextHelpRequestOnly) {
  std::vector<std::string> opened;
  env.openHelpFile = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  auto w = Start("NVR45U07");
  w->RunCommand(32781);
  w->RunCommand(32787);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(opened.empty());
  w->RunCommand(32787);  // now the help road runs: no help file ships, the user is told
  EXPECT_EQ(messages.shown.size() + opened.size(), 1u);
}

TEST_F(MainWindowTest, OnlineStartOnAPortThatCannotOpenGoesBackToModelSelection) {
  Library().launch = LaunchFor(folder.Path(), "NVR45U07");
  launch::SetText(Library().launch.port, folder.Path() + "/no-such-port");
  Library().offline = 0;
  CPrjTarnelDlg w(FamilyDKit(), FamilyDWindowKit(), env);
  EXPECT_EQ(w.StartUp(), std::optional<int>(kResultBack));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Invalid port number.");
}

TEST_F(MainWindowTest, ReadingModeAndMagicKeyCombinations) {
  auto w = Start("NVR45U07");
  SETTINGS s = w->CurrentSettings();
  s.Magickey.availMagicReadonoffContonly = 1;
  EXPECT_FALSE(w->IsModeCombinationAllowed(&s, 0, 2));
  EXPECT_TRUE(w->IsModeCombinationAllowed(&s, 3, 2));
  EXPECT_TRUE(w->IsModeCombinationAllowed(&s, 4, 2));
  s.Magickey.availMagicReadonoffContonly = 0;
  EXPECT_TRUE(w->IsModeCombinationAllowed(&s, 0, 2));
  EXPECT_FALSE(w->IsModeCombinationAllowed(&s, 5, 6));
  EXPECT_FALSE(w->IsModeCombinationAllowed(&s, 6, 6));
  EXPECT_TRUE(w->IsModeCombinationAllowed(&s, 4, 6));
}

TEST_F(MainWindowTest, DataFolderIsPreparedAsTheLauncherDoes) {
  // The maker's data root, pointed at a temporary folder for this test.
  QTemporaryDir root;
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", root.path().toUtf8());
  env.dataFolder.clear();
  {
    auto w = Start("NVR45U07");
    EXPECT_EQ(w->DataFolder(), root.path().toStdString() + "/KARVO PELM/Quorell_2D");
    EXPECT_TRUE(plat::IsFolder(w->DataFolder() + "/SettingFiles"));
  }
  const std::string config = root.path().toStdString() + "/KARVO PELM/Quorell_2D/ini/tarnelapp.ini";
  ASSERT_TRUE(plat::FileExists(config));
  // The copy happens once: the user's own file stays.
  plat::WriteProfileString(config, "MENU", "LOADSETDATA", "ON");
  { auto w = Start("NVR45U07"); }
  EXPECT_EQ(plat::ReadProfileString(config, "MENU", "LOADSETDATA"), "ON");
  if (saved.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", saved);
}

TEST_F(MainWindowTest, TheLibraryExportsStartTheWindowAndEndAtOnceOnABadFlag) {
  QTemporaryDir root;
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", root.path().toUtf8());
  const char* bin = getenv("QUORELL_BIN_DIR");
  const std::string folder =
      bin ? bin : plat::FolderOf(QCoreApplication::applicationFilePath().toStdString());
  auto library = plat::DynamicLibrary::Open(folder + "/TarnelD.so");
  ASSERT_TRUE(library);
  auto start = library->Function<StartTarnelFn>("StartTarnelD");
  ASSERT_NE(start, nullptr);
  EXPECT_NE(library->Symbol("OutputScannerConfiguration"), nullptr);
  EXPECT_NE(library->Symbol("OutputPellux"), nullptr);
  START_DATA record = LaunchFor(folder, "NVR45U07");
  const START_DATA before = record;
  EXPECT_EQ(start(&record, 7), 0);
  EXPECT_EQ(0, std::memcmp(&record, &before, sizeof record));
  if (saved.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", saved);
}

namespace tarnel {
namespace {

// A kit that brings no page set gives a window without pages, not a crash.
TEST_F(MainWindowTest, AKitWithoutPagesStartsWithAnEmptyTree) {
  Library().launch = LaunchFor(folder.Path(), "NVR45U07");
  Library().offline = 1;
  FamilyKit bare = FamilyDKit();
  bare.pages = nullptr;
  CPrjTarnelDlg w(bare, FamilyDWindowKit(), env);
  EXPECT_FALSE(w.StartUp().has_value());
  EXPECT_TRUE(ShownPages(w.Tree()).empty());
  EXPECT_EQ(w.CurrentPage(), nullptr);
  w.OnShowMaintenancePages();
}

// The window at its default size, showing each built page, in both
// languages: texts fit and nothing overlaps.
TEST_F(MainWindowTest, WindowAndItsPagesFitTheirTextsInBothLanguages) {
  const QByteArray lang = qgetenv("LANG");
  // A screen with room for the whole window: on a narrower one the tree
  // gives up width for the pages.
  env.screenArea = QRect(0, 0, 1280, 1024);
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    qputenv("LANG", language);
    auto w = Start("NVR45U07");
    w->show();
    for (int page : {10, 21}) {
      Select(*w, page);
      QApplication::processEvents();
      for (const std::string& problem : testing_support::LayoutProblems(*w))
        ADD_FAILURE() << language << " page " << page << ": " << problem;
    }
  }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

// At the window's default size the page area scrolls to every control of
// every built page, in both languages (long Japanese texts make pages taller
// than the frame).
TEST_F(MainWindowTest, EveryControlOfEveryPageCanBeScrolledToInBothLanguages) {
  const QByteArray lang = qgetenv("LANG");
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    qputenv("LANG", language);
    auto w = Start("NVR45U07");
    w->show();
    QScrollArea* scroll = w->PageScroll();
    ASSERT_TRUE(w->rect().contains(scroll->geometry()));
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(w->Tree()); *it; ++it) items.push_back(*it);
    for (QTreeWidgetItem* item : items) {
      const int index = item->data(0, Qt::UserRole).toInt();
      if (!item->parent() || !w->HasPage(index)) continue;
      w->Tree()->setCurrentItem(item);
      QApplication::processEvents();
      SCOPED_TRACE(::testing::Message() << language << " page " << index);
      const QWidget* page = w->CurrentPage();
      ASSERT_EQ(page->parentWidget(), scroll->widget());
      const QRect content = page->childrenRect();
      EXPECT_TRUE(page->rect().contains(content));
      EXPECT_EQ(scroll->widget()->size(), page->size());
      const QSize view = scroll->viewport()->size();
      EXPECT_GE(scroll->verticalScrollBar()->maximum(), content.bottom() + 1 - view.height());
      EXPECT_GE(scroll->horizontalScrollBar()->maximum(), content.right() + 1 - view.width());
    }
  }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

// The OCR page of a model that does not read passports (the passport
// details hidden) shows all its groups above the fold at the window's
// default size, in both languages: the passport frame is as tall as what it
// holds and pushes no group out of view.
TEST_F(MainWindowTest, OcrGroupsAreInViewWithoutPassportDetailsInBothLanguages) {
  constexpr int kOcrPage = 24;
  const QByteArray lang = qgetenv("LANG");
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    SCOPED_TRACE(language);
    qputenv("LANG", language);
    auto w = Start("NVR45U07");
    w->show();
    Select(*w, kOcrPage);
    QApplication::processEvents();
    FramePage* page = w->CurrentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Control(1433)->isHidden()) << "the passport details are hidden";
    const int fold = w->PageScroll()->viewport()->height();
    for (int group : {1259, 1245, 1232, 1233, 1238}) {
      const QWidget* box = page->Control(group);
      ASSERT_NE(box, nullptr) << group;
      EXPECT_TRUE(box->isVisible()) << group;
      EXPECT_LE(box->geometry().bottom(), fold) << group << " from y " << box->geometry().top();
    }
    for (const std::string& problem : testing_support::LayoutProblems(*page))
      ADD_FAILURE() << problem;
  }
  qputenv("LANG", lang);
  SetLanguage(plat::Language::English);
}

// The status bar grows with its font: "ONLINE" stays inside the window.
TEST_F(MainWindowTest, StatusTextsStayInsideTheWindowWithALargeFont) {
  auto w = Start("NVR45U07");
  QFont font = w->font();
  font.setPixelSize(28);
  w->setFont(font);
  w->show();
  w->SetStatusText("ONLINE");
  w->resize(w->width() + 1, w->height());
  QApplication::processEvents();
  const auto labels = w->findChildren<QLabel*>();
  const auto online = std::find_if(labels.begin(), labels.end(),
                                   [](const QLabel* l) { return l->text() == "ONLINE"; });
  ASSERT_NE(online, labels.end());
  const QRect shown((*online)->mapTo(w.get(), QPoint(0, 0)), (*online)->size());
  EXPECT_TRUE(w->rect().contains(shown)) << shown.bottom() << " > " << w->height();
  EXPECT_GE((*online)->height(), (*online)->sizeHint().height());
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// Image capture and scan test ask the user to set the reader to 115200 8N1,
// no header, CR, and hand exactly that to their dialogs, whatever is stored.
TEST_F(MainWindowTest, PictureToolsHandTheirOwnLineAndInstruction) {
  auto w = Start("NVR45U07");
  SETTINGS& s = w->CurrentSettings();
  s.Serial.baudIndex = 3;
  s.Serial.dataBitsIndex = 0;
  s.Serial.stopBitsIndex = 1;
  s.Serial.parityIndex = 2;
  s.HeadTerm.header = 1;
  s.HeadTerm.terminator = 3;
  struct Case {
    int link;
    uint8_t terminatorNone;
    int text;
    uint8_t baudIndex;
  } cases[] = {
      {1, 0, 10705, 7}, {1, 1, 11249, 7}, {0, 0, 10706, 7},
      {0, 1, 11250, 7}, {2, 0, 11019, 8}, {2, 1, 11251, 8},
  };
  for (const Case& c : cases) {
    s.Head.interfaceType = c.link;
    s.Markdig.availTerminatornoneR = c.terminatorNone;
    EXPECT_EQ(w->PictureToolInstructionText(), c.text) << c.link;
    const COMM_DATA data = w->PictureToolCommData();
    EXPECT_EQ(data.port, launch::Str(Library().working.port));
    EXPECT_EQ(data.baudIndex, c.baudIndex);
    EXPECT_EQ(data.dataBitsIndex, 1);
    EXPECT_EQ(data.stopBitsIndex, 0);
    EXPECT_EQ(data.parityIndex, 0);
    EXPECT_EQ(data.headerMode, 0);
    EXPECT_EQ(data.terminatorMode, 1);
  }
  const std::string usbCr = LoadResString(10706);
  EXPECT_NE(usbCr.find("Terminator : CR"), std::string::npos);
}

// The ADF script page is loaded on its own road when it becomes current, and
// the Default command drops the result of its last test.
TEST_F(MainWindowTest, TheScriptPageLoadsOnItsOwnRoadAndDefaultDropsItsResult) {
  auto w = Start("NVR41R08");
  SETTINGS& s = w->CurrentSettings();
  s.Adf.mode = 4;
  std::strcpy(s.Pellux.script, "[1]");
  ASSERT_NE(w->FindPageTreeItem(FamilyDPages().Number(PageId::Pellux)), nullptr);
  Select(*w, FamilyDPages().Number(PageId::Pellux));
  ASSERT_EQ(w->CurrentPageIndex(), FamilyDPages().Number(PageId::Pellux));
  FramePage* page = w->GetPage(PageId::Pellux);
  auto* script = qobject_cast<QPlainTextEdit*>(page->Control(1005));
  auto* result = qobject_cast<QPlainTextEdit*>(page->Control(1011));
  EXPECT_EQ(script->toPlainText(), "[1]");
  result->setPlainText("an old result");
  w->OnDefaultAll();
  EXPECT_EQ(result->toPlainText(), "");
  EXPECT_EQ(script->toPlainText().toStdString(),
            script_text::FromRecord(w->ModelDefaults().Pellux.script));
}

// The rule page and the GTIN page each end the other's setting, and the
// script page shows its controls only for the rule page's script mode.
TEST_F(MainWindowTest, TheRulePageAndTheGtinPageEndEachOthersSetting) {
  auto w = Start("NVR41R08");
  SETTINGS& s = w->CurrentSettings();
  s.Gtin.convert = 1;
  s.Adf.mode = 0;
  messages.shown.clear();
  auto ids = [&] {
    std::vector<int> out;
    for (const auto& m : messages.shown) out.push_back(m.textId);
    messages.shown.clear();
    return out;
  };
  Select(*w, FamilyDPages().Number(PageId::Adf));
  ASSERT_EQ(w->CurrentPageIndex(), FamilyDPages().Number(PageId::Adf));
  FramePage* rule = w->GetPage(PageId::Adf);
  rule->Button(1049)->click();  // ADF script mode
  EXPECT_EQ(ids(), std::vector<int>{11226});
  EXPECT_EQ(s.Gtin.convert, 0);

  Select(*w, FamilyDPages().Number(PageId::Pellux));
  ASSERT_EQ(w->CurrentPageIndex(), FamilyDPages().Number(PageId::Pellux));
  FramePage* script = w->GetPage(PageId::Pellux);
  EXPECT_FALSE(script->Control(1005)->isHidden());
  EXPECT_TRUE(script->Control(1204)->isHidden());

  Select(*w, FamilyDPages().Number(PageId::Gtin));
  ASSERT_EQ(w->CurrentPageIndex(), FamilyDPages().Number(PageId::Gtin));
  FramePage* gtin = w->GetPage(PageId::Gtin);
  EXPECT_TRUE(gtin->Button(1045)->isChecked());
  gtin->Button(1046)->click();
  EXPECT_EQ(ids(), std::vector<int>{11225});
  EXPECT_EQ(s.Adf.mode, 0);

  Select(*w, FamilyDPages().Number(PageId::Pellux));
  EXPECT_TRUE(script->Control(1005)->isHidden());
  EXPECT_FALSE(script->Control(1204)->isHidden());
  Select(*w, FamilyDPages().Number(PageId::Adf));
  ASSERT_EQ(w->CurrentPageIndex(), FamilyDPages().Number(PageId::Adf));
  EXPECT_TRUE(rule->Button(1211)->isChecked());
  EXPECT_TRUE(ids().empty());
}

}  // namespace
}  // namespace tarnel

namespace round_trip {

// Every built page loaded from a sample model's default settings and stored
// back without user action leaves the record byte for byte as it was.
class DefaultRecordRoundTrip : public MainWindowTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(DefaultRecordRoundTrip, EveryBuiltPageStoresBackWhatItLoaded) {
  auto w = Start(GetParam());
  ASSERT_TRUE(w);
  for (int index = 1; index <= FamilyDPages().HighestNumber(); ++index) {
    if (!w->BuildPage(index)) continue;
    auto before = std::make_unique<SETTINGS>(w->CurrentSettings());
    w->LoadPage(index);
    w->StorePage(index);
    // Through the charger, the header and terminator page hands the charger's
    // conversion to the reader's own header and terminator on every store.
    if (index == FamilyDPages().Number(PageId::HeadTerm) && roles::CradleSubMode(*before) != 0)
      before->UoHeadTerm = w->CurrentSettings().UoHeadTerm;
    // The Bluetooth keyboard page stands for keyboard output to a PC or a
    // phone: the keyboard side over the HID profile, and a PC in place of the
    // charger.
    if (index == FamilyDPages().Number(PageId::BluetoothKeyboard)) {
      auto& b = before->Bluetooth;
      b.profile = 1;
      b.service = 1;
      if (b.connectionDevice == 0) b.connectionDevice = 1;
      if (!b.availDevideWindowsAndroid) b.windowsAndroid = 0;
    }
    EXPECT_EQ(0, std::memcmp(before.get(), &w->CurrentSettings(), sizeof(SETTINGS)))
        << GetParam() << " page " << index;
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(SampleModels, DefaultRecordRoundTrip,
                         ::testing::Values("NVR41R07", "NVR41R08", "NVR45U07", "NVB41BC07",
                                           "NVB45B07"));

}  // namespace round_trip

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// Family D's kit with a plain stand-in for every page not built yet, so
// that every interface and adapter item is in the tree.
struct WholeTreeKit {
  std::deque<PageDeclaration> standIns;
  PageSet pages = FamilyDPages();
  FamilyKit kit = FamilyDKit();
  WholeTreeKit() {
    for (const PageDeclaration*& p : pages.pages) {
      if (p->Built()) continue;
      PageDeclaration& d = standIns.emplace_back(*p);
      d.controls = {{ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 330, 40}};
      d.bindings.clear();
      d.widthDu = 335;
      d.heightDu = 263;
      p = &d;
    }
    kit.pages = &pages;
  }
  WholeTreeKit(const WholeTreeKit&) = delete;
};

class InterfaceChoiceTest : public MainWindowTest {
 protected:
  std::unique_ptr<CPrjTarnelDlg> StartWhole(const std::string& model) {
    Library().launch = LaunchFor(folder.Path(), model);
    Library().offline = 1;
    auto w = std::make_unique<CPrjTarnelDlg>(whole.kit, FamilyDWindowKit(), env);
    EXPECT_FALSE(w->StartUp().has_value());
    return w;
  }
  static int Image(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = w.FindPageTreeItem(page);
    return item ? item->data(0, Qt::UserRole + 1).toInt() : -1;
  }
  WholeTreeKit whole;
};

// Through the charger: each interface item chooses the charger side and the
// kind of interface, and lights its own icon only; each adapter interface
// item chooses the adapter's host interface the same way.
TEST_F(InterfaceChoiceTest, CradleItemsWriteTheChoiceAndTheIconsFollow) {
  plat::WriteProfileString(folder.Path() + "/ini/NVB41BC07.ini", "HOST_CONNECTION", "DIRECT_BT_SDK",
                           "ON");
  auto w = StartWhole("NVB41BC07");
  struct Case {
    int page;
    int subMode, kind, specialKey, host;  // -1: left as it was
  } cases[] = {
      {1, 1, 0, -1, -1},   {2, 1, 1, 1, -1},    {3, 0, 1, -1, -1},   {4, 0, 0, -1, -1},
      {70, -1, -1, -1, 0}, {71, -1, -1, -1, 2}, {72, -1, -1, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_NE(w->FindPageTreeItem(c.page), nullptr);
    // Away first, then a record that differs in every value the item sets.
    Select(*w, 49);
    SETTINGS& s = w->CurrentSettings();
    roles::CradleSubMode(s) = c.subMode == 1 ? 0 : 1;
    roles::InterfaceKind(s) = c.kind == 1 ? 0 : 1;
    roles::KeyboardSpecificKeyTransfer(s) = 0;
    roles::AdapterHostInterface(s) = 1;
    const SETTINGS before = s;
    Select(*w, c.page);
    ASSERT_EQ(w->CurrentPageIndex(), c.page);
    auto expect = [](int want, int had) { return want < 0 ? had : want; };
    EXPECT_EQ(roles::CradleSubMode(s), expect(c.subMode, roles::CradleSubMode(before)));
    EXPECT_EQ(roles::InterfaceKind(s), expect(c.kind, roles::InterfaceKind(before)));
    EXPECT_EQ(roles::KeyboardSpecificKeyTransfer(s), expect(c.specialKey, 0));
    EXPECT_EQ(roles::AdapterHostInterface(s), expect(c.host, 1));
    const std::vector<int> group =
        c.page < 70 ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{70, 71, 72};
    for (int other : group) EXPECT_EQ(Image(*w, other), other == c.page ? 1 : 0) << other;
  }
  // Pages 1 and 2 are the adapter's USB pages through the charger.
  EXPECT_EQ(w->BuildPage(1), w->BuildPage(71));
  EXPECT_EQ(w->BuildPage(2), w->BuildPage(72));
}

// A visit that leaves the icons as they are does not touch the tree: an
// icon set again lays out every row.
TEST_F(InterfaceChoiceTest, RevisitingAChosenItemLeavesTheTreeAlone) {
  plat::WriteProfileString(folder.Path() + "/ini/NVB41BC07.ini", "HOST_CONNECTION", "DIRECT_BT_SDK",
                           "ON");
  auto w = StartWhole("NVB41BC07");
  w->show();
  Select(*w, 3);
  Select(*w, 10);
  Select(*w, 3);
  QSignalSpy changed(w->Tree()->model(), &QAbstractItemModel::dataChanged);
  Select(*w, 10);
  Select(*w, 3);
  EXPECT_EQ(changed.count(), 0);
  for (int page : {1, 2, 3, 4}) EXPECT_EQ(Image(*w, page), page == 3 ? 1 : 0) << page;
  // A changed image still reaches the tree.
  w->SetTreeItemImage(w->FindPageTreeItem(4), 1);
  EXPECT_GT(changed.count(), 0);
}

// Without the charger the interface items choose the kind of interface; a
// Bluetooth reader's own item takes it from the service read from it.
TEST_F(InterfaceChoiceTest, DirectItemsWriteTheInterfaceKind) {
  auto usb = StartWhole("NVR45U07");
  for (int page : {2, 1}) {
    Select(*usb, page);
    EXPECT_EQ(roles::InterfaceKind(usb->CurrentSettings()), page - 1);
    EXPECT_EQ(Image(*usb, page), 1);
    EXPECT_EQ(Image(*usb, 3 - page), 0);
  }
  auto bt = StartWhole("NVB45B07");
  ASSERT_NE(bt->FindPageTreeItem(77), nullptr);
  struct Case {
    int service, kindBefore, kindAfter;
  } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 1}, {2, 0, 0}};
  for (const Case& c : cases) {
    Select(*bt, 49);
    bt->CurrentSettings().Bluetooth.service = c.service;
    roles::InterfaceKind(bt->CurrentSettings()) = c.kindBefore;
    Select(*bt, 77);
    EXPECT_EQ(roles::InterfaceKind(bt->CurrentSettings()), c.kindAfter) << c.service;
  }
}

QTreeWidgetItem* ChargerCategory(CPrjTarnelDlg& w) {
  for (int i = 0; i < w.Tree()->topLevelItemCount(); ++i)
    if (w.Tree()->topLevelItem(i)->data(0, Qt::UserRole).toInt() ==
        FamilyDPages().Number(PageId::ChargerSheet))
      return w.Tree()->topLevelItem(i);
  return nullptr;
}

bool ChargerOpen(CPrjTarnelDlg& w) {
  QTreeWidgetItem* category = ChargerCategory(w);
  bool open = category->isExpanded();
  for (int c = 0; c < category->childCount(); ++c) open = open && category->child(c)->isExpanded();
  return open;
}

// The charger sheet: its buttons open and close the charger settings,
// choose the adapter whose limits the settings then keep, and the adapter's
// RS-232C page refuses what the UO52 cannot take.
TEST_F(MainWindowTest, ChargerSheetOpensTheChargerSettingsAndKeepsTheAdaptersLimits) {
  auto w = Start("NVB45B07");
  QTreeWidgetItem* category = ChargerCategory(*w);
  ASSERT_NE(category, nullptr);
  EXPECT_FALSE(category->isExpanded());
  w->Tree()->setCurrentItem(category);
  ASSERT_EQ(w->CurrentPage(), w->GetPage(FamilyDPages().Number(PageId::ChargerSheet)));
  FramePage& sheet = *w->CurrentPage();
  SETTINGS& s = w->CurrentSettings();
  s.UoSerial.dataBitsIndex = 0;
  s.UoSerial.parityIndex = 0;
  s.UoUsbhid.kanjiMode = 1;

  sheet.Button(1026)->click();
  EXPECT_TRUE(ChargerOpen(*w));
  EXPECT_TRUE(w->AdapterSetupChosen());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "USB keybord kanji mode is not supported by UO42 and UO41.\nSetting is disabled.");
  EXPECT_EQ(s.UoUsbhid.kanjiMode, 1);

  sheet.Button(1027)->click();
  EXPECT_FALSE(sheet.Button(1026)->isChecked());
  EXPECT_TRUE(ChargerOpen(*w));
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].textId, 11859);
  EXPECT_EQ(s.UoSerial.dataBitsIndex, 1);
  EXPECT_EQ(w->ChosenAdapter(), AdapterModel::Uo52);  // the adapter pages read it

  // 8 data bits now; going to 7 without parity is refused.
  Select(*w, 70);
  auto* dataBits = qobject_cast<QComboBox*>(w->CurrentPage()->Control(1030));
  dataBits->setCurrentIndex(0);
  emit dataBits->activated(0);
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[2].textId, 11857);
  EXPECT_EQ(dataBits->currentIndex(), 1);

  w->Tree()->setCurrentItem(category);
  sheet.Button(1027)->click();
  EXPECT_FALSE(category->isExpanded());
  EXPECT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(w->ChosenAdapter(), AdapterModel::None);
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// A box whose check keeps failing (its default is one the page refuses)
// never holds the window: its warning shows once and the focus goes where
// the user sent it; the tree, Default and Exit go on after the warning.
TEST_F(MainWindowTest, ABoxThatKeepsFailingNeverLocksTheWindow) {
  auto w = Start("PY620R07");
  w->show();
  QApplication::setActiveWindow(w.get());
  const_cast<SETTINGS&>(w->ModelDefaults()).OutPut.time = 0;
  const int output = FamilyDPages().Number(PageId::OutPut);
  const std::string warning = "Specify a value from 10 to 2550";
  auto focusTheFailingBox = [&] {
    Select(*w, output);
    ASSERT_EQ(w->CurrentPageIndex(), output);
    QLineEdit* time = w->CurrentPage()->Box(1015);
    time->setText("0");
    time->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), time);
    messages.shown.clear();
  };
  auto shown = [&] {
    std::vector<std::string> texts;
    for (const auto& m : messages.shown) texts.push_back(m.text);
    return texts;
  };

  focusTheFailingBox();
  w->Tree()->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(shown(), std::vector<std::string>{warning});
  EXPECT_EQ(QApplication::focusWidget(), w->Tree());
  Select(*w, 10);
  EXPECT_EQ(w->CurrentPageIndex(), 10);

  focusTheFailingBox();
  w->RunCommand(32783);  // Default > All items
  EXPECT_EQ(shown(), std::vector<std::string>{warning});
  EXPECT_EQ(QApplication::focusWidget(), w->Tree());
  EXPECT_EQ(w->CurrentSettings().OutPut.time, 0);

  focusTheFailingBox();
  messages.QueueAnswer(plat::MsgAnswer::Ok);
  messages.QueueAnswer(plat::MsgAnswer::No);
  w->RunCommand(32777);  // File > Exit
  EXPECT_EQ(shown(), (std::vector<std::string>{warning, "Save file before exit ?"}));
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// Every family-D sample model's tree. (Every sample of every family is
// walked on its shipped defaults by sample_walk_test.cpp.)
class SampleModelTree : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

// Every item of the tree is named and opens a page that shows something
// (controls, or a notice where they are off), whose group titles all differ.
TEST_P(SampleModelTree, EveryItemIsNamedAndOpensAPageWithDistinctGroups) {
  auto w = Start(GetParam());
  ASSERT_TRUE(w);
  w->show();
  w->RunCommand(32796);
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(w->Tree()); *it; ++it) items.push_back(*it);
  for (QTreeWidgetItem* item : items) {
    const int index = item->data(0, Qt::UserRole).toInt();
    SCOPED_TRACE(::testing::Message() << GetParam() << " item " << index);
    EXPECT_FALSE(item->text(0).trimmed().isEmpty());
    if (!item->parent() || !w->HasPage(index)) continue;
    w->Tree()->setCurrentItem(item);
    if (w->CurrentPageIndex() != index) continue;  // a heading
    const QWidget* page = w->CurrentPage();
    int controls = 0;
    for (const QWidget* c : page->findChildren<QWidget*>())
      if (c->isVisibleTo(page) &&
          (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractScrollArea*>(c) ||
           (qobject_cast<const QLabel*>(c) && !static_cast<const QLabel*>(c)->text().isEmpty())))
        ++controls;
    // A page with nothing to set is chosen only for the link it stands for.
    if (!w->Pages().Find(w->Pages().IdAt(index))->controls.empty()) {
      EXPECT_GT(controls, 0) << item->text(0).toStdString();
    }
    EXPECT_FALSE(w->PageCaption().trimmed().isEmpty()) << item->text(0).toStdString();
    for (const ControlDecl& decl : w->Pages().Find(w->Pages().IdAt(index))->controls) {
      const auto* group = page->findChild<QGroupBox*>(QString::number(decl.id));
      if (decl.kind == ControlKind::GroupBox && decl.textId != 0 && group &&
          group->isVisibleTo(page)) {
        EXPECT_FALSE(group->title().isEmpty())
            << item->text(0).toStdString() << " group " << decl.id;
      }
    }
    std::set<QString> titles;
    // Data Matrix's two "Readable code No." groups each stand beside their own
    // square or rectangle group.
    const bool pairedTitles = w->Pages().IdAt(index) == PageId::DataMatrix;
    for (const QGroupBox* g : page->findChildren<QGroupBox*>())
      if (g->isVisibleTo(page) && !g->title().isEmpty() && !pairedTitles) {
        EXPECT_TRUE(titles.insert(g->title()).second)
            << item->text(0).toStdString() << ": two groups \"" << g->title().toStdString() << "\"";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(SampleModels, SampleModelTree,
                         ::testing::Values("NVB41BC07", "NVB45B07", "NVR41R07", "NVR41R08",
                                           "NVR45U07", "PY620R07"));
}  // namespace
}  // namespace tarnel
