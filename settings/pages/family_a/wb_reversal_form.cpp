// Family A's form of the black-and-white inversion page: the reading group
// alone, greyed by the model; no choice per symbology.
#include "settings/pages/family_a/page_form.h"

namespace tarnel {

const PageDeclaration& LightOnDarkPage();

const PageDeclaration& FamilyAWbReversalPage() {
  static const PageDeclaration page = family_a::Form(
      LightOnDarkPage(), {.dropControls = {1513, 1505, 1497, 1506, 1498, 1507, 1499, 1508, 1500,
                                           1510, 1502, 1511, 1503, 1512, 1504}});
  return page;
}

}  // namespace tarnel
