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
  // The family whose library runs the row ('A', 'B', 'C' or 'D'), as the
  // launch data decides it from the row's family column.
  char family = 'D';
  // The link the model list names: "R" RS-232C, "U" USB, "B" Bluetooth.
  std::string interfaceKind;
};

}  // namespace tarnel
