// Family B's forms of the lighting, exposure, point scanning, reading
// subject, reverse-code, buzzer/LED/vibrator, script and trigger pages.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/core/strings/family_b_page_ids.h"
#include "tests/settings/pages/family_b_page_rig.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using FamilyBForm = testing::FamilyBPageRig;

std::string Caption(const FramePage& p, int id) {
  const QWidget* w = p.Control(id);
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
  return w ? "(no caption)" : "(absent)";
}

std::string Note(const FramePage& p) { return p.NoteBox()->toPlainText().toStdString(); }

std::string TextOf(int id) { return id ? FixtureText('B', id) : std::string(); }

// A multi-line box shows its line ends as "\n".
std::string Lines(std::string text) {
  std::erase(text, '\r');
  return text;
}

// The captions are the texts of the table, whatever the model's sound word.
void ExpectCaptions(const FramePage& p, std::initializer_list<std::pair<int, int>> captions) {
  for (const auto& [id, text] : captions) EXPECT_EQ(Caption(p, id), TextOf(text)) << id;
}

// On TYPE2 models the third lighting mode needs the hidden items; elsewhere
// it is always offered. The auto-sense level belongs to the trigger page.
TEST_F(FamilyBForm, LightingModesByType2AndHiddenItems) {
  struct Case {
    uint8_t type2;
    bool hidden, third;
  } cases[] = {{0, false, true}, {0, true, true}, {1, false, false}, {1, true, true}};
  host.current.Light.availMode = 1;
  host.current.ExpsrCtrlA.led = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type2) + (c.hidden ? " hidden" : ""));
    host.current.Light.availType2 = c.type2;
    host.serviceOptions = c.hidden;
    FramePage& p = Open(PageId::Light);
    EXPECT_TRUE(p.Shown(1059));
    EXPECT_EQ(p.Shown(1060), c.third);
    if (c.third) {
      EXPECT_TRUE(p.Control(1060)->isEnabled());
    }
    for (int id : {1129, 1011, 1012, 1013}) EXPECT_FALSE(p.Shown(id)) << id;
  }
}

TEST_F(FamilyBForm, LightingNoteByType2AndMode) {
  struct Case {
    uint8_t type2;
    int mode, text;
  } cases[] = {{1, 0, 11700}, {1, 1, 11701}, {1, 2, 11702}, {1, 3, 0},
               {0, 0, 11083}, {0, 1, 11084}, {0, 2, 11466}, {0, -1, 0}};
  host.current.Light.availMode = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type2) + " / " + std::to_string(c.mode));
    host.current.Light.availType2 = c.type2;
    host.current.ExpsrCtrlA.led = c.mode;
    EXPECT_EQ(Note(Open(PageId::Light)), TextOf(c.text));
  }
}

// Only the value 10 means eco mode; another non-zero value is not "on".
TEST_F(FamilyBForm, EcoModeIsCheckedOnlyForTen) {
  host.current.Light.availEcoMode = 1;
  for (int value : {0, 1, 5, 9, 10, 11, 255}) {
    SCOPED_TRACE(value);
    host.current.Option.ecoMode = value;
    FramePage& p = Open(PageId::Light);
    EXPECT_TRUE(p.Shown(1422));
    EXPECT_EQ(p.Checked(1422), value == 10);
    SETTINGS s = host.current;
    p.StoreSettings(&s);
    EXPECT_EQ(s.Option.ecoMode, value == 10 ? 10 : 0);
  }
}

