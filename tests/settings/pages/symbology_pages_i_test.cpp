// The 2 of 5, 2D, UPC/EAN, Codabar and Code 39 pages: each page's own rules
// as tables of cases.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "settings/core/strings/core_strings.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/flex_grid_ctrl.h"
#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_factory.h"
#include "tests/settings/pages/fake_page_host.h"
#include "tests/support/fixture_texts.h"

namespace tarnel {
namespace {

using testing::FakePageHost;

// Checks the rules of the symbology pages by acting on their controls and reading what reaches a
// fake host. A test fills host.current, host.defaults and, where a refusal matters, the
// usedElsewhere hook, then builds a page with Make and loads it. It clicks or types by control id
// and compares the messages, icons, commits, control states and the fields StoreSettings writes.
// The host must outlive the page, so it is declared first. Pages on one host meet through
// host.current, where a typed value arrives with a store while some clicks write at once.
std::unique_ptr<FramePage> Make(PageId id, FakePageHost& host) {
  return std::unique_ptr<FramePage>(
      CreatePage(*FamilyDPages().Find(id), host, nullptr, FamilyDPageClasses()));
}

// Keeps the order and any repeats, so comparing the result with a list also proves that no further
// message was shown. An empty list means silence.
std::vector<int> TextIds(const FakePageHost& host) {
  std::vector<int> out;
  for (const auto& m : host.messages.shown) out.push_back(m.textId);
  return out;
}

// --- 2 of 5 -------------------------------------------------------------------------

struct TwoOfFiveCase {
  PageId page;
  bool code39Read;  // a second linear symbology read
  const char* min;
  const char* warning;  // the range warning, filled with the lower limit
  int information;      // the multi-read explanation after it, or 0
};

TEST(TwoOfFivePages, TheLowerLimitFollowsTheNumberOfReadSymbologies) {
  // Every row types the value just below its limit. Interleaved read alone starts at 2 and
  // Standard at 1. A second linear symbology raises these to 4 and 3, and then a message
  // explaining the raised limit follows the warning.
  const TwoOfFiveCase cases[] = {
      {PageId::Interleaved, false, "1", "Specify a value from 2 to 99", 0},
      {PageId::Interleaved, true, "3", "Specify a value from 4 to 99", 10065},
      {PageId::Standard, true, "2", "Specify a value from 3 to 99", 10066},
      {PageId::Standard, false, "0", "Specify a value from 1 to 99", 0},
  };
  for (const TwoOfFiveCase& c : cases) {
    SCOPED_TRACE(FamilyDPages().Number(c.page));
    FakePageHost host;
    // One 2 of 5 reading is on, the one of the page under test, so code39Read alone decides
    // whether one or two symbologies are read.
    host.current.Interleaved.read = c.page == PageId::Interleaved;
    host.current.Standard.read = c.page == PageId::Standard;
    host.current.Code39.read = c.code39Read;
    // The defaults 6 and 30 differ from the loaded 8 and 20, so the 6 found at the end can only be
    // the default put back, not the loaded value.
    host.defaults.Interleaved.minDigits = host.defaults.Standard.minDigits = 6;
    host.defaults.Interleaved.maxDigits = host.defaults.Standard.maxDigits = 30;
    host.current.Interleaved.minDigits = host.current.Standard.minDigits = 8;
    host.current.Interleaved.maxDigits = host.current.Standard.maxDigits = 20;
    auto page = Make(c.page, host);
    page->LoadSettings(host.current);
    page->Box(ctl::kMinDigits)->setText(c.min);
    EXPECT_FALSE(page->ValidateSettings());
    ASSERT_FALSE(host.messages.shown.empty());
    EXPECT_EQ(host.messages.shown[0].text, c.warning);
    EXPECT_EQ(host.messages.shown[0].kind, plat::MsgKind::Warning);
    if (c.information) {
      ASSERT_EQ(host.messages.shown.size(), 2u);
      EXPECT_EQ(host.messages.shown[1].textId, c.information);
      EXPECT_EQ(host.messages.shown[1].kind, plat::MsgKind::Information);
    } else {
      EXPECT_EQ(host.messages.shown.size(), 1u);
    }
    EXPECT_EQ(page->Box(ctl::kMinDigits)->text(), "6");  // the model default
  }
}

TEST(TwoOfFivePages, DisablingDropsTheLimitAtOnceAndEnablingCommits) {
  FakePageHost host;
  host.current.Interleaved.read = 1;
  host.current.Code39.read = 1;
  auto page = Make(PageId::Interleaved, host);
  page->LoadSettings(host.current);
  page->Button(ctl::kDisabled)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(19, 0));
  // 2 is below the limit of 4 that holds while Code 39 is read as well, but meets the limit of 2
  // for Interleaved. It passes after the click although nothing has been stored.
  page->Box(ctl::kMinDigits)->setText("2");
  page->Box(ctl::kMaxDigits)->setText("10");
  EXPECT_TRUE(page->ValidateSettings());  // Code 39 alone is read now
  page->Button(ctl::kEnabled)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(19, 1));
  // One commit after both clicks shows that enabling commits and disabling does not. The typed 2
  // is still in the box, and the limit of 4 is back to refuse it.
  EXPECT_EQ(host.commits, 1);
  EXPECT_FALSE(page->ValidateSettings());
}

