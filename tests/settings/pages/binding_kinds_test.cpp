// The binding kinds, through a sample page that declares one of each.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <cstring>

#include "settings/pages/framework/bindings/all.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Runs a sample page through loading, storing, validating, enabling and note display, with a fake
// host in place of the real window. Tests build their own FakePageHost and then a FramePage on a
// shared, constant PageDeclaration, so no control state passes from one test to the next. Data
// goes from a SETTINGS record through LoadSettings into the controls, is changed there by clicks
// or setText, and comes back through StoreSettings into a second record whose earlier content
// shows what was written and what was left alone. Gates are tried through EnableByModel and
// through control changes after it. A few tests declare small pages of their own.
constexpr int kCheck = 2001, kCombo = 2002, kCells = 2003, kRadioA = 2004, kRadioB = 2005,
              kRadioC = 2006, kNumber = 2007, kLinkLabel = 2008, kInvertedOff = 2009,
              kInvertedOn = 2010, kOffsetCombo = 2011, kCodeCombo = 2012, kHex = 2013,
              kSlider = 2014, kSliderLabel = 2015, kArgsLabel = 2016, kOnOffCheck = 2017,
              kStoreIfBox = 2018, kLoadIfBox = 2019, kGreyedByCheck = 2020, kGreyedByValue = 2021,
              kNameCombo = 2022, kSpinEdit = 2023, kSpin = 2024;

// Names a Keyboard field by its member pointer, fixed at compile time. Fields of the Bluetooth and
// Magickey groups go through Field, Cells or Chars with their own group instead.
template <auto M>
constexpr FieldRef K() {
  return Field<&SETTINGS::Keyboard, M>();
}

