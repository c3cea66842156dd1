// What a user changes on a page is kept: after leaving the page, Save As and
// Open in a fresh window of the model, the page shows the change again. A
// setting the model's parameter block has no place for is not offered: it
// is greyed with the "shown only" note.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <map>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "platform/ini_profile.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"
#include "settings/window/family_a/family_a_window_kit.h"
#include "settings/window/family_b/family_b_window_kit.h"
#include "settings/window/family_d/family_d_window_kit.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

constexpr int kNotHeldNote = 19954;
// Releases the maintenance pages; in families A and B 32820 the hidden ones.
constexpr int kMaintenance = 32796, kHiddenPages = 32820;

// A change the test makes: a number box typed, a radio or a list entry
// chosen, a check box ticked or cleared. Without changes, every enabled
// button, list and slider of the page is changed.
struct Change {
  int id;
  std::string text;  // a number box's entry; else the control is moved on
};

struct KeptCase {
  const char* model;
  int page;
  std::vector<Change> changes;
  const char* language = "en_US.UTF-8";  // the LANG the windows start under
  int side = 0;                   // an interface page shown first, whose side the page then shows
  std::vector<int> notHeld = {};  // controls the changes leave shown and greyed with the note
};

std::string CaseName(const ::testing::TestParamInfo<KeptCase>& info) {
  std::string name = std::string(info.param.model) + "_page_" + std::to_string(info.param.page);
  for (const Change& c : info.param.changes) name += "_" + std::to_string(c.id);
  return name + (info.param.language[0] == 'j' ? "_Japanese" : "");
}

// What a control shows, as one comparable text.
std::string StateOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w))
    return b->isCheckable() ? (b->isChecked() ? "on" : "off") : "";
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return std::to_string(c->currentIndex());
  if (const auto* s = qobject_cast<const QSlider*>(w)) return std::to_string(s->value());
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
  return "";
}

// Moves a control on as a user would: the other state of a check box, a
// radio chosen, the next list entry, one step of a slider.
void MoveOn(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->isCheckable() && !(qobject_cast<QRadioButton*>(b) && b->isChecked())) b->click();
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->count() > 1) c->setCurrentIndex((c->currentIndex() + 1) % c->count());
  } else if (auto* s = qobject_cast<QSlider*>(w)) {
    s->setValue(s->value() < s->maximum() ? s->value() + s->singleStep() : s->minimum());
  }
}

bool Movable(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isCheckable();
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QSlider*>(w);
}

class KeptChanges : public ::testing::TestWithParam<KeptCase> {
 protected:
  void SetUp() override {
    language_ = qgetenv("LANG");
    qputenv("LANG", GetParam().language);
    const MTYPE_DATA row = testing::RowOf(rig.folder.Path(), GetParam().model);
    letter_ = launch::FamilyLetterOf(row);
    if (letter_ == 'A') rig.kit = &FamilyAKit(), rig.windowKit = &FamilyAWindowKit();
    if (letter_ == 'B') rig.kit = &FamilyBKit(), rig.windowKit = &FamilyBWindowKit();
    const DefaultFilesResult written = WriteRowDefaultFiles(
        ModelRowOf(row),
        plat::IniDocument::Load(rig.folder.Path() + "/ini/" + GetParam().model + ".ini"),
        rig.folder.Path() + "/DefaultFiles");
    ASSERT_TRUE(written.ok) << written.error;
  }
  void TearDown() override {
    rig.window.reset();
    qputenv("LANG", language_);
  }

  // A fresh window of the model showing the page, every page released.
  FramePage* Open(int page) {
    const std::optional<int> end = rig.Start(GetParam().model);
    EXPECT_FALSE(end.has_value()) << "ended with " << end.value_or(0);
    if (end) return nullptr;
    CPrjTarnelDlg& w = *rig.window;
    w.RunCommand(kMaintenance);
    if (letter_ != 'D') w.RunCommand(kHiddenPages);
    rig.messages.shown.clear();
    if (GetParam().side) w.Tree()->setCurrentItem(w.FindPageTreeItem(GetParam().side));
    QTreeWidgetItem* item = w.FindPageTreeItem(page);
    EXPECT_NE(item, nullptr) << "page " << page << " is not in the tree";
    if (!item) return nullptr;
    w.Tree()->setCurrentItem(item);
    EXPECT_EQ(w.CurrentPageIndex(), page);
    return w.CurrentPage();
  }

