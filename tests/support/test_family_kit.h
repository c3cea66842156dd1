#pragma once
// A family that exists only in tests: its own profile, image size, file
// format, waits and link rules, two pages (one of family D's and one of its
// own, under a page id no real family has, with a class of its own), one
// command row, a two-step image plan, texts of its own, one product rule and
// one report category, all handed in through the kits. It proves that a
// family plugs in without an edit of shared code.
#include <span>

#include "settings/kit/family_kit.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"
#include "tests/support/test_family_image.h"
#include "tests/support/test_family_profile.h"

namespace tarnel::test_kit {

// Texts the test family adds to the library's string table.
inline constexpr int kTestCategoryText = 99001;
inline constexpr int kTestPageText = 99002;
inline constexpr int kTestCommandText = 99003;
inline constexpr int kTestOneShotText = 99004;

// The family's own page, under an id of its own: the shared list of page
// ids does not name it.
inline constexpr PageId kTestOwnPage = PageId{9000};
// The page it shares with family D.
inline constexpr PageId kTestSharedPage = PageId::TchAndGo;

// Its one product rule: the series it names by prefix.
inline constexpr std::string_view kTestSeriesRule = "test series";
inline constexpr std::string_view kTestSeriesPrefix = "TST";
// The heading of its one report category, listed while the tree shows its page.
inline constexpr char kTestReportHeading[] = "TEST FAMILY PAGE";

// Its waits and link rules differ from the reference protocol's and link's
// in values the tests can see arrive.
inline constexpr int kTestTries = 3;
inline constexpr int kTestReplyBufferBytes = 4000;
inline constexpr uint32_t kTestBluetoothBlockTimeoutMs = 4400;

const PageSet& TestFamilyPages();
const ModelRules& TestFamilyModelRules();
// The own page has a class of its own, which counts the loads it hooks.
std::span<const PageClass> TestFamilyPageClasses();
int& TestOwnPageLoads();
const FamilyKit& TestFamilyKit();

}  // namespace tarnel::test_kit
