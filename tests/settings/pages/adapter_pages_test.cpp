// The communications adapter's USB keyboard page and its header and
// terminator conversion page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// isHidden tells whether the control itself was hidden, so it works on a page that is not on
// screen, where isVisible would be false for every control.
bool AdapterShown(const FramePage& page, int id) { return !page.Control(id)->isHidden(); }
// The cast is unchecked: the id must belong to a combo box, as 1002 (keyboard) and 1003 (interval)
// do.
QComboBox* AdapterList(const FramePage& page, int id) {
  return static_cast<QComboBox*>(page.Control(id));
}
std::string Note(const FramePage& page) { return page.NoteBox()->toPlainText().toStdString(); }

// --- USB keyboard ------------------------------------------------------------------

struct UsbHidRig {
  // Declared before the page, which is built on it, so that it is destroyed after the page.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  UsbHidRig() {
    auto& a = host.current.UoUsbhid;
    // Everything is available at first; a test that needs a weaker model clears single flags and
    // calls EnableByModel again.
    a.availType = a.availTransInterval = a.availCapslock = a.availCapsmode = 1;
    a.availNumkey = a.availSpecific = a.availKanjimode = 1;
    host.current.UoSerial.hostInterface = 3;
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::UoUsbhid), host);
    page->SetTexts(2);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
  SETTINGS Stored() {
    // Storing starts from a copy of the loaded settings. A field the page leaves alone therefore
    // keeps its loaded value, and host.current stays unchanged.
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  void Choose(int item) {
    AdapterList(*page, 1002)->setCurrentIndex(item);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so the signal is raised
    // by hand to make the page react as to a click.
    emit AdapterList(*page, 1002)->activated(item);
  }
};

// Runs each code from the settings to the list and back. Code 8 shows as item 5 and is stored as 8
// again, but code 5 shows as item 2 and comes back as 2. An index of -1 means that no item is
// selected.
TEST(AdapterUsbKeyboardPage, ListsShowTheStoredCodesAndStoreTheirOwn) {
  struct Case {
    int type, interval;
    int typeItem, intervalItem;
    int storedType, storedInterval;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},     {8, 2, 5, 1, 8, 2},
      {9, 50, 6, 6, 9, 50},   {5, 25, 2, 5, 2, 25},  // codes from 5 sit three places lower
      {12, 3, -1, -1, 12, 0},  // unknown keyboard kept; unknown interval stores 0
  };
  for (const Case& c : cases) {
    // A new rig for each case keeps one case's selection from reaching the next. The codes are set
    // after its construction, so the page has to load again.
    UsbHidRig rig;
    rig.host.current.UoUsbhid.keyboardType = c.type;
    rig.host.current.UoUsbhid.transmitInterval = c.interval;
    rig.page->LoadSettings(rig.host.current);
    EXPECT_EQ(AdapterList(*rig.page, 1002)->currentIndex(), c.typeItem) << c.type;
    EXPECT_EQ(AdapterList(*rig.page, 1003)->currentIndex(), c.intervalItem) << c.interval;
    const SETTINGS stored = rig.Stored();
    EXPECT_EQ(stored.UoUsbhid.keyboardType, c.storedType) << c.type;
    EXPECT_EQ(stored.UoUsbhid.transmitInterval, c.storedInterval) << c.interval;
  }
  UsbHidRig rig;
  EXPECT_EQ(AdapterList(*rig.page, 1002)->itemText(5).toStdString(), "Japanese(106 key type)");
  EXPECT_EQ(AdapterList(*rig.page, 1003)->itemText(4).toStdString(), "30 ms");
  // The way back from item to code: item 5 lies three places below the code 8 that is stored.
  rig.Choose(5);
  EXPECT_EQ(rig.Stored().UoUsbhid.keyboardType, 8);
}

