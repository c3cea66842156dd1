/*
 * Works out which received bytes the log must hide, counting places from the latest frame start
 * across chunk borders, so a secret split over two reads is still covered.
 */
#include "settings/link/received_mask.h"

#include <algorithm>

namespace tarnel {

void ReceivedMask::Restart() {
  received_ = 0;
  frameAt_ = 0;
}

bool ReceivedMask::Masked(size_t place) const {
  return std::any_of(mask_.ranges.begin(), mask_.ranges.end(), [place](const ByteRange& r) {
    // Testing place >= offset first keeps the unsigned subtraction from wrapping.
    return place >= r.offset && place - r.offset < r.length;
  });
}

std::vector<ByteRange> ReceivedMask::Take(std::span<const uint8_t> chunk) {
  std::vector<ByteRange> out;
  if (mask_.ranges.empty()) {
    received_ += chunk.size();
    return out;
  }
  for (size_t i = 0; i < chunk.size(); ++i, ++received_) {
    // With a range of offset 3 and length 2, a stray byte followed by a five-byte frame puts the
    // start at 1, so chunk places 4 and 5 are masked and returned as one range {4, 2}.
    if (mask_.frameStart && chunk[i] == *mask_.frameStart) frameAt_ = received_;
    if (!Masked(received_ - frameAt_)) continue;
    if (!out.empty() && out.back().offset + out.back().length == i)
      ++out.back().length;
    else
      out.push_back({i, 1});
  }
  return out;
}

}  // namespace tarnel
