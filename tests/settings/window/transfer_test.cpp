// The reader commands of the main window end to end against the simulated
// reader on a pseudo-terminal, in real time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <functional>

#include "launch_data/model_list.h"
#include "platform/dynamic_library.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/file_send_block.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/protocol/dialogs/dlg_refrect.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/scanner_info_text.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/link/tools/dlg_sound_dl.h"
#include "settings/link/tools/link_texts.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/library_globals.h"
#include "settings/window/start_function.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/docx_support.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/library_clock.h"

namespace tarnel {
namespace {

using sim::ReaderDevice;
using sim::ReaderIdentity;
using testing::WindowRig;

const ReaderIdentity kNvr45u{"KP2DCPU1020", "KP2DOPT2020", "NVR4U:SPEC107", "SN0000000001"};
const ReaderIdentity kNvr41r{"KP2DCPU1010", "KP2DOPT2010", "NVR4R:SPEC107", "SN0000000002"};
const ReaderIdentity kNvr41r8{"KP2DCPU1010", "KP2DOPT2010", "NVR4R:SPEC108", "SN0000000004"};
const ReaderIdentity kRv41r{"KP2ACPU3110", "KP2AOPT0420", "RV41XS :RV41S09", "SN0000000003"};

// Answers every modal `Dialog` that shows while it lives, on a short timer
// (the modal runs its own event loop); counts how often one showed.
template <class Dialog>
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(Dialog*)> answer) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer = std::move(answer)] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        ++shown;
        answer(dialog);
      }
    });
    timer_.start();
  }

  int shown = 0;

 private:
  QTimer timer_;
};

class TransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(reader.StartDevice());
    rig.env.clock = &clock;
    // A second model this tree can apply: NVR41R08 without its ADF script.
    const std::string ini = rig.folder.Path() + "/ini/NVR41R08.ini";
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(ini, text));
    const size_t at = text.find("ADF_SCRIPT=ON");
    if (at != std::string::npos) text.replace(at, 13, "ADF_SCRIPT=OFF");
    ASSERT_TRUE(plat::WriteFileAtomically(ini, text));
    ASSERT_TRUE(testing::ProgramFolder::WriteDefaultFile(rig.folder.Path(), "NVR41R08", "NVR4R08"));
  }
  void TearDown() override {
    rig.window.reset();
    reader.StopDevice();
  }
  template <class F>
  auto Device(F f) {
    return reader.WithDevice(f);
  }
  void Identify(const ReaderIdentity& id) {
    Device([&](ReaderDevice& d) { return d.identity = id, 0; });
  }
  // Online start of `model` with the reader identifying as `id`.
  void StartOnline(const std::string& model, const ReaderIdentity& id) {
    Identify(id);
    const std::optional<int> end = rig.Start(model, reader.PortPath());
    ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
    ASSERT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  }
  CPrjTarnelDlg& W() { return *rig.window; }
  int SetFrames() {
    return Device([](ReaderDevice& d) {
      return static_cast<int>(std::count(d.frames.begin(), d.frames.end(), "SET"));
    });
  }

  // Answers the send-choice dialog when it shows: the boxes as `choice`
  // says and OK, or closed without OK for nullopt.
  void AnswerSendChoice(std::optional<SendChoice> choice) { rig.choice = choice; }

  sim::PtyReader reader;
  // Real time, standing still while the reader has not yet read or answered
  // what the window sent: a loaded machine cannot run a wait out early.
  sim::PacedClock clock{reader};
  WindowRig rig;
};

TEST_F(TransferTest, OnlineStartFindsTheReaderAndEndsOnItsModel) {
  StartOnline("NVR41R08", kNvr45u);
  const START_DATA& w = Library().working;
  EXPECT_EQ(launch::Str(w.modelName), "NVR45U07");
  EXPECT_EQ(launch::Str(w.model.modelName), "NVR45U07");
  EXPECT_EQ(launch::Str(w.baud), "38400");
  EXPECT_EQ(W().ParamLength(), 193 * 16);
  EXPECT_TRUE(W().windowTitle().startsWith("Quorell 2D - NVR45-U"));
  EXPECT_EQ(launch::Str(W().ConnectedReader().productName), "NVR45-U");
  EXPECT_EQ(launch::Str(W().ConnectedReader().paramVersion), "NVR4U:SPEC107");
  // 38400/8/1/NONE answers the seventh probe of the search (six probes of
  // three bytes at other settings), then the line detection at 38400 tries
  // 7/2, 7/1 and 8/2 with each parity before 8/1/NONE.
  EXPECT_EQ(reader.DroppedBytes(), 6u * 3 + 9u * 3);
  EXPECT_FALSE(W().Link().IsPortOpen() && W().Link().AutoClose());
}

