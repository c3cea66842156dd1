// The multiple-code reading page: codes edited tab by tab, overlapping
// ranges refused, surplus codes cleared, multi-line reading switched off.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <cstring>
#include <memory>

#include "settings/core/record/char_cells.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/vocab/symbology_list.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/reading/multiple_code_tabs.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using namespace multi_code;
using plat::MsgAnswer;
using testing::FakePageHost;

// Fills at most two heading cells from the string. The cells it doesn't reach stay as
// ClearCharCells left them, so "" gives an empty heading and "A" fills only the first cell.
MultiCode Code(int type, const char* heading, int min, int max) {
  MultiCode c{};
  c.code = type;
  ClearCharCells(c.heading, 2);
  for (int i = 0; heading[i] && i < 2; ++i) {
    c.heading[i].code = heading[i];
    SetCellText(c.heading[i], std::string(1, heading[i]));
  }
  c.minLimit = min;
  c.maxLimit = max;
  return c;
}

// Sets both halves of a cell, the text that a box shows and the code that the record keeps; the
// tests read each of them back.
CHAR_CELL Cell(char c) {
  CHAR_CELL cell{};
  SetCellText(cell, std::string(1, c));
  cell.code = c;
  return cell;
}

// Each test first changes the record in host.current, then calls Open(), then works the controls
// and reads the boxes, the recorded messages or a stored copy. Open() can be called again after
// the record changes, which the looping tests rely on.
class MultipleCodePage : public ::testing::Test {
 protected:
  MultipleCodePage() {
    auto& m = host.current.MltCodeRead;
    m.availMode = 1;
    host.current.Code128.availRead = 1;
    m.read = 1;
    m.outputFormat = 0;
    m.timer = 5;
    for (MultiCode& c : m.codes) c = Code(kCodeTypeNone, "", 0, 0);
    ClearCharCells(m.separator, 2);
  }
  // Builds a new page on each call, so no tab or typed text carries over from an earlier case. The
  // host does carry over, which is why the loops clear its messages and reset the record
  // themselves.
  void Open() {
    page.reset(
        CreatePage(*FamilyDPages().Find(PageId::MltCodeRead), host, nullptr, FamilyDPageClasses()));
    page->SetTexts(0);
    page->EnableByModel(&host.current);
    page->LoadSettings(host.current);
  }
  QTabBar* Tabs() { return static_cast<QTabBar*>(page->Control(kTabs)); }
  QComboBox* List(int id) { return static_cast<QComboBox*>(page->Control(id)); }
  std::string Text(int id) { return page->Box(id)->text().toStdString(); }
  bool Enabled(int id) { return page->Control(id)->isEnabled(); }
  // Asks isHidden() because the page is never shown as a window here: isVisible() would be false
  // for every control, whatever the page did.
  bool Shown(int id) { return !page->Control(id)->isHidden(); }
  void Type(const std::string& min, const std::string& max) {
    page->Box(kMin)->setText(QString::fromStdString(min));
    page->Box(kMax)->setText(QString::fromStdString(max));
  }
  // Chooses a symbology and leaves the list.
  void Choose(int code) {
    QComboBox* list = List(kSymbology);
    const int i =
        list->findText(QString::fromStdString(std::string(CodeTypeName(host.Profile(), code))));
    // A failed ASSERT leaves only this helper, not the calling test, so the test would go on with
    // the old symbology.
    ASSERT_GE(i, 0) << code;
    list->setCurrentIndex(i);
    // Qt emits activated only for a user's choice, not for setCurrentIndex(), so the signal is
    // sent by hand.
    emit list->activated(i);
    // The focus-out event is delivered directly, since no control holds the real focus in a page
    // that isn't shown.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(list, &out);
  }
  // The list starts at two codes, so its index is the count less two: three codes are index 1. The
  // record's codeCount holds the same number.
  void ChooseCount(int codes) {
    List(kCount)->setCurrentIndex(codes - 2);
    emit List(kCount)->activated(codes - 2);
  }
  // Stores into a copy, so that looking at the result doesn't change the record the page works
  // with.
  SETTINGS Stored() {
    SETTINGS s = host.current;
    page->StoreSettings(&s);
    return s;
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : host.messages.shown) ids.push_back(m.textId);
    return ids;
  }

  // Declared before the page so that it is destroyed after it; the page is created with this host.
  FakePageHost host;
  std::unique_ptr<FramePage> page;
};

