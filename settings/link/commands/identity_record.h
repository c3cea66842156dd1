#pragma once
// The identified reader as the model-list row the commands keep and show.
#include "launch_data/launch_records.h"
#include "settings/link/protocol/reader_identity.h"

namespace tarnel {

inline MTYPE_DATA RecordOf(const ReaderIdentity& identity) {
  MTYPE_DATA row{};
  launch::SetText(row.identCode1, identity.identCode1);
  launch::SetText(row.identCode2, identity.identCode2);
  launch::SetText(row.paramVersion, identity.paramVersion);
  launch::SetText(row.reserved, identity.serial);
  return row;
}

}  // namespace tarnel
