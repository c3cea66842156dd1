// TarnelB's start against the simulated family-B reader on a pseudo-terminal:
// the kept Bluetooth port from before the model is applied to after the
// start is accepted, the roads back to model selection and to another
// family's library, and the commands family B runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "platform/files.h"
#include "settings/core/record/sound_list.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/link/tools/dlg_sound_dl.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/interface/bluetooth_page_ids.h"
#include "settings/window/command_handlers.h"
#include "settings/window/dialogs/dlg_message.h"
#include "settings/window/family_b/family_b_commands.h"
#include "settings/window/family_b/family_b_window_kit.h"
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

// A firmware file made for the model the window shows, as the file dialog
// will choose it; `bytes` takes its size.
void ChooseFirmwareFileOf(testing::WindowRig& rig, const SETTINGS& s, size_t* bytes = nullptr) {
  const std::string path = rig.folder.Path() + "/sqb.bin";
  const auto header = MakeFirmwareHeader(std::string(s.Head.machineName, 4), "");
  std::string file(header.begin(), header.end());
  file += std::string(2000, '\x5A');
  ASSERT_TRUE(plat::WriteFileAtomically(path, file));
  rig.chosenFiles = {path};
  if (bytes) *bytes = file.size();
}

class FamilyBOnline : public testing::FamilyOnlineTest {
 protected:
  FamilyBOnline() : FamilyOnlineTest(FamilyBKit(), FamilyBWindowKit()) {}
  void SetUp() override {
    FamilyOnlineTest::SetUp();
    // The Bluetooth adapter's line is the user's choice: the reader takes any.
    if (!HasFatalFailure()) reader.AcceptAnyLine();
  }
  // The reader of a model-list row, answering as that model does.
  void BecomeModel(const std::string& name) {
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), name, model, error)) << error;
    reader.WithDevice([&](ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
  }
  // The Bluetooth dialog is answered with its close-after-use box set to
  // `closeAfterUse`; `portOpenAtDialog` tells whether the kept port was open then.
  void AnswerBluetoothDialog(bool closeAfterUse) {
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [this, closeAfterUse] {
      if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget())) {
        ++dialogs;
        portOpenAtDialog = rig.window && rig.window->Link().IsPortOpen();
        if (auto* box = dialog->findChild<QCheckBox*>()) box->setChecked(closeAfterUse);
        dialog->accept();
      }
    });
    answerer.start();
  }

  // The Bluetooth page of a window online on the Bluetooth sample, set to
  // change the reader's Bluetooth settings; null after a failure.
  FramePage* ChangeOnBluetoothPage() {
    BecomeModel("SQB15B07");
    answerer.disconnect();
    AnswerBluetoothDialog(false);
    const std::optional<int> end = rig.Start("SQB15B07", reader.PortPath());
    EXPECT_FALSE(end.has_value()) << ::testing::PrintToString(rig.Texts());
    FramePage* page = end ? nullptr : rig.ShowPage(PageId::Bluetooth);
    if (page) page->Button(bt_page::kChange)->click();
    return page;
  }

  QTimer answerer;
  int dialogs = 0;
  bool portOpenAtDialog = false;
};

TEST_F(FamilyBOnline, RefusedBluetoothPathEndsBeforeAnyModel) {
  EXPECT_EQ(rig.Start("SQB15B07", rig.folder.Path() + "/no-such-port"), std::optional<int>(3));
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{LoadResString(ids::kInvalidPort)});
  EXPECT_EQ(rig.window->ModelSeries(), "");
  EXPECT_EQ(Frames(), 0);
}

// The kept port is open from the start; after acceptance it stays open when
// the user chose to keep it and is closed otherwise.
TEST_F(FamilyBOnline, BluetoothReaderKeepsThePortAsTheUserChose) {
  for (const bool closeAfterUse : {false, true}) {
    SCOPED_TRACE(closeAfterUse ? "close after use" : "kept");
    BecomeModel("SQB15B07");
    dialogs = 0;
    answerer.disconnect();
    AnswerBluetoothDialog(closeAfterUse);
    const std::optional<int> end = rig.Start("SQB15B07", reader.PortPath());
    answerer.stop();
    ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
    EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(portOpenAtDialog);
    EXPECT_EQ(rig.window->ModelSeries(), "SQB15-B");
    EXPECT_EQ(launch::Str(rig.window->ConnectedReader().modelName), "SQB15B07");
    EXPECT_EQ(rig.window->Link().IsPortOpen(), !closeAfterUse);
    rig.window.reset();
    EXPECT_FALSE(reader.WithDevice([](ReaderDevice& d) { return d.LineCut(); }));
  }
}