TEST(TwoOfFivePages, MaximumBelowMinimumAndTheNoteBoxAndTheLengthGroup) {
  for (PageId id : {PageId::Interleaved, PageId::Standard}) {
    SCOPED_TRACE(FamilyDPages().Number(id));
    FakePageHost host;
    auto page = Make(id, host);
    // Focus moves in Qt take effect in a shown, active window. Without these two calls the boxes
    // would not gain or lose focus and the check on leaving a box would not run.
    page->show();
    QApplication::setActiveWindow(page.get());
    page->LoadSettings(host.current);
    page->Box(ctl::kMinDigits)->setText("8");
    page->Box(ctl::kMaxDigits)->setFocus();
    page->Box(ctl::kMaxDigits)->setText("5");
    // Leaving the maximum checks its range only: the user may go on to the
    // minimum to put the pair right.
    page->Box(ctl::kMinDigits)->setFocus();
    EXPECT_EQ(page->Box(ctl::kMaxDigits)->text(), "5");
    EXPECT_TRUE(TextIds(host).empty());
    EXPECT_TRUE(page->Box(ctl::kMinDigits)->hasFocus());
    // The page check refuses the pair and keeps it as typed.
    EXPECT_FALSE(page->ValidateSettings());
    EXPECT_EQ(page->Box(ctl::kMinDigits)->text(), "8");
    EXPECT_EQ(page->Box(ctl::kMaxDigits)->text(), "5");
    // This one id is the complaint about the pair. Since the list was empty before
    // ValidateSettings, leaving the maximum box added nothing to it.
    EXPECT_EQ(TextIds(host), std::vector<int>{10036});

    // The Standard page empties its note box at every load.
    page->NoteBox()->setPlainText("x");
    // A second load with the same settings separates the pages: Standard wipes the "x",
    // Interleaved leaves it.
    page->LoadSettings(host.current);
    EXPECT_EQ(page->NoteBox()->toPlainText().isEmpty(), id == PageId::Standard);

    // Without both digit keys Interleaved hides the length group and
    // Standard greys it.
    host.current.Interleaved.availRead = host.current.Standard.availRead = 1;
    page->EnableByModel(&host.current);
    QWidget* group = page->Control(ctl::kLengthGroup);
    // Either way the user cannot reach the group. The next two lines tell the ways apart:
    // Interleaved hides it but leaves it enabled, Standard keeps it in place but disabled.
    EXPECT_FALSE(group->isVisible() && group->isEnabled());
    EXPECT_EQ(group->isHidden(), id == PageId::Interleaved);
    EXPECT_EQ(group->isEnabled(), id == PageId::Interleaved);
  }
}

// --- PDF417, Data Matrix, Aztec ---------------------------------------------------------

// One click on a reading radio and what follows.
struct Click {
  int id;
  bool refused;   // ERROR 10530 and the variant's "Enabled" again
  int restoreId;  // the "Enabled" radio a refusal selects again
};

struct SiblingCase {
  const char* name;
  PageId page;
  // Applied to the host's settings before the page is built and loaded. It sets the readings and,
  // where the case needs them, the flags for the variants the model offers.
  void (*prepare)(SETTINGS&);
  // Run in order on one page, so a click starts from what the one before it left. In the first
  // case micro goes off freely, and main, now the last variant, is then refused.
  std::vector<Click> clicks;
  int iconAfter;  // the last icon set, -1 none
};

