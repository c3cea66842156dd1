// Decoder page, family B: family A's form without the QR FP1 option and
// the fourth option group with its late options.
#include "settings/pages/family_a/page_form.h"

namespace tarnel {

const PageDeclaration& FamilyADecodePage();

const PageDeclaration& FamilyBDecodePage() {
  static const PageDeclaration page = family_a::Form(
      FamilyADecodePage(), {.dropControls = {1036, 1270, 1037, 1040, 1041, 1042, 1043}});
  return page;
}

}  // namespace tarnel
