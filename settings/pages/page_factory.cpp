/*
 * Makes the page object for a declaration: null when it is not built, the family's listed class
 * when the address matches, else a plain FramePage.
 */
#include "settings/pages/page_factory.h"

namespace tarnel {

FramePage* CreatePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent,
                      std::span<const PageClass> classes) {
  if (!declaration.Built()) return nullptr;
  for (const PageClass& c : classes)
    if (c.declaration == &declaration) return c.create(declaration, host, parent);
  return new FramePage(declaration, host, parent);
}

}  // namespace tarnel
