#pragma once
// The model data the identification needs: the model list and a model's
// line-probe switch ([SCANNER_COMM] MODE).
#include <functional>
#include <string>
#include <vector>

#include "launch_data/launch_records.h"

namespace tarnel {

struct ModelSource {
  std::function<bool(std::vector<MTYPE_DATA>& rows)> readList;
  std::function<int(const MTYPE_DATA& row)> commMode;

  // The model list and the definition files beside the program in `folder`.
  static ModelSource FromFolder(const std::string& folder);
};

}  // namespace tarnel