TEST_F(TransferTest, ReaderOfAnotherFamilyHandsItsRowToTheCaller) {
  Identify(kRv41r);
  Library().launch = testing::LaunchFor(rig.folder.Path(), "NVR45U07", reader.PortPath());
  START_DATA record = Library().launch;
  EXPECT_EQ(RunSettingsLibrary(FamilyDKit(), FamilyDWindowKit(), &record, 0, rig.env), 1);
  EXPECT_EQ(launch::Str(record.modelName), "RV41R09");
  EXPECT_EQ(launch::Str(record.model.family), "A");
  EXPECT_EQ(launch::Str(record.port), reader.PortPath());
  EXPECT_EQ(launch::Str(record.baud), "38400");
  EXPECT_TRUE(rig.messages.shown.empty());
}

// The same road through the library as the launcher loads it, with a reader
// that answers later than any of the library's waits, as one a loaded
// machine keeps off the processor: the library reads the test's paced clock.
TEST_F(TransferTest, TheLibraryHandsAReaderOfAnotherFamilyBackToTheLauncher) {
  Identify(kRv41r);
  reader.SlowAnswers(600);
  QTemporaryDir root;
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", root.path().toUtf8());
  const char* bin = getenv("QUORELL_BIN_DIR");
  const std::string folder =
      bin ? bin : plat::FolderOf(QCoreApplication::applicationFilePath().toStdString());
  // The launch model's default file, until the build ships them.
  if (!plat::IsRegularFile(folder + "/DefaultFiles/NVR45U07.dat")) {
    ASSERT_TRUE(plat::MakeFolders(folder + "/DefaultFiles"));
    ASSERT_TRUE(testing::ProgramFolder::WriteDefaultFile(folder, "NVR45U07", "NVR4U07"));
  }
  auto library = plat::DynamicLibrary::Open(folder + "/TarnelD.so");
  ASSERT_TRUE(library);
  auto start = library->Function<StartTarnelFn>("StartTarnelD");
  ASSERT_NE(start, nullptr);
  testing::LibraryOnClock paced(reinterpret_cast<const void*>(start), clock);
  ASSERT_TRUE(paced.Found());
  START_DATA record = testing::LaunchFor(folder, "NVR45U07", reader.PortPath());
  EXPECT_EQ(start(&record, 0), 1);
  EXPECT_GT(testing::LibraryOnClock::Readings(), 0u) << "the library read the real clock";
  EXPECT_EQ(launch::Str(record.modelName), "RV41R09");
  EXPECT_EQ(launch::Str(record.model.family), "A");
  EXPECT_EQ(launch::Str(record.port), reader.PortPath());
  if (saved.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", saved);
}

// A Bluetooth reader without its charger: the connection dialog comes first
// and its line settings are the ones the reader is woken on.
TEST_F(TransferTest, BluetoothStartAsksForTheConnectionFirst) {
  ASSERT_TRUE(testing::ProgramFolder::PutOnLink(rig.folder.Path(), "NVR45U07", "BLUETOOTH"));
  ASSERT_TRUE(testing::ProgramFolder::WriteDefaultFile(rig.folder.Path(), "NVR45U07", "NVR4U07"));
  // A reader that listens at 57600 baud only.
  sim::PtyReader bt(ReaderDevice::Kind::Reader, sim::LineSettings{57600, 8, 'N', 1});
  ASSERT_TRUE(bt.StartDevice());
  bt.WithDevice([](ReaderDevice& d) {
    d.identity = kNvr45u;
    d.SetOwnLine({"57600", "8", "1", "NONE"});
    d.takesWorkingLine = false;
    return 0;
  });
  // The real dialog, answered as a user would: first closed, then OK with
  // another speed and the port kept open between commands.
  int asked = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ++asked;
    EXPECT_EQ(Control<QComboBox>(dialog, 1028)->currentIndex(),
              8);  // 115200 from the configuration
    EXPECT_TRUE(Control<QCheckBox>(dialog, 1014)->isChecked())
        << "the link closes after each command";
    dialog->reject();
  });
  EXPECT_EQ(rig.Start("NVR45U07", bt.PortPath()), std::optional<int>(kResultBack));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(rig.messages.shown.empty());

  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Control<QComboBox>(dialog, 1028)->setCurrentIndex(7);  // 57600 in the Bluetooth list
    Control<QCheckBox>(dialog, 1014)->setChecked(false);
    dialog->accept();
  });
  EXPECT_FALSE(rig.Start("NVR45U07", bt.PortPath()).has_value())
      << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(Library().working.btBaudIndex, 7);
  EXPECT_FALSE(W().Link().AutoClose());
  EXPECT_EQ(launch::Str(W().ConnectedReader().modelName), "NVR45U07");
  rig.window.reset();
  bt.StopDevice();
}

TEST_F(TransferTest, UnknownReaderGoesBackToModelSelection) {
  Identify({"ZZ99CPU000", "ZZ99OPT000", "ZZ9:SPEC103", "SN"});
  EXPECT_EQ(rig.Start("NVR45U07", reader.PortPath()), std::optional<int>(kResultBack));
  EXPECT_EQ(rig.Texts(),
            std::vector<std::string>{"Your model is not supported by this software unit."});
}

