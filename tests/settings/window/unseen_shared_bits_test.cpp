// No two settings a user can change at the same moment write the same bits
// of the reader's block unseen. For every sample model, under each
// interface item of its tree (and, over Bluetooth, each role and
// destination the link can take; on the defaults, also each toggle that
// shows or enables more of its page), every page the user can open at that
// moment is walked; each setting shown and enabled there is varied as its
// page would vary it, and the block bits each variation moves are listed
// with the codec row that writes them. It fails where two settings write
// the same bits through different rows, or where a later row writes a
// setting's bits over with what it writes whatever the user chose: the
// user's change is lost without a word.
// A setting greyed (with the not-held note, or by the setting it follows)
// is not one the user can change. One setting is not two: fields one row
// converts together (a switch and its characters) are one place by the
// codec's design, and a setting whose change brings another's field in
// step with it (the pages keep them so) shares its place by the pages'.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/image/codec_rows.h"
#include "settings/core/image/held_fields_probe.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/framework/bindings/conditional.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_set.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/settings/window/window_view.h"

namespace tarnel {
namespace {

using testing::Chooses;
using testing::InterfaceItems;
using testing::ItemOf;
using testing::Kept;
using testing::NeutralPage;
using testing::PagesOf;
using testing::SampleCase;

// --- the moments -------------------------------------------------------------------

// What a Bluetooth link can be set to hold: each role and destination kind,
// with a destination text of full length.
struct LinkChoice {
  const char* name;
  void (*apply)(SETTINGS&);
};

void SetText(char* to, size_t size, const char* text) {
  std::memset(to, 0, size);
  std::memcpy(to, text, std::min(size, std::strlen(text)));
}

// Family A: the optional device by address, by local name or as slave; the
// adapter.
void LinkA(SETTINGS& s, int method, int kind, const char* text) {
  s.Bluetooth.connectMethod = method;
  s.Bluetooth.connectKind = kind;
  SetText(s.Bluetooth.connectData, sizeof s.Bluetooth.connectData, text);
}
const LinkChoice kLinkChoicesA[] = {
    {"master to an address", [](SETTINGS& s) { LinkA(s, 1, 1, "0123456789AB"); }},
    {"master to a local name", [](SETTINGS& s) { LinkA(s, 1, 2, "READER-9ABCDEFGH"); }},
    {"slave", [](SETTINGS& s) { LinkA(s, 1, 3, ""); }},
    {"the adapter", [](SETTINGS& s) { LinkA(s, 0, 0, "UO41--123456"); }},
};

// Families D and B: a PC or Android device as central to an address or a
// local name, or as peripheral; an iPhone or iPad; the charger.
void ToDevice(SETTINGS& s, int device, int role = 0, int kind = 0, const char* text = "") {
  s.Bluetooth.settingsChange = 0;
  s.Bluetooth.connectionDevice = device;
  s.Bluetooth.linkRole = role;
  s.Bluetooth.destinationKind = kind;
  SetText(s.Bluetooth.destination, sizeof s.Bluetooth.destination, text);
}
const LinkChoice kLinkChoicesDB[] = {
    {"central to an address", [](SETTINGS& s) { ToDevice(s, 1, 0, 0, "0123456789AB"); }},
    {"central to a local name", [](SETTINGS& s) { ToDevice(s, 1, 0, 1, "READER-9ABCDEFGH"); }},
    {"peripheral", [](SETTINGS& s) { ToDevice(s, 1, 1); }},
    {"an iPhone or iPad", [](SETTINGS& s) { ToDevice(s, 2); }},
    {"the charger", [](SETTINGS& s) { ToDevice(s, 0); }},
};

// --- the settings ------------------------------------------------------------------

// The sample values of a setting tried: its page's first four.
constexpr int kShifts = 4;

// One binding of a page, shown and enabled at the moment.
struct Setting {
  std::string where;  // page, tree text and the control the user sees
  BindingPtr binding;
  std::vector<size_t> footprint;  // the record bytes its variations change
  std::vector<RowBits> moved;     // the block bits they move, by row
};

// The controls a user changes a setting with: kept ones and buttons.
bool UserControl(ControlKind kind) { return Kept(kind) || kind == ControlKind::Button; }

std::string CaptionOf(FramePage& page, int id) {
  if (auto* b = qobject_cast<QAbstractButton*>(page.Control(id)); b && !b->text().isEmpty())
    return b->text().toStdString();
  for (const ControlDecl& c : page.Declaration().controls)
    if (c.id == id && c.textId) return LoadResString(c.textId);
  return {};
}

// The first control of the binding a user can use now, or 0.
int UsableControl(FramePage& page, const Binding& b) {
  std::map<int, ControlKind> kinds;
  for (const ControlDecl& c : page.Declaration().controls) kinds[c.id] = c.kind;
  for (int id : b.Controls()) {
    QWidget* w = page.Control(id);
    const auto kind = kinds.find(id);
    if (w && kind != kinds.end() && UserControl(kind->second) && w->isVisibleTo(&page) &&
        w->isEnabledTo(&page))
      return id;
  }
  return 0;
}

std::vector<size_t> Differences(const SETTINGS& a, const SETTINGS& b) {
  std::vector<size_t> out;
  const auto* x = reinterpret_cast<const uint8_t*>(&a);
  const auto* y = reinterpret_cast<const uint8_t*>(&b);
  for (size_t n = 0; n < sizeof(SETTINGS); ++n)
    if (x[n] != y[n]) out.push_back(n);
  return out;
}

bool Meet(const std::vector<size_t>& a, const std::vector<size_t>& b) {
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] == b[j]) return true;
    a[i] < b[j] ? ++i : ++j;
  }
  return false;
}

