// Family A's pages laid out by model: on every sample model each page fits
// its texts in English and Japanese without overlaps, and its groups stand
// where the model puts them relative to each other.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/pages/framework/flex_grid_ctrl.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/family_samples.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;
using testing::FamilySample;
using testing::FamilySamples;

struct FamilyALayoutsRig : FamilyAFormRig {
  FamilyALayoutsRig(PageId id, const FamilySample& sample)
      : FamilyAFormRig(id, sample.row.productName) {
    host.row = sample.row;
    host.current = host.defaults = sample.Settings();
  }
  FamilyALayoutsRig(PageId id, const std::string& series,
                    const std::function<void(SETTINGS&)>& keys)
      : FamilyAFormRig(id, series) {
    const FamilySample& any = FamilySamples('A').front();
    host.current = any.Settings();
    keys(host.current);
    host.defaults = host.current;
  }
  QRect At(int id) const { return page->Control(id)->geometry(); }
};

// Runs `check` on every family-A sample model's page, shown, in English and
// Japanese, after the layout checks.
void OverSamples(PageId id, const std::function<void(FamilyALayoutsRig&)>& check) {
  ASSERT_FALSE(FamilySamples('A').empty());
  for (const FamilySample& sample : FamilySamples('A')) {
    for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
      SCOPED_TRACE(sample.Name() +
                   (language == plat::Language::English ? " English" : " Japanese"));
      SetLanguage(language);
      FamilyALayoutsRig rig(id, sample);
      rig.host.english = language == plat::Language::English;
      rig.Open(sample.Settings().Head.interfaceType);
      rig.page->show();
      for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
        ADD_FAILURE() << problem;
      check(rig);
    }
  }
  SetLanguage(plat::Language::English);
}

// The shown frames of a column stand one right under the other from the
// page's top: no hole where a hidden group would be.
void ExpectStacked(const FamilyALayoutsRig& rig, std::vector<int> column) {
  int bottom = -1;
  for (int id : column) {
    if (!rig.Shown(id)) continue;
    const QRect r = rig.At(id);
    if (bottom < 0) {
      EXPECT_LE(r.top(), 8) << id << " leaves a hole at the top";
    } else {
      EXPECT_GT(r.top(), bottom) << id << " overlaps the group above";
      EXPECT_LE(r.top(), bottom + 12) << id << " leaves a hole above it";
    }
    bottom = r.bottom();
  }
}

// The buzzer page's columns, top to bottom.
const std::vector<std::vector<int>> kSignalColumns = {
    {1134, 1135, 1139, 1239, 1428}, {1136, 1138, 1295}, {1137, 1292, 1296}};

// Each sample's buzzer page closes up, and offers each tone once.
TEST(FamilyALayouts, SignalPageClosesUpAndNamesEachToneOnceOnEverySample) {
  OverSamples(PageId::Blv, [](FamilyALayoutsRig& rig) {
    for (const auto& column : kSignalColumns) ExpectStacked(rig, column);
    std::vector<std::string> tones;
    bool chosen = false;
    for (int id : {1065, 1066, 1069})
      if (rig.Shown(id)) {
        tones.push_back(rig.page->Button(id)->text().toStdString());
        chosen = chosen || rig.page->Button(id)->isChecked();
      }
    EXPECT_TRUE(tones.empty() || chosen) << "the stored tone is not offered";
    std::sort(tones.begin(), tones.end());
    EXPECT_EQ(std::adjacent_find(tones.begin(), tones.end()), tones.end())
        << "a tone offered twice";
  });
}

