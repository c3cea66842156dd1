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
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "settings/core/family_profile.h"
#include "settings/core/image/held_fields_probe.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/saved_block.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::Chooses;
using testing::InterfaceItems;
using testing::ItemOf;
using testing::NeutralPage;
using testing::PagesOf;
using testing::SampleCase;
using testing::SavedBlock;

// "Not held by the scanner: shown only."
constexpr int kNotHeldNote = 19954;

// The sample values of a binding tried: its page's first four.
constexpr int kShifts = 4;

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

  // The controls of the page shown greyed with the not-held note, other
  // than radios greyed for a value the block cannot tell.
  std::vector<int> GreyedForFields(CPrjTarnelDlg& w, FramePage& page) {
    const QString note = QString::fromStdString(LoadResString(kNotHeldNote));
    std::set<int> choiceGreyed;
    HeldFieldsProbe& probe = w.HeldProbe(w.CurrentSettings());
    for (const BindingPtr& b : page.Declaration().bindings) {
      const std::vector<FieldChoice> choices = b->Choices();
      if (choices.empty() || std::any_of(choices.begin(), choices.end(),
                                         [&](const auto& c) { return probe.HoldsChoice(c); }))
        continue;
      for (int id : b->Controls()) choiceGreyed.insert(id);
    }
    std::vector<int> out;
    for (const ControlDecl& c : page.Declaration().controls) {
      const QWidget* control = page.Control(c.id);
      if (control && control->isVisibleTo(&page) && !control->isEnabled() &&
          control->toolTip() == note && !choiceGreyed.count(c.id))
        out.push_back(c.id);
    }
    return out;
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

  // Each binding that stores the control, varied from the record as the
  // window holds it; what a variation changes in the saved block. The
  // bindings varied.
  int ExpectNotSaved(CPrjTarnelDlg& w, FramePage& page, int control, const std::string& where) {
    const auto state = std::make_unique<SETTINGS>(w.CurrentSettings());
    const std::vector<uint8_t> saved = SavedBlock(w, *state);
    auto varied = std::make_unique<SETTINGS>();
    int bindings = 0;
    for (const BindingPtr& b : page.Declaration().bindings) {
      const std::vector<int> ids = b->Controls();
      const std::vector<FieldRef> fields = b->Fields();
      if (fields.empty() || std::find(ids.begin(), ids.end(), control) == ids.end()) continue;
      ++bindings;
      const auto vary = [&](auto change, const std::string& how) {
        *varied = *state;
        change(*varied);
        BringFollowersIntoStep(w.Pages().pages, *varied);
        const std::vector<uint8_t> block = SavedBlock(w, *varied);
        if (block == saved) return true;
        const size_t at =
            std::mismatch(block.begin(), block.end(), saved.begin()).first - block.begin();
        ADD_FAILURE() << GetParam().model << ", " << where << ": control " << control
                      << " is greyed as not held, but " << how << " changes byte "
                      << at % (saved.size() / 2) << " of the saved block";
        return false;
      };
      bool true_ = true;
      for (int shift = 0; shift < kShifts && true_; ++shift)
        true_ = vary([&](SETTINGS& r) { b->Sample(r, shift); },
                     "the page's sample value " + std::to_string(shift));
      for (FieldRef f : fields)
        for (int flip : {1, 2, 4})
          if (true_)
            true_ = vary([&](SETTINGS& r) { f.set(r, f.get(r) ^ flip); },
                         "its field's bit " + std::to_string(flip));
    }
    return bindings;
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
      const std::vector<int> greyed = GreyedForFields(w, p);
      for (int control : NotHeldShown(w, p)) {
        ++notHeld;
        EXPECT_TRUE(std::count(greyed.begin(), greyed.end(), control))
            << model << ", " << where << ": control " << control
            << " holds nothing the block keeps, but is not greyed as not held: not looked at";
      }
      for (int control : greyed) {
        ++varied;
        EXPECT_GT(ExpectNotSaved(w, p, control, where), 0)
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