TEST_F(TransferTest, UpdateSetDataWritesTheModelsLinesAndRetriesANakedSet) {
  StartOnline("NVR45U07", kNvr45u);
  W().CurrentSettings().Code93.minDigits = 7;
  Device([](ReaderDevice& d) { return d.faults.nakSettingMode = 1; });
  EXPECT_TRUE(W().RunCommand(32785));
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Update completed."});
  EXPECT_EQ(SetFrames(), 2);
  Device([&](ReaderDevice& d) {
    EXPECT_EQ(d.blocksAccepted, 193);
    EXPECT_TRUE(std::equal(W().OutputImage().begin(), W().OutputImage().begin() + 193 * 16,
                           d.image.begin()));
    auto written = std::make_unique<SETTINGS>(W().CurrentSettings());
    written->Code93.minDigits = 0;
    const ParamImageEnv env(FamilyDKit().image, 193);
    EXPECT_TRUE(ParamImageToSettings(d.image, *written, env));
    EXPECT_EQ(written->Code93.minDigits, 7);
    return 0;
  });
  EXPECT_TRUE(W().isEnabled());
  EXPECT_FALSE(W().WaitWindow()->isVisible());
}

// One file configures the reader alike on both roads: "Update set data"
// sends an opened file's block as the agent's write sends that file, also
// where the file's header and terminator counts disagree with their
// characters (bytes 416 and 424).
TEST_F(TransferTest, UpdateSetDataSendsAFileAsTheAgentDoes) {
  ASSERT_FALSE(rig.Start("NVB41BC07").has_value());
  // A file saved under each interface item (the direct Bluetooth keyboard,
  // the charger's USB keyboard and serial), and each with miscounted strings.
  std::vector<std::string> files;
  for (const PageId item : {PageId::BluetoothKeyboard, PageId::Keyboard, PageId::Serial}) {
    W().SelectTreeItem(W().FindPageTreeItem(item));
    const std::string saved =
        rig.folder.DataFolder() + "/saved" + std::to_string(files.size()) + ".dat";
    rig.chosenFiles = {saved};
    ASSERT_TRUE(W().SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(saved, text));
    const size_t at = text.find("\nData27=");
    ASSERT_NE(at, std::string::npos);
    text[at + 9] = 'E';
    text[at + 8 + 16 + 1] = 'E';
    const std::string miscounted = saved + ".miscounted.dat";
    ASSERT_TRUE(plat::WriteFileAtomically(miscounted, text));
    files.push_back(saved);
    files.push_back(miscounted);
  }
  const ModelRow row = ModelRowOf(testing::RowOf(rig.folder.Path(), "NVB41BC07"));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    rig.messages.shown.clear();
    rig.chosenFiles = {file};
    W().OpenDatFile();
    ASSERT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
    ASSERT_TRUE(W().BuildParamImage());
    FileSendBlock agent;
    ASSERT_EQ(BuildFileSendBlock(FamilyDKit().Files(), row, rig.folder.Path(), file, "", agent),
              FileSendResult::Built);
    for (int i = 0; i < agent.length; ++i)
      EXPECT_EQ(W().OutputImage()[i], agent.image[i]) << "byte " << i;
  }
}

TEST_F(TransferTest, CommitAndVersionOutcomesOfASend) {
  struct Case {
    const char* readerVersion;
    bool writeNg;
    const char* message;
  } cases[] = {
      {"NVR4U:SPEC107", true, "Update set data was not correctly executed. Try again."},
      {"NVR4U:SPEC105", false,
       "Some of the settings you have specified may not be updated successfully. Go to [Set] - "
       "[Options] to get the correct scanner information you need."},
      {"NVR4U:SPEC109", false, "Update completed."},
  };
  for (const Case& c : cases) {
    ReaderIdentity id = kNvr45u;
    id.version = c.readerVersion;
    StartOnline("NVR45U07", id);
    Device([&](ReaderDevice& d) { return d.faults.writeNg = c.writeNg; });
    W().RunCommand(32785);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{c.message}) << c.readerVersion;
    Device([](ReaderDevice& d) { return d.faults.writeNg = false; });
    rig.messages.shown.clear();
  }
}

TEST_F(TransferTest, AdfModeAsksWhatToSend) {
  StartOnline("NVR45U07", kNvr45u);
  W().CurrentSettings().Adf.mode = 4;
  AnswerSendChoice(std::nullopt);  // cancelled: nothing is sent
  W().RunCommand(32785);
  EXPECT_EQ(rig.sendChoicesShown, 1);
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(Device([](ReaderDevice& d) { return d.blocksAccepted; }), 0);

  AnswerSendChoice(SendChoice{true, false});
  W().RunCommand(32785);
  EXPECT_EQ(rig.sendChoicesShown, 2);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Update completed."});
  Device([&](ReaderDevice& d) {
    EXPECT_EQ(d.blocksAccepted, 193);
    EXPECT_EQ(std::count(d.frames.begin(), d.frames.end(), "SETADF"), 0);
    return 0;
  });
}

