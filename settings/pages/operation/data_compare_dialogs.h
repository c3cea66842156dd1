#pragma once
// The data comparison page's open-file dialog for its preset data file.
#include <string>

#include "settings/pages/framework/page_dialog.h"

namespace tarnel {

// An existing data file of any name, at the proposed path or in the setting
// files folder; on OK `chosen` holds its path.
struct DataFileChoice {
  std::string proposedPath;
  std::string chosen;
};
inline constexpr PageDialogKey<DataFileChoice> kDataFileDialog{"datacmp.dataFile"};

}  // namespace tarnel