TEST(AdapterUsbKeyboardPage, HostCapsLockIsAskedOnlyInManualCapsMode) {
  UsbHidRig rig;
  rig.host.current.UoUsbhid.capsMode = 0;
  rig.host.current.UoUsbhid.capsLockStatus = 1;
  rig.page->LoadSettings(rig.host.current);
  // The three controls of the caps-lock question appear and vanish together, while the caps-mode
  // group at 1155 stays in view.
  for (int id : {1156, 1075, 1076}) EXPECT_FALSE(AdapterShown(*rig.page, id)) << id;
  EXPECT_TRUE(AdapterShown(*rig.page, 1155));

  // 1096 selects the mode that brings up the question and 1095 one that hides it. Each click also
  // changes the note.
  rig.page->Button(1096)->click();
  for (int id : {1156, 1075, 1076}) EXPECT_TRUE(AdapterShown(*rig.page, id)) << id;
  EXPECT_EQ(Note(*rig.page), FixtureText('D', 11203));
  rig.page->Button(1095)->click();
  EXPECT_FALSE(AdapterShown(*rig.page, 1075));
  EXPECT_EQ(Note(*rig.page), FixtureText('D', 11204));
  EXPECT_EQ(rig.Stored().UoUsbhid.capsLockStatus, 1);  // hidden, kept

  // A model without the caps-lock choice never shows it.
  rig.host.current.UoUsbhid.availCapslock = 0;
  // The flag is read here, so changing it in the settings alone would have no effect on the page.
  // Afterwards the click on 1096 that showed the controls before leaves them hidden.
  rig.page->EnableByModel(&rig.host.current);
  rig.page->Button(1096)->click();
  EXPECT_FALSE(AdapterShown(*rig.page, 1075));
}

TEST(AdapterUsbKeyboardPage, KanjiModeAndTheJapaneseKeyboardGoTogether) {
  UsbHidRig rig;
  // A reference to the running list of messages, so the sizes checked below add up over the whole
  // test.
  auto& shown = rig.host.messages.shown;
  // Turning kanji on with another keyboard moves the list to item 5 and says so in a message. Both
  // values are then stored together, kanji mode 1 with keyboard code 8.
  rig.page->Button(1007)->click();  // on the U.S. keyboard
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].textId, 11506);
  EXPECT_EQ(shown[0].kind, plat::MsgKind::Information);
  EXPECT_EQ(AdapterList(*rig.page, 1002)->currentIndex(), 5);
  EXPECT_EQ(Note(*rig.page), FixtureText('D', 11241));
  SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.UoUsbhid.kanjiMode, 1);
  EXPECT_EQ(stored.UoUsbhid.keyboardType, 8);

  rig.page->Button(1006)->click();
  rig.page->Button(1007)->click();  // already Japanese: the note only
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(Note(*rig.page), FixtureText('D', 11241));

  // The reverse direction: leaving the Japanese keyboard while kanji is on switches kanji off,
  // again with a message, and clears the note. The two settings thus stay consistent whichever one
  // the user changes.
  rig.Choose(6);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].textId, 11507);
  EXPECT_TRUE(rig.page->Button(1006)->isChecked());
  EXPECT_EQ(Note(*rig.page), "");
  stored = rig.Stored();
  EXPECT_EQ(stored.UoUsbhid.kanjiMode, 0);
  EXPECT_EQ(stored.UoUsbhid.keyboardType, 9);

  rig.Choose(1);  // kanji off: nothing to say
  EXPECT_EQ(shown.size(), 2u);
}

TEST(AdapterUsbKeyboardPage, ModelFlagsGreyOrHideTheirGroups) {
  UsbHidRig rig;
  SETTINGS& s = rig.host.current;
  // The flags act differently: without availType the keyboard list stays visible but grey, and the
  // interval list keeps working. The kanji and special-code groups disappear altogether.
  s.UoUsbhid.availType = s.UoUsbhid.availKanjimode = s.UoUsbhid.availSpecific = 0;
  rig.page->EnableByModel(&s);
  EXPECT_FALSE(rig.page->Control(1002)->isEnabled());
  EXPECT_TRUE(rig.page->Control(1003)->isEnabled());
  for (int id : {1319, 1006, 1007, 1159, 1093}) EXPECT_FALSE(AdapterShown(*rig.page, id)) << id;
  s.UoUsbhid.availCapsmode = s.UoUsbhid.availCapslock = 0;
  rig.page->EnableByModel(&s);
  EXPECT_FALSE(AdapterShown(*rig.page, 1155));

  // A second rig with all flags set, since 1093 is hidden on the first one.
  UsbHidRig other;
  other.page->Button(1093)->click();
  EXPECT_NE(Note(*other.page).find("E5"), std::string::npos);
}

// --- header and terminator conversion ------------------------------------------------