TEST_F(TransferTest, CombinedSendWritesTheScriptFirstThenTheParameters) {
  StartOnline("NVR41R07", kNvr41r);
  W().CurrentSettings().Adf.mode = 4;
  AnswerSendChoice(SendChoice{true, true});
  W().RunCommand(32785);
  EXPECT_EQ(rig.sendChoicesShown, 1);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Update completed."});
  Device([&](ReaderDevice& d) {
    EXPECT_FALSE(d.adf.empty());
    const auto setAdf = std::find(d.frames.begin(), d.frames.end(), "SETADF");
    const auto set = std::find(setAdf, d.frames.end(), "SET");
    EXPECT_NE(set, d.frames.end());
    return 0;
  });
}

TEST_F(TransferTest, LoadSetDataTakesTheReadersSettingsOnlyFromTheSameModelAndVersion) {
  StartOnline("NVR45U07", kNvr45u);
  // The reader holds Code 93 minimum digits 9.
  const int before = W().CurrentSettings().Code93.minDigits;
  W().CurrentSettings().Code93.minDigits = 9;
  W().BuildParamImage();
  const std::vector<uint8_t> readerImage = W().OutputImage();
  W().CurrentSettings().Code93.minDigits = before;
  Device([&](ReaderDevice& d) { return d.image = readerImage, 0; });
  const auto unchanged = std::make_unique<SETTINGS>(W().CurrentSettings());

  struct Case {
    ReaderIdentity id;
    const char* first;
  } refusals[] = {
      {kNvr41r, "Model information is not corresponding."},
      {{"KP2DCPU1020", "KP2DOPT2020", "NVR4U:SPEC105", "SN"},
       "Parameter version is not corresponding."},
      {{"KP2DCPU1020", "KP2DOPT2020", "NVR4U07", "SN"}, "Model information is not corresponding."},
  };
  for (const Case& c : refusals) {
    Identify(c.id);
    W().RunCommand(32819);
    EXPECT_EQ(rig.Texts(),
              (std::vector<std::string>{
                  c.first, "Failed in the acquisition of the parameter from a scanner."}))
        << c.id.version;
    EXPECT_EQ(std::memcmp(&W().CurrentSettings(), unchanged.get(), sizeof(SETTINGS)), 0);
    rig.messages.shown.clear();
  }
  // A reply that fails its check: the read fails and nothing changes.
  Identify(kNvr45u);
  Device([](ReaderDevice& d) { return d.faults.wrongParaCheck = true; });
  W().RunCommand(32819);
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().text,
            "Failed in the acquisition of the parameter from a scanner.");
  EXPECT_EQ(std::memcmp(&W().CurrentSettings(), unchanged.get(), sizeof(SETTINGS)), 0);
  rig.messages.shown.clear();

  Device([](ReaderDevice& d) { return d.faults.wrongParaCheck = false; });
  W().RunCommand(32819);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(W().CurrentSettings().Code93.minDigits, 9);
}

// The simulated reader playing the README's example model of the shipped
// model list is that model: "Load set data" takes its settings.
TEST_F(TransferTest, LoadSetDataFromTheSimulatedReaderOfTheShippedExampleModel) {
  std::vector<MTYPE_DATA> rows;
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(rig.folder.Path()), rows));
  const auto row = std::find_if(rows.begin(), rows.end(), [](const MTYPE_DATA& r) {
    return launch::Str(r.modelName) == "NVR41R08";
  });
  ASSERT_NE(row, rows.end());
  StartOnline("NVR41R08", sim::IdentityOfRow(row->identCode1, row->identCode2, row->paramVersion));
  W().RunCommand(32819);
  ASSERT_FALSE(rig.Texts().empty());
  EXPECT_EQ(rig.Texts().back(), "Completed") << ::testing::PrintToString(rig.Texts());
}

// Reconnect ends saying which reader it found, or with the connection error.
TEST_F(TransferTest, ReconnectSwitchesToTheReadersModelAndKeepsEditsOfTheSameModel) {
  StartOnline("NVR45U07", kNvr45u);
  W().CurrentSettings().Code93.minDigits = 6;
  W().RunCommand(32798);
  EXPECT_EQ(rig.Texts(),
            std::vector<std::string>{"The reader NVR45-U was found and is connected."});
  EXPECT_EQ(W().CurrentSettings().Code93.minDigits, 6);

  rig.messages.shown.clear();
  Identify(kNvr41r8);
  W().RunCommand(32798);
  EXPECT_EQ(rig.Texts(),
            std::vector<std::string>{"The reader NVR41-R was found and is connected."});
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR41R08");
  EXPECT_TRUE(W().windowTitle().startsWith("Quorell 2D - NVR41-R"));
  EXPECT_EQ(launch::Str(W().ConnectedReader().modelName), "NVR41R08");

  // A silent reader: the connection error, nothing else changes.
  rig.messages.shown.clear();
  Device([](ReaderDevice& d) { return d.faults.silent = true; });
  W().RunCommand(32798);
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].kind, plat::MsgKind::Error);
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR41R08");
  EXPECT_TRUE(launch::Str(W().ConnectedReader().modelName).empty());
}

