// Every list, number box and text box a page shows enabled holds a value it
// offers: on every page of every sample model's default files (as the build
// writes them, in English and in Japanese) and of the default files the
// window tests' program folder writes. A default a page cannot show would
// go to the reader unseen. (A change of model is walked the same way by its
// own test.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "settings/link/tools/dlg_bt_connect.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"
#include "tests/support/family_samples.h"

namespace tarnel {
namespace {

using testing::SampleCase;
using testing::WindowRig;

// The sample models of every family, from the families' samples.
std::vector<std::string> Models(const std::vector<char>& families) {
  std::vector<std::string> out;
  for (char family : families)
    for (const testing::FamilySample& sample : testing::FamilySamples(family))
      out.push_back(sample.Name());
  return out;
}

std::vector<SampleCase> InEachLanguage(const std::vector<std::string>& models) {
  std::vector<SampleCase> out;
  for (const std::string& model : models)
    for (const char* language : {"en_US.UTF-8", "ja_JP.UTF-8"}) out.push_back({model, language});
  return out;
}

class ShownChoices : public ::testing::TestWithParam<SampleCase> {
 protected:
  ShownChoices() {
    // A Bluetooth model asks for its line; the answer changes nothing here.
    answerer_.setInterval(10);
    QObject::connect(&answerer_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
        dialog->reject();
    });
    answerer_.start();
  }

  // The started window's pages, each released, walked in tree order; every
  // model's pages show some list or number box to look at.
  void ExpectEveryPageShowsAChoice(const testing::FamilyWindow& family) {
    const std::string& model = GetParam().model;
    ASSERT_FALSE(rig.Start(model).has_value()) << ::testing::PrintToString(rig.Texts());
    for (int command : family.releaseCommands) rig.window->RunCommand(command);
    int looked = 0;
    for (const std::string& problem : testing::PagesWithoutAChoice(*rig.window, &looked))
      ADD_FAILURE() << model << " " << testing::LanguageName(GetParam()) << ", " << problem;
    EXPECT_GT(looked, 0) << model << ": no list, number box or text box was looked at";
    RecordProperty("looked", looked);
  }

  WindowRig rig;

 private:
  QTimer answerer_;
};

class SampleDefaults : public ShownChoices {};

TEST_P(SampleDefaults, EveryShownListHasAChoice) {
  testing::SampleWindow sample(rig, GetParam());
  ExpectEveryPageShowsAChoice(sample.Family());
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleDefaults,
                         ::testing::ValuesIn(InEachLanguage(Models({'D', 'A', 'B'}))),
                         testing::SampleCaseName);

// The program folder's own family-D default files, which most window tests
// start on.
class FixtureDefaults : public ShownChoices {};

TEST_P(FixtureDefaults, EveryShownListHasAChoice) {
  const QByteArray language = qgetenv("LANG");
  qputenv("LANG", GetParam().language);
  ExpectEveryPageShowsAChoice(testing::FamilyWindowOf('D'));
  rig.window.reset();
  qputenv("LANG", language);
}

INSTANTIATE_TEST_SUITE_P(Samples, FixtureDefaults,
                         ::testing::ValuesIn(InEachLanguage(Models({'D'}))),
                         testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
