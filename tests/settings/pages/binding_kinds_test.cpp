// The binding mechanism on a page that declares one control of every kind.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>

#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

constexpr int kCheck = 2001, kCombo = 2002, kCells = 2003, kRadioA = 2004, kRadioB = 2005,
              kRadioC = 2006, kNumber = 2007, kLinkLabel = 2008;

const PageSpec& SamplePage() {
  static const PageSpec spec{
      .pageIndex = 2,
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
                   {ctl::kNoteBox, ControlKind::NoteBox, 0, 0, 200, 300, 40}},
      .radios = {{{kRadioA, kRadioB, kRadioC},
                  Field<&SETTINGS::Keyboard, &KeyboardValues::capsMode>()}},
      .checks = {{kCheck, Field<&SETTINGS::Keyboard, &KeyboardValues::remoteWakeup>()}},
      .combos = {{kCombo,
                  Field<&SETTINGS::Keyboard, &KeyboardValues::keyboardType>(),
                  {10221, 10222}}},
      .numbers = {{kNumber, Field<&SETTINGS::Keyboard, &KeyboardValues::transmitInterval>(), 0, 9}},
      .cells = {{kCells, Cells<&SETTINGS::Magickey, &MagickeyValues::chars>()}},
      .linkCaptions = {{kLinkLabel, {10111, 10110, 10962}}},
      .availMode = AvailMode::Hide,
      .avail = {{{kNumber}, {Avail<&SETTINGS::Keyboard, &KeyboardAvail::availTransInterval>()}}},
      .notes = {{kCheck, 10401}, {kRadioA, 0}},
  };
  return spec;
}

TEST(BindingKinds, EveryKindLoadsAndStoresItsField) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  page.SetTexts(1);
  SETTINGS in;
  std::memset(&in, 0x33, sizeof in);
  in.Keyboard.capsMode = 2;
  in.Keyboard.remoteWakeup = 1;
  in.Keyboard.keyboardType = 1;
  in.Keyboard.transmitInterval = 7;
  for (int i = 0; i < 10; ++i) {
    std::memset(&in.Magickey.chars[i], 0, sizeof(CHAR_CELL));
    in.Magickey.chars[i].text[0] = static_cast<char>('A' + i);
    in.Magickey.chars[i].code = 'A' + i;
  }
  in.Magickey.chars[3].code = kCellEnd;
  page.LoadSettings(in);
  EXPECT_TRUE(page.Button(kRadioC)->isChecked());
  EXPECT_TRUE(page.Button(kCheck)->isChecked());
  EXPECT_EQ(qobject_cast<QComboBox*>(page.Control(kCombo))->currentText(), "Enabled");
  EXPECT_EQ(page.Box(kNumber)->text(), "7");
  EXPECT_EQ(page.Box(kCells)->text(), "ABC");

  page.Button(kRadioA)->click();
  page.Button(kCheck)->click();
  qobject_cast<QComboBox*>(page.Control(kCombo))->setCurrentIndex(0);
  page.Box(kNumber)->setText("4");
  SETTINGS out = in;
  page.StoreSettings(&out);
  EXPECT_EQ(out.Keyboard.capsMode, 0);
  EXPECT_EQ(out.Keyboard.remoteWakeup, 0);
  EXPECT_EQ(out.Keyboard.keyboardType, 0);
  EXPECT_EQ(out.Keyboard.transmitInterval, 4);
  EXPECT_EQ(0, std::memcmp(out.Magickey.chars, in.Magickey.chars, sizeof in.Magickey.chars));
}

TEST(BindingKinds, ValuesThePageCannotShowSurviveAStore) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  page.SetTexts(0);
  SETTINGS in;
  std::memset(&in, 0, sizeof in);
  in.Keyboard.capsMode = 9;
  in.Keyboard.keyboardType = 5;
  page.LoadSettings(in);
  EXPECT_FALSE(page.Button(kRadioA)->isChecked());
  SETTINGS out = in;
  page.StoreSettings(&out);
  EXPECT_EQ(out.Keyboard.capsMode, 9);
  EXPECT_EQ(out.Keyboard.keyboardType, 5);
}

TEST(BindingKinds, CaptionsNotesAndHiddenControls) {
  FakePageHost host;
  FramePage page(SamplePage(), host);
  for (auto [link, text] : {std::pair{0, "USB-COM"}, {1, "RS-232C"}, {2, "Bluetooth"}}) {
    page.SetTexts(link);
    EXPECT_EQ(qobject_cast<QLabel*>(page.Control(kLinkLabel))->text(), text);
  }
  EXPECT_EQ(page.Button(kRadioC)->text(), "Reading");

  page.Button(kCheck)->click();
  EXPECT_EQ(page.NoteBox()->toPlainText().toStdString(),
            "Note : excluding start/stop codes and 2-digit check digit.");
  page.Button(kRadioA)->click();
  EXPECT_TRUE(page.NoteBox()->toPlainText().isEmpty());

  page.show();
  SETTINGS s;
  std::memset(&s, 0, sizeof s);
  page.EnableByModel(&s);
  EXPECT_FALSE(page.Control(kNumber)->isVisible());
  s.Keyboard.availTransInterval = 1;
  page.EnableByModel(&s);
  EXPECT_TRUE(page.Control(kNumber)->isVisible());
}

TEST(BindingKinds, ASingleNumberBoxFallsBackToTheModelDefault) {
  FakePageHost host;
  host.defaults.Keyboard.transmitInterval = 3;
  FramePage page(SamplePage(), host);
  page.Box(kNumber)->setText("");
  EXPECT_FALSE(page.ValidateSettings());
  EXPECT_EQ(page.Box(kNumber)->text(), "3");
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].text, "Specify a value from 0 to 9");
  EXPECT_TRUE(page.ValidateSettings());
}

}  // namespace
}  // namespace tarnel
