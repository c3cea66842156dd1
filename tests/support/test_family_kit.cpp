/*
 * Assembles a whole family from constant tables and hands it out through accessor functions. Each
 * accessor keeps its object in a local static, made on first use and shared by later calls, so the
 * pages can be referred to and compared by address. The kit draws on the profile, image, rules and
 * page set, and the report category asks the page set for the own page's number.
 */
#include "tests/support/test_family_kit.h"

#include "settings/pages/family_d/family_d_pages.h"
#include "settings/pages/framework/bindings/check.h"
#include "settings/report/settings_report.h"

namespace tarnel::test_kit {
namespace {

constexpr plat::StringEntry kStrings[] = {
    {kTestCategoryText, "TEST FAMILY", "テストファミリー"},
    {kTestPageText, "Test family page", "テストファミリーのページ"},
    {kTestCommandText, "Test command", "テストコマンド"},
    {kTestOneShotText, "One shot", "ワンショット"},
};

// The page set and the page class both point to this one object. Number 1001 ties the check box to
// its binding, so the two have to change together.
const PageDeclaration& OwnPage() {
  constexpr auto kOneShot = Field<&SETTINGS::Triger, &TrigerValues::oneShot>();
  static const PageDeclaration page{
      .id = kTestOwnPage,
      .className = "CFrameTestOwn",
      .dialogId = 9001,
      .treeTextId = kTestPageText,
      .widthDu = 330,
      .heightDu = 263,
      .controls = {{1001, ControlKind::CheckBox, kTestOneShotText, 9, 10, 150, 10}},
      .bindings = {Check(1001, kOneShot)},
  };
  return page;
}

// Lists the heading alone and ignores both records.
int ReportOwnPage(SettingsReport& report, const SETTINGS&, const SETTINGS&, ReportContext& context,
                  int x, int y) {
  return report.ReportLine(kTestReportHeading, x, y, context);
}

const ReportCategory kReportCategories[] = {
    {[](const ReportScope& s) {
       return s.flags.PageInTree(TestFamilyPages().Number(kTestOwnPage));
     },
     ReportOwnPage, 0},
};

const ReportVariant kReport{.categories = kReportCategories};

// The own page's class: a hook family D's pages do not have.
class TestOwnPage : public FramePage {
 public:
  using FramePage::FramePage;

 protected:
  // Adds to the counter that tests read through TestOwnPageLoads.
  void OnLoad(const SETTINGS&) override { ++TestOwnPageLoads(); }
};

// The image size uses the same line count as TestFamilyImage, so the two agree; timings not set
// here keep their defaults.
ProtocolTimings Timings() {
  ProtocolTimings timings;
  timings.tries = kTestTries;
  timings.imageBytes = kTestImageLines * kParamLineBytes;
  return timings;
}

}  // namespace

// The shared page is family D's own declaration, found there and not copied. In the numbering list
// None comes first, which puts the shared page at index 1 and the own page at 2.
const PageSet& TestFamilyPages() {
  static const PageSet pages = [] {
    PageSet set;
    set.pages = {FamilyDPages().Find(kTestSharedPage), &OwnPage()};
    // The shared page under a number of its own.
    set.numbering = {PageId::None, kTestSharedPage, kTestOwnPage};
    // One category with two pages; CheckTree expects them in this order.
    set.tree = {{kTestCategoryText, {{kTestSharedPage, {}}, {kTestOwnPage, {}}}}};
    return set;
  }();
  return pages;
}

std::span<const PageClass> TestFamilyPageClasses() {
  static const PageClass classes[] = {{&OwnPage(), &MakePage<TestOwnPage>}};
  return classes;
}

// Returned by reference and not reset here, so a test can clear it or compare two readings.
int& TestOwnPageLoads() {
  static int loads = 0;
  return loads;
}

const ModelRules& TestFamilyModelRules() {
  static constexpr SeriesRule kSeries[] = {{kTestSeriesRule, kTestSeriesPrefix}};
  static const ModelRules rules{.series = kSeries, .oldFileLabels = SharedOldFileLabels()};
  return rules;
}

const FamilyKit& TestFamilyKit() {
  static const FamilyKit kit{
      .profile = TestFamilyProfile(),
      .image = TestFamilyImage(),
      .timings = Timings(),
      // Its own series waits the long "PARA" wait.
      .protocol = {.replyBufferBytes = kTestReplyBufferBytes, .longParaWaitRule = kTestSeriesRule},
      .link = {.bluetoothBlockTimeoutMs = kTestBluetoothBlockTimeoutMs},
      .modelRules = TestFamilyModelRules(),
      .fileFormat = TestFamilyFileFormat(),
      .stringRows = kStrings,
      .pages = &TestFamilyPages(),
      .report = kReport,
  };
  return kit;
}

}  // namespace tarnel::test_kit
