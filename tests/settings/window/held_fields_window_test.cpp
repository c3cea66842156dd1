// A setting the model's block does not hold is greyed, "shown only": the
// greying follows what the page shows at once, the page says why first,
// where it opens (visible without hovering), and a choice the model's definition
// does not offer is not shown at all.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTreeWidget>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ini_profile.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/framework/page_declaration.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

// "Not held by the scanner: shown only." on a greyed control, and what the
// page says of its greyed settings.
constexpr int kControlNote = 19954;
constexpr int kPageNote = 19994;

QString Res(int id) { return QString::fromStdString(LoadResString(id)); }

// A text as shown, without the joiners that keep Japanese phrases whole.
QString Shown(QString text) { return text.remove(QChar(u'\u2060')); }

// A sample model's window in `language`, its maintenance and hidden pages
// released, on its shipped defaults (with `edits` to its definition first).
struct ModelWindow {
  ModelWindow(const std::string& model, const char* language = "en_US.UTF-8",
              const std::vector<std::vector<const char*>>& edits = {}) {
    for (const auto& e : edits)
      plat::WriteProfileString(rig.folder.Path() + "/ini/" + model + ".ini", e[0], e[1], e[2]);
    sample.emplace(rig, testing::SampleCase{model, language});
    started = !rig.Start(model).has_value();
    if (!started) return;
    rig.window->show();
    sample->Release();
  }
  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample;
  bool started = false;
};

bool GreyedAsNotHeld(const QWidget* w) {
  return !w->isEnabled() && w->toolTip() == Res(kControlNote);
}

struct ChoiceCase {
  const char* model;
  PageId page;
  int choice;
  std::vector<int> released;  // greyed as not held until the choice is made
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.model << " page " << static_cast<int>(c.page) << " choice " << c.choice;
}

class HeldGreying : public ::testing::TestWithParam<ChoiceCase> {};

// A choice that makes a setting held releases it on the page at once, not
// only after the page is left and shown again.
TEST_P(HeldGreying, FollowsTheChoiceOnThePage) {
  const ChoiceCase& c = GetParam();
  ModelWindow m(c.model);
  ASSERT_TRUE(m.started) << ::testing::PrintToString(m.rig.Texts());
  FramePage* page = m.rig.ShowPage(c.page);
  ASSERT_NE(page, nullptr);
  for (int id : c.released) EXPECT_TRUE(GreyedAsNotHeld(page->Control(id))) << id;
  const QPoint chosenAt = page->Control(c.choice)->pos();
  page->Button(c.choice)->click();
  for (int id : c.released) {
    const QWidget* control = page->Control(id);
    EXPECT_TRUE(control->isEnabled()) << id;
    EXPECT_TRUE(control->isVisibleTo(page)) << id;
    EXPECT_TRUE(control->toolTip().isEmpty()) << id;
  }
  EXPECT_EQ(page->Control(c.choice)->pos(), chosenAt) << "the page moved under the pointer";
}

const ChoiceCase kChoices[] = {
    // "Connect to optional Bluetooth device": the security radios.
    {"LM41B10", PageId::Serial, 5232, {5220, 5221}},
    {"LM43B10", PageId::Serial, 5232, {5220, 5221}},
    // A manual DPM read mode: its four fixed conditions.
    {"WP53R10", PageId::DpmRdMd, 1310, {1314, 1315, 1316, 1317}},
};

INSTANTIATE_TEST_SUITE_P(Models, HeldGreying, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                           return std::string(info.param.model) + "_" + std::to_string(info.index);
                         });

class HeldNote : public ::testing::TestWithParam<testing::SampleCase> {};

