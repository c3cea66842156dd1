/*
 * Drives single settings pages through a fake host and compares what they show, refuse and store.
 * Each page is built from its entry in the page table and finds its controls by number. The host
 * holds a current record, whose avail keys tell EnableByModel what to grey or hide and whose
 * values LoadSettings shows, and a defaults record that supplies replacement values. Tests then
 * click, type or send a focus-out event, and read the boxes, the recorded messages or the record
 * filled by StoreSettings. The host must outlive the page, so it is declared first.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <set>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// isHidden() tells what the page itself hid. isVisible() would also be false for each control of a
// page that hasn't been shown.
bool Shown(const FramePage& page, int id) { return !page.Control(id)->isHidden(); }

TEST(PreProcessPage, FilterControlsFollowTheUseRadioAndNotUsingStoresZeroFilters) {
  FakePageHost host;
  host.current.PreProcess.availMode = 1;
  host.current.PreProcess.availAvefilt = 1;
  FramePage page(*FamilyDPages().Find(PageId::PreProcess), host);
  page.SetTexts(0);
  page.EnableByModel(&host.current);
  host.current.PreProcess.use = 0;
  host.current.PreProcess.filterType = 0;
  // A size that must survive while its controls are hidden: it is stored as 2 once the filter is
  // used, and as 0 after the filter is switched off again.
  host.current.PreProcess.size = 2;
  page.LoadSettings(host.current);
  for (int id : {1299, 1277, 1002, 1278, 1003}) EXPECT_FALSE(Shown(page, id)) << id;
  EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11260));

  page.Button(1431)->click();
  for (int id : {1299, 1277, 1002, 1278, 1003}) EXPECT_TRUE(Shown(page, id)) << id;
  EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11259));
  SETTINGS stored = host.current;
  // Stores into a copy, so the host's record keeps its first values.
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.PreProcess.use, 1);
  EXPECT_EQ(stored.PreProcess.size, 2);

  page.Button(1430)->click();
  EXPECT_FALSE(Shown(page, 1003));
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.PreProcess.use, 0);
  EXPECT_EQ(stored.PreProcess.filterType, 0);
  EXPECT_EQ(stored.PreProcess.size, 0);
}

// Two sample models that differ in the page's model keys.
TEST(PreProcessPage, ModelKeysGreyTheUseGroupAndListTheFilterKind) {
  struct Case {
    uint8_t mode, avefilt;
    bool useEnabled;
    int kinds;
  };
  // The filter kind is listed only for a model that has it, so the list holds one entry or none.
  // The size list keeps its three entries either way.
  for (const Case& c : {Case{1, 1, true, 1}, Case{0, 0, false, 0}}) {
    FakePageHost host;
    host.current.PreProcess.availMode = c.mode;
    host.current.PreProcess.availAvefilt = c.avefilt;
    FramePage page(*FamilyDPages().Find(PageId::PreProcess), host);
    page.SetTexts(0);
    page.LoadSettings(host.current);
    page.EnableByModel(&host.current);
    for (int id : {1429, 1430, 1431})
      EXPECT_EQ(page.Control(id)->isEnabled(), c.useEnabled) << id << " mode " << int(c.mode);
    EXPECT_EQ(static_cast<QComboBox*>(page.Control(1002))->count(), c.kinds);
    EXPECT_EQ(static_cast<QComboBox*>(page.Control(1003))->count(), 3);
  }
}

// The response level is shared with other pages: each load reads the record
// afresh and the page's store writes what it shows.
TEST(CodeLevelPage, LoadsTheSharedLevelFreshAndStoresItsChoice) {
  FakePageHost host;
  FramePage page(*FamilyDPages().Find(PageId::CodeLv), host);
  // Buttons 1011, 1012 and 1013 stand for levels 0, 1 and 2.
  host.current.Triger.sensitivity = 0;
  page.LoadSettings(host.current);
  EXPECT_TRUE(page.Button(1011)->isChecked());
  host.current.Triger.sensitivity = 2;  // stored by another page meanwhile
  page.LoadSettings(host.current);
  EXPECT_TRUE(page.Button(1013)->isChecked());
  page.Button(1012)->click();
  page.StoreSettings(&host.current);
  EXPECT_EQ(host.current.Triger.sensitivity, 1);
}

TEST(AutoSenseLevelPage, EntriesOutsideTheRangeAreRefusedInOrder) {
  struct Case {
    int id;
    const char* text;
    bool ok;
  };
  // 255 and 0 are the inclusive ends of the range. An empty box is refused with a message here,
  // unlike on the pages that fill it in silently.
  for (const Case& c : {Case{1015, "255", true}, Case{1015, "256", false}, Case{1016, "1a", false},
                        Case{1017, "", false}, Case{1017, "0", true}}) {
    FakePageHost host;
    host.defaults.AutoSenseLevel = {7, 8, 9, 0};
    // The other boxes hold valid values, so a refusal gives exactly one message, about the box
    // under test.
    host.current.AutoSenseLevel = {1, 2, 3, 1};
    FramePage page(*FamilyDPages().Find(PageId::AutoSenseLevel), host);
    page.LoadSettings(host.current);
    page.Box(c.id)->setText(c.text);
    EXPECT_EQ(page.ValidateSettings(), c.ok) << c.id << " " << c.text;
    if (c.ok) {
      EXPECT_TRUE(host.messages.shown.empty());
      continue;
    }
    ASSERT_EQ(host.messages.shown.size(), 1u) << c.text;
    EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 0 to 255");
    // The refused box takes its own default: 7, 8 or 9 for boxes 1015, 1016 and 1017. These differ
    // from the loaded 1, 2 and 3, so a reload of the current value would be noticed.
    const int fallback = c.id == 1015 ? 7 : c.id == 1016 ? 8 : 9;
    EXPECT_EQ(page.Box(c.id)->text().toStdString(), std::to_string(fallback));
  }
}

TEST(TouchAndGoPage, LoadClearsTheNoteAndStoresTheMode) {
  FakePageHost host;
  FramePage page(*FamilyDPages().Find(PageId::TchAndGo), host);
  // Puts in a leftover note that the load has to remove.
  page.NoteBox()->setPlainText("old");
  host.current.TchAndGo.highSpeed = 1;
  page.LoadSettings(host.current);
  EXPECT_TRUE(page.NoteBox()->toPlainText().isEmpty());
  EXPECT_TRUE(page.Button(1048)->isChecked());
  page.Button(1047)->click();
  page.StoreSettings(&host.current);
  EXPECT_EQ(host.current.TchAndGo.highSpeed, 0);
}

TEST(DoubleReadPage, TickingShowsZeroInTheGreyedBoxAndClearingBringsTheDefaultBack) {
  struct Case {
    uint8_t timeKey;
    bool boxEnabledWhenClear;
  };
  // The second case has no time key: clearing the check box brings the default text back but must
  // not enable a box that the model greys.
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    FakePageHost host;
    host.current.Read2prevent.availTime = c.timeKey;
    host.current.Read2prevent.availRead2enabled = 1;
    host.defaults.Read2prevent.period = 5;
    // Differs from the default of 5, so that the two sources can be told apart after the box is
    // cleared.
    host.current.Read2prevent.period = 12;
    FramePage page(*FamilyDPages().Find(PageId::Read2prevent), host);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
    EXPECT_EQ(page.Box(1015)->isEnabled(), c.boxEnabledWhenClear);

    page.Button(1014)->click();
    EXPECT_EQ(page.Box(1015)->text(), "0");
    EXPECT_FALSE(page.Box(1015)->isEnabled());
    EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11082));
    // 0 lies outside the period's range of 1 to 99, but it passes while the tick holds the box
    // greyed.
    EXPECT_TRUE(page.ValidateSettings());
    EXPECT_TRUE(host.messages.shown.empty());
    SETTINGS stored = host.current;
    page.StoreSettings(&stored);
    EXPECT_EQ(stored.Read2prevent.period, 0);
    EXPECT_EQ(stored.Read2prevent.doubleReadEnabled, 1);

    page.Button(1014)->click();
    EXPECT_EQ(page.Box(1015)->text(), "5");  // the default, not the 12 shown before
    EXPECT_EQ(page.Box(1015)->isEnabled(), c.boxEnabledWhenClear);
    EXPECT_TRUE(page.NoteBox()->toPlainText().isEmpty());
  }
}

TEST(DoubleReadPage, ModelKeysGreyThePeriodAndHideTheCheckBox) {
  struct Case {
    uint8_t timeKey, enabledKey;
  };
  // A missing time key greys the period but leaves it in place, while a missing check-box key
  // hides the check box altogether.
  for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
    FakePageHost host;
    host.current.Read2prevent.availTime = c.timeKey;
    host.current.Read2prevent.availRead2enabled = c.enabledKey;
    FramePage page(*FamilyDPages().Find(PageId::Read2prevent), host);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
    EXPECT_EQ(page.Control(1239)->isEnabled(), c.timeKey != 0);
    EXPECT_EQ(page.Control(1015)->isEnabled(), c.timeKey != 0);
    EXPECT_EQ(Shown(page, 1014), c.enabledKey != 0);
  }
}

TEST(DoubleReadPage, APeriodOutsideTheRangeIsRefusedWhenTheBoxIsLeft) {
  FakePageHost host;
  host.current.Read2prevent.availTime = 1;
  host.defaults.Read2prevent.period = 5;
  host.current.Read2prevent.period = 12;
  FramePage page(*FamilyDPages().Find(PageId::Read2prevent), host);
  page.EnableByModel(&host.current);
  page.LoadSettings(host.current);
  // The same 0 that the ticked check box puts in is refused when typed with the check box clear.
  page.Box(1015)->setText("0");
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(page.Box(1015), &out);
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 1 to 99");
  // The replacement is the default 5, not the 12 that was loaded.
  EXPECT_EQ(page.Box(1015)->text(), "5");
}

TEST(ReadingTimePage, NoMonitoringShowsZeroAndTheTimeBoxLoadsEvenWhileHidden) {
  FakePageHost host;
  host.current.ReadingTime.availWatch = 1;
  host.current.ReadingTime.availReadTimeout = 0;  // the time box is hidden
  host.defaults.ReadingTime.monitorTime = 30;
  host.current.ReadingTime.monitoring = 1;
  host.current.ReadingTime.monitorTime = 7;
  FramePage page(*FamilyDPages().Find(PageId::ReadingTime), host);
  page.EnableByModel(&host.current);
  SETTINGS earlier = host.current;
  earlier.ReadingTime.monitorTime = 55;
  // Two loads in a row: if the second skipped the hidden box, it would still hold 55 and the store
  // would write that.
  page.LoadSettings(earlier);
  page.LoadSettings(host.current);
  SETTINGS stored = host.current;
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.ReadingTime.monitorTime, 7);  // never the 55 of the earlier record

  // Ticking 1014 means no monitoring, so the stored monitoring value is the reverse of the tick: 1
  // while it is clear, 0 once it is set.
  page.Button(1014)->click();
  EXPECT_EQ(page.Box(1015)->text(), "0");
  EXPECT_FALSE(page.Box(1015)->isEnabled());
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.ReadingTime.monitoring, 0);
  EXPECT_EQ(stored.ReadingTime.monitorTime, 0);
  page.Button(1014)->click();
  EXPECT_EQ(page.Box(1015)->text(), "30");
  // The missing time-out key hides the box but doesn't grey it, so it is enabled again although it
  // can't be seen.
  EXPECT_TRUE(page.Box(1015)->isEnabled());
}

TEST(ReadingTimePage, ModelKeysHideTheirGroups) {
  struct Case {
    uint8_t readTime, watch, timeout;
  };
  // The watch key is set against the other two, so its group must show exactly when theirs are
  // hidden.
  for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}}) {
    FakePageHost host;
    host.current.ReadingTime.availReadTime = c.readTime;
    host.current.ReadingTime.availWatch = c.watch;
    host.current.ReadingTime.availReadTimeout = c.timeout;
    FramePage page(*FamilyDPages().Find(PageId::ReadingTime), host);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
    for (int id : {1293, 1006, 1007}) EXPECT_EQ(Shown(page, id), c.readTime != 0) << id;
    for (int id : {1294, 1014}) EXPECT_EQ(Shown(page, id), c.watch != 0) << id;
    for (int id : {1168, 1295, 1015}) EXPECT_EQ(Shown(page, id), c.timeout != 0) << id;
  }
}

TEST(ExposurePage, TheModeKeyHidesTheModeGroup) {
  for (uint8_t key : {1, 0}) {
    FakePageHost host;
    host.current.ExpsrCtrl.availMode = key;
    FramePage page(*FamilyDPages().Find(PageId::ExpsrCtrl), host);
    // No record is loaded: the model key alone decides whether the group is hidden.
    page.EnableByModel(&host.current);
    for (int id : {1153, 1111, 1112}) EXPECT_EQ(Shown(page, id), key != 0) << id;
  }
}

// Starts each test from a model with all three keys set and a record of 60 against a default of
// 30, so the text in the box tells which of the two it came from. The keys are set before
// EnableByModel reads them.
class PowerSavingPageTest : public ::testing::Test {
 protected:
  PowerSavingPageTest() : page(*FamilyDPages().Find(PageId::ConsCurrent), host) {
    host.current.ConsCurrent.availMode = 1;
    host.current.ConsCurrent.availWaitecurrnt = 1;
    host.current.ConsCurrent.availAutopwofftime = 1;
    host.defaults.ConsCurrent.autoPowerOff = 30;
    host.current.ConsCurrent.autoPowerOff = 60;
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
  }
  // Types a value and leaves the box. The event is sent directly because the page isn't shown and
  // so has no real focus to lose.
  void Leave(const char* text) {
    page.Box(1251)->setText(text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(page.Box(1251), &out);
  }
  // Must stay above page: members are built in this order, and the page's constructor takes the
  // host.
  FakePageHost host;
  FramePage page;
};

TEST_F(PowerSavingPageTest, TheTimeIsRoundedUpToFiveAndCheckedWhenTheBoxIsLeft) {
  struct Case {
    const char* typed;
    const char* shown;
    bool warned;
  };
  // The range is checked on the typed number, before rounding: 4 is refused although it would
  // round up to 5. 638 rounds to 640, the highest value allowed, and an empty box takes the
  // default 30 without a warning.
  for (const Case& c :
       {Case{"7", "10", false}, Case{"638", "640", false}, Case{"640", "640", false},
        Case{"641", "30", true}, Case{"4", "30", true}, Case{"", "30", false}}) {
    host.messages.shown.clear();
    Leave(c.typed);
    EXPECT_EQ(page.Box(1251)->text().toStdString(), c.shown) << c.typed;
    ASSERT_EQ(host.messages.shown.size(), c.warned ? 1u : 0u) << c.typed;
    if (c.warned) {
      EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 5 to 640");
    }
  }
  // The page check rounds as well, so a value typed just before it, with the box not yet left,
  // becomes 15 too.
  page.Box(1251)->setText("12");
  EXPECT_TRUE(page.ValidateSettings());
  EXPECT_EQ(page.Box(1251)->text(), "15");
}

// "Default" for this page alone runs the page's own check first: a
// failing entry refuses it with the check's message.
TEST_F(PowerSavingPageTest, TheDefaultCheckIsThePagesOwnCheck) {
  // 645 is already a multiple of five, so only the upper limit of 640 can refuse it.
  page.Box(1251)->setText("645");
  EXPECT_FALSE(page.CheckDefault());
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 5 to 640");
  host.messages.shown.clear();
  page.Box(1251)->setText("45");
  EXPECT_TRUE(page.CheckDefault());
  EXPECT_TRUE(host.messages.shown.empty());
}

TEST_F(PowerSavingPageTest, ClearingTheCheckBoxStoresZeroAndSettingItBringsTheDefault) {
  // Any tick here comes from the record: 60 loads as ticked, and the stored 0 loads as clear
  // further down.
  ASSERT_TRUE(page.Button(1250)->isChecked());
  ASSERT_TRUE(page.Button(1250)->isEnabled());
  ASSERT_EQ(page.Box(1251)->text(), "60");
  page.Button(1250)->click();
  EXPECT_EQ(page.Box(1251)->text(), "0");
  EXPECT_FALSE(page.Box(1251)->isEnabled());
  // 0 is below the lowest time of 5, but it passes while the check box is clear and the box is
  // greyed.
  EXPECT_TRUE(page.ValidateSettings());
  SETTINGS stored = host.current;
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.ConsCurrent.autoPowerOff, 0);
  page.LoadSettings(stored);
  EXPECT_FALSE(page.Button(1250)->isChecked());
  page.Button(1250)->click();
  // Ticking again takes the default 30; the earlier 60 isn't remembered.
  EXPECT_EQ(page.Box(1251)->text(), "30");
  EXPECT_TRUE(page.Box(1251)->isEnabled());
  EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(), FixtureText('D', 11029));
}

TEST(PowerSavingPage, ModelKeysGreyTheirControls) {
  struct Case {
    uint8_t mode, wait, off;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}}) {
    FakePageHost host;
    host.current.ConsCurrent.availMode = c.mode;
    host.current.ConsCurrent.availWaitecurrnt = c.wait;
    host.current.ConsCurrent.availAutopwofftime = c.off;
    // A time other than 0 loads the check box ticked, so a grey time box comes from the model key
    // and not from a cleared check box.
    host.current.ConsCurrent.autoPowerOff = 10;
    FramePage page(*FamilyDPages().Find(PageId::ConsCurrent), host);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
    for (int id : {1153, 1111}) EXPECT_EQ(page.Control(id)->isEnabled(), c.mode != 0) << id;
    // This button needs both keys. Each case sets only one of them, so it is grey both times, and
    // the next line shows that it is not hidden.
    EXPECT_EQ(page.Control(1112)->isEnabled(), c.mode && c.wait);
    EXPECT_TRUE(Shown(page, 1112));
    for (int id : {1245, 1250, 1253, 1251})
      EXPECT_EQ(page.Control(id)->isEnabled(), c.off != 0) << id;
  }
}

TEST(OutputSignalPage, TheTimeMustLieInRangeAndInTensAndTheSpinStepsByTen) {
  struct Case {
    const char* typed;
    const char* warning;  // nullptr: accepted
  };
  // The range is checked before the step: 5 and 2551 break both rules but get the range message,
  // while 105 is in range and gets the one about tens.
  for (const Case& c :
       {Case{"2550", nullptr}, Case{"10", nullptr}, Case{"2551", "Specify a value from 10 to 2550"},
        Case{"5", "Specify a value from 10 to 2550"}, Case{"105", "Enter a value in 10 units."}}) {
    FakePageHost host;
    host.defaults.OutPut.time = 500;
    host.current.OutPut.time = 200;
    FramePage page(*FamilyDPages().Find(PageId::OutPut), host);
    page.LoadSettings(host.current);
    page.show();
    // Qt gives a control the focus only in a shown, active window, and the page check looks at the
    // time only while its box has the focus. Without these steps the bad values would pass.
    QApplication::setActiveWindow(&page);
    page.Box(1015)->setFocus();
    page.Box(1015)->setText(c.typed);
    EXPECT_EQ(page.ValidateSettings(), c.warning == nullptr) << c.typed;
    if (!c.warning) {
      EXPECT_TRUE(host.messages.shown.empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(host.messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(host.messages.shown[0].text, c.warning);
    // A refused time becomes the default 500, not the 200 that was loaded.
    EXPECT_EQ(page.Box(1015)->text(), "500");
  }
  FakePageHost host;
  host.current.OutPut.time = 200;
  FramePage page(*FamilyDPages().Find(PageId::OutPut), host);
  page.LoadSettings(host.current);
  // The spin control is reached as a slider so that its step actions can be triggered without a
  // mouse.
  auto* spin = qobject_cast<QAbstractSlider*>(page.Control(1297));
  ASSERT_NE(spin, nullptr);
  spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(page.Box(1015)->text(), "210");
  spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
  spin->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // Two steps down from 210.
  EXPECT_EQ(page.Box(1015)->text(), "190");
}

// The page's check looks at the time only while its box holds the focus;
// leaving the box checks it.
TEST(OutputSignalPage, TheTimeIsCheckedWhileItsBoxHasTheFocusAndWhenItIsLeft) {
  FakePageHost host;
  host.defaults.OutPut.time = 500;
  host.current.OutPut.time = 200;
  FramePage page(*FamilyDPages().Find(PageId::OutPut), host);
  page.LoadSettings(host.current);
  page.show();
  QApplication::setActiveWindow(&page);
  // Puts the focus on another control, so the 105 set next goes unnoticed by the page check.
  page.Button(1494)->setFocus();
  page.Box(1015)->setText("105");
  EXPECT_TRUE(page.ValidateSettings());
  EXPECT_TRUE(host.messages.shown.empty());
  QFocusEvent out(QEvent::FocusOut);
  // The box has no real focus to lose; the event alone runs its leaving check, which now refuses
  // the 105.
  QApplication::sendEvent(page.Box(1015), &out);
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Enter a value in 10 units.");
  EXPECT_EQ(page.Box(1015)->text(), "500");
}

TEST(OutputSignalPage, TheTimeBoxNamesItsUnit) {
  FakePageHost host;
  FramePage page(*FamilyDPages().Find(PageId::OutPut), host);
  page.SetTexts(1);
  const QWidget* box = page.Box(1015);
  bool unit = false;
  // The unit label is found by its text and place: it must start to the right of the box's left
  // edge and share some height with it, so an "ms" on another row doesn't count.
  for (auto* label : page.findChildren<QLabel*>())
    if (label->text() == "ms" && label->x() > box->x() && label->y() < box->geometry().bottom() &&
        label->geometry().bottom() > box->y())
      unit = true;
  EXPECT_TRUE(unit);
}

TEST(OutputAndVoltagePages, TheReadKeyGreysTheirControls) {
  // Both pages use the same key value, but each reads it from its own part of the record.
  for (uint8_t key : {1, 0}) {
    FakePageHost host;
    host.current.OutPut.availRead = key;
    host.current.Voltage.availRead = key;
    FramePage output(*FamilyDPages().Find(PageId::OutPut), host);
    output.EnableByModel(&host.current);
    for (int id : {1299, 1494, 1495, 1239, 1303})
      EXPECT_EQ(output.Control(id)->isEnabled(), key != 0) << id;
    FramePage voltage(*FamilyDPages().Find(PageId::Voltage), host);
    voltage.EnableByModel(&host.current);
    for (int id : {1139, 1045, 1046}) EXPECT_EQ(voltage.Control(id)->isEnabled(), key != 0) << id;
  }
}

TEST(BatteryPage, ModelKeysShowTheirGroupsAndTheLevelCheckReadsEnabledFirst) {
  struct Case {
    uint8_t check, display, type;
  };
  // The display key is set against the other two, so its group shows exactly when theirs are
  // hidden.
  for (const Case& c : {Case{1, 0, 1}, Case{0, 1, 0}}) {
    FakePageHost host;
    host.current.Battery.availChkBattery = c.check;
    host.current.Battery.availDispBattery = c.display;
    host.current.Battery.availBatteryType = c.type;
    host.current.Battery.levelCheck = 0;
    FramePage page(*FamilyDPages().Find(PageId::Battery), host);
    page.EnableByModel(&host.current);
    page.LoadSettings(host.current);
    for (int id : {5080, 5079, 5078}) EXPECT_EQ(Shown(page, id), c.check != 0) << id;
    for (int id : {5081, 5083, 5082}) EXPECT_EQ(Shown(page, id), c.display != 0) << id;
    for (int id : {5077, 5075, 5076}) EXPECT_EQ(Shown(page, id), c.type != 0) << id;
    // Holds in the second case too, where the group is hidden: the load sets the buttons whether
    // or not they are shown.
    EXPECT_TRUE(page.Button(5078)->isChecked());  // "Enabled" holds 0
  }
}

// Every choice of the level check and of the battery type explains itself,
// each in its own words.
TEST(BatteryPage, EachRadioExplainsItsChoice) {
  FakePageHost host;
  host.current.Battery.availChkBattery = host.current.Battery.availBatteryType = 1;
  FramePage page(*FamilyDPages().Find(PageId::Battery), host);
  page.EnableByModel(&host.current);
  page.LoadSettings(host.current);
  // A set keeps equal texts once, so a size of three proves that the three notes differ.
  std::set<QString> notes;
  for (int id : {5078, 5075, 5076}) {
    page.Button(id)->click();
    const QString note = page.NoteBox()->toPlainText();
    EXPECT_FALSE(note.isEmpty()) << id;
    notes.insert(note);
  }
  EXPECT_EQ(notes.size(), 3u);
  // The other choice of the level check has no note, so it must also remove the one left by the
  // last click.
  page.Button(5079)->click();
  EXPECT_TRUE(page.NoteBox()->toPlainText().isEmpty());
}

}  // namespace
}  // namespace tarnel