std::vector<CHAR_CELL> Cells(const std::string& text, int end = kCellEmpty) {
  // All ten cells begin as end cells, so whatever follows the text is already terminated, and an
  // empty text gives an empty first cell. The text must not be longer than ten characters.
  std::vector<CHAR_CELL> cells(10, CHAR_CELL{{}, end});
  for (size_t i = 0; i < text.size(); ++i) {
    SetCellText(cells[i], std::string(1, text[i]));
    // Through unsigned char, so that a character above 127 does not turn into a negative code.
    cells[i].code = static_cast<unsigned char>(text[i]);
  }
  return cells;
}

struct ConversionRig {
  FakePageHost host;
  std::unique_ptr<FramePage> page;
  // The default host interface, 3, is the one with which the page offers its controls; 0 and 2
  // leave just the notice.
  explicit ConversionRig(int hostInterface = 3, bool english = true) {
    host.english = english;
    SETTINGS& s = host.current;
    s.UoHeadTerm.availHeader = s.UoHeadTerm.availTerminator = 1;
    s.UoSerial.hostInterface = hostInterface;
    // Both strings start empty, which for a cell means no text and code 255. A code of 0 would not
    // say that.
    for (CHAR_CELL* c : {&s.UoHeadTerm.headerLead, &s.UoHeadTerm.terminatorLead}) *c = {{}, 255};
    for (CHAR_CELL* c : {s.UoHeadTerm.headerChars, s.UoHeadTerm.terminatorChars})
      std::fill(c, c + 4, CHAR_CELL{{}, 255});
    page = std::make_unique<FramePage>(*FamilyDPages().Find(PageId::UoHeadTerm), host);
    page->SetTexts(2);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
  void Pick(int button, const std::string& text) {
    // The answer has to be queued before the click, because the click opens the picker that takes
    // it.
    host.pickAnswers.push_back(Cells(text));
    page->Button(button)->click();
  }
  std::string Box(int id) const { return page->Box(id)->text().toStdString(); }
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
};

constexpr int kStatics[] = {1204, 1203};

TEST(AdapterConversionPage, SerialHostInterfacesShowOnlyTheNotice) {
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    // The language is a global setting, so it is put back to English after the loops, for the
    // texts below and for later tests.
    SetLanguage(language);
    for (int hostInterface : {0, 2}) {
      ConversionRig rig(hostInterface, language == plat::Language::English);
      // Goes through the page's own declaration, so a control added later is covered without a
      // change here.
      for (const ControlDecl& c : rig.page->Declaration().controls) {
        const bool notice = c.id == 1204 || c.id == 1203;
        EXPECT_EQ(AdapterShown(*rig.page, c.id), notice) << c.id;
      }
      // Shown before the check so that Qt has laid out the controls and their sizes are real.
      rig.page->show();
      for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
        ADD_FAILURE() << problem;
    }
  }
  SetLanguage(plat::Language::English);
  ConversionRig rig(0);
  // One sentence spread over two controls, which is why the first part ends in a space.
  EXPECT_EQ(rig.page->Text(1204), "Settings can be performed when the UO ");
  EXPECT_EQ(rig.page->Text(1203), "interface setting is USB keyboard.");

  ConversionRig keyboard(3);
  for (int id : kStatics) EXPECT_FALSE(AdapterShown(*keyboard.page, id));
  for (int id : {1159, 1017, 1160, 1018, 1190}) EXPECT_TRUE(AdapterShown(*keyboard.page, id)) << id;
  for (int id : {1161, 1015, 1026, 1162, 1023, 1031})
    EXPECT_FALSE(AdapterShown(*keyboard.page, id));
  // Switching header conversion on reveals the header's boxes and buttons. The terminator's box
  // 1019 stays hidden, as its own switch 1018 is still off.
  keyboard.page->Button(1017)->click();
  for (int id : {1161, 1015, 1026, 1162, 1023, 1031}) EXPECT_TRUE(AdapterShown(*keyboard.page, id));
  EXPECT_FALSE(AdapterShown(*keyboard.page, 1019));
}

