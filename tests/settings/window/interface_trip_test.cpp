// A trip through the other interface items changes nothing the user is not
// told of. For every sample model, each interface item (the adapter's and
// the charger's too) the starting one in turn, in a window of its own
// seeded round of random changes: the starting item chosen and the
// settings saved; each other interface item chosen in turn, then the
// starting one again, and the settings saved once more. The files are the
// same, or every difference is one that a message shown while an item was
// chosen announces: the table below ties each such message to the settings
// it says it changes, and a difference outside them fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/window_services.h"
#include "settings/pages/adapter/adapter_host_pages.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/random_round.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/saved_block.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::FileText;
using testing::FirstDifference;
using testing::InterfaceItems;

// A message shown when an interface item is chosen, and the settings it
// tells the user the choice changed.
struct Announcement {
  int textId;
  const char* announces;
  void (*take)(SETTINGS& to, const SETTINGS& from);  // those settings, from `from`
};

const Announcement kAnnouncements[] = {
    // "Data verification read mode change to Regular read mode."
    {11467, "the data verification mode",
     [](SETTINGS& to, const SETTINGS& from) { to.Datacmp.mode = from.Datacmp.mode; }},
    // "The reading mode is forced to switch to the continuous reading mode 1 ..."
    {11848, "the reading mode",
     [](SETTINGS& to, const SETTINGS& from) { to.Triger.mode = from.Triger.mode; }},
    // "The setting of restriction of QR code parameter menu cannot be enabled
    // in USB-Keyboard mode. Disable the setting."
    {11999, "the QR code menu restriction",
     [](SETTINGS& to, const SETTINGS& from) { to.Menu.restrictQrMenu = from.Menu.restrictQrMenu; }},
    // "The Switching Auto sense mode of Auto stand mode goes into Auto."
    {11817, "the auto sense switching and its time",
     [](SETTINGS& to, const SETTINGS& from) {
       to.Triger.autoSenseSwitch = from.Triger.autoSenseSwitch;
       to.Triger.autoSenseTime = from.Triger.autoSenseTime;
     }},
};

const Announcement* AnnouncementOf(int textId) {
  for (const Announcement& a : kAnnouncements)
    if (a.textId == textId) return &a;
  return nullptr;
}

// The trips of a model: at least this many, shared out among kTripParts cases
// (case k takes trips k, k + kTripParts, ...) so that each stays short. Trip t
// starts on start t (in turn), with a round of its own seed.
constexpr size_t kTrips = 36;
constexpr int kTripParts = 3;

// Where a trip starts: the interface items chosen, the one it starts on
// last; and whether the round first changes every page, the other items'
// too (choosing each of them on the way), or only those under the start.
struct Start {
  std::vector<int> items;
  bool everyPageFirst;
};

// Every interface item as the start, with each item of the other kind (the
// reader's or the adapter's) chosen before it in turn; each after a round
// under the start only, and after one on every page first.
std::vector<Start> StartsOf(CPrjTarnelDlg& w, const std::vector<int>& items) {
  const auto adapterItem = [&](int page) {
    return AdapterHostOfPage(w.Pages().IdAt(page)).has_value();
  };
  std::vector<Start> starts;
  for (bool everyPageFirst : {false, true})
    for (int start : items) {
      const size_t before = starts.size();
      for (int other : items)
        if (adapterItem(other) != adapterItem(start))
          starts.push_back({{other, start}, everyPageFirst});
      if (starts.size() == before) starts.push_back({{start}, everyPageFirst});
    }
  return starts;
}

class InterfaceTrip : public ::testing::TestWithParam<testing::SamplePart> {
 protected:
  void SetUp() override {
    sample_.emplace(rig, GetParam().sample);
    rig.choice = SendChoice{true, true};
    const std::string data = rig.folder.DataFolder();
    for (const char* folder : {"/before", "/after"}) {
      std::filesystem::create_directories(data + folder);
      files_.push_back(data + folder + "/trip.dat");
      files_.push_back(data + folder + "/trip.adf");
    }
  }
  void TearDown() override { sample_.reset(); }

  std::string Case() const {
    return GetParam().sample.model + " (" + testing::LanguageName(GetParam().sample) + ")";
  }

  // A fresh window, where required a round of random changes on every page;
  // then the start's items chosen and a round on every page but the other
  // interface items, so that what the pages offer is set under the start.
  // False (with a failure) where the window did not get there.
  bool ChangedWindow(size_t trip, const Start& start) {
    const std::optional<int> end = rig.Start(GetParam().sample.model);
    EXPECT_FALSE(end.has_value()) << Case() << " ended with " << end.value_or(0) << " "
                                  << round_.Said();
    if (end) return false;
    CPrjTarnelDlg& w = *rig.window;
    w.show();
    QApplication::setActiveWindow(&w);
    sample_->Release();
    round_.Begin(GetParam().sample.model + GetParam().sample.language + "trip" +
                 std::to_string(trip));
    if (start.everyPageFirst && !round_.ChangeEveryPage(w)) return false;
    for (int item : start.items)
      if (!round_.Show(w, item)) return false;
    const bool changed = round_.ChangeEveryPage(w, [&](int page) {
      return testing::Chooses(w, page) &&
             std::find(start.items.begin(), start.items.end(), page) == start.items.end();
    });
    for (int item : start.items)
      if (!changed || !round_.Show(w, item)) return false;
    return true;
  }