// Built on the first call and then shared by the tests as a constant. It lives until the program
// ends, so a page can refer to it for its whole life.
const PageDeclaration& SamplePage() {
  // Rows give id, kind, text number, x, y, width and height; an eighth number on a NumberBox
  // limits typing, 1 character for kNumber and 2 for kHex. Radios and Combo map a value by
  // position unless told otherwise: with offset 1 a stored 2 is index 1, with codes {0, 4, 9} a
  // stored 9 is index 2, and with the order {1, 0} a stored 0 is the second radio. Check with 2
  // and 5 takes 2 as checked and stores 5 when unchecked.
  static const PageDeclaration page{
      .id = PageId::Keyboard,
      .className = "CFrameSample",
      .dialogId = 1,
      .widthDu = 300,
      .heightDu = 300,
      .controls = {{kCheck, ControlKind::CheckBox, 10222, 0, 0, 60, 10},
                   {kCombo, ControlKind::Combo, 0, 0, 12, 60, 12},
                   {kCells, ControlKind::CellsBox, 0, 0, 26, 100, 12},
                   {kRadioA, ControlKind::Radio, 10221, 0, 40, 40, 10},
                   {kRadioB, ControlKind::Radio, 10222, 0, 52, 40, 10},
                   {kRadioC, ControlKind::Radio, 10216, 0, 64, 40, 10},
                   {kNumber, ControlKind::NumberBox, 0, 0, 78, 30, 12, 1},
                   {kLinkLabel, ControlKind::Static, 0, 0, 92, 100, 8},
                   {kInvertedOff, ControlKind::Radio, 10221, 120, 0, 60, 10},
                   {kInvertedOn, ControlKind::Radio, 10222, 120, 12, 60, 10},
                   {kOffsetCombo, ControlKind::Combo, 0, 120, 26, 60, 12},
                   {kCodeCombo, ControlKind::Combo, 0, 120, 40, 60, 12},
                   {kHex, ControlKind::NumberBox, 0, 120, 54, 30, 12, 2},
                   {kSlider, ControlKind::Slider, 0, 120, 68, 80, 12},
                   {kSliderLabel, ControlKind::Static, 0, 205, 68, 20, 8},
                   {kArgsLabel, ControlKind::Static, 0, 120, 82, 170, 8},
                   {kOnOffCheck, ControlKind::CheckBox, 10222, 120, 94, 60, 10},
                   {kStoreIfBox, ControlKind::NumberBox, 0, 120, 106, 30, 12, 2},
                   {kLoadIfBox, ControlKind::NumberBox, 0, 160, 106, 30, 12, 2},
                   {kGreyedByCheck, ControlKind::NumberBox, 0, 120, 120, 30, 12, 2},
                   {kGreyedByValue, ControlKind::NumberBox, 0, 160, 120, 30, 12, 2},
                   {kNameCombo, ControlKind::Combo, 0, 200, 26, 80, 12},
                   {kSpinEdit, ControlKind::NumberBox, 0, 200, 40, 24, 12, 3},
                   {kSpin, ControlKind::Spin, 0, 224, 40, 10, 12},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 300, 40}},
      .bindings =
          {Radios({kRadioA, kRadioB, kRadioC}, K<&KeyboardValues::capsMode>()),
           Check(kCheck, K<&KeyboardValues::remoteWakeup>()),
           Combo(kCombo, K<&KeyboardValues::keyboardType>(), {10221, 10222}),
           Number(kNumber, K<&KeyboardValues::transmitInterval>(), 0, 9),
           CellsBox(kCells, Cells<&SETTINGS::Magickey, &MagickeyValues::chars>()),
           LinkCaption(kLinkLabel, {10111, 10110, 10962}),
           Gate({kNumber},
                WhenAvail({Avail<&SETTINGS::Keyboard, &KeyboardAvail::availTransInterval>()}),
                GateMode::Hide),
           Note(kCheck, 10401), Note(kRadioA, 0),
           // The first radio means 1: an inverted order.
           Radios({kInvertedOff, kInvertedOn}, K<&KeyboardValues::numericKeys>(), {1, 0}),
           Combo(kOffsetCombo, K<&KeyboardValues::codePage>(), {10221, 10222}, {.offset = 1}),
           Combo(kCodeCombo, K<&KeyboardValues::scanCodeSet>(), {10221, 10222, 10216},
                 {.codes = {0, 4, 9}}),
           HexBox(kHex, K<&KeyboardValues::binaryConversion>(), 2, 0x20, 0x7E),
           Slider(kSlider, K<&KeyboardValues::fastTransfer>(), 1, 5, kSliderLabel),
           Caption(kArgsLabel, 11074,
                   [](const SETTINGS& s) {
                     // Chooses the word that is put into text 11074. Connection type 0 gives
                     // "BEEPER", which the caption test sees as "BEEPER/LED".
                     return std::vector<std::string>{s.Keyboard.connectionType ? "SPEAKER"
                                                                               : "BEEPER"};
                   }),
           Check(kOnOffCheck, K<&KeyboardValues::capsLockStatus>(), 2, 5),
           StoreIf([](const SETTINGS& s) { return s.Keyboard.connectionType == 1; },
                   Number(kStoreIfBox, K<&KeyboardValues::remoteWakeupCom>(), 0, 99)),
           LoadIf([](const SETTINGS& s) { return s.Keyboard.connectionType == 1; },
                  Number(kLoadIfBox, K<&KeyboardValues::specialKeyTransfer>(), 0, 99)),
           Gate({kGreyedByCheck}, WhenChecked(kCheck)),
           Gate({kGreyedByValue}, WhenValue(K<&KeyboardValues::connectionType>(), {1, 2})),
           Note(kOnOffCheck, 11074, {"BEEPER"}),
           Number(kSpinEdit, Field<&SETTINGS::Bluetooth, &BluetoothValues::ackNakTime>(), 0, 255),
           Spin(kSpin, kSpinEdit, 0, 255, 10),
           ComboByName(kNameCombo, Chars<&SETTINGS::Bluetooth, &BluetoothValues::destination>(),
                       {"COM1", "COM2"}),
           // Greyed unless the check is on and the offset combo shows its second item.
           Gate({kLoadIfBox}, AllOf({WhenChecked(kCheck), WhenIndex(kOffsetCombo, {1})}))},
  };
  return page;
}

