#pragma once
// Page objects for the built pages: the class a family gives a declaration
// (a FramePage with hooks for what no binding kind covers), else a plain
// FramePage. A class goes with its declaration, never with a class name, so
// two families may give pages of one class name different hooks. The
// declarations stay free of window code; each family lists its page classes
// on its window side.
#include <span>

#include "settings/pages/framework/frame_page.h"
#include "settings/pages/page_class.h"

namespace tarnel {

template <class Page>
FramePage* MakePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent) {
  return new Page(declaration, host, parent);
}

// Null for a page that is not built.
FramePage* CreatePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent,
                      std::span<const PageClass> classes);

}  // namespace tarnel
