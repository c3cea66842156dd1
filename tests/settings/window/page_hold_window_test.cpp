// The main window's commands over a shown page that holds them, one rule for
// all: a command that takes what the page shows goes on after the page's
// word where the page only had something to tell (the "NONE" terminator),
// and otherwise is not carried out and says so after the page's word (a
// minimum above its maximum, a value the page put right); a command that
// replaces what the page shows goes on after the page's word. No command
// ends after the page's word without one of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/reader_sim/paced_clock.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/link/protocol/pty_reader.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"

namespace tarnel {
namespace {

constexpr const char* kModel = "NVR45U07";
constexpr int kMinBox = 1070, kMaxBox = 1071;  // Code 93's readable digits
constexpr int kTerminatorList = 1010, kNone = 4;
constexpr int kRange = 10024;  // "Specify a value from %d to %d"
// The power saving page: its modes, the automatic power-off switch and time.
constexpr int kModes[] = {1111, 1112};
constexpr int kPowerOff = 1250, kPowerOffTime = 1251;

// How a command shows that it went past the page.
enum class Went {
  SettingInfo,  // its Setting Information dialog was asked (and cancelled)
  FileDialog,   // its file dialog was asked (and cancelled)
  Sent,         // the reader took the settings
  Read,         // the reader's settings came in
  Defaults,     // the page shows the model's default minimum
  DefaultMode,  // the page shows the model's default power saving mode
};

struct CommandCase {
  int id;
  const char* name;  // as the window names it when it is not carried out
  Went went;
};

// The commands that take what the page shows.
const CommandCase kTaking[] = {
    {32771, "Save", Went::SettingInfo},
    {32772, "Save As", Went::SettingInfo},
    {32774, "Print a batch-process QRCode", Went::SettingInfo},
    {32799, "Output a batch-process QRCode to Word", Went::SettingInfo},
    {32810, "Preview a batch-process QRCode", Went::SettingInfo},
    {32813, "Output a setting content of scanner to Word", Went::SettingInfo},
    {32785, "Update set data", Went::Sent},
};

// The commands that replace what the page shows.
const CommandCase kReplacing[] = {
    {32773, "Open", Went::FileDialog},
    {32783, "Default(All items)", Went::Defaults},
    {32782, "Default(Selected item only)", Went::Defaults},
    {32819, "Load set data", Went::Read},
};

// What the page is left holding before the command.
enum class Hold {
  Refuses,    // Code 93's minimum above its maximum, as typed
  PutsRight,  // Code 93's minimum out of its range: the default put in
  TellsOnce,  // "NONE" chosen in the focused terminator list
  // The power saving page, whose defaults wait for its own check: the other
  // mode chosen and a power-off time out of its range.
  RefusesDefaults,
};

class PageHoldWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    sample_.emplace(rig, testing::SampleCase{kModel, "en_US.UTF-8"});
    rig.env.clock = &clock_;
    rig.env.runSettingInfo = [this](CSettingInfo&) {
      ++settingInfoRuns_;
      return false;
    };
    sim::ModelReader model;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), kModel, model, error)) << error;
    reader_.AcceptAnyLine();
    ASSERT_TRUE(reader_.StartDevice());
    reader_.WithDevice([&](sim::ReaderDevice& d) { return sim::BecomeModel(model, d), 0; });
  }
  void TearDown() override {
    rig.window.reset();
    sample_.reset();
    reader_.StopDevice();
  }

  // A fresh window on the reader with the page left holding as `hold` says;
  // what the page said on the way is cleared.
  CPrjTarnelDlg* Start(Hold hold) {
    const std::optional<int> end = rig.Start(kModel, reader_.PortPath());
    EXPECT_FALSE(end.has_value()) << ::testing::PrintToString(rig.Texts());
    if (end) return nullptr;
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    if (hold == Hold::TellsOnce) {
      FramePage* page = rig.ShowPage(PageId::HeadTerm);
      auto* list = page ? qobject_cast<QComboBox*>(page->Control(kTerminatorList)) : nullptr;
      EXPECT_TRUE(list && list->count() > kNone && list->isEnabled()) << "no \"NONE\" to choose";
      if (!list) return nullptr;
      list->setFocus(Qt::MouseFocusReason);
      list->setCurrentIndex(kNone);
      emit list->activated(kNone);
    } else if (hold == Hold::RefusesDefaults) {
      FramePage* page = rig.ShowPage(PageId::ConsCurrent);
      EXPECT_NE(page, nullptr) << "no power saving page";
      if (!page) return nullptr;
      defaultMode_ = page->Checked(kModes[0]) ? kModes[0] : kModes[1];
      QAbstractButton* other = page->Button(defaultMode_ == kModes[0] ? kModes[1] : kModes[0]);
      QAbstractButton* off = page->Button(kPowerOff);
      EXPECT_TRUE(other->isEnabled() && off->isEnabled()) << "no mode or power-off to set";
      other->click();
      if (!off->isChecked()) off->click();
      page->Box(kPowerOffTime)->setText("999");
      w.Tree()->setFocus(Qt::MouseFocusReason);
    } else {
      FramePage* page = rig.ShowPage(PageId::Code93);
      EXPECT_NE(page, nullptr) << "no Code 93 page";
      if (!page) return nullptr;
      defaultMin_ = page->Box(kMinBox)->text().toStdString();
      page->Box(kMinBox)->setText(hold == Hold::Refuses ? "50" : "200");
      page->Box(kMaxBox)->setText("10");
      w.Tree()->setFocus(Qt::MouseFocusReason);
    }
    rig.messages.shown.clear();
    return &w;
  }

  // Runs the command; true when it went past the page.
  bool Run(const CommandCase& c) {
    const int settingInfo = settingInfoRuns_;
    const size_t fileDialogs = rig.fileDialogs.size();
    rig.messages.shown.clear();
    EXPECT_TRUE(rig.window->RunCommand(c.id)) << "the command did not run";
    const std::vector<std::string> said = rig.Texts();
    const auto saidOne = [&](int id) {
      return std::find(said.begin(), said.end(), LoadResString(id)) != said.end();
    };
    switch (c.went) {
      case Went::SettingInfo:
        return settingInfoRuns_ > settingInfo;
      case Went::FileDialog:
        return rig.fileDialogs.size() > fileDialogs;
      case Went::Sent:
        return saidOne(ids::kUpdateCompleted);
      case Went::Read:
        return saidOne(ids::kCompleted);
      case Went::Defaults: {
        const FramePage* page = rig.window->CurrentPage();
        return page && page->Id() == PageId::Code93 &&
               page->Box(kMinBox)->text().toStdString() == defaultMin_;
      }
      case Went::DefaultMode: {
        const FramePage* page = rig.window->CurrentPage();
        return page && page->Id() == PageId::ConsCurrent && page->Checked(defaultMode_);
      }
    }
    return false;
  }

  static std::string NotCarriedOut(const CommandCase& c) {
    return std::string("\"") + c.name + "\" was not carried out.";
  }

  // The command, held by the page, says so after the page's word and does
  // nothing else.
  void ExpectHeld(const CommandCase& c) {
    SCOPED_TRACE(c.name);
    const bool went = Run(c);
    const std::vector<std::string> said = rig.Texts();
    EXPECT_FALSE(went) << "it went on";
    ASSERT_GE(said.size(), 2u) << ::testing::PrintToString(said);
    EXPECT_NE(said.front(), NotCarriedOut(c)) << "the page said nothing";
    EXPECT_EQ(said.back(), NotCarriedOut(c)) << ::testing::PrintToString(said);
    EXPECT_EQ(std::count(said.begin(), said.end(), NotCarriedOut(c)), 1);
  }
  // The command goes on, after the page's `word` where it has one.
  void ExpectGoesOn(const CommandCase& c, std::optional<int> word) {
    SCOPED_TRACE(c.name);
    const bool went = Run(c);
    const std::vector<std::string> said = rig.Texts();
    EXPECT_TRUE(went) << "held " << ::testing::PrintToString(said);
    EXPECT_EQ(std::count(said.begin(), said.end(), NotCarriedOut(c)), 0);
    if (word) {
      ASSERT_FALSE(said.empty()) << "the page said nothing";
      EXPECT_EQ(rig.messages.shown.front().textId, *word) << ::testing::PrintToString(said);
    }
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  sim::PtyReader reader_;
  sim::PacedClock clock_{reader_};
  int settingInfoRuns_ = 0;
  std::string defaultMin_;
  int defaultMode_ = 0;
};

