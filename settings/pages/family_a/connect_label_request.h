#pragma once
// A connection label asked for from a page: the window checks nothing more,
// opens its label dialog (or the preview) with the target and the kind.
#include <string>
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
};

inline constexpr PageDialogKey<ConnectLabelRequest> kConnectLabelDialog{"bluetooth.connect_label"};

}  // namespace tarnel