// Each exposure value at its ends; the shutter speed box takes four
// characters, the others three. The first refused box stops the checks.
TEST_F(FamilyBForm, ExposureEdgesAndLimits) {
  struct Case {
    int box;
    const char *low, *high, *over;
    int chars;
  } cases[] = {{1015, "0", "4095", "4096", 4},
               {1016, "0", "127", "128", 3},
               {1020, "0", "255", "256", 3},
               {1017, "0", "127", "128", 3},
               {1018, "0", "524", "525", 3}};
  auto& e = host.current.ExpsrCtrlA;
  e.availShutterspd = e.availGain = e.availGainDigital = e.availObclamp = e.availTshutterspd = 1;
  host.current.ExpsrCtrl.mode = 7;  // "Fixed" shows the values
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    FramePage& p = Open(PageId::ExpsrCtrl);
    p.Box(c.box)->clear();
    QTest::keyClicks(p.Box(c.box), "99999");
    EXPECT_EQ(p.Box(c.box)->text().size(), c.chars);
    for (const char* text : {c.low, c.high}) {
      p.Box(c.box)->setText(text);
      EXPECT_TRUE(p.ValidateSettings()) << text;
    }
    p.Box(c.box)->setText(c.over);
    EXPECT_FALSE(p.ValidateSettings());
    EXPECT_EQ(MessageIds(), std::vector<int>{10024});
  }
  FramePage& p = Open(PageId::ExpsrCtrl);
  p.Box(1015)->setText("4096");
  p.Box(1018)->setText("525");
  EXPECT_FALSE(p.ValidateSettings());
  EXPECT_EQ(MessageIds(), std::vector<int>{10024});
  EXPECT_EQ(p.Box(1015)->text().toStdString(), "0");  // the reference value
}

// Off or on, no second mode: a second mode from another family's file
// shows no note, and is kept until a radio is chosen.
TEST_F(FamilyBForm, PointScanningHasNoSecondMode) {
  struct Case {
    int mode, note;
    bool off, on;
  } cases[] = {{0, 0, true, false}, {1, 10564, false, true}, {2, 0, false, false}};
  host.current.MarkerPos.availRead = 1;
  host.current.MarkerPos.availMode2 = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    host.current.MarkerPos.mode = c.mode;
    FramePage& p = Open(PageId::MarkerPos);
    EXPECT_EQ(p.Control(1072), nullptr);
    ExpectCaptions(p, {{1139, 10456}, {1045, 10221}, {1046, 10222}});
    EXPECT_EQ(Note(p), TextOf(c.note));
    EXPECT_EQ(p.Checked(1045), c.off);
    EXPECT_EQ(p.Checked(1046), c.on);
    SETTINGS s = host.current;
    p.StoreSettings(&s);
    EXPECT_EQ(s.MarkerPos.mode, c.mode);
  }
}

// Switching point scanning on ends bar-code reader mode and leaves the
// marker as it is.
TEST_F(FamilyBForm, PointScanningOnLeavesTheMarker) {
  host.current.MarkerPos.availRead = 1;
  host.current.BarCodeRdrMode.availRead = 1;
  host.current.BarCodeRdrMode.read = 1;
  host.current.Blv.availMarker = 1;
  host.current.Blv.marker = 0;
  FramePage& p = Open(PageId::MarkerPos);
  p.Button(1046)->click();
  EXPECT_EQ(MessageIds(), std::vector<int>{10535});
  EXPECT_EQ(host.current.BarCodeRdrMode.read, 0);
  EXPECT_EQ(host.current.Blv.marker, 0);
  EXPECT_EQ(Note(p), TextOf(10564));
}

// The subject alone: no filter controls, the same words with or without
// OCR, and a store that leaves the filter fields as they are.
TEST_F(FamilyBForm, ReadingSubjectStoresOnlyTheSubject) {
  host.current.ReadTarget.availRead = 1;
  host.current.ReadTarget.availLcd = 1;
  host.current.ReadTarget.availFilter = 1;
  host.current.Head.availOcr = 1;
  FramePage& p = Open(PageId::ReadTarget);
  ExpectCaptions(p, {{1139, 11065}, {1045, 11066}, {1046, 11067}, {1072, 11620}});
  for (int id : {1385, 1029, 1393, 1390}) EXPECT_EQ(p.Control(id), nullptr) << id;
  p.Button(1072)->click();
  SETTINGS s = host.current;
  s.ReadTarget.filter = 1;
  s.ReadTarget.filterSize = 2;
  p.StoreSettings(&s);
  EXPECT_EQ(s.ReadTarget.subject, 2);
  EXPECT_EQ(s.ReadTarget.filter, 1);
  EXPECT_EQ(s.ReadTarget.filterSize, 2);
}

