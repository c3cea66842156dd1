// Reading subject page, family B: the subject alone, without the image
// filter, worded the same on every model.
#include "settings/pages/family_a/page_form.h"

namespace tarnel {

const PageDeclaration& ReadingSubjectPage();

const PageDeclaration& FamilyBReadingSubjectPage() {
  static const PageDeclaration page =
      family_a::Form(ReadingSubjectPage(), {.bindings = {{{1045}, nullptr}, {{1046}, nullptr}},
                                            .dropControls = {1385, 1029, 1393, 1390},
                                            .captions = {{1045, 11066}, {1046, 11067}}});
  return page;
}

}  // namespace tarnel
