#pragma once
// Which received bytes Comm.log writes as '*'. A reply's secret sits at a
// fixed place inside its frame, not inside the stream: bytes that arrive
// before the frame (a late acknowledgement, noise, the rest of an earlier
// reply) must not shift it, so places count from the frame's own start byte.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "settings/link/comm_log.h"

namespace tarnel {

struct ReceiveMask {
  // Places of masked bytes; offset 0 is the frame's start byte.
  std::vector<ByteRange> ranges;
  // The byte that starts a frame; each one received starts the count anew.
  // None: places count from the last purge.
  std::optional<uint8_t> frameStart;
};

class ReceivedMask {
 public:
  // An empty mask ends the masking.
  void Set(ReceiveMask mask) { mask_ = std::move(mask); }
  const ReceiveMask& Mask() const { return mask_; }
  // Input was dropped: counting starts again.
  void Restart();
  // The masked bytes of the next chunk received, relative to the chunk.
  std::vector<ByteRange> Take(std::span<const uint8_t> chunk);

 private:
  bool Masked(size_t place) const;

  ReceiveMask mask_;
  size_t received_ = 0;  // bytes received since the restart
  size_t frameAt_ = 0;   // where the current frame started among them
};

}  // namespace tarnel
