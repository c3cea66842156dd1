// The data-format and data-editing pages of this area, for the family's page
// set.
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& GtinPage();
const PageDeclaration& PelluxPage();
const PageDeclaration& AdfRulePage();

std::vector<const PageDeclaration*> AdfPages() {
  return {&GtinPage(), &AdfRulePage(), &PelluxPage()};
}

}  // namespace tarnel