TEST_F(PageHoldWindow, APageThatRefusesKeepsTheCommandsThatTakeItAndSaysSo) {
  for (const CommandCase& c : kTaking) {
    ASSERT_NE(Start(Hold::Refuses), nullptr);
    ExpectHeld(c);
    // Asked again, it is held again: nothing the page refuses is taken.
    ExpectHeld(c);
  }
  for (const CommandCase& c : kReplacing) {
    ASSERT_NE(Start(Hold::Refuses), nullptr);
    ExpectGoesOn(c, std::nullopt);
  }
}

TEST_F(PageHoldWindow, APageThatPutsAValueRightKeepsTheCommandOnceAndSaysSo) {
  for (const CommandCase& c : kTaking) {
    ASSERT_NE(Start(Hold::PutsRight), nullptr);
    ExpectHeld(c);
    // The user has seen the value put right: the next try takes it, the
    // page saying nothing more.
    ExpectGoesOn(c, std::nullopt);
    EXPECT_TRUE(std::none_of(rig.messages.shown.begin(), rig.messages.shown.end(),
                             [](const plat::MessageRequest& m) { return m.textId == kRange; }))
        << c.name << ": " << ::testing::PrintToString(rig.Texts());
  }
}

// "Default (selected item only)" waits for the power saving page's own check:
// a time out of its range put right keeps the defaults back, saying so; the
// next try takes them.
TEST_F(PageHoldWindow, APageThatRefusesItsDefaultsKeepsThemBackAndSaysSo) {
  const CommandCase defaultSelected = {32782, "Default(Selected item only)", Went::DefaultMode};
  ASSERT_NE(Start(Hold::RefusesDefaults), nullptr);
  ExpectHeld(defaultSelected);
  ExpectGoesOn(defaultSelected, std::nullopt);
}

TEST_F(PageHoldWindow, APageWithSomethingToTellLetsTheCommandGoOnAfterItsWord) {
  constexpr int kReceiveTerminatorText = 11201;
  for (const CommandCase& c : kTaking) {
    ASSERT_NE(Start(Hold::TellsOnce), nullptr);
    ExpectGoesOn(c, kReceiveTerminatorText);
  }
}

}  // namespace
}  // namespace tarnel
