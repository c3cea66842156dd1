// The data comparison page: the groups each mode shows, the code-type list,
// typed preset data, the preset registration file and the page's checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <set>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/symbology/symbology_page_of.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Tests prepare host.current, call Open() and then act on the page through the helpers. Open() may
// be called again after a change to the record. The host is declared before the page that is built
// with it, so it outlives the page.
class DataComparePageTest : public ::testing::Test {
 protected:
  DataComparePageTest() {
    auto& a = host.current.Datacmp;
    a.availMode = a.availObject = a.availStartPosition = a.availBlockPosition = 1;
    a.availDigit = a.availResultTrans = a.availPresetRegi = a.availRetry = 1;
    a.availAnyCode = a.availTarget = 1;
    // -1 is the record's way of saying that no code type is chosen.
    a.presetCode = -1;
    // Values the number boxes accept, so validation fails on a number only where a test sets a bad
    // one.
    a.startPosition = a.charCount = a.blockPosition = 1;
    ClearCharCells(a.presetData, 99);
    auto& h = host.current.Head;
    // These offers decide which code types the list holds; the expected count of 22 depends on
    // them.
    h.availOcr = h.availCode93Plus = h.availCode32 = 1;
    host.current.Standard.availRead = host.current.Aztec.availFullRead = 1;
    host.current.oLV.availSquareRead = 1;
    host.current.Codabar.availRead = 1;
  }
  // Builds a new page from host.current. What was done on the previous page is lost unless the
  // test first copied Stored() back into host.current.
  FramePage& Open() {
    page.reset(
        CreatePage(*FamilyDPages().Find(PageId::Datacmp), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(0);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
    return *page;
  }
  // Works on a copy, so that looking at the stored values does not change the record the page was
  // loaded from.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  // Looks at the control's own hidden flag, as the page is never shown and isVisible() would
  // always be false.
  bool Shown(int id) const { return !page->Control(id)->isHidden(); }
  bool Enabled(int id) const { return page->Control(id)->isEnabled(); }
  std::string Note() const { return page->NoteBox()->toPlainText().toStdString(); }
  QComboBox* Codes() const { return static_cast<QComboBox*>(page->Control(1116)); }
  void ChooseCode(const char* name) {
    const int i = Codes()->findText(name);
    // In a helper a failed ASSERT leaves only the helper; the test that called it carries on.
    ASSERT_GE(i, 0) << name;
    Codes()->setCurrentIndex(i);
    // setCurrentIndex() does not emit activated, which is what the page hears when a user picks an
    // item.
    emit Codes()->activated(i);
  }
  // Replaces the whole text, as if the box now read this after an edit. textEdited is emitted by
  // hand because setText() does not send it.
  void Type(const std::string& text) {
    QLineEdit* box = page->Box(1015);
    box->setText(QString::fromStdString(text));
    emit box->textEdited(box->text());
  }
  // Message texts in the order shown. Tests clear host.messages.shown between steps to see only
  // the newest ones.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& m : host.messages.shown) out.push_back(m.text);
    return out;
  }
  // n-point mode with preset registration and Codabar chosen.
  void OpenWithCodabarPreset() {
    host.current.Datacmp.mode = 1;
    host.current.Datacmp.presetOn = 1;
    host.current.Datacmp.presetCode = 12;
    host.current.Codabar.read = 1;
    Open();
  }

  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

TEST_F(DataComparePageTest, EachModeShowsItsGroups) {
  struct Case {
    int mode;
    bool verification, preset, retry;
  };
  for (const Case& c :
       {Case{0, false, false, false}, Case{1, true, true, false}, Case{2, true, false, true}}) {
    host.current.Datacmp.mode = c.mode;
    // Set for all three modes on purpose: only mode 1 has preset registration, and the other two
    // must store it as 0.
    host.current.Datacmp.presetOn = 1;
    Open();
    EXPECT_EQ(Shown(1130), c.verification) << c.mode;
    EXPECT_EQ(Shown(1014), c.preset) << c.mode;
    EXPECT_EQ(Shown(1155), c.preset) << c.mode;
    EXPECT_EQ(Shown(1292), c.retry) << c.mode;
    EXPECT_EQ(Shown(1133), c.verification) << c.mode;
    EXPECT_FALSE(Shown(1291));
    EXPECT_EQ(Stored().Datacmp.presetOn, c.mode == 1 ? 1 : 0) << c.mode;
  }
  // The page is still the one opened for mode 2, the last case of the loop.
  EXPECT_EQ(Note(), FixtureText('D', 11392));
  // Back to the mode without verification, which must take away the group and its note at once,
  // without a reload.
  page->Button(1111)->click();
  EXPECT_FALSE(Shown(1130));
  EXPECT_EQ(Note(), "");
}

TEST_F(DataComparePageTest, BlockVerificationAndTheNewerReportFormTakeTheirPartnersPlaces) {
  host.current.Datacmp.mode = 1;
  // With this offer group 1291 takes the place of 1133; in the test above, without it, 1133 is the
  // one shown.
  host.current.Datacmp.availNewResultTrans = 1;
  host.current.Datacmp.whenOk = 2;
  host.current.Datacmp.whenNg = 1;
  Open();
  EXPECT_TRUE(Shown(1291) && Shown(1002) && Shown(1003));
  EXPECT_FALSE(Shown(1133));
  EXPECT_EQ(static_cast<QComboBox*>(page->Control(1002))->currentText().toStdString(), "OK");
  // Block verification: the block number controls replace those of the digit position. Button 1114
  // below switches back, which is why the stored target ends as 0.
  page->Button(1118)->click();
  EXPECT_TRUE(Shown(1217) && Shown(1018));
  EXPECT_FALSE(Shown(1131) || Shown(1132));
  EXPECT_EQ(Note(), FixtureText('D', 10575));
  page->Button(1114)->click();
  EXPECT_TRUE(Shown(1131) && Shown(1132));
  EXPECT_FALSE(Shown(1217));
  SETTINGS s = Stored();
  // Both lists were loaded but not touched, so their values must survive the trip through the
  // page.
  EXPECT_EQ(s.Datacmp.whenOk, 2);
  EXPECT_EQ(s.Datacmp.whenNg, 1);
  EXPECT_EQ(s.Datacmp.target, 0);
}

TEST_F(DataComparePageTest, TheCodeTypeListFollowsTheModel) {
  Open();
  EXPECT_EQ(Codes()->count(), 22);
  EXPECT_EQ(Codes()->itemText(0), "Any Code");
  EXPECT_EQ(Codes()->currentText(), "Any Code");  // no code type: Any Code where offered
  EXPECT_EQ(Stored().Datacmp.presetCode, -1);     // until the user chooses it

  // Without Any Code and with two offers fewer the list is built anew; a code type the model
  // cannot read must not be in it.
  host.current.Datacmp.availAnyCode = 0;
  host.current.Head.availCode93Plus = 0;
  host.current.Aztec.availFullRead = 0;
  host.current.Datacmp.presetCode = 13;
  Open();
  EXPECT_EQ(Codes()->itemText(0), "QR");
  EXPECT_EQ(Codes()->findText("Aztec"), -1);
  EXPECT_GE(Codes()->findText("ISBT 128"), 0);  // OCR brings it without Code 93+
  EXPECT_EQ(Codes()->currentText(), "Code39");
  // Storing must give the code type of the entry, not its position, which has moved with the
  // shorter list.
  EXPECT_EQ(Stored().Datacmp.presetCode, 13);
}

TEST_F(DataComparePageTest, WithPresetRegistrationTheCodeTypeDecidesTheRange) {
  host.current.Datacmp.availAnyCode = 0;
  host.current.Datacmp.mode = 1;
  host.current.QrCode.readOff = 0;
  Open();
  // Preset registration is on but no code type is chosen yet, so the note asks for one and the
  // range cannot be set.
  page->Button(1014)->click();
  EXPECT_EQ(Note(), FixtureText('D', 10576));
  EXPECT_FALSE(Enabled(1285));
  // The code type sets the range by itself: QR gives range 0, whose radio is 1285.
  ChooseCode("QR");
  EXPECT_TRUE(page->Button(1285)->isChecked());
  SETTINGS s = Stored();
  EXPECT_EQ(s.Datacmp.presetOn, 1);
  EXPECT_EQ(s.Datacmp.presetCode, 1);
  EXPECT_EQ(s.Datacmp.range, 0);
  // Switching registration off gives the range back to the user and hides the preset group.
  page->Button(1014)->click();
  EXPECT_TRUE(Enabled(1285));
  EXPECT_FALSE(Shown(1155));
}

// A record without a code type shows "Any Code", and keeps having none
// until the user chooses; the range a registered preset decides follows
// what the list shows, in the radios and in the record alike.
TEST_F(DataComparePageTest, AShownAnyCodeDecidesTheRangeOfARecordWithoutACodeType) {
  host.current.Datacmp.mode = 1;
  Open();
  ASSERT_EQ(Codes()->currentText(), "Any Code");
  page->Button(1014)->click();
  // Range 1 belongs to radio 1286. The code type stays -1 in the record although it is the shown
  // entry that decided this.
  EXPECT_TRUE(page->Button(1286)->isChecked());
  SETTINGS s = Stored();
  EXPECT_EQ(s.Datacmp.presetCode, -1);
  EXPECT_EQ(s.Datacmp.range, 1);
  // Loads what was just stored: the record still has no code type, and the page must arrive at the
  // same range again.
  host.current = s;
  Open();
  EXPECT_TRUE(page->Button(1286)->isChecked());
}

TEST_F(DataComparePageTest, TypedPresetDataIsCheckedAgainstTheCodeType) {
  host.current.Datacmp.mode = 1;
  host.current.Datacmp.presetOn = 1;
  host.current.Datacmp.presetCode = -1;
  host.current.Datacmp.availAnyCode = 0;
  Open();
  // With no code type there is nothing to check the characters against, so the text is refused and
  // the box emptied.
  Type("A1");
  EXPECT_EQ(Texts(), std::vector<std::string>{"Designate a code."});
  EXPECT_EQ(page->Box(1015)->text(), "");

  host.messages.shown.clear();
  host.current.Codabar.read = 1;
  ChooseCode("Codabar(NW-7)");
  Type("A12");
  // Only the last accepted text comes back: x is refused and the box returns to A12, with the
  // cursor at its end.
  Type("A12x");
  EXPECT_EQ(Texts(), std::vector<std::string>{"This character is not supported by Codabar(NW-7)."});
  EXPECT_EQ(page->Box(1015)->text(), "A12");
  EXPECT_EQ(page->Box(1015)->cursorPosition(), 3);
  // One more than the 99 cells the record holds. Each 1 is a valid character, so only the length
  // can be the reason.
  Type(std::string(100, '1'));
  EXPECT_EQ(Texts().back(), "Set the number of digits from 1 to 99.");
  EXPECT_EQ(page->Box(1015)->text(), "A12");
  SETTINGS s = Stored();
  // The refused attempts leave nothing behind: three cells, the third holding the 2 of A12.
  EXPECT_EQ(CountCharCells(s.Datacmp.presetData, 99), 3);
  EXPECT_EQ(s.Datacmp.presetData[2].code, '2');
}

TEST_F(DataComparePageTest, PresetFileIsReadOnlyWhenItFitsAndHoldsWhatTheCodeTypeTakes) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  auto write = [&](const std::string& name, const std::string& bytes) {
    const std::string path = root + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  // A path of exactly 256 bytes fits the field with its terminator.
  const std::string deep = root + "/" + std::string(150, 'd');
  // Keeps room for a file name: with at most 249 characters here, the name below has at least 6.
  ASSERT_LT(deep.size(), 250u);
  ::mkdir(deep.c_str(), 0700);
  // Directory, slash and name add up to 256. With a directory of 170 characters the name gets 85.
  const std::string longest = deep + "/" + std::string(256 - deep.size() - 1, 'f');
  std::ofstream(longest, std::ios::binary) << "A1B";
  ASSERT_EQ(longest.size(), 256u);
  // Opening a pipe that has no writer would block, and /dev/zero never ends. The page must turn
  // both down without waiting for their data, or the test hangs.
  const std::string fifo = root + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  struct Case {
    std::string path;
    std::vector<std::string> messages;
  };
  const std::string notRead = "Preset registration file was not read.";
  const std::vector<Case> cases = {
      {write("long.txt", std::string(100, '1')),
       {"Set the number of digits from 1 to 99.", notRead}},
      {write("empty.txt", ""), {"Set the number of digits from 1 to 99.", notRead}},
      {write("bad.txt", "A1x3B"), {"This character is not supported by Codabar(NW-7).", notRead}},
      {longest + "x",
       {"Set the file path (including file name) to smaller than 256 digits.", notRead}},
      {fifo, {notRead}},
      {"/dev/zero", {notRead}},
      {write("good.txt", "A123B"), {}},
      {longest, {}},
  };
  for (const Case& c : cases) {
    OpenWithCodabarPreset();
    // Gives each case typed data to lose: a refused file must leave these two cells as they are, a
    // file that is read must replace them.
    Type("A1");
    host.messages.shown.clear();
    // The path the fake host hands back when the page asks for a file.
    host.chosenFile = c.path;
    page->Button(1186)->click();
    EXPECT_EQ(Texts(), c.messages) << c.path;
    const bool read = c.messages.empty();
    SETTINGS s = Stored();
    // File and typed data exclude each other in the record: after a good read the path is stored
    // with 0 cells, after a refusal there are 2 cells and no path.
    EXPECT_EQ(std::string(s.Datacmp.presetFile), read ? c.path : "") << c.path;
    EXPECT_EQ(CountCharCells(s.Datacmp.presetData, 99), read ? 0 : 2) << c.path;
    EXPECT_EQ(page->Box(1015)->text().isEmpty(), read) << c.path;
    if (read) {
      // The label shows only the name after the last slash, while the record holds the full path.
      const std::string name = c.path.substr(c.path.find_last_of('/') + 1);
      EXPECT_EQ(static_cast<QLabel*>(page->Control(1220))->text().toStdString(), name);
    }
  }
  // Typing drops the file again.
  Type("B");
  // The loop ends with a file that was read, so there is a path here for the typing to remove.
  // Keep a readable file as the last case.
  EXPECT_EQ(std::string(Stored().Datacmp.presetFile), "");
  EXPECT_EQ(static_cast<QLabel*>(page->Control(1220))->text(), "");
}

TEST_F(DataComparePageTest, ReadingAFileNeedsACodeTypeAndClearAsksFirst) {
  host.current.Datacmp.mode = 1;
  host.current.Datacmp.presetOn = 1;
  host.current.Datacmp.availAnyCode = 0;
  Open();
  page->Button(1186)->click();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Designate a code."});
  // The refusal comes before the file dialog: the host was never asked for a path.
  EXPECT_TRUE(host.proposedPaths.empty());

  host.messages.shown.clear();
  page->Button(1044)->click();  // nothing to clear: nothing asked
  EXPECT_TRUE(Texts().empty());
  // The page reads the record only on loading, so it is opened again after this.
  std::strcpy(host.current.Datacmp.presetFile, "/data/SettingFiles/master.txt");
  Open();
  EXPECT_EQ(page->Box(1015)->text(), "");
  EXPECT_EQ(static_cast<QLabel*>(page->Control(1220))->text(), "master.txt");
  // Answers the first question only. The second click finds no queued answer and is expected to
  // delete.
  host.messages.QueueAnswer(plat::MsgAnswer::Cancel);
  page->Button(1044)->click();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Delete?"});
  EXPECT_EQ(std::string(Stored().Datacmp.presetFile), "/data/SettingFiles/master.txt");
  page->Button(1044)->click();
  EXPECT_EQ(std::string(Stored().Datacmp.presetFile), "");
  EXPECT_EQ(static_cast<QLabel*>(page->Control(1220))->text(), "");
}

TEST_F(DataComparePageTest, ValidationWantsACodeTypeAndPresetDataAndSwitchesItsReadingOn) {
  host.current.Datacmp.mode = 1;
  host.current.Datacmp.presetOn = 1;
  host.current.Datacmp.availAnyCode = 0;
  Open();
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(Texts(), std::vector<std::string>{"Designate a code."});

  host.current.Codabar.read = 0;
  // The index changes without the activated signal, so the reading can be switched on only by the
  // focus event sent below.
  Codes()->setCurrentIndex(Codes()->findText("Codabar(NW-7)"));
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(Codes(), &out);
  // Written straight to host.current, not through StoreSettings(): the other pages share this
  // record.
  EXPECT_EQ(host.current.Codabar.read, 1);
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{17, 1}}));
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(Texts().back(), "Register preset data.");
  // Nothing is committed while validation still fails; the first success brings the count to 1.
  EXPECT_EQ(host.commits, 0);
  Type("A1B");
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_EQ(host.commits, 1);
}

