#pragma once
// The keyboard page's layout lists as a family gives them: the order shown
// and the order whose index the record keeps (the reader's and the
// listing's). Family D shows them in the stored order.
#include <vector>

#include "settings/core/record/settings_record.h"
#include "settings/pages/framework/page_declaration.h"

namespace tarnel {

using LayoutList = std::vector<int> (*)(const SETTINGS&, int link);
struct KeyboardLayouts {
  LayoutList shown;
  LayoutList stored;
  // Whether choosing a UTF-16 conversion switches the special keys off and
  // greys them (a family whose readers send special keys with it says no).
  bool utf16StopsSpecialKeys = true;
};

// The keyboard page with a family's layout lists.
PageDeclaration KeyboardPageWith(KeyboardLayouts layouts);

}  // namespace tarnel
