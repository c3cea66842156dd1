// Special USB page, family A: the shared page whose specific interface
// offers the first five protocols only.
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/framework/bindings/radios.h"

namespace tarnel {

const PageDeclaration& SpecialUsbPage();

const PageDeclaration& FamilyASpecialUsbPage() {
  static const PageDeclaration page = family_a::Form(
      SpecialUsbPage(),
      {.dropControls = {1033, 1034},
       .added = {Radios({1011, 1022, 1013, 1023, 1024},
                        Field<&SETTINGS::SpUsb, &SpUsbValues::specificInterface>())}});
  return page;
}

}  // namespace tarnel