  // Leaves the page for another one of the tree, as a user does.
  void Leave(int page) {
    CPrjTarnelDlg& w = *rig.window;
    for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
      const int other = (*it)->data(0, Qt::UserRole).toInt();
      if ((*it)->parent() && other != page && w.HasPage(other)) {
        w.Tree()->setCurrentItem(*it);
        break;
      }
    }
    EXPECT_NE(w.CurrentPageIndex(), page) << "the page is not left";
  }

  testing::WindowRig rig;
  char letter_ = 'D';
  QByteArray language_;
};

TEST_P(KeptChanges, AChangeSurvivesSaveAsAndOpenOrIsNotOffered) {
  const KeptCase& c = GetParam();
  FramePage* page = Open(c.page);
  ASSERT_NE(page, nullptr);
  const QString note = QString::fromStdString(LoadResString(kNotHeldNote));

  std::vector<int> ids;
  for (const Change& change : c.changes) ids.push_back(change.id);
  if (ids.empty())
    for (const ControlDecl& d : page->Declaration().controls) ids.push_back(d.id);
  std::map<int, std::string> changed;
  int greyed = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    QWidget* w = page->Control(ids[i]);
    ASSERT_NE(w, nullptr) << ids[i];
    if (!w->isVisibleTo(page)) continue;
    if (!w->isEnabled()) {
      // Greyed for want of a byte: the note says so.
      if (w->toolTip() == note) ++greyed;
      continue;
    }
    const std::string text = i < c.changes.size() ? c.changes[i].text : "";
    if (!text.empty()) {
      auto* box = qobject_cast<QLineEdit*>(w);
      ASSERT_NE(box, nullptr) << ids[i];
      box->setFocus();
      box->setText(QString::fromStdString(text));
    } else if (Movable(w)) {
      MoveOn(w);
    } else {
      continue;
    }
    changed[ids[i]] = StateOf(w);
  }
  // Whatever a change switched on or off is compared as the page now shows it.
  for (auto& [id, state] : changed) state = StateOf(page->Control(id));
  // A click may explain itself in an information box; no change is warned
  // of or refused, and leaving shows nothing.
  for (const plat::MessageRequest& m : rig.messages.shown)
    EXPECT_EQ(m.kind, plat::MsgKind::Information) << m.text;
  rig.messages.shown.clear();
  Leave(c.page);
  EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());
  ASSERT_FALSE(changed.empty() && greyed == 0) << "nothing changed on the page";

  const std::string path = rig.folder.DataFolder() + "/kept.dat";
  rig.chosenFiles = {path};
  ASSERT_TRUE(rig.window->SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());

  FramePage* again = Open(c.page);
  ASSERT_NE(again, nullptr);
  rig.chosenFiles = {path};
  rig.window->OpenDatFile();
  EXPECT_EQ(rig.Texts(), std::vector<std::string>{LoadResString(ids::kCompleted)});
  // The open shows the file on the page it is on.
  Leave(c.page);
  rig.window->Tree()->setCurrentItem(rig.window->FindPageTreeItem(c.page));
  again = rig.window->CurrentPage();
  for (const auto& [id, state] : changed)
    EXPECT_EQ(StateOf(again->Control(id)), state)
        << "control " << id << " of page " << c.page << " comes back changed";
}

// A setting the model's block has no place for is shown greyed, with the
// note, wherever the changes (radios chosen) show it.
class NotHeldControls : public KeptChanges {};

TEST_P(NotHeldControls, AreGreyedWithTheNote) {
  const KeptCase& c = GetParam();
  FramePage* page = Open(c.page);
  ASSERT_NE(page, nullptr);
  for (const Change& change : c.changes) MoveOn(page->Control(change.id));
  const QString note = QString::fromStdString(LoadResString(kNotHeldNote));
  for (int id : c.notHeld) {
    QWidget* w = page->Control(id);
    ASSERT_NE(w, nullptr) << id;
    EXPECT_TRUE(w->isVisibleTo(page)) << id;
    EXPECT_FALSE(w->isEnabled()) << id;
    EXPECT_EQ(w->toolTip(), note) << id;
  }
}