TEST_F(FamilyBForm, ReverseCodeCaptionsAreNeverSwapped) {
  for (const char* name : {"SQB12-U", "WP52-B"}) {
    SCOPED_TRACE(name);
    host.row.productName = name;
    host.current.FrReversal.availRead = 1;
    FramePage& p = Open(PageId::FrReversal);
    ExpectCaptions(p, {{1139, 10453}, {1045, 10454}, {1046, 10455}});
    p.Button(1045)->click();
    SETTINGS s = host.current;
    p.StoreSettings(&s);
    EXPECT_EQ(s.FrReversal.mode, 0);
  }
}

// Family B's captions, not worded by the model's sound device; family D's
// forced-off, trigger-vibration and vibrator-strength groups are absent.
TEST_F(FamilyBForm, SignalPageCaptions) {
  host.soundWord = "Speaker";
  FramePage& p = Open(PageId::Blv);
  ExpectCaptions(
      p, {{1134, 10296}, {1054, 10301}, {1055, 10302},           {1136, 10299}, {1058, 10308},
          {1059, 10309}, {1137, 10300}, {1060, 10310},           {1061, 10311}, {1018, 10312},
          {1135, 10298}, {1056, 10305}, {1057, 10306},           {1021, 10307}, {1138, 10493},
          {1062, 10494}, {1063, 10495}, {1064, 10496},           {1139, 11068}, {1065, 11069},
          {1066, 11070}, {1069, 11071}, {1239, 11094},           {1068, 11206}, {1067, 11207},
          {1022, 11208}, {1289, 10034}, {1290, 10033},           {1292, 11441}, {1293, 11442},
          {1294, 11443}, {1295, 11441}, {1297, ids::b::kBuzzer}, {1298, 11596}, {1296, 11602},
          {1026, 11602}});
  EXPECT_EQ(Caption(p, 1297), "Buzzer");
  EXPECT_EQ(Caption(p, 1061), "\"OK\" vibrations");
  EXPECT_EQ(Caption(p, 1018), "\"NG\" vibrations");
  EXPECT_EQ(Caption(p, 1428), TextOf(11275));
  auto* audio = qobject_cast<QComboBox*>(p.Control(1002));
  ASSERT_NE(audio, nullptr);
  ASSERT_EQ(audio->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(audio->itemText(i).toStdString(), TextOf(11597 + i));
  for (int id : {1554, 1143, 1307, 1144, 1306}) EXPECT_EQ(p.Control(id), nullptr) << id;
}

// The marker's off mode ends point scanning only in its first mode.
TEST_F(FamilyBForm, MarkerOffEndsOnlyTheFirstPointScanningMode) {
  struct Case {
    int mode, after;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}};
  host.current.Blv.availMarker = 1;
  host.current.Blv.marker = 1;
  host.current.MarkerPos.availRead = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    host.current.MarkerPos.mode = c.mode;
    FramePage& p = Open(PageId::Blv);
    p.Button(1062)->click();
    EXPECT_EQ(host.current.MarkerPos.mode, c.after);
    EXPECT_TRUE(MessageIds().empty());
  }
}

// One help text for every model and cradle; the load button opens a file.
TEST_F(FamilyBForm, ScriptHelpIsFixedAndLoadOpensAFile) {
  for (uint8_t cradle : {0, 1}) {
    SCOPED_TRACE(int{cradle});
    host.current.Head.attachedCradle = cradle;
    FramePage& p = Open(PageId::Pellux);
    EXPECT_EQ(p.Text(1019), Lines(TextOf(11148) + TextOf(ids::b::kScriptZLine)));
    EXPECT_TRUE(p.Text(1019).ends_with("\n[Z<str>]\tcontrols the indicator LEDs and beeper."));
    EXPECT_EQ(p.Text(1025), Lines(TextOf(11149) + TextOf(11162)));
  }
  FramePage& p = Open(PageId::Pellux);
  p.Button(1029)->click();
  EXPECT_EQ(host.commands, std::vector<HostCommand>{HostCommand::OpenAdfFile});
}