// Every page of every sample model that greys a setting its block does not
// hold says why where it opens on a 1366 x 768 screen, without scrolling,
// above everything else it shows (its own notes too); a page that greys
// nothing shown says nothing.
TEST_P(HeldNote, SaysWhyFirstWithoutScrolling) {
  testing::WindowRig rig;
  rig.env.screenArea = QRect(0, 0, 1366, 768);
  testing::SampleWindow sample(rig, GetParam());
  ASSERT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  sample.Release();
  const QWidget* view = w.PageScroll()->viewport();
  int said = 0;
  for (QTreeWidgetItemIterator it(w.Tree()); *it; ++it) {
    if (!w.HasPage((*it)->data(0, Qt::UserRole).toInt())) continue;
    w.SelectTreeItem(*it);
    QApplication::processEvents();
    FramePage* page = w.CurrentPage();
    ASSERT_NE(page, nullptr);
    const std::string where = (*it)->text(0).toStdString();
    SCOPED_TRACE(where);
    bool greyed = false;
    for (const QWidget* c : page->findChildren<QWidget*>())
      if (c->parentWidget() == page && c->isVisibleTo(page) && GreyedAsNotHeld(c)) greyed = true;
    const auto* note = page->findChild<QLabel*>(QStringLiteral("heldNote"));
    const bool shown = note && note->isVisibleTo(page);
    ASSERT_EQ(shown, greyed);
    if (!shown) continue;
    ++said;
    // A page may give its own reason on some models.
    const PageDeclaration& d = page->Declaration();
    const int own = d.heldNote ? d.heldNote(w.Model()) : 0;
    EXPECT_EQ(Shown(note->text()), Res(own ? own : kPageNote));
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "its text whole";
    const QRect seen(note->mapTo(view, QPoint(0, 0)), note->size());
    EXPECT_TRUE(view->rect().contains(seen))
        << "the note at " << seen.x() << "," << seen.y() << " " << seen.width() << "x"
        << seen.height() << ", the page area " << view->width() << "x" << view->height();
    for (const QWidget* c : page->findChildren<QWidget*>()) {
      if (c == note || c->parentWidget() != page || !c->isVisibleTo(page)) continue;
      EXPECT_GT(c->y(), note->geometry().bottom())
          << "before the note: " << c->objectName().toStdString();
    }
    if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
      w.grab().save(QStringLiteral("%1/held_%2_%3_%4.png")
                        .arg(folder, QString::fromStdString(GetParam().model),
                             testing::LanguageName(GetParam()))
                        .arg((*it)->data(0, Qt::UserRole).toInt()));
  }
  // Samples of each family that grey settings of their own on some pages.
  const std::string model = GetParam().model;
  if (model == "NVR45U07" || model == "LM41B10" || model == "SQB10R07") {
    EXPECT_GT(said, 0);
  }
}

std::vector<testing::SampleCase> AllSampleCases() {
  std::vector<testing::SampleCase> out;
  for (char family : {'D', 'A', 'B'})
    for (const testing::SampleCase& c : testing::SampleCasesOf(family)) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, HeldNote, ::testing::ValuesIn(AllSampleCases()),
                         testing::SampleCaseName);

struct SubjectCase {
  const char* model;
  bool lcd;  // the definition offers codes displayed on a LCD
};

void PrintTo(const SubjectCase& c, std::ostream* os) {
  *os << c.model << (c.lcd ? " with LCD" : "");
}

// The case's model, with the LCD subject offered where the case says so.
class ReadingSubject : public ::testing::TestWithParam<SubjectCase> {
 protected:
  static std::vector<std::vector<const char*>> Edits(const SubjectCase& c) {
    if (!c.lcd) return {};
    return {{"READTARGET", "LCD", "ON"}};
  }
};

// Where the illumination LED decides the subject, the page still shows only
// the subjects the model's definition offers.
TEST_P(ReadingSubject, ShowsOnlyTheSubjectsTheDefinitionOffers) {
  const SubjectCase& c = GetParam();
  ModelWindow m(c.model, "en_US.UTF-8", Edits(c));
  ASSERT_TRUE(m.started) << ::testing::PrintToString(m.rig.Texts());
  FramePage* page = m.rig.ShowPage(PageId::ReadTarget);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Shown(1072), c.lcd);
  EXPECT_TRUE(page->Shown(1045));
  EXPECT_TRUE(page->Shown(1046));
}

constexpr int kSubjectRadios[] = {1045, 1046, 1072};
constexpr int kLedRadios[] = {1058, 1059, 1060};
constexpr int kLedNote = 1394;

// The subject radio the page shows chosen; 0 for none, -1 for more than one.
int ChosenSubject(FramePage& page) {
  int chosen = 0;
  for (int id : kSubjectRadios)
    if (page.Shown(id) && page.Checked(id)) chosen = chosen ? -1 : id;
  return chosen;
}

// Whatever the illumination LED is set to, the page shows one subject it
// offers, and the same after Save As and Open: where the LED decides, the
// subject its choice reads (an LED always off reads a LCD, or, where no LCD
// subject is offered, a LCD and paper), with the note that says so.
TEST_P(ReadingSubject, ShowsAndKeepsASubjectItOffersForEveryLedChoice) {
  const SubjectCase& c = GetParam();
  ModelWindow m(c.model, "en_US.UTF-8", Edits(c));
  ASSERT_TRUE(m.started) << ::testing::PrintToString(m.rig.Texts());
  for (size_t led = 0; led < std::size(kLedRadios); ++led) {
    SCOPED_TRACE("LED radio " + std::to_string(kLedRadios[led]));
    FramePage* light = m.rig.ShowPage(PageId::Light);
    ASSERT_NE(light, nullptr);
    if (!light->Shown(kLedRadios[led]) || !light->Control(kLedRadios[led])->isEnabled()) continue;
    light->Button(kLedRadios[led])->click();
    FramePage* page = m.rig.ShowPage(PageId::ReadTarget);
    ASSERT_NE(page, nullptr);
    const int chosen = ChosenSubject(*page);
    EXPECT_GT(chosen, 0);
    if (page->Shown(kLedNote)) {
      const int read[] = {c.lcd ? 1072 : 1045, 1045, 1046};
      EXPECT_EQ(chosen, read[led]);
      EXPECT_EQ(page->Text(kLedNote), LoadResString(c.lcd ? 19981 : 19960));
    }
    const std::string path = m.rig.folder.DataFolder() + "/subject.dat";
    m.rig.chosenFiles = {path};
    ASSERT_TRUE(m.rig.window->SaveParameterFileAs());
    ASSERT_FALSE(m.rig.Start(c.model).has_value());
    m.sample->Release();
    m.rig.chosenFiles = {path};
    m.rig.window->OpenDatFile();
    page = m.rig.ShowPage(PageId::ReadTarget);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ChosenSubject(*page), chosen) << "after Save As and Open";
  }
}

