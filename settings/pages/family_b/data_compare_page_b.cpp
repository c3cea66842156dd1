// Data comparison page, family B: family A's form, whose preset code types
// never include "OCR" (an OCR model lists them up to "Code93").
#include "settings/pages/family_a/page_form.h"
#include "settings/pages/family_a/switch_code_names.h"
#include "settings/pages/operation/data_compare_rules.h"

namespace tarnel {

const PageDeclaration& FamilyADataComparePage();
const DataCompareForm& FamilyADataCompareForm();

const PageDeclaration& FamilyBDataComparePage() {
  static const PageDeclaration page = [] {
    DataCompareForm form = FamilyADataCompareForm();
    form.codeNames = &family_a::VerificationCodeNamesUpToCode93;
    return family_a::Form(
        FamilyADataComparePage(),
        {.bindings = {{{1130, 1014, 1116, 1015, 1220, 1186, 1044}, DataCompareRules(form)}}});
  }();
  return page;
}

}  // namespace tarnel
