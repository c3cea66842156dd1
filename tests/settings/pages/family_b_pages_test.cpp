// Family B's own page forms on a stand-in window.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/family_b_ids.h"
#include "settings/kit/family_kit.h"
#include "tests/settings/pages/family_b_page_rig.h"

namespace tarnel {
namespace {

using FamilyBPage = testing::FamilyBPageRig;

// The suspend time takes 5 to 255 and the disconnect time 0 to 255; a value
// out of range is put back to the reference with the range warning, and the
// page may still be left.
TEST_F(FamilyBPage, SpecialUsbTimesAreWarnedAndReset) {
  struct Case {
    const char *suspend, *disconnect;
    int storedSuspend, storedDisconnect;
    int warnings;
  } cases[] = {{"5", "0", 5, 0, 0},    {"255", "255", 255, 255, 0}, {"4", "0", 20, 0, 1},
               {"256", "7", 20, 7, 1}, {"", "256", 20, 30, 2},      {"9", "", 9, 30, 1}};
  host.defaults.SpUsb.suspendedTime = 20;
  host.defaults.SpUsb.disconnectTime = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.suspend) + " / " + c.disconnect);
    FramePage& p = Open(PageId::SpUsb);
    p.Box(5043)->setText(c.suspend);
    p.Box(5044)->setText(c.disconnect);
    EXPECT_TRUE(p.ValidateSettings());
    SETTINGS s = host.current;
    p.StoreSettings(&s);
    EXPECT_EQ(s.SpUsb.suspendedTime, c.storedSuspend);
    EXPECT_EQ(s.SpUsb.disconnectTime, c.storedDisconnect);
    const std::vector<int> shown = MessageIds();
    EXPECT_EQ(static_cast<int>(shown.size()), c.warnings);
    for (int id : shown) EXPECT_EQ(id, 10024);
  }
}

// The noise level goes with [SPUSB] NOISE; the specific interfaces with
// SPIF, SPIF_N and SPIF_T.
TEST_F(FamilyBPage, SpecialUsbControlsByTheModelsKeys) {
  struct Case {
    uint8_t noise, spif, spifN, spifT;
    bool noiseOn, first, second, rest;
  } cases[] = {{1, 1, 1, 1, true, true, true, true},
               {0, 1, 0, 1, false, true, false, true},
               {1, 0, 1, 1, true, false, false, false}};
  for (const Case& c : cases) {
    host.current.SpUsb.availNoise = c.noise;
    host.current.SpUsb.availSpif = c.spif;
    host.current.SpUsb.availSpifN = c.spifN;
    host.current.SpUsb.availSpifT = c.spifT;
    FramePage& p = Open(PageId::SpUsb);
    EXPECT_EQ(p.Control(1002)->isEnabled(), c.noiseOn);
    EXPECT_EQ(p.Control(5043)->isEnabled(), c.noiseOn);
    EXPECT_EQ(p.Shown(1011), c.first);
    EXPECT_EQ(p.Shown(1022), c.second);
    EXPECT_EQ(p.Shown(1024), c.rest);
  }
}

// The exposure fields take the wide ranges: shutter speed up to 4095, the
// trigger shutter speed up to 524; a refused value keeps the user on the page.
TEST_F(FamilyBPage, ExposureRanges) {
  struct Case {
    int box;
    const char* text;
    bool accepted;
  } cases[] = {
      {1015, "4095", true}, {1015, "4096", false}, {1018, "524", true}, {1018, "525", false}};
  host.current.ExpsrCtrlA.availShutterspd = 1;
  host.current.ExpsrCtrlA.availTshutterspd = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " " + c.text);
    FramePage& p = Open(PageId::ExpsrCtrl);
    p.Box(c.box)->setText(c.text);
    EXPECT_EQ(p.ValidateSettings(), c.accepted);
    EXPECT_EQ(MessageIds(), c.accepted ? std::vector<int>{} : std::vector<int>{10024});
  }
}

