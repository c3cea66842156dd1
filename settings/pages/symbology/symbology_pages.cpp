// The built symbology pages (besides MaxiCode and Code 93), in the order of
// the page tree.
#include <vector>

#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

// Gathers the symbology pages into one list of pointers for whoever builds the page tree. Each
// page function is declared here by hand, so a page is listed only when it has both a declaration
// and an entry below.
const PageDeclaration& QrCodePage();
const PageDeclaration& TessikPage();
const PageDeclaration& OlvPage();
const PageDeclaration& PdfPage();
const PageDeclaration& DataMatrixPage();
const PageDeclaration& AztecPage();
const PageDeclaration& UpceanPage();
const PageDeclaration& UpceanAddonPage();
const PageDeclaration& CodabarPage();
const PageDeclaration& Code39Page();
const PageDeclaration& InterleavedPage();
const PageDeclaration& StandardPage();

// The list owns nothing: it holds addresses of objects the page functions return by reference.
std::vector<const PageDeclaration*> SymbologyPages() {
  return {&QrCodePage(), &TessikPage(), &OlvPage(),         &PdfPage(),         &DataMatrixPage(),
          &AztecPage(),  &UpceanPage(),      &UpceanAddonPage(), &CodabarPage(),
          &Code39Page(), &InterleavedPage(), &StandardPage()};
}

}  // namespace tarnel
