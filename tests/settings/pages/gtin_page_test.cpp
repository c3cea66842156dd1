// The GTIN conversion page: its cross rule with the ADF edit mode, the
// package indicator check and the model keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

class GtinPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.current.Gtin = {};
    host.current.Gtin.availRead = host.current.Gtin.availChange0 = 1;
    host.current.Gtin.availChange1 = host.current.Gtin.availPi = 1;
    host.current.Adf.availMode = 1;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::Gtin), host);
    page->SetTexts(0);
    page->EnableByModel(&host.current);
  }
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& m : host.messages.shown) ids.push_back(m.textId);
    return ids;
  }
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

TEST_F(GtinPageTest, EnablingEndsAnAdfEditModeOnceWithOneWarning) {
  host.current.Adf.mode = 3;
  page->LoadSettings(host.current);
  EXPECT_TRUE(page->Control(1270)->isHidden());

  // The click acts on host.current at once, without StoreSettings: Adf.mode falls from 3 to 0
  // here.
  page->Button(1046)->click();
  EXPECT_EQ(ShownIds(), std::vector<int>{11225});
  EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
  EXPECT_EQ(host.current.Adf.mode, 0);
  EXPECT_EQ(host.icons.back(), std::make_pair(54, 1));
  EXPECT_FALSE(page->Control(1270)->isHidden());

  page->Button(1045)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(54, 0));
  // Adf.mode is already 0 from the first click, so enabling again has nothing to end and the
  // message count stays at 1.
  page->Button(1046)->click();
  EXPECT_EQ(host.messages.shown.size(), 1u);
}

TEST_F(GtinPageTest, AModelWithoutTheEditModeIsLeftAlone) {
  host.current.Adf.availMode = 0;
  host.current.Adf.mode = 4;
  page->LoadSettings(host.current);
  page->Button(1046)->click();
  EXPECT_TRUE(host.messages.shown.empty());
  EXPECT_EQ(host.current.Adf.mode, 4);
}

TEST_F(GtinPageTest, ThePackageIndicatorNeedsOneDigitOnlyWhileConverting) {
  struct Case {
    int convert;
    const char* text;
    bool valid;
    int stored;
  };
  const Case cases[] = {{1, "7", true, 7}, {1, "", false, 0}, {1, "x", false, 0},
                        {0, "", true, 0},  {0, "x", true, 0}, {0, "5", true, 5}};
  for (const Case& c : cases) {
    // One host serves all the rows, so an earlier refusal would otherwise still be in the list
    // that ShownIds returns.
    host.messages.shown.clear();
    host.current.Gtin.convert = c.convert;
    page->LoadSettings(host.current);
    page->Box(1270)->setText(c.text);
    EXPECT_EQ(page->ValidateSettings(), c.valid) << c.convert << " '" << c.text << "'";
    if (!c.valid) {
      EXPECT_EQ(ShownIds(), std::vector<int>{11253});
      EXPECT_EQ(page->Box(1270)->text(), "");
    }
    // Storing works after a refusal too: the check has emptied the box, and an empty box stores 0.
    // With conversion off, "x" passes the check and also stores 0, while "5" is stored as 5.
    SETTINGS stored = host.current;
    page->StoreSettings(&stored);
    EXPECT_EQ(stored.Gtin.piAdded, c.stored) << c.text;
  }
}

TEST_F(GtinPageTest, ModelKeysGreyTheirGroups) {
  host.current.Gtin.availPi = 0;
  host.current.Gtin.availChange0Disableselect = 1;
  // SetUp has already applied availPi = 1, so the changed keys need a second pass.
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  for (int id : {1269, 1270, 1052}) EXPECT_FALSE(page->Control(id)->isEnabled()) << id;
  for (int id : {1139, 1045, 1046, 1140, 1051, 1141}) EXPECT_TRUE(page->Control(id)->isEnabled());
}

}  // namespace
}  // namespace tarnel
