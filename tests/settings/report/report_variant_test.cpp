// The report driver runs whatever a family's variant gives it: a family that
// is not in the program lists its own interface and category beside the
// shared ones, and each family's form of a shared category changes exactly
// what it names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/report/category_formatters.h"
#include "settings/report/family_a/family_a_formatters.h"
#include "settings/report/family_b/family_b_formatters.h"
#include "settings/report/family_d/family_d_report.h"
#include "settings/report/text_report_target.h"
#include "tests/settings/report/listing_test_support.h"

namespace tarnel {
namespace {

using Scope = const ReportScope&;
using tarnel_test::CrLfLines;

// A family of the test's own: an interface formatter its chooser picks for
// interface type 7, one category with one row that is listed only while the
// window's tree shows its page, and the shared QR Code category.
constexpr int kGadgetPage = 9;

int ReportGadgetInterface(SettingsReport& report, const SETTINGS&, const SETTINGS&,
                          ReportContext& context, int x, int y) {
  return report.ReportLine("GADGET INTERFACE", x, y, context);
}

const ReportRow kGadgetRows[] = {
    {.label = Lit("Gadget reading"),
     .rendering = Rendering::OnOff,
     .field = TARNEL_REPORT_FIELD(QrCode, readMicro)},
};

int ReportGadget(SettingsReport& report, const SETTINGS& cur, const SETTINGS& ref,
                 ReportContext& context, int x, int y) {
  y = report.ReportLine("GADGET", x, y, context);
  return report.ReportRows(kGadgetRows, cur, ref, context, x, y);
}

const ReportCategory kGadgetCategories[] = {
    {[](Scope s) { return s.flags.PageInTree(kGadgetPage); }, ReportGadget, 0},
    {[](Scope s) { return On(s.cur.QrCode.availRead); }, ReportQrCode, 10507},
};

const ReportVariant kGadgetVariant{
    .categories = kGadgetCategories,
    .interfaceOf = [](Scope s) -> ReportFormatter {
      return s.cur.Head.interfaceType == 7 ? ReportGadgetInterface : nullptr;
    },
};

std::vector<std::string> DriverLines(const ReportVariant& variant, const SETTINGS& cur,
                                     const SETTINGS& ref, const ReportFlags& flags) {
  TextReportTarget target(variant);
  SettingsReport report(target, FamilyDProfile(), variant, flags);
  ReportContext context;
  report.ReportAllSettings(cur, ref, context, 0, 0);
  return CrLfLines(target.Text());
}

TEST(ReportVariant, DriverListsAFamilysOwnInterfaceAndCategories) {
  auto cur = tarnel_test::FreshRecord();
  auto ref = tarnel_test::FreshRecord();
  cur->Head.interfaceType = 7;
  cur->QrCode.availRead = 1;
  cur->QrCode.readMicro = 1;
  ReportFlags flags;
  std::vector<int> asked;
  flags.pageInTree = [&asked](int page) {
    asked.push_back(page);
    return page == kGadgetPage;
  };

  const std::vector<std::string> lines = DriverLines(kGadgetVariant, *cur, *ref, flags);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "GADGET INTERFACE");
  EXPECT_EQ(lines[1], "GADGET");
  EXPECT_EQ(lines[2], "*\tGadget reading\tEnabled");
  EXPECT_EQ(lines[3], "QRCode");
  EXPECT_EQ(asked, std::vector<int>{kGadgetPage});

  // Another interface: the chooser picks none. A tree without the page, or
  // no window at all: the category is left out, heading included.
  cur->Head.interfaceType = 1;
  flags.pageInTree = [](int) { return false; };
  for (const ReportFlags& without : {flags, ReportFlags{}}) {
    const std::vector<std::string> shorter = DriverLines(kGadgetVariant, *cur, *ref, without);
    ASSERT_FALSE(shorter.empty());
    EXPECT_EQ(shorter[0], "QRCode");
    EXPECT_EQ(std::count(shorter.begin(), shorter.end(), "GADGET"), 0);
  }
}

// Each family's form of a shared category against the shared form, under
// family D's variant: the named line is listed by the one form and not by
// the other.
struct FormCase {
  const char* name;
  ReportFormatter with;     // lists `lineWith`, not `lineWithout`
  ReportFormatter without;  // and the other way round
  void (*setup)(SETTINGS&);
  std::string lineWith;     // empty: none
  std::string lineWithout;  // empty: none
  ReportFlags flags = {};
};

const FormCase kFormCases[] = {
    {"CC switches under their symbology's switch (shared) or the reading switch (family A)",
     &ReportGs1Composite, &ReportGs1CompositeA,
     [](SETTINGS& s) {
       s.Composite.read = 1;
       s.Composite.dataBar = 0;
     },
     "", " \tGS1 DataBar CC-A\tDisabled"},
    {"point scanning with its modes (shared) or on/off (family B)", &ReportPointScanning,
     &ReportPointScanningB,
     [](SETTINGS& s) {
       s.MarkerPos.availMode2 = 1;
       s.MarkerPos.mode = 2;
     },
     "*\tPoint scanning mode\tMode 2", "*\tPoint scanning mode\t"},
    {"small-margin EAN switch (shared; not family A)", &ReportDecodeLevel, &ReportDecodeLevelA,
     [](SETTINGS& s) { s.Decode.availEanMargin = 1; }, " \tSmaller margin mode\tDisabled", ""},
    {"LoftPDF switch (shared; not family A)", &ReportPdf417, &ReportPdf417A,
     [](SETTINGS& s) { s.Pdf.availLoftpdf = 1; }, " \tLoftPDF Reading\tDisabled", "",
     ReportFlags{.additionalItems = true}},
    {"Codabar separator item (shared; not family B)", &ReportCodabar, &ReportCodabarB,
     [](SETTINGS& s) { s.Codabar.availSeparateRead = 1; },
     " \tReading Codabar(NW-7) separator \tEnabled", ""},
    {"Codabar separator label without its trailing blank (family A)", &ReportCodabarA,
     &ReportCodabar, [](SETTINGS& s) { s.Codabar.availSeparateRead = 1; },
     " \tReading Codabar(NW-7) separator\tEnabled", " \tReading Codabar(NW-7) separator \tEnabled"},
};

TEST(ReportVariant, EachFamilyFormOfASharedCategoryChangesWhatItNames) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    auto cur = tarnel_test::FreshRecord();
    auto ref = tarnel_test::FreshRecord();
    c.setup(*cur);
    std::vector<std::string> listed[2];
    for (bool with : {false, true}) {
      const ReportVariant& variant = FamilyDReport();
      TextReportTarget target(variant);
      SettingsReport report(target, FamilyDProfile(), variant, c.flags);
      ReportContext context;
      (with ? c.with : c.without)(report, *cur, *ref, context, 0, 0);
      listed[with] = CrLfLines(target.Text());
    }
    EXPECT_NE(listed[false], listed[true]) << "the forms list the same";
    auto has = [](const std::vector<std::string>& lines, const std::string& line) {
      return std::count(lines.begin(), lines.end(), line) > 0;
    };
    if (!c.lineWith.empty()) {
      EXPECT_TRUE(has(listed[true], c.lineWith));
      EXPECT_FALSE(has(listed[false], c.lineWith));
    }
    if (!c.lineWithout.empty()) {
      EXPECT_TRUE(has(listed[false], c.lineWithout));
      EXPECT_FALSE(has(listed[true], c.lineWithout));
    }
  }
}

}  // namespace
}  // namespace tarnel
