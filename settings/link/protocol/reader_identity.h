#pragma once
// What a reader says of itself: the three identification replies and, when
// asked, its serial number.
#include <cstddef>
#include <string>

namespace tarnel {

struct ReaderIdentity {
  // Longest reply a field takes; a longer one is a reader not to trust.
  static constexpr size_t kFieldLimit = 127;
  std::string identCode1;
  std::string identCode2;
  std::string paramVersion;
  std::string serial;
};

}  // namespace tarnel
