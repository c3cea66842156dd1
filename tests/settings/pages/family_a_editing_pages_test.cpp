// Family A's magic key, data comparison and ADF pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "settings/core/record/char_cells.h"
#include "settings/core/vocab/symbology_list.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

// Exercises pages where the user types, ticks and picks from lists. The derived rigs fill
// host.current with a workable record, a test changes the fields it is about, and Open then builds
// the page, applies the model and loads the record in that order. Stored() writes the page over a
// copy of host.current, so a field the page leaves alone comes back with its preset value. Boxes()
// lists the message ids shown so far, so later checks in a test also see the earlier ones.
std::vector<std::string> Items(const FamilyAFormRig& rig, int id) {
  auto* box = qobject_cast<QComboBox*>(rig.page->Control(id));
  std::vector<std::string> items;
  for (int i = 0; box && i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

std::string Chosen(const FamilyAFormRig& rig, int id) {
  return qobject_cast<QComboBox*>(rig.page->Control(id))->currentText().toStdString();
}

void Choose(FamilyAFormRig& rig, int id, int index) {
  qobject_cast<QComboBox*>(rig.page->Control(id))->setCurrentIndex(index);
}

// A table text as the note box shows it (lines end in "\n").
std::string Shown(int textId) {
  std::string text = FixtureText('A', textId);
  std::erase(text, '\r');
  return text;
}

std::string FamilyAEditingCaption(const FamilyAFormRig& rig, int id) {
  return rig.page->Button(id)->text().toStdString();
}

// Every optional row read, so that only the tested keys change a list.
void ReadEveryRow(SETTINGS& s) {
  s.Standard.availRead = s.Head.availCode32 = 1;
  s.Aztec.availFullRead = s.oLV.availSquareRead = s.Datacmp.availAnyCode = 1;
}

// Magic key page.
constexpr int kMagicFunctions[] = {1187, 1188, 1072, 1089, 1091, 1090, 1092, 1093, 1094};
constexpr int kFirstCode = 1230, kSecondCode = 1232;

// Turns on the key control and the optional rows, and leaves both switching codes at none so that
// a test starts without a chosen pair. The page is not built here, so tests can still change the
// record.
struct MagicRig : FamilyAFormRig {
  explicit MagicRig(const char* series = "LM52") : FamilyAFormRig(PageId::Magickey, series) {
    SETTINGS& s = host.current;
    ReadEveryRow(s);
    s.Magickey.availMagicKeycontorl = 1;
    s.Magickey.readCode1 = s.Magickey.readCode2 = kCodeTypeNone;
  }
};

TEST(FamilyAMagicKeyPage, SwitchingCodesComeFromFamilyAsListAndSelectByName) {
  MagicRig plain;
  plain.host.current.Magickey.mode = 3;
  plain.Open();
  const auto items = Items(plain, kFirstCode);
  ASSERT_EQ(items.size(), 17u);
  EXPECT_EQ(items.back(), "Standard 2 of 5(STF)");
  EXPECT_EQ(Items(plain, kSecondCode), items);

  // Grouped UPC/EAN: code 7 is the group; UPC-E and EAN-8 find nothing.
  struct Case {
    int stored;
    const char* shown;
    int storedBack;
  };
  // With the UPC/EAN group on, kUpce and kEan8 have no row of their own. The load then selects
  // nothing, and storing writes kCodeTypeNone instead of keeping the code, whereas kQr comes back
  // unchanged.
  for (const Case& c : {Case{kUpcaEan13, "UPC/EAN", kUpcaEan13}, Case{kUpce, "", kCodeTypeNone},
                        Case{kEan8, "", kCodeTypeNone}, Case{kQr, "QR", kQr}}) {
    MagicRig rig;
    rig.host.current.FamilyA.availMagicReadcodeupcean = 1;
    rig.host.current.Magickey.mode = 3;
    rig.host.current.Magickey.readCode1 = c.stored;
    rig.Open();
    EXPECT_EQ(Chosen(rig, kFirstCode), c.shown) << c.stored;
    EXPECT_EQ(rig.Stored().Magickey.readCode1, c.storedBack) << c.stored;
  }
}

TEST(FamilyAMagicKeyPage, FunctionsAreGreyedByTheModelAndTheOtherPages) {
  struct Case {
    uint8_t control;
    int trigger;
    int preProcessUse;
    bool readyStandby, autoSense, preProcess;
  };
  const Case cases[] = {
      {1, 3, 0, true, true, true},    // continuous: ready/standby may be chosen
      {1, 0, 0, false, true, true},   // other modes: not
      {1, 5, 0, false, false, true},  // auto sense: no auto-sense switching
      {1, 3, 1, true, true, false},   // pre-processing in use: no switching
      {0, 3, 0, false, false, true},  // without the key control only pre-processing
  };
  // Three buttons hang on different fields: 1072 needs trigger mode 3, 1092 is lost in trigger
  // mode 5, and both need the key control, while 1094 depends on pre-processing not being in use.
  // The last case has control 0 with trigger 3, so 1072 is off although its trigger condition
  // holds.
  for (const Case& c : cases) {
    MagicRig rig;
    SETTINGS& s = rig.host.current;
    s.Magickey.availMagicKeycontorl = c.control;
    s.Magickey.availMagicAutosensechmode = 1;
    s.ImageProcess.availRead = 1;
    s.Triger.mode = c.trigger;
    s.PreProcess.use = c.preProcessUse;
    rig.Open();
    EXPECT_EQ(rig.Enabled(1072), c.readyStandby) << c.trigger;
    EXPECT_EQ(rig.Enabled(1092), c.autoSense) << c.trigger;
    EXPECT_EQ(rig.Enabled(1094), c.preProcess) << c.trigger;
    EXPECT_EQ(rig.Enabled(1187), c.control != 0);
    // Greyed, never hidden.
    for (int id : kMagicFunctions) EXPECT_TRUE(rig.Shown(id)) << id;
  }
}

TEST(FamilyAMagicKeyPage, PreProcessingSwitchingStoresTheFilterOnlyWhereTheModelHasIt) {
  for (int select : {0, 1}) {
    MagicRig rig;
    SETTINGS& s = rig.host.current;
    s.ImageProcess.availRead = 1;
    s.ImageProcess.select = select;
    s.PreProcess.filterType = 1;
    s.PreProcess.size = 2;
    rig.Open();
    rig.Click(1094);
    EXPECT_EQ(rig.Shown(1002), select == 1);
    EXPECT_EQ(rig.Note(), Shown(11255));
    // The record went in with filter type 1 and size 2, and Stored() starts from a copy of it. The
    // zeros for select 0 therefore come from the page writing them, not from fields left alone.
    const SETTINGS stored = rig.Stored();
    EXPECT_EQ(stored.Magickey.mode, 8);
    EXPECT_EQ(stored.PreProcess.filterType, select ? 1 : 0);
    EXPECT_EQ(stored.PreProcess.size, select ? 2 : 0);
  }
}

TEST(FamilyAMagicKeyPage, DarkLevelsNeedTheServiceOptionsAndTheModelsKey) {
  for (bool service : {false, true}) {
    for (uint8_t dpm : {0, 1}) {
      MagicRig rig;
      rig.host.serviceOptions = service;
      rig.host.current.Magickey.availMagicAutosensechmode = 1;
      rig.host.current.FamilyA.availMagicAutosensedpm = dpm;
      rig.host.current.Magickey.mode = 6;
      rig.Open();
      EXPECT_TRUE(rig.Shown(1021));
      EXPECT_EQ(rig.Shown(1488), service && dpm) << service << dpm;
    }
  }
}

TEST(FamilyAMagicKeyPage, RetransferOnBluetoothEndsThePowerOffAndChecksRefuse) {
  MagicRig rig;
  rig.host.current.ConsCurrent.autoPowerOff = 5;
  // Open's argument becomes Head.interfaceType, so the page loads with link 2 before the
  // retransfer button is clicked. The click changes host.current itself: the power-off time is 0
  // with no store in between.
  rig.Open(2);
  rig.Click(1188);
  EXPECT_EQ(rig.host.current.ConsCurrent.autoPowerOff, 0);
  EXPECT_EQ(rig.Boxes(), std::vector<int>{10985});

  // Both codes are still none here, so the check fails and adds box 10528. Rows 1 and 2 are two
  // different codes and pass, and the list of boxes shows that the second check added no message.
  rig.Click(1089);
  EXPECT_FALSE(rig.page->ValidateSettings());
  Choose(rig, kFirstCode, 1);
  Choose(rig, kSecondCode, 2);
  EXPECT_TRUE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.Boxes(), (std::vector<int>{10985, 10528}));
}

// Data comparison page.
constexpr int kNPoint = 1112, kTwoPoint = 1113, kPresetOn = 1014, kCodeType = 1116;

struct CompareRig : FamilyAFormRig {
  explicit CompareRig(const char* series) : FamilyAFormRig(PageId::Datacmp, series) {
    SETTINGS& s = host.current;
    ReadEveryRow(s);
    auto& d = s.Datacmp;
    d.availMode = d.availStartPosition = d.availDigit = d.availPresetRegi = 1;
    d.availRetry = d.availTarget = d.availObject = 1;
    d.startPosition = d.charCount = d.blockPosition = 1;
    // An any-code preset with cleared character cells is a preset without data, which the page
    // check refuses with box 10548 once presetOn is set.
    d.presetCode = kAnyCode;
    ClearCharCells(d.presetData, 99);
  }
};

TEST(FamilyADataComparePage, OtherSeriesWordTheModesAndRefuseAnEmptyPresetInBoth) {
  for (const char* series : {"RV41", "RV46", "WP43", "HN57"}) {
    for (int mode : {1, 2}) {
      CompareRig rig(series);
      rig.host.current.Datacmp.mode = mode;
      rig.host.current.Datacmp.presetOn = 1;
      rig.Open();
      EXPECT_EQ(FamilyAEditingCaption(rig, kNPoint),
                "Data verification read mode (Scan lock Disabled)");
      EXPECT_EQ(FamilyAEditingCaption(rig, kTwoPoint),
                "Data verification read mode (Scan lock Enabled)");
      EXPECT_FALSE(rig.Shown(1292)) << series;  // never the retry
      EXPECT_EQ(rig.Note(), Shown(mode == 1 ? 10349 : 10350));
      EXPECT_FALSE(rig.page->ValidateSettings()) << series << mode;
      EXPECT_EQ(rig.Boxes(), std::vector<int>{10548}) << series << mode;
    }
  }
  // The verification-mode series keep the landed captions and show the retry
  // in 2-point mode.
  CompareRig lm("LM52");
  lm.host.current.Datacmp.mode = 2;
  lm.Open();
  EXPECT_EQ(FamilyAEditingCaption(lm, kNPoint), FixtureText('A', 11280));
  EXPECT_TRUE(lm.Shown(1292));
  EXPECT_FALSE(lm.Shown(kPresetOn));
}

// A preset the page shows and asks data for is the preset it stores: in
// both modes outside the verification-mode series, which trade it for the
// retry in 2-point mode.
TEST(FamilyADataComparePage, AShownPresetIsStoredInEitherMode) {
  struct Case {
    const char* series;
    int mode;
    bool shown;
  };
  for (const Case& c : {Case{"HN57", 1, true}, Case{"HN57", 2, true}, Case{"RV41", 2, true},
                        Case{"LM52", 1, true}, Case{"LM52", 2, false}}) {
    CompareRig rig(c.series);
    rig.host.current.Datacmp.mode = c.mode;
    rig.host.current.Datacmp.presetOn = 1;
    rig.host.current.Datacmp.presetCode = kCode128;
    SetCellText(rig.host.current.Datacmp.presetData[0], "A");
    rig.host.current.Datacmp.presetData[0].code = 'A';
    rig.Open();
    EXPECT_EQ(rig.Shown(kPresetOn), c.shown) << c.series << " " << c.mode;
    // The record goes in with presetOn 1, so a stored 0 comes from the page dropping a preset it
    // does not show, as for LM52 in mode 2.
    EXPECT_EQ(rig.Stored().Datacmp.presetOn, c.shown ? 1 : 0) << c.series << " " << c.mode;
  }
}

TEST(FamilyADataComparePage, TheRangeFollowsAnAnyCodePresetOnlyOnRangeRuleSeries) {
  struct Case {
    const char* series;
    int stored;
  };
  for (const Case& c : {Case{"FJ-78", 0}, Case{"WP52", 1}}) {
    CompareRig rig(c.series);
    rig.host.current.Datacmp.mode = 1;
    rig.host.current.Datacmp.presetOn = 1;
    rig.host.current.Datacmp.range = 0;
    rig.Open();
    EXPECT_FALSE(rig.Shown(1285)) << c.series;  // hidden while the preset decides
    EXPECT_TRUE(rig.Enabled(1285));
    // Both records start with range 0, so the 1 stored for WP52 was written by the page because of
    // the any-code preset, while FJ-78 keeps 0. The control is hidden but not disabled, so the two
    // states are checked separately.
    EXPECT_EQ(rig.Stored().Datacmp.range, c.stored) << c.series;
  }
}

TEST(FamilyADataComparePage, UnderKeyboardUseModeOneTicksThePresetAndOnlyModeOneNeedsData) {
  CompareRig rig("LM52");
  SETTINGS& s = rig.host.current;
  s.Head.availKey = 1;
  s.Bluetooth.profile = 1;  // the USB keyboard
  rig.Open();
  // Clicking mode one ticks the preset and locks its switch, so the user cannot clear it. The
  // preset cells are still empty, which makes the check fail until the other mode is picked.
  rig.Click(kNPoint);
  EXPECT_TRUE(rig.page->Button(kPresetOn)->isChecked());
  EXPECT_FALSE(rig.Enabled(kPresetOn));
  EXPECT_FALSE(rig.page->ValidateSettings());
  EXPECT_EQ(rig.Boxes(), std::vector<int>{10548});
  rig.Click(kTwoPoint);
  EXPECT_TRUE(rig.page->ValidateSettings());
}

// ReadEveryRow does not touch availOcr, so the test sets it itself before counting 21 rows. With
// availAnyCode at 0 the any-code row goes and QR stands at the front.
TEST(FamilyADataComparePage, ThePresetListFollowsFamilyAsRows) {
  CompareRig ocr("RV41");
  ocr.host.current.Head.availOcr = 1;
  ocr.host.current.Datacmp.mode = 1;
  ocr.Open();
  const auto rows = Items(ocr, kCodeType);
  EXPECT_EQ(rows.size(), 21u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Code93"), rows.end());

  CompareRig noAny("RV41");
  noAny.host.current.Datacmp.availAnyCode = 0;
  noAny.Open();
  EXPECT_EQ(Items(noAny, kCodeType).front(), "QR");
}

// ADF rule page.
constexpr int kStart = 1015, kDigits = 1016, kEnd = 1017;
constexpr int kFromPosition = 1116, kToDigits = 1118, kToPosition = 1124;
constexpr int kConversionRadio = 1048;

struct AdfRig : FamilyAFormRig {
  explicit AdfRig(const char* series = "RV41") : FamilyAFormRig(PageId::Adf, series) {
    SETTINGS& s = host.current;
    ReadEveryRow(s);
    auto& a = s.Adf;
    a.availMode = a.availCutKind = a.availCutDigit = a.availCondCode = 1;
    a.mode = 1;  // data extraction
    a.extractMode = 0;
    a.startMode = 2;
    a.startPosition = 1;
  }
};

TEST(FamilyAAdfRulePage, PositionsRunToTheFourDigitLimit) {
  AdfRig rig;
  SETTINGS& s = rig.host.current;
  // With endMode 1, endPosition holds a count of digits, here 20. The last start that still fits
  // is 9999 - 20 + 1 = 9980, so 9990 is pulled back to 9980 and the end reads 9999.
  s.Adf.endMode = 1;
  s.Adf.endPosition = 20;
  rig.Open();
  rig.Type(kStart, "9990");
  rig.Leave(kStart);
  EXPECT_EQ(rig.Text(kStart), "9980");
  EXPECT_EQ(rig.Text(kEnd), "9999");
  // ASSERT rather than EXPECT, because the next line reads shown[0], which must not happen on an
  // empty list.
  ASSERT_EQ(rig.host.messages.shown.size(), 1u);
  EXPECT_EQ(rig.host.messages.shown[0].text, "Specify a value from 1 to 9980");

  // The radio makes the same correction silently.
  rig.Type(kStart, "9990");
  rig.Click(kFromPosition);
  EXPECT_EQ(rig.Text(kStart), "9980");
  EXPECT_EQ(rig.host.messages.shown.size(), 1u);

  AdfRig end;
  end.host.current.Adf.endMode = 2;
  end.host.current.Adf.startPosition = 50;
  end.host.current.Adf.endPosition = 60;
  end.Open();
  // With endMode 2 the end is a position and may not lie before the start. Typing 40 against a
  // start of 50 raises box 10933 and sets the end to 50, which leaves 50 - 50 + 1 = 1 digit.
  end.Type(kEnd, "40");
  end.Leave(kEnd);
  EXPECT_EQ(end.Text(kEnd), "50");
  EXPECT_EQ(end.Text(kDigits), "1");
  EXPECT_EQ(end.Boxes(), std::vector<int>{10933});

  AdfRig open;
  // endMode 0 runs to the limit whatever end is stored: from start 1 the end is 9999, which makes
  // 9999 - 1 + 1 = 9999 digits.
  open.host.current.Adf.endMode = 0;
  open.host.current.Adf.endPosition = 0;
  open.Open();
  EXPECT_EQ(open.Text(kEnd), "9999");
  EXPECT_EQ(open.Text(kDigits), "9999");
}

TEST(FamilyAAdfRulePage, TheConditionListIsFamilyAsWithoutTheUnreadRows) {
  AdfRig rig;
  rig.host.current.Standard.availRead = 0;
  rig.Open();
  const auto rows = Items(rig, 1002);
  EXPECT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.back(), "Interleaved 2 of 5(ITF)");
  EXPECT_EQ(rows.front(), "Any Code");
}

TEST(FamilyAAdfRulePage, DataConversionIsOfferedBySeriesOrWhenLoaded) {
  struct Case {
    const char* series;
    int mode;
    bool service;
    bool shown;
    const char* caption;
  };
  const Case cases[] = {
      {"RV41", 3, false, true, "Character conversion mode"},
      {"RV41", 0, false, false, "Character conversion mode"},
      {"RV41", 0, true, true, "Character conversion mode"},
      {"LM52", 0, false, true, "Data conversion mode"},
  };
  // RV41 needs either a record already in mode 3 or the service options before it offers the
  // conversion, while LM52 offers it with neither. The caption is checked even while the button is
  // hidden.
  for (const Case& c : cases) {
    AdfRig rig(c.series);
    rig.host.serviceOptions = c.service;
    rig.host.current.Adf.availCharconv2 = 1;
    rig.host.current.Adf.mode = c.mode;
    rig.Open();
    EXPECT_EQ(rig.Shown(kConversionRadio), c.shown) << c.series << c.mode;
    EXPECT_EQ(FamilyAEditingCaption(rig, kConversionRadio), c.caption);
    EXPECT_EQ(rig.Enabled(1191), c.shown) << c.series << c.mode;
    if (!c.shown) continue;
    rig.Click(1211);
    rig.Click(kConversionRadio);
    // The first letter of the caption tells the two wordings apart: 'D' is the data conversion
    // wording of LM52, which has note 11394, and the other wording leaves the note empty.
    EXPECT_EQ(rig.Note(), c.caption[0] == 'D' ? Shown(11394) : "") << c.series;
  }
}

TEST(FamilyAScriptPage, TheHelpEndsBySeries) {
  struct Case {
    const char* series;
    int ending;
  };
  for (const Case& c : {Case{"WP52", 11464}, Case{"WP53", 11161}, Case{"WP43", 11577}}) {
    FamilyAFormRig rig(PageId::Pellux, c.series);
    rig.Open();
    const std::string help =
        qobject_cast<QPlainTextEdit*>(rig.page->Control(1019))->toPlainText().toStdString();
    // The ending is searched for anywhere in the help, so text before or after it does not matter.
    EXPECT_NE(help.find(Shown(c.ending)), std::string::npos) << c.series;
  }
}

}  // namespace
}  // namespace tarnel