// Returns a record with each byte zero, so a test sets just the fields it is about. The memset
// requires SETTINGS to stay trivially copyable.
SETTINGS Zero() {
  SETTINGS s;
  std::memset(&s, 0, sizeof s);
  return s;
}

// Gives null when the control is not a combo box, and the callers use the result unchecked, so
// pass only ids declared as ControlKind::Combo.
QComboBox* ComboOf(FramePage& page, int id) { return qobject_cast<QComboBox*>(page.Control(id)); }

// Makes one full round trip: load a filled record, look at the controls, change them as a user
// would, store into a copy and look at the fields.
TEST(BindingKinds, EveryKindLoadsAndStoresItsField) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  page.SetTexts(1);
  SETTINGS in;
  // The 0x33 background gives the fields not set below a recognisable value. It also leaves
  // connectionType different from 1, so the StoreIf and LoadIf boxes stay out of this test.
  std::memset(&in, 0x33, sizeof in);
  in.Keyboard.capsMode = 2;
  in.Keyboard.remoteWakeup = 1;
  in.Keyboard.keyboardType = 1;
  in.Keyboard.transmitInterval = 7;
  in.Keyboard.numericKeys = 0;
  in.Keyboard.codePage = 2;
  in.Keyboard.scanCodeSet = 9;
  in.Keyboard.binaryConversion = 0x4A;
  in.Keyboard.fastTransfer = 4;
  in.Keyboard.capsLockStatus = 2;
  // Each cell is cleared before it gets its letter, so no 0x33 byte is left behind the
  // one-character text.
  for (int i = 0; i < 10; ++i) {
    std::memset(&in.Magickey.chars[i], 0, sizeof(CHAR_CELL));
    in.Magickey.chars[i].text[0] = static_cast<char>('A' + i);
    in.Magickey.chars[i].code = 'A' + i;
  }
  // The end mark cuts the shown text to cells 0 to 2, "ABC", although cell 3 still holds the text
  // D and cells 4 to 9 hold E to J.
  in.Magickey.chars[3].code = kCellEnd;
  // strcpy writes only five bytes, so the field is cleared first to keep 0x33 out of its tail.
  std::memset(in.Bluetooth.destination, 0, sizeof in.Bluetooth.destination);
  std::strcpy(in.Bluetooth.destination, "COM2");
  page.LoadSettings(in);
  EXPECT_EQ(ComboOf(page, kNameCombo)->currentText(), "COM2");
  EXPECT_TRUE(page.Button(kRadioC)->isChecked());
  EXPECT_TRUE(page.Button(kCheck)->isChecked());
  EXPECT_EQ(ComboOf(page, kCombo)->currentText(), "Enabled");
  EXPECT_EQ(page.Box(kNumber)->text(), "7");
  EXPECT_EQ(page.Box(kCells)->text(), "ABC");
  EXPECT_TRUE(page.Button(kInvertedOn)->isChecked());  // 0 is the second radio
  EXPECT_EQ(ComboOf(page, kOffsetCombo)->currentIndex(), 1);
  EXPECT_EQ(ComboOf(page, kCodeCombo)->currentIndex(), 2);
  // Hexadecimal boxes show capital digits without a prefix.
  EXPECT_EQ(page.Box(kHex)->text(), "4A");
  EXPECT_EQ(qobject_cast<QSlider*>(page.Control(kSlider))->value(), 4);
  EXPECT_EQ(qobject_cast<QLabel*>(page.Control(kSliderLabel))->text(), "4");
  EXPECT_TRUE(page.Button(kOnOffCheck)->isChecked());

  // Each change below moves a control away from its loaded value, so a binding that fails to store
  // leaves the old value and is caught.
  page.Button(kRadioA)->click();
  page.Button(kCheck)->click();
  ComboOf(page, kCombo)->setCurrentIndex(0);
  page.Box(kNumber)->setText("4");
  page.Button(kInvertedOff)->click();
  ComboOf(page, kOffsetCombo)->setCurrentIndex(0);
  ComboOf(page, kCodeCombo)->setCurrentIndex(1);
  // Lower-case digits are accepted on input, and 0x7E is the highest value the box allows.
  page.Box(kHex)->setText("7e");
  qobject_cast<QSlider*>(page.Control(kSlider))->setValue(2);
  // The label follows the slider at once, before any store.
  EXPECT_EQ(qobject_cast<QLabel*>(page.Control(kSliderLabel))->text(), "2");
  page.Button(kOnOffCheck)->click();
  ComboOf(page, kNameCombo)->setCurrentIndex(0);
  // Starting from the loaded record means that each difference found below was written by the
  // store.
  SETTINGS out = in;
  // Refilled with 0x33 to show that storing a name writes the whole field: bytes left over behind
  // "COM1" would fail the comparison.
  std::memset(out.Bluetooth.destination, 0x33, sizeof out.Bluetooth.destination);
  page.StoreSettings(&out);
  // The initializer fills the rest of the array with zeros, so the expected field is "COM1"
  // followed by zeros up to its full size.
  char name[sizeof out.Bluetooth.destination] = "COM1";
  EXPECT_EQ(0, std::memcmp(out.Bluetooth.destination, name, sizeof name));
  EXPECT_EQ(out.Keyboard.capsMode, 0);
  EXPECT_EQ(out.Keyboard.remoteWakeup, 0);
  EXPECT_EQ(out.Keyboard.keyboardType, 0);
  EXPECT_EQ(out.Keyboard.transmitInterval, 4);
  EXPECT_EQ(out.Keyboard.numericKeys, 1);
  EXPECT_EQ(out.Keyboard.codePage, 1);
  EXPECT_EQ(out.Keyboard.scanCodeSet, 4);
  EXPECT_EQ(out.Keyboard.binaryConversion, 0x7E);
  EXPECT_EQ(out.Keyboard.fastTransfer, 2);
  EXPECT_EQ(out.Keyboard.capsLockStatus, 5);
  // The untouched cells box must leave every cell as loaded, including those after the end mark
  // that it never showed.
  EXPECT_EQ(0, std::memcmp(out.Magickey.chars, in.Magickey.chars, sizeof in.Magickey.chars));
}

