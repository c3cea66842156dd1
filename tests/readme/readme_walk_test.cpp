// The README's "Trying it without a reader" followed as a new user follows
// it, for the simulated reader of each family: the simulated reader started
// with the README's command line, the model chosen in the model selection as
// the README says, the window opened online, its settings sent ("Update set
// data") and read back ("Load set data"). Every option of the simulated
// reader the README names starts it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"
#include "modelselect/dlg_mirvane.h"
#include "modelselect/mirvane_strings.h"
#include "modelselect/tile_widget.h"
#include "platform/files.h"
#include "settings/core/config/app_config.h"
#include "settings/kit/family_kit.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "settings/window/library_globals.h"
#include "tests/reader_sim/session_clock.h"
#include "tests/reader_sim/sim_program.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/reader_pictures.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

constexpr const char* kSimCommand = "build/bin/reader_sim_full";

// The README with its line breaks and runs of spaces made single spaces, so
// a sentence is found wherever its lines break.
std::string Readme() {
  const char* dir = std::getenv("QUORELL_SOURCE_DIR");
  std::string text;
  EXPECT_TRUE(plat::ReadWholeFile(
      std::string(dir ? dir : QUORELL_SOURCE_DIR_FALLBACK) + "/README.md", text));
  return QString::fromStdString(text)
      .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
      .toStdString();
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// One family's walk as the README tells it.
struct Walk {
  const char* named;    // how the README names the reader to start
  const char* command;  // the simulated reader's command line
  const char* series;   // the model selection's choices
  const char* interface;
  const char* model;
  const char* row;  // the model-list row "Online" takes
  const FamilyKit& (*kit)();
  const FamilyWindowKit& (*windowKit)();
  bool choicesTold = true;  // the README spells the choices out
};

#define SIM "build/bin/reader_sim_full "
const Walk kWalks[] = {
    {SIM "--model NVR41R08", SIM "--model NVR41R08", "NVRx", "RS-232C", "NVR41-R", "NVR41R08",
     &FamilyDKit, &FamilyDWindowKit},
    {SIM "--model LM52U10 --model-text LM53XN", SIM "--model LM52U10 --model-text LM53XN", "LM5x",
     "USB", "LM52", "LM52U10", &FamilyAKit, &FamilyAWindowKit},
    {SIM "--model SQB15B07", SIM "--model SQB15B07", "SQBx", "Bluetooth", "SQB15-B", "SQB15B07",
     &FamilyBKit, &FamilyBWindowKit},
    // Family B's wired readers, which the README names beside it.
    {"`--model SQB12U07` (USB)", SIM "--model SQB12U07", "SQBx", "USB", "SQB12-U", "SQB12U07",
     &FamilyBKit, &FamilyBWindowKit, false},
    {"`--model SQB10R07` (RS-232C) open and close the port for each command",
     SIM "--model SQB10R07", "SQBx", "RS-232C", "SQB10-R", "SQB10R07", &FamilyBKit,
     &FamilyBWindowKit, false},
};
#undef SIM

void PrintTo(const Walk& w, std::ostream* out) { *out << w.row; }

std::string ChoiceSentence(const Walk& w) {
  return std::string("the series ") + w.series + ", the interface " + w.interface +
         " and the model " + w.model;
}

// The simulated reader started as the README's command line says, with the
// probe through which a test's clock follows it.
bool StartAsTheReadmeSays(sim::SimProgram& program, const std::string& command,
                          const std::vector<std::string>& more = {}) {
  std::vector<std::string> words = Words(command);
  EXPECT_EQ(words.front(), kSimCommand);
  words.erase(words.begin());
  words.insert(words.end(), more.begin(), more.end());
  return program.Start(QUORELL_READER_SIM_FULL, words, true);
}

template <typename T>
T* Child(QWidget& parent, const QString& name) {
  T* w = parent.findChild<T*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

// The model selection of the launcher's start (Online, OffLine, Cancel),
// worked as the README says: the series tile by its label, paging on as
// long as it is not shown, the interface tile by its label, the model in
// the list, the port typed, "Online". `remembered` is the port of an
// earlier start, which the box lists beside the system's ports.
std::optional<START_DATA> ChooseModel(const std::string& folder, const Walk& w,
                                      const std::string& port, int* tilePage = nullptr,
                                      const std::string& remembered = {}) {
  msel::SetMirvaneLanguage(plat::Language::English);
  msel::MirvaneInputs in;
  in.mode = 1;
  in.folder = folder;
  in.systemPorts = [] { return std::vector<std::string>{"/dev/ttyS0"}; };
  launch::SetText(in.record.port, remembered);
  plat::RecordingMessageBox boxes;
  msel::CDlgMirvane dialog(in, boxes);
  if (!dialog.Prepare()) return std::nullopt;
  dialog.show();
  EXPECT_TRUE(Child<QComboBox>(dialog, "versionList")->isHidden()) << "no version list online";
  int series = -1;
  for (int i = 0; auto* label = dialog.findChild<QLabel*>(QStringLiteral("seriesLabel_%1").arg(i));
       ++i)
    if (label->text() == w.series) series = i;
  if (series < 0) {
    ADD_FAILURE() << "no series tile " << w.series;
    return std::nullopt;
  }
  auto* tile = Child<msel::CTileWidget>(
      dialog, QStringLiteral("tile_%1").arg(msel::kFirstSeriesTile + series));
  int page = 0;
  for (; page < 4 && !tile->isVisible(); ++page) Child<QPushButton>(dialog, "nextPage")->click();
  EXPECT_TRUE(tile->isVisible());
  if (tilePage) *tilePage = page + 1;
  QTest::mouseClick(tile, Qt::LeftButton);
  constexpr int kInterfaceTiles[] = {1016, 1018, 1017};
  bool interface = false;
  for (int i = 0; i < 3; ++i) {
    auto* label = Child<QLabel>(dialog, QStringLiteral("interfaceLabel_%1").arg(i));
    if (label->text() != w.interface || !label->isVisible()) continue;
    QTest::mouseClick(
        Child<msel::CTileWidget>(dialog, QStringLiteral("tile_%1").arg(kInterfaceTiles[i])),
        Qt::LeftButton);
    interface = true;
  }
  EXPECT_TRUE(interface) << "no interface tile " << w.interface;
  auto* list = Child<QListWidget>(dialog, "productList");
  const auto items = list->findItems(QString::fromUtf8(w.model), Qt::MatchExactly);
  if (items.size() != 1) {
    ADD_FAILURE() << "the model list has no " << w.model;
    return std::nullopt;
  }
  list->setCurrentItem(items.front());
  // Typed into the focused box of the active window, as a user types it.
  auto* ports = Child<QComboBox>(dialog, "portList");
  dialog.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ports->setFocus();
  ports->lineEdit()->selectAll();
  QTest::keyClicks(ports->lineEdit(), QString::fromStdString(port));
  Child<QPushButton>(dialog, "online")->click();
  EXPECT_TRUE(boxes.shown.empty());
  if (dialog.result() != msel::kEndOnline || dialog.isVisible()) return std::nullopt;
  return dialog.Record();
}

class ReadmeWalkBase : public ::testing::Test {
 protected:
  ReadmeWalkBase() { rig.env.clock = &clock; }
  void TearDown() override {
    rig.window.reset();
    program.Stop();
  }
  // The window of the walk's family opened online on `launch`, the shipped
  // configuration in the data folder as on a first start, its clock
  // following `reader` (the walk's program unless given).
  std::optional<int> Open(const Walk& w, const START_DATA& launch,
                          sim::SimProgram* reader = nullptr) {
    clock.Follow(sim::BehindOf(reader ? *reader : program));
    rig.kit = &w.kit();
    rig.windowKit = &w.windowKit();
    EXPECT_TRUE(EnsureAppConfigFile(rig.folder.DataFolder()));
    Library().launch = launch;
    Library().offline = 0;
    rig.window = std::make_unique<CPrjTarnelDlg>(*rig.kit, *rig.windowKit, rig.env);
    return rig.window->StartUp();
  }

  sim::SimProgram program;
  // Real time, standing still while the reader program has not yet read or
  // answered what the window sent: a loaded machine cannot run a wait out.
  sim::SessionClock clock;
  testing::WindowRig rig;
};

class ReadmeWalk : public ReadmeWalkBase, public ::testing::WithParamInterface<Walk> {};

TEST_P(ReadmeWalk, ReaderModelWindowSendAndRead) {
  const Walk& w = GetParam();
  const std::string readme = Readme();
  EXPECT_NE(readme.find(std::string(w.named)), std::string::npos) << w.named;
  if (w.choicesTold) {
    EXPECT_NE(readme.find(ChoiceSentence(w)), std::string::npos) << ChoiceSentence(w);
  }
  ASSERT_TRUE(StartAsTheReadmeSays(program, w.command));

  int tilePage = 0;
  const std::optional<START_DATA> chosen =
      ChooseModel(rig.folder.Path(), w, program.PortPath(), &tilePage);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(launch::Str(chosen->model.modelName), w.row);
  // Where the README names the page of series tiles, the series is there.
  const QRegularExpressionMatch page =
      QRegularExpression(QStringLiteral("On the (\\w+) page of series tiles[^.]*? choose ") +
                         QRegularExpression::escape(QString::fromStdString(ChoiceSentence(w))))
          .match(QString::fromStdString(readme));
  if (page.hasMatch()) {
    const QStringList ordinals{"first", "second", "third", "fourth", "fifth"};
    EXPECT_EQ(ordinals.indexOf(page.captured(1)) + 1, tilePage)
        << "the README says the " << page.captured(1).toStdString() << " page; the series "
        << w.series << " is on page " << tilePage;
  }
  EXPECT_EQ(launch::Str(chosen->port), program.PortPath());

  // A Bluetooth reader's adapter line, and the box that closes the port
  // after each command cleared, as the README's family-B walk does.
  QTimer answerer;
  std::vector<std::string> dialogs;
  answerer.setInterval(10);
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget());
    if (!dialog) return;
    dialogs.push_back(dialog->windowTitle().toStdString());
    if (auto* box = dialog->findChild<QCheckBox*>()) {
      dialogs.push_back(box->text().toStdString() + (box->isChecked() ? " (checked)" : ""));
      box->setChecked(false);
    }
    dialog->accept();
  });
  answerer.start();
  const std::optional<int> end = Open(w, *chosen);
  answerer.stop();
  ASSERT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& window = *rig.window;
  EXPECT_EQ(launch::Str(Library().working.modelName), w.row);
  const bool bluetooth = std::string(w.interface) == "Bluetooth";
  if (bluetooth) {
    // The dialog and its box as the README names them; "ON" in the shipped
    // configuration checks the box.
    ASSERT_EQ(dialogs.size(), 2u);
    for (const std::string& said : {dialogs[0], dialogs[1].substr(0, dialogs[1].find(" ("))})
      EXPECT_NE(readme.find('"' + said + '"'), std::string::npos) << said;
    EXPECT_NE(dialogs[1].find("(checked)"), std::string::npos);
    EXPECT_TRUE(window.Link().IsPortOpen()) << "the port kept open from the start";
  } else {
    EXPECT_TRUE(dialogs.empty());
  }

  // "Update set data", then "Load set data" from the File menu: what was
  // sent comes back.
  EXPECT_TRUE(window.MenuHasCommand(0, 32819)) << "Load set data on the File menu";
  EXPECT_TRUE(window.Command(32819)->text().startsWith("Load set data"));
  EXPECT_TRUE(window.Command(32785)->text().startsWith("Update set data"));
  rig.messages.shown.clear();
  window.CurrentSettings().Code93.minDigits = 7;
  ASSERT_TRUE(window.RunCommand(32785)) << ::testing::PrintToString(rig.Texts());
  const std::vector<std::string> sent = rig.Texts();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "Update completed."), sent.end())
      << ::testing::PrintToString(sent);
  window.CurrentSettings().Code93.minDigits = 3;
  rig.messages.shown.clear();
  ASSERT_TRUE(window.RunCommand(32819)) << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(window.CurrentSettings().Code93.minDigits, 7) << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(window.Link().IsPortOpen(), bluetooth) << "kept open through the commands";
}

