// Pages shown and left as they are change nothing: every sample model, in
// English and Japanese, saves the same file before and after a walk over
// every page whose showing chooses nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::Chooses;
using testing::ItemOf;
using testing::PagesOf;
using testing::SampleCase;

std::string FileText(const std::string& path) {
  // Binary mode keeps the bytes as saved, so a difference in line endings also shows up in the
  // comparison.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file without what only names it (its name and date).
std::vector<std::string> SettingLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // The match is at position 0 only: "Name=x" is dropped, while "FileName=x" stays and is
  // compared.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Name=", 0) != 0 && line.rfind("Date=", 0) != 0) lines.push_back(line);
  return lines;
}

class LeavingPagesAsTheyAre : public ::testing::TestWithParam<SampleCase> {};

TEST_P(LeavingPagesAsTheyAre, ChangesNothingSaved) {
  testing::WindowRig rig;
  testing::SampleWindow sample(rig, GetParam());
  rig.choice = SendChoice{true, false};
  // A value returned from Start ends the test here, with the rig's texts printed, before the
  // window is used.
  ASSERT_FALSE(rig.Start(GetParam().model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::setActiveWindow(&w);
  sample.Release();
  const std::string before = rig.folder.DataFolder() + "/before.dat",
                    after = rig.folder.DataFolder() + "/after.dat";
  // The file to save to must be set before the command runs, here and again after the walk.
  rig.chosenFiles = {before};
  w.RunCommand(32772);
  // The second pass also leaves the last page and shows each page after the others have been open:
  // with pages 0, 1, 2, pass one never leaves 2, and pass two does so by going back to 0.
  for (int pass = 0; pass < 2; ++pass)
    for (int page : PagesOf(w)) {
      if (Chooses(w, page)) continue;
      w.Tree()->setCurrentItem(ItemOf(w, page));
      EXPECT_EQ(w.CurrentPageIndex(), page) << "page " << page << " not shown";
    }
  rig.chosenFiles = {after};
  w.RunCommand(32772);
  const std::vector<std::string> was = SettingLines(FileText(before)),
                                 is = SettingLines(FileText(after));
  // The loop below indexes both lists by the first one's size, so unequal sizes must stop the test
  // here.
  ASSERT_EQ(was.size(), is.size());
  // The number printed counts the kept lines from 0, not the lines of the file.
  for (size_t i = 0; i < was.size(); ++i) EXPECT_EQ(was[i], is[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(SampleModels, LeavingPagesAsTheyAre, ::testing::ValuesIn([] {
                           std::vector<SampleCase> all;
                           for (char family : {'D', 'A', 'B'})
                             for (const SampleCase& c : testing::SampleCasesOf(family))
                               all.push_back(c);
                           return all;
                         }()),
                         testing::SampleCaseName);

}  // namespace
}  // namespace tarnel