// A group the model adds takes the place of a group the model has not: the
// scan-complete and audio-volume groups the vibrator's, the audio choice the
// marker's; and the power-on group closes up when "Multiple beep" hides the
// beep time.
TEST(FamilyALayouts, SignalGroupsTakeThePlacesOfHiddenOnes) {
  auto all = [](SETTINGS& s) {
    BlvAvail& a = s.Blv;
    a.availBeeper = a.availVolume = a.availLedDisp = a.availMarker = a.availVibrator = 1;
    a.availFrequency = a.availFrequencym = a.availTime = a.availStartBl = 1;
    a.availPreOperation = 1;
  };
  FamilyALayoutsRig full(PageId::Blv, "RV41", all);
  full.Open();
  full.page->show();
  const QPoint vibrator = full.At(1137).topLeft(), marker = full.At(1138).topLeft();
  struct Case {
    const char* what;
    std::function<void(BlvAvail&)> keys;
    int moved;
    QPoint place;
  };
  const Case cases[] = {
      {"scan complete", [](BlvAvail& a) { a.availVibrator = 0, a.availPattern = 1; }, 1292,
       vibrator},
      {"audio volume", [](BlvAvail& a) { a.availVibrator = 0, a.availSoundVolume = 1; }, 1296,
       vibrator},
      {"audio choice", [](BlvAvail& a) { a.availMarker = 0, a.availSoundPattern = 1; }, 1295,
       marker},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FamilyALayoutsRig rig(PageId::Blv, "RV41", [&](SETTINGS& s) {
      all(s);
      c.keys(s.Blv);
    });
    rig.Open();
    rig.page->show();
    EXPECT_EQ(rig.At(c.moved).topLeft(), c.place);
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << problem;
  }
  FamilyALayoutsRig rig(PageId::Blv, "RV41", [&](SETTINGS& s) {
    all(s);
    s.Blv.availPattern = s.Blv.availSoundPattern = s.Blv.availSoundVolume = 1;
  });
  rig.Open();
  rig.page->show();
  for (const auto& column : kSignalColumns) ExpectStacked(rig, column);
  rig.Click(1294);  // "Multiple beep"
  EXPECT_FALSE(rig.Shown(1239));
  for (const auto& column : kSignalColumns) ExpectStacked(rig, column);
  for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
    ADD_FAILURE() << problem;
}

// The code mark grid of each sample: its columns fit inside it beside the
// scroll bar, the code column the wider, and the notes stand below it.
TEST(FamilyALayouts, CodeMarkGridFitsItsColumnsOnEverySample) {
  constexpr int kGrid = 1191, kNote = 1148, kBccNote = 1147;
  OverSamples(PageId::Markdig, [](FamilyALayoutsRig& rig) {
    auto* grid = qobject_cast<CFlexGridCtrl*>(rig.page->Control(kGrid));
    ASSERT_NE(grid, nullptr);
    const int bar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_LE(grid->ColWidthPixels(0) + grid->ColWidthPixels(1) + bar, grid->width());
    EXPECT_GT(grid->ColWidthPixels(0), grid->ColWidthPixels(1));
    for (int note : {kNote, kBccNote})
      if (rig.Shown(note)) {
        EXPECT_GT(rig.At(note).top(), rig.At(kGrid).bottom()) << note;
      }
  });
}

// The grid by model group: the long lists the tallest grid, WP43's short
// list a short one, HN and the others the page's own; the ID column wider
// where the marks are longer.
TEST(FamilyALayouts, CodeMarkGridSizeFollowsTheModelGroup) {
  constexpr int kGrid = 1191;
  struct Measure {
    int height, idColumn;
  };
  auto measure = [](const char* series) {
    FamilyALayoutsRig rig(PageId::Markdig, series, [](SETTINGS&) {});
    rig.Open();
    rig.page->show();
    auto* grid = qobject_cast<CFlexGridCtrl*>(rig.page->Control(kGrid));
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << series << ": " << problem;
    return Measure{rig.At(kGrid).height(), grid->ColWidthPixels(1)};
  };
  const Measure rv4 = measure("RV41"), wp43 = measure("WP43"), lm41 = measure("LM41"),
                hn = measure("HN57"), other = measure("XX10");
  EXPECT_GT(rv4.height, lm41.height);
  EXPECT_GT(lm41.height, other.height);
  EXPECT_GT(other.height, wp43.height);
  EXPECT_EQ(hn.height, other.height);
  EXPECT_GE(rv4.idColumn, wp43.idColumn);  // the RV4 lists with more rows: a narrower code column
  EXPECT_GT(lm41.idColumn, rv4.idColumn);
  EXPECT_GT(hn.idColumn, lm41.idColumn);
}