TEST_F(TransferTest, ReconnectTellsTheFoundReaderInJapanese) {
  StartOnline("NVR45U07", kNvr45u);
  struct EnglishAgain {
    ~EnglishAgain() { SetLanguage(plat::Language::English); }
  } englishAgain;
  SetLanguage(plat::Language::Japanese);
  W().RunCommand(32798);
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].kind, plat::MsgKind::Information);
  EXPECT_EQ(rig.messages.shown[0].text, "リーダ NVR45-U が見つかり、接続しました。");
}

TEST_F(TransferTest, ScannerInformationShowsTheReaderAndOffersItsModel) {
  std::vector<std::string> shown;
  rig.env.showScannerInfo = [&](const ScannerInfo& row, const std::string&) {
    shown.push_back(BuildScannerInfoText(row));
  };
  StartOnline("NVR45U07", kNvr45u);
  W().RunCommand(32793);
  EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Product name        : NVR45-U"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("Parameter Version  : 07"), std::string::npos) << shown[0];
  EXPECT_EQ(shown[0].find("Serial Number        : -"), std::string::npos) << shown[0];

  // Another model: asked before it becomes current; Cancel keeps the model.
  Identify(kNvr41r8);
  rig.messages.QueueAnswer(plat::MsgAnswer::Cancel);
  W().RunCommand(32793);
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].text, "Is a model to be changed?");
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR45U07");
  W().RunCommand(32793);  // OK this time
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR41R08");
  EXPECT_TRUE(W().windowTitle().startsWith("Quorell 2D - NVR41-R"));
}

TEST_F(TransferTest, ScannerInformationWithASilentReaderShowsTheErrorThenDashes) {
  std::vector<std::string> shown;
  rig.env.showScannerInfo = [&](const ScannerInfo& row, const std::string&) {
    shown.push_back(BuildScannerInfoText(row));
  };
  StartOnline("NVR45U07", kNvr45u);
  Device([](ReaderDevice& d) { return d.faults.silent = true; });
  W().RunCommand(32793);
  ASSERT_EQ(rig.messages.shown.size(), 1u) << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(rig.messages.shown[0].textId, 11030);
  ASSERT_EQ(shown.size(), 1u);
  for (const char* line : {"Product name        : -", "Firmware Version   : -",
                           "Parameter Version  : -", "Serial Number        : -"})
    EXPECT_NE(shown[0].find(line), std::string::npos) << shown[0];
}

TEST_F(TransferTest, ReconnectToAReaderOfAnotherFamilyHandsOverToItsLibrary) {
  StartOnline("NVR45U07", kNvr45u);
  Identify(kRv41r);
  W().RunCommand(32798);
  EXPECT_EQ(W().result(), kResultOtherFamily);
  EXPECT_EQ(launch::Str(Library().launch.modelName), "RV41R09");
  EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(TransferTest, ReaderCommandsOnAPortThatCannotOpenSaySo) {
  ASSERT_FALSE(rig.Start("NVR45U07").has_value());
  launch::SetText(Library().working.port, rig.folder.Path() + "/no-such-port");
  for (int command : {32785, 32819, 32798}) {
    rig.messages.shown.clear();
    W().RunCommand(command);
    ASSERT_FALSE(rig.messages.shown.empty()) << command;
    EXPECT_EQ(rig.messages.shown[0].text, "Invalid port number.") << command;
    EXPECT_TRUE(W().isEnabled());
  }
}

// While "Load set data" or Reconnect talks to a reader that is slow to find,
// the window keeps handling events, shows the wait window, takes no other
// command and cannot be closed; at the end everything is as before.
TEST_F(TransferTest, ReaderCommandsOwnTheWindowUntilTheyEnd) {
  struct Case {
    int command;
    std::vector<std::string> texts;
  } cases[] = {{32819, {"Completed"}}, {32798, {"The reader NVR45-U was found and is connected."}}};
  for (const Case& c : cases) {
    StartOnline("NVR45U07", kNvr45u);
    W().show();
    // Found only at the eighth line setting tried; it holds the window's settings.
    W().BuildParamImage();
    Device([&](ReaderDevice& d) {
      d.image = W().OutputImage();
      return d.SetOwnLine({"38400", "8", "1", "EVEN"}), 0;
    });
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
      }
    } counter;
    W().installEventFilter(&counter);
    int ticks = 0;
    bool refused = true, barsOff = true, waitShown = false;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      if (!W().ReaderBusy()) return;
      ++ticks;
      refused = refused && !W().RunCommand(32785);
      barsOff = barsOff && !W().Menus()->isEnabled() && !W().ToolBar()->isEnabled() &&
                !W().Tree()->isEnabled();
      waitShown = waitShown || W().WaitWindow()->isVisible();
      W().update();
      W().close();
    });
    ticker.start();
    const int paintsBefore = counter.paints;
    W().RunCommand(c.command);
    ticker.stop();
    W().removeEventFilter(&counter);
    EXPECT_GT(ticks, 3) << c.command;
    EXPECT_TRUE(refused) << "no send inside command " << c.command;
    EXPECT_TRUE(barsOff) << c.command;
    EXPECT_TRUE(waitShown) << c.command;
    EXPECT_GT(counter.paints, paintsBefore) << "the window repaints during " << c.command;
    EXPECT_EQ(rig.Texts(), c.texts) << c.command;
    EXPECT_TRUE(W().isVisible()) << "the close waits for command " << c.command;
    EXPECT_EQ(W().result(), 0);
    EXPECT_TRUE(W().Menus()->isEnabled());
    EXPECT_TRUE(W().Tree()->isEnabled());
    EXPECT_FALSE(W().WaitWindow()->isVisible());
    EXPECT_EQ(SetFrames(), 0);
    rig.messages.shown.clear();
    Device([](ReaderDevice& d) { return d.SetOwnLine({"38400", "8", "1", "NONE"}), 0; });
  }
}

