// Family A's online start against the simulated reader on a pseudo-terminal:
// the reader's own model, a reader of another family handed over, and the
// roads that go back to model selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <cstring>

#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/config/app_config.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/pages/family_a/bluetooth_link_block.h"
#include "settings/pages/family_a/serial_link_ids.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/library_globals.h"
#include "settings/window/start_function.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/family_online_fixture.h"

namespace tarnel {
namespace {

using sim::ReaderDevice;
using sim::ReaderIdentity;

using testing::kNvr45u;
using testing::kRv41r09;
using testing::kUnknown;

// The wait window's text each time it shows.
class WaitTextsOnShow : public QObject {
 public:
  WaitTextsOnShow(CDlgWaitMsg& wait, std::vector<std::string>& texts)
      : wait_(&wait), texts_(texts) {
    wait_->installEventFilter(this);
  }
  ~WaitTextsOnShow() override {
    if (wait_) wait_->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) texts_.push_back(wait_->MessageText().toStdString());
    return false;
  }

 private:
  QPointer<CDlgWaitMsg> wait_;
  std::vector<std::string>& texts_;
};

class FamilyAOnline : public testing::FamilyOnlineTest {
 protected:
  FamilyAOnline() : FamilyOnlineTest(FamilyAKit(), FamilyAWindowKit()) {}
};

TEST_F(FamilyAOnline, ReaderOfTheModelOpensTheWindowOnIt) {
  Identify(kRv41r09);
  const std::optional<int> end = rig.Start("RV41R12", reader.PortPath());
  ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
  EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(launch::Str(Library().working.modelName), "RV41R09");
  EXPECT_EQ(launch::Str(rig.window->ConnectedReader().paramVersion), "RV41XS :RV41S09");
  EXPECT_FALSE(rig.window->Link().IsPortOpen());
}

TEST_F(FamilyAOnline, DamagedDefinitionIsToldOnce) {
  ExpectDamagedDefinitionToldOnceOnline({"WP52U10", "RV41R09"});
}

TEST_F(FamilyAOnline, ReaderOfAnotherFamilyHandsItsRowToTheLauncher) {
  Identify(kNvr45u);
  Library().launch = testing::LaunchFor(rig.folder.Path(), "RV41R09", reader.PortPath());
  START_DATA record = Library().launch;
  EXPECT_EQ(RunSettingsLibrary(FamilyAKit(), FamilyAWindowKit(), &record, 0, rig.env), 1);
  EXPECT_EQ(launch::Str(record.modelName), "NVR45U07");
  EXPECT_EQ(launch::Str(record.model.family), "D");
  EXPECT_EQ(launch::Str(record.port), reader.PortPath());
  EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(FamilyAOnline, RoadsBackToModelSelection) {
  struct Case {
    const char* name;
    const ReaderIdentity* reader;  // null: the port cannot open
    int message;
  } cases[] = {{"unknown reader", &kUnknown, ids::kModelNotSupported},
               {"port cannot open", nullptr, ids::kInvalidPort}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig.messages.shown.clear();
    if (c.reader) Identify(*c.reader);
    const std::string port = c.reader ? reader.PortPath() : rig.folder.Path() + "/no-such-port";
    EXPECT_EQ(rig.Start("RV41R09", port), std::optional<int>(3));
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.messages.shown.back().text, LoadResString(c.message));
    rig.window.reset();
  }
}

// A Bluetooth model asks for the adapter's line first, without the
// close-after-use choice; cancelled, nothing reaches the reader.
TEST_F(FamilyAOnline, CancelledBluetoothDialogEndsWithoutConnecting) {
  int shown = 0;
  bool choice = true;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget())) {
      ++shown;
      choice = dialog->findChild<QCheckBox*>() != nullptr;
      dialog->reject();
    }
  });
  timer.start();
  EXPECT_EQ(rig.Start("LM41B10", reader.PortPath()), std::optional<int>(3));
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(choice);
  EXPECT_EQ(Frames(), 0);
  EXPECT_TRUE(rig.messages.shown.empty());
}