// Checks both directions between the arrows and their box. The spin is declared with the range 0
// to 255 and steps of 10.
TEST(BindingKinds, SpinArrowsStepTheirEditBoxAndFollowIt) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  SETTINGS in = Zero();
  in.Bluetooth.ackNakTime = 20;
  page.LoadSettings(in);
  auto* arrows = qobject_cast<QAbstractSlider*>(page.Control(kSpin));
  ASSERT_NE(arrows, nullptr);
  // The arrows take their position from the box on loading. Otherwise the first step would start
  // from somewhere other than 20.
  EXPECT_EQ(arrows->value(), 20);
  // Does the same as one press of the up arrow: 20 + 10 = 30.
  arrows->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(page.Box(kSpinEdit)->text(), "30");
  // The top of the range is reached in whole steps: 25 * 10 = 250, since one more step would pass
  // 255.
  arrows->setValue(arrows->maximum());
  EXPECT_EQ(page.Box(kSpinEdit)->text(), "250");  // whole steps from 0
  page.Box(kSpinEdit)->setText("45");
  // setText does not emit textEdited, so the signal is sent by hand as typing would send it. The
  // arrows take 45 as it is and do not round it to a step.
  page.Box(kSpinEdit)->textEdited("45");
  EXPECT_EQ(arrows->value(), 45);
  SETTINGS out = Zero();
  page.StoreSettings(&out);
  EXPECT_EQ(out.Bluetooth.ackNakTime, 45);
}