  // Item `item` chosen on the way, as a user chooses it: its tree item
  // clicked. A window that keeps the user from it says why, and the trip
  // goes on from where it stays. What is shown goes to `told`.
  void ChooseOnTheWay(CPrjTarnelDlg& w, int item, std::string& trail,
                      std::vector<plat::MessageRequest>& told) {
    rig.messages.shown.clear();
    QApplication::setActiveWindow(&w);
    w.Tree()->setFocus(Qt::MouseFocusReason);
    w.Tree()->setCurrentItem(testing::ItemOf(w, item));
    trail += ", " + round_.Name(w, item);
    told.insert(told.end(), rig.messages.shown.begin(), rig.messages.shown.end());
    if (w.CurrentPageIndex() == item) return;
    trail += " (kept from it: " + round_.Said() + ")";
    EXPECT_FALSE(rig.messages.shown.empty()) << Case() << ": the window keeps the user from "
                                             << round_.Name(w, item) << " without a word";
  }

  // The files differ: each difference must be one a message told announces.
  // The record saved first, with what the told messages announce taken from
  // the record saved last, must save as the last one does.
  void ExpectAnnounced(CPrjTarnelDlg& w, const SETTINGS& before, const SETTINGS& after,
                       const std::vector<plat::MessageRequest>& told, const std::string& where,
                       const std::string& difference) {
    std::string messages;
    auto announced = std::make_unique<SETTINGS>(before);
    for (const plat::MessageRequest& m : told) {
      messages += " [" + std::to_string(m.textId) + "] \"" + m.text + "\"";
      if (const Announcement* a = AnnouncementOf(m.textId)) a->take(*announced, after);
    }
    if (messages.empty()) messages = " nothing";
    const std::vector<uint8_t> last = testing::SavedSettings(w, after);
    if (testing::SavedSettings(w, before) == last) {
      ADD_FAILURE() << where << ": the saved file changed, first at " << difference
                    << ", where the record saved did not; told:" << messages;
      return;
    }
    const std::vector<uint8_t> explained = testing::SavedSettings(w, *announced);
    if (explained == last) return;
    const size_t at =
        std::mismatch(explained.begin(), explained.end(), last.begin()).first - explained.begin();
    const size_t block = testing::SavedBlock(w, after).size();
    const auto keys = [&](const std::vector<uint8_t>& saved) {
      std::string text(saved.begin() + static_cast<long>(block), saved.end());
      std::replace(text.begin(), text.end(), '\n', '|');
      return "\"" + text + "\"";
    };
    ADD_FAILURE() << where << ": the saved file changed untold, first at " << difference
                  << "; beyond what was told: "
                  << (at < block
                          ? "byte " + std::to_string(at % (block / 2)) + " of the block, " +
                                std::to_string(explained[at]) + " then " + std::to_string(last[at])
                          : "the file's keys " + keys(explained) + ", then " + keys(last))
                  << "; told:" << messages;
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  testing::RandomRound round_{rig, Case()};
  std::vector<std::string> files_;
};

TEST_P(InterfaceTrip, ATripThroughTheOtherItemsChangesNothingUntold) {
  ASSERT_FALSE(rig.Start(GetParam().sample.model).has_value()) << round_.Said();
  sample_->Release();
  const std::vector<int> items = InterfaceItems(*rig.window);
  const std::vector<Start> starts = StartsOf(*rig.window, items);
  const size_t count = std::max(kTrips, starts.size());
  int trips = 0;
  for (size_t trip = GetParam().part; trip < count; trip += kTripParts, ++trips) {
    const Start& start = starts[trip % starts.size()];
    ASSERT_TRUE(ChangedWindow(trip, start)) << Case();
    CPrjTarnelDlg& w = *rig.window;
    ASSERT_TRUE(round_.SaveAs(w, files_[0], files_[1]));
    const auto before = std::make_unique<SETTINGS>(w.CurrentSettings());
    std::vector<plat::MessageRequest> told;
    std::string trail;
    for (int item : items)
      if (item != start.items.back()) ChooseOnTheWay(w, item, trail, told);
    for (int item : start.items) {
      ASSERT_TRUE(round_.Show(w, item)) << Case() << ", back from" << trail;
      told.insert(told.end(), rig.messages.shown.begin(), rig.messages.shown.end());
    }
    ASSERT_TRUE(round_.SaveAs(w, files_[2], files_[3]));
    std::string from;
    for (int item : start.items) from += (from.empty() ? "" : " and ") + round_.Name(w, item);
    const std::string where = Case() + ", trip " + std::to_string(trip) + " (a round " +
                              (start.everyPageFirst ? "on every page, then " : "") + "under " +
                              from + "), through" +
                              (trail.empty() ? " no other item" : trail.substr(1)) + " and back";
    const std::string first = FileText(files_[0]), last = FileText(files_[2]);
    ASSERT_FALSE(first.empty()) << where;
    if (first != last)
      ExpectAnnounced(w, *before, w.CurrentSettings(), told, where, FirstDifference(first, last));
    EXPECT_TRUE(FileText(files_[1]) == FileText(files_[3]))
        << where << ": the saved script changed";
  }
  RecordProperty("trips", trips);
}

INSTANTIATE_TEST_SUITE_P(Samples, InterfaceTrip,
                         ::testing::ValuesIn(testing::SampleParts(testing::EverySampleCase(),
                                                                  kTripParts)),
                         testing::SamplePartName);

}  // namespace
}  // namespace tarnel
