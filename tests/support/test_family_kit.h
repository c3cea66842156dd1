#pragma once
// A family that exists only in tests: two pages (one of family D's and one of
// its own with a class of its own), one command row, a two-step image plan and texts of its own,
// all handed in through the kits. It proves that a family plugs in without an edit of shared code.
#include <span>

#include "settings/kit/family_kit.h"
#include "settings/pages/page_factory.h"
#include "settings/pages/page_set.h"

namespace tarnel::test_kit {

// Texts the test family adds to the library's string table.
inline constexpr int kTestCategoryText = 99001;
inline constexpr int kTestPageText = 99002;
inline constexpr int kTestCommandText = 99003;

// The family's own page stands where family D keeps its voltage page.
inline constexpr PageId kTestOwnPage = PageId::Voltage;
// The page it shares with family D.
inline constexpr PageId kTestSharedPage = PageId::TchAndGo;

// The two steps of its image plan: the shared page's mode, then (when the
// model offers the trigger mode) the own page's one-shot switch.
inline constexpr int kTestModeByte = 3000;
inline constexpr int kTestOneShotByte = 3001;

const PageSet& TestFamilyPages();
// The own page has a class of its own, which counts the loads it hooks.
std::span<const PageClass> TestFamilyPageClasses();
int& TestOwnPageLoads();
const ImageFamily& TestFamilyImage();
const FamilyKit& TestFamilyKit();

}  // namespace tarnel::test_kit