// Loads values for which the controls have no position. They must then show no choice, and the
// store must leave the fields alone, because writing index 0 or -1 would destroy a setting that
// the user never touched.
TEST(BindingKinds, ValuesThePageCannotShowSurviveAStore) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  page.SetTexts(0);
  SETTINGS in = Zero();
  // The three radios stand for 0 to 2, so 9 checks none of them.
  in.Keyboard.capsMode = 9;
  in.Keyboard.keyboardType = 5;
  // The inverted pair knows only 1 and 0, so 7 leaves both radios unchecked.
  in.Keyboard.numericKeys = 7;
  in.Keyboard.scanCodeSet = 3;  // not in the code map
  // The slider runs from 1 to 5, so the 0 from Zero() would lie outside its range; 3 keeps it out
  // of this test.
  in.Keyboard.fastTransfer = 3;
  std::strcpy(in.Bluetooth.destination, "LPT9");  // not a listed name
  page.LoadSettings(in);
  EXPECT_EQ(ComboOf(page, kNameCombo)->currentIndex(), -1);
  EXPECT_FALSE(page.Button(kRadioA)->isChecked());
  EXPECT_FALSE(page.Button(kInvertedOff)->isChecked());
  EXPECT_FALSE(page.Button(kInvertedOn)->isChecked());
  EXPECT_EQ(ComboOf(page, kCodeCombo)->currentIndex(), -1);
  // The store works on a copy of the loaded record, so a field that changes was overwritten by the
  // page.
  SETTINGS out = in;
  page.StoreSettings(&out);
  EXPECT_EQ(out.Keyboard.capsMode, 9);
  EXPECT_EQ(out.Keyboard.keyboardType, 5);
  EXPECT_EQ(out.Keyboard.numericKeys, 7);
  EXPECT_EQ(out.Keyboard.scanCodeSet, 3);
  EXPECT_STREQ(out.Bluetooth.destination, "LPT9");
}

TEST(BindingKinds, CaptionsNotesAndHiddenControls) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  // SetTexts gets the link number, and LinkCaption uses it as a position in its list of texts:
  // link 1 picks the second one, "RS-232C".
  for (auto [link, text] : {std::pair{0, "USB-COM"}, {1, "RS-232C"}, {2, "Bluetooth"}}) {
    page.SetTexts(link);
    EXPECT_EQ(qobject_cast<QLabel*>(page.Control(kLinkLabel))->text(), text);
  }
  EXPECT_EQ(page.Button(kRadioC)->text(), "Reading");
  EXPECT_EQ(qobject_cast<QLabel*>(page.Control(kArgsLabel))->text(), "BEEPER/LED");
  // The caption's function reads the host's current record, so the record is changed first and
  // SetTexts is called again to rebuild the caption.
  host.current.Keyboard.connectionType = 1;
  page.SetTexts(0);
  EXPECT_EQ(qobject_cast<QLabel*>(page.Control(kArgsLabel))->text(), "SPEAKER/LED");

  page.Button(kCheck)->click();
  EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(),
            "Note : excluding start/stop codes and 2-digit check digit.");
  // This radio is declared with note 0, which empties the note box; without it the note of the
  // last clicked control would stay.
  page.Button(kRadioA)->click();
  EXPECT_TRUE(page.NoteBox()->toPlainText().isEmpty());
  page.Button(kOnOffCheck)->click();
  EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(), "BEEPER/LED");

  // isVisible is true only while the parent is shown too, so without this call the last check
  // could not pass.
  page.show();
  SETTINGS s = Zero();
  // The Hide gate reads its option from the record passed here, unlike the WhenValue gate, which
  // reads the host's current record.
  page.EnableByModel(&s);
  EXPECT_FALSE(page.Control(kNumber)->isVisible());
  s.Keyboard.availTransInterval = 1;
  page.EnableByModel(&s);
  EXPECT_TRUE(page.Control(kNumber)->isVisible());
}

