// Family A's forms of the Codabar and Code 39 pages: the lower bound of the
// readable digits by model set and start/stop transmission, the length note
// by series, the WP43 minimum behind the service options, and the start/stop
// re-check.
#include <gtest/gtest.h>

#include "settings/core/strings/family_a_ids.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

// These tests open the Codabar or Code 39 page for a given series, choose a start/stop radio and
// check which minimum length is accepted, which note is shown and which message appears. FormRig
// gives both symbologies the same readable range of 4 to 20 digits, and a test overrides single
// values before Open. After that, clicks and typing act on the live page, while host.current shows
// what the page changed in the settings.
constexpr int kStartStopOff = 1067, kStartStopSecond = 1068;

// Both symbologies are filled whatever page id is passed, so one rig serves both forms. Only
// Codabar also gets availStartstopEnhance.
struct FormRig : FamilyAFormRig {
  FormRig(PageId id, const std::string& series) : FamilyAFormRig(id, series) {
    auto& c = host.current.Codabar;
    c.availRead = c.availReadDigitMin = c.availReadDigitMax = c.availStartstopCode = 1;
    c.availStartstopEnhance = 1;
    c.read = 1;
    c.minDigits = 4;
    c.maxDigits = 20;
    auto& t = host.current.Code39;
    t.availRead = t.availReadDigitMin = t.availReadDigitMax = t.availStartstopCode = 1;
    t.read = 1;
    t.minDigits = 4;
    t.maxDigits = 20;
    // The defaults are copied last, so they hold the values above. What a test later changes in
    // host.current does not reach them.
    host.defaults = host.current;
  }
  // Types the given minimum with a fixed maximum of 20, so the minimum is the only figure that
  // varies, and returns the page's own verdict. Messages from earlier steps are cleared first.
  bool Accepts(int min) {
    host.messages.shown.clear();
    Type(ctl::kMinDigits, std::to_string(min));
    Type(ctl::kMaxDigits, "20");
    return page->ValidateSettings();
  }
};

TEST(FamilyAStartStopForms, TheLowestMinimumFollowsTheModelSetAndTheStartStopChoice) {
  struct Case {
    PageId page;
    const char* series;
    int startStop;  // the radio chosen before the check
    int min;
    bool accepted;
  };
  const Case cases[] = {
      {PageId::Codabar, "LM52", kStartStopOff, 2, false},  // S5: always 3
      {PageId::Codabar, "LM52", kStartStopOff, 3, true},
      {PageId::Codabar, "WP52", kStartStopOff, 2, true},      // not sent: 1
      {PageId::Codabar, "WP52", kStartStopSecond, 2, false},  // sent: 3
      {PageId::Code39, "ZE41", kStartStopSecond, 1, true},    // S5: always 1
      {PageId::Code39, "RV41", kStartStopSecond, 2, false},
      {PageId::Code39, "RV41", kStartStopOff, 1, true},
  };
  for (const Case& c : cases) {
    FormRig rig(c.page, c.series);
    rig.Open();
    // The radio is clicked before the digits are checked because the lower bound can depend on it:
    // on WP52 Codabar a minimum of 2 passes with the first radio and fails with the second.
    rig.Click(c.startStop);
    EXPECT_EQ(rig.Accepts(c.min), c.accepted) << c.series << " " << c.min;
  }
}

TEST(FamilyAStartStopForms, SendingStartStopCodesWarnsOutsideS5WhenAMinimumIsTooLow) {
  FormRig rig(PageId::Codabar, "WP52");
  rig.host.current.Codabar.minDigits = 2;
  rig.host.current.Stacked.enabled = 1;
  rig.host.current.Stacked.line[0] = {};
  rig.host.current.Stacked.line[0].code = 12;
  // A minimum of 1 is under the 3 that sent start/stop codes require, so the click has to raise
  // it. The page's own 2 is too low as well, yet a single box is expected for both.
  rig.host.current.Stacked.line[0].minDigits = 1;
  rig.host.current.Stacked.line[0].maxDigits = 10;
  rig.Open();
  rig.Click(kStartStopSecond);
  EXPECT_EQ(rig.Boxes(), (std::vector<int>{11034}));
  // The choice stays, and so does what the user typed here; the multi-line
  // row takes its fallback.
  EXPECT_TRUE(rig.page->Button(kStartStopSecond)->isChecked());
  EXPECT_EQ(rig.Text(ctl::kMinDigits), "2");
  EXPECT_GE(rig.host.current.Stacked.line[0].minDigits, 3);

  // On this series the Codabar bound is 3 with or without the codes, so the click does not tighten
  // it and a minimum of 2 brings no message at this point. It is ValidateSettings that refuses it.
  FormRig s5(PageId::Codabar, "LM52");
  s5.host.current.Codabar.minDigits = 2;
  s5.Open();
  s5.Click(kStartStopSecond);
  EXPECT_TRUE(s5.Boxes().empty());
}

TEST(FamilyAStartStopForms, TheLengthNoteFollowsTheSeries) {
  struct Case {
    PageId page;
    const char* series;
    int note;
  };
  // Page and series decide together: WP43 has note 11465 on Codabar but the long note on Code 39.
  const Case cases[] = {
      {PageId::Codabar, "LM52", 11465},
      {PageId::Codabar, "WP43", 11465},
      {PageId::Codabar, "RV41", ids::a::kStartStopNoteLong},
      {PageId::Code39, "WP52", 11465},
      {PageId::Code39, "WP43", ids::a::kStartStopNoteLong},
  };
  for (const Case& c : cases) {
    FormRig rig(c.page, c.series);
    rig.Open();
    const auto* label = rig.page->Control(ctl::kNoteStatic);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString().toStdString(), FixtureText('A', c.note))
        << c.series;
  }
}

TEST(FamilyAStartStopForms, TheWp43CodabarMinimumShowsOnlyWithTheServiceOptions) {
  for (bool service : {false, true}) {
    FormRig rig(PageId::Codabar, "WP43");
    rig.host.serviceOptions = service;
    rig.Open();
    // The minimum field and its label must go together, while the maximum and the surrounding
    // group stay in sight either way.
    EXPECT_EQ(rig.Shown(ctl::kMinDigits), service);
    EXPECT_EQ(rig.Shown(ctl::kMinLabel), service);
    EXPECT_TRUE(rig.Shown(ctl::kMaxDigits));
    EXPECT_TRUE(rig.Shown(ctl::kLengthGroup));
  }
  FormRig other(PageId::Codabar, "RV41");
  other.Open();
  EXPECT_TRUE(other.Shown(ctl::kMinDigits));
}

}  // namespace
}  // namespace tarnel