std::string RowName(const RowBits& r) {
  std::ostringstream out;
  out << "the row of " << (r.row->name ? r.row->name : "a row function") << " at byte "
      << r.row->byte;
  return out.str();
}

// --- the test ----------------------------------------------------------------------

class UnseenSharedBits : public ::testing::TestWithParam<SampleCase> {
 protected:
  void SetUp() override { sample_.emplace(rig, GetParam()); }
  void TearDown() override { sample_.reset(); }

  std::string Case() const { return GetParam().model; }

  bool Visit(CPrjTarnelDlg& w, int page) {
    QTreeWidgetItem* item = ItemOf(w, page);
    if (!item) return false;
    rig.messages.shown.clear();
    w.Tree()->setCurrentItem(item);
    if (w.CurrentPageIndex() == page) return true;
    std::string said;
    for (const std::string& t : rig.Texts()) said += "\"" + t + "\" ";
    ADD_FAILURE() << Case() << ": page " << w.CurrentPageIndex() << " is not left for page " << page
                  << ": " << said;
    return false;
  }

  // The settings the user can change on the page shown.
  std::vector<Setting> Usable(CPrjTarnelDlg& w) {
    std::vector<Setting> out;
    FramePage& p = *w.CurrentPage();
    const int page = w.CurrentPageIndex();
    const std::string tree = ItemOf(w, page)->text(0).toStdString();
    for (const BindingPtr& b : p.Declaration().bindings) {
      const int control = UsableControl(p, *b);
      if (!control) continue;
      out.push_back({"page " + std::to_string(page) + " \"" + tree + "\" control " +
                         std::to_string(control) + " \"" + CaptionOf(p, control) + "\"",
                     b});
    }
    return out;
  }

  // Every setting the user can change while the interface item `item` is
  // the one chosen, on the record as the window holds it now; `pages` gets
  // the pages walked.
  std::vector<Setting> Walk(CPrjTarnelDlg& w, int item, std::vector<int>& pages) {
    std::vector<Setting> out;
    pages.clear();
    for (int page : PagesOf(w)) {
      if (Chooses(w, page) && page != item) continue;
      // The page shown already shows the record as it is now.
      if (w.CurrentPageIndex() == page)
        w.CurrentPage()->LoadSettings(w.CurrentSettings());
      else if (!Visit(w, page))
        continue;
      pages.push_back(page);
      for (Setting& s : Usable(w)) out.push_back(std::move(s));
    }
    Visit(w, NeutralPage(w, item));
    return out;
  }

  // The record bytes each setting's variations change and the block bits
  // they move, from `from` on: the page's own sample values, and where those
  // change nothing, its fields' low bits flipped.
  void Vary(CPrjTarnelDlg& w, const SETTINGS& state, std::vector<Setting>& settings,
            size_t from = 0) {
    HeldFieldsProbe& probe = w.HeldProbe(state);
    auto varied = std::make_unique<SETTINGS>();
    for (size_t i = from; i < settings.size(); ++i) {
      Setting& s = settings[i];
      std::vector<std::vector<size_t>> seen;
      // The record as the window keeps it after the change: what follows
      // another page's setting in step with it.
      const auto vary = [&](auto change) {
        *varied = state;
        change(*varied);
        BringFollowersIntoStep(w.Pages().pages, *varied);
        std::vector<size_t> diff = Differences(state, *varied);
        if (diff.empty() || std::find(seen.begin(), seen.end(), diff) != seen.end()) return;
        seen.push_back(diff);
        s.footprint.insert(s.footprint.end(), diff.begin(), diff.end());
        for (const RowBits& m : probe.Moved(*varied)) s.moved.push_back(m);
      };
      for (int shift = 0; shift < kShifts; ++shift)
        vary([&](SETTINGS& r) { s.binding->Sample(r, shift); });
      if (seen.empty())
        for (FieldRef f : s.binding->Fields())
          for (int flip : {1, 2, 4}) vary([&](SETTINGS& r) { f.set(r, f.get(r) ^ flip); });
      std::sort(s.footprint.begin(), s.footprint.end());
      s.footprint.erase(std::unique(s.footprint.begin(), s.footprint.end()), s.footprint.end());
    }
  }