// What follows a cut of the Bluetooth link shows while the trigger may cut
// it, on models that have the choice; each choice explains itself.
TEST_F(FamilyBForm, TriggerAfterCutChoice) {
  struct Case {
    uint8_t key;
    int cut;
    bool shown;
  } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}};
  host.current.Head.interfaceType = 2;
  host.current.Triger.availMode = 1;
  host.current.Triger.availIfchanged = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " / " + std::to_string(c.cut));
    host.current.Triger.availBluetoothAfteroperation = c.key;
    host.current.Triger.ifSwitchAtPowerOn = c.cut;
    host.current.Magickey.btAfterDisconnect = 1;
    FramePage& p = Open(PageId::Triger);
    for (int id : {1289, 1029, 1028}) EXPECT_EQ(p.Shown(id), c.shown) << id;
    EXPECT_TRUE(p.Checked(1028));
  }
  host.current.Triger.availBluetoothAfteroperation = 1;
  host.current.Triger.ifSwitchAtPowerOn = 0;
  FramePage& p = Open(PageId::Triger);
  p.Button(1010)->click();
  EXPECT_FALSE(p.Shown(1289));
  EXPECT_EQ(Note(p), "");
  p.Button(1024)->click();
  ASSERT_TRUE(p.Shown(1289));
  const struct {
    int radio, text;
    const char* heading;
  } choices[] = {{1029, ids::b::kReconnectByTriggerNote,
                  "<Press the trigger switch to reconnect the Bluetooth wireless link>\n"},
                 {1028, ids::b::kWaitForHostNote, "<Waiting for connection from the host>\n"}};
  for (const auto& c : choices) {
    p.Button(c.radio)->click();
    EXPECT_EQ(Note(p), Lines(TextOf(c.text))) << c.radio;
    EXPECT_TRUE(Note(p).starts_with(c.heading)) << c.radio;
  }
  SETTINGS s = host.current;
  p.StoreSettings(&s);
  EXPECT_EQ(s.Magickey.btAfterDisconnect, 1);
}

// Family B's Codabar page has no separator reading and keeps the stored
// value; its decoder page has no QR FP1 option and no late options.
TEST_F(FamilyBForm, CodabarAndDecoderControlsFamilyBLacks) {
  struct Case {
    PageId page;
    std::vector<int> absent;
  } cases[] = {{PageId::Codabar, {1218, 1051, 1052}},
               {PageId::Decode, {1036, 1270, 1037, 1040, 1041, 1042, 1043}}};
  host.current.Codabar.availSeparateRead = 1;
  auto& late = host.current.DecodeA;
  late.availWidebar = late.availQrpixless = late.availLightAuto2 = late.availFpdetectAuto =
      late.availLcdmode2 = 1;
  for (const Case& c : cases) {
    FramePage& p = Open(c.page);
    for (int id : c.absent) EXPECT_EQ(p.Control(id), nullptr) << id;
  }
  host.current.Codabar.separatorRead = 1;
  FramePage& p = Open(PageId::Codabar);
  SETTINGS s = host.current;
  s.Codabar.separatorRead = 0;
  p.StoreSettings(&s);
  EXPECT_EQ(s.Codabar.separatorRead, 0);
}

// Family B words the glossy surface mode's explanation itself, on a load
// and on the click; the general mode empties the note.
TEST_F(FamilyBForm, DecoderGlossyNote) {
  const std::string glossy = Lines(TextOf(ids::b::kGlossyNote));
  ASSERT_TRUE(glossy.starts_with("<Glossy Surface Mode>\n"));
  host.current.Decode.availMetering = 1;
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    host.current.Decode.readingMode = mode;
    FramePage& p = Open(PageId::Decode);
    EXPECT_EQ(Note(p), mode ? glossy : "");
    p.Button(mode ? 1006 : 1007)->click();
    EXPECT_EQ(Note(p), mode ? "" : glossy);
  }
}

