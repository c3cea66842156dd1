/*
 * Reduces the caller's flags to 0 or 1 on the way in; WriteTo copies them back without any check,
 * so Confirm has to be asked first.
 */
#include "settings/core/pickers/isbt_id_table.h"

#include <algorithm>

namespace tarnel {

IsbtIdTableModel::IsbtIdTableModel(const uint8_t* flags) {
  for (int i = 0; i < kIsbtStructureFlags; ++i) flags_[i] = flags[i] ? 1 : 0;
}

std::optional<int> IsbtIdTableModel::Confirm() const {
  if (std::any_of(flags_.begin(), flags_.end(), [](uint8_t f) { return f != 0; }))
    return std::nullopt;
  return kIsbtNoneChecked;
}

void IsbtIdTableModel::WriteTo(uint8_t* flags) const {
  std::copy(flags_.begin(), flags_.end(), flags);
}

}  // namespace tarnel
