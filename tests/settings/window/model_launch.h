#pragma once
// Launch records of the test program folder's models.
#include <string>

#include "launch_data/launch_records.h"

namespace tarnel::testing {

// The model's row of the folder's model list (a test failure when none).
MTYPE_DATA RowOf(const std::string& folder, const std::string& model);
// The launch record of the model on `port` (serial configuration interface).
START_DATA LaunchFor(const std::string& folder, const std::string& model,
                     const std::string& port = "/dev/ttyS0");

}  // namespace tarnel::testing