  // Two settings whose rows write the same bits, and a setting whose bits a
  // later row writes over with what it writes whatever the user chose; from
  // `from` on the settings a toggle has just shown, each against all.
  void ExpectNoSharedBits(const std::vector<Setting>& settings, const std::string& moment,
                          size_t from = 0) {
    using RowKey = std::pair<const Row*, int>;
    const auto name = [](const RowKey& r) { return RowName(RowBits{r.first, r.second, 0, 0, 0}); };
    // Per block bit (byte * 8 + bit), the rows each setting writes it through.
    std::map<int, std::map<size_t, std::set<RowKey>>> byBit;
    std::map<std::pair<size_t, size_t>, std::string> shared;
    for (size_t i = 0; i < settings.size(); ++i) {
      std::map<RowKey, std::string> over;
      for (const RowBits& m : settings[i].moved) {
        for (int bit = 0; bit < 8; ++bit)
          if (m.bits & (1 << bit)) byBit[m.byte * 8 + bit][i].insert({m.row, m.occurrence});
        if (!m.overwritten || i < from) continue;
        std::ostringstream out;
        out << " " << m.byte << " (0x" << std::hex << int(m.overwritten) << std::dec << ")";
        std::string& bytes = over[{m.row, m.occurrence}];
        if (bytes.size() < 80) bytes += out.str();
      }
      for (const auto& [row, bytes] : over)
        ADD_FAILURE() << Case() << ", " << moment << ":\n  " << settings[i].where
                      << "\n  writes bits of the block that " << name(row)
                      << " writes over whatever the user chose, at bytes" << bytes;
    }
    for (const auto& [bit, rows] : byBit)
      for (const auto& [a, aRows] : rows)
        for (const auto& [b, bRows] : rows) {
          if (a >= b || b < from) continue;
          const Setting& x = settings[a];
          const Setting& y = settings[b];
          // One setting shown on two pages, or kept in step by design: a
          // change of one brings the other's field with it.
          if (x.binding == y.binding || Meet(x.footprint, y.footprint)) continue;
          // A row of one that the other does not write the bit through.
          const RowKey* own = nullptr;
          const RowKey* other = nullptr;
          for (const RowKey& r : aRows)
            for (const RowKey& q : bRows)
              if (!own && r != q && (!bRows.count(r) || !aRows.count(q))) {
                own = &r;
                other = &q;
              }
          if (!own) continue;
          std::string& said = shared[{a, b}];
          std::ostringstream out;
          out << "\n    byte " << bit / 8 << " bit 0x" << std::hex << (1 << bit % 8) << std::dec
              << ": " << name(*own) << " and " << name(*other);
          if (said.size() < 600) said += out.str();
        }
    for (const auto& [pair, said] : shared)
      ADD_FAILURE() << Case() << ", " << moment << ":\n  " << settings[pair.first].where
                    << "\n  and " << settings[pair.second].where
                    << "\n  write the same bits of the block, both shown and enabled:" << said;
  }