TEST_F(FamilyBOnline, WiredReadersOpenWithTheirModel) {
  for (const char* model : {"SQB12U07", "SQB10R07"}) {
    SCOPED_TRACE(model);
    BecomeModel(model);
    const std::optional<int> end = rig.Start(model, reader.PortPath());
    ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
    EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
    EXPECT_EQ(launch::Str(Library().working.modelName), model);
    EXPECT_FALSE(rig.window->Link().IsPortOpen());
    rig.window.reset();
  }
}

TEST_F(FamilyBOnline, DamagedDefinitionIsToldOnce) {
  ExpectDamagedDefinitionToldOnceOnline({"SQB12U07", "SQB10R07"});
}

TEST_F(FamilyBOnline, ReaderOfAnotherFamilyHandsItsRowToTheLauncher) {
  struct Case {
    const ReaderIdentity* reader;
    const char* model;
    const char* family;
  } cases[] = {{&kNvr45u, "NVR45U07", "D"}, {&kRv41r09, "RV41R09", "A"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Identify(*c.reader);
    Library().launch = testing::LaunchFor(rig.folder.Path(), "SQB12U07", reader.PortPath());
    START_DATA record = Library().launch;
    EXPECT_EQ(RunSettingsLibrary(FamilyBKit(), FamilyBWindowKit(), &record, 0, rig.env), 1);
    EXPECT_EQ(launch::Str(record.modelName), c.model);
    EXPECT_EQ(launch::Str(record.model.family), c.family);
    EXPECT_TRUE(rig.messages.shown.empty());
  }
  // From a Bluetooth start the kept port is closed before the hand-over.
  Identify(kNvr45u);
  AnswerBluetoothDialog(false);
  EXPECT_EQ(rig.Start("SQB15B07", reader.PortPath()), std::optional<int>(4));
  EXPECT_FALSE(rig.window->Link().IsPortOpen());
}

TEST_F(FamilyBOnline, UnknownReaderGoesBackToModelSelection) {
  Identify(kUnknown);
  AnswerBluetoothDialog(false);
  EXPECT_EQ(rig.Start("SQB15B07", reader.PortPath()), std::optional<int>(3));
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().text, LoadResString(ids::kModelNotSupported));
  EXPECT_FALSE(rig.window->Link().IsPortOpen());
}

// The Bluetooth page's choices go to the reader and come back from it. The
// read keeps the link ("Do not change", which the page's note explains), and
// "Change" shows the destination and profile that were sent.
TEST_F(FamilyBOnline, BluetoothPageChoicesComeBackFromTheReader) {
  FramePage* page = ChangeOnBluetoothPage();
  ASSERT_NE(page, nullptr);
  CPrjTarnelDlg& w = *rig.window;
  page->Button(bt_page::kWindows)->click();
  page->Button(bt_page::kHid)->click();
  ASSERT_TRUE(page->Checked(bt_page::kWindows));
  ASSERT_TRUE(page->Checked(bt_page::kHid));

  rig.messages.shown.clear();
  EXPECT_TRUE(w.RunCommand(32785));
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.Texts().front(), "Update completed.");
  rig.messages.shown.clear();
  EXPECT_TRUE(w.RunCommand(32819));
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
      << ::testing::PrintToString(rig.Texts());

  page = w.CurrentPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Id(), PageId::Bluetooth);
  EXPECT_TRUE(page->Checked(bt_page::kKeep));
  EXPECT_FALSE(page->Shown(bt_page::kWindows));
  EXPECT_EQ(page->NoteBox()->toPlainText().toStdString(), LoadResString(19972));
  page->Button(bt_page::kChange)->click();
  EXPECT_TRUE(page->Checked(bt_page::kWindows));
  EXPECT_TRUE(page->Checked(bt_page::kHid));
}

