#pragma once
// A family that exists only in tests: two pages (one of family D's and one of
// its own with a class of its own), one command row, a two-step image plan and texts of its own,
// one product rule, one report category, all handed in through the kits. It
// proves that a family plugs in without an edit of shared code.
#include <span>

#include "settings/kit/family_kit.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"
#include "tests/support/test_family_image.h"

namespace tarnel::test_kit {

// Texts the test family adds to the library's string table.
inline constexpr int kTestCategoryText = 99001;
inline constexpr int kTestPageText = 99002;
inline constexpr int kTestCommandText = 99003;

// The family's own page stands where family D keeps its voltage page.
inline constexpr PageId kTestOwnPage = PageId::Voltage;
// The page it shares with family D.
inline constexpr PageId kTestSharedPage = PageId::TchAndGo;

// Its one product rule: the series it names by prefix.
inline constexpr std::string_view kTestSeriesRule = "test series";
inline constexpr std::string_view kTestSeriesPrefix = "TST";
// The heading of its one report category, listed while the tree shows its page.
inline constexpr char kTestReportHeading[] = "TEST FAMILY PAGE";

const PageSet& TestFamilyPages();
const ModelRules& TestFamilyModelRules();
// The own page has a class of its own, which counts the loads it hooks.
std::span<const PageClass> TestFamilyPageClasses();
int& TestOwnPageLoads();
const FamilyKit& TestFamilyKit();

}  // namespace tarnel::test_kit