  // The settings a toggle of a walked page shows or enables, each with the
  // toggle's value set, against every setting of the moment.
  void Reveal(CPrjTarnelDlg& w, int item, const std::vector<int>& pages,
              std::vector<Setting>& settings, const std::string& moment) {
    const auto state = std::make_unique<SETTINGS>(w.CurrentSettings());
    auto toggled = std::make_unique<SETTINGS>();
    for (int page : pages) {
      if (!Visit(w, page)) continue;
      FramePage& p = *w.CurrentPage();
      std::set<const Binding*> usable;
      for (const Setting& s : Usable(w)) usable.insert(s.binding.get());
      std::map<int, ControlKind> kinds;
      for (const ControlDecl& c : p.Declaration().controls) kinds[c.id] = c.kind;
      for (const BindingPtr& toggle : p.Declaration().bindings) {
        const int control = UsableControl(p, *toggle);
        const ControlKind kind = control ? kinds[control] : ControlKind::Static;
        if (kind != ControlKind::Radio && kind != ControlKind::CheckBox &&
            kind != ControlKind::PushCheck && kind != ControlKind::Combo)
          continue;
        for (int shift = 0; shift < kShifts; ++shift) {
          *toggled = *state;
          toggle->Sample(*toggled, shift);
          BringFollowersIntoStep(w.Pages().pages, *toggled);
          if (std::memcmp(toggled.get(), state.get(), sizeof(SETTINGS)) == 0) continue;
          w.CurrentSettings() = *toggled;
          p.LoadSettings(*toggled);
          const size_t from = settings.size();
          for (Setting& s : Usable(w))
            if (!usable.count(s.binding.get())) {
              s.where += " (shown by control " + std::to_string(control) + ")";
              settings.push_back(std::move(s));
            }
          if (settings.size() > from) {
            if (std::getenv("UNSEEN_TRACE"))
              std::cout << "trace: " << settings.size() - from << " shown by page " << page
                        << " control " << control << " value " << shift << "\n";
            Vary(w, *toggled, settings, from);
            ExpectNoSharedBits(settings, moment, from);
            settings.resize(from);
          }
        }
        w.CurrentSettings() = *state;
        p.LoadSettings(*state);
      }
    }
    Visit(w, NeutralPage(w, item));
  }

  void Check(CPrjTarnelDlg& w, int item, const std::string& moment, bool toggles) {
    std::vector<int> pages;
    std::vector<Setting> settings = Walk(w, item, pages);
    Vary(w, w.CurrentSettings(), settings);
    if (std::getenv("UNSEEN_TRACE")) {
      size_t moved = 0;
      for (const Setting& s : settings) moved += s.moved.size();
      std::cout << "trace: " << Case() << ", " << moment << ": " << settings.size() << " settings, "
                << moved << " row bytes moved\n";
    }
    // Every moment shows settings that move bits of the block: a walk that
    // finds none compared nothing.
    const auto moving = std::count_if(settings.begin(), settings.end(),
                                      [](const Setting& s) { return !s.moved.empty(); });
    EXPECT_GT(moving, 0) << Case() << ", " << moment << ": " << settings.size() << " settings on "
                         << pages.size() << " pages, none moving a bit of the block";
    ++moments_;
    moving_ += static_cast<int>(moving);
    ExpectNoSharedBits(settings, moment);
    if (toggles) Reveal(w, item, pages, settings, moment + ", a toggle set");
  }

  testing::WindowRig rig;
  std::optional<testing::SampleWindow> sample_;
  int moments_ = 0;  // walked
  int moving_ = 0;   // settings that moved bits, over the moments
};

TEST_P(UnseenSharedBits, NoTwoShownSettingsWriteTheSameBits) {
  const auto begin = std::chrono::steady_clock::now();
  ASSERT_FALSE(rig.Start(Case()).has_value());
  CPrjTarnelDlg& w = *rig.window;
  w.show();
  QApplication::setActiveWindow(&w);
  sample_->Release();
  const std::vector<int> items = InterfaceItems(w);
  const bool familyA = sample_->Family().letter == 'A';
  const std::span<const LinkChoice> links = familyA ? std::span<const LinkChoice>(kLinkChoicesA)
                                                    : std::span<const LinkChoice>(kLinkChoicesDB);
  for (int item : items) {
    ASSERT_TRUE(Visit(w, item));
    const std::string name = "interface item " + std::to_string(item) + " \"" +
                             ItemOf(w, item)->text(0).toStdString() + "\"";
    Check(w, item, name + " on the defaults", true);
    if (w.CurrentSettings().Head.interfaceType != 2) continue;
    // Each role and destination of the link, set where the link page keeps
    // it, while the item stays chosen.
    const auto defaults = std::make_unique<SETTINGS>(w.CurrentSettings());
    for (const LinkChoice& link : links) {
      w.CurrentSettings() = *defaults;
      link.apply(w.CurrentSettings());
      Check(w, item, name + ", the link " + link.name, false);
    }
    w.CurrentSettings() = *defaults;
  }
  RecordProperty("moments", moments_);
  RecordProperty("movingSettings", moving_);
  std::cout << Case() << ": " << moments_ << " moments, " << moving_ << " settings moving bits, "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count()
            << " s\n";
}

std::vector<SampleCase> AllSamples() {
  std::vector<SampleCase> out;
  for (char family : {'D', 'A', 'B'})
    for (const std::string& model : testing::SampleModels(family))
      out.push_back({model, "en_US.UTF-8"});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, UnseenSharedBits, ::testing::ValuesIn(AllSamples()),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                           return info.param.model;
                         });

}  // namespace
}  // namespace tarnel