// Leaving the page is refused in one case of the five: terminator conversion is on, its search
// cell is empty, and the user can reach the switch. Where the host interface or the model puts the
// switch out of reach, the user could not correct the setting, so the page lets it pass. A header
// without a search character passes as well.
TEST(AdapterConversionPage, OnlyAReachableTerminatorConversionNeedsItsSearchCharacter) {
  struct Case {
    const char* name;
    int headerOn, terminatorOn;
    const char* terminatorSearch;
    int hostInterface;
    uint8_t availTerminator;
    bool leaves;
  } cases[] = {
      {"header without search", 1, 0, "", 3, 1, true},
      {"terminator without search", 0, 1, "", 3, 1, false},
      {"terminator with search", 1, 1, "A", 3, 1, true},
      {"serial host hides the switch", 0, 1, "", 0, 1, true},
      {"model greys the switch", 0, 1, "", 3, 0, true},
  };
  for (const Case& c : cases) {
    ConversionRig rig(c.hostInterface);
    SETTINGS& s = rig.host.current;
    s.UoHeadTerm.headerOn = c.headerOn;
    s.UoHeadTerm.terminatorOn = c.terminatorOn;
    // An empty text yields an empty cell, "A" a cell with that character's code.
    s.UoHeadTerm.terminatorLead = Cells(c.terminatorSearch)[0];
    s.UoHeadTerm.availTerminator = c.availTerminator;
    // The rig was built with the terminator available, so the changed flag must be applied before
    // the settings are loaded.
    rig.page->EnableByModel(&s);
    rig.page->LoadSettings(s);
    EXPECT_EQ(rig.page->ValidateSettings(), c.leaves) << c.name;
    if (!c.leaves) {
      ASSERT_EQ(rig.host.messages.shown.size(), 1u) << c.name;
      EXPECT_EQ(rig.host.messages.shown[0].kind, plat::MsgKind::Error);
      EXPECT_EQ(rig.host.messages.shown[0].text,
                "Please set to the character sequence before substitution.");
    } else {
      EXPECT_TRUE(rig.host.messages.shown.empty()) << c.name;
    }
  }
}

// The search string is one cell, picked with 1026 into box 1015. The replacement has up to four,
// picked with 1030 and spread one to a box: "XY" puts X in 1016 and Y in 1021 and leaves 1022
// empty.
TEST(AdapterConversionPage, PickingFillsOneCellPerBoxAndAsksOverAChangedString) {
  ConversionRig rig;
  auto& shown = rig.host.messages.shown;
  rig.page->Button(1017)->click();
  rig.Pick(1026, "A");
  rig.Pick(1030, "XY");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(rig.Box(1015), "A");
  EXPECT_EQ(rig.Box(1016), "X");
  EXPECT_EQ(rig.Box(1021), "Y");
  EXPECT_EQ(rig.Box(1022), "");
  const CellPickRequest& search = rig.host.pickRequests[0];
  EXPECT_EQ(search.options.capacity, 1);
  EXPECT_TRUE(search.options.end255);
  EXPECT_FALSE(search.options.tableSwitch);
  const CellPickRequest& replace = rig.host.pickRequests[1];
  EXPECT_EQ(replace.options.capacity, 4);
  EXPECT_TRUE(replace.options.tableSwitch);
  EXPECT_FALSE(replace.options.homeEnd);
  EXPECT_FALSE(replace.options.backSpace);

  rig.Pick(1030, "XY");  // the same string: nothing asked
  EXPECT_TRUE(shown.empty());
  // Queued for the question that the empty pick raises. An empty result over an existing string
  // asks "Delete?", a different one asks "Replace?".
  rig.host.messages.QueueAnswer(plat::MsgAnswer::Cancel);
  rig.Pick(1030, "");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Delete?");
  EXPECT_EQ(rig.Box(1021), "Y");  // Cancel keeps the string
  // No answer is queued for this question, and the new character goes in, as the stored code B
  // shows.
  rig.Pick(1026, "B");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "Replace?");

  const SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.UoHeadTerm.headerOn, 1);
  EXPECT_EQ(stored.UoHeadTerm.headerLead.code, 'B');
  EXPECT_EQ(stored.UoHeadTerm.headerChars[0].code, 'X');
  EXPECT_EQ(stored.UoHeadTerm.headerChars[1].code, 'Y');
  // The cell after the last picked character carries the end code 255.
  EXPECT_EQ(stored.UoHeadTerm.headerChars[2].code, 255);

  // The adapter is looked at when the picker opens, so a change after the page was built counts:
  // the Home and End keys are now on offer.
  rig.host.adapter = AdapterModel::Uo52;
  rig.Pick(1032, "");
  EXPECT_TRUE(rig.host.pickRequests.back().options.homeEnd);
}

