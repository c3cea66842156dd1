#pragma once
// Page objects for the built pages: a plain FramePage, or the page's hooks
// class where it has one.
#include "settings/pages/framework/frame_page.h"

namespace tarnel {

// Null for a page that is not built.
FramePage* CreatePage(const PageDeclaration& declaration, IPageHost& host, QWidget* parent);

}  // namespace tarnel
