#pragma once
// What the reader commands learn about the reader and keep for the next
// command: the window owns one, the agent one per call.
#include "launch_data/launch_records.h"
#include "settings/link/comm_settings.h"

namespace tarnel {

struct ReaderState {
  bool connected = false;
  PORT_CONFIG foundLine;         // the line the last search found
  MTYPE_DATA connectedReader{};  // the model row of the reader last identified
};

// Empties the names of a row that may not be shown as the current reader.
inline void ClearIdentity(MTYPE_DATA& row) {
  row.productName[0] = row.modelLabel[0] = row.modelName[0] = '\0';
}

}  // namespace tarnel