TEST(AdapterConversionPage, ClearAsksOnlyOverAStringAndEndsItWith256) {
  ConversionRig rig;
  auto& shown = rig.host.messages.shown;
  rig.page->Button(1018)->click();
  // 1029 clears the search character and 1033 the replacement; each asks for itself once there is
  // something to lose.
  rig.page->Button(1029)->click();  // empty: nothing asked
  rig.page->Button(1033)->click();
  EXPECT_TRUE(shown.empty());
  rig.Pick(1028, "\r");
  rig.Pick(1032, "AB");
  rig.page->Button(1033)->click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Delete?");
  for (int id : {1020, 1024, 1025, 1034}) EXPECT_EQ(rig.Box(id), "") << id;
  // Clearing the replacement leaves the search character alone. The box has visible text for it
  // although it is a carriage return.
  EXPECT_FALSE(rig.Box(1019).empty());
  rig.page->Button(1029)->click();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(rig.Box(1019), "");

  const SETTINGS stored = rig.Stored();
  // A cleared cell is stored with kCellEnd, where an unused cell after a pick holds 255. Code that
  // tests for an empty cell has to accept both.
  EXPECT_EQ(stored.UoHeadTerm.terminatorLead.code, kCellEnd);
  for (const CHAR_CELL& c : stored.UoHeadTerm.terminatorChars) EXPECT_EQ(c.code, kCellEnd);
  EXPECT_FALSE(rig.page->ValidateSettings());  // the search character is gone
}

// The adapter decides where the range starts, E5h for Uo52 and E7h for the other two cases. With
// both conversions on, the header's explanation is the one shown.
TEST(AdapterConversionPage, ExplanationsNameTheAdaptersFirstSpecialCode) {
  struct Case {
    AdapterModel adapter;
    int headerOn, terminatorOn;
    const char* heading;
    const char* range;
  } cases[] = {
      {AdapterModel::Uo52, 1, 1, "<Header conversion>", "E5h to FDh"},
      {AdapterModel::Uo42Uo41, 1, 0, "<Header conversion>", "E7h to FDh"},
      {AdapterModel::None, 0, 1, "<Terminator conversion>", "E7h to FDh"},
      {AdapterModel::Uo52, 0, 1, "<Terminator conversion>", "E5h to FDh"},
  };
  for (const Case& c : cases) {
    ConversionRig rig;
    // Set after the page was built; the load below builds the note from it.
    rig.host.adapter = c.adapter;
    rig.host.current.UoHeadTerm.headerOn = c.headerOn;
    rig.host.current.UoHeadTerm.terminatorOn = c.terminatorOn;
    rig.page->LoadSettings(rig.host.current);
    const std::string note = Note(*rig.page);
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // the prefix.
    EXPECT_EQ(note.rfind(c.heading, 0), 0u) << note;
    EXPECT_NE(note.find(c.range), std::string::npos) << note;
  }
  ConversionRig rig;
  rig.page->Button(1018)->click();
  EXPECT_EQ(Note(*rig.page).rfind("<Terminator conversion>", 0), 0u);
  // The second click switches the conversion off again, and its explanation goes with it.
  rig.page->Button(1018)->click();
  EXPECT_EQ(Note(*rig.page), "");
}

// A cell whose text fills its field without an end is shown and stored
// without reading past it.
TEST(AdapterConversionPage, AFullCellTextStaysWithinItsField) {
  ConversionRig rig;
  CHAR_CELL& lead = rig.host.current.UoHeadTerm.headerLead;
  // Leaves no terminating zero in the field, so the code that shows the text has to stop at the
  // field's size.
  std::memset(lead.text, 'Q', sizeof lead.text);
  lead.code = 'A';  // an overrun would show it
  rig.host.current.UoHeadTerm.headerOn = 1;
  rig.page->LoadSettings(rig.host.current);
  EXPECT_LE(rig.Box(1015).size(), sizeof lead.text);
  EXPECT_EQ(rig.Box(1015).find('A'), std::string::npos);
  // The full text does not disturb the code beside it, which comes back from storing unchanged.
  const SETTINGS stored = rig.Stored();
  EXPECT_EQ(stored.UoHeadTerm.headerLead.code, 'A');
}

}  // namespace
}  // namespace tarnel
