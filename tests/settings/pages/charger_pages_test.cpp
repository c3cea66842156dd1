// The charger sheet and the communications adapter's RS-232C and USB-COM
// pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "data/pictures/library_pictures.h"
#include "settings/core/checks/adapter_support.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/adapter/charger_sheet.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Ids for FramePage::Control: the parity list and the data bits list of the serial page.
constexpr int kParity = 1029, kDataBits = 1030;
// Positions differ from the stored parityIndex: EVEN sits at position 1 but is stored as 2, and
// ODD sits at position 2 but is stored as 1. Compare currentIndex() with these, and the record
// with 0, 1 and 2.
constexpr int kNone = 0, kEven = 1, kOdd = 2;  // list positions

// The cast is unchecked, so the id must belong to a combo box of this page.
QComboBox* ChargerList(const FramePage& page, int id) {
  return static_cast<QComboBox*>(page.Control(id));
}

// The user picks an item of a list.
void Choose(FramePage& page, int id, int position) {
  ChargerList(page, id)->setCurrentIndex(position);
  // Qt emits activated only for a user's choice, not for setCurrentIndex(), so the signal is sent
  // by hand, after the index is already the new one.
  emit ChargerList(page, id)->activated(position);
}

// Builds one page on a fake host. The page is constructed with the host, so the host is declared
// first and destroyed last. The constructor loads no settings: a test first sets its fields in
// host.current, then calls LoadSettings().
struct PageRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  explicit PageRig(PageId id) {
    auto& a = host.current.UoSerial;
    // The offers must be in the record before EnableByModel() below reads it; a test that changes
    // one later has to call EnableByModel() again.
    a.availBps = a.availParity = a.availDatabit = a.availStopbit = a.availCts = 1;
    host.current.UoUsbserial.availCts = 1;
    host.current.Head.availUo = 1;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(id), host);
    page->SetTexts(2);
    page->EnableByModel(&host.current);
  }
  // The page stores into a copy, so host.current keeps the loaded values, and a field the page
  // does not write comes back as it was loaded.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
};

// Checks the mapping both ways without any user action: code 1 must load as position 2 and be
// stored as 1 again. A page that used the position as the code would store 2.
TEST(AdapterSerialPage, ParityListOrderMapsToTheAdaptersCodes) {
  PageRig rig(PageId::UoSerial);
  struct Case {
    uint8_t code;
    int position;
  } cases[] = {{0, kNone}, {1, kOdd}, {2, kEven}};
  for (const Case& c : cases) {
    rig.host.current.UoSerial.parityIndex = c.code;
    rig.page->LoadSettings(rig.host.current);
    EXPECT_EQ(ChargerList(*rig.page, kParity)->currentIndex(), c.position) << int(c.code);
    EXPECT_EQ(rig.Stored().UoSerial.parityIndex, c.code);
  }
  EXPECT_EQ(ChargerList(*rig.page, kParity)->itemText(kOdd), "ODD");
  // List 1028 has nine entries, and 14400 must be the fifth of them.
  EXPECT_EQ(ChargerList(*rig.page, 1028)->count(), 9);
  EXPECT_EQ(ChargerList(*rig.page, 1028)->itemText(4), "14400");
}

