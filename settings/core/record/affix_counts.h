#pragma once
// The prefix and suffix strings use 5 cells, or 8 where the model says so;
// a string's count, which setting files carry, is its cells before the
// first end code within them (cells past them may hold another model's).
#include "settings/core/record/settings_record.h"

namespace tarnel {

inline int PrefixCapacity(const SETTINGS& s) { return s.Psfix.availPrefix3 ? 8 : 5; }
inline int SuffixCapacity(const SETTINGS& s) { return s.Psfix.availSuffix3 ? 8 : 5; }

inline int AffixCount(const CHAR_CELL* cells, int capacity) {
  int n = 0;
  while (n < capacity && cells[n].code != kCellEnd) ++n;
  return n;
}

}  // namespace tarnel
