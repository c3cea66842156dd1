#pragma once
// Two parameter images compared bit for bit, as text a failure can show.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace tarnel::testing {

// One line per byte whose bits differ outside `allowed` (empty: none
// allowed), at most 40; empty when the images agree.
inline std::string ImageDifferences(const std::vector<uint8_t>& got,
                                    const std::vector<uint8_t>& want,
                                    const std::vector<uint8_t>& allowed = {}) {
  std::ostringstream out;
  int shown = 0;
  if (got.size() != want.size()) out << "sizes " << got.size() << " and " << want.size() << "\n";
  for (size_t n = 0; n < got.size() && n < want.size(); ++n) {
    const uint8_t mask = n < allowed.size() ? allowed[n] : 0;
    const auto bits = static_cast<uint8_t>((got[n] ^ want[n]) & ~mask);
    if (!bits) continue;
    if (shown++ < 40) {
      char line[80];
      std::snprintf(line, sizeof line, "byte %zu bits 0x%02X: want 0x%02X, got 0x%02X\n", n, bits,
                    want[n], got[n]);
      out << line;
    }
  }
  if (shown > 40) out << "... " << shown - 40 << " more bytes\n";
  return out.str();
}

}  // namespace tarnel::testing