INSTANTIATE_TEST_SUITE_P(EachFamily, ReadmeWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           return std::string(info.param.row);
                         });

// "Start it with --fault writeng to see a failed write reported."
TEST_F(ReadmeWalkBase, RefusedWriteIsReported) {
  const Walk& w = kWalks[0];
  EXPECT_NE(Readme().find("Start it with `--fault writeng` to see a failed write reported"),
            std::string::npos);
  ASSERT_TRUE(StartAsTheReadmeSays(program, w.command, {"--fault", "writeng"}));
  const std::optional<START_DATA> chosen = ChooseModel(rig.folder.Path(), w, program.PortPath());
  ASSERT_TRUE(chosen.has_value());
  ASSERT_FALSE(Open(w, *chosen).has_value()) << ::testing::PrintToString(rig.Texts());
  rig.messages.shown.clear();
  rig.window->RunCommand(32785);
  const std::vector<std::string> texts = rig.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(rig.messages.shown.back().kind, plat::MsgKind::Error)
      << ::testing::PrintToString(texts);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Update completed."), texts.end());
}

// "Online" opens the port typed, with another reader of the same model on a
// remembered port that the typed one begins (pts/13 for pts/1).
TEST_F(ReadmeWalkBase, OnlineOpensTheTypedPortBesideARememberedOne) {
  const Walk& w = kWalks[0];
  sim::SimProgram other;
  ASSERT_TRUE(StartAsTheReadmeSays(program, w.command));
  ASSERT_TRUE(StartAsTheReadmeSays(other, w.command));
  const std::string pts = rig.folder.Path() + "/pts";
  std::filesystem::create_directories(pts);
  std::filesystem::create_symlink(program.PortPath(), pts + "/1");
  std::filesystem::create_symlink(other.PortPath(), pts + "/13");
  const std::optional<START_DATA> chosen =
      ChooseModel(rig.folder.Path(), w, pts + "/1", nullptr, pts + "/13");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(launch::Str(chosen->port), pts + "/1");
  ASSERT_FALSE(Open(w, *chosen).has_value()) << ::testing::PrintToString(rig.Texts());
  EXPECT_TRUE(rig.window->Link().OpenedBefore(pts + "/1"));
  EXPECT_FALSE(rig.window->Link().OpenedBefore(pts + "/13"));
  other.Stop();
}

