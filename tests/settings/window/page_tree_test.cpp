/*
 * Builds family D's page tree from model records and checks which categories, pages and names come
 * out. A test usually takes a record from ModelRecord, switching single section/key pairs off or
 * on, passes it through Build, and reads the result as category indexes, as page numbers in tree
 * order, or by looking up one node. The record has to be complete before Build runs, because both
 * the names and the tree are worked out from it. The last test loads named sample models instead
 * and compares their whole trees.
 */
#include <gtest/gtest.h>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/model/model_definition.h"
#include "settings/core/record/init_settings.h"
#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/page_tree_model.h"
#include "tests/settings/window/model_records.h"
#include "tests/settings/window/program_folder.h"

namespace tarnel {
namespace {

using testing::KeyOverrides;
using testing::ModelRecord;

// The same record feeds the names and the tree, so the two agree. By default hidden pages stay out
// and no built-page filter applies; a test passes a filter to admit chosen page numbers.
PageTree Build(const SETTINGS& s, bool hidden = false, const PageBuiltFn& built = nullptr) {
  return BuildPageTree(FamilyDPages(), s, MakePageNames(FamilyDPages(), s, "BEEPER"), hidden,
                       built);
}

// Gives the category indexes in tree order, so a dropped category shows as a gap: {0, 1, 2, 4, 5,
// 7} means that 3, 6 and everything after 7 are missing.
std::vector<int> Categories(const PageTree& t) {
  std::vector<int> out;
  for (const TreeNode& c : t.items) out.push_back(c.category);
  return out;
}

TEST(PageTree, FullUsbModelShowsEveryCategoryButTheMaintenanceOne) {
  SETTINGS s = ModelRecord("USB");
  PageTree t = Build(s);
  // Index 9 is the maintenance category, which a plain build leaves out; AddMaintenancePages
  // brings it in.
  EXPECT_EQ(Categories(t), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
  // These are the layout's counts without the 9 of category 9, not the number of items shown. They
  // add up to 66, while the order below has 63 entries: the hidden pages 27, 36 and 55 are still
  // counted.
  EXPECT_EQ(t.childrenCounts, (std::vector<int>{4, 7, 12, 1, 16, 6, 2, 7, 3, 8}));
  // Hidden pages 27, 36 and 55 are out whatever the model says.
  EXPECT_EQ(TreeOrder(t),
            (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                              17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33,
                              34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                              51, 52, 53, 54, 56, 57, 58, 69, 70, 71, 72, 73, 74, 75, 76}));
  // This category opens a page of its own, so its data holds that page's number.
  EXPECT_EQ(t.items.back().data, FamilyDPages().Number(PageId::ChargerSheet));
  EXPECT_EQ(t.items.back().image, kImageCharger);
  // Names of the interface items by link type; 3 and 4 only via the cradle.
  EXPECT_EQ(t.items[0].children[0].text, "USB-COM");
  EXPECT_EQ(t.items[0].children[1].text, "USB KEYBOARD");
  // An empty name does not remove the item here: page 3 is still in the order above. The direct
  // Bluetooth model below does lose its nameless items.
  EXPECT_EQ(t.items[0].children[2].text, "");
}

TEST(PageTree, SmallRs232ModelLosesItsEmptiedGroupsAndCategories) {
  KeyOverrides off;
  // Each pair is the section and key of a model setting; the loop switches all of them off in one
  // override map.
  for (auto [sec, key] : std::initializer_list<std::pair<const char*, const char*>>{
           {"FUNCTION", "OCR"},
           {"FUNCTION", "UO"},
           {"STACKED", "READ"},
           {"READING_CONTROL", "MODE"},
           {"ADF", "MODE"},
           {"CONSCURRNT", "MODE"},
           {"VOLTAGE", "READ"},
           {"UPC/EAN", "READ_ADDON2"},
           {"UPC/EAN", "READ_ADDON5"},
           {"MAXICODE", "READ"},
           {"FUNCTION", "CODE93+"},
           {"HOST_CONNECTION", "VIA_CRADLE_USB_HID"},
           {"TRIGGER", "EXTERNAL"}})
    off[{sec, key}] = "OFF";
  SETTINGS s = ModelRecord("RS-232C", off);
  PageTree t = Build(s);
  // Going by the layout's counts and order, 24 is the single item of category 3, 47 and 48 are the
  // two of category 6, and 56 to 58 the three of category 8. With those gone their headings go
  // too. The charger category, 10, is also absent.
  EXPECT_EQ(Categories(t), (std::vector<int>{0, 1, 2, 4, 5, 7}));
  std::vector<int> order = TreeOrder(t);
  for (int gone : {2, 10, 13, 21, 24, 28, 29, 30, 47, 48, 56, 57, 58, 77})
    EXPECT_EQ(std::count(order.begin(), order.end(), gone), 0) << gone;
  // The first interface item keeps its place and takes its name from the link type; the USB model
  // calls the same item USB-COM.
  EXPECT_EQ(t.items[0].children[0].text, "RS-232C");
  EXPECT_EQ(FindPageItem(t, 12)->children.size(), 0u);  // UPC/EAN stays without its add-on
}

TEST(PageTree, BluetoothModelsChooseTheirInterfaceItems) {
  // Direct Bluetooth: the first item shows the Bluetooth page under the name "Bluetooth".
  SETTINGS direct = ModelRecord(
      "BLUETOOTH", {{{"FUNCTION", "KEY"}, "OFF"}, {{"SERIALTYPE", "ATTACHED_CRADLE"}, "OFF"}});
  PageTree t = Build(direct);
  // The charger's items 3 and 4 would be nameless: they go with 2.
  ASSERT_EQ(t.items[0].children.size(), 1u);
  // The node carries the Bluetooth page's own number, 77, although it stands where page 1 stands
  // in other models.
  EXPECT_EQ(t.items[0].children[0].data, 77);
  EXPECT_EQ(t.items[0].children[0].text, "Bluetooth");

  SETTINGS cradle = ModelRecord("BLUETOOTH", {{{"SERIALTYPE", "ATTACHED_CRADLE"}, "ON"},
                                              {{"HOST_CONNECTION", "DIRECT_BT_SDK"}, "OFF"}});
  PageTree c = Build(cradle);
  // With the cradle attached, three of the layout's four interface items remain when DIRECT_BT_SDK
  // is off, now with names for the connection through the charger, and page 77 is not used.
  ASSERT_EQ(c.items[0].children.size(), 3u);
  EXPECT_EQ(c.items[0].children[0].text, "USB-COM (VIA CHARGER)");
  EXPECT_EQ(c.items[0].children[1].text, "USB KEYBOARD (VIA CHARGER)");
  EXPECT_EQ(c.items[0].children[2].text, "BLUETOOTH KEYBOARD(HOGP)");
  EXPECT_EQ(FindPageItem(c, 77), nullptr);
}

TEST(PageTree, FirstPageAfterAModelFollowsTheKeyInterfaceTheChargerAndTheProfile) {
  struct Case {
    const char* link;
    const char* key;
    const char* cradle;
    int viaCradle, profile;
    int page;
  };
  // With an attached cradle the four Bluetooth rows cover both settings: through the cradle the
  // page is 1 + profile, giving 1 or 2, and otherwise 4 - profile, giving 4 or 3. Without cradle
  // and key interface the answer is 77 for either profile.
  for (const Case& c : {
           Case{"BLUETOOTH", "OFF", "OFF", 0, 0, 77},  // Bluetooth without the key interface
           Case{"BLUETOOTH", "OFF", "OFF", 0, 1, 77}, Case{"BLUETOOTH", "OFF", "ON", 1, 1, 2},
           Case{"BLUETOOTH", "OFF", "ON", 1, 0, 1}, Case{"BLUETOOTH", "OFF", "ON", 0, 1, 3},
           Case{"BLUETOOTH", "OFF", "ON", 0, 0, 4},
           Case{"USB", "ON", "OFF", 0, 0, 1},  // the first interface item
           Case{"USB", "ON", "OFF", 0, 1, 2},  // and its next sibling for a keyboard
       }) {
    SETTINGS s = ModelRecord(
        c.link, {{{"FUNCTION", "KEY"}, c.key}, {{"SERIALTYPE", "ATTACHED_CRADLE"}, c.cradle}});
    // These two are fields of the record rather than model keys, so they are set after ModelRecord
    // returns and before Build and FirstPageAfterModel read the record.
    s.Head.viaCradle = static_cast<uint8_t>(c.viaCradle);
    s.Bluetooth.profile = c.profile;
    EXPECT_EQ(FamilyDPages().Number(FirstPageAfterModel(FamilyDPages(), Build(s), s)), c.page)
        << c.link << " key " << c.key << " cradle " << c.cradle << " " << c.viaCradle << " "
        << c.profile;
  }
}

TEST(PageTree, UsbWithoutHostConnectionKeysKeepsAnEmptyInterfaceCategory) {
  SETTINGS s = ModelRecord("USB", {{{"HOST_CONNECTION", "VIA_CRADLE_USB_COM"}, "OFF"},
                                   {{"HOST_CONNECTION", "VIA_CRADLE_USB_HID"}, "OFF"},
                                   {{"HOST_CONNECTION", "DIRECT_BT_HID"}, "OFF"},
                                   {{"HOST_CONNECTION", "DIRECT_BT_SDK"}, "OFF"}});
  PageTree t = Build(s);
  // The interface category is an exception to the removal of emptied headings: it stays first in
  // the tree with no children, so code that takes items[0] as the interface category still finds
  // it for this model.
  EXPECT_EQ(t.items[0].category, 0);
  EXPECT_TRUE(t.items[0].children.empty());
}

TEST(PageTree, RuleOrderMattersForTheGroupedRemovals) {
  // READING_CONTROL off with ADF on: only page 56 goes; page 47 goes alone
  // while page 48 stays, and CONTROL goes whole once 48 is gone too.
  SETTINGS a =
      ModelRecord("USB", {{{"READING_CONTROL", "MODE"}, "OFF"}, {{"CONSCURRNT", "MODE"}, "OFF"}});
  // ADF is not overridden in this record, which is why 57 survives the loss of 56. In the small
  // RS-232C model ADF is off as well, and there 56, 57 and 58 all go.
  PageTree t = Build(a);
  EXPECT_EQ(FindPageItem(t, 56), nullptr);
  EXPECT_NE(FindPageItem(t, 57), nullptr);
  EXPECT_EQ(FindPageItem(t, 47), nullptr);
  EXPECT_NE(FindPageItem(t, 48), nullptr);
  // UPC/EAN: page 12 goes only together with its add-on page.
  SETTINGS b = ModelRecord("USB", {{{"UPC/EAN", "READ_UPCEAN"}, "OFF"},
                                   {{"UPC/EAN", "READ_UPCE"}, "OFF"},
                                   {{"UPC/EAN", "READ_EAN8"}, "OFF"}});
  // The overrides leave READ_ADDON2 and READ_ADDON5 alone, so the add-on page still holds page 12
  // in the tree. The small RS-232C model is the reverse case: its add-on keys are off, and page 12
  // stays without children.
  EXPECT_NE(FindPageItem(Build(b), 12), nullptr);
}

TEST(PageTree, TreeTextsFollowTheModel) {
  SETTINGS s = ModelRecord("USB", {{{"FUNCTION", "NO_TRIGGER"}, "OFF"},
                                   {{"TRIGGER", "EXTERNAL"}, "OFF"},
                                   {{"TRIGGER", "TSDISPCHANGE"}, "OFF"},
                                   {{"BEEPER/LED/VIBRATOR", "VIBRATOR_ENA"}, "OFF"}});
  PageNames n = MakePageNames(FamilyDPages(), s, "BEEPER");
  // The trigger overrides change this name: the second record, which leaves those keys alone, gets
  // READING MODE for the same page.
  EXPECT_EQ(n.page[41], "KESTROW SWITCH");
  EXPECT_EQ(n.page[43], "BEEPER/LED/VIBRATOR/MARKER");
  SETTINGS m = ModelRecord("USB", {{{"BEEPER/LED/VIBRATOR", "BEEPER"}, "OFF"},
                                   {{"BEEPER/LED/VIBRATOR", "LED_DISP"}, "OFF"}});
  // With BEEPER and LED_DISP off just MARKER is left of the name, so the word passed in, here
  // SPEAKER, does not appear.
  EXPECT_EQ(MakePageNames(FamilyDPages(), m, "SPEAKER").page[43], "MARKER");
  EXPECT_EQ(MakePageNames(FamilyDPages(), m, "SPEAKER").page[41], "READING MODE");
}

TEST(PageTree, PagesNotYetBuiltStayOutAndTakeTheirEmptiedHeadingsAlong) {
  SETTINGS s = ModelRecord("USB");
  // The filter is asked by page number. Page 10 lies in category 1 and page 21 in category 2, so
  // those two headings remain. Category 0 goes here, although it stays when the model's own keys
  // empty it.
  PageTree t = Build(s, false, [](int index) { return index == 10 || index == 21; });
  ASSERT_EQ(Categories(t), (std::vector<int>{1, 2}));
  EXPECT_EQ(TreeOrder(t), (std::vector<int>{10, 21}));
}

TEST(PageTree, MaintenancePagesComeAfterTheCategoryOfPage57OnlyOnce) {
  // Reading-subject models have no pre-processing page.
  SETTINGS s = ModelRecord("USB", {{{"TEC", "MODE"}, "OFF"}, {{"READTARGET", "READ"}, "OFF"}});
  PageTree t = Build(s);
  // The call changes t in place and returns true when it has added the pages. The repeated call
  // must return false and leave a single category 9, which the category list below confirms.
  ASSERT_TRUE(AddMaintenancePages(FamilyDPages(), t, s, MakePageNames(FamilyDPages(), s, "BEEPER"),
                                  nullptr));
  EXPECT_FALSE(AddMaintenancePages(FamilyDPages(), t, s, MakePageNames(FamilyDPages(), s, "BEEPER"),
                                   nullptr));
  EXPECT_EQ(Categories(t), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  std::vector<int> pages;
  for (const TreeNode& n : t.items[9].children) pages.push_back(n.data);
  // Eight pages are expected although the layout counts nine items for this category; 66 is the
  // number missing from the run.
  EXPECT_EQ(pages, (std::vector<int>{59, 60, 61, 62, 63, 64, 65, 67}));
  // Pre-processing joins COMMON as its last child.
  EXPECT_EQ(FindPageItem(t, 31)->children.back().data, 36);
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

// The shipped sample definitions, read through the model-definition reader.
TEST(PageTree, SampleModelsShowExactlyTheirItems) {
  // Not named again, but it stays alive while the model definitions below are loaded.
  testing::ProgramFolder folder;
  // The pages are numbers in tree order, not sorted, which is why 77 can stand before 5;
  // interfaceNames are the texts under the first category.
  struct Sample {
    const char* model;
    std::vector<int> pages;
    std::vector<std::string> interfaceNames;
  };
  const Sample samples[] = {
      // RS-232C reader: its serial interface page only.
      {"NVR41R07",
       {1,  5,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
        23, 24, 25, 26, 28, 29, 31, 32, 33, 34, 38, 41, 42, 43, 44, 47, 49,
        50, 51, 52, 53, 54, 56, 57, 58, 69, 70, 71, 72, 73, 74, 75, 76},
       {"RS-232C"}},
      // USB without ADF scripts nor Standard 2 of 5, Tessik or oLV.
      {"NVR45U07",
       {1,  2,  5,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
        23, 24, 25, 26, 28, 29, 31, 32, 33, 34, 38, 41, 42, 43, 44, 47,
        49, 50, 51, 52, 53, 54, 56, 57, 69, 70, 71, 72, 73, 74, 75, 76},
       {"USB-COM", "USB KEYBOARD"}},
      // Bluetooth reader with its charger: the via-charger interface items.
      {"NVB41BC07",
       {1,  2,  3,  5,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
        23, 24, 25, 26, 28, 29, 31, 32, 33, 34, 38, 41, 42, 43, 44, 45, 47,
        49, 50, 51, 52, 53, 54, 56, 57, 58, 69, 70, 71, 72, 73, 74, 75, 76},
       {"USB-COM (VIA CHARGER)", "USB KEYBOARD (VIA CHARGER)", "BLUETOOTH KEYBOARD(HOGP)"}},
      // Bluetooth reader without a charger, with the communications adapter:
      // its Bluetooth page first and the charger settings.
      {"NVB45B07",
       {77, 5,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24,
        25, 26, 28, 29, 31, 32, 33, 34, 38, 41, 42, 43, 44, 45, 47, 49, 50,
        51, 52, 53, 54, 56, 57, 58, 69, 70, 71, 72, 73, 74, 75, 76},
       {"Bluetooth"}},
  };
  for (const Sample& sample : samples) {
    // Each sample gets a fresh record, so nothing carries over from the model before. The record
    // is declared without values, so InitSettings has to run before the definition is loaded into
    // it.
    SETTINGS s;
    ModelWideValues wide;
    InitSettings(s, FamilyDProfile());
    // A model that fails to load ends the whole test, since a tree built from its record would say
    // nothing about the sample.
    ASSERT_TRUE(LoadModelDefinition({}, s, wide, sample.model, FamilyDProfile()));
    PageTree t = BuildPageTree(FamilyDPages(), s, MakePageNames(FamilyDPages(), s, "BEEPER"), false,
                               nullptr);
    EXPECT_EQ(TreeOrder(t), sample.pages) << sample.model;
    std::vector<std::string> names;
    for (const TreeNode& n : t.items[0].children) names.push_back(n.text);
    EXPECT_EQ(names, sample.interfaceNames) << sample.model;
    // Only built pages reach the window's tree.
    PageTree built = BuildPageTree(FamilyDPages(), s, MakePageNames(FamilyDPages(), s, "BEEPER"),
                                   false, [](int i) { return i == 10 || i == 21; });
    // Pages 10 and 21 occur in all four samples, so the same filtered result holds for each of
    // them.
    EXPECT_EQ(TreeOrder(built), (std::vector<int>{10, 21})) << sample.model;
  }
}

}  // namespace
}  // namespace tarnel
