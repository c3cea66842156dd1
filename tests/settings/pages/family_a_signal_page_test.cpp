// Family A's form of the buzzer, LED and vibrator page.
#include <gtest/gtest.h>

#include <QGroupBox>

#include "settings/pages/family_a/family_a_page_classes.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/operation/signal_page_hooks.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/family_a_page_rig.h"

namespace tarnel {
namespace {

using testing::FamilyAPageRig;

// Make builds the Blv page from family A's page table and page classes, then sets its texts, loads
// rig.host.current and applies the model's availability keys, in that order. Each test therefore
// changes the rig's host first and calls Make afterwards. The finished page goes into rig.page,
// and the checks find its controls by number, looking at what is shown, captioned, checked or
// stored.
std::unique_ptr<FramePage> Make(FamilyAPageRig& rig) {
  std::unique_ptr<FramePage> page(
      CreatePage(*FamilyAPages().Find(PageId::Blv), rig.host, nullptr, FamilyAPageClasses()));
  page->SetTexts(0);
  page->LoadSettings(rig.host.current);
  page->EnableByModel(&rig.host.current);
  return page;
}

TEST(FamilyASignalPage, CaptionsFollowTheModelGroup) {
  struct Case {
    const char* series;
    std::string ledGroup;
    std::vector<std::string> tones;
  };
  const Case cases[] = {
      {"WP43", "Reading confirmation LED", {"Low beeping tone", "High beeping tone"}},
      {"WP52",
       "Indicator LED control",
       {"High beeping tone", "Middle beeping tone", "Low beeping tone"}},
  };
  for (const Case& c : cases) {
    FamilyAPageRig rig;
    rig.host.row.productName = c.series;
    BlvAvail& a = rig.host.current.Blv;
    a.availLedDisp = a.availFrequency = 1;
    a.availFrequencym = std::string(c.series) == "WP52";
    rig.page = Make(rig);
    EXPECT_EQ(qobject_cast<QGroupBox*>(rig.page->Control(1136))->title().toStdString(), c.ledGroup);
    std::vector<std::string> tones;
    // Hidden radios are skipped and the rest are read in id order, so the comparison covers both
    // which tones are offered and what each caption says. The first one shown reads "Low beeping
    // tone" on WP43 but "High beeping tone" on WP52.
    for (int id : {1065, 1066, 1069})
      if (rig.Shown(id)) tones.push_back(rig.Caption(id));
    EXPECT_EQ(tones, c.tones) << c.series;
  }
}

TEST(FamilyASignalPage, BeepTimeValuesAndTheAudioVolumeDialog) {
  const char* times[] = {"Medium", "Short", "Long"};
  for (int v = 0; v < 3; ++v) {
    FamilyAPageRig rig;
    rig.host.current.Blv.availTime = 1;
    rig.host.current.Blv.beepTime = v;
    rig.page = Make(rig);
    // The stored beepTime indexes the captions: 0 goes with "Medium", 1 with "Short" and 2 with
    // "Long".
    for (int id : {1067, 1068, 1022})
      if (rig.Checked(id)) {
        EXPECT_EQ(rig.Caption(id), times[v]);
      }
  }
  FamilyAPageRig rig;
  rig.host.current.Blv.availSoundPattern = rig.host.current.Blv.availSoundVolume = 1;
  rig.host.current.Blv.audioData = 3;
  rig.page = Make(rig);
  EXPECT_NE(dynamic_cast<CFrameBlv*>(rig.page.get()), nullptr);
  // A null result means the page has no such control at all, which is stricter than the control
  // being hidden.
  for (int gone : {1554, 1070, 1313, 1299, 1311}) EXPECT_EQ(rig.page->Control(gone), nullptr);
  EXPECT_TRUE(rig.Checked(1298));
  EXPECT_EQ(rig.List(1002)->currentIndex(), 2);
  EXPECT_EQ(rig.Stored().Blv.audioData, 3);
}

// The audio volumes need only the sound-volume key, not the audio choice.
TEST(FamilyASignalPage, AudioVolumeFollowsItsOwnKey) {
  struct Case {
    uint8_t soundPattern, soundVolume;
  };
  // All four combinations are tried: {0, 1} must show 1296 and 1026 while 1295 stays hidden, and
  // {1, 0} must do the reverse.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{1, 0}, Case{0, 0}}) {
    FamilyAPageRig rig;
    rig.host.current.Blv.availSoundPattern = c.soundPattern;
    rig.host.current.Blv.availSoundVolume = c.soundVolume;
    rig.page = Make(rig);
    for (int id : {1296, 1026})
      EXPECT_EQ(rig.Shown(id), c.soundVolume == 1)
          << id << ": sound pattern " << int(c.soundPattern) << ", volume " << int(c.soundVolume);
    EXPECT_EQ(rig.Shown(1295), c.soundPattern == 1);
  }
}

}  // namespace
}  // namespace tarnel