const SubjectCase kSubjects[] = {
    {"NVR41R08", false}, {"NVR45U07", false}, {"NVB45B07", false}, {"NVR41R08", true}};

INSTANTIATE_TEST_SUITE_P(Models, ReadingSubject, ::testing::ValuesIn(kSubjects),
                         [](const ::testing::TestParamInfo<SubjectCase>& info) {
                           return std::string(info.param.model) + (info.param.lcd ? "_Lcd" : "");
                         });

struct OfferedCase {
  const char* model;
  PageId item;  // the interface item shown first (None: as the model starts)
  PageId page;
  int control;
  bool offered;
};

void PrintTo(const OfferedCase& c, std::ostream* os) {
  *os << c.model << " page " << static_cast<int>(c.page) << " control " << c.control;
}

class HeldPlace : public ::testing::TestWithParam<OfferedCase> {};

// A choice the block has no place for is greyed as not held, before it is
// made: where another setting's bytes would take what it sends, or the
// reader's table has no code for it.
TEST_P(HeldPlace, AChoiceWithoutAPlaceIsNotOffered) {
  const OfferedCase& c = GetParam();
  ModelWindow m(c.model);
  ASSERT_TRUE(m.started) << ::testing::PrintToString(m.rig.Texts());
  if (c.item != PageId::None) {
    ASSERT_NE(m.rig.ShowPage(c.item), nullptr);
  }
  FramePage* page = m.rig.ShowPage(c.page);
  ASSERT_NE(page, nullptr);
  const QWidget* control = page->Control(c.control);
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->isVisibleTo(page));
  if (c.offered)
    EXPECT_TRUE(control->isEnabled() && control->toolTip().isEmpty());
  else
    EXPECT_TRUE(GreyedAsNotHeld(control));
}

const OfferedCase kPlaces[] = {
    // Over Bluetooth the destination text fills the bytes of the keyboard
    // header's and terminator's user characters; over USB they are theirs.
    {"LM43B10", PageId::Keyboard, PageId::HeadTerm, 1017, false},
    {"LM43B10", PageId::Keyboard, PageId::HeadTerm, 1019, false},
    {"LM52U10", PageId::Keyboard, PageId::HeadTerm, 1017, true},
    {"LM52U10", PageId::Keyboard, PageId::HeadTerm, 1019, true},
    // The older models' tables have no user-defined code ID mark type.
    {"RV41R09", PageId::None, PageId::Markdig, 1040, false},
    {"RV41R12", PageId::None, PageId::Markdig, 1040, false},
    {"RV41U16", PageId::None, PageId::Markdig, 1040, false},
    {"HN57R10", PageId::None, PageId::Markdig, 1040, false},
    {"LM41B10", PageId::None, PageId::Markdig, 1040, true},
    {"WP52U10", PageId::None, PageId::Markdig, 1040, true},
};

INSTANTIATE_TEST_SUITE_P(Models, HeldPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<OfferedCase>& info) {
                           return std::string(info.param.model) + "_" + std::to_string(info.index);
                         });

// On the older family-A models the code ID page says that the scanner keeps
// the marks it holds, in either language.
TEST(HeldPlaceNote, TheOlderModelsCodeIdPageSaysTheScannerKeepsItsMarks) {
  constexpr int kMarksKept = 62180;
  for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
    ModelWindow m("RV41R09", language);
    ASSERT_TRUE(m.started) << ::testing::PrintToString(m.rig.Texts());
    FramePage* page = m.rig.ShowPage(PageId::Markdig);
    ASSERT_NE(page, nullptr);
    const auto* note = page->findChild<QLabel*>(QStringLiteral("heldNote"));
    ASSERT_TRUE(note && note->isVisibleTo(page)) << language;
    EXPECT_EQ(Shown(note->text()), Res(kMarksKept)) << language;
  }
}

}  // namespace
}  // namespace tarnel
