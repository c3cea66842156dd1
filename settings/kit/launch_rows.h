#pragma once
// The launch record's model row in the settings core's own form, and its
// port choice in the reader session's.
#include "launch_data/family_letter.h"
#include "launch_data/launch_records.h"
#include "settings/core/model/model_row.h"
#include "settings/link/commands/launch_port.h"

namespace tarnel {

inline ModelRow ModelRowOf(const MTYPE_DATA& row) {
  return {launch::Str(row.productName), launch::Str(row.modelLabel),
          launch::Str(row.modelName),   launch::Str(row.identCode1),
          launch::Str(row.identCode2),  launch::Str(row.paramVersion),
          launch::FamilyLetterOf(row),  launch::Str(row.interfaceKind)};
}

}  // namespace tarnel