TEST(BindingKinds, GatesFollowTheControlsAndTheChosenRecordAfterEveryChange) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  page.SetTexts(0);
  // Kept apart from host.current so that the end of the test can tell which of the two records a
  // gate reads.
  SETTINGS passed = Zero();
  page.LoadSettings(host.current);
  page.EnableByModel(&passed);
  EXPECT_FALSE(page.Control(kGreyedByCheck)->isEnabled());
  page.Button(kCheck)->click();  // re-run at once, no new enable from the window
  EXPECT_TRUE(page.Control(kGreyedByCheck)->isEnabled());
  page.Button(kCheck)->click();
  EXPECT_FALSE(page.Control(kGreyedByCheck)->isEnabled());

  // Both conditions, each re-run after its own control changes.
  EXPECT_FALSE(page.Control(kLoadIfBox)->isEnabled());
  // Meets the first of the two conditions; the offset combo still has to show its second item,
  // index 1.
  page.Button(kCheck)->click();
  // Changing the index from code does not emit activated, the signal of a user's choice. Both
  // conditions hold from here on, but the gate has not been run again, so the box stays grey until
  // the signal is sent by hand.
  ComboOf(page, kOffsetCombo)->setCurrentIndex(1);
  EXPECT_FALSE(page.Control(kLoadIfBox)->isEnabled());  // set by the program, not the user
  ComboOf(page, kOffsetCombo)->activated(1);
  EXPECT_TRUE(page.Control(kLoadIfBox)->isEnabled());
  // One failed condition is enough to grey the box again, although the combo still shows its
  // second item.
  page.Button(kCheck)->click();
  EXPECT_FALSE(page.Control(kLoadIfBox)->isEnabled());

  // The value gate reads the current record, not the passed one.
  passed.Keyboard.connectionType = 2;
  page.EnableByModel(&passed);
  EXPECT_FALSE(page.Control(kGreyedByValue)->isEnabled());
  // With 2 in the host's record the value is in the gate's list {1, 2}, and the same call now
  // enables the box.
  host.current.Keyboard.connectionType = 2;
  page.EnableByModel(&passed);
  EXPECT_TRUE(page.Control(kGreyedByValue)->isEnabled());
}

// Gates that read the applied model: a product rule on its series and the
// window's service switch.
TEST(BindingKinds, GatesReadTheAppliedModelThroughTheirScope) {
  constexpr int kByRule = 3001, kBySwitch = 3002;
  // Each rule pairs a name with the start of a series name: "gadget" holds for GX-40 and not for
  // AX-40.
  constexpr SeriesRule kRules[] = {{"gadget", "GX"}, {"plain", ""}};
  // Gate takes a ready condition such as WhenModelRule or any function of a GateScope; the second
  // gate here is a plain lambda on the model's service switch.
  static const PageDeclaration declaration{
      .id = PageId::Keyboard,
      .className = "CFrameModelGates",
      .dialogId = 1,
      .widthDu = 100,
      .heightDu = 40,
      .controls = {{kByRule, ControlKind::CheckBox, 10222, 0, 0, 60, 10},
                   {kBySwitch, ControlKind::CheckBox, 10222, 0, 12, 60, 10}},
      .bindings = {Gate({kByRule}, WhenModelRule("gadget")),
                   Gate({kBySwitch}, [](const GateScope& g) { return g.model.serviceOptions; })},
  };
  FakePageHost host;
  const ModelRules rules{kRules};
  // The host keeps only this address, so the rules must live as long as the page can still run its
  // gates.
  host.rules = &rules;
  FramePage page(declaration, host);
  SETTINGS passed = Zero();
  struct Case {
    const char* series;
    bool serviceOptions;
  };
  // The first two cases give the rule and the switch opposite results, so gates that read each
  // other's source would fail. One page serves all cases, so each EnableByModel has to ask the
  // host afresh.
  for (const Case& c : {Case{"GX-40", false}, Case{"AX-40", true}, Case{"", false}}) {
    host.row.productName = c.series;
    host.serviceOptions = c.serviceOptions;
    page.EnableByModel(&passed);
    EXPECT_EQ(page.Control(kByRule)->isEnabled(), std::string(c.series).starts_with("GX"))
        << c.series;
    EXPECT_EQ(page.Control(kBySwitch)->isEnabled(), c.serviceOptions) << c.series;
  }
  // No rule table: no rule holds.
  host.rules = nullptr;
  // The series matches the rule again, so only the missing table can keep the control grey.
  host.row.productName = "GX-40";
  page.EnableByModel(&passed);
  EXPECT_FALSE(page.Control(kByRule)->isEnabled());
}