TEST_F(MultipleCodePage, LeavingATabWithAnOverlappingRangeReturnsToIt) {
  struct Case {
    const char *min, *max;
    bool refused;
  };
  // Code 1 reads 1 to 10 and both headings are empty, so only the ranges decide. 5 to 20 cuts into
  // it, an identical 1 to 10 is allowed, 11 to 20 starts just after it, and 10 to 10 is refused
  // because the limits are inclusive.
  for (const Case& c : {Case{"5", "20", true}, Case{"1", "10", false}, Case{"11", "20", false},
                        Case{"10", "10", true}}) {
    host.messages.shown.clear();
    host.current.MltCodeRead.codes[0] = Code(kCode128, "", 1, 10);
    host.current.MltCodeRead.codes[1] = Code(kCode128, "", 30, 40);
    Open();
    EXPECT_EQ(Tabs()->tabText(1).toStdString(), "Code 2");
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Text(kMin), "30");
    Type(c.min, c.max);
    // Leaving tab 2 runs the overlap check. A refusal brings the tab bar back to index 1, with the
    // typed text still in the boxes.
    Tabs()->setCurrentIndex(0);
    const SETTINGS s = Stored();
    EXPECT_EQ(s.MltCodeRead.codes[1].minLimit, atoi(c.min)) << "the range stays as typed";
    if (!c.refused) {
      EXPECT_TRUE(host.messages.shown.empty()) << c.min;
      EXPECT_EQ(Tabs()->currentIndex(), 0);
      EXPECT_EQ(Text(kMin), "1");
      continue;
    }
    ASSERT_EQ(MessageIds(), std::vector<int>{11936}) << c.min;
    EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
    EXPECT_EQ(host.messages.shown[0].text,
              "Please specify the readable range that doesn't overlap with code 1.\r\n\r\nCode1\r\n"
              "Min:1\r\nMax:10\r\n\r\nThe same readable range allows.");
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(Text(kMin), c.min);
    // The page check refuses the overlap too; with the model's overlap key it passes.
    EXPECT_FALSE(page->ValidateSettings());
    // The key is changed in the host's record without reopening the page, so this passes only if
    // the check reads the record afresh. It is reset below because the next case shares the host.
    host.current.MltCodeRead.availOverlap = 1;
    EXPECT_TRUE(page->ValidateSettings());
    host.current.MltCodeRead.availOverlap = 0;
  }
}

TEST_F(MultipleCodePage, FewerCodesClearTheSurplusOnes) {
  auto& m = host.current.MltCodeRead;
  m.codeCount = 3;  // five codes
  // Headings that cannot collide: the ranges may overlap.
  const char* headings[] = {"A", "B", "C", "D", "E"};
  for (int i = 0; i < 5; ++i) m.codes[i] = Code(kCode128, headings[i], 1 + i, 20 + i);
  // Gives the last code a second heading cell, so that the clearing of both cells is tested.
  m.codes[4].heading[1] = Cell('F');
  Open();
  // Stands on the fifth tab before the count drops to three, so that the current tab is itself one
  // of the surplus ones.
  Tabs()->setCurrentIndex(4);
  EXPECT_TRUE(Enabled(kSymbology));
  EXPECT_EQ(Text(kCodeNames[4]), "Code128");
  ChooseCount(3);
  for (int i : {3, 4}) {
    EXPECT_EQ(Text(kCodeNames[i]), "") << i;
    EXPECT_FALSE(Enabled(kCodeNames[i])) << i;
  }
  EXPECT_TRUE(Enabled(kCodeNames[2]));
  EXPECT_FALSE(Enabled(kSymbology));  // tab 5 lies beyond the codes
  EXPECT_EQ(List(kSymbology)->currentIndex(), -1);
  EXPECT_EQ(Text(kHeading1), "");
  const SETTINGS s = Stored();
  EXPECT_EQ(s.MltCodeRead.codeCount, 1);
  for (int i : {3, 4}) {
    const MultiCode& c = s.MltCodeRead.codes[i];
    EXPECT_EQ(c.code, kCodeTypeNone) << i;
    EXPECT_EQ(c.heading[0].code, kCellEnd) << i;
    EXPECT_EQ(c.heading[1].code, kCellEnd) << i;
    EXPECT_EQ(c.minLimit, 0) << i;
    EXPECT_EQ(c.maxLimit, 0) << i;
  }
  EXPECT_EQ(s.MltCodeRead.codes[2].code, kCode128);
  // The third code was built with minimum 1 + 2 = 3 and must survive the cut.
  EXPECT_EQ(s.MltCodeRead.codes[2].minLimit, 3);
}

