// Family A's page set: its numbers, its tree for a model, the pages the
// maintenance and hidden-pages commands add, and its captions by model.
#include "settings/pages/family_a/family_a_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/core_strings.h"
#include "settings/kit/family_kit.h"
#include "settings/pages/family_a/family_a_pages.h"
#include "settings/pages/page_tree.h"
#include "settings/pages/page_tree_model.h"
#include "tests/settings/window/model_records.h"

namespace tarnel {
namespace {

using P = PageId;
using testing::FamilyARecord;
using testing::KeyOverrides;

// These tests turn model records, with single ini keys overridden, into a page tree or a set of
// captions and check the result by page number, category or text. A record goes through the
// fixture's name and tree builders; the two commands then add pages to that finished tree in
// place. Most checks compare what is present before and after a key is switched off. The language
// is shared between tests, so the fixture sets it back to English after each one.
const PageSet& A() { return FamilyAPages(); }

class FamilyATree : public ::testing::Test {
 protected:
  // As a fixture member this is built before the test body and outlives TearDown, so Family A's
  // string rows are in place for every caption a test asks for.
  const ScopedLibraryTexts texts_{FamilyAKit().stringRows};
  // CaptionsBySeries switches to Japanese; without this reset, later tests that compare English
  // captions would depend on the order of the run.
  void TearDown() override { SetLanguage(plat::Language::English); }
  // The null last argument means there is no earlier model whose names could carry over, so the
  // result depends on the record, the series and the current language. CaptionsBySeries calls
  // MakePageNames directly to cover the other case.
  static PageNames Names(const SETTINGS& s, std::string_view series = "LM41") {
    return MakePageNames(A(), CaptionModel{s, series, &FamilyAKit().modelRules}, "BEEPER", nullptr);
  }
  // The names are made for the default series LM41 whatever the record is, which does not matter
  // to tests that look only at page numbers and categories.
  static PageTree Build(const SETTINGS& s, bool hidden = false) {
    return BuildPageTree(A(), s, Names(s), hidden, nullptr);
  }
  // Headings have page numbers too, so this also answers for 22, 26 and 29, which the removal
  // cases rely on.
  static bool Shows(const PageTree& tree, int number) {
    return FindPageItem(tree, number) != nullptr;
  }
  // Only top-level items are looked at, and a set folds repeats together: a count of 1 proves that
  // a category is present, not that it occurs once.
  static std::set<int> Categories(const PageTree& tree) {
    std::set<int> out;
    for (const TreeNode& c : tree.items) out.insert(c.category);
    return out;
  }
};

// IdAt and Number must undo each other over the whole range, and no two numbers may share an id.
// Page 60 therefore has an id of its own and is tied to page 35 only through sameObjectAs.
TEST_F(FamilyATree, NumbersOneToSeventyFiveWithThreeHeadingsAndPage60AsPage35Again) {
  std::set<PageId> seen;
  for (int n = 1; n <= 75; ++n) {
    const PageId id = A().IdAt(n);
    ASSERT_NE(id, P::None) << n;
    EXPECT_EQ(A().Number(id), n);
    EXPECT_TRUE(seen.insert(id).second) << n;
    // A heading has a number and an id but no page declaration, so Find must return null for
    // exactly these three numbers. Code that walks the numbers has to allow for that.
    const bool heading = n == 22 || n == 26 || n == 29;
    EXPECT_EQ(A().IsGroup(id), heading) << n;
    EXPECT_EQ(A().Find(id) != nullptr, !heading) << n;
  }
  const PageDeclaration* sixty = A().Find(A().IdAt(60));
  ASSERT_NE(sixty, nullptr);
  EXPECT_EQ(sixty->sameObjectAs, A().IdAt(35));
  // Numbers outside the range give None rather than a neighbouring page. The values 76 to 79 are
  // not pinned down here.
  for (int outside : {-1, 0, 80, 1000}) EXPECT_EQ(A().IdAt(outside), P::None) << outside;
}

// A fresh tree never shows the maintenance heading or its pages, for any
// sample; the category count stays within the layout; only a Bluetooth
// model has the adapter category, and only with the adapter its pages.
TEST_F(FamilyATree, EverySampleGetsATreeWithinItsLayout) {
  for (const std::string& model : testing::FamilyASampleModels()) {
    SCOPED_TRACE(model);
    const SETTINGS s = testing::FamilyASample(model);
    const PageTree tree = Build(s);
    // This compares the raw item count, not the set from Categories, so a category added twice
    // would count twice against the limit.
    EXPECT_LE(tree.items.size(), static_cast<size_t>(A().CategoryCount()));
    EXPECT_EQ(Categories(tree).count(family_a::kSpecific), 0u);
    // Page 33 is not in this list because it is no pure command page: the tests below switch
    // IMAGEPROCESS READ off before they expect it to be absent.
    for (int n = 59; n <= 70; ++n) EXPECT_FALSE(Shows(tree, n)) << n;
    EXPECT_FALSE(Shows(tree, 25));
    EXPECT_FALSE(Shows(tree, 55));
    const bool bluetooth = s.Head.interfaceType == 2;
    EXPECT_EQ(Categories(tree).count(family_a::kAdapter), bluetooth ? 1u : 0u);
    // Bluetooth samples get no check of 71 to 75, since those pages also depend on the FUNCTION UO
    // key. The removal cases cover both settings of that key.
    if (!bluetooth) {
      for (int n = 71; n <= 75; ++n) EXPECT_FALSE(Shows(tree, n)) << n;
    }
  }
}

// The two lists need not cover the whole tree: a page named in neither is not checked. The kept
// pages are mostly neighbours of the removed ones, which shows that a key does not take out too
// much.
struct RemovalCase {
  const char* name;
  const char* link;
  KeyOverrides keys;
  bool hidden;
  std::vector<int> gone;
  std::vector<int> kept;
};

class FamilyATreeRemoval : public FamilyATree, public ::testing::WithParamInterface<RemovalCase> {};

// The overrides are applied to the record before the tree is built, so this tests how the tree is
// first composed, not removal from an existing one.
TEST_P(FamilyATreeRemoval, TakesOutWhatTheModelHasNot) {
  const RemovalCase& c = GetParam();
  const PageTree tree = Build(FamilyARecord(c.link, c.keys), c.hidden);
  for (int n : c.gone) EXPECT_FALSE(Shows(tree, n)) << n;
  for (int n : c.kept) EXPECT_TRUE(Shows(tree, n)) << n;
}

// Several rows work in pairs. HighSpeedOff loses page 28 but keeps heading 26 and page 27; with
// STACKED off as well, 27 goes and the heading goes with it. CompositeOff drops only 20, while
// NoRssComposite drops 19 and 20. ReversalOff asks for the hidden pages, yet 25 stays out because
// its heading 22 is gone. RsWithAdapter leaves the adapter key alone and still gets none of 71 to
// 75, so the link type must match too. Row names become test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, FamilyATreeRemoval,
    ::testing::Values(
        RemovalCase{"AllOn", "USB", {}, false, {25, 55}, {1, 2, 10, 11, 22, 23, 24, 26, 35, 36}},
        RemovalCase{"AllOnHidden", "USB", {}, true, {}, {25, 55}},
        RemovalCase{"OutputOff", "USB", {{{"OUTPUT", "READ"}, "OFF"}}, false, {48, 44}, {43, 49}},
        RemovalCase{"FilterOff", "USB", {{{"FILTER", "READ"}, "OFF"}}, false, {36, 37}, {35}},
        RemovalCase{"ReversalOff",
                    "USB",
                    {{{"FRREVERSAL", "READ"}, "OFF"}},
                    true,
                    {22, 23, 24, 25},
                    {26, 29}},
        RemovalCase{"HighSpeedOff", "USB", {{{"HIGHDPEED", "READ"}, "OFF"}}, false, {28}, {26, 27}},
        RemovalCase{"HighSpeedAndStackedOff",
                    "USB",
                    {{{"HIGHDPEED", "READ"}, "OFF"}, {{"STACKED", "READ"}, "OFF"}},
                    false,
                    {26, 27, 28},
                    {29}},
        RemovalCase{"NoRssComposite",
                    "USB",
                    {{{"FUNCTION", "RSS_CMPS_SCRT"}, "OFF"}},
                    false,
                    {19, 20},
                    {18}},
        RemovalCase{"CompositeOff", "USB", {{{"COMPOSITE", "READ"}, "OFF"}}, false, {20}, {19}},
        RemovalCase{"AddOnsOff",
                    "USB",
                    {{{"UPC/EAN", "READ_ADDON2"}, "OFF"}, {{"UPC/EAN", "READ_ADDON5"}, "OFF"}},
                    false,
                    {11},
                    {10}},
        RemovalCase{"UpcEanOff",
                    "USB",
                    {{{"UPC/EAN", "READ_ADDON2"}, "OFF"},
                     {{"UPC/EAN", "READ_ADDON5"}, "OFF"},
                     {{"UPC/EAN", "READ_EAN8"}, "OFF"},
                     {{"UPC/EAN", "READ_UPCEAN"}, "OFF"},
                     {{"UPC/EAN", "READ_UPCE"}, "OFF"}},
                    false,
                    {10, 11},
                    {12}},
        RemovalCase{"NoKeyboard", "USB", {{{"FUNCTION", "KEY"}, "OFF"}}, false, {2}, {1}},
        RemovalCase{"ReadingControlOff",
                    "USB",
                    {{{"READING_CONTROL", "MODE"}, "OFF"}},
                    false,
                    {56},
                    {57, 58}},
        RemovalCase{"CardResetOff", "USB", {{{"CARDRESET", "TIME"}, "OFF"}}, false, {35, 60}, {34}},
        RemovalCase{"BluetoothWithAdapter", "BLUETOOTH", {}, false, {}, {71, 72, 73, 74, 75}},
        RemovalCase{"BluetoothWithoutAdapter",
                    "BLUETOOTH",
                    {{{"FUNCTION", "UO"}, "OFF"}},
                    false,
                    {71, 72, 73, 74, 75},
                    {1}},
        RemovalCase{"RsWithAdapter", "RS-232C", {}, false, {71, 72, 73, 74, 75}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FamilyATree, CategoriesGoWithTheirKeys) {
  struct Case {
    KeyOverrides keys;
    int category;
  };
  const Case cases[] = {
      {{{{"FUNCTION", "OCR"}, "OFF"}}, family_a::kOcr},
      {{{{"DPM_SET", "DOOMLIGHT"}, "OFF"}, {{"DPM_SET", "RINGLIGHT"}, "OFF"}}, family_a::kDpm},
      {{{{"CONSCURRNT", "MODE"}, "OFF"}}, family_a::kControl},
      {{{{"READING_CONTROL", "MODE"}, "OFF"}, {{"ADF", "MODE"}, "OFF"}}, family_a::kReadingControl},
  };
  for (const Case& c : cases) {
    // The same category must be there without the overrides; otherwise the zero below could pass
    // for a category that never appears at all.
    EXPECT_EQ(Categories(Build(FamilyARecord("USB"))).count(c.category), 1u) << c.category;
    EXPECT_EQ(Categories(Build(FamilyARecord("USB", c.keys))).count(c.category), 0u) << c.category;
  }
  // Bluetooth: the adapter category stays, empty, without the adapter.
  const PageTree bt = Build(FamilyARecord("BLUETOOTH", {{{"FUNCTION", "UO"}, "OFF"}}));
  EXPECT_EQ(Categories(bt).count(family_a::kAdapter), 1u);
}

// The maintenance command: once, only with RSS_CMPS_SCRT; page 60 when
// [CARDRESET] TIME is off; page 33 below "COMMON" with IMGPROC2.
TEST_F(FamilyATree, MaintenancePagesComeOnceWithTheModelsFlag) {
  // With READ off, page 33 is missing from the ordinary tree, so the command has something to add.
  // IMGPROC2 is not overridden.
  const KeyOverrides noImageProcess = {{{"IMAGEPROCESS", "READ"}, "OFF"}};
  SETTINGS s = FamilyARecord("USB", noImageProcess);
  PageTree tree = Build(s);
  ASSERT_FALSE(Shows(tree, 33));
  ASSERT_TRUE(AddMaintenancePages(A(), tree, s, Names(s), nullptr));
  // The second call must report that it added nothing. The count of 59 below confirms that the
  // tree was not extended again.
  EXPECT_FALSE(AddMaintenancePages(A(), tree, s, Names(s), nullptr));
  std::vector<int> order = TreeOrder(tree);
  EXPECT_EQ(std::count(order.begin(), order.end(), 59), 1);
  EXPECT_FALSE(Shows(tree, 60));  // the ordinary tree holds page 35
  for (int n : {61, 62, 63, 64, 65, 66, 67, 68, 69, 70}) EXPECT_TRUE(Shows(tree, n)) << n;
  const TreeNode* common = FindPageItem(tree, 29);
  ASSERT_NE(common, nullptr);
  // The command appends to the existing heading, so 33 comes last below 29, after the pages the
  // ordinary build put there.
  EXPECT_EQ(common->children.back().data, 33);
  // The maintenance category goes behind all the others, so the existing top-level items keep
  // their positions.
  EXPECT_EQ(tree.items.back().category, family_a::kSpecific);

  // Pages 35 and 60 stand for the same page object, so a tree should hold one of them. Here the
  // key has already removed 35 from the ordinary tree, and 60 takes its place; in the first half
  // 35 was present and 60 stayed out.
  SETTINGS timeOff = FamilyARecord("USB", {{{"CARDRESET", "TIME"}, "OFF"}});
  PageTree moved = Build(timeOff);
  ASSERT_TRUE(AddMaintenancePages(A(), moved, timeOff, Names(timeOff), nullptr));
  EXPECT_TRUE(Shows(moved, 60));
  EXPECT_FALSE(Shows(moved, 35));

  // Without the flag the command returns false and leaves the tree without page 59, so the result
  // tells a caller whether anything was added.
  SETTINGS noFlag = FamilyARecord("USB", {{{"FUNCTION", "RSS_CMPS_SCRT"}, "OFF"}});
  PageTree plain = Build(noFlag);
  EXPECT_FALSE(AddMaintenancePages(A(), plain, noFlag, Names(noFlag), nullptr));
  EXPECT_FALSE(Shows(plain, 59));
}

// The hidden-pages command releases 25 below "2DCODE", 55 beside the code
// mark page, and 33 below "COMMON" with IMGPROC2.
TEST_F(FamilyATree, HiddenPagesReleaseTheirPagesWhereTheModelOffersThem) {
  // READ is off for the same reason as in the maintenance test: page 33 must be absent at first
  // for its release to be seen.
  SETTINGS s = FamilyARecord("USB", {{{"IMAGEPROCESS", "READ"}, "OFF"}});
  PageTree tree = Build(s);
  ASSERT_TRUE(AddReleasedPages(A(), tree, s, Names(s), nullptr));
  EXPECT_EQ(FindPageItem(tree, 22)->children.back().data, 25);
  EXPECT_EQ(FindPageItem(tree, 29)->children.back().data, 33);
  // Page 51 is the code mark page. Comparing categories ties 55 to the same branch without fixing
  // its exact place among the siblings.
  const int format = CategoryOfPage(tree, 51);
  EXPECT_EQ(CategoryOfPage(tree, 55), format);
  // All three pages are already in the tree, so a repeated command finds nothing to add and says
  // so.
  EXPECT_FALSE(AddReleasedPages(A(), tree, s, Names(s), nullptr));

  // The first three keys take away what the command could release. READ is off as well, so that
  // page 33 cannot come from the ordinary build and spoil the check below.
  SETTINGS none = FamilyARecord("USB", {{{"DIR_RESTRICT", "MODE"}, "OFF"},
                                        {{"CODEINFO", "MODE"}, "OFF"},
                                        {{"IMAGEPROCESS", "IMGPROC2"}, "OFF"},
                                        {{"IMAGEPROCESS", "READ"}, "OFF"}});
  PageTree still = Build(none);
  EXPECT_FALSE(AddReleasedPages(A(), still, none, Names(none), nullptr));
  for (int n : {25, 33, 55}) EXPECT_FALSE(Shows(still, n)) << n;
}

// Family A's captions in English, where no rule chooses them.
TEST_F(FamilyATree, CaptionsOfTheNumbering) {
  // The numbers left out depend on more than the numbering and are tested elsewhere: 1 and 2 by
  // link type, 38 and 41 by series, and 66 in both languages. Some texts occur twice, such as
  // "Filter" for 36 and 46, so a caption cannot serve to identify a page.
  const std::pair<int, const char*> captions[] = {
      {3, "QRCode"},
      {4, "rMQR"},
      {5, "oLV"},
      {6, "PDF417"},
      {7, "DataMatrix"},
      {8, "MaxiCode"},
      {9, "Aztec"},
      {10, "UPC/EAN"},
      {11, "UPC/EAN(add-on)"},
      {12, "Code 128"},
      {13, "GS1-128"},
      {14, "Codabar (NW-7)"},
      {15, "Code 39"},
      {16, "Interleaved 2 of 5"},
      {17, "Standard 2 of 5"},
      {18, "Code 93"},
      {19, "GS1 DataBar (RSS)"},
      {20, "GS1 Composite"},
      {21, "OCR"},
      {22, "2DCODE"},
      {23, "REVERSE CODES"},
      {24, "HIGH RESOLUTION MODE"},
      {25, "ROTATION ANGLE DESIGNATION"},
      {26, "BARCODE"},
      {27, "MULTI-LINE BARCODE"},
      {28, "BARCODE READER MODE"},
      {29, "COMMON"},
      {30, "BLACK-AND-WHITE INVERTED CODES"},
      {31, "POINT SCANNING MODE"},
      {32, "READING SUBJECT"},
      {33, "PRE-PROCESSING"},
      {34, "HIGH-SPEED READING MODE"},
      {35, "PERIOD OF DOUBLE-READ PREVENTION"},
      {36, "Filter"},
      {37, "AD conversion reference value"},
      {39, "Scan mode"},
      {40, "MAGIC KEY"},
      {42, "ILLUMINATION LED"},
      {43, "Illumination LED lighting"},
      {44, "Output terminal"},
      {45, "DPM illumination"},
      {46, "Filter"},
      {47, "POWER SAVING MODE"},
      {48, "Data output settings"},
      {49, "PREFIX/SUFFIX"},
      {50, "HEADER/TERMINATOR"},
      {51, "CODE ID MARK/NUMBER OF DIGITS/BCC"},
      {52, "SCANNER ID"},
      {53, "MULTI-LINE BARCODE OUTPUT FORMAT"},
      {54, "GTIN"},
      {55, "CODE INFORMATION"},
      {56, "DATA VERIFICATION READ"},
      {57, "DATA EDIT"},
      {58, "ADF SCRIPT"},
      {59, "Reading settings"},
      {60, "PERIOD OF DOUBLE-READ PREVENTION"},
      {61, "Exposure control"},
      {62, "Debug information output"},
      {63, "Scan time output"},
      {64, "Brightness"},
      {65, "Binary conversion"},
      {67, "Setting of Auto Sense Sensitivity"},
      {68, "USB antinoise measures"},
      {69, "TEC-ONLY"},
      {70, "Setting Option"},
      {71, "RS-232C"},
      {72, "USB-COM"},
      {73, "USB KEYBOARD"},
      {74, "Bluetooth"},
      {75, "HEADER/TERMINATOR"},
  };
  const PageNames names = Names(FamilyARecord("USB"));
  for (const auto& [number, text] : captions) EXPECT_EQ(names.page[number], text) << number;
}

struct CaptionCase {
  const char* series;
  const char* trigger;  // entry 38
  const char* beeper;   // entry 41 on a first build
};

// One USB record serves for all rows, so any difference between captions comes from the series
// text alone. WP52 is the only row with another text for entry 38, which shows that the rule looks
// beyond the letters: WP43 has the ordinary one.
TEST_F(FamilyATree, CaptionsBySeries) {
  const CaptionCase cases[] = {
      {"WP52", "READING MODE", "BEEPER/LED"},
      {"WP43", "TRIGGER", "BEEPER/LED"},
      {"RV41", "TRIGGER", "BEEPER/LED/VIBRATOR/MARKER"},
      {"ZE41", "TRIGGER", "BEEPER/LED"},
      {"LM41", "TRIGGER", "BEEPER/LED/MARKER"},
      {"LM43", "TRIGGER", "BEEPER/LED/MARKER"},
      {"LM52", "TRIGGER", "BEEPER/LED/MARKER"},
      {"FJ-78", "TRIGGER", "BEEPER/LED/MARKER"},
      {"HN57", "TRIGGER", "BEEPER/LED/VIBRATOR"},
  };
  const SETTINGS s = FamilyARecord("USB");
  for (const CaptionCase& c : cases) {
    const PageNames names = Names(s, c.series);
    EXPECT_EQ(names.page[38], c.trigger) << c.series;
    EXPECT_EQ(names.page[41], c.beeper) << c.series;
    // The category caption follows the HN prefix, not the full series name. Of these rows only
    // HN57 takes the first branch.
    EXPECT_EQ(names.category[family_a::kDataFormat],
              std::string_view(c.series).starts_with("HN") ? "Data output" : "DATA FORMAT")
        << c.series;
  }
  // An HN model names entry 41 by what it has, whatever the model before
  // called it.
  const PageNames rv = Names(s, "RV41");
  // The RV41 names are passed as those of the previous model. Their entry 41 ends in "/MARKER", so
  // a text carried over from them would differ from the expected one.
  const PageNames hn =
      MakePageNames(A(), CaptionModel{s, "HN57", &FamilyAKit().modelRules}, "BEEPER", &rv);
  EXPECT_EQ(hn.page[41], "BEEPER/LED/VIBRATOR");
  // Page 66 has its caption in both languages.
  EXPECT_EQ(rv.page[66], "DPM Read Mode");
  // Captions are looked up when the names are made, so the language has to change before the next
  // call to Names.
  SetLanguage(plat::Language::Japanese);
  EXPECT_NE(Names(s, "RV41").page[66], "");
}

TEST_F(FamilyATree, InterfaceCaptionsByLinkType) {
  struct Case {
    const char* link;
    bool sspHid;
    const char* first;
    const char* second;
  };
  // The key matters only on a Bluetooth link: it turns "Bluetooth" into "Bluetooth-SPP" for entry
  // 1 and leaves entry 2 alone. The RS-232C row has the key on and still gets its plain caption,
  // with an empty text for entry 2.
  const Case cases[] = {
      {"USB", false, "USB-COM", "USB KEYBOARD"},
      {"BLUETOOTH", true, "Bluetooth-SPP", "Bluetooth-HID"},
      {"BLUETOOTH", false, "Bluetooth", "Bluetooth-HID"},
      {"RS-232C", true, "RS-232C", ""},
  };
  for (const Case& c : cases) {
    const SETTINGS s =
        FamilyARecord(c.link, {{{"SERIAL", "BLUETOOTH_SSP_HID"}, c.sspHid ? "ON" : "OFF"}});
    const PageNames names = Names(s);
    EXPECT_EQ(names.page[1], c.first) << c.link << c.sspHid;
    EXPECT_EQ(names.page[2], c.second) << c.link << c.sspHid;
  }
}

// Every page but those the commands add is the first page by the keyboard
// interface and the defaults' side.
TEST_F(FamilyATree, FirstPageByKeyboardInterfaceAndSide) {
  SETTINGS s = FamilyARecord("USB");
  EXPECT_EQ(FirstPageAfterModel(A(), Build(s), s), P::Serial);
  // Profile 1 moves the start from the serial page to the keyboard page, although the tree offers
  // both.
  s.Bluetooth.profile = 1;
  EXPECT_EQ(FirstPageAfterModel(A(), Build(s), s), P::Keyboard);
  // The answer is None even though page 1 remains in such a tree, as the NoKeyboard case shows.
  // Callers must handle None and cannot count on a fallback to the first item.
  SETTINGS noKey = FamilyARecord("USB", {{{"FUNCTION", "KEY"}, "OFF"}});
  EXPECT_EQ(FirstPageAfterModel(A(), Build(noKey), noKey), P::None);
}

}  // namespace
}  // namespace tarnel