// A model that does not read its parameters converts the output image as it
// stands, never an empty one.
TEST_F(TransferTest, LoadSetDataWithoutTheParameterReadConvertsTheOutputImage) {
  StartOnline("NVR45U07", kNvr45u);
  W().CurrentSettings().Head.availScannerCommPara = 0;
  W().CurrentSettings().Code93.minDigits = 9;
  W().BuildParamImage();
  W().CurrentSettings().Code93.minDigits = 4;  // edited, not yet in the image
  W().RunCommand(32819);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"Completed"});
  EXPECT_EQ(W().CurrentSettings().Code93.minDigits, 9);
  EXPECT_EQ(Device([](ReaderDevice& d) {
              return static_cast<int>(std::count(d.frames.begin(), d.frames.end(), "PARA"));
            }),
            0);
}

// Options: the new row's interface letter sets the link's HID mode; another
// port drops the link held so far, a kept Bluetooth port included; a
// Bluetooth row asks for its connection and the answer is kept.
TEST_F(TransferTest, OptionsSetsTheLinkForTheChosenRow) {
  START_DATA picked{};
  rig.env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
    *out = picked;
    return launch::kDialogOk;
  };
  ASSERT_FALSE(rig.Start("NVB41BC07").has_value());
  W().Link().SetAutoClose(false);
  ASSERT_TRUE(W().Link().OpenPersistentPort(reader.PortPath()));
  ASSERT_TRUE(W().Link().IsPortOpen()) << "a Bluetooth port is kept";
  picked = Library().working;
  launch::SetText(picked.port, reader.PortPath() + "-other");
  W().RunCommand(32780);
  EXPECT_FALSE(W().Link().IsPortOpen());
  EXPECT_FALSE(W().Link().HidMode());
  picked = Library().working;
  launch::SetText(picked.configInterface, "H");
  W().RunCommand(32780);
  EXPECT_TRUE(W().Link().HidMode());

  // Another model on the Bluetooth interface: its connection dialog first.
  ASSERT_FALSE(rig.Start("NVR45U07").has_value());
  picked = testing::LaunchFor(rig.folder.Path(), "NVB41BC07", "/dev/ttyS0");
  int asked = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ++asked;
    Control<QComboBox>(dialog, 1028)->setCurrentIndex(3);
    dialog->accept();
  });
  W().RunCommand(32780);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Library().working.btBaudIndex, 3);
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVB41BC07");
  EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
}