// With the UO52 chosen on the charger sheet, 7 data bits without parity is
// refused from either list and the changed list goes back; otherwise the
// pair is stored.
TEST(AdapterSerialPage, SevenBitsWithoutParityIsRefusedOnlyForTheUo52) {
  struct Case {
    // What the fake host reports as the choice made on the charger sheet.
    AdapterModel adapter;
    // As stored: data bits 0 means 7 bits and parity 0 means none, so the refused pair is 0 and 0.
    // Each refused case loads an accepted pair and reaches 0 and 0 by changing one list.
    uint8_t dataBits, parity;  // loaded
    int list, position;        // the user's choice
    bool refused;
  } cases[] = {
      {AdapterModel::Uo52, 0, 1, kParity, kNone, true},
      {AdapterModel::Uo52, 1, 0, kDataBits, 0, true},
      {AdapterModel::Uo52, 0, 1, kParity, kEven, false},
      {AdapterModel::Uo52, 1, 0, kParity, kOdd, false},
      {AdapterModel::Uo42Uo41, 0, 1, kParity, kNone, false},
      {AdapterModel::None, 1, 0, kDataBits, 0, false},
  };
  for (const Case& c : cases) {
    // A new rig for each case, so that messages and the last accepted choice do not carry over.
    PageRig rig(PageId::UoSerial);
    rig.host.adapter = c.adapter;
    rig.host.current.UoSerial.dataBitsIndex = c.dataBits;
    rig.host.current.UoSerial.parityIndex = c.parity;
    rig.page->LoadSettings(rig.host.current);
    // Read from the list after loading, because a parity position is not the loaded code: parity 1
    // gives position 2 here.
    const int before = ChargerList(*rig.page, c.list)->currentIndex();
    Choose(*rig.page, c.list, c.position);
    const SETTINGS stored = rig.Stored();
    if (c.refused) {
      // An ASSERT, as the next lines index the first message. Exactly one also means that putting
      // the list back raises no second warning.
      ASSERT_EQ(rig.host.messages.shown.size(), 1u);
      EXPECT_EQ(rig.host.messages.shown[0].textId, 11857);
      EXPECT_EQ(rig.host.messages.shown[0].kind, plat::MsgKind::Warning);
      EXPECT_EQ(ChargerList(*rig.page, c.list)->currentIndex(), before);
      // The record must go back together with the list; a list that only looked restored would
      // still store the refused pair.
      EXPECT_EQ(stored.UoSerial.dataBitsIndex, c.dataBits);
      EXPECT_EQ(stored.UoSerial.parityIndex, c.parity);
    } else {
      EXPECT_TRUE(rig.host.messages.shown.empty());
      EXPECT_EQ(ChargerList(*rig.page, c.list)->currentIndex(), c.position);
    }
  }
}

// A refusal goes back to the last accepted choice, not the loaded one.
TEST(AdapterSerialPage, RefusalReturnsToTheLastAcceptedChoice) {
  PageRig rig(PageId::UoSerial);
  rig.host.adapter = AdapterModel::Uo52;
  rig.host.current.UoSerial.dataBitsIndex = 1;
  rig.host.current.UoSerial.parityIndex = 1;  // ODD
  rig.page->LoadSettings(rig.host.current);
  // Accepted, so position 1 (EVEN) replaces the loaded ODD as the choice to return to.
  Choose(*rig.page, kParity, kEven);
  // 7 bits is accepted here because parity is EVEN by now.
  Choose(*rig.page, kDataBits, 0);
  // This would make 7 bits without parity, so it is refused and the list returns to position 1,
  // not to the loaded position 2.
  Choose(*rig.page, kParity, kNone);
  EXPECT_EQ(ChargerList(*rig.page, kParity)->currentIndex(), kEven);
  const SETTINGS stored = rig.Stored();
  // EVEN is stored as 2 although its list position is 1.
  EXPECT_EQ(stored.UoSerial.parityIndex, 2);
  EXPECT_EQ(stored.UoSerial.dataBitsIndex, 0);
}

// The same kind of missing offer is shown in two ways: the serial page keeps the controls visible
// but disabled, while the USB-COM page hides them.
TEST(AdapterSerialPages, ModelOffersGreyOnTheSerialPageAndHideOnTheUsbComPage) {
  PageRig serial(PageId::UoSerial);
  serial.host.current.UoSerial.availParity = 0;
  serial.host.current.UoSerial.availCts = 0;
  // The rig has already run this with every offer on, so it runs again to apply the two that were
  // taken away.
  serial.page->EnableByModel(&serial.host.current);
  for (int id : {1122, kParity, 1169, 1045, 1046}) {
    EXPECT_FALSE(serial.page->Control(id)->isEnabled()) << id;
    // isHidden() tells whether the control itself was hidden. isVisible() would be false for all
    // of them, as the page is never shown.
    EXPECT_FALSE(serial.page->Control(id)->isHidden()) << id;
  }
  // Data bits has an offer of its own, still 1, so it must not be greyed along with parity.
  EXPECT_TRUE(serial.page->Control(kDataBits)->isEnabled());

  PageRig usb(PageId::UoUsbserial);
  usb.host.current.UoUsbserial.ctsMonitoring = 1;
  usb.page->LoadSettings(usb.host.current);
  EXPECT_TRUE(usb.page->Button(1046)->isChecked());
  // 1046 stands for monitoring on and 1045 for off, so this click must turn the loaded 1 into a
  // stored 0.
  usb.page->Button(1045)->click();
  EXPECT_EQ(usb.Stored().UoUsbserial.ctsMonitoring, 0);
  usb.host.current.UoUsbserial.availCts = 0;
  usb.page->EnableByModel(&usb.host.current);
  for (int id : {1169, 1045, 1046}) EXPECT_TRUE(usb.page->Control(id)->isHidden()) << id;
}

