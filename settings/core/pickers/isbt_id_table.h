#pragma once
// The ISBT 128 ID table dialog without its window: it edits a copy of the
// record's readable-structure flags and gives them back only when at least
// one is set, so a refused or cancelled run leaves the record as it was.
#include <array>
#include <cstdint>
#include <optional>

#include "settings/core/record/group_values.h"

namespace tarnel {

inline constexpr int kIsbtNoneChecked = 12052;  // "Please check at least one."

class IsbtIdTableModel {
 public:
  explicit IsbtIdTableModel(const uint8_t* flags);
  bool Checked(int row) const { return flags_[row] != 0; }
  void SetChecked(int row, bool on) { flags_[row] = on ? 1 : 0; }
  void SetAll(bool on) { flags_.fill(on ? 1 : 0); }
  // The text id of the refusal, or nothing when the flags may be written.
  std::optional<int> Confirm() const;
  void WriteTo(uint8_t* flags) const;

 private:
  std::array<uint8_t, kIsbtStructureFlags> flags_{};
};

}  // namespace tarnel