TEST(SiblingReadings, DisabledIsRefusedOnlyWhenEveryOtherVariantCountsAsOff) {
  // The pages treat a variant the model does not offer differently. Data Matrix goes by its stored
  // reading even when the shape is hidden, so a hidden rectangular reading still lets square go
  // off. oLV and Aztec count such a variant as off whatever its stored value.
  const SiblingCase cases[] = {
      {"PDF417 micro then main",
       PageId::Pdf,
       [](SETTINGS& s) { s.Pdf.read = s.Pdf.readMicro = 1; },
       {{1047, false, 0}, {1045, true, 1046}},
       -1},
      {"Data Matrix hidden rect off",
       PageId::DataMatrix,
       [](SETTINGS& s) { s.DataMatrix.readSquare = 1; },
       {{1222, true, 1223}},
       -1},
      {"Data Matrix hidden rect on",
       PageId::DataMatrix,
       [](SETTINGS& s) { s.DataMatrix.readSquare = s.DataMatrix.readRect = 1; },
       {{1222, false, 0}},
       -1},
      {"oLV rect then square",
       PageId::oLV,
       [](SETTINGS& s) {
         s.oLV.readSquare = s.oLV.readRect = 1;
         s.oLV.availSquareRead = s.oLV.availRectRead = 1;
       },
       {{1011, false, 0}, {1009, true, 1010}},
       -1},
      {"oLV without square",
       PageId::oLV,
       [](SETTINGS& s) {
         // Square is stored as read but its flag is not set, so it does not count and switching
         // off the rectangular shape is refused.
         s.oLV.readSquare = s.oLV.readRect = 1;
         s.oLV.availRectRead = 1;
       },
       {{1011, true, 1012}},
       -1},
      {"Aztec without full range",
       PageId::Aztec,
       [](SETTINGS& s) {
         // The same rule as for oLV: full range is stored as read but not offered, which makes
         // compact the last variant.
         s.Aztec.readFull = s.Aztec.readCompact = 1;
         s.Aztec.availCompactRead = 1;
       },
       {{1361, true, 1362}},
       -1},
      {"Aztec both offered",
       PageId::Aztec,
       [](SETTINGS& s) {
         s.Aztec.readFull = s.Aztec.readCompact = 1;
         s.Aztec.availCompactRead = s.Aztec.availFullRead = 1;
       },
       {{1361, false, 0}, {1359, true, 1360}},
       -1},
  };
  for (const SiblingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakePageHost host;
    c.prepare(host.current);
    // Every code type counts as used elsewhere, so switching off the last variant that counts must
    // be refused.
    host.usedElsewhere = [](int) { return true; };
    auto page = Make(c.page, host);
    page->LoadSettings(host.current);
    for (const Click& k : c.clicks) {
      // Cleared before the click so that the comparison below covers this click's messages alone.
      host.messages.shown.clear();
      page->Button(k.id)->click();
      EXPECT_EQ(TextIds(host), k.refused ? std::vector<int>{10530} : std::vector<int>{}) << k.id;
      if (k.refused) {
        EXPECT_TRUE(page->Button(k.restoreId)->isChecked()) << k.id;
      }
    }
    // Neither outcome touches the icon: an accepted click leaves another variant read, and a
    // refused one changes nothing.
    EXPECT_TRUE(host.icons.empty());
  }
  // Not used elsewhere: the icon goes off with the last variant only.
  FakePageHost host;
  host.current.Pdf.read = host.current.Pdf.readMicro = 1;
  auto page = Make(PageId::Pdf, host);
  page->LoadSettings(host.current);
  // Main goes off first this time, the reverse of the table's order. Micro is still read, so no
  // icon is set until it goes off too, and switching micro on again brings the icon back.
  page->Button(1045)->click();
  EXPECT_TRUE(host.icons.empty());
  page->Button(1047)->click();
  ASSERT_EQ(host.icons.size(), 1u);
  EXPECT_EQ(host.icons[0], std::make_pair(8, 0));
  page->Button(1048)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(8, 1));
}

TEST(SiblingReadings, DefaultIsRefusedWhenNoVariantIsReadByDefault) {
  struct Case {
    PageId page;
    void (*defaults)(SETTINGS&);
    bool accepted;
  };
  const Case cases[] = {
      {PageId::Pdf, [](SETTINGS&) {}, false},
      {PageId::Pdf, [](SETTINGS& d) { d.Pdf.readMicro = 1; }, true},
      {PageId::DataMatrix, [](SETTINGS&) {}, false},
      {PageId::DataMatrix, [](SETTINGS& d) { d.DataMatrix.readRect = 1; }, true},
      {PageId::Aztec, [](SETTINGS&) {}, true},  // no check of its own
  };
  for (const Case& c : cases) {
    FakePageHost host;
    // CheckDefault judges host.defaults, not the current settings, so the page is asked without
    // being loaded. One variant read by default is enough for PDF417 and Data Matrix to accept.
    c.defaults(host.defaults);
    host.usedElsewhere = [](int) { return true; };
    auto page = Make(c.page, host);
    EXPECT_EQ(page->CheckDefault(), c.accepted) << FamilyDPages().Number(c.page);
  }
}