// "Update scanner firmware" from TarnelA's menu, on the reader it went
// online with: its series' command at the line the dialog confirmed, and the
// file the series accepts arriving whole.
TEST_F(FamilyAOnline, UpdateScannerFirmwareFromTheMenu) {
  Identify(kRv41r09);
  ASSERT_FALSE(rig.Start("RV41R09", reader.PortPath()).has_value())
      << ::testing::PrintToString(rig.Texts());
  ASSERT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  reader.WithDevice([](ReaderDevice& d) { return d.rewriteName = "RV41", 0; });
  // Its boot program takes the file at the line the command names.
  reader.FollowDeviceLine();
  // An RV41 before version 10 on RS-232C takes files for "RV41XS ".
  const auto header = MakeFirmwareHeader("RV41XS ", "1.30");
  std::string file(header.begin(), header.end());
  file += std::string(3000, '\x5A');
  const std::string path = rig.folder.Path() + "/RV41.syq";
  ASSERT_TRUE(plat::WriteFileAtomically(path, file));
  rig.chosenFiles = {path};
  int settingShown = 0;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<CDlgCommSetting*>(QApplication::activeModalWidget())) {
      ++settingShown;
      dialog->accept();
    }
  });
  timer.start();
  rig.window->RunCommand(32786);
  timer.stop();
  EXPECT_EQ(settingShown, 1);
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.front().textId, ids::kConfirmScannerFirmware);
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kUpdateCompletedVersion)
      << ::testing::PrintToString(rig.Texts());
  reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_TRUE(std::any_of(d.frames.begin(), d.frames.end(), [](const std::string& f) {
      return f.rfind("REWRITE_PROGRAM_RV41_+B", 0) == 0;
    })) << ::testing::PrintToString(d.frames);
    EXPECT_TRUE(d.firmware.size() >= file.size() &&
                std::equal(file.begin(), file.end(), d.firmware.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    return 0;
  });
  EXPECT_FALSE(rig.window->Link().IsPortOpen());
}

// An RS-232C reader at a line its model may use: the serial page shows that
// line after the start (the model's factory line, or the line found where
// the model detects it) and "Update set data" sends it back.
struct ReaderLine {
  const char* model;
  const char* baud;
};

void PrintTo(const ReaderLine& line, std::ostream* out) { *out << line.model << " " << line.baud; }

class FamilyASerialLine : public FamilyAOnline, public ::testing::WithParamInterface<ReaderLine> {};

TEST_P(FamilyASerialLine, TheRs232cPageShowsAndSendsTheReadersLine) {
  const ReaderLine line = GetParam();
  sim::ModelReader model;
  ASSERT_TRUE(SerialModelAt(line.model, {line.baud, "8", "1", "NONE"}, model));
  ASSERT_FALSE(rig.Start(line.model, reader.PortPath()).has_value())
      << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.SelectTreeItem(w.FindPageTreeItem(PageId::Serial));
  FramePage* page = w.CurrentPage();
  ASSERT_NE(page, nullptr);
  auto text = [&](int id) {
    auto* box = qobject_cast<QComboBox*>(page->Control(id));
    return box ? box->currentText().toStdString() : std::string("-");
  };
  EXPECT_EQ(text(1028) + " " + text(1030) + " " + text(1029), std::string(line.baud) + " 8 NONE");
  rig.messages.shown.clear();
  ASSERT_TRUE(w.RunCommand(32785)) << ::testing::PrintToString(rig.Texts());
  reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(d.image[16], 0x40 | (std::string(line.baud) == "115200" ? 7 : 5));
    return 0;
  });
}

