#pragma once
// One row of the model list as the settings core reads it. The libraries turn
// the launch record's fixed-field row into this where they start, so the core
// never depends on the launcher's records.
#include <string>

namespace tarnel {

struct ModelRow {
  std::string productName;
  std::string modelLabel;
  std::string modelName;
  std::string identCode1;
  std::string identCode2;
  std::string paramVersion;
  std::string family;  // family letter of the row ("D", "A", "B", ...)
};

}  // namespace tarnel