TEST_F(MultipleCodePage, EnablingSwitchesMultiLineReadingOff) {
  struct Case {
    uint8_t offered;
    int multiLine;
    bool warned;
  };
  // The warning needs multi-line reading to be both offered and on. With the model key at 0 the
  // setting stays 1 and nothing is said.
  for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}}) {
    host.messages.shown.clear();
    host.current.MltCodeRead.read = 0;
    host.current.Stacked.availRead = c.offered;
    host.current.Stacked.enabled = c.multiLine;
    Open();
    EXPECT_FALSE(Shown(kTabs));
    EXPECT_TRUE(Shown(kEnabled));
    page->Button(kEnabled)->click();
    EXPECT_EQ(MessageIds(), c.warned ? std::vector<int>{11931} : std::vector<int>{});
    // Read from the host's record with no store in between: the click itself switches the other
    // setting off.
    EXPECT_EQ(host.current.Stacked.enabled, c.warned ? 0 : c.multiLine);
    EXPECT_TRUE(Shown(kTabs));
    EXPECT_EQ(page->NoteBox()->toPlainText().toStdString(), FixtureText('D', 11935));
    page->Button(kDisabled)->click();
    EXPECT_FALSE(Shown(kCount));
    EXPECT_TRUE(page->NoteBox()->toPlainText().isEmpty());
  }
}

TEST_F(MultipleCodePage, PageCheck) {
  host.current.QrCode.availRead = 1;
  host.current.QrCode.readOff = 1;
  host.current.MltCodeRead.availPdf = 1;
  host.current.Pdf.availRead = 1;
  // The reference record supplies the QR limits, 2 to 40, which the later checks fall back to.
  host.defaults.QrCode.minVersion = 2;
  host.defaults.QrCode.maxVersion = 40;
  // Differs from the 50 to 60 in the current record, so that the stored 7 can only have come from
  // the reference record.
  host.defaults.MltCodeRead.codes[1] = Code(kPdf417, "", 7, 8);
  auto& m = host.current.MltCodeRead;
  m.codes[0] = Code(kQr, "", 3, 10);
  m.codes[1] = Code(kPdf417, "", 50, 60);

  // An empty minimum takes the lowest version silently; the codes' reading
  // goes on; the page is committed.
  Open();
  Type("", "10");
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_TRUE(host.messages.shown.empty());
  EXPECT_EQ(Text(kMin), "2");
  // The page check writes to the host's record directly: it turns reading on for both symbologies
  // in use, through readOff for one and read for the other.
  EXPECT_EQ(host.current.QrCode.readOff, 0);
  EXPECT_EQ(host.current.Pdf.read, 1);
  EXPECT_EQ(host.commits, 1);

  // A range outside the symbology's limits is refused and corrected.
  Type("1", "10");
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(MessageIds(), std::vector<int>{10024});
  EXPECT_EQ(Text(kMin), "2");

  // A PDF417 range is shown but never checked; it stores the reference range.
  host.messages.shown.clear();
  Tabs()->setCurrentIndex(1);
  EXPECT_TRUE(Shown(kMin));
  EXPECT_EQ(page->Control(kRangeGroup)->property("title").toString().toStdString(),
            "Readable digits");
  Type("abc", "");
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_TRUE(host.messages.shown.empty());
  EXPECT_EQ(Stored().MltCodeRead.codes[1].minLimit, 7);

  // A chosen code without symbology.
  ChooseCount(3);
  EXPECT_FALSE(page->ValidateSettings());
  EXPECT_EQ(MessageIds(), std::vector<int>{10526});

  // Disabled: only the commit.
  host.messages.shown.clear();
  page->Button(kDisabled)->click();
  EXPECT_TRUE(page->ValidateSettings());
  EXPECT_TRUE(host.messages.shown.empty());
}

