// Family A's filter, pre-processing and DPM filter pages.
#include <gtest/gtest.h>

#include "settings/core/strings/family_a_page_ids.h"
#include "tests/settings/pages/family_a_page_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

// Follows image filter settings from the stored record into lists and back, on three pages. A test
// fills host.current, opens the page, works its lists and buttons, then reads which controls show
// and what Stored() returns. The two arrays run in parallel: the same index gives a stage's group
// and its kind list. Where a page writes to host.current before the store, the test reads that
// record directly.
constexpr int kStageGroups[] = {1299, 1300, 1301, 1302, 1303};
constexpr int kStageKinds[] = {1002, 1008, 1010, 1012, 1014};

std::vector<bool> StagesShown(FamilyAPageRig& rig) {
  std::vector<bool> out;
  for (int id : kStageGroups) out.push_back(rig.Shown(id));
  return out;
}

TEST(FamilyAFilterPage, StagesShowWhileNoEarlierStageIsNoneAndAllFiveAreStored) {
  FamilyAPageRig rig;
  FilterValues& f = rig.host.current.Filter;
  f.processing = 1;
  const int kinds[] = {1, 0, 2, 3, 1};  // Dilation, None, Erosion, ...
  for (int i = 0; i < kFilterStages; ++i) {
    f.stageType[i] = kinds[i];
    // The sizes run 6, 5, 4, 3, 2, all different, so a size stored under the wrong stage would
    // show up.
    f.stageSize[i] = 6 - i;
  }
  rig.Open(PageId::Filter);
  // Stage 2 is None yet still shows, since only the stages before it count; stages 3 to 5 are
  // hidden although they hold kinds 2, 3 and 1.
  EXPECT_EQ(StagesShown(rig), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(rig.Items(1002),
            (std::vector<std::string>{"None", "Dilation", "Erosion", "Moving average"}));
  SETTINGS s = rig.Stored();
  for (int i = 0; i < kFilterStages; ++i) {
    EXPECT_EQ(s.Filter.stageType[i], kinds[i]) << i;
    EXPECT_EQ(s.Filter.stageSize[i], 6 - i) << i;
  }

  rig.Choose(kStageKinds[1], 2);  // stage 2 no longer None: 3 shows, and 4 and 5 behind it
  EXPECT_EQ(StagesShown(rig), (std::vector<bool>{true, true, true, true, true}));
  rig.Choose(kStageKinds[0], 0);
  EXPECT_EQ(StagesShown(rig), (std::vector<bool>{true, false, false, false, false}));
  rig.Click(1045);
  EXPECT_EQ(StagesShown(rig), (std::vector<bool>(5, false)));
  EXPECT_EQ(rig.Stored().Filter.processing, 0);
}

struct PreProcessCase {
  uint8_t read, imgproc2, avefilt;
  std::vector<std::string> kinds, sizes;
};

TEST(FamilyAImageProcessPage, ModelKeysBuildTheKindAndSizeLists) {
  const std::vector<std::string> kFilters = {"Filter1", "Filter2", "Filter3"};
  const std::vector<std::string> kSquares = {"3x3", "5x5", "7x7"};
  const PreProcessCase cases[] = {
      {1, 1, 1, {"Moving average", "Erosion", "Dilation"}, kFilters},
      {1, 1, 0, {"Moving average", "Erosion", "Dilation"}, kSquares},
      {0, 1, 1, {"Moving average"}, kFilters},
      {0, 1, 0, {}, kSquares},
  };
  // availRead brings all three kinds, while availImgproc2 without it brings the moving average if
  // availAvefilt is also set. availAvefilt decides the size names as well, and the sizes are
  // filled even when no kind is listed.
  for (const PreProcessCase& c : cases) {
    FamilyAPageRig rig;
    rig.host.current.ImageProcess.availRead = c.read;
    rig.host.current.ImageProcess.availImgproc2 = c.imgproc2;
    rig.host.current.ImageProcess.availAvefilt = c.avefilt;
    rig.Open(PageId::ImageProcess);
    // A uint8_t would print as a character, so the keys are cast to int for the failure message.
    EXPECT_EQ(rig.Items(1002), c.kinds) << int(c.read) << int(c.imgproc2) << int(c.avefilt);
    EXPECT_EQ(rig.Items(1003), c.sizes) << int(c.read) << int(c.imgproc2) << int(c.avefilt);
    EXPECT_EQ(rig.Enabled(1046), c.read || c.imgproc2);
  }
}

TEST(FamilyAImageProcessPage, UseEndsMagicKeySwitchingAndNeverStoresMinusOne) {
  struct Case {
    int select;
    int magicMode, kind, size;  // stored kind and size expected
    bool listsShown;
  };
  for (const Case& c : {Case{1, 8, 1, 2, true}, Case{0, 8, 0, 0, false}}) {
    FamilyAPageRig rig;
    SETTINGS& s = rig.host.current;
    s.ImageProcess.availRead = 1;
    s.ImageProcess.select = c.select;
    s.Magickey.mode = 8;
    s.PreProcess = {0, 2, 1};  // not used; size 2, kind 1
    rig.Open(PageId::ImageProcess);
    EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', ids::a::kPreProcessOffNote)));
    EXPECT_FALSE(rig.Shown(1002));
    SETTINGS unused = rig.Stored();
    EXPECT_EQ(unused.Magickey.mode, 8);  // "Do not use" keeps everything
    EXPECT_EQ(unused.PreProcess.filterType, 1);

    // Choosing use resets magic key mode 8 to 0. With select 1 the loaded kind 1 and size 2 are
    // stored; with select 0 the lists stay hidden and 0 is stored for both.
    rig.Click(1046);
    EXPECT_EQ(rig.Shown(1002), c.listsShown) << c.select;
    EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', ids::a::kPreProcessUseNote)));
    SETTINGS used = rig.Stored();
    EXPECT_EQ(used.PreProcess.use, 1);
    EXPECT_EQ(used.Magickey.mode, 0);
    EXPECT_EQ(used.PreProcess.filterType, c.kind) << c.select;
    EXPECT_EQ(used.PreProcess.size, c.size) << c.select;
  }
  // A stored kind the model does not list leaves the list empty: 0 is stored.
  FamilyAPageRig rig;
  rig.host.current.ImageProcess.availRead = 1;
  rig.host.current.ImageProcess.select = 1;
  rig.host.current.PreProcess = {1, 9, 9};
  rig.Open(PageId::ImageProcess);
  EXPECT_EQ(rig.List(1002)->currentIndex(), -1);
  EXPECT_EQ(rig.Stored().PreProcess.filterType, 0);
  EXPECT_EQ(rig.Stored().PreProcess.size, 0);
}

TEST(FamilyADpmFilterPage, AutomaticIsTypeSevenWrittenAtOnceAndFixedStartsAtNone) {
  FamilyAPageRig rig;
  rig.host.current.DpmFilter = {7, 5};
  rig.Open(PageId::DpmFilter);
  EXPECT_TRUE(rig.Checked(1045));
  EXPECT_FALSE(rig.Shown(1002));
  EXPECT_FALSE(rig.Shown(1299));
  EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', ids::a::kPreProcessOffNote)));

  // Type 7 stands for automatic rather than a filter kind, so fixed begins at None. The list
  // positions chosen next are what gets stored: 3 as the type and 6 as the size.
  rig.Click(1046);
  EXPECT_TRUE(rig.Shown(1002));
  EXPECT_EQ(rig.List(1002)->currentText().toStdString(), "None");
  rig.Choose(1002, 3);
  rig.Choose(1003, 6);
  SETTINGS fixed = rig.Stored();
  EXPECT_EQ(fixed.DpmFilter.type, 3);
  EXPECT_EQ(fixed.DpmFilter.size, 6);
  EXPECT_EQ(rig.host.current.DpmFilter.type, 7);  // "Fixed" waits for the page's store

  rig.Click(1045);
  EXPECT_EQ(rig.host.current.DpmFilter.type, 7);
  // The record was loaded with size 5, so the 6 here shows that the click on automatic wrote the
  // size chosen in the list along with type 7.
  EXPECT_EQ(rig.host.current.DpmFilter.size, 6);

  rig.host.current.DpmFilter = {2, 4};
  // The record was changed directly, so the page has to load it again; type 2 then selects fixed
  // and Erosion, and size 4 shows as 13x13.
  rig.Load();
  EXPECT_TRUE(rig.Checked(1046));
  EXPECT_EQ(rig.List(1002)->currentText().toStdString(), "Erosion");
  EXPECT_EQ(rig.List(1003)->currentText().toStdString(), "13x13");
  EXPECT_EQ(rig.Note(), FamilyAPageRig::Plain(FixtureText('A', ids::a::kPreProcessUseNote)));
}

}  // namespace
}  // namespace tarnel