TEST(PdfPage, LoftPdfIsStoredOffUnlessBothVariantsAreRead) {
  struct Case {
    int pdf, micro;
    bool serviceOptions;
    int stored;
  };
  for (Case c :
       {Case{0, 1, false, 0}, Case{1, 0, true, 0}, Case{1, 1, true, 1}, Case{1, 1, false, 1}}) {
    FakePageHost host;
    host.serviceOptions = c.serviceOptions;
    host.current.Pdf.availLoftpdf = 1;
    host.current.Pdf.read = c.pdf;
    host.current.Pdf.readMicro = c.micro;
    // LoftPDF is on in every round, so a stored 0 is the page's own decision. The last case stores
    // 1 although the service options are off: they decide whether group 1141 is shown, not what is
    // kept.
    host.current.Pdf.readLoftPdf = 1;
    auto page = Make(PageId::Pdf, host);
    page->LoadSettings(host.current);
    SETTINGS stored = host.current;
    page->StoreSettings(&stored);
    EXPECT_EQ(stored.Pdf.readLoftPdf, c.stored) << c.pdf << c.micro;
    EXPECT_EQ(page->Control(1141)->isHidden(), !c.serviceOptions);
    EXPECT_EQ(page->Control(1049)->isEnabled(), c.pdf && c.micro);
  }
  // Switching a variant off forces LoftPDF off at once.
  FakePageHost host;
  host.current.Pdf.availLoftpdf = 1;
  host.current.Pdf.read = host.current.Pdf.readMicro = host.current.Pdf.readLoftPdf = 1;
  auto page = Make(PageId::Pdf, host);
  page->LoadSettings(host.current);
  // Micro goes off while main stays on. The copy below starts with readLoftPdf at 1, so the 0
  // found in it was written by the store.
  page->Button(1047)->click();
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Pdf.readLoftPdf, 0);
}

TEST(DataMatrixPage, CodeNumberTablesAndTheMultipleReadingGroup) {
  FakePageHost host;
  auto page = Make(PageId::DataMatrix, host);
  page->SetTexts(1);
  std::vector<std::string> row3;
  // The table runs downwards in four pairs of columns, number then size, with six codes to a pair.
  // Row 3 thus holds 3, 3+6=9, 15 and 21.
  for (int c = 0; c < 8; ++c) row3.push_back(page->GridText(1027, 3, c));
  EXPECT_EQ(row3,
            (std::vector<std::string>{"3", "14x14", "9", "26x26", "15", "52x52", "21", "104x104"}));
  EXPECT_EQ(page->GridText(1027, 0, 0), "Code No.");
  EXPECT_EQ(page->GridText(1027, 0, 7), "ROWxCOL");
  EXPECT_EQ(page->GridText(1228, 6, 1), "16x48");
  auto* grid = qobject_cast<CFlexGridCtrl*>(page->Control(1027));
  ASSERT_NE(grid, nullptr);
  // Six rows of codes and the fixed heading row make 7, and four pairs of columns make 8.
  EXPECT_EQ(grid->GetRows(), 7);
  EXPECT_EQ(grid->GetCols(), 8);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->ColAlignment(3), 4);

  struct Case {
    bool multiread, serviceOptions, shown;
  };
  // The multiple reading group needs the model's flag and the service options together; either one
  // alone leaves it hidden.
  for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    FakePageHost h;
    h.serviceOptions = c.serviceOptions;
    h.current.DataMatrix.availMultiread = c.multiread;
    auto p = Make(PageId::DataMatrix, h);
    p->EnableByModel(&h.current);
    EXPECT_EQ(!p->Control(1271)->isHidden(), c.shown) << c.multiread << c.serviceOptions;
  }
}

// --- QR Code --------------------------------------------------------------------------

TEST(QrCodePage, NotReadingGreysEveryOtherControlAndTheRefusalKeepsIt) {
  FakePageHost host;
  // This field is inverted, unlike the other pages' read fields: 1 means not read. The last check
  // of this test expects 0 once reading is on.
  host.current.QrCode.readOff = 1;  // not read
  host.current.QrCode.availRead = host.current.QrCode.availVersion = 1;
  auto page = Make(PageId::QrCode, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  for (int id : {1210, 1211, 1015, 1016, 1216, 1218, 1222, 1225, 1238, 1147})
    EXPECT_FALSE(page->Control(id)->isEnabled()) << id;
  EXPECT_TRUE(page->Control(1241)->isEnabled());
  page->Button(1241)->click();
  EXPECT_TRUE(page->Control(1015)->isEnabled());
  EXPECT_EQ(host.icons.back(), std::make_pair(5, 1));

  // Just code type 1 is in use elsewhere, so the refusal below shows that this is the type the
  // page asks about.
  host.usedElsewhere = [](int t) { return t == 1; };
  page->Button(1239)->click();
  EXPECT_EQ(TextIds(host), std::vector<int>{10530});
  EXPECT_TRUE(page->Button(1241)->isChecked());
  EXPECT_TRUE(page->Control(1015)->isEnabled());
  // The refused choice leaves no explanation of itself.
  EXPECT_EQ(page->NoteBox()->toPlainText(), "");
  // With the hook gone the same click is accepted, and its explanation now appears.
  host.usedElsewhere = nullptr;
  page->Button(1239)->click();
  // The text box gives its lines back with a bare line feed, so the carriage returns of the
  // fixture text are removed before comparing.
  EXPECT_EQ(page->NoteBox()->toPlainText(),
            QString::fromStdString(FixtureText('D', 11746)).remove(QLatin1Char('\r')));
  page->Button(1241)->click();
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.QrCode.readOff, 0);
}

