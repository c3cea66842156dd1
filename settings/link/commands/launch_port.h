#pragma once
// The launch record's port choice as the reader session reads it.
#include "launch_data/launch_records.h"
#include "settings/link/protocol/port_choice.h"

namespace tarnel {

// Read each time the session opens the line, so a baud a command moved is
// the next search's first; the record must outlive the session.
inline PortSource PortSourceOf(const START_DATA& launch) {
  return [&launch] {
    return PortChoice{launch::Str(launch.port), launch::Str(launch.baud), launch.btBaudIndex,
                      launch.btDataBitsIndex,   launch.btStopBitsIndex,   launch.btParityIndex};
  };
}

}  // namespace tarnel
