#pragma once
// The launch record's model row in the settings core's own form.
#include "launch_data/launch_records.h"
#include "settings/core/model/model_row.h"
#include "settings/link/protocol/port_choice.h"

namespace tarnel {

inline ModelRow ModelRowOf(const MTYPE_DATA& row) {
  return {launch::Str(row.productName), launch::Str(row.modelLabel), launch::Str(row.modelName),
          launch::Str(row.identCode1),  launch::Str(row.identCode2), launch::Str(row.paramVersion),
          launch::Str(row.family)};
}

// The session reads the launch record's port choice each time it opens the
// line; the record must outlive the session.
inline PortSource PortSourceOf(const START_DATA& launch) {
  return [&launch] {
    return PortChoice{launch::Str(launch.port), launch::Str(launch.baud), launch.btBaudIndex,
                      launch.btDataBitsIndex,   launch.btStopBitsIndex,   launch.btParityIndex};
  };
}

}  // namespace tarnel