// A code type chosen here switches its reading on; the symbology's own page
// must then take what it finds, as it cannot switch off a reading this page
// uses: each code type of the list, from a record whose pages all accept it.
TEST_F(DataComparePageTest, AReadingSwitchedOnForTheChosenCodeIsOneItsPageAccepts) {
  auto& composite = host.current.Composite;
  composite.availRead = composite.availReadRss = composite.availReadUpcean = 1;
  composite.availReadEan128 = 1;
  host.current.Datacmp.mode = 1;
  host.current.Datacmp.presetOn = 1;
  // Leaving the list changes host.current, so every round starts again from this copy.
  const SETTINGS start = host.current;
  // Opens the symbology's own page on the present record and tells whether it validates without a
  // message. The host reports the given code as used by another page.
  const auto accepts = [this](PageId id, int code) {
    host.messages.shown.clear();
    // Passing kCodeTypeNone gives the starting check, in which no real code type counts as used
    // elsewhere.
    host.usedElsewhere = [code](int used) { return used == code; };
    std::unique_ptr<FramePage> own(
        CreatePage(*FamilyDPages().Find(id), host, nullptr, FamilyDPageClasses()));
    own->SetTexts(0);
    own->EnableByModel(&host.current);
    own->LoadSettings(host.current);
    return own->ValidateSettings() && host.messages.shown.empty();
  };
  std::set<int> checked;
  Open();
  const int count = Codes()->count();
  for (int i = 0; i < count; ++i) {
    host.current = start;
    Open();
    Codes()->setCurrentIndex(i);
    emit Codes()->activated(i);
    // This first opening only finds out which code type the entry stands for; the record is
    // restored before the real check.
    const int code = Stored().Datacmp.presetCode;
    // Code32 has its settings on the page of Code39, so that page is asked instead.
    const PageId own = SymbologyPageOf(code == kCode32 ? kCode39 : code);
    // Entries without a page of their own are skipped, and so are those whose page already refuses
    // the starting record, as that would say nothing about the switched-on reading.
    if (own == PageId::None || !accepts(own, kCodeTypeNone)) continue;
    host.current = start;
    Open();
    Codes()->setCurrentIndex(i);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(Codes(), &out);
    EXPECT_TRUE(accepts(own, code))
        << Codes()->itemText(i).toStdString() << ": " << ::testing::PrintToString(Texts());
    checked.insert(code);
  }
  RecordProperty("checked", static_cast<int>(checked.size()));
  // The skipping above could empty the loop unnoticed, so this code type must be among those
  // checked.
  EXPECT_TRUE(checked.count(kGs1Composite)) << checked.size() << " code types checked";
}