// The serial page's wired forms on each sample: the CTS and ACK/NAK groups
// inside the handshake frame, each time-out frame inside its group, and the
// groups under the handshake frame below it.
TEST(FamilyALayouts, SerialHandshakeFrameHoldsItsGroupsOnEverySample) {
  constexpr int kHandshake = 1155;
  int wired = 0;
  OverSamples(PageId::Serial, [&](FamilyALayoutsRig& rig) {
    if (!rig.Shown(kHandshake)) return;  // the Bluetooth form has none
    ++wired;
    const QRect handshake = rig.At(kHandshake);
    for (auto [group, timeOut] : {std::pair{1169, 1494}, std::pair{1170, 1495}}) {
      if (!rig.Shown(group)) continue;
      EXPECT_TRUE(handshake.contains(rig.At(group))) << group;
      if (rig.Shown(timeOut)) {
        EXPECT_TRUE(rig.At(group).contains(rig.At(timeOut))) << timeOut;
      }
    }
    for (int below : {1172, 1119, 1120})
      if (rig.Shown(below)) {
        EXPECT_GT(rig.At(below).top(), handshake.bottom()) << below;
      }
  });
  EXPECT_GT(wired, 0);
}

// The handshake and time-out frames by series, on either wired link: tall on
// the series with tall frames, short on WP43, between on any other; the RTS
// group and the USB-COM options stand right under the handshake frame.
TEST(FamilyALayouts, SerialFramesFollowTheSeries) {
  constexpr int kHandshake = 1155, kCtsTimeOut = 1494, kAckNakTimeOut = 1495;
  struct Measure {
    int handshake = 0, timeOut = 0, below = 0;
  };
  auto measure = [](const char* series, int link) {
    SCOPED_TRACE(std::string(series) + (link == 0 ? " USB-COM" : " RS-232C"));
    FamilyALayoutsRig rig(PageId::Serial, series, [](SETTINGS& s) {
      s.Serial.availRts = s.Serial.availReconnect = 1;
      s.Serial.availCtsTime = s.Serial.availAcknakRectime = s.Serial.availAcknak = 1;
    });
    rig.host.serviceOptions = true;  // shows the USB-COM options
    rig.Open(link);
    rig.page->show();
    for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
      ADD_FAILURE() << problem;
    const int below = link == 0 ? 1119 : 1172;
    EXPECT_TRUE(rig.Shown(below));
    const QRect handshake = rig.At(kHandshake);
    EXPECT_GT(rig.At(below).top(), handshake.bottom());
    EXPECT_LE(rig.At(below).top(), handshake.bottom() + 12) << "a hole under the handshake frame";
    EXPECT_EQ(rig.At(kCtsTimeOut).height(), rig.At(kAckNakTimeOut).height());
    return Measure{handshake.height(), rig.At(kCtsTimeOut).height(), rig.At(below).top()};
  };
  for (int link : {0, 1}) {
    const Measure other = measure("XX10", link), wp43 = measure("WP43", link);
    for (const char* tall : {"RV41", "LM52", "FJ-78", "WP52", "ZE41", "HN57"}) {
      const Measure t = measure(tall, link);
      SCOPED_TRACE(tall);
      EXPECT_GT(t.handshake, other.handshake);
      EXPECT_GT(other.handshake, wp43.handshake);
      EXPECT_GT(t.timeOut, other.timeOut);
      EXPECT_GT(other.timeOut, wp43.timeOut);
      // The tall time-out frame about twice the short one.
      EXPECT_GE(t.timeOut * 10, wp43.timeOut * 18);
      EXPECT_GT(t.below, other.below);
      EXPECT_GT(other.below, wp43.below);
    }
  }
}