// "Update scanner firmware" from the Tools menu: confirmed, the reader
// identified as the edited model, the communication setting confirmed, the
// file chosen and checked; the boot program gets it over XMODEM.
TEST_F(TransferTest, UpdateScannerFirmwareFromTheMenu) {
  StartOnline("NVR45U07", kNvr45u);
  // The reader listens at the line the settings name.
  auto& serial = W().CurrentSettings().Serial;
  serial.baudIndex = 5;
  serial.dataBitsIndex = 1;
  serial.stopBitsIndex = 0;
  serial.parityIndex = 0;
  Device([](ReaderDevice& d) { return d.rewriteName = "NVR45U", 0; });
  const std::string path = rig.folder.Path() + "/NVR45U.syq";
  // The header's eight-character identification, as the model names it.
  const auto header = MakeFirmwareHeader("NVR45   ", "1.30");
  std::string file(header.begin(), header.end());
  file += std::string(3000, '\x5A');
  ASSERT_TRUE(plat::WriteFileAtomically(path, file));
  rig.chosenFiles = {path};
  // The dialog comes after the identification: answered when it shows.
  {
    ModalAnswer<CDlgCommSetting> answer([](CDlgCommSetting* dialog) { dialog->accept(); });
    W().RunCommand(32786);
    EXPECT_EQ(answer.shown, 1);
  }
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.front().textId, ids::kConfirmScannerFirmware);
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kUpdateCompletedVersion)
      << ::testing::PrintToString(rig.Texts());
  Device([&](ReaderDevice& d) {
    EXPECT_NE(std::find(d.frames.begin(), d.frames.end(), "REWRITE_PROGRAM_NVR45U"),
              d.frames.end());
    EXPECT_GE(d.firmware.size(), file.size());
    EXPECT_TRUE(d.firmware.size() >= file.size() &&
                std::equal(file.begin(), file.end(), d.firmware.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    return 0;
  });
  EXPECT_TRUE(W().Menus()->isEnabled());
  EXPECT_FALSE(W().WaitWindow()->isVisible());
  EXPECT_TRUE(launch::Str(W().ConnectedReader().modelName).empty())
      << "the next command identifies the reader again";
}

// "Write new scanner firmware": confirmed, the file chosen and checked, the
// instruction for the link, then the loader takes the file over XMODEM.
TEST_F(TransferTest, WriteNewFirmwareFromTheMenu) {
  StartOnline("NVR45U07", kNvr45u);
  auto& serial = W().CurrentSettings().Serial;
  serial.baudIndex = 5;  // the loader's line over USB: the settings' own
  serial.dataBitsIndex = 1;
  serial.stopBitsIndex = 0;
  serial.parityIndex = 0;
  Device([](ReaderDevice& d) { return d.noFirmware = true; });
  const std::string path = rig.folder.Path() + "/NEW45U.syq";
  const auto header = MakeFirmwareHeader("NVR45   ", "1.30");
  std::string file(header.begin(), header.end());
  file += std::string(2500, '\x3C');
  ASSERT_TRUE(plat::WriteFileAtomically(path, file));
  rig.chosenFiles = {path};
  W().RunCommand(32797);
  std::vector<int> shown;
  for (const auto& m : rig.messages.shown) shown.push_back(m.textId);
  EXPECT_EQ(shown, (std::vector<int>{ids::kConfirmNewFirmware, ids::kNewFirmwarePromptUsb,
                                     ids::kNewFirmwareCompletedVersion}))
      << ::testing::PrintToString(rig.Texts());
  Device([&](ReaderDevice& d) {
    EXPECT_TRUE(d.firmware.size() >= file.size() &&
                std::equal(file.begin(), file.end(), d.firmware.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    return 0;
  });
  EXPECT_TRUE(W().Menus()->isEnabled());
  EXPECT_FALSE(W().WaitWindow()->isVisible());
}

// The identification the firmware and tool commands run never switches the
// model behind the user's back: it asks, and No keeps the edited model.
TEST_F(TransferTest, ToolIdentificationAsksBeforeSwitchingTheModel) {
  StartOnline("NVR45U07", kNvr45u);
  W().CurrentSettings().Code93.minDigits = 6;
  Identify(kNvr41r8);
  rig.messages.QueueAnswer(plat::MsgAnswer::No);
  EXPECT_FALSE(W().IdentifyConnectedReader());
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].kind, plat::MsgKind::Confirmation);
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR45U07");
  EXPECT_EQ(W().CurrentSettings().Code93.minDigits, 6);
  EXPECT_EQ(W().result(), 0);  // the window stays

  rig.messages.QueueAnswer(plat::MsgAnswer::Yes);
  EXPECT_TRUE(W().IdentifyConnectedReader());
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR41R08");
  EXPECT_TRUE(W().windowTitle().startsWith("Quorell 2D - NVR41-R"));
}

// "Audio Download" identifies the reader, then its dialog downloads over a
// link of its own: the reader switches to 115200 for the file.
TEST_F(TransferTest, AudioDownloadFromTheMenu) {
  reader.FollowDeviceLine();
  StartOnline("NVR41R08", kNvr41r8);
  const std::string path = rig.folder.Path() + "/chime.wav";
  std::string wav(4000, '\x11');
  wav.replace(0, 4, "RIFF");
  wav[4] = static_cast<char>((4000 - 8) & 0xFF);
  wav[5] = static_cast<char>((4000 - 8) >> 8);
  wav[6] = wav[7] = '\0';
  wav.replace(8, 4, "WAVE");
  ASSERT_TRUE(plat::WriteFileAtomically(path, wav));
  // A terminator the model does not offer goes to the dialog as CR.
  W().CurrentSettings().HeadTerm.terminator = 5;
  W().CurrentSettings().Markdig.availTerminatornoneR = 0;
  ClearSoundFileList();
  Status downloaded = Status::Failed(StatusCode::Cancelled);
  int soundShown = 0;
  // A timer does not fire again while its own handler runs: the line dialog,
  // which opens inside the download, has a timer of its own.
  ModalAnswer<CDlgCommSetting> answerLine([](CDlgCommSetting* setting) { setting->accept(); });
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* sound = qobject_cast<CDlgSoundDL*>(QApplication::activeModalWidget());
    if (!sound || soundShown++) return;
    sound->SelectRow(1);
    if (sound->RegisterFile(path)) downloaded = sound->OnDownload();
    sound->reject();
  });
  answer.start();
  W().RunCommand(32816);
  answer.stop();
  EXPECT_EQ(soundShown, 1);
  EXPECT_TRUE(downloaded) << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(rig.messages.shown.back().text, "Download is completed");
  EXPECT_EQ(W().LastAudioCommData().terminatorMode, 1);
  Device([&](ReaderDevice& d) {
    EXPECT_EQ(std::string(d.sounds[1].begin(), d.sounds[1].end()), wav);
    return 0;
  });
  EXPECT_TRUE(W().Menus()->isEnabled());
  ClearSoundFileList();
}