TEST(QrCodePage, AVeqaReadingWhileTheKeyGroupsAreHiddenWarnsAndShowsThem) {
  FakePageHost host;
  SETTINGS& s = host.current;
  s.QrCode.availReadVeqa = s.QrCode.availUnmatch = s.QrCode.availOutput = 1;
  auto page = Make(PageId::QrCode, host);
  page->EnableByModel(&s);
  page->LoadSettings(s);  // VEQA not read: key groups hidden
  EXPECT_TRUE(page->Control(1226)->isHidden());
  page->Button(1225)->click();
  EXPECT_EQ(TextIds(host), std::vector<int>{11433});
  EXPECT_FALSE(page->Control(1226)->isHidden());
  EXPECT_FALSE(page->Control(1240)->isHidden());
  // 1224 also reads VEQA, but the key groups are already on screen after the first choice, so the
  // count stays at one.
  page->Button(1224)->click();  // already shown: no second warning
  EXPECT_EQ(TextIds(host).size(), 1u);
  page->Button(1223)->click();
  EXPECT_TRUE(page->Control(1226)->isHidden());
  // Without the mismatch group the warning comes at every such choice.
  s.QrCode.availUnmatch = 0;
  page->EnableByModel(&s);
  page->Button(1224)->click();
  page->Button(1225)->click();
  // One warning from before and one for each of the two clicks: without the mismatch group the
  // second click warns too, though it follows another VEQA choice.
  EXPECT_EQ(TextIds(host).size(), 3u);
}

TEST(QrCodePage, QrCodeAndTessikShowTheSameVersionRange) {
  FakePageHost host;
  host.current.QrCode.minVersion = 2;
  host.current.QrCode.maxVersion = 30;
  auto qr = Make(PageId::QrCode, host);
  auto tessik = Make(PageId::TessikCode, host);
  qr->LoadSettings(host.current);
  qr->Box(1016)->setText("25");
  // Stored straight into the host's settings, because the Tessik page loads from there. The range
  // lives in the QrCode fields, so the untouched minimum 2 and the new maximum 25 both reach the
  // other page.
  qr->StoreSettings(&host.current);
  tessik->LoadSettings(host.current);
  EXPECT_EQ(tessik->Box(1015)->text(), "2");
  EXPECT_EQ(tessik->Box(1016)->text(), "25");
}

// --- Tessik and oLV ----------------------------------------------------------------------

TEST(TessikPage, NeverRefusedAndSharesTheQrVersionRange) {
  FakePageHost host;
  host.current.TessikCode.read = 1;
  host.current.QrCode.minVersion = 3;
  host.current.QrCode.maxVersion = 30;
  // On the other 2D pages tested with this answer, switching off the last reading is refused. Here
  // the click goes through without a message and the default check passes as well.
  host.usedElsewhere = [](int) { return true; };
  auto page = Make(PageId::TessikCode, host);
  page->LoadSettings(host.current);
  EXPECT_EQ(page->Box(1015)->text(), "3");
  page->Button(1432)->click();
  EXPECT_TRUE(host.messages.shown.empty());
  EXPECT_EQ(host.icons.back(), std::make_pair(6, 0));
  page->Box(1016)->setText("12");
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  // The page has its own read field but writes the version limit to QrCode, so storing this page
  // changes what the QR Code page will load.
  EXPECT_EQ(stored.QrCode.maxVersion, 12);
  EXPECT_EQ(stored.TessikCode.read, 0);
  EXPECT_TRUE(page->CheckDefault());
}

TEST(OlvPage, CaptionsFollowTheLanguageAndTheNoteBoxStartsEmpty) {
  for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
    // The language is a global setting and must be chosen before the page takes its texts.
    SetLanguage(language);
    FakePageHost host;
    auto page = Make(PageId::oLV, host);
    page->SetTexts(1);
    EXPECT_EQ(page->Button(1009)->text().toStdString(), FixtureText('D', 10221, language));
    EXPECT_EQ(page->Button(1008)->text().toStdString(), FixtureText('D', 10424, language));
    // The click fills the note box, which makes the empty box after the load a real result and not
    // merely its first state.
    page->Button(1007)->click();
    EXPECT_EQ(page->NoteBox()->toPlainText().toStdString().substr(0, 1), "<");
    page->LoadSettings(host.current);
    EXPECT_TRUE(page->NoteBox()->toPlainText().isEmpty());
  }
  // Put back for the tests that follow, which compare warnings with English text.
  SetLanguage(plat::Language::English);
  // The edit-mode radios need the square shape too.
  FakePageHost host;
  host.current.oLV.availOlvEdit = host.current.oLV.availEditmode1 = 1;
  auto page = Make(PageId::oLV, host);
  // 1006 has its own edit-mode flag but stays hidden until square reading is offered, while 1323
  // already appears. Once square is offered, 1007 is still hidden.
  page->EnableByModel(&host.current);
  EXPECT_FALSE(page->Control(1323)->isHidden());
  EXPECT_TRUE(page->Control(1006)->isHidden());
  host.current.oLV.availSquareRead = 1;
  page->EnableByModel(&host.current);
  EXPECT_FALSE(page->Control(1006)->isHidden());
  EXPECT_TRUE(page->Control(1007)->isHidden());
}

