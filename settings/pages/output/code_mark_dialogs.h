#pragma once
// The code-ID mark page's picker (on OK the request's marks hold the
// result) and the page's rules a family form reuses.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "settings/core/pickers/picker_requests.h"
#include "settings/pages/framework/binding.h"
#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

inline constexpr PageDialogKey<CodeMarkPickRequest> kCodeMarkPicker{"codeMark.picker"};

// What a family's code-mark page decides itself: the grid's label and mark
// rows for the chosen type (-1: none; `marks` the user's cells, four per
// slot), and when the BCC group shows.
// The grid's column widths (grid units) and height (dialog units) a model
// gives it; empty and 0: the page's own.
struct CodeMarkGridShape {
  std::vector<int> colWidths;
  int heightDu = 0;
};
struct CodeMarkHooks {
  std::function<std::vector<std::array<std::string, 2>>(PageContext&, const SETTINGS&,
                                                        const CHAR_CELL* marks, int type)>
      rows;
  std::function<bool(const SETTINGS& passed, const SETTINGS& current)> bccShown;
  bool iapTakesNoBcc = false;
  // The grid's shape by model; the notes under the grid follow its height.
  std::function<CodeMarkGridShape(PageContext&, const SETTINGS&)> gridShape;
};
CodeMarkHooks FamilyDCodeMarkHooks();
// The grid, the user's marks with SELECT and CLEAR, the strip order and the
// BCC group of the code-mark page.
BindingPtr CodeMarkRulesBinding(CodeMarkHooks hooks);

}  // namespace tarnel
