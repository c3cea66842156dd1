#pragma once
// The ISBT 128 data structures the reader can be told to read: number, data
// identifier characters and name, in the order of the record's 67 flags.
#include <array>
#include <string>

#include "settings/core/record/group_values.h"

namespace tarnel {

struct IsbtStructure {
  std::string number, first, second, third, comment;
};

const std::array<IsbtStructure, kIsbtStructureFlags>& IsbtStructures();

}  // namespace tarnel
