// Family A's QR Code, Data Matrix, OCR and UPC/EAN add-on pages: the WP43
// layouts, the OCR groups greyed by the model, the QR version note, and the
// add-on default refused through the magic key's grouped UPC/EAN entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "settings/core/checks/symbology_use.h"
#include "tests/settings/pages/family_a_form_rig.h"
#include "tests/support/fixture_texts.h"
#include "tests/support/layout_fit.h"

namespace tarnel {
namespace {

using testing::FamilyAFormRig;

// Every option of the four pages offered, as a model with all of them.
struct Rig : FamilyAFormRig {
  Rig(PageId id, const std::string& series) : FamilyAFormRig(id, series) {
    auto& q = host.current.QrCode;
    q.availRead = q.availVersion = q.availReadMicro = q.availMicroVersion = 1;
    q.availReadVeqa = q.availUnmatch = q.availAdmin = q.availOutput = 1;
    q.availEditmode1 = q.availEditmode2 = q.availEditmode3 = 1;
    q.readVeqa = 2;
    auto& d = host.current.DataMatrix;
    d.availReadSquare = d.availCodeSquare = d.availReadRect = d.availCodeRect = 1;
    d.availMultiread = 1;
    auto& o = host.current.Ocr;
    o.availIsbn = o.availT = o.availMethod = 1;
    host.defaults = host.current;
  }
  QPoint At(int id) const { return page->Control(id)->pos(); }
};

TEST(FamilyASymbologyPages, TheyAreBuiltAndNoLongerPending) {
  for (PageId id : {PageId::QrCode, PageId::DataMatrix, PageId::UpceanAddon, PageId::Code128,
                    PageId::Ean128, PageId::Rss, PageId::Composite, PageId::Ocr}) {
    const PageDeclaration* built = FamilyAPages().Find(id);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->Built()) << built->className;
    const auto& pending = FamilyAPendingPages();
    EXPECT_TRUE(std::none_of(pending.begin(), pending.end(), [&](const PageDeclaration& p) {
      return p.id == id;
    })) << built->className;
  }
}

// WP43 lays both pages out its own way, fitting in English and Japanese; a
// page shown for WP43 and then for another model goes back to the landed
// places.
TEST(FamilyASymbologyPages, Wp43LaysOutQrCodeAndDataMatrixItsOwnWayWithoutOverlaps) {
  constexpr int kSpqrGroup = 1426, kMicroGroup = 1216, kEditGroup = 1210;
  constexpr int kSquareGroup = 1220, kRectGroup = 1221, kSquareTable = 1027;
  struct Case {
    PageId page;
    const char* series;
    bool spqr;
    bool own;  // WP43's layout expected
  };
  const Case cases[] = {
      {PageId::QrCode, "WP43", false, true},
      {PageId::QrCode, "WP43", true, false},  // the SPQR group keeps its corner
      {PageId::QrCode, "RV41", false, false},
      {PageId::DataMatrix, "WP43", false, true},
      {PageId::DataMatrix, "WP52", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.series) + (c.page == PageId::QrCode ? " QR" : " Data Matrix"));
    Rig rig(c.page, c.series);
    rig.host.serviceOptions = true;  // every optional group shown
    rig.host.current.QrCode.availSpqr = c.spqr;
    rig.host.current.QrCode.availDcdqrSlaena = 1;
    rig.Open();
    rig.page->show();
    if (c.page == PageId::QrCode) {
      EXPECT_EQ(rig.At(kMicroGroup) == rig.At(kSpqrGroup), c.own);
      EXPECT_EQ(rig.At(kMicroGroup).y() < rig.At(kEditGroup).y(), c.own);
    } else {
      // The rectangle's reading right under the square's, above the sizes.
      EXPECT_EQ(rig.At(kRectGroup).y() < rig.At(kSquareTable).y(), c.own);
      EXPECT_GT(rig.At(kRectGroup).y(), rig.At(kSquareGroup).y());
    }
    // Both languages fit the layout.
    for (plat::Language language : {plat::Language::English, plat::Language::Japanese}) {
      SetLanguage(language);
      rig.page->SetTexts(0);
      for (const std::string& problem : testing_support::LayoutProblems(*rig.page))
        ADD_FAILURE() << problem;
    }
    SetLanguage(plat::Language::English);
    if (!c.own) continue;
    rig.host.row.productName = "RV41";
    rig.page->EnableByModel(&rig.host.current);
    if (c.page == PageId::QrCode) {
      EXPECT_GT(rig.At(kMicroGroup).y(), rig.At(kEditGroup).y());
    } else {
      EXPECT_GT(rig.At(kRectGroup).y(), rig.At(kSquareTable).y());
    }
  }
}

