// Field numbers, their limits, and the split of the input into fields 1-50.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace adf {

constexpr int kInputFields = 50;
constexpr uint64_t kNoLimit = UINT64_MAX;

// Fields a script may name: 1-50, 87 and 90-99.
inline bool isValidFieldNumber(int64_t n) {
  return (n >= 1 && n <= 50) || n == 87 || (n >= 90 && n <= 99);
}

// Units a script may store in a field (fields 87 and 0 are unlimited).
inline uint64_t fieldLimit(int n) {
  if (n >= 1 && n <= 50) return 8192;
  if (n == 90) return 16;
  if (n >= 91 && n <= 99) return 256;
  return kNoLimit;
}

// StrtoArry: comma-separated "%d" items into array[0..count); the rest 0.
// Returns the number of entries read.
int parseIntList(std::string_view list, int32_t* array, int count);

// Separator split into fields[1..50]; each character of separators (a
// double-byte character as a whole) separates.
void splitBySeparators(std::string_view input, std::string_view separators, std::string* fields);

// Fixed-width split into fields[1..50]; the first width below 1 takes the rest.
void splitByWidths(std::string_view input, const int32_t* widths, bool byteMode,
                   std::string* fields);

}  // namespace adf