TEST(BindingKinds, StoreIfAndLoadIfGuardTheirRecords) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  SETTINGS in = Zero();
  in.Keyboard.remoteWakeupCom = 11;
  in.Keyboard.specialKeyTransfer = 22;
  page.LoadSettings(in);  // connection type 0: the guarded load does nothing
  // StoreIf guards storing only, so its box is filled although the condition is false.
  EXPECT_EQ(page.Box(kStoreIfBox)->text(), "11");
  EXPECT_EQ(page.Box(kLoadIfBox)->text(), "");
  in.Keyboard.connectionType = 1;
  page.LoadSettings(in);
  EXPECT_EQ(page.Box(kLoadIfBox)->text(), "22");

  page.Box(kStoreIfBox)->setText("33");
  // The guard looks at the record being stored into. The page was last loaded with connection type
  // 1, but this target has 0, so the store is held back.
  SETTINGS other = Zero();
  page.StoreSettings(&other);  // connection type 0: the guarded store does nothing
  EXPECT_EQ(other.Keyboard.remoteWakeupCom, 0);
  // LoadIf guards loading only: its box is stored even into a record with connection type 0.
  EXPECT_EQ(other.Keyboard.specialKeyTransfer, 22);
  other.Keyboard.connectionType = 1;
  page.StoreSettings(&other);
  EXPECT_EQ(other.Keyboard.remoteWakeupCom, 33);
}

TEST(BindingKinds, BoxesFallBackToTheModelDefault) {
  struct Case {
    int box;
    const char* entry;
    const char* fallback;
    const char* warning;
  };
  // Covers an empty box, an entry that is not hexadecimal and 7F, one above the top. Fallback and
  // limits appear in the box's own notation, so a default of 0x41 reads "41".
  for (const Case& c : {Case{kNumber, "", "3", "Specify a value from 0 to 9"},
                        Case{kHex, "G1", "41", "Specify a value from 20 to 7E"},
                        Case{kHex, "7F", "41", "Specify a value from 20 to 7E"}}) {
    // A new host for each case starts with no messages, so exactly one must come from the bad
    // entry.
    FakePageHost host;
    host.defaults.Keyboard.transmitInterval = 3;
    host.defaults.Keyboard.binaryConversion = 0x41;
    host.defaults.Keyboard.remoteWakeupCom = 1;
    host.defaults.Keyboard.specialKeyTransfer = 1;
    host.defaults.Keyboard.connectionType = 1;  // every guarded box loads
    FramePage page(SamplePage(), host);
    // With the defaults loaded the other boxes are valid, and only the entry set next can make the
    // check fail.
    page.LoadSettings(host.defaults);
    // setText brings in entries that could not be typed, such as "G1" in a hexadecimal box.
    page.Box(c.box)->setText(c.entry);
    EXPECT_FALSE(page.ValidateSettings()) << c.entry;
    EXPECT_EQ(page.Box(c.box)->text(), c.fallback);
    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].text, c.warning);
    // The refused entry was replaced by the default, so a second check passes.
    EXPECT_TRUE(page.ValidateSettings());
  }
}