TEST_F(DataComparePageTest, NumberBoxesAreCheckedOnlyWhileTheModeShowsThem) {
  host.current.Datacmp.startPosition = 0;  // a model without verification keeps 0
  Open();
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_TRUE(Texts().empty());
  // Same record, but this mode shows the position box, so the 0 that was ignored before is now
  // refused.
  page->Button(1112)->click();
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(Texts().back(), "Specify a value from 1 to 999");
}

// The model's default block number (0) lies outside the box's range: a
// refusal puts a value the box takes in its place, so the next try passes.
TEST_F(DataComparePageTest, ARefusedNumberIsReplacedByAValueInItsRange) {
  auto& d = host.current.Datacmp;
  d.mode = 1;
  // The block number box is shown only with this target, and it is checked only while shown.
  d.target = 1;
  d.blockPosition = 0;
  Open();
  ASSERT_TRUE(Shown(1018));
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(Texts().back(), "Specify a value from 1 to 99");
  // The refusal itself changes the box from 0 to 1. Without that the user would meet the same
  // message on each try.
  EXPECT_EQ(page->Box(1018)->text(), "1");
  EXPECT_TRUE(page->ValidateSettings());
  // The replaced value reaches the record as well, not just the box.
  EXPECT_EQ(Stored().Datacmp.blockPosition, 1);
}

}  // namespace
}  // namespace tarnel