// The sheet's two buttons: never both pressed; the window hears of every
// press and release; a new text round releases both.
TEST(ChargerSheet, ButtonsExcludeEachOtherAndTellTheWindow) {
  PageRig rig(PageId::ChargerSheet);
  FramePage& sheet = *rig.page;
  QAbstractButton* uo41 = sheet.Button(1026);
  QAbstractButton* uo52 = sheet.Button(1027);
  EXPECT_EQ(uo41->text().toStdString(), "Perform UO42/UO41 settings");
  EXPECT_EQ(uo52->text().toStdString(), "Perform UO52 settings");
  uo41->click();
  EXPECT_EQ(ChosenAdapterOf(sheet), AdapterModel::Uo42Uo41);
  uo52->click();
  EXPECT_TRUE(uo52->isChecked());
  EXPECT_FALSE(uo41->isChecked());
  EXPECT_EQ(ChosenAdapterOf(sheet), AdapterModel::Uo52);
  // A click on the pressed button releases it, which an exclusive Qt button group would not allow.
  // This is the way back to no adapter.
  uo52->click();
  EXPECT_EQ(ChosenAdapterOf(sheet), AdapterModel::None);
  // Three clicks give three entries: two presses and one release. The release of the first button,
  // caused by pressing the second, adds no entry of its own.
  EXPECT_EQ(rig.host.adapterChoices, (std::vector<bool>{true, true, false}));
  // Press a button again first, otherwise the check after SetTexts() would pass with nothing to
  // release.
  uo41->click();
  sheet.SetTexts(2);
  EXPECT_EQ(ChosenAdapterOf(sheet), AdapterModel::None);
  for (int id : {1315, 1317, 1318}) EXPECT_TRUE(sheet.Control(id)->isHidden()) << id;
  for (int id : {1316, 1278, 1279, 1280}) EXPECT_FALSE(sheet.Control(id)->isHidden()) << id;
}

// Every picture control of the sheet shows its own rendered picture, whole
// inside the control: the steps, the arrows between them and the single
// pictures some models show instead.
TEST(ChargerSheet, PicturesShowWholeInTheirControls) {
  PageRig rig(PageId::ChargerSheet);
  // Control id and bitmap id. Some controls share a bitmap: 207 is used three times and 235 twice.
  const std::pair<int, int> pictureOf[] = {
      {1316, 206}, {1278, 192}, {1279, 193}, {1280, 195}, {2011, 207},
      {2012, 207}, {2013, 207}, {1315, 235}, {1317, 237}, {1318, 235},
  };
  for (const auto& [id, bitmap] : pictureOf) {
    auto* label = qobject_cast<QLabel*>(rig.page->Control(id));
    ASSERT_NE(label, nullptr) << id;
    const QPixmap shown = label->pixmap();
    // The expected picture is rendered for the label's own size and palette, so the test holds for
    // whatever layout and colours the platform gives.
    const QPixmap want =
        pictures::SheetPicture(bitmap, label->size(), pictures::PaletteFor(label->palette()));
    // Two null pictures would compare equal, so a bitmap that cannot be rendered has to fail here.
    ASSERT_FALSE(want.isNull()) << bitmap;
    EXPECT_EQ(shown.toImage(), want.toImage()) << id;
    EXPECT_LE(shown.width(), label->width()) << id;
    EXPECT_LE(shown.height(), label->height()) << id;
    // One side must reach the control's edge to within a pixel. In a 100 by 50 control, 99 by 30
    // passes and 98 by 48 does not.
    EXPECT_TRUE(shown.width() >= label->width() - 1 || shown.height() >= label->height() - 1)
        << id << " fills its control one way";
  }
  // Only with this variable set is a picture of the page written for viewing by eye; the result of
  // saving is not checked.
  if (const char* folder = std::getenv("QUORELL_TEST_ARTIFACTS"))
    rig.page->grab().save(QString::fromUtf8(folder) + "/adapter_sheet_pictures.png");
}

TEST(ChargerSheet, ExplanationNamesTheSoundDeviceInBothPlaces) {
  PageRig rig(PageId::ChargerSheet);
  // The rig has already set its texts with the host's earlier word, so SetTexts() must run again.
  // The word is given with a capital and expected in lower case inside the sentences.
  rig.host.soundWord = "Speaker";
  rig.page->SetTexts(2);
  const std::string text = static_cast<QLabel*>(rig.page->Control(1147))->text().toStdString();
  EXPECT_NE(text.find("The speaker will sound three times"), std::string::npos) << text;
  EXPECT_NE(text.find("The speaker will sound twice"), std::string::npos) << text;
  // No placeholder may be left unfilled.
  EXPECT_EQ(text.find("%s"), std::string::npos);
}

