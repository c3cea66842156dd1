// The page declarations and their bindings without any window: a report or
// a headless export runs them over a plain table of control states.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "settings/pages/family_d/family_d_pages.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

// Runs page bindings over a map of plain control states instead of widgets. TableControls makes
// one state for each control of a declaration, and PageContext hands the table, the fake host and
// the page id to the bindings. One test samples a record, loads it, stores into a different record
// and compares the bytes; the other runs Enable and then Validate and reads the table.
struct ControlState {
  bool checked = false;
  int index = -1;
  std::string text;
  bool enabled = true, visible = true;
};

class TableControls : public PageControls {
 public:
  explicit TableControls(const PageDeclaration& d) {
    // Declared ids get their default state here. The accessors use at(), which throws for an
    // unknown id, so a binding that reaches for a control its page does not declare fails the
    // test.
    for (const ControlDecl& c : d.controls) states[c.id];
  }
  bool Has(int id) const override { return states.count(id) != 0; }
  bool Checked(int id) const override { return states.at(id).checked; }
  void SetChecked(int id, bool on) override { states.at(id).checked = on; }
  int Index(int id) const override { return states.at(id).index; }
  void SetIndex(int id, int index) override { states.at(id).index = index; }
  void SetItems(int, const std::vector<std::string>&) override {}
  void SetRange(int, int, int) override {}
  void SetStep(int, int) override {}
  std::string Text(int id) const override { return states.at(id).text; }
  void SetText(int id, const std::string& text) override { states.at(id).text = text; }
  void SetEnabled(int id, bool on) override { states.at(id).enabled = on; }
  void SetVisible(int id, bool on) override { states.at(id).visible = on; }
  bool HasFocus(int) const override { return false; }
  void Focus(int) override {}
  // The field refers to the string inside the table, so an edit shows in Text(id) at once. Map
  // entries do not move when others are added, but the field must not outlive the table.
  std::unique_ptr<IEditField> Edit(int id) override {
    struct Field : IEditField {
      std::string& text;
      explicit Field(std::string& t) : text(t) {}
      std::string GetText() const override { return text; }
      void SetText(const std::string& t) override { text = t; }
    };
    return std::make_unique<Field>(states.at(id).text);
  }
  // The entry is made empty on first use and then stays, so what a binding keeps during Load is
  // still there for Store.
  std::any& Kept(int id) override { return kept[id]; }

  std::map<int, ControlState> states;
  std::map<int, std::any> kept;
};

SETTINGS Sample(const PageDeclaration& d, int shift) {
  SETTINGS s;
  // The same fill byte goes into padding and into fields no binding samples, so that memcmp can
  // compare whole records.
  std::memset(&s, 0x5A, sizeof s);
  for (const BindingPtr& b : d.bindings) b->Sample(s, shift);
  return s;
}

TEST(HeadlessBindings, EveryBuiltPageLoadsAndStoresWithoutAWindow) {
  for (const PageDeclaration* d : FamilyDPages().pages) {
    if (!d->Built()) continue;
    testing::FakePageHost host;
    TableControls controls(*d);
    PageContext ctx{controls, host, d->id};
    for (int shift : {0, 1, 2}) {
      const SETTINGS loaded = Sample(*d, shift);
      for (const BindingPtr& b : d->bindings) b->Load(loaded, ctx);
      // The target starts from the next shift, for example 1 when the loaded record used 0. A
      // bound field that Store skips keeps that other sample and shows up in the comparison.
      SETTINGS stored = Sample(*d, shift + 1);
      for (const BindingPtr& b : d->bindings) b->Store(stored, ctx);
      EXPECT_EQ(0, std::memcmp(&loaded, &stored, sizeof loaded)) << d->className << " " << shift;
    }
  }
}

TEST(HeadlessBindings, GatesAndChecksRunOnTheTable) {
  const PageDeclaration& d = *FamilyDPages().Find(PageId::Code93);
  testing::FakePageHost host;
  host.defaults.Code93.minDigits = 3;
  host.defaults.Code93.maxDigits = 40;
  TableControls controls(d);
  PageContext ctx{controls, host, d.id};
  SETTINGS passed = host.current;
  // The key is set in the passed record alone, after the copy, so host.current does not have it.
  passed.Code93.availReadDigitMax = 1;
  for (const BindingPtr& b : d.bindings) b->Enable(passed, host.current, ctx);
  EXPECT_FALSE(controls.states[ctl::kMinDigits].enabled);
  EXPECT_TRUE(controls.states[ctl::kMaxDigits].enabled);
  EXPECT_TRUE(controls.states[ctl::kLengthGroup].enabled);

  controls.states[ctl::kMinDigits].text = "0";
  controls.states[ctl::kMaxDigits].text = "30";
  bool ok = true;
  // The && stops at the first refusal, so later bindings do not run. The minimum "0" lies outside
  // 1 to 99 and returns to the host's default of 3, with one message.
  for (const BindingPtr& b : d.bindings) ok = ok && b->Validate(ctx);
  EXPECT_FALSE(ok);
  EXPECT_EQ(controls.states[ctl::kMinDigits].text, "3");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 99");
}

}  // namespace
}  // namespace tarnel
