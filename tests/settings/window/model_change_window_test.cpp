// A change of model in the window (Set -> Options...) leaves the window as a
// fresh start on the new model would: every page's values, what is shown
// and what is greyed, the settings and the block that would be saved and
// sent. Nothing of the old model's pages, answers or greying stays, and
// every list, number box and text box shown holds a value it offers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/window/library_globals.h"
#include "tests/settings/window/model_launch.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::SampleCase;
using testing::SampleWindow;
using testing::WindowRig;
using testing::WindowView;

constexpr int kOptions = 32780;

struct Change {
  std::string from, to;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.from << " to " << c.to; }

// Each model of a family reached from the one before it (the first from the
// last), and the changes seen to keep the old model's greying.
std::vector<Change> Changes() {
  std::vector<Change> out = {{"LM41B10", "LM52U10"}, {"LM41B10", "RV41U10"}};
  for (char family : {'D', 'A', 'B'}) {
    const std::vector<std::string> models = testing::SampleModels(family);
    for (size_t i = 0; i < models.size(); ++i)
      out.push_back({models[(i + models.size() - 1) % models.size()], models[i]});
  }
  return out;
}

// Every page of the tree shown in turn, as the user would walk it; what
// holds no value it offers is added to `choiceless`.
WindowView Walk(CPrjTarnelDlg& w, std::vector<std::string>* choiceless = nullptr) {
  WindowView view;
  for (int page : testing::PagesOf(w)) {
    QTreeWidgetItem* item = testing::ItemOf(w, page);
    w.SelectTreeItem(item);
    if (w.CurrentPageIndex() != page || !w.CurrentPage()) continue;
    const std::string name = item->text(0).toStdString();
    view[page] = testing::ViewOf(*w.CurrentPage(), name);
    if (choiceless)
      for (std::string& problem : testing::WithoutAChoice(*w.CurrentPage(), name))
        choiceless->push_back(std::move(problem));
  }
  return view;
}

std::string ViewDifferences(const WindowView& got, const WindowView& want) {
  std::ostringstream out;
  for (const auto& [page, fresh] : want) {
    const auto it = got.find(page);
    if (it == got.end()) {
      out << "page " << page << " (" << fresh.name << ") is missing\n";
      continue;
    }
    for (const auto& [id, shown] : fresh.controls) {
      const auto c = it->second.controls.find(id);
      const std::string now = c == it->second.controls.end() ? "none" : Describe(c->second);
      if (now != Describe(shown))
        out << fresh.name << " control " << id << ": " << now << ", fresh start " << Describe(shown)
            << "\n";
    }
  }
  for (const auto& [page, changed] : got)
    if (!want.count(page)) out << "page " << page << " (" << changed.name << ") is extra\n";
  return out.str();
}

class ModelChange : public ::testing::TestWithParam<Change> {
 protected:
  // The saved image and the record after Save As.
  std::vector<uint8_t> Saved(SETTINGS& record) {
    rig.chosenFiles = {rig.folder.DataFolder() + "/changed.dat"};
    EXPECT_TRUE(rig.window->SaveParameterFileAs()) << ::testing::PrintToString(rig.Texts());
    record = rig.window->CurrentSettings();
    return rig.window->OutputImage();
  }

  WindowRig rig;
};

TEST_P(ModelChange, LeavesTheWindowAsAFreshStartOnTheNewModel) {
  const Change& c = GetParam();
  SampleWindow target(rig, SampleCase{c.to, "en_US.UTF-8"});
  SampleWindow sample(rig, SampleCase{c.from, "en_US.UTF-8"});
  // A Bluetooth model asks for its line; the answer changes nothing here.
  QTimer answerer;
  answerer.setInterval(10);
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<CDlgBtConnect*>(QApplication::activeModalWidget()))
      dialog->reject();
  });
  answerer.start();

  ASSERT_FALSE(rig.Start(c.to).has_value()) << ::testing::PrintToString(rig.Texts());
  target.Release();
  const WindowView fresh = Walk(*rig.window);
  ASSERT_GT(fresh.size(), 10u) << "the walk shows the pages";
  auto freshRecord = std::make_unique<SETTINGS>();
  const std::vector<uint8_t> freshImage = Saved(*freshRecord);

  // The old model's pages all built, each interface chosen once; then the
  // new model chosen in the model selection.
  const START_DATA next = testing::LaunchFor(rig.folder.Path(), c.to);
  rig.env.selectModel = [&](int32_t, int32_t, START_DATA, START_DATA* out, int32_t) {
    *out = next;
    return 1;
  };
  ASSERT_FALSE(rig.Start(c.from).has_value()) << ::testing::PrintToString(rig.Texts());
  sample.Release();
  Walk(*rig.window);
  rig.window->RunCommand(kOptions);
  ASSERT_EQ(launch::Str(Library().working.modelName), c.to);
  target.Release();
  std::vector<std::string> choiceless;
  EXPECT_EQ(ViewDifferences(Walk(*rig.window, &choiceless), fresh), "");
  EXPECT_EQ(choiceless, std::vector<std::string>{}) << "every shown list has a choice";
  auto changedRecord = std::make_unique<SETTINGS>();
  const std::vector<uint8_t> changedImage = Saved(*changedRecord);
  EXPECT_EQ(changedImage, freshImage) << "the block saved and sent";
  EXPECT_EQ(std::memcmp(changedRecord.get(), freshRecord.get(), sizeof(SETTINGS)), 0)
      << "the settings";
}

INSTANTIATE_TEST_SUITE_P(Samples, ModelChange, ::testing::ValuesIn(Changes()),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return info.param.from + "_to_" + info.param.to + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace tarnel