// The header and terminator page shows the form of the profile the
// destination chose, and a header picked there reaches the reader and
// comes back from it in the same form.
TEST_F(FamilyBOnline, HeaderFormOfTheDestinationComesBackFromTheReader) {
  constexpr int kHeadTerm = 49, kSerialHeader = 1005, kKeyboardHeader = 1003;
  struct Case {
    int destination;
    int list;
  } cases[] = {{bt_page::kPhone, kKeyboardHeader}, {bt_page::kCharger, kSerialHeader}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    FramePage* page = ChangeOnBluetoothPage();
    ASSERT_NE(page, nullptr);
    CPrjTarnelDlg& w = *rig.window;
    page->Button(c.destination)->click();
    w.SelectTreeItem(w.FindPageTreeItem(kHeadTerm));
    ASSERT_EQ(w.CurrentPageIndex(), kHeadTerm);
    EXPECT_TRUE(w.CurrentPage()->Shown(c.list));
    auto* header = qobject_cast<QComboBox*>(w.CurrentPage()->Control(c.list));
    ASSERT_NE(header, nullptr);
    header->setCurrentIndex(1);

    rig.messages.shown.clear();
    EXPECT_TRUE(w.RunCommand(32785));
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.Texts().front(), "Update completed.");
    EXPECT_TRUE(w.RunCommand(32819));
    w.SelectTreeItem(w.FindPageTreeItem(kHeadTerm));
    ASSERT_EQ(w.CurrentPageIndex(), kHeadTerm);
    EXPECT_TRUE(w.CurrentPage()->Shown(c.list)) << "the form after Load set data";
    header = qobject_cast<QComboBox*>(w.CurrentPage()->Control(c.list));
    EXPECT_EQ(header->currentIndex(), 1) << "the header picked comes back";
    rig.window.reset();
  }
}

// Over each link: send and read back on the reader of the model, and the
// firmware update from the menu.
class FamilyBOnlineLink : public FamilyBOnline,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(FamilyBOnlineLink, SendReadAndFirmwareFromTheMenu) {
  const char* model = GetParam();
  BecomeModel(model);
  AnswerBluetoothDialog(false);
  ASSERT_FALSE(rig.Start(model, reader.PortPath()).has_value())
      << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  const bool bluetooth = std::string(model) == "SQB15B07";

  rig.messages.shown.clear();
  w.CurrentSettings().Code93.minDigits = 7;
  EXPECT_TRUE(w.RunCommand(32785));
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.Texts().front(), "Update completed.");
  reader.WithDevice([&](ReaderDevice& d) {
    // The model's lines only (20 on the RS-232C sample).
    EXPECT_TRUE(
        std::equal(d.image.begin(), d.image.begin() + w.ParamLength(), w.OutputImage().begin()));
    return 0;
  });

  rig.messages.shown.clear();
  w.CurrentSettings().Code93.minDigits = 3;
  EXPECT_TRUE(w.RunCommand(32819));
  EXPECT_EQ(w.CurrentSettings().Code93.minDigits, 7) << ::testing::PrintToString(rig.Texts());

  // The firmware road from the menu on each link.
  rig.messages.shown.clear();
  size_t fileBytes = 0;
  ChooseFirmwareFileOf(rig, w.CurrentSettings(), &fileBytes);
  if (HasFatalFailure()) return;
  QTimer lineAnswer;
  lineAnswer.setInterval(10);
  QObject::connect(&lineAnswer, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    // The line dialog, and on Bluetooth the adapter's instruction.
    if (qobject_cast<CDlgCommSetting*>(modal) || qobject_cast<CDlgMessage*>(modal))
      static_cast<QDialog*>(modal)->accept();
  });
  lineAnswer.start();
  w.RunCommand(32786);
  lineAnswer.stop();
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().textId,
            bluetooth ? ids::kBluetoothDisconnected : ids::kUpdateCompletedVersion)
      << ::testing::PrintToString(rig.Texts());
  // Bluetooth: no reconnection, family B's completion text first.
  if (bluetooth && rig.messages.shown.size() >= 2) {
    EXPECT_EQ(rig.messages.shown[rig.messages.shown.size() - 2].textId,
              ids::b::kBluetoothDownloadDone);
  }
  reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_TRUE(d.bootFinished);
    EXPECT_GE(d.firmware.size(), fileBytes);
    d.bootFinished = false;
    return 0;
  });
  rig.window.reset();
}

