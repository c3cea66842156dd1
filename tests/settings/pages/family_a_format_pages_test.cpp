// Family A's forms of the data-format pages beside family D's.
#include <gtest/gtest.h>

#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/bindings/format_strip.h"
#include "tests/settings/pages/family_a_interface_rig.h"

namespace tarnel {
namespace {

using testing::ARig;

// A keyboard model without a BCC: family D hides the strip's BCC cell.
void KeyboardWithoutBcc(SETTINGS& s) {
  s.Bluetooth.profile = 1;
  s.Markdig.availBccTrans = 0;
}

TEST(FamilyAFormatPages, TheStripAlwaysShowsItsBccCell) {
  for (PageId id : {PageId::Psfix, PageId::HeadTerm, PageId::ScannerId}) {
    ARig a(id, 0, KeyboardWithoutBcc);
    EXPECT_TRUE(a.Shown(strip::kBcc)) << static_cast<int>(id);

    // Family D's page is built by hand because ARig installs family A's profile, rules and pages.
    // The three page calls keep ARig's order: texts, then model keys, then values.
    testing::FakePageHost host;
    host.current = testing::FullyEnabledRecord(0);
    KeyboardWithoutBcc(host.current);
    FramePage d(*FamilyDPages().Find(id), host);
    d.SetTexts(0);
    d.EnableByModel(&host.current);
    d.LoadSettings(host.current);
    EXPECT_TRUE(d.Control(strip::kBcc)->isHidden()) << "family D " << static_cast<int>(id);
  }
}

TEST(FamilyAFormatPages, HeaderAndTerminatorLeaveTheAdaptersStrings) {
  auto throughCharger = [](SETTINGS& s) {
    s.Head.viaCradle = 1;
    s.Bluetooth.profile = 1;
    s.UoHeadTerm.headerOn = 0;
    s.UoHeadTerm.terminatorOn = 0;
    s.UoHeadTerm.headerLead.code = 'A';
  };
  // Stored() lays the page's values over a copy of the loaded record. Both switches go in as 0 and
  // the lead as 'A', so a different value coming back means that the page wrote it while loading
  // or storing.
  ARig a(PageId::HeadTerm, 2, throughCharger);
  const SETTINGS stored = a.Stored();
  EXPECT_EQ(stored.UoHeadTerm.headerOn, 0);
  EXPECT_EQ(stored.UoHeadTerm.terminatorOn, 0);
  EXPECT_EQ(stored.UoHeadTerm.headerLead.code, 'A');
}

}  // namespace
}  // namespace tarnel