// SQB10R07's block ends before the user-defined header and terminator and
// before most of the data-editing rule.
INSTANTIATE_TEST_SUITE_P(
    ShortBlock, NotHeldControls,
    ::testing::Values(
        KeptCase{"SQB10R07", 49, {}, "en_US.UTF-8", 0, {1018, 1020}},
        KeptCase{"SQB10R07", 56, {{1048, ""}}, "en_US.UTF-8", 0, {1002, 1191, 1185, 1044}},
        KeptCase{"SQB10R07", 56, {{1050, ""}}, "en_US.UTF-8", 0, {1031, 1032, 1033, 1012, 1005}}),
    CaseName);

// The add-on check level, the first add-on entry's type and digit.
const std::vector<Change> kAddon = {{1002, ""}, {1230, ""}, {5045, "3"}};

// Settings beyond the model's block: NVR45U07 keeps 30 lines, SQB10R07 20.
INSTANTIATE_TEST_SUITE_P(
    ShortBlock, KeptChanges,
    ::testing::Values(KeptCase{"NVR45U07", 12, {}}, KeptCase{"NVR45U07", 13, kAddon},
                      KeptCase{"NVR45U07", 14, {}}, KeptCase{"NVR45U07", 15, {}},
                      KeptCase{"NVR45U07", 18, {}}, KeptCase{"NVR45U07", 52, {}},
                      KeptCase{"SQB10R07", 9, {}}, KeptCase{"SQB10R07", 10, kAddon},
                      KeptCase{"SQB10R07", 11, {}}, KeptCase{"SQB10R07", 12, {}},
                      KeptCase{"SQB10R07", 14, {}}, KeptCase{"SQB10R07", 41, {}},
                      KeptCase{"HN57R10", 35, {}}, KeptCase{"HN57R10", 42, {}}),
    CaseName);

// The adapter as central, towards a named device: neither is in the block.
const std::vector<Change> kCentral = {{1112, ""}, {1244, "Lab"}};

// The charger's adapter pages: kept for a Bluetooth reader that carries
// them, not offered where the block has no place for them.
INSTANTIATE_TEST_SUITE_P(
    AdapterPages, KeptChanges,
    ::testing::Values(KeptCase{"NVR45U07", 70, {}}, KeptCase{"NVR41R07", 70, {}},
                      KeptCase{"NVR41R08", 72, {}}, KeptCase{"PY620R07", 70, {}},
                      KeptCase{"NVB41BC07", 74, {}}, KeptCase{"NVB45B07", 74, kCentral},
                      KeptCase{"LM41B10", 74, kCentral}, KeptCase{"LM43B10", 74, kCentral},
                      KeptCase{"RV52B10", 74, kCentral}, KeptCase{"SQB15B07", 72, {}},
                      KeptCase{"SQB15B07", 73, {}}),
    CaseName);