// --- UPC/EAN and add-ons -----------------------------------------------------------------

TEST(UpceanPages, TheLastReadingOffTurnsTheAddOnsOffWithoutTouchingTheModel) {
  FakePageHost host;
  SETTINGS& s = host.current;
  s.Upcean.readUpcaEan13 = s.Upcean.readUpce = 1;
  s.UpceanAddon.readAddon2 = s.UpceanAddon.readAddon5 = 1;
  s.UpceanAddon.availReadAddon2 = s.UpceanAddon.availReadAddon5 = 1;
  s.UpceanAddon.availSetAddon = 1;
  auto page = Make(PageId::Upcean, host);
  page->LoadSettings(s);
  // The click sets the icon for page 12 again, still on, because UPC-A/EAN-13 is left. The add-on
  // readings are not touched.
  page->Button(1047)->click();  // UPC-E off, UPC-A/EAN-13 still read
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{12, 1}}));  // still on
  EXPECT_EQ(s.UpceanAddon.readAddon2, 1);
  host.icons.clear();
  page->Button(1211)->click();  // the last one
  // Losing the last reading switches off two icons in this order, the page's own and that of the
  // add-on page. The add-on readings are cleared in the host's settings at once, while the flags
  // for what the model offers stay.
  EXPECT_EQ(host.icons, (std::vector<std::pair<int, int>>{{12, 0}, {13, 0}}));
  EXPECT_EQ(s.UpceanAddon.readAddon2, 0);
  EXPECT_EQ(s.UpceanAddon.readAddon5, 0);
  EXPECT_EQ(s.UpceanAddon.availReadAddon2, 1);
  EXPECT_EQ(s.UpceanAddon.availReadAddon5, 1);

  // The add-on page, loaded once page 12 is stored, greys its settings.
  page->StoreSettings(&s);
  auto addon = Make(PageId::UpceanAddon, host);
  addon->EnableByModel(&s);
  addon->LoadSettings(s);
  for (int id : {1178, 1213, 1278, 1002}) EXPECT_FALSE(addon->Control(id)->isEnabled()) << id;
  // Enabling an add-on now is refused with a warning.
  addon->Button(1054)->click();
  EXPECT_EQ(TextIds(host), std::vector<int>{10531});
  EXPECT_TRUE(addon->Button(1051)->isChecked() && addon->Button(1053)->isChecked());
  // With a UPC/EAN reading back the settings follow the add-on readings.
  s.Upcean.readEan8 = 1;
  addon->Button(1052)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(13, 1));
  EXPECT_TRUE(addon->Control(1002)->isEnabled());
  // The two-digit add-on was the only one on, so switching it off greys the settings again and
  // clears the icon, though EAN-8 is still read.
  addon->Button(1051)->click();
  EXPECT_EQ(host.icons.back(), std::make_pair(13, 0));
  EXPECT_FALSE(addon->Control(1002)->isEnabled());
}

TEST(UpceanPages, AddOnDigitBoxesTakeOneDigitAndStoreItPlusOne) {
  FakePageHost host;
  // An entry takes four values, so the second starts at index 4: first the combo's index, then
  // three digit boxes. A box keeps its digit plus one, with 0 for empty, so 1 shows as "0", 0 as
  // an empty box and 10 as "9".
  int* entry2 = &host.current.UpceanAddon.addonData[4];
  entry2[0] = 3;
  entry2[1] = 1;
  entry2[2] = 0;
  entry2[3] = 10;
  host.current.UpceanAddon.availDataAddon = 1;
  auto page = Make(PageId::UpceanAddon, host);
  page->SetTexts(1);
  page->LoadSettings(host.current);
  EXPECT_EQ(page->Text(1232), "");  // combos report no caption text
  EXPECT_EQ(page->Index(1232), 3);
  EXPECT_EQ(page->Box(5046)->text(), "0");
  EXPECT_EQ(page->Box(1429)->text(), "");
  EXPECT_EQ(page->Box(1430)->text(), "9");
  EXPECT_EQ(page->Text(1231), "Code 2");

  // Real key presses are sent because setText would go past the box's check on typed characters.
  // The letter leaves the box empty and the digit is taken.
  QTest::keyClicks(page->Box(1429), "x");
  EXPECT_EQ(page->Box(1429)->text(), "");
  QTest::keyClicks(page->Box(1429), "7");
  EXPECT_EQ(page->Box(1429)->text(), "7");
  page->Box(5046)->clear();
  SETTINGS stored = host.current;
  page->StoreSettings(&stored);
  // The cleared box stores 0, the typed 7 becomes 8, and the untouched 9 goes back as 10.
  EXPECT_EQ(stored.UpceanAddon.addonData[5], 0);
  EXPECT_EQ(stored.UpceanAddon.addonData[6], 8);
  EXPECT_EQ(stored.UpceanAddon.addonData[7], 10);
}