// Auto-off mode without [TRIGGER] ONESHOT hides the whole auto-off group
// and explains the mode; with it the group shows.
TEST_F(FamilyBPage, TriggerAutoOffGroupGoesWithOneShot) {
  for (const uint8_t oneShot : {0, 1}) {
    SCOPED_TRACE(oneShot);
    host.current.Triger.availMode = 1;
    host.current.Triger.availOneshot = oneShot;
    host.current.Triger.mode = 1;
    FramePage& p = Open(PageId::Triger);
    p.Button(1111)->click();
    EXPECT_EQ(p.Shown(1429), oneShot == 1);
    EXPECT_EQ(p.Shown(1430), oneShot == 1);
    if (!oneShot) {
      EXPECT_EQ(p.NoteBox()->toPlainText().toStdString().rfind("Reading starts when", 0), 0u);
    }
  }
}

// In the hands-free stand mode the power-saving group follows the model's
// key alone, loaded or chosen, whatever the stand does; elsewhere it still
// needs the stand's auto sense.
TEST_F(FamilyBPage, StandModeShowsPowerSavingByItsKey) {
  constexpr int kPowerGroup = 1375, kStandMode = 1119, kMomentary = 1112;
  struct Case {
    uint8_t powerKey;
    int standFunction;  // 0 nothing, 1 auto sense
  };
  for (const Case& c : {Case{1, 0}, Case{1, 1}, Case{0, 0}, Case{0, 1}}) {
    SCOPED_TRACE(::testing::Message()
                 << "key " << int(c.powerKey) << ", stand " << c.standFunction);
    TrigerAvail& t = host.current.Triger;
    t.availMode = t.availHandsFree = t.availStandMode = 1;
    t.availAutopowlevel = c.powerKey;
    host.current.Triger.standOperation = c.standFunction;
    host.current.Triger.mode = 6;
    FramePage& p = Open(PageId::Triger);
    EXPECT_EQ(p.Shown(kPowerGroup), c.powerKey == 1);
    p.Button(kMomentary)->click();
    EXPECT_EQ(p.Shown(kPowerGroup), c.powerKey == 1 && c.standFunction == 1);
    p.Button(kStandMode)->click();
    EXPECT_EQ(p.Shown(kPowerGroup), c.powerKey == 1);
  }
}

// Hands-free stand mode on a Bluetooth model turns the link's automatic
// disconnection off once, with its warning.
TEST_F(FamilyBPage, HandsFreeOnBluetoothWarnsOnce) {
  host.current.Head.interfaceType = 2;
  host.current.Triger.availMode = 1;
  host.current.Triger.availHandsFree = 1;
  host.current.Bluetooth.autoDisconnectMinutes = 5;
  host.current.ConsCurrent.autoPowerOff = 0;
  FramePage& p = Open(PageId::Triger);
  p.Button(1119)->click();
  EXPECT_EQ(MessageIds(), std::vector<int>{10984});
  EXPECT_EQ(host.current.Bluetooth.autoDisconnectMinutes, 0);
  p.Button(1111)->click();
  p.Button(1119)->click();
  EXPECT_TRUE(MessageIds().empty());
}

// On a Bluetooth link the interface-switching group is the trigger's cut of
// the link where family B's own key offers it (family A's key plays no
// part); without it the group and its note name the switching at power-on.
TEST_F(FamilyBPage, TriggerCutGroupIsCaptionedByFamilyBsKey) {
  struct Case {
    uint8_t discon, familyAKey;
    plat::Language language;
    const char* caption;
    const char* noteStart;
  } cases[] = {
      {1, 0, plat::Language::English, "Bluetooth disconnection", "The Bluetooth link is cut"},
      {1, 0, plat::Language::Japanese, "Bluetooth切断", "スキャナのスイッチでBluetooth"},
      {0, 1, plat::Language::English, "Interface switching when power turned ON",
       "The interface is chosen again"},
      {0, 0, plat::Language::Japanese, "電源ON時のインタフェース切替", "電源投入時に"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    SetLanguage(c.language);
    host.current.Head.interfaceType = 2;
    host.current.Triger.availMode = 1;
    host.current.Triger.availIfchanged = 1;
    host.current.Triger.availBluetoothDiscon = c.discon;
    host.current.TrigerA.availBluetoothcut = c.familyAKey;
    host.current.Triger.ifSwitchAtPowerOn = 1;
    FramePage& p = Open(PageId::Triger);
    p.SetTexts(2);
    const auto* group = qobject_cast<const QGroupBox*>(p.Control(1288));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title().toStdString(), c.caption);
    p.Button(1024)->click();
    // Without the joiners the note box puts between Japanese characters.
    const std::string note = p.NoteBox()->toPlainText().remove(QChar(0x2060)).toStdString();
    EXPECT_EQ(note.rfind(c.noteStart, 0), 0u) << note;
  }
  SetLanguage(plat::Language::English);
}

