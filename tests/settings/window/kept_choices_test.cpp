// A choice made on the pages is what the file and the reader get: saved
// with Save As (with the script file too in the ADF script mode) it comes
// back when a fresh window opens the file; sent with "Update set data" it
// comes back when a fresh window on the simulated reader loads the set data.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/vocab/keyboard_layouts.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/window/dialogs/dlg_cradle_reflect_menu.h"
#include "settings/window/pickers/char_grid.h"
#include "settings/window/pickers/select_ascii.h"
#include "settings/window/pickers/select_ascii4.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

constexpr int kMarkGrid = 1191, kMarkSelect = 1185;
constexpr int kUserDefined = 1040, kKeyboardList = 1002, kScriptMode = 1049;
constexpr int kNotHeldNote = 19954;

// A button clicked, or the entry of a list that shows this text.
struct Choice {
  PageId page;
  int control;
  int entryText = 0;
};

// A character string picked at its full length ("A", "B", ... one per box
// of the picker), shown in the page's box; `cleared` a tick left clear (the
// string kept but not sent).
struct Picked {
  PageId page;
  int select, box;
  int length;
  int cleared = 0;
};

// The code ID marks: picked into the grid (the second preset), or not
// offered where the block has no mark table.
enum class Marks { Untouched, Picked, NotOffered };

struct ChoiceCase {
  const char* model;
  const char* language;
  std::vector<Choice> choices;
  Marks marks = Marks::Untouched;
  std::vector<Picked> picked = {};
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.model << " " << c.language; }

std::string StateOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isChecked() ? "on" : "off";
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
  // The mark grid, a line per row: the code and its mark.
  std::string rows;
  if (const auto* g = qobject_cast<const CFlexGridCtrl*>(w))
    for (int r = g->FixedRows(); r < g->GetRows(); ++r)
      rows += g->TextMatrix(r, 0).toStdString() + ": " + g->TextMatrix(r, 1).toStdString() + "\n";
  return rows;
}

class KeptChoices : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, testing::SampleCase{GetParam().model, GetParam().language});
    rig.env.clock = &clock;
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), GetParam().model, model, error)) << error;
    reader.AcceptAnyLine();
    ASSERT_TRUE(reader.StartDevice());
    reader.WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
    dialogAnswerer.setInterval(10);
    QObject::connect(&dialogAnswerer, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (auto* bluetooth = qobject_cast<CDlgBtConnect*>(dialog)) bluetooth->accept();
      // Through the charger the send offers to pass the settings on: not here.
      if (auto* menu = qobject_cast<CDlgCradleReflectMenu*>(dialog)) menu->reject();
      if (auto* picker = qobject_cast<CSelectAscii*>(dialog)) {
        picker->OnClear();
        for (int i = 0; i < pickedLength_; ++i) {
          QFocusEvent into(QEvent::FocusIn);  // the box the next pick fills
          QApplication::sendEvent(picker->Box(i), &into);
          const int code = 'A' + i;
          picker->BasicTable()->PickAt(code / 16 + 1, code % 16 + 1);
        }
        picker->OnOK();
      }
      if (auto* picker = qobject_cast<CSelectAscii4*>(dialog)) {
        rig.messages.QueueAnswer(plat::MsgAnswer::Yes);  // replace the marks
        picker->OnBasicMarks(true);
        picker->OnOK();
      }
    });
    dialogAnswerer.start();
  }
  void TearDown() override {
    sample_.reset();
    reader.StopDevice();
  }

  // A fresh window on the reader, every page released.
  CPrjTarnelDlg* Start() {
    const std::optional<int> end = rig.Start(GetParam().model, reader.PortPath());
    EXPECT_FALSE(end.has_value()) << *end << " " << ::testing::PrintToString(rig.Texts());
    if (end) return nullptr;
    sample_->Release();
    rig.messages.shown.clear();
    return rig.window.get();
  }

  FramePage* Show(PageId page) {
    FramePage* shown = rig.ShowPage(page);
    EXPECT_NE(shown, nullptr) << "page " << static_cast<int>(page) << " is not in the tree";
    return shown;
  }

  void Make(const Choice& c) {
    FramePage* page = Show(c.page);
    ASSERT_NE(page, nullptr);
    QWidget* w = page->Control(c.control);
    ASSERT_NE(w, nullptr) << c.control;
    ASSERT_TRUE(w->isVisibleTo(page) && w->isEnabled()) << c.control << " is not offered";
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      const int index = list->findText(QString::fromStdString(LoadResString(c.entryText)));
      ASSERT_GE(index, 0) << "no entry " << c.entryText << " in list " << c.control;
      list->setCurrentIndex(index);
    } else {
      qobject_cast<QAbstractButton*>(w)->click();
    }
  }

  // What the chosen controls (and the mark grid) show, page by page.
  std::map<std::string, std::string> Shown() {
    std::map<std::string, std::string> out;
    std::vector<std::pair<PageId, int>> controls;
    for (const Choice& c : GetParam().choices) controls.push_back({c.page, c.control});
    for (const Picked& p : GetParam().picked) controls.push_back({p.page, p.box});
    if (GetParam().marks == Marks::Picked) controls.push_back({PageId::Markdig, kMarkGrid});
    for (const auto& [id, control] : controls) {
      FramePage* page = Show(id);
      if (!page) continue;
      out["page " + std::to_string(static_cast<int>(id)) + " control " + std::to_string(control)] =
          StateOf(page->Control(control));
    }
    return out;
  }

  bool Run(int command) {
    rig.messages.shown.clear();
    return rig.window->RunCommand(command);
  }
  std::vector<std::string> Files() const {
    const std::string base = rig.folder.DataFolder() + "/kept";
    return {base + ".dat", base + ".adf"};
  }
  int BlockRequests() {
    return reader.WithDevice([](sim::ReaderDevice& d) {
      return static_cast<int>(std::count(d.frames.begin(), d.frames.end(), "PARA"));
    });
  }

  testing::WindowRig rig;
  int pickedLength_ = 0;
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader;
  sim::PacedClock clock{reader};
  QTimer dialogAnswerer;
};