INSTANTIATE_TEST_SUITE_P(SampleModels, FamilyBOnlineLink,
                         ::testing::Values("SQB12U07", "SQB10R07", "SQB15B07"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// The RS-232C sample at each line its reader may use: the serial page shows
// the line found, "Update set data" sends it, "Load set data" reads it
// back, and the firmware update reaches the reader on it.
class FamilyBSerialLine : public testing::FamilyOnlineTest,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  FamilyBSerialLine() : FamilyOnlineTest(FamilyBKit(), FamilyBWindowKit()) {}
};

TEST_P(FamilyBSerialLine, TheRs232cPageShowsAndSendsTheReadersLine) {
  const std::string baud = GetParam();
  sim::ModelReader model;
  ASSERT_TRUE(SerialModelAt("SQB10R07", {baud, "8", "1", "NONE"}, model));
  ASSERT_FALSE(rig.Start("SQB10R07", reader.PortPath()).has_value())
      << ::testing::PrintToString(rig.Texts());
  EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  auto shownLine = [&] {
    w.SelectTreeItem(w.FindPageTreeItem(PageId::Serial));
    FramePage* page = w.CurrentPage();
    auto text = [&](int id) {
      auto* box = page ? qobject_cast<QComboBox*>(page->Control(id)) : nullptr;
      return box ? box->currentText().toStdString() : std::string("-");
    };
    return text(1028) + " " + text(1030) + " " + text(1029);
  };
  const std::string line = baud + " 8 NONE";
  EXPECT_EQ(shownLine(), line) << "after the start";

  rig.messages.shown.clear();
  ASSERT_TRUE(w.RunCommand(32785)) << ::testing::PrintToString(rig.Texts());
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.Texts().front(), "Update completed.");
  const uint8_t baudBits = baud == "115200" ? 7 : 5;
  reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(d.image[16], 0x40 | baudBits) << "8 data bits, 1 stop bit, no parity";
    return 0;
  });

  rig.messages.shown.clear();
  ASSERT_TRUE(w.RunCommand(32819)) << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(shownLine(), line) << "after Load set data";

  rig.messages.shown.clear();
  ChooseFirmwareFileOf(rig, w.CurrentSettings());
  if (HasFatalFailure()) return;
  QTimer lineAnswer;
  lineAnswer.setInterval(10);
  QObject::connect(&lineAnswer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<CDlgCommSetting*>(QApplication::activeModalWidget()))
      dialog->accept();
  });
  lineAnswer.start();
  w.RunCommand(32786);
  lineAnswer.stop();
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kUpdateCompletedVersion)
      << ::testing::PrintToString(rig.Texts());
}

INSTANTIATE_TEST_SUITE_P(ReaderLines, FamilyBSerialLine, ::testing::Values("38400", "115200"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// "Audio Download" on the Bluetooth reader, with the port kept open across
// commands and with it opened for each: the dialog reaches the reader, the
// sound arrives, and a command after it still finds the reader.
TEST_F(FamilyBOnline, AudioDownloadReachesTheBluetoothReaderKeptOrNot) {
  for (const bool closeAfterUse : {false, true}) {
    SCOPED_TRACE(closeAfterUse ? "close after use" : "kept");
    BecomeModel("SQB15B07");
    answerer.disconnect();
    AnswerBluetoothDialog(closeAfterUse);
    ASSERT_FALSE(rig.Start("SQB15B07", reader.PortPath()).has_value())
        << ::testing::PrintToString(rig.Texts());
    answerer.stop();
    CPrjTarnelDlg& w = *rig.window;
    const std::string path = rig.folder.Path() + "/chime.wav";
    std::string wav(3000, '\x22');
    wav.replace(0, 4, "RIFF");
    wav[4] = static_cast<char>((3000 - 8) & 0xFF);
    wav[5] = static_cast<char>((3000 - 8) >> 8);
    wav[6] = wav[7] = '\0';
    wav.replace(8, 4, "WAVE");
    ASSERT_TRUE(plat::WriteFileAtomically(path, wav));
    ClearSoundFileList();
    rig.messages.shown.clear();
    Status downloaded = Status::Failed(StatusCode::Cancelled);
    int soundShown = 0;
    QTimer lineAnswer;
    lineAnswer.setInterval(10);
    QObject::connect(&lineAnswer, &QTimer::timeout, [] {
      if (auto* line = qobject_cast<CDlgCommSetting*>(QApplication::activeModalWidget()))
        line->accept();
    });
    lineAnswer.start();
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* sound = qobject_cast<CDlgSoundDL*>(QApplication::activeModalWidget());
      if (!sound || soundShown++) return;
      sound->SelectRow(2);
      if (sound->RegisterFile(path)) downloaded = sound->OnDownload();
      sound->reject();
    });
    answer.start();
    w.RunCommand(32816);
    answer.stop();
    lineAnswer.stop();
    EXPECT_EQ(soundShown, 1);
    EXPECT_TRUE(downloaded) << ::testing::PrintToString(rig.Texts());
    reader.WithDevice([&](ReaderDevice& d) {
      EXPECT_TRUE(std::string(d.sounds[2].begin(), d.sounds[2].end()) == wav)
          << d.sounds[2].size() << " bytes arrived";
      return 0;
    });
    EXPECT_EQ(w.Link().IsPortOpen(), !closeAfterUse) << "the port as the user chose";

    rig.messages.shown.clear();
    EXPECT_TRUE(w.RunCommand(32785));
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.Texts().front(), "Update completed.");
    ClearSoundFileList();
    rig.window.reset();
  }
}