// The adapter sheet keeps both adapter switches and explains the set-up in
// family B's words; the adapter's RS-232C page refuses 7 data bits without
// parity for the UO52 in family B's words.
TEST_F(FamilyBPage, AdapterPagesInFamilyBsWords) {
  FramePage& sheet = Open(PageId::ChargerSheet);
  const auto* steps = static_cast<const QLabel*>(sheet.Control(1147));
  ASSERT_NE(steps, nullptr);
  // The steps name the switch the sheet shows.
  EXPECT_TRUE(steps->text().startsWith("Click the \"Perform UO42/UO41 settings\" button"));
  EXPECT_EQ(sheet.Button(1026)->text(), "Perform UO42/UO41 settings");
  SetLanguage(plat::Language::Japanese);
  sheet.SetTexts(2);
  EXPECT_EQ(sheet.Text(1147).rfind("「UO42/UO41の設定を行う」をクリック", 0), 0u)
      << sheet.Text(1147);
  SetLanguage(plat::Language::English);
  sheet.SetTexts(2);
  EXPECT_TRUE(steps->text().contains("hold the trigger down for approximately 5 seconds"));
  EXPECT_FALSE(sheet.Button(1026)->isHidden());
  EXPECT_FALSE(sheet.Button(1027)->isHidden());
  EXPECT_EQ(sheet.Button(1027)->text(), "Perform UO52 settings");

  auto& uo = host.current.UoSerial;
  uo.availBps = uo.availParity = uo.availDatabit = uo.availStopbit = 1;
  uo.dataBitsIndex = 0;  // 7 bits
  uo.parityIndex = 1;    // odd
  host.adapter = AdapterModel::Uo52;
  FramePage& serial = Open(PageId::UoSerial);
  auto* parity = static_cast<QComboBox*>(serial.Control(1029));
  parity->setCurrentIndex(0);  // none
  emit parity->activated(0);
  ASSERT_EQ(host.messages.shown.size(), 1u);
  EXPECT_EQ(host.messages.shown[0].textId, ids::b::kUo52Refused);
  EXPECT_EQ(host.messages.shown[0].text,
            "Parity \"none\" and data bit \"7bit\" combination is not supported.");
}

// Numbers family B's listing words its own way: the pages read the shared
// wording, the report its own while it writes.
TEST_F(FamilyBPage, PagesAndReportWordTheSameNumbersTheirOwnWay) {
  struct Case {
    int id;
    const char *page, *report;
  } cases[] = {{11120, "Communicates with LM/RV/JN series", "Communicates with LM/RV series"},
               {11780, "Key reset", "CODE INFORMATION"},
               {11800, "CONFIGURED", "Operation after Bluetooth disconnection"},
               {11808, "USB recovery method",
                "RS-232C parity \"none\" and data bit \"7bit\" combination is not supported by "
                "UO52."},
               {11814, "Auto", "<Caution>"},
               {11378, "Filter1", "Filter1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LoadResString(c.id), c.page);
    {
      ScopedStringRows report(FamilyBKit().report.texts);
      EXPECT_EQ(LoadResString(c.id), c.report);
    }
    EXPECT_EQ(LoadResString(c.id), c.page);
  }
}

}  // namespace
}  // namespace tarnel