// What the chosen adapter cannot carry.
TEST(AdapterSupport, ChosenAdapterChangesOrReportsWhatItCannotCarry) {
  auto record = [] {
    auto s = std::make_unique<SETTINGS>();
    std::memset(s.get(), 0, sizeof *s);
    s->Head.availUo = 1;
    // Starts at 8 bits, so only a case that sets 0 has 7 bits. The defaults come from the same
    // function, which is why a corrected value is expected to be 1.
    s->UoSerial.dataBitsIndex = 1;
    s->UoHeadTerm.headerChars[0].code = kCellEnd;
    return s;
  };
  struct Case {
    const char* name;
    AdapterModel adapter;
    void (*change)(SETTINGS&);
    // Compared as a whole with the returned list, so the order of the warnings counts too.
    std::vector<AdapterWarning> warnings;
    void (*check)(const SETTINGS&);
    // True unless a case says otherwise; only the last two cases set it to false.
    bool blockHoldsAdapter = true;
  } cases[] = {
      {"UO52, 7 bits without parity",
       AdapterModel::Uo52,
       [](SETTINGS& s) { s.UoSerial.dataBitsIndex = 0; },
       {{11859, 11862}},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoSerial.dataBitsIndex, 1); }},
      {"UO52, 7 bits with parity",
       AdapterModel::Uo52,
       [](SETTINGS& s) { s.UoSerial.dataBitsIndex = 0, s.UoSerial.parityIndex = 1; },
       {},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoSerial.dataBitsIndex, 0); }},
      {"UO41, END in the terminator",
       AdapterModel::Uo42Uo41,
       [](SETTINGS& s) { s.UoHeadTerm.terminatorChars[2].code = 230, s.UoHeadTerm.headerOn = 1; },
       {{11860, 11863}},
       [](const SETTINGS& s) {
         // Clearing the one unsupported cell is not enough: the block is taken from the defaults,
         // so headerOn, which was supported, returns to 0 too.
         EXPECT_EQ(s.UoHeadTerm.terminatorChars[2].code, 0);
         EXPECT_EQ(s.UoHeadTerm.headerOn, 0);  // the whole block
       }},
      {"UO41, HOME and kanji",
       AdapterModel::Uo42Uo41,
       [](SETTINGS& s) { s.UoHeadTerm.headerLead.code = 229, s.UoUsbhid.kanjiMode = 1; },
       {{11860, 11863}, {11861, 11864}},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoUsbhid.kanjiMode, 1); }},
      {"UO41, 7 bits without parity",
       AdapterModel::Uo42Uo41,
       [](SETTINGS& s) { s.UoSerial.dataBitsIndex = 0; },
       {},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoSerial.dataBitsIndex, 0); }},
      {"no choice",
       AdapterModel::None,
       [](SETTINGS& s) { s.UoSerial.dataBitsIndex = 0, s.UoUsbhid.kanjiMode = 1; },
       {},
       [](const SETTINGS&) {}},
      {"no adapter function",
       AdapterModel::Uo52,
       [](SETTINGS& s) { s.UoSerial.dataBitsIndex = 0, s.Head.availUo = 0; },
       {},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoSerial.dataBitsIndex, 0); }},
      // A block without the adapter's settings keeps none of them: a change
      // would be lost on Save and Send.
      {"UO52, the block holds no adapter line",
       AdapterModel::Uo52,
       [](SETTINGS& s) { s.UoSerial.dataBitsIndex = 0; },
       {},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoSerial.dataBitsIndex, 0); },
       false},
      {"UO41, the block holds no adapter header nor kanji mode",
       AdapterModel::Uo42Uo41,
       [](SETTINGS& s) { s.UoHeadTerm.headerLead.code = 229, s.UoUsbhid.kanjiMode = 1; },
       {},
       [](const SETTINGS& s) { EXPECT_EQ(s.UoHeadTerm.headerLead.code, 229); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto current = record();
    auto defaults = record();
    c.change(*current);
    // Answers no for each field, as for a block without any adapter settings; nothing may then be
    // changed or warned about.
    const HoldsField holdsNone = [](FieldRef) { return false; };
    // An empty HoldsField sets no limit: the cases that pass it still expect their corrections and
    // warnings.
    EXPECT_EQ(FixAdapterUnsupported(*current, *defaults, c.adapter,
                                    c.blockHoldsAdapter ? HoldsField() : holdsNone),
              c.warnings);
    c.check(*current);
  }
}

}  // namespace
}  // namespace tarnel