// The QR Code page's top groups, top to bottom in the left column: QR
// reading, the edit modes for split codes, soiled codes; with both switches
// shown the edit modes keep their row across the page under them.
constexpr int kQrRead = 1426, kQrSoiled = 1238, kQrEdit = 1210, kQrVersions = 1213, kQrMicro = 1216;

void ExpectQrTopGroups(const FamilyALayoutsRig& rig) {
  const bool both = rig.Shown(kQrRead) && rig.Shown(kQrSoiled);
  ExpectStacked(rig, both ? std::vector<int>{kQrRead, kQrSoiled, kQrEdit}
                          : std::vector<int>{kQrRead, kQrEdit, kQrSoiled});
  const int versionsLeft = rig.At(kQrVersions).left();
  for (int id : {kQrRead, kQrSoiled, kQrEdit}) {
    if (!rig.Shown(id)) continue;
    if (id == kQrEdit && both)
      EXPECT_GT(rig.At(id).right(), versionsLeft) << "the edit modes keep their row";
    else
      EXPECT_LT(rig.At(id).right(), versionsLeft) << id << " leaves the left column";
    EXPECT_LT(rig.At(id).bottom(), rig.At(kQrMicro).top()) << id << " reaches Micro QR";
  }
}

// Every sample outside WP43 starts its QR Code page's left column with its
// first shown group.
TEST(FamilyALayouts, QrTopGroupsLeaveNoHoleOnEverySample) {
  OverSamples(PageId::QrCode, [](FamilyALayoutsRig& rig) {
    if (rig.host.row.productName.starts_with("WP43")) return;  // its own arrangement
    ExpectQrTopGroups(rig);
  });
}

// The top groups by the QR reading switch, the soiled-code key and the
// hidden options, in both languages.
TEST(FamilyALayouts, QrEditModesTakeTheirPlaceByTheSwitches) {
  struct Case {
    const char* what;
    uint8_t spqr, soiled;
    bool hiddenOptions;
  };
  const Case cases[] = {
      {"neither", 0, 0, false},     {"QR reading switch", 1, 0, false},
      {"soiled codes", 0, 1, true}, {"soiled codes kept hidden", 0, 1, false},
      {"both", 1, 1, true},
  };
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    SetLanguage(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) +
                   (language == plat::Language::English ? " English" : " Japanese"));
      FamilyALayoutsRig rig(PageId::QrCode, "RV41", [&](SETTINGS& s) {
        s.QrCode.availRead = s.QrCode.availReadMicro = 1;
        s.QrCode.availEditmode1 = s.QrCode.availEditmode2 = s.QrCode.availEditmode3 = 1;
        s.QrCode.availSpqr = c.spqr;
        s.QrCode.availDcdqrSlaena = c.soiled;
      });
      rig.host.english = language == plat::Language::English;
      rig.host.serviceOptions = c.hiddenOptions;
      rig.Open();
      rig.page->show();
      EXPECT_EQ(rig.Shown(kQrRead), c.spqr == 1);
      EXPECT_EQ(rig.Shown(kQrSoiled), c.soiled == 1 && c.hiddenOptions);
      ASSERT_TRUE(rig.Shown(kQrEdit));
      for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
        ADD_FAILURE() << problem;
      ExpectQrTopGroups(rig);
      // The modes one under the other in the column, side by side in the row.
      const QRect first = rig.At(1211), last = rig.At(1047);
      if (rig.At(kQrEdit).right() < rig.At(kQrVersions).left())
        EXPECT_GT(last.top(), first.bottom());
      else
        EXPECT_EQ(last.top(), first.top());
    }
  }
  SetLanguage(plat::Language::English);
}

}  // namespace
}  // namespace tarnel