TEST(UpceanPages, RefusalsAndTheDefaultCheckOfBothPages) {
  // Disabling EAN-8 asks for its own code type.
  FakePageHost host;
  host.current.Upcean.readEan8 = 1;
  // Answering for type 9 alone proves that the EAN-8 radio asks about that type and not about
  // another UPC/EAN one.
  host.usedElsewhere = [](int t) { return t == 9; };
  auto page = Make(PageId::Upcean, host);
  page->LoadSettings(host.current);
  page->Button(1049)->click();
  EXPECT_EQ(TextIds(host), std::vector<int>{10530});
  EXPECT_TRUE(page->Button(1050)->isChecked());

  struct Case {
    int defaultUpce;
    int used;
    bool accepted;
  };
  // UPC-A/EAN-13 is read by default in every round. Type 8 passes once UPC-E is read by default
  // too. Type 9 is refused because EAN-8 is not. Type 0 belongs to neither and is accepted. Both
  // pages must give the same answer.
  for (Case c : {Case{0, 8, false}, Case{1, 8, true}, Case{0, 9, false}, Case{0, 0, true}}) {
    for (PageId id : {PageId::Upcean, PageId::UpceanAddon}) {
      FakePageHost h;
      h.defaults.Upcean.readUpcaEan13 = 1;
      h.defaults.Upcean.readUpce = c.defaultUpce;
      h.usedElsewhere = [&](int t) { return t == c.used; };
      auto p = Make(id, h);
      EXPECT_EQ(p->CheckDefault(), c.accepted) << FamilyDPages().Number(id) << " " << c.used;
    }
  }
}

// --- Codabar and Code 39 ---------------------------------------------------------------

TEST(CodabarPage, SeparatorRadiosStoreTheReverseOfTheirOrder) {
  struct Case {
    int loaded;
    int checkedId;  // the radio a load selects
  };
  // The first radio, 1051, stands for 1 and the second, 1052, for 0, so the position of the radio
  // cannot be used as the stored value.
  for (Case c : {Case{0, 1052}, Case{1, 1051}}) {
    FakePageHost host;
    host.current.Codabar.separatorRead = c.loaded;
    auto page = Make(PageId::Codabar, host);
    page->LoadSettings(host.current);
    EXPECT_TRUE(page->Button(c.checkedId)->isChecked()) << c.loaded;
  }
  FakePageHost host;
  auto page = Make(PageId::Codabar, host);
  page->LoadSettings(host.current);
  SETTINGS stored = host.current;
  page->Button(1051)->click();  // "Disabled"
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Codabar.separatorRead, 1);
  page->Button(1052)->click();
  page->StoreSettings(&stored);
  EXPECT_EQ(stored.Codabar.separatorRead, 0);
}