TEST_P(KeptChoices, ComeBackFromTheFileAndFromTheReader) {
  const ChoiceCase& c = GetParam();
  ASSERT_NE(Start(), nullptr);
  for (const Choice& choice : c.choices) {
    Make(choice);
    if (HasFatalFailure()) return;
  }
  if (c.marks != Marks::Untouched) {
    FramePage* page = Show(PageId::Markdig);
    ASSERT_NE(page, nullptr);
    QWidget* select = page->Control(kMarkSelect);
    ASSERT_TRUE(select->isVisibleTo(page));
    if (c.marks == Marks::NotOffered) {
      EXPECT_FALSE(select->isEnabled()) << "marks the block cannot hold are offered";
      EXPECT_EQ(select->toolTip().toStdString(), LoadResString(kNotHeldNote));
    } else {
      const std::string before = StateOf(page->Control(kMarkGrid));
      qobject_cast<QAbstractButton*>(select)->click();
      ASSERT_NE(StateOf(page->Control(kMarkGrid)), before) << "no marks picked";
    }
  }
  for (const Picked& p : c.picked) {
    FramePage* page = Show(p.page);
    ASSERT_NE(page, nullptr);
    pickedLength_ = p.length;
    qobject_cast<QAbstractButton*>(page->Control(p.select))->click();
    ASSERT_EQ(page->Text(p.box).size(), static_cast<size_t>(p.length)) << "picked " << p.box;
    if (p.cleared && page->Checked(p.cleared))
      qobject_cast<QAbstractButton*>(page->Control(p.cleared))->click();
  }
  const std::map<std::string, std::string> chosen = Shown();

  rig.chosenFiles = Files();
  ASSERT_TRUE(Run(32772));  // Save As
  ASSERT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
      << ::testing::PrintToString(rig.Texts());
  ASSERT_TRUE(Run(32785));  // Update set data
  const std::vector<std::string> sent = rig.Texts();
  ASSERT_NE(std::find(sent.begin(), sent.end(), LoadResString(ids::kUpdateCompleted)), sent.end())
      << ::testing::PrintToString(sent);

  ASSERT_NE(Start(), nullptr);
  rig.chosenFiles = Files();
  Run(32773);  // Open
  EXPECT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
      << ::testing::PrintToString(rig.Texts());
  EXPECT_EQ(Shown(), chosen) << "after Save As and Open";

  ASSERT_NE(Start(), nullptr);
  const int asked = BlockRequests();
  Run(32819);  // Load set data
  EXPECT_EQ(rig.Texts().back(), LoadResString(ids::kCompleted))
      << ::testing::PrintToString(rig.Texts());
  // A reader asked for no block gives the window's own back.
  if (BlockRequests() > asked) {
    EXPECT_EQ(Shown(), chosen) << "after Update and Load set data";
  } else {
    std::cout << c.model << ": Load set data does not ask this reader for its block\n";
  }
}