// The preset code types end at "Code93" on OCR or Code 93+ models, at
// "COMPOSITE" with the composite codes, else at "Standard 2 of 5"; "OCR" is
// never listed.
TEST_F(FamilyBForm, VerificationCodeTypesByOptionalSymbologies) {
  struct Case {
    uint8_t ocr, code93Plus, composite;
    int count;
    const char* last;
  } cases[] = {{0, 0, 0, 17, "Standard 2 of 5(STF)"},
               {0, 1, 0, 20, "Code93"},
               {0, 0, 1, 19, "COMPOSITE"},
               {1, 0, 0, 20, "Code93"},
               {1, 1, 1, 20, "Code93"},
               {1, 0, 1, 20, "Code93"}};
  SETTINGS& s = host.current;
  s.Standard.availRead = s.Head.availCode32 = s.Aztec.availFullRead = s.oLV.availSquareRead = 1;
  s.Datacmp.availAnyCode = s.Datacmp.availPresetRegi = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ocr) + std::to_string(c.code93Plus) +
                 std::to_string(c.composite));
    s.Head.availOcr = c.ocr;
    s.Head.availCode93Plus = c.code93Plus;
    s.FamilyA.availRssCmpsScrt = c.composite;
    FramePage& p = Open(PageId::Datacmp);
    auto* list = qobject_cast<QComboBox*>(p.Control(1116));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), c.count);
    EXPECT_EQ(list->itemText(0).toStdString(), "Any Code");
    EXPECT_EQ(list->itemText(c.count - 1).toStdString(), c.last);
  }
}

// Where the reader sends as a keyboard, data verification compares with a
// preset: verification mode 1 ticks it and greys it, as the window would
// otherwise turn the mode off on leaving. Family B's Bluetooth HID profile
// sends as a keyboard whether or not the model has the keyboard interface.
TEST_F(FamilyBForm, KeyboardOutputVerifiesWithAPreset) {
  struct Case {
    int link, kind;
    uint8_t key;
    bool keyboard;
  } cases[] = {{2, 1, 0, true},    // Bluetooth HID
               {2, 0, 0, false},   // Bluetooth SPP
               {0, 1, 1, true},    // the USB keyboard
               {0, 1, 0, false},   // USB without the keyboard interface
               {1, 1, 1, false}};  // RS-232C
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.link) + std::to_string(c.kind) + std::to_string(c.key));
    SETTINGS& s = host.current;
    s.Datacmp.availMode = s.Datacmp.availPresetRegi = s.Datacmp.availAnyCode = 1;
    s.Datacmp.availStartPosition = s.Datacmp.availDigit = 1;
    s.Datacmp.mode = 0;
    s.Datacmp.presetOn = 0;
    s.Datacmp.startPosition = s.Datacmp.charCount = 1;
    ClearCharCells(s.Datacmp.presetData, 99);
    s.Head.interfaceType = c.link;
    s.Bluetooth.profile = c.kind;
    s.Head.availKey = c.key;
    FramePage& p = Open(PageId::Datacmp);
    qobject_cast<QComboBox*>(p.Control(1116))->setCurrentIndex(0);  // "Any Code"
    p.Button(1112)->click();
    EXPECT_EQ(p.Button(1014)->isChecked(), c.keyboard);
    EXPECT_EQ(p.Control(1014)->isEnabled(), !c.keyboard);
    EXPECT_EQ(p.ValidateSettings(), !c.keyboard);
    EXPECT_EQ(MessageIds(), c.keyboard ? std::vector<int>{10548} : std::vector<int>{});
  }
}

// A load explains the loaded oLV edit mode; another value empties the note.
TEST_F(FamilyBForm, OlvLoadExplainsTheEditMode) {
  const std::pair<int, int> cases[] = {{0, 11869}, {1, 11870}, {2, 12181}, {3, 0}};
  host.current.oLV.availOlvEdit = 1;
  for (const auto& [mode, text] : cases) {
    SCOPED_TRACE(mode);
    host.current.oLV.editMode = mode;
    EXPECT_EQ(Note(Open(PageId::oLV)), Lines(TextOf(text)));
  }
}

}  // namespace
}  // namespace tarnel