TEST_F(MultipleCodePage, HeadingPickerAndClear) {
  host.current.MltCodeRead.codes[0] = Code(kCode128, "", 1, 10);
  host.current.MltCodeRead.codes[1] = Code(kCodeTypeNone, "", 0, 0);
  Open();
  host.pickAnswers.push_back(std::vector<CHAR_CELL>{Cell('A'), Cell('?')});
  page->Button(kHeadingSelect)->click();
  ASSERT_EQ(host.pickRequests.size(), 1u);
  EXPECT_EQ(host.pickRequests[0].options.capacity, 2);
  EXPECT_EQ(host.pickRequests[0].options.codeType, kCode128);
  EXPECT_TRUE(host.pickRequests[0].options.heading);
  EXPECT_EQ(Text(kHeading1), "A");
  EXPECT_EQ(Text(kHeading2), "?");
  EXPECT_TRUE(host.messages.shown.empty());  // nothing to replace yet

  // Replacing and clearing ask; Cancel keeps the heading.
  host.pickAnswers.push_back(std::vector<CHAR_CELL>{Cell('B'), CHAR_CELL{{}, kCellEnd}});
  host.messages.QueueAnswer(MsgAnswer::Cancel);
  page->Button(kHeadingSelect)->click();
  EXPECT_EQ(MessageIds(), std::vector<int>{10063});
  EXPECT_EQ(Text(kHeading1), "A");
  host.messages.QueueAnswer(MsgAnswer::Ok);
  page->Button(kHeadingClear)->click();
  EXPECT_EQ(MessageIds(), (std::vector<int>{10063, 10064}));
  EXPECT_EQ(Text(kHeading1), "");
  EXPECT_EQ(Stored().MltCodeRead.codes[0].heading[0].code, kCellEnd);

  // Another symbology empties the heading and the range; without one the
  // picker is not opened.
  host.pickAnswers.push_back(std::vector<CHAR_CELL>{Cell('C'), CHAR_CELL{{}, kCellEnd}});
  page->Button(kHeadingSelect)->click();
  // UPC-E has no range to set, so its boxes are hidden as well as emptied.
  Choose(kUpce);
  EXPECT_EQ(Text(kHeading1), "");
  EXPECT_EQ(Text(kMin), "");
  EXPECT_FALSE(Shown(kMin));
  EXPECT_EQ(Text(kCodeNames[0]), "UPC-E");
  host.messages.shown.clear();
  Tabs()->setCurrentIndex(1);
  page->Button(kHeadingSelect)->click();
  EXPECT_EQ(MessageIds(), std::vector<int>{10526});
  // The three requests are the accepted A, the cancelled B and the accepted C. The refused click
  // on the second tab adds none.
  EXPECT_EQ(host.pickRequests.size(), 3u);
}

TEST_F(MultipleCodePage, ModelWithoutTheFunctionGreysEveryControlButTheNote) {
  host.current.MltCodeRead.availMode = 0;
  // With this output format the separator picker is available once the model has the function, so
  // its greying at first comes from the model key alone.
  host.current.MltCodeRead.outputFormat = 2;
  Open();
  for (const ControlDecl& c : FamilyDPages().Find(PageId::MltCodeRead)->controls)
    EXPECT_EQ(Enabled(c.id), c.id == kNote) << c.id;
  host.current.MltCodeRead.availMode = 1;
  // Enabling again without a reload is enough to bring the controls back, but only those the
  // record allows: with two codes, the third name stays grey.
  page->EnableByModel(&host.current);
  EXPECT_TRUE(Enabled(kSeparatorSelect));
  page->Button(multi_code::kComma)->click();
  EXPECT_FALSE(Enabled(kSeparatorSelect));
  EXPECT_TRUE(Enabled(kCodeNames[1]));
  EXPECT_FALSE(Enabled(kCodeNames[2]));
}

}  // namespace
}  // namespace tarnel