TEST_F(TransferTest, AudioDownloadRefusesAReaderOfAnotherModel) {
  StartOnline("NVR41R08", kNvr41r8);
  Identify(kNvr45u);
  {
    ModalAnswer<CDlgSoundDL> watch([](CDlgSoundDL* sound) { sound->reject(); });
    W().RunCommand(32816);
    EXPECT_EQ(watch.shown, 0);
  }
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kScannerNotCorrectlySet);
  EXPECT_EQ(launch::Str(Library().working.model.modelName), "NVR41R08");
  // The refusal was this command's: the next identification may switch again.
  rig.messages.QueueAnswer(plat::MsgAnswer::No);
  W().IdentifyConnectedReader();
  EXPECT_EQ(rig.messages.shown.back().kind, plat::MsgKind::Confirmation);
}

// "Output a setting content of scanner to Word": the reader's settings go
// into the document; the window's settings, file information, connected
// reader and image stay as they were, also after a refusal.
TEST_F(TransferTest, ReaderSettingsToWordWritesTheReadersSettingsAndKeepsTheWindows) {
  std::vector<std::string> opened;
  rig.env.openDocument = [&](const std::string& path) { opened.push_back(path); };
  StartOnline("NVR45U07", kNvr45u);
  const int before = W().CurrentSettings().Code93.minDigits;
  W().CurrentSettings().Code93.minDigits = 9;
  W().BuildParamImage();
  const std::vector<uint8_t> readerImage = W().OutputImage();
  W().CurrentSettings().Code93.minDigits = before;
  W().BuildParamImage();
  Device([&](ReaderDevice& d) { return d.image = readerImage, 0; });

  const auto settings = std::make_unique<SETTINGS>(W().CurrentSettings());
  const SETTING_FILE_INFO info = W().FileInfo();
  const MTYPE_DATA connected = W().ConnectedReader();
  const std::vector<uint8_t> image = W().OutputImage();
  auto unchanged = [&](const char* when) {
    EXPECT_EQ(std::memcmp(&W().CurrentSettings(), settings.get(), sizeof(SETTINGS)), 0) << when;
    EXPECT_EQ(W().FileInfo().datVersion, info.datVersion) << when;
    EXPECT_EQ(W().FileInfo().datComment, info.datComment) << when;
    EXPECT_EQ(W().FileInfo().date, info.date) << when;
    EXPECT_EQ(std::memcmp(&W().ConnectedReader(), &connected, sizeof(MTYPE_DATA)), 0) << when;
    EXPECT_EQ(W().OutputImage(), image) << when;
  };

  const std::string docx = rig.folder.DataFolder() + "/reader.docx";
  rig.chosenFiles = {docx};
  W().RunCommand(32813);
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{"The document was written:\n" + docx});
  EXPECT_EQ(opened, std::vector<std::string>{docx});
  ASSERT_FALSE(rig.fileDialogs.empty());
  EXPECT_EQ(rig.fileDialogs.back().title, "Output a setting content of scanner to Word");
  unchanged("after the document");
  const testing::DocxRead read = testing::ReadDocx(docx, rig.folder.DataFolder() + "/reader_media");
  // The reader's settings under their own title, not a batch document's.
  ASSERT_FALSE(read.paragraphs.empty());
  EXPECT_EQ(read.paragraphs[0].text, "The setting content of scanner");
  size_t heading = read.paragraphs.size();
  for (size_t i = 0; i < read.paragraphs.size(); ++i)
    if (read.paragraphs[i].text == "CODE93") heading = i;
  ASSERT_LT(heading + 2, read.paragraphs.size());
  const std::string& digits = read.paragraphs[heading + 2].text;
  EXPECT_EQ(digits.substr(digits.size() - 2), "\t9") << digits;
  EXPECT_EQ(read.inlineShapes, 3);

  // A reader of another model: refused, nothing written, nothing changed.
  Identify(kNvr41r);
  const std::string refused = rig.folder.DataFolder() + "/refused.docx";
  rig.chosenFiles = {refused};
  rig.messages.shown.clear();
  W().RunCommand(32813);
  EXPECT_EQ(rig.Texts(), (std::vector<std::string>{
                             "Model information is not corresponding.",
                             "Failed in the acquisition of the parameter from a scanner."}));
  EXPECT_FALSE(plat::FileExists(refused));
  unchanged("after the refusal");

  // A reader in ADF script mode: the document says the script is not in it.
  Identify(kNvr45u);
  W().CurrentSettings().Adf.mode = 4;
  W().BuildParamImage();
  const std::vector<uint8_t> scriptImage = W().OutputImage();
  Device([&](ReaderDevice& d) { return d.image = scriptImage, 0; });
  const std::string script = rig.folder.DataFolder() + "/script.docx";
  rig.chosenFiles = {script};
  rig.messages.shown.clear();
  W().RunCommand(32813);
  EXPECT_EQ(rig.Texts(),
            (std::vector<std::string>{"This function does not output ADF script settings.",
                                      "The document was written:\n" + script}));
}

}  // namespace
}  // namespace tarnel
