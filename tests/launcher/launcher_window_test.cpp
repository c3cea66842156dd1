/*
 * Drives the splash and the launcher's main dialog with scripted libraries in place of the real
 * ones. The fixture lays out a program folder, points the data home into the same temporary
 * folder, and replaces the message box and the splash with recorders through the context. A test
 * writes its configuration, builds the host, calls Start and then reads what the observer put into
 * g_given or what the recorders hold. Tests of the plain form queue their clicks before Start,
 * because Start does not return until that modal form is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "launcher/dlg_splash.h"
#include "launcher/launcher_strings.h"
#include "launcher/prj_tarnel_main_dlg.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "tests/launcher/fake_library.h"
#include "tests/launcher/test_support.h"

namespace {

// Only stops a hung test: a splash that never closes by itself.
constexpr int kHungAfterMs = 60000;

using testsupport::Row;
using testsupport::WriteFile;

TEST(Splash, StandardPictureClosesOnClickAndAfterItsTime) {
  launch::CDlgSplash splash(true, false);
  EXPECT_FALSE(splash.ShowsNeutralPicture());
  EXPECT_EQ(splash.IntervalMs(), 1500);
  splash.SetStartUp();
  splash.show();
  QTest::mouseClick(splash.findChild<QLabel*>("standardPicture"), Qt::LeftButton);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(splash.result(), QDialog::Accepted);

  // At start-up it closes by itself once its time is up, never sooner; how
  // much later a loaded machine lets its timer fire says nothing about it.
  launch::CDlgSplash timed(true, false);
  timed.SetStartUp();
  bool hung = false;
  // The splash is this timer's context, so the guard is dropped with it. If it does fire, reject
  // ends exec and the test reports the hang instead of blocking.
  QTimer::singleShot(kHungAfterMs, &timed, [&] {
    hung = true;
    timed.reject();
  });
  QElapsedTimer clock;
  clock.start();
  timed.exec();
  // The bound lies 50 ms below the 1500 ms interval because a Qt timer may fire slightly early.
  EXPECT_GE(clock.elapsed(), 1450);
  EXPECT_FALSE(hung) << "the start-up splash did not close by itself";
  EXPECT_EQ(timed.findChild<QLabel*>("versionText")->text(), "Version 3.26.3");
}

// Every text box holds a whole line of its font and lies inside the window,
// in both languages.
TEST(Splash, TextBoxesHoldAWholeLineInsideTheWindow) {
  for (bool english : {true, false}) {
    launch::CDlgSplash splash(english, false);
    for (const char* name : {"versionText", "noticeText", "extraText"}) {
      const auto* box = splash.findChild<QLabel*>(name);
      ASSERT_NE(box, nullptr) << name;
      EXPECT_GE(box->height(), box->fontMetrics().height()) << name << " english " << english;
      // geometry() is relative to the parent widget, so this holds only while the boxes are direct
      // children of the splash.
      EXPECT_TRUE(splash.rect().contains(box->geometry())) << name << " english " << english;
    }
  }
}

// The shown splash has no empty white box: each box it shows holds a text.
TEST(Splash, ShowsNoEmptyBox) {
  for (bool english : {true, false}) {
    for (bool neutral : {false, true}) {
      launch::CDlgSplash splash(english, neutral);
      // Children count as visible only once their window is shown; before that the loop would skip
      // every box.
      splash.show();
      int boxes = 0;
      for (const QLabel* box : splash.findChildren<QLabel*>()) {
        if (!box->isVisible() || !box->autoFillBackground()) continue;
        ++boxes;
        EXPECT_FALSE(box->text().isEmpty())
            << box->objectName().toStdString() << " english " << english << " neutral " << neutral;
      }
      EXPECT_EQ(boxes, 2) << "the version and the notice";
    }
  }
}

TEST(Splash, NeutralPictureIgnoresClicks) {
  launch::CDlgSplash splash(true, true);
  EXPECT_TRUE(splash.ShowsNeutralPicture());
  splash.SetStartUp();
  splash.SetIntervalMs(100);
  splash.show();
  QTest::mouseClick(splash.findChild<QLabel*>("neutralPicture"), Qt::LeftButton);
  EXPECT_TRUE(splash.isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), kHungAfterMs);
}

// One observed library call. The record is copied because the pointer passed to the observer may
// refer to the fake's own parameter, which is gone after the call.
struct Given {
  std::string library;
  START_DATA record;
  int argument;
};
// Global because the observer is a plain function pointer with no room for a context; the fixture
// clears it for each test.
std::vector<Given> g_given;
void Observe(const char* library, const START_DATA* record, int32_t argument) {
  g_given.push_back({library, *record, argument});
}

// A program folder with the scripted libraries, a model list and a
// configuration, and a data home of its own.
class HostWindowTest : public ::testing::Test {
 protected:
  HostWindowTest() : dir_("host_window") {
    // The data home must be set before a host is built, since its constructor already creates the
    // data folder.
    setenv("XDG_DATA_HOME", dir_.Sub("data").c_str(), 1);
    g_given.clear();
    const std::filesystem::path fakes =
        std::filesystem::path(testsupport::BinDir()) / "testlibs/chain";
    std::filesystem::create_directories(Program());
    for (const char* lib : {"DlgMirvane.so", "TarnelA.so", "TarnelB.so", "TarnelD.so"})
      std::filesystem::copy_file(fakes / lib, Program(lib));
    WriteFile(Program("ini/model.dat"),
              Row({"1", "D", "NVR41-R", "L", "NVR41R07", "Y", "KP2DCPU1010", "KP2DOPT2010",
                   "NVR4R07", "R", "N", "N"}) +
                  Row({"2", "D", "NVR45-U", "L", "NVR45U07", "Y", "KP2DCPU1020", "KP2DOPT2020",
                       "NVR4U07", "U", "Y", "N"}));
    context_.programFolder = Program();
    context_.messages = &messages_;
    context_.runSplash = [this](bool english, bool neutral) {
      ++splashes_;
      neutralSplash_ = neutral;
    };
    // An empty script drops any steps left by an earlier test and installs the observer; a family
    // library reports nothing until a test scripts it as well.
    Script("DlgMirvane", {});
  }
  std::string Program(const std::string& rel = "") const { return dir_.Sub("program/" + rel); }
  void Config(const std::string& text) { WriteFile(Program("ini/tarnelapp.ini"), text); }
  // The loader maps one file once, so the launcher's call takes its steps from the script set
  // here, as long as the library stays loaded in between.
  void Script(const char* library, std::vector<FakeStep> steps) {
    auto lib = plat::DynamicLibrary::Open(Program(plat::SharedLibraryFileName(library)));
    ASSERT_TRUE(lib);
    lib->Function<FakeScriptFn>("FakeScript")(steps.data(), int32_t(steps.size()), &Observe);
  }

  testsupport::TempFolder dir_;
  plat::RecordingMessageBox messages_;
  launch::LauncherContext context_;
  int splashes_ = 0;
  bool neutralSplash_ = false;
};

TEST_F(HostWindowTest, StartHandsTheConfiguredRecordToModelSelection) {
  // RESOURCE names the second row of the fixture's list, so the record must carry that row's
  // product, NVR45-U, along with the port, speed and interface from the other sections.
  Config(
      "[COMM]\nPORT=/dev/ttyACM1\nBPS=115200\n[MODEL]\nRESOURCE=NVR45U07\n"
      "[CONFIGURATION]\nINTERFACE=H\n");
  launch::CPrjTarnelMainDlg host(context_);
  EXPECT_EQ(host.DataFolder(), dir_.Sub("data/KARVO PELM/Quorell_2D"));
  EXPECT_TRUE(plat::IsFolder(host.DataFolder() + "/SettingFiles"));
  EXPECT_TRUE(host.English());
  host.Start();
  EXPECT_FALSE(host.isVisible());
  EXPECT_FALSE(host.ShowedFallbackForm());
  ASSERT_EQ(g_given.size(), 1u);
  EXPECT_EQ(g_given[0].library, "DlgMirvane");
  EXPECT_EQ(g_given[0].argument, 1);
  const START_DATA& r = g_given[0].record;
  EXPECT_EQ(launch::Text(r.port), "/dev/ttyACM1");
  EXPECT_EQ(launch::Text(r.baud), "115200");
  EXPECT_EQ(launch::Text(r.modelName), "NVR45U07");
  EXPECT_EQ(launch::Text(r.model.productName), "NVR45-U");
  EXPECT_EQ(launch::Text(r.configInterface), "H");
  EXPECT_EQ(splashes_, 1);
  EXPECT_FALSE(neutralSplash_);
  EXPECT_TRUE(messages_.shown.empty());
}

// The list read at start goes to the model selection, which need not read
// it again.
TEST_F(HostWindowTest, StartHandsItsModelListToModelSelection) {
  Config("[MENU]\nSPLASHSCREEN=OFF\n");
  launch::CPrjTarnelMainDlg host(context_);
  host.Start();
  ASSERT_EQ(g_given.size(), 1u);
  // Opens the same library again to ask what its last call was handed; the rows belong to the
  // library and are only read here.
  auto lib = plat::DynamicLibrary::Open(Program(plat::SharedLibraryFileName("DlgMirvane")));
  ASSERT_TRUE(lib);
  const MTYPE_DATA* rows = nullptr;
  int32_t count = 0;
  lib->Function<FakeHandedModelsFn>("FakeHandedModels")(&rows, &count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(launch::Text(rows[0].modelName), "NVR41R07");
  EXPECT_EQ(launch::Text(rows[1].modelName), "NVR45U07");
}

TEST_F(HostWindowTest, SplashSwitch) {
  for (const char* value : {"OFF", "off", "ON", " OFF"}) {
    splashes_ = 0;
    // Emptied so that nothing an earlier pass left in the data home can decide this one.
    std::filesystem::remove_all(dir_.Sub("data"));
    Config(std::string("[MENU]\nSPLASHSCREEN=") + value + "\n");
    launch::CPrjTarnelMainDlg host(context_);
    host.Start();
    // The profile trims " OFF" to "OFF" before the launcher sees it.
    const bool off = std::string(value) == "OFF" || std::string(value) == " OFF";
    // The value must be exactly OFF after trimming: off in small letters still shows the splash.
    EXPECT_EQ(splashes_, off ? 0 : 1) << value;
  }
  // A COMM_APP_PATH of its own does two things: the splash gets the neutral picture, and the data
  // folder ends in Other instead of Quorell_2D.
  WriteFile(Program("ini/tarnelpath.ini"), "[PATH]\nCOMM_APP_PATH=Other\n");
  Config("[MENU]\nSPLASHSCREEN=ON\n");
  launch::CPrjTarnelMainDlg host(context_);
  host.Start();
  EXPECT_TRUE(neutralSplash_);
  EXPECT_EQ(host.DataFolder(), dir_.Sub("data/KARVO PELM/Other"));
}

TEST_F(HostWindowTest, MissingModelListEndsWithItsMessage) {
  // The list is gone before the host is built, so Start stops at its message, ahead of the splash
  // and the model selection.
  std::filesystem::remove(Program("ini/model.dat"));
  launch::CPrjTarnelMainDlg host(context_);
  host.Start();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].kind, plat::MsgKind::Error);
  EXPECT_EQ(messages_.shown[0].text, "Scanner Model selection file not found.");
  EXPECT_TRUE(g_given.empty());
  EXPECT_EQ(splashes_, 0);
}

// A data folder that cannot be made is reported at start; the start goes on.
TEST_F(HostWindowTest, UnusableDataFolderIsReported) {
  std::filesystem::create_directories(dir_.Sub("data/KARVO PELM"));
  WriteFile(dir_.Sub("data/KARVO PELM/Quorell_2D"), "a file where the folder belongs");
  launch::CPrjTarnelMainDlg host(context_);
  host.Start();
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].kind, plat::MsgKind::Error);
  // rfind at position 0 tests for a prefix, so the message may go on after the path.
  EXPECT_EQ(messages_.shown[0].text.rfind("The data folder cannot be created or written.\n" +
                                              dir_.Sub("data/KARVO PELM/Quorell_2D"),
                                          0),
            0u)
      << messages_.shown[0].text;
  EXPECT_EQ(g_given.size(), 1u);  // model selection still runs
}

TEST_F(HostWindowTest, JapaneseSystemFollowsStringEng) {
  context_.systemJapanese = true;
  // On a Japanese system only the exact value ON gives English; on in small letters leaves it
  // Japanese.
  Config("[LANGUAGE]\nSTRING_ENG=on\n");
  EXPECT_FALSE(launch::CPrjTarnelMainDlg(context_).English());
  std::filesystem::remove_all(dir_.Sub("data"));
  Config("[LANGUAGE]\nSTRING_ENG=ON\n");
  EXPECT_TRUE(launch::CPrjTarnelMainDlg(context_).English());
  // The language is shared by the whole process, so it is put back for the tests that follow.
  launch::SetLauncherLanguage(plat::Language::English);
}

TEST_F(HostWindowTest, FailedStartLeavesThePlainForm) {
  Config("[COMM]\nPORT=/dev/ttyUSB2\n[MODEL]\nRESOURCE=NVR41R07\n");
  // Throwing here makes Start fail before the model selection, which is what brings up the plain
  // form.
  context_.runSplash = [](bool, bool) { throw std::runtime_error("splash failed"); };
  context_.systemPorts = [] { return std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}; };
  Script("TarnelD", {{0, nullptr, nullptr, false}});
  launch::CPrjTarnelMainDlg host(context_);
  QString product, port;
  QStringList ports;
  bool versionsHidden = false;
  // A zero timer queued now runs in the event loop of the modal form that Start opens, when that
  // form is the active modal widget. Values are copied out here because the form is closed
  // afterwards.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    product = form->findChild<QComboBox*>("fallbackProduct")->currentText();
    auto* portList = form->findChild<QComboBox*>("fallbackPort");
    port = portList->currentText();
    for (int i = 0; i < portList->count(); ++i) ports << portList->itemText(i);
    versionsHidden = form->findChild<QComboBox*>("fallbackVersion")->isHidden();
    form->findChild<QPushButton*>("fallbackOffline")->click();
    form->findChild<QPushButton*>("fallbackOk")->click();  // runs the family offline
  });
  host.Start();
  EXPECT_TRUE(host.ShowedFallbackForm());
  EXPECT_EQ(product, "NVR41-R");
  EXPECT_EQ(port, "/dev/ttyUSB2");
  // As the model selection lists them: the system's ports, then the configured one.
  EXPECT_EQ(ports, (QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB2"}));
  // NVR41-R has a single row in the list, so the version box is expected hidden.
  EXPECT_TRUE(versionsHidden);
  ASSERT_EQ(g_given.size(), 1u);
  EXPECT_EQ(g_given[0].library, "TarnelD");
  EXPECT_EQ(g_given[0].argument, 1);
  EXPECT_EQ(launch::Text(g_given[0].record.model.modelName), "NVR41R07");
}

// The plain form's port box, as the model selection's: a typed port that a
// remembered one begins is kept through Enter and is the port the family
// runs online on.
TEST_F(HostWindowTest, PlainFormRunsOnTheTypedPort) {
  // The typed /dev/pts/1 is the beginning of this remembered port, so completion to /dev/pts/13
  // would show up in the result.
  Config("[COMM]\nPORT=/dev/pts/13\n[MODEL]\nRESOURCE=NVR41R07\n");
  context_.runSplash = [](bool, bool) { throw std::runtime_error("splash failed"); };
  context_.systemPorts = [] { return std::vector<std::string>{"/dev/ttyS0"}; };
  Script("TarnelD", {{0, nullptr, nullptr, false}});
  launch::CPrjTarnelMainDlg host(context_);
  QString kept;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    auto* portList = form->findChild<QComboBox*>("fallbackPort");
    // Typed as a user types: into the focused box of the active window.
    form->activateWindow();
    // Keyboard focus needs an active window, so the test waits for it before setting the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    portList->setFocus();
    ASSERT_TRUE(portList->lineEdit()->hasFocus());
    // Selected text is replaced by typing; without this the keys would join the configured port.
    portList->lineEdit()->selectAll();
    QTest::keyClicks(portList->lineEdit(), "/dev/pts/1");
    QTest::keyClick(portList->lineEdit(), Qt::Key_Return);
    kept = portList->currentText();
    form->findChild<QPushButton*>("fallbackOnline")->click();
  });
  host.Start();
  EXPECT_EQ(kept, "/dev/pts/1");
  ASSERT_EQ(g_given.size(), 1u);
  EXPECT_EQ(g_given[0].argument, 0);
  EXPECT_EQ(launch::Text(g_given[0].record.port), "/dev/pts/1");
}

// The plain form is built only when it is shown, and then lists every
// product and every version of a product once, in file order.
TEST_F(HostWindowTest, PlainFormIsBuiltOnlyWhenShownWithEachEntryOnce) {
  launch::CPrjTarnelMainDlg normal(context_);
  normal.Start();
  EXPECT_EQ(normal.findChild<QComboBox*>("fallbackProduct"), nullptr);

  WriteFile(Program("ini/model.dat"),
            Row({"1", "D", "B-2", "L", "M1", "Y", "I1", "I2", "V07", "R", "N", "N"}) +
                Row({"2", "D", "A-1", "L", "M2", "Y", "I1", "I2", "V08", "R", "N", "N"}) +
                Row({"3", "D", "B-2", "L", "M3", "Y", "I1", "I2", "V09", "R", "N", "N"}) +
                Row({"4", "D", "B-2", "L", "M4", "Y", "I1", "I2", "W07", "R", "N", "N"}));
  // M1 belongs to B-2, so the version box lists that product's rows: V07, V09 and W07 give 07, 09
  // and 07 again, and the repeat is dropped. The 08 of A-1 must not appear.
  Config("[MODEL]\nRESOURCE=M1\n");
  context_.runSplash = [](bool, bool) { throw std::runtime_error("splash failed"); };
  launch::CPrjTarnelMainDlg host(context_);
  QStringList products, versions;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    auto* productList = form->findChild<QComboBox*>("fallbackProduct");
    auto* versionList = form->findChild<QComboBox*>("fallbackVersion");
    for (int i = 0; i < productList->count(); ++i) products << productList->itemText(i);
    for (int i = 0; i < versionList->count(); ++i) versions << versionList->itemText(i);
    // Rejecting closes the form without running a family library, which lets Start return.
    form->reject();
  });
  host.Start();
  EXPECT_TRUE(host.ShowedFallbackForm());
  EXPECT_EQ(products, (QStringList{"B-2", "A-1"}));
  EXPECT_EQ(versions, (QStringList{"07", "09"}));
}

}  // namespace