// Family A has no Tessik: the version note is the QR Code one whatever the
// record says.
TEST(FamilyASymbologyPages, TheQrVersionNoteNeverNamesTessik) {
  for (int tessik : {0, 1}) {
    Rig rig(PageId::QrCode, "RV41");
    rig.host.current.TessikCode.availRead = tessik;
    rig.Open();
    EXPECT_EQ(rig.page->Control(ctl::kNoteStatic)->property("text").toString().toStdString(),
              FixtureText('A', 10561));
  }
}

// OCR has only ISBN, T and the output method: a group the model lacks
// stays in sight, greyed; no passport control exists.
TEST(FamilyASymbologyPages, OcrGroupsAreGreyedNotHiddenByTheModel) {
  constexpr int kIsbnGroup = 1232, kIsbnOn = 1235, kTGroup = 1233, kTOn = 1237;
  constexpr int kMethodGroup = 1238, kAll = 1240;
  struct Case {
    bool isbn, t, method;
  };
  for (const Case& c :
       {Case{true, false, true}, Case{false, true, false}, Case{false, false, false}}) {
    Rig rig(PageId::Ocr, "RV41");
    rig.host.current.Ocr.availIsbn = c.isbn;
    rig.host.current.Ocr.availT = c.t;
    rig.host.current.Ocr.availMethod = c.method;
    rig.Open();
    for (int id : {kIsbnGroup, kIsbnOn, kTGroup, kTOn, kMethodGroup, kAll})
      EXPECT_TRUE(rig.Shown(id)) << id;
    EXPECT_EQ(rig.Enabled(kIsbnOn), c.isbn);
    EXPECT_EQ(rig.Enabled(kTOn), c.t);
    EXPECT_EQ(rig.Enabled(kAll), c.method);
  }
  Rig rig(PageId::Ocr, "RV41");
  rig.Open();
  for (int passport : {1259, 1260, 1433, 1014}) EXPECT_EQ(rig.page->Control(passport), nullptr);
  // The tree icon follows ISBN and T only.
  SETTINGS s = rig.host.current;
  s.Ocr.readIsbn = s.Ocr.readT = 0;
  s.Ocr.passportRead = 1;
  EXPECT_FALSE(rig.declaration->icon.rule(s));
  s.Ocr.readT = 1;
  EXPECT_TRUE(rig.declaration->icon.rule(s));
}

// OCR is row 20 of family A's symbology list (21 is family D's): switching
// the last OCR reading off is refused while another setting uses row 20.
TEST(FamilyASymbologyPages, OcrOffIsRefusedWhileFamilyAsOcrRowIsUsedElsewhere) {
  constexpr int kIsbnOff = 1234, kIsbnOn = 1235;
  for (int used : {20, 21}) {
    Rig rig(PageId::Ocr, "RV41");
    rig.host.current.Ocr.readIsbn = 1;
    rig.host.current.Ocr.readT = 0;
    rig.host.usedElsewhere = [used](int code) { return code == used; };
    rig.Open();
    rig.Click(kIsbnOff);
    const bool refused = used == 20;
    EXPECT_EQ(rig.Boxes(), refused ? std::vector<int>{10530} : std::vector<int>{}) << used;
    EXPECT_EQ(rig.page->Button(kIsbnOn)->isChecked(), refused) << used;
  }
}

// The magic key's "UPC/EAN" stands for UPC-A/EAN-13, UPC-E and EAN-8 only
// on models with MAGIC_READCODEUPCEAN: there it keeps the add-on page's
// default from switching UPC-E off.
TEST(FamilyASymbologyPages, TheAddOnDefaultIsRefusedThroughTheGroupedUpcEanEntry) {
  constexpr int kMagicKeySwitching = 3, kUpcEan = 7;
  for (bool grouped : {true, false}) {
    Rig rig(PageId::UpceanAddon, "WP52");
    SETTINGS& s = rig.host.current;
    s.FamilyA.availMagicReadcodeupcean = grouped;
    s.Magickey.mode = kMagicKeySwitching;
    s.Magickey.readCode1 = kUpcEan;
    s.Magickey.readCode2 = 12;
    s.Upcean.readUpcaEan13 = s.Upcean.readUpce = s.Upcean.readEan8 = 1;
    rig.host.defaults = s;
    rig.host.defaults.Upcean.readUpcaEan13 = 1;
    rig.host.defaults.Upcean.readUpce = 0;  // the default would switch UPC-E off
    // As the window asks.
    rig.host.usedElsewhere = [&](int code) {
      return IsCodeTypeUsedElsewhere(FamilyAKit().profile, s, code,
                                     s.FamilyA.availMagicReadcodeupcean != 0);
    };
    rig.Open();
    EXPECT_EQ(rig.page->CheckDefault(), !grouped);
    EXPECT_EQ(rig.Boxes(), grouped ? std::vector<int>{10694} : std::vector<int>{});
  }
}

}  // namespace
}  // namespace tarnel
