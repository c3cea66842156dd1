#include <gtest/gtest.h>

#include <cstring>

#include "settings/pages/family_d/family_d_pages.h"

namespace tarnel {
namespace {

// The icon a page's declaration gives for a record.
std::optional<bool> PageIconOn(const SETTINGS& s, int page) {
  const PageDeclaration* declaration = FamilyDPages().Find(FamilyDPages().IdAt(page));
  return declaration ? declaration->icon.IsOn(s) : std::nullopt;
}

SETTINGS IconsZero() {
  SETTINGS s;
  std::memset(&s, 0, sizeof s);
  return s;
}

TEST(PageIcons, ReadingsDecideTheSymbologyIcons) {
  SETTINGS s = IconsZero();
  EXPECT_EQ(PageIconOn(s, 5), true);  // QR Code: 0 means read
  s.QrCode.readOff = 1;
  EXPECT_EQ(PageIconOn(s, 5), false);
  EXPECT_EQ(PageIconOn(s, 10), false);
  s.MaxiCode.read = 1;
  EXPECT_EQ(PageIconOn(s, 10), true);
  s.Aztec.readRunes = 1;
  EXPECT_EQ(PageIconOn(s, 11), true);
  // GS1 DataBar: five readings with the detailed settings, else two.
  s.Rss.expandedStacked = 1;
  EXPECT_EQ(PageIconOn(s, 22), false);
  s.Rss.availRssDetail = 1;
  EXPECT_EQ(PageIconOn(s, 22), true);
  EXPECT_EQ(PageIconOn(s, 50), std::nullopt);
}

TEST(PageIcons, InterfaceItemsFollowTheInterfaceKindAndTheCradle) {
  SETTINGS s = IconsZero();
  s.Bluetooth.profile = 1;  // keyboard
  s.Head.availKey = 1;
  EXPECT_EQ(PageIconOn(s, 1), false);
  EXPECT_EQ(PageIconOn(s, 2), true);
  EXPECT_EQ(PageIconOn(s, 3), true);  // sub-mode clear, keyboard
  s.Head.attachedCradle = 1;
  EXPECT_EQ(PageIconOn(s, 2), false);  // needs the charger's USB side
  s.Head.viaCradle = 1;
  EXPECT_EQ(PageIconOn(s, 2), true);
  EXPECT_EQ(PageIconOn(s, 3), false);
  s.UoSerial.hostInterface = 3;
  EXPECT_EQ(PageIconOn(s, 72), true);
  EXPECT_EQ(PageIconOn(s, 70), false);
}

}  // namespace
}  // namespace tarnel
