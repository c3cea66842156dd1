// The rMQR page: version pairs from 1 to 6, the vertical versions a
// one-column-high symbol cannot have, 0 shown for a loaded version that does
// not fit and 1 or 6 for a refused entry.
#include <gtest/gtest.h>

#include "settings/core/strings/family_a_ids.h"
#include "tests/settings/pages/family_a_form_rig.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

constexpr int kVMin = 1503, kVMax = 1505, kHMin = 1508, kHMax = 1510;

struct RmqrRig : FamilyAFormRig {
  RmqrRig() : FamilyAFormRig(PageId::RMQRCode, "LM52") {
    auto& r = host.current.rMQR;
    r.availRead = r.availVVersion = r.availHVersion = 1;
    r.read = 1;
    r.vMinVersion = 1;
    r.vMaxVersion = 6;
    r.hMinVersion = 1;
    r.hMaxVersion = 6;
  }
  void Versions(int vMin, int vMax, int hMin, int hMax) {
    Type(kVMin, std::to_string(vMin));
    Type(kVMax, std::to_string(vMax));
    Type(kHMin, std::to_string(hMin));
    Type(kHMax, std::to_string(hMax));
  }
};

TEST(RmqrPage, OneHorizontalVersionLimitsTheVerticalOnes) {
  struct Case {
    int vMin, vMax, hMin, hMax;
    int refusal;  // 0: passes
  };
  const Case cases[] = {
      {3, 4, 1, 1, 0},
      {1, 6, 1, 1, 0},
      {1, 2, 1, 1, ids::a::kRmqrVerticalMaxTooLow},
      {5, 6, 1, 1, ids::a::kRmqrVerticalMinTooHigh},
      {1, 1, 1, 2, 0},
  };
  for (const Case& c : cases) {
    RmqrRig rig;
    rig.Open();
    rig.Versions(c.vMin, c.vMax, c.hMin, c.hMax);
    EXPECT_EQ(rig.page->ValidateSettings(), c.refusal == 0) << c.vMin << ".." << c.vMax;
    if (c.refusal) {
      ASSERT_EQ(rig.Boxes().size(), 1u);
      EXPECT_EQ(rig.Boxes()[0], c.refusal);
      // The versions stay as typed.
      EXPECT_EQ(rig.Text(kVMin), std::to_string(c.vMin));
      EXPECT_EQ(rig.Text(kVMax), std::to_string(c.vMax));
    } else {
      SETTINGS s = rig.Stored();
      EXPECT_EQ(s.rMQR.vMinVersion, c.vMin);
      EXPECT_EQ(s.rMQR.hMaxVersion, c.hMax);
    }
  }
}

// A box left refused or emptied takes 1 (minimum) or 6 (maximum), with the
// range message where it was refused: a value the page then takes.
TEST(RmqrPage, ARefusedOrEmptiedVersionTakesOneOrSixAndThePageIsThenLeft) {
  const struct {
    int box;
    const char* typed;
    const char* taken;
    bool message;
  } cases[] = {
      {kVMax, "7", "6", true},
      {kVMin, "0", "1", true},
      {kHMax, "", "6", false},
      {kHMin, "", "1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " \"" + c.typed + "\"");
    RmqrRig rig;
    rig.Open();
    rig.Type(c.box, c.typed);
    rig.Leave(c.box);
    EXPECT_EQ(rig.Text(c.box), c.taken);
    ASSERT_EQ(rig.host.messages.shown.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_NE(rig.host.messages.shown[0].text.find("1"), std::string::npos);
      EXPECT_NE(rig.host.messages.shown[0].text.find("6"), std::string::npos);
    }
    EXPECT_TRUE(rig.page->ValidateSettings());
  }
}

TEST(RmqrPage, LoadedVersionsOutOfRangeShowZeroSilentlyAndTheGroupsFollowTheKeys) {
  RmqrRig rig;
  rig.host.current.rMQR.vMinVersion = 0;
  rig.host.current.rMQR.vMaxVersion = 9;
  rig.host.current.rMQR.availHVersion = 0;
  rig.Open();
  EXPECT_EQ(rig.Text(kVMin), "0");
  EXPECT_EQ(rig.Text(kVMax), "0");
  EXPECT_TRUE(rig.Boxes().empty());
  EXPECT_TRUE(rig.Shown(kVMin));
  EXPECT_FALSE(rig.Shown(kHMin));
  EXPECT_FALSE(rig.Shown(1506));

  // Versions of groups the model hides never keep the user on the page.
  RmqrRig hidden;
  auto& r = hidden.host.current.rMQR;
  r.availVVersion = r.availHVersion = 0;
  r.vMinVersion = r.vMaxVersion = r.hMinVersion = r.hMaxVersion = 0;
  hidden.Open();
  EXPECT_TRUE(hidden.page->ValidateSettings());
  EXPECT_TRUE(hidden.Boxes().empty());
}

TEST(RmqrPage, TheReadingRadiosSetTheTreeIcon) {
  RmqrRig rig;
  rig.Open();
  rig.Click(1045);
  rig.Click(1046);
  ASSERT_GE(rig.host.icons.size(), 2u);
  EXPECT_EQ(rig.host.icons[rig.host.icons.size() - 2], (std::pair<int, int>{4, 0}));
  EXPECT_EQ(rig.host.icons.back(), (std::pair<int, int>{4, 1}));
}

}  // namespace
}  // namespace tarnel
