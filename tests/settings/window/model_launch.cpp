/*
 * Builds a launch record from fixed connection settings and the model's row, which is read from
 * the folder's list again on each call.
 */
#include "tests/settings/window/model_launch.h"

#include <gtest/gtest.h>

#include <vector>

#include "launch_data/model_list.h"

namespace tarnel::testing {

MTYPE_DATA RowOf(const std::string& folder, const std::string& model) {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(folder), rows);
  for (const MTYPE_DATA& r : rows)
    if (launch::Str(r.modelName) == model) return r;
  // This marks the test failed without stopping it, so the caller carries on with an empty row.
  ADD_FAILURE() << "no row " << model;
  return {};
}

START_DATA LaunchFor(const std::string& folder, const std::string& model, const std::string& port) {
  START_DATA s{};
  launch::SetText(s.port, port);
  launch::SetText(s.modelName, model);
  launch::SetText(s.baud, "38400");
  launch::SetText(s.configInterface, "C");
  s.model = RowOf(folder, model);
  s.btBaudIndex = 8;
  return s;
}

}  // namespace tarnel::testing
