// Codabar page, family B: family A's form without the separator reading,
// which family B's readers neither show nor keep.
#include "settings/pages/family_a/page_form.h"

namespace tarnel {

const PageDeclaration& FamilyACodabarPage();

const PageDeclaration& FamilyBCodabarPage() {
  static const PageDeclaration page =
      family_a::Form(FamilyACodabarPage(), {.dropControls = {1218, 1051, 1052}});
  return page;
}

}  // namespace tarnel