// The family-A walk's "Update scanner firmware": the unit with the older
// model text is converted after the user agrees, its settings saved in the
// data folder's SettingFiles first, and the file sent.
TEST_F(ReadmeWalkBase, FamilyAFirmwareUpdateConvertsTheOlderUnit) {
  const Walk& w = kWalks[1];
  const std::string readme = Readme();
  EXPECT_NE(readme.find("converts the unit to \"LM52XN \""), std::string::npos);
  EXPECT_NE(readme.find("`SettingFiles/LM52U10_before_conversion.dat`"), std::string::npos);
  ASSERT_TRUE(StartAsTheReadmeSays(program, w.command));
  const std::optional<START_DATA> chosen = ChooseModel(rig.folder.Path(), w, program.PortPath());
  ASSERT_TRUE(chosen.has_value());
  ASSERT_FALSE(Open(w, *chosen).has_value()) << ::testing::PrintToString(rig.Texts());
  const auto header = MakeFirmwareHeader("+LM52XN", "1.30");
  std::string file(header.begin(), header.end());
  file += std::string(3000, '\x5A');
  const std::string path = rig.folder.Path() + "/LM52.syq";
  ASSERT_TRUE(plat::WriteFileAtomically(path, file));
  rig.chosenFiles = {path};
  QTimer answerer;
  answerer.setInterval(10);
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  answerer.start();
  rig.messages.shown.clear();
  rig.window->RunCommand(32786);
  answerer.stop();
  const std::vector<std::string> texts = rig.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(rig.messages.shown.back().kind, plat::MsgKind::Error)
      << ::testing::PrintToString(texts);
  EXPECT_TRUE(
      plat::FileExists(rig.folder.DataFolder() + "/SettingFiles/LM52U10_before_conversion.dat"))
      << ::testing::PrintToString(texts);
  // Asked before, told once at the end.
  ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
  EXPECT_NE(texts[1].find("converted to \"LM52XN \""), std::string::npos) << texts[1];
  EXPECT_EQ(texts[2].rfind("Update completed.", 0), 0u) << texts[2];
}

