// Switching a symbology's reading on for the pages that use it: one service,
// each page's variant.
#include "settings/core/checks/code_reading_switch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings/core/vocab/symbology_list.h"

namespace tarnel {
namespace {

// A record whose model offers every switch and reads nothing.
SETTINGS Offering() {
  SETTINGS s;
  // Zeroes the whole record, so a switch that is not named below is neither offered nor on.
  std::memset(&s, 0, sizeof s);
  s.QrCode.availRead = s.QrCode.availReadMicro = 1;
  // This field is inverted: 0 means that QR is read. Without this line the zeroed record would
  // start with QR reading on.
  s.QrCode.readOff = 1;
  s.DataMatrix.availReadSquare = s.DataMatrix.availReadRect = 1;
  s.Aztec.availFullRead = s.Aztec.availCompactRead = s.Aztec.availRunesRead = 1;
  s.Upcean.availReadUpcean = s.Upcean.availReadUpce = s.Upcean.availReadEan8 = 1;
  s.Code39.availRead = 1;
  // The offer of Code 32 is held in two places, the head and the Code 39 group, and both are set
  // here.
  s.Head.availCode32 = s.Code39.availCode32 = 1;
  s.Standard.availRead = 1;
  s.Rss.availRssDetail14 = s.Rss.availRssDetailLimit = s.Rss.availRssDetailExp = 1;
  s.Rss.availRss14 = s.Rss.availRss14Stacked = 1;
  s.Composite.availRead = s.Composite.availReadRss = s.Composite.availReadUpcean = 1;
  s.Composite.availReadEan128 = 1;
  return s;
}

TEST(CodeReadingSwitch, MultiLineReadingSwitchesOneSymbologyAndSetsItsIcon) {
  const auto o = MultiLineReadingSwitch();
  SETTINGS s = Offering();
  // The result lists the code types whose icon is to be set; an empty list means there is none to
  // set.
  EXPECT_EQ(SwitchCodeReadingOn(s, kCode39, o), std::vector<int>{kCode39});
  EXPECT_EQ(s.Code39.read, 1);
  EXPECT_TRUE(SwitchCodeReadingOn(s, kCode39, o).empty());  // already on: no icon again
  // UPC-E has no icon of its own here: the list names kUpcaEan13, although only readUpce is
  // switched on.
  EXPECT_EQ(SwitchCodeReadingOn(s, kUpce, o), std::vector<int>{kUpcaEan13});
  EXPECT_EQ(s.Upcean.readUpce, 1);
  EXPECT_EQ(s.Upcean.readUpcaEan13, 0);
  EXPECT_TRUE(SwitchCodeReadingOn(s, kQr, o).empty());  // no two-dimensional lines
  EXPECT_EQ(s.QrCode.readOff, 1);
  // Off again, so that the Code 32 call has to switch on both the Code 39 reading and the
  // conversion.
  s.Code39.read = 0;
  EXPECT_EQ(SwitchCodeReadingOn(s, kCode32, o), std::vector<int>{kCode39});
  EXPECT_EQ(s.Code39.read, 1);
  EXPECT_EQ(s.Code39.toCode32, 1);
  // Starts from a fresh record and withdraws the offer, which shows that a switch that is not
  // offered stays off and yields no icon.
  SETTINGS noFlag = Offering();
  noFlag.Code39.availRead = 0;
  EXPECT_TRUE(SwitchCodeReadingOn(noFlag, kCode39, o).empty());
  EXPECT_EQ(noFlag.Code39.read, 0);
}

TEST(CodeReadingSwitch, MultipleCodeReadingSwitchesEachOffSwitchWithoutIcons) {
  const auto o = MultipleCodeReadingSwitch();
  SETTINGS s = Offering();
  EXPECT_TRUE(SwitchCodeReadingOn(s, kQr, o).empty());
  EXPECT_EQ(s.QrCode.readOff, 0);  // 0 is "read"
  EXPECT_EQ(s.QrCode.readMicro, 1);
  s.DataMatrix.readSquare = 1;
  SwitchCodeReadingOn(s, kDataMatrix, o);
  EXPECT_EQ(s.DataMatrix.readRect, 1);  // the off one goes on beside the on one
  SwitchCodeReadingOn(s, kAztec, o);
  EXPECT_EQ(s.Aztec.readFull + s.Aztec.readCompact, 2);
  // Runes are offered as well, but this variant leaves them off; the magic key variant switches
  // them on.
  EXPECT_EQ(s.Aztec.readRunes, 0);
  SwitchCodeReadingOn(s, kGs1DataBar, o);
  // The sum is 3 only if all three switches are on. This variant uses the single DataBar switches
  // and not the groups.
  EXPECT_EQ(s.Rss.dataBar + s.Rss.limited + s.Rss.expanded, 3);
  EXPECT_EQ(s.Rss.groupNonStacked, 0);
  for (int code : std::vector<int>{kCode32, kStf, kGs1Composite, kIsbt128, kOcr, kCodeTypeNone}) {
    // The copy is compared with the record byte by byte, so a change to any field fails the test,
    // not just one to the switch of that code.
    const SETTINGS before = s;
    SwitchCodeReadingOn(s, code, o);
    EXPECT_EQ(0, std::memcmp(&before, &s, sizeof s)) << code;
  }
}

TEST(CodeReadingSwitch, MagicKeySwitchesOnlyUnreadSymbologiesAndTakesUpcEanAsAFamily) {
  const auto o = MagicKeyReadingSwitch();
  SETTINGS s = Offering();
  // One of the two shapes is on, so Data Matrix counts as read and the other shape is not added.
  // The previous variant does add it.
  s.DataMatrix.readSquare = 1;
  EXPECT_TRUE(SwitchCodeReadingOn(s, kDataMatrix, o).empty());
  EXPECT_EQ(s.DataMatrix.readRect, 0);  // read already: untouched
  EXPECT_EQ(SwitchCodeReadingOn(s, kUpcaEan13, o), std::vector<int>{kUpcaEan13});
  EXPECT_EQ(s.Upcean.readUpcaEan13 + s.Upcean.readUpce + s.Upcean.readEan8, 3);
  EXPECT_EQ(SwitchCodeReadingOn(s, kUpcaEan13, o),
            std::vector<int>{kUpcaEan13});  // the icon in any case
  EXPECT_EQ(SwitchCodeReadingOn(s, kQr, o), std::vector<int>{kQr});
  EXPECT_EQ(s.QrCode.readOff, 0);
  // Micro QR is offered but stays off here, unlike in the other two variants that switch QR on.
  EXPECT_EQ(s.QrCode.readMicro, 0);
  EXPECT_EQ(SwitchCodeReadingOn(s, kAztec, o), std::vector<int>{kAztec});
  EXPECT_EQ(s.Aztec.readRunes, 1);
  EXPECT_EQ(SwitchCodeReadingOn(s, kGs1DataBar, o), std::vector<int>{kGs1DataBar});
  EXPECT_EQ(s.Rss.groupNonStacked + s.Rss.groupStacked, 2);  // no detail flag: the groups
  // Composite.read is still 0, so the composite counts as unread and the call goes ahead; only the
  // UPC/EAN part is passed over.
  s.Composite.upcEan = 1;
  EXPECT_EQ(SwitchCodeReadingOn(s, kGs1Composite, o), std::vector<int>{kGs1Composite});
  EXPECT_EQ(s.Composite.read, 1);
  EXPECT_EQ(s.Composite.dataBar + s.Composite.dataBarCcA + s.Composite.dataBarCcB, 3);
  EXPECT_EQ(s.Composite.upcEanCcA, 0);  // its first switch was on already
  EXPECT_EQ(s.Composite.gs1128 + s.Composite.gs1128CcC, 2);
}

TEST(CodeReadingSwitch, DataComparisonSwitchesEveryOfferedSwitchOfAnUnreadSymbology) {
  const auto o = DataComparisonReadingSwitch();
  SETTINGS s = Offering();
  EXPECT_EQ(SwitchCodeReadingOn(s, kQr, o), std::vector<int>{kQr});
  EXPECT_EQ(s.QrCode.readOff, 0);
  EXPECT_EQ(s.QrCode.readMicro, 1);
  // Only the EAN-8 switch goes on, but the icon is the shared one of kUpcaEan13. The magic key
  // test passes kUpcaEan13 itself and gets all three switches.
  EXPECT_EQ(SwitchCodeReadingOn(s, kEan8, o), std::vector<int>{kUpcaEan13});
  EXPECT_EQ(s.Upcean.readEan8, 1);
  EXPECT_EQ(s.Upcean.readUpcaEan13, 0);
  // Both icon and conversion belong to Code 39, so a request for Code 32 reports kCode39 and sets
  // toCode32.
  EXPECT_EQ(SwitchCodeReadingOn(s, kCode32, o), std::vector<int>{kCode39});
  EXPECT_EQ(s.Code39.toCode32, 1);
  EXPECT_EQ(SwitchCodeReadingOn(s, kGs1Composite, o), std::vector<int>{kGs1Composite});
  // A composite reading needs a complete component, as with the magic key.
  EXPECT_EQ(s.Composite.dataBar + s.Composite.dataBarCcA + s.Composite.dataBarCcB, 3);
  EXPECT_EQ(s.Composite.gs1128 + s.Composite.gs1128CcC, 2);
  // kAnyCode switches nothing on that has an icon, so the list is empty.
  EXPECT_TRUE(SwitchCodeReadingOn(s, kAnyCode, o).empty());
}

}  // namespace
}  // namespace tarnel