std::string CaseName(const ::testing::TestParamInfo<ChoiceCase>& info) {
  return std::string(info.param.model) + (info.param.language[0] == 'j' ? "_Japanese" : "") +
         (info.param.marks == Marks::Untouched ? "" : "_marks");
}

constexpr const char* kEnglish = "en_US.UTF-8";
constexpr const char* kJapanese = "ja_JP.UTF-8";
const std::vector<Choice> kUserMarks = {{PageId::Markdig, kUserDefined}};

// The user-defined code ID mark type, with marks picked where the block
// holds them. (The older family-A models' tables have no code for the type:
// their page does not offer it.)
INSTANTIATE_TEST_SUITE_P(
    CodeIdMark, KeptChoices,
    ::testing::Values(ChoiceCase{"NVR41R08", kEnglish, kUserMarks, Marks::Picked},
                      ChoiceCase{"LM41B10", kEnglish, kUserMarks, Marks::NotOffered},
                      ChoiceCase{"LM52U10", kJapanese, kUserMarks, Marks::NotOffered}),
    CaseName);

// A UTF-16 conversion of the keyboard beside the ADF script mode, whose
// script file is opened after the parameters.
const std::vector<Choice> kUtf8WithScript = {{PageId::Keyboard, kKeyboardList, kLayoutUtf8Utf16},
                                             {PageId::Adf, kScriptMode}};
INSTANTIATE_TEST_SUITE_P(KeyboardBesideScript, KeptChoices,
                         ::testing::Values(ChoiceCase{"RV41U10", kEnglish, kUtf8WithScript},
                                           ChoiceCase{"WP52U10", kJapanese, kUtf8WithScript}),
                         CaseName);

// The operation after a Bluetooth cut, offered by the trigger page's own
// definition key while the cut is enabled.
INSTANTIATE_TEST_SUITE_P(
    AfterBluetoothCut, KeptChoices,
    ::testing::Values(ChoiceCase{
        "SQB15B07", kEnglish, {{PageId::Triger, 1024}, {PageId::Triger, 1028}}}),
    CaseName);

// Prefix and suffix at their full eight characters with their transmission
// off: the block keeps them behind a count of 0, with no zero byte after them.
const std::vector<Picked> kFullAffixes = {{PageId::Psfix, 1026, 1092, 8, 1091},
                                          {PageId::Psfix, 1029, 1093, 8, 1028}};
INSTANTIATE_TEST_SUITE_P(FullAffixesNotSent, KeptChoices,
                         ::testing::Values(ChoiceCase{"NVR41R08", kEnglish, {}, {}, kFullAffixes},
                                           ChoiceCase{"NVB41BC07", kJapanese, {}, {}, kFullAffixes},
                                           ChoiceCase{"WP53R10", kEnglish, {}, {}, kFullAffixes},
                                           ChoiceCase{"SQB15B07", kJapanese, {}, {}, kFullAffixes}),
                         CaseName);

// User-defined headers and terminators at their full four characters (no
// family-B sample offers them).
const std::vector<Choice> kUserHeadTerm = {{PageId::HeadTerm, 1018}, {PageId::HeadTerm, 1020}};
const std::vector<Picked> kFullHeadTerm = {{PageId::HeadTerm, 1034, 1024, 4},
                                           {PageId::HeadTerm, 1038, 1025, 4}};
INSTANTIATE_TEST_SUITE_P(
    FullHeadTerm, KeptChoices,
    ::testing::Values(ChoiceCase{"NVR41R08", kEnglish, kUserHeadTerm, {}, kFullHeadTerm},
                      ChoiceCase{"RV41R12", kJapanese, kUserHeadTerm, {}, kFullHeadTerm}),
    CaseName);

}  // namespace
}  // namespace tarnel