// "The family-A faults ... overlong-reply and no-end-byte show the failures
// of the exchanges": on the README's family-A walk an exchange the reader
// spoils ends in an error box, never in a success.
TEST_F(ReadmeWalkBase, FamilyAExchangeFaultsShowTheirFailures) {
  const Walk& w = kWalks[1];
  for (const char* fault : {"overlong-reply", "no-end-byte"}) {
    SCOPED_TRACE(fault);
    EXPECT_NE(Readme().find(std::string("`") + fault + '`'), std::string::npos);
    sim::SimProgram faulty;
    ASSERT_TRUE(StartAsTheReadmeSays(faulty, w.command, {"--fault", fault}));
    const std::optional<START_DATA> chosen = ChooseModel(rig.folder.Path(), w, faulty.PortPath());
    ASSERT_TRUE(chosen.has_value());
    rig.messages.shown.clear();
    // Either the start's own exchanges fail, or the reading of the settings.
    if (!Open(w, *chosen, &faulty).has_value()) rig.window->RunCommand(32819);
    ASSERT_FALSE(rig.messages.shown.empty());
    EXPECT_EQ(rig.messages.shown.back().kind, plat::MsgKind::Error)
        << ::testing::PrintToString(rig.Texts());
    rig.window.reset();
  }
}

