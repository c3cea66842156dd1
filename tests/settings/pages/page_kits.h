#pragma once
// The families the generic page tests run over: families D, A and B and the
// test-only family; a new family joins by adding its kit and page classes
// here.
#include <ostream>
#include <span>
#include <vector>

#include "settings/kit/family_kit.h"
#include "settings/pages/family_a/family_a_page_classes.h"
#include "settings/pages/family_b/family_b_page_classes.h"
#include "settings/pages/family_d/family_d_page_classes.h"
#include "settings/pages/page_set.h"
#include "tests/support/test_family_kit.h"

namespace tarnel::testing {

struct PageKit {
  const char* family;  // the letter in the case names
  const FamilyKit* kit;
  std::span<const PageClass> classes;
};

// A built page of a family.
struct KitPage {
  PageKit family;
  const PageDeclaration* declaration;
};

// Case parameters read as the family and the page.
inline void PrintTo(const KitPage& page, std::ostream* out) {
  *out << page.family.family << " " << page.declaration->className;
}

inline std::vector<PageKit> PageKits() {
  return {{"D", &FamilyDKit(), FamilyDPageClasses()},
          {"A", &FamilyAKit(), FamilyAPageClasses()},
          {"B", &FamilyBKit(), FamilyBPageClasses()},
          {"Test", &test_kit::TestFamilyKit(), test_kit::TestFamilyPageClasses()}};
}

inline std::vector<KitPage> BuiltKitPages() {
  std::vector<KitPage> out;
  for (const PageKit& family : PageKits())
    for (const PageDeclaration* p : family.kit->pages->pages)
      if (p->Built()) out.push_back({family, p});
  return out;
}

}  // namespace tarnel::testing
