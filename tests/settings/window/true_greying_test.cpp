// A control greyed as not held by the scanner is one whose change would
// not be saved. For every sample model, under each interface item of its
// tree, on the defaults: every control a page shows greyed with the
// not-held note is varied through each binding that stores it, as the
// page would vary it and by its fields' low bits, and the model's block is
// written with each variation; a block that changes fails.
// A radio greyed for a value the block cannot tell from the setting's
// others is the probe's own answer, and not varied here.
// The walk proves it looked: every page of the tree is shown, every control
// the probe says the block does not hold and the page shows is among those
// varied, and each of them is varied at least once; how many each sample
// varied is recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/image/held_fields_probe.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/greyed_not_held.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::Chooses;
using testing::ExpectNotSaved;
using testing::GreyedAsNotHeld;
using testing::InterfaceItems;
using testing::ItemOf;
using testing::NeutralPage;
using testing::PagesOf;
using testing::SampleCase;

class TrueGreying : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override { sample_.emplace(rig, GetParam()); }
  void TearDown() override { sample_.reset(); }

  bool Visit(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) return false;
    w.Tree()->setCurrentItem(item);
    return w.CurrentPageIndex() == page;
  }

  // The controls the page shows whose settings the block does not hold, as
  // the probe answers for the record: every binding that stores the control
  // has fields, none of them held. Radios greyed for a value are left out,
  // as above.
  std::vector<int> NotHeldShown(CPrjTarnelDlg& w, FramePage& page) {
    HeldFieldsProbe& probe = w.HeldProbe(w.CurrentSettings());
    std::map<int, bool> held;
    std::set<int> choiceGreyed;
    for (const BindingPtr& b : page.Declaration().bindings) {
      const std::vector<FieldChoice> choices = b->Choices();
      const bool choicesLost =
          !choices.empty() && std::none_of(choices.begin(), choices.end(),
                                           [&](const auto& c) { return probe.HoldsChoice(c); });
      const std::vector<FieldRef> fields = b->Fields();
      const bool anyHeld =
          std::any_of(fields.begin(), fields.end(), [&](FieldRef f) { return probe.Holds(f); });
      for (int id : b->Controls()) {
        if (choicesLost) choiceGreyed.insert(id);
        if (!fields.empty()) held[id] = held[id] || anyHeld;
      }
    }
    std::vector<int> out;
    for (const auto& [id, anyHeld] : held) {
      const QWidget* control = page.Control(id);
      if (!anyHeld && !choiceGreyed.count(id) && control && control->isVisibleTo(&page))
        out.push_back(id);
    }
    return out;
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
};

TEST_P(TrueGreying, AGreyedControlsChangeIsNotSaved) {
  const std::string& model = GetParam().model;
  ASSERT_FALSE(rig.Start(model).has_value()) << ::testing::PrintToString(rig.Texts());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::setActiveWindow(&w);
  sample_->Release();
  const std::vector<int> items = InterfaceItems(w);
  std::set<int> looked;
  int notHeld = 0;  // the probe's count
  int varied = 0;   // greyed as not held, and varied
  for (int item : items) {
    ASSERT_TRUE(Visit(w, item));
    const std::string name =
        "interface item " + std::to_string(item) + " \"" + ItemOf(w, item)->text(0).toStdString();
    for (int page : PagesOf(w)) {
      if (Chooses(w, page) && page != item) continue;
      if (!Visit(w, page)) {
        ADD_FAILURE() << model << ", " << name << "\": page " << page << " is not shown";
        continue;
      }
      looked.insert(page);
      FramePage& p = *w.CurrentPage();
      const std::string where = name + "\", page " + std::to_string(page) + " \"" +
                                ItemOf(w, page)->text(0).toStdString() + "\"";
      const std::vector<int> greyed = GreyedAsNotHeld(w, p, w.CurrentSettings());
      for (int control : NotHeldShown(w, p)) {
        ++notHeld;
        EXPECT_TRUE(std::count(greyed.begin(), greyed.end(), control))
            << model << ", " << where << ": control " << control
            << " holds nothing the block keeps, but is not greyed as not held: not looked at";
      }
      for (int control : greyed) {
        ++varied;
        EXPECT_GT(ExpectNotSaved(w, p, control, w.CurrentSettings(), model + ", " + where), 0)
            << model << ", " << where << ": control " << control
            << " is greyed as not held, but no binding with fields stores it: nothing varied";
      }
    }
    Visit(w, NeutralPage(w, item));
  }
  for (int page : PagesOf(w))
    EXPECT_TRUE(looked.count(page)) << model << ": page " << page << " was never looked at";
  // A sample whose block leaves settings out that its pages show varies at
  // least those; one that leaves none out has nothing to vary.
  if (notHeld > 0) {
    EXPECT_GT(varied, 0) << model << " varied no greyed control";
  }
  RecordProperty("pages", static_cast<int>(looked.size()));
  RecordProperty("notHeld", notHeld);
  RecordProperty("varied", varied);
}

INSTANTIATE_TEST_SUITE_P(Samples, TrueGreying, ::testing::ValuesIn(testing::EverySampleInEnglish()),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                           return info.param.model;
                         });

}  // namespace
}  // namespace tarnel