// RV46R10 does not detect its line: it is found at its factory line. WP53R10
// detects it.
INSTANTIATE_TEST_SUITE_P(ReaderLines, FamilyASerialLine,
                         ::testing::Values(ReaderLine{"RV46R10", "38400"},
                                           ReaderLine{"WP53R10", "38400"},
                                           ReaderLine{"WP53R10", "115200"}),
                         [](const ::testing::TestParamInfo<ReaderLine>& info) {
                           return std::string(info.param.model) + "_" + info.param.baud;
                         });

// A send that moves the reader to another line: the next send finds it on
// that line.
TEST_F(FamilyAOnline, TheNextSendFindsTheReaderOnTheLineTheSendGaveIt) {
  sim::ModelReader model;
  ASSERT_TRUE(SerialModelAt("WP53R10", {"38400", "8", "1", "NONE"}, model));
  reader.WithDevice([&](ReaderDevice& d) { return sim::MoveToTheBlocksLine(model, d), 0; });
  ASSERT_FALSE(rig.Start("WP53R10", reader.PortPath()).has_value())
      << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.SelectTreeItem(w.FindPageTreeItem(PageId::Serial));
  FramePage* page = w.CurrentPage();
  ASSERT_NE(page, nullptr);
  struct Box {
    int id;
    const char* text;
  } const boxes[] = {{1028, "115200"}, {1030, "7"}, {1029, "EVEN"}};
  for (const Box& box : boxes) {
    auto* combo = qobject_cast<QComboBox*>(page->Control(box.id));
    ASSERT_NE(combo, nullptr) << box.id;
    combo->setCurrentText(box.text);
    ASSERT_EQ(combo->currentText().toStdString(), box.text);
  }
  for (int send = 1; send <= 2; ++send) {
    SCOPED_TRACE(send);
    rig.messages.shown.clear();
    ASSERT_TRUE(w.RunCommand(32785));
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.messages.shown.back().textId, ids::kUpdateCompleted)
        << ::testing::PrintToString(rig.Texts());
    reader.WithDevice([&](ReaderDevice& d) {
      EXPECT_EQ(d.ActiveLine().baud + d.ActiveLine().dataBits + d.ActiveLine().parity,
                "1152007EVEN");
      return 0;
    });
  }
}