// Settings each traced to its own cause.
// The keyboard header and terminator, on the keyboard side of a Bluetooth
// reader: kept through the cradle, greyed where the block has no place.
const std::vector<Change> kKeyboardForm = {{1017, ""}, {1019, ""}, {1003, ""}, {1004, ""}};
INSTANTIATE_TEST_SUITE_P(
    KeyboardForm, KeptChanges,
    ::testing::Values(KeptCase{"NVB41BC07", 50, kKeyboardForm, "en_US.UTF-8", 2},
                      KeptCase{"RV52B10", 50, kKeyboardForm, "en_US.UTF-8", 2},
                      KeptCase{"LM41B10", 50, kKeyboardForm, "ja_JP.UTF-8", 2}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Traced, KeptChanges,
                         ::testing::Values(KeptCase{"NVR41R08", 24, {{1260, ""}}},
                                           KeptCase{"LM43B10", 2, {{1002, ""}}, "ja_JP.UTF-8"},
                                           KeptCase{"SQB16B07", 2, {}},
                                           KeptCase{"SQB12U07", 58, {{1019, "7"}}},
                                           KeptCase{"SQB15B07", 58, {{1019, "7"}}},
                                           KeptCase{"SQB16B07", 58, {{1019, "7"}}},
                                           KeptCase{"WP53R10", 33, {}}, KeptCase{"WP53R10", 65, {}},
                                           KeptCase{"SQB15B07", 76, {}},
                                           KeptCase{"SQB16B07", 76, {}}),
                         CaseName);

// The trigger page's error on a failed read, in a continuous mode: the
// reader keeps it in the bits of the output data page's hidden unscanned-code
// flag, which the file writes after it.
const std::vector<Change> kErrorOnFail = {{1172, ""}, {1007, ""}};
INSTANTIATE_TEST_SUITE_P(SharedBits, KeptChanges,
                         ::testing::Values(KeptCase{"FJ78R10", 38, kErrorOnFail},
                                           KeptCase{"SQB12U07", 37, kErrorOnFail}),
                         CaseName);

// Through its cradle a family-D reader sends the keyboard header and
// terminator in the adapter's replacement strings: the adapter page shows
// the header and terminator page's choice there, greyed with a note, and
// what it shows is what the file keeps.
class CradleStrings : public KeptChanges {
 protected:
  FramePage* ShowAdapterStrings() {
    CPrjTarnelDlg& w = *rig.window;
    // The sheet is the charger category's own item.
    for (int i = 0; i < w.Tree()->topLevelItemCount(); ++i)
      if (w.Tree()->topLevelItem(i)->data(0, Qt::UserRole).toInt() == kChargerSheet)
        w.Tree()->setCurrentItem(w.Tree()->topLevelItem(i));
    FramePage* sheet = w.GetPage(kChargerSheet);
    if (!sheet) return nullptr;
    if (QAbstractButton* uo41 = sheet->Button(1026); !uo41->isChecked()) uo41->click();
    w.Tree()->setCurrentItem(w.FindPageTreeItem(kAdapterStrings));
    return w.CurrentPageIndex() == kAdapterStrings ? w.CurrentPage() : nullptr;
  }
  std::vector<std::string> Strings(FramePage* page) {
    std::vector<std::string> out;
    for (int id : kReplaceBoxes) out.push_back(StateOf(page->Control(id)));
    return out;
  }
  static constexpr int kChargerSheet = 68, kAdapterStrings = 76, kCradleNote = 1206;
  static constexpr int kReplaceBoxes[] = {1016, 1021, 1022, 1023, 1020, 1024, 1025, 1034};
};

TEST_P(CradleStrings, TheAdapterStringsShowTheKeyboardFormGreyed) {
  ASSERT_NE(Open(GetParam().page), nullptr);
  // As a read through a keyboard reader's cradle gives it: the adapter
  // speaks USB-HID and converts both strings.
  SETTINGS& s = rig.window->CurrentSettings();
  roles::InterfaceKind(s) = 1;
  roles::AdapterHostInterface(s) = 3;
  s.UoHeadTerm.headerOn = s.UoHeadTerm.terminatorOn = 1;
  FramePage* adapter = ShowAdapterStrings();
  ASSERT_NE(adapter, nullptr);
  const std::vector<std::string> before = Strings(adapter);

  CPrjTarnelDlg& w = *rig.window;
  w.Tree()->setCurrentItem(w.FindPageTreeItem(GetParam().page));
  for (const Change& c : GetParam().changes) MoveOn(w.CurrentPage()->Control(c.id));
  adapter = ShowAdapterStrings();
  ASSERT_NE(adapter, nullptr);
  const std::vector<std::string> shown = Strings(adapter);
  EXPECT_NE(shown, before) << "the adapter strings do not show the new keyboard form";
  for (int id : kReplaceBoxes) {
    EXPECT_TRUE(adapter->Control(id)->isVisibleTo(adapter)) << id;
    EXPECT_FALSE(adapter->Control(id)->isEnabled()) << id;
  }
  QWidget* note = adapter->Control(kCradleNote);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisibleTo(adapter));
  if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
    adapter->grab().save(QString("%1/cradle_strings_%2.png").arg(folder, GetParam().language));
  EXPECT_TRUE(rig.messages.shown.empty()) << ::testing::PrintToString(rig.Texts());

  const std::string path = rig.folder.DataFolder() + "/cradle.dat";
  rig.chosenFiles = {path};
  ASSERT_TRUE(w.SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
  ASSERT_NE(Open(GetParam().page), nullptr);
  rig.chosenFiles = {path};
  rig.window->OpenDatFile();
  adapter = ShowAdapterStrings();
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(Strings(adapter), shown);
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardForm, CradleStrings,
    ::testing::Values(KeptCase{"NVB41BC07", 50, {{1017, ""}, {1003, ""}}, "en_US.UTF-8", 2},
                      KeptCase{"NVB41BC07", 50, {{1019, ""}, {1004, ""}}, "ja_JP.UTF-8", 2}),
    CaseName);

}  // namespace
}  // namespace tarnel
