#pragma once
// A connection label asked for from a page: the window opens its label
// dialog (or the preview) with the target, the kind and the page's check.
#include <string>
#include <string_view>
#include <vector>

#include "settings/core/pickers/cell_sizes.h"
#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

struct ConnectLabelRequest {
  std::string target;
  int kind = 1;  // 0 adapter number, 1 address, 2 local name
  bool preview = false;
  // The family's cell-size rows and the one chosen at the start.
  std::vector<CellSizeChoice> cellRows;
  int chosenRow = 1;
  // The page's own check of the target (0 or the refusal's text id), so
  // that the dialog takes what the page takes; null: the label's check.
  int (*targetError)(std::string_view target, int kind) = nullptr;
};

inline constexpr PageDialogKey<ConnectLabelRequest> kConnectLabelDialog{"bluetooth.connect_label"};

}  // namespace tarnel
