#pragma once
// The setting pages built so far, by page index. The main window creates a
// page object for each; indices not listed are not built yet.
#include <span>

#include "settings/pages/framework/frame_page.h"

namespace tarnel {

struct BuiltPage {
  int pageIndex;
  const PageSpec& (*declaration)();
  FramePage* (*create)(IPageHost& host, QWidget* parent);
};

std::span<const BuiltPage> BuiltPages();
const BuiltPage* FindBuiltPage(int pageIndex);

}  // namespace tarnel
