// The built symbology pages of the GS1 and 128 family, and OCR, in the order
// of the page tree.
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

const PageDeclaration& Code128Page();
const PageDeclaration& Ean128Page();
const PageDeclaration& Isbt128Page();
const PageDeclaration& RssPage();
const PageDeclaration& CompositePage();
const PageDeclaration& OcrPage();

std::vector<const PageDeclaration*> SymbologyPagesII() {
  return {&Code128Page(), &Ean128Page(), &Isbt128Page(), &RssPage(), &CompositePage(), &OcrPage()};
}

}  // namespace tarnel