TEST(CodabarCode39Pages, DigitRangesAndTheStartStopCaptions) {
  struct Case {
    PageId page;
    bool minDigit3;  // [CODE39] C39MINDIGIT3
    const char* min;
    const char* warning;  // nullptr: accepted
  };
  // The cases sit on both sides of a limit: Codabar refuses 2 and takes 3, and Code 39 refuses 0
  // and takes 1. With the model's flag Code 39 starts at 3 as well, so 2 is refused.
  const Case cases[] = {
      {PageId::Codabar, false, "2", "Specify a value from 3 to 99"},
      {PageId::Codabar, false, "3", nullptr},
      {PageId::Code39, false, "0", "Specify a value from 1 to 99"},
      {PageId::Code39, false, "1", nullptr},
      {PageId::Code39, true, "2", "Specify a value from 3 to 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FamilyDPages().Number(c.page) == 17 ? "Codabar " : "Code39 ") + c.min);
    FakePageHost host;
    host.current.Code39.availC39mindigit3 = c.minDigit3;
    // A maximum of 40 keeps the typed minimum below it, so a refusal can come from the range alone
    // and not from the order of the pair.
    host.current.Codabar.maxDigits = host.current.Code39.maxDigits = 40;
    host.defaults.Codabar.minDigits = host.defaults.Code39.minDigits = 5;
    host.defaults.Codabar.maxDigits = host.defaults.Code39.maxDigits = 40;
    auto page = Make(c.page, host);
    page->LoadSettings(host.current);
    page->Box(ctl::kMinDigits)->setText(c.min);
    EXPECT_EQ(page->ValidateSettings(), c.warning == nullptr);
    if (c.warning) {
      ASSERT_EQ(host.messages.shown.size(), 1u);
      EXPECT_EQ(host.messages.shown[0].text, c.warning);
    }
  }
  // Without the A/B/C/D choice the start/stop group offers "Enabled".
  for (int enhance : {0, 1}) {
    FakePageHost host;
    host.current.Codabar.availStartstopEnhance = enhance;
    host.current.Codabar.availStartstopCode = 1;
    auto page = Make(PageId::Codabar, host);
    page->SetTexts(1);
    page->EnableByModel(&host.current);
    // Radio 1068 changes its caption with the flag, and 1069 is shown only when the four-letter
    // choice is offered.
    EXPECT_EQ(page->Button(1068)->text().toStdString(), FixtureText('D', enhance ? 10246 : 10484));
    EXPECT_EQ(page->Control(1069)->isHidden(), enhance == 0);
  }
}

TEST(Code39Page, RefusalsCheckCode39ThenCode32) {
  enum Action { DisableReading, ClearCode32 };
  struct Case {
    Action action;
    std::vector<int> used;  // code types used elsewhere
    bool refused;
    std::vector<int> asked;  // code types asked, in order
  };
  // Disabling the reading asks about 13 first and then 14, and stops at the first type in use, so
  // 14 is not asked once 13 refuses. Clearing the conversion asks about 14 alone, which is why a
  // use of 13 does not hinder it.
  const Case cases[] = {
      {DisableReading, {}, false, {13, 14}},  {DisableReading, {13}, true, {13}},
      {DisableReading, {14}, true, {13, 14}}, {ClearCode32, {14}, true, {14}},
      {ClearCode32, {13}, false, {14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.action << " used " << c.used.size());
    FakePageHost host;
    host.current.Code39.read = 1;
    // The conversion is on at the start, so clicking its check box clears it, and disabling the
    // reading would end both code types.
    host.current.Code39.toCode32 = 1;
    std::vector<int> asked;
    // Installed before the page is loaded, so the exact list compared below also shows that
    // loading asks nothing.
    host.usedElsewhere = [&](int t) {
      asked.push_back(t);
      return std::find(c.used.begin(), c.used.end(), t) != c.used.end();
    };
    auto page = Make(PageId::Code39, host);
    page->LoadSettings(host.current);
    page->Button(c.action == DisableReading ? ctl::kDisabled : 1014)->click();
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(TextIds(host), c.refused ? std::vector<int>{10530} : std::vector<int>{});
    SETTINGS stored = host.current;
    page->StoreSettings(&stored);
    if (c.action == DisableReading) {
      // A refusal must also undo the choice on the page: the store that follows still writes the
      // reading as on.
      EXPECT_EQ(stored.Code39.read, c.refused ? 1 : 0);
      if (!c.refused) {
        EXPECT_EQ(host.icons.back(), std::make_pair(18, 0));
      }
    } else {
      EXPECT_EQ(stored.Code39.toCode32, c.refused ? 1 : 0);
    }
  }
}

TEST(Code39Page, Code32IsGreyedWhileCode39IsNotReadAndItsOptionsWhileOff) {
  FakePageHost host;
  host.current.Code39.availCode32 = 1;
  host.current.Code39.read = 1;
  auto page = Make(PageId::Code39, host);
  page->EnableByModel(&host.current);
  page->LoadSettings(host.current);
  auto enabled = [&](int id) { return page->Control(id)->isEnabled(); };
  EXPECT_TRUE(enabled(1014));
  EXPECT_FALSE(enabled(1015));  // conversion off
  // Switching the conversion on frees its two options and puts its explanation in the note box.
  page->Button(1014)->click();
  EXPECT_TRUE(enabled(1015) && enabled(1016));
  EXPECT_TRUE(page->NoteBox()->toPlainText().startsWith("<Convert to Code32>\n"));
  // The conversion is still switched on at this point, yet the options go grey with it: the
  // reading comes first.
  page->Button(ctl::kDisabled)->click();
  for (int id : {1277, 1014, 1015, 1016}) EXPECT_FALSE(enabled(id)) << id;
}

TEST(Code39Page, DefaultChecksCode39ThenTheCode32Conversion) {
  struct Case {
    int defaultRead, defaultCode32;
    std::vector<int> used;
    bool accepted;
  };
  // A type in use passes when the defaults still deliver it: 13 needs the default reading and 14
  // the default conversion. The third case is refused although Code 39 itself is read by default,
  // and the last passes because 14 is not in use.
  const Case cases[] = {
      {1, 1, {13, 14}, true},
      {0, 1, {13}, false},
      {1, 0, {14}, false},
      {1, 0, {13}, true},
  };
  for (const Case& c : cases) {
    FakePageHost host;
    host.defaults.Code39.read = c.defaultRead;
    host.defaults.Code39.toCode32 = c.defaultCode32;
    host.usedElsewhere = [&](int t) {
      return std::find(c.used.begin(), c.used.end(), t) != c.used.end();
    };
    auto page = Make(PageId::Code39, host);
    EXPECT_EQ(page->CheckDefault(), c.accepted);
    // A refused default has its own message, 10694, shown once, where a refused click shows 10530.
    // An accepted default shows nothing.
    EXPECT_EQ(TextIds(host), c.accepted ? std::vector<int>{} : std::vector<int>{10694});
  }
}

}  // namespace
}  // namespace tarnel