// Right after the start, "Update set data" and "Load set data" wait with
// the caution of the model's link until a command puts a text of its own.
TEST_F(FamilyAOnline, WaitWindowCautionsByTheModelsLink) {
  ASSERT_TRUE(EnsureAppConfigFile(rig.folder.DataFolder()));
  plat::WriteProfileString(AppConfigPath(rig.folder.DataFolder()), "MENU", "LOADSETDATA", "ON");
  struct Case {
    const char* model;
    int command;
    const char* text;
  } const cases[] = {
      {"RV41R09", 32785, "Please wait for a while.\r\n(Do not turn off the scanner.)"},
      {"WP52U10", 32819, "Please wait for a while.\r\n(Do not remove the scanner's USB cable.)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), c.model, model, error)) << error;
    reader.WithDevice([&](ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
    ASSERT_FALSE(rig.Start(c.model, reader.PortPath()).has_value())
        << ::testing::PrintToString(rig.Texts());
    CPrjTarnelDlg& w = *rig.window;
    std::vector<std::string> shown;
    WaitTextsOnShow recorder(*w.WaitWindow(), shown);
    ASSERT_TRUE(w.RunCommand(c.command));
    ASSERT_FALSE(shown.empty()) << ::testing::PrintToString(rig.Texts());
    EXPECT_EQ(shown.front(), c.text) << ::testing::PrintToString(rig.Texts());
  }
}

// A family-A Bluetooth reader on a pseudo-terminal of its own, and windows
// started online on it.
class FamilyABluetoothOnline : public FamilyAOnline {
 protected:
  void TearDown() override {
    FamilyAOnline::TearDown();
    bt.StopDevice();
  }
  // The reader of `model` answering at the line the connection dialog offers.
  bool BecomeBluetoothModel(const char* model) {
    sim::ModelReader reader;
    std::string error;
    if (!sim::LoadModelReader(rig.folder.Path(), model, reader, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    if (!bt.StartDevice()) return false;
    bt.WithDevice([&](ReaderDevice& d) {
      sim::BecomeModel(reader, d);
      d.SetOwnLine({"115200", "8", "1", "NONE"});
      return 0;
    });
    rig.env.clock = &btClock;
    return true;
  }
  // A new window online on the reader, showing the serial page.
  FramePage* StartOnSerialPage(const char* model) {
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
        dialog->accept();
    });
    timer.start();
    const std::optional<int> end = rig.Start(model, bt.PortPath());
    timer.stop();
    EXPECT_FALSE(end.has_value()) << ::testing::PrintToString(rig.Texts());
    if (end) return nullptr;
    return rig.ShowPage(PageId::Serial);
  }

  sim::PtyReader bt{ReaderDevice::Kind::Reader, sim::LineSettings{115200, 8, 'N', 1}};
  sim::PacedClock btClock{bt};
};

// The serial page's Bluetooth values, sent with "Update set data" to the
// simulated reader of a family-A Bluetooth model, stand in its block.
TEST_F(FamilyABluetoothOnline, SerialPageValuesReachTheReader) {
  if (!BecomeBluetoothModel("LM41B10")) return;
  ASSERT_NE(StartOnSerialPage("LM41B10"), nullptr);
  CPrjTarnelDlg& w = *rig.window;
  SETTINGS& s = w.CurrentSettings();
  s.Bluetooth.connectMethod = 1;
  s.Bluetooth.connectKind = 1;
  std::strcpy(s.Bluetooth.connectData, "12ab34cd56ef");
  w.LoadPage(w.CurrentPageIndex());
  FramePage* page = w.CurrentPage();
  ASSERT_NE(page, nullptr);
  page->Button(5236)->click();  // data packaging towards the host
  auto* autoOff = static_cast<QComboBox*>(page->Control(bt_link::kAutoOffList));
  autoOff->setCurrentIndex(127);  // 640 minutes
  emit autoOff->activated(127);
  ASSERT_TRUE(w.RunCommand(32785)) << ::testing::PrintToString(rig.Texts());
  bt.WithDevice([](ReaderDevice& d) {
    EXPECT_EQ(d.image[17] & 0xE8, 0xC8) << "packaging to the host";
    EXPECT_EQ(d.image[30] & 0x33, 0x11) << "master by address";
    EXPECT_EQ(d.image[31], 128) << "640 minutes";
    EXPECT_EQ(std::string(d.image.begin() + 368, d.image.begin() + 380), "12AB34CD56EF");
    return 0;
  });
}

// The connection the serial page sends comes back in a new window's "Load
// set data" as far as the block tells it: a master and its device (on a
// model with the no-change capability also a slave) show with "Connect to
// optional Bluetooth device". Where "Connect to UO41" would send the same
// block, the note beside the method says after the read that it keeps the
// method shown; before any read there is nothing to say.
TEST_F(FamilyABluetoothOnline, TheConnectionComesBackAsFarAsTheBlockTellsIt) {
  struct Case {
    const char* model;
    int mode;
    bool noChangeCapability;
    bool told;
  } cases[] = {
      {"RV52B10", bt_link::kMaster, false, true},    {"LM41B10", bt_link::kMaster, false, true},
      {"LM43B10", bt_link::kMaster, false, true},    {"LM41B10", bt_link::kSlave, false, false},
      {"LM41B10", bt_link::kNoChange, false, false}, {"RV52B10", bt_link::kSlave, true, true},
      {"RV52B10", bt_link::kNoChange, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " mode " + std::to_string(c.mode) +
                 (c.noChangeCapability ? " with no-change" : ""));
    plat::WriteProfileString(rig.folder.Path() + "/ini/" + c.model + ".ini", "SERIAL",
                             "BLUETOOTH_NOCHANGE", c.noChangeCapability ? "ON" : "OFF");
    if (!BecomeBluetoothModel(c.model)) return;
    FramePage* page = StartOnSerialPage(c.model);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Shown(serial_link::kMethodNote)) << "towards UO41, before a read";
    page->Button(bt_link::kToDevice)->click();
    page->Button(c.mode)->click();
    if (c.mode == bt_link::kMaster) {
      auto* list = qobject_cast<QComboBox*>(page->Control(bt_link::kDeviceList));
      list->setCurrentIndex(bt_link::kAddressRow);
      emit list->activated(bt_link::kAddressRow);
      page->Edit(bt_link::kTargetBox)->SetText("0123456789ab");
    }
    EXPECT_FALSE(page->Shown(serial_link::kMethodNote)) << "before the send";
    rig.messages.shown.clear();
    ASSERT_TRUE(rig.window->RunCommand(32785));
    EXPECT_EQ(rig.Texts().front(), "Update completed.") << ::testing::PrintToString(rig.Texts());
    rig.window.reset();

    page = StartOnSerialPage(c.model);
    ASSERT_NE(page, nullptr);
    rig.messages.shown.clear();
    ASSERT_TRUE(rig.window->RunCommand(32819));
    EXPECT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
        << ::testing::PrintToString(rig.Texts());
    page = rig.ShowPage(PageId::Serial);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Checked(bt_link::kToDevice), c.told);
    EXPECT_EQ(page->Shown(serial_link::kMethodNote), !c.told) << "after the read";
    if (c.told) {
      EXPECT_TRUE(page->Shown(c.mode));
      EXPECT_TRUE(page->Checked(c.mode));
    }
    if (c.told && c.mode == bt_link::kMaster) {
      EXPECT_TRUE(page->Shown(bt_link::kTargetBox));
      EXPECT_EQ(page->Edit(bt_link::kTargetBox)->GetText(), "0123456789AB");
      EXPECT_EQ(qobject_cast<QComboBox*>(page->Control(bt_link::kDeviceList))->currentIndex(),
                bt_link::kAddressRow);
      EXPECT_TRUE(page->Shown(bt_link::kSecurityOff));
    }
    rig.window.reset();
    bt.StopDevice();
  }
}

// The note that a read kept the method shown follows a read that could not
// tell it: not an offline start, nor an online one, nor an opened file.
TEST_F(FamilyABluetoothOnline, TheMethodNoteFollowsOnlyARead) {
  const std::string file = rig.folder.DataFolder() + "/towards_uo41.dat";
  // The serial page after `command` completed; nullptr (with a failure) else.
  const auto after = [&](int command) -> FramePage* {
    rig.chosenFiles = {file};
    rig.messages.shown.clear();
    EXPECT_TRUE(rig.window->RunCommand(command)) << command;
    const std::vector<std::string> texts = rig.Texts();
    if (texts.empty() || texts.back() != LoadResString(ids::kCompleted)) {
      ADD_FAILURE() << command << ": " << ::testing::PrintToString(texts);
      return nullptr;
    }
    return rig.ShowPage(PageId::Serial);
  };
  ASSERT_FALSE(rig.Start("LM41B10").has_value()) << ::testing::PrintToString(rig.Texts());
  FramePage* page = rig.ShowPage(PageId::Serial);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->Checked(bt_link::kToAdapter));
  EXPECT_FALSE(page->Shown(serial_link::kMethodNote)) << "offline";
  ASSERT_NE(after(32772), nullptr);  // Save As
  rig.window.reset();

  if (!BecomeBluetoothModel("LM41B10")) return;
  page = StartOnSerialPage("LM41B10");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Shown(serial_link::kMethodNote)) << "online, before a read";
  page = after(32819);  // Load set data
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Shown(serial_link::kMethodNote)) << "after the read";
  page = after(32773);  // Open
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Shown(serial_link::kMethodNote)) << "after opening a file";
}

}  // namespace
}  // namespace tarnel