// A loaded value longer than its box's limit is shown whole and refused by
// the range check, never cut; the limit holds for typing, and number boxes
// take digits only (hexadecimal boxes their digits).
TEST(BindingKinds, NumberBoxesShowLoadedValuesWholeAndTakeDigitsOnly) {
  FakePageHost host;
  host.defaults.Keyboard.transmitInterval = 3;
  host.defaults.Keyboard.binaryConversion = 0x41;
  host.defaults.Keyboard.connectionType = 1;  // every guarded box loads
  FramePage page(SamplePage(), host);
  SETTINGS in = host.defaults;
  in.Keyboard.transmitInterval = 15;  // two digits in a one-digit box
  page.LoadSettings(in);
  QLineEdit* box = page.Box(kNumber);
  EXPECT_EQ(box->text(), "15");
  // Storing does no range check of its own: 15 goes back as loaded although the box allows 0 to 9.
  // Only ValidateSettings refuses it.
  SETTINGS stored = in;
  page.StoreSettings(&stored);
  EXPECT_EQ(stored.Keyboard.transmitInterval, 15);

  // With the cursor at the end, a 7 that got through would make "157".
  box->setCursorPosition(2);
  QTest::keyClicks(box, "7");
  EXPECT_EQ(box->text(), "15");  // no longer by typing
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "1");  // shorter is fine
  // The letter, the minus sign and the space are not digits, and the 4 is refused because the box
  // already holds its one character.
  QTest::keyClicks(box, "x-4 ");
  EXPECT_EQ(box->text(), "1");
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "a8");
  EXPECT_EQ(box->text(), "8");

  // Set from code, the text may pass the typing limit again, which leaves the range check to
  // refuse it.
  box->setText("15");
  EXPECT_FALSE(page.ValidateSettings());
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 0 to 9");

  QLineEdit* hex = page.Box(kHex);
  hex->clear();
  // Of the four keys only 4 and F are hexadecimal digits, and together they just fill the
  // two-character limit.
  QTest::keyClicks(hex, "4g-F");
  EXPECT_EQ(hex->text(), "4F");
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// Controls that a large font pushes below the note box's place push the note
// box down with them.
TEST(BindingKinds, NoteBoxStaysBelowTheLowestControl) {
  // The text at 240 starts where the note box's declared area, 200 plus a height of 40, ends. The
  // note box has to leave its declared place to come below it.
  static const PageDeclaration tall{
      .id = PageId::Keyboard,
      .className = "CFrameTall",
      .widthDu = 300,
      .heightDu = 330,
      .controls = {{2001, ControlKind::Static, 10222, 0, 240, 60, 8},
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 300, 40}},
  };
  testing::FakePageHost host;
  FramePage page(tall, host);
  // The geometry is read only after the page has its size and is shown, when the layout has been
  // applied.
  page.resize(600, 700);
  page.show();
  EXPECT_GT(page.NoteBox()->geometry().top(), page.Control(2001)->geometry().bottom());
  // The check above would also pass if the text had moved up instead, so the note box's own
  // position is tested as well.
  EXPECT_GT(page.NoteBox()->geometry().top(), 385);
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// Radios of two fields declared next to each other are two groups: each
// field's radios exclude one another only.
TEST(BindingKinds, EachRadioFieldIsItsOwnExclusiveGroup) {
  // All four radios have the same parent and lie in one column, so only the two Radios bindings
  // tell the groups apart.
  static const PageDeclaration twoFields{
      .id = PageId::Keyboard,
      .className = "CFrameTwoFields",
      .widthDu = 300,
      .heightDu = 200,
      .controls = {{2001, ControlKind::Radio, 10221, 0, 0, 60, 10},
                   {2002, ControlKind::Radio, 10222, 0, 12, 60, 10},
                   {2003, ControlKind::Radio, 10221, 0, 24, 60, 10},
                   {2004, ControlKind::Radio, 10222, 0, 36, 60, 10}},
      .bindings = {Radios({2001, 2002}, K<&KeyboardValues::capsMode>()),
                   Radios({2003, 2004}, K<&KeyboardValues::numericKeys>())},
  };
  testing::FakePageHost host;
  FramePage page(twoFields, host);
  page.Button(2002)->click();
  // In one common group this click would clear 2002.
  page.Button(2003)->click();
  EXPECT_TRUE(page.Button(2002)->isChecked());
  page.Button(2001)->click();
  EXPECT_FALSE(page.Button(2002)->isChecked());
  EXPECT_TRUE(page.Button(2003)->isChecked());
  SETTINGS out = Zero();
  // 9 is no position in either group, so the zeros found afterwards must have been written by the
  // store.
  out.Keyboard.capsMode = out.Keyboard.numericKeys = 9;
  page.StoreSettings(&out);
  EXPECT_EQ(out.Keyboard.capsMode, 0);
  EXPECT_EQ(out.Keyboard.numericKeys, 0);
}

}  // namespace
}  // namespace tarnel