// What the README says of the simulated family-B cameras is what the
// simulated reader of each model takes: the size word, the picture's size
// and the JPEG thumbnail's mark.
TEST(ReadmeCameras, TheNamedCamerasAreTheModelsOwn) {
  const QString readme = QString::fromStdString(Readme());
  testing::WindowRig rig;  // the shipped data beside the program
  struct Told {
    std::string model, word, mark;
    int width = 0, height = 0;
  };
  std::vector<Told> told;
  // The family-B walk's own reader.
  const QRegularExpressionMatch own =
      QRegularExpression(QStringLiteral("With `--camera` its (\\w+) camera takes pictures of "
                                        "(\\d+)\u00d7(\\d+)"))
          .match(readme);
  ASSERT_TRUE(own.hasMatch()) << "the README no longer tells the walk's camera";
  told.push_back({kWalks[2].row, own.captured(1).toStdString(), "", own.captured(2).toInt(),
                  own.captured(3).toInt()});
  const QRegularExpressionMatch other =
      QRegularExpression(QStringLiteral("the (\\w+) camera of `--model (\\w+) --camera` marks a "
                                        "JPEG thumbnail \"([^\"]+)\""))
          .match(readme);
  ASSERT_TRUE(other.hasMatch()) << "the README no longer tells the thumbnail's mark";
  told.push_back({other.captured(2).toStdString(), other.captured(1).toStdString(),
                  other.captured(3).toStdString()});
  for (const Told& t : told) {
    SCOPED_TRACE(t.model);
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), t.model, model, error)) << error;
    sim::ReaderDevice device;
    sim::BecomeModel(model, device);
    const char* words[] = {"VGA", "WVGA", "SVGA"};
    ASSERT_TRUE(device.imageSizeType >= 0 && device.imageSizeType < 3);
    EXPECT_EQ(t.word, words[device.imageSizeType]);
    const sim::CameraSize size = sim::CameraOf(device.imageSizeType);
    if (t.width) {
      EXPECT_EQ(t.width, size.width);
      EXPECT_EQ(t.height, size.height);
    }
    if (!t.mark.empty()) {
      ASSERT_EQ(device.imageSizeType, 0) << "only a VGA camera's thumbnail has its own mark";
      EXPECT_EQ(t.mark, device.vgaJpegThumbnailMark);
    }
  }
}

// Every option the README names starts the simulated reader; one it does
// not know is refused, so starting means something.
TEST(ReadmeOptions, EveryNamedOptionStartsTheSimulatedReader) {
  const std::string readme = Readme();
  struct Case {
    const char* named;  // as the README writes it
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"--charger", {"--charger"}},
      {"--no-firmware", {"--no-firmware"}},
      {"--camera[=TYPE]", {"--camera"}},
      {"`=0` VGA", {"--camera=0"}},
      {"`=1` WVGA", {"--camera=1"}},
      {"`=2` SVGA", {"--camera=2"}},
      {"--model-text TEXT", {"--model", "LM52U10", "--model-text", "LM53XN"}},
      {"--fault writeng", {"--model", "NVR41R08", "--fault", "writeng"}},
      {"--fault short-version", {"--model", "LM52U10", "--fault", "short-version"}},
      {"`overlong-reply`", {"--model", "LM52U10", "--fault", "overlong-reply"}},
      {"`no-end-byte`", {"--model", "LM52U10", "--fault", "no-end-byte"}},
      {"--model SQB12U07", {"--model", "SQB12U07"}},
      {"--model SQB10R07", {"--model", "SQB10R07"}},
      {"--camera", {"--model", "SQB15B07", "--camera"}},
      {"--model SQB12U07 --camera", {"--model", "SQB12U07", "--camera"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    EXPECT_NE(readme.find(c.named), std::string::npos) << "the README no longer names it";
    sim::SimProgram program;
    EXPECT_TRUE(program.Start(QUORELL_READER_SIM_FULL, c.args));
    EXPECT_EQ(program.Stop(), 0);
  }
  sim::SimProgram unknown;
  EXPECT_FALSE(unknown.Start(QUORELL_READER_SIM_FULL, {"--no-such-option"}));
  unknown.Stop();
}

}  // namespace
}  // namespace tarnel