// Each menu item and key reaches the handler family B runs for it.
TEST(FamilyBCommands, EachCommandReachesItsHandler) {
  using W = FamilyWindow;
  struct Case {
    int id;
    CommandHandler run;
  } cases[] = {
      {32773, &RunMember<&W::OnOpen>},
      {32804, &RunMember<&W::OnOpen>},
      {32771, &RunMember<&W::OnSave>},
      {32772, &RunMember<&W::OnSaveAs>},
      {32774, &RunMember<&W::OnPrintSettingQr>},
      {32776, &RunMember<&W::OnPrintSetup>},
      {32799, &RunMember<&W::OnWriteSettingQrToWord>},
      {32810, &RunMember<&W::OnPreviewSettingQrCode>},
      {32813, &RunMember<&W::OnReaderSettingsToWord>},
      {32819, &RunMember<&W::OnLoadSetData>},
      {32785, &RunMember<&W::OnUpdateSetData>},
      {32809, &RunMember<&W::OnUpdateSetData>},
      {32790, &RunMember<&W::OnRemovedCommand>},
      {32777, &RunMember<&W::OnFileExit>},
      {32780, &RunMember<&W::OnOptions>},
      {32793, &RunMember<&W::OnScannerInformation>},
      {32798, &RunMember<&W::OnReconnect>},
      {32783, &RunMember<&W::OnDefaultAll>},
      {32782, &RunMember<&W::OnDefaultSelected>},
      {32784, &RunMember<&W::OnCommunicationCheck>},
      {32794, &RunMember<&W::OnImageCapture>},
      {32814, &RunMember<&W::OnScanTest>},
      {32816, &RunMember<&W::OnAudioDownload>},
      {32786, &RunMember<&W::OnUpdateScannerFirmware>},
      {32797, &RunMember<&W::OnWriteNewFirmware>},
      {32796, &RunMember<&W::ShowMaintenancePages>},
      {32821, &RunMember<&W::OnShowMaintenancePagesByKey>},
      {32820, &RunMember<&W::OnShowHiddenPages>},
      {32781, &RunMember<&W::OnExtendedOptions>},
      {32815, &RunMember<&W::OnAltF1>},
      {32787, &RunMember<&W::OnHelpTopics>},
      {32779, &RunMember<&W::OnVersion>},
  };
  const CommandSet& set = FamilyBCommands();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CommandRow* row = set.Find(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->run, c.run);
  }
  // Every menu item and key has a row.
  for (const PopupLayout& popup : set.menu)
    for (int id : popup.commands)
      if (id) {
        EXPECT_NE(set.Find(id), nullptr) << id;
      }
  std::vector<int> keys;
  for (const KeyBinding& key : set.keys) keys.push_back(key.command);
  EXPECT_EQ(keys, (std::vector<int>{32820, 32821, 32790, 32781, 32815, 32796}));
}

}  // namespace
}  // namespace tarnel
