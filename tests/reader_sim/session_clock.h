#pragma once
// Real time; once it follows a device, time stands still while that device
// has not yet read or answered what came to it, so that no wait of the tool
// runs out on a machine that keeps the device off the processor.
#include <functional>
#include <optional>

#include "platform/window_services.h"
#include "tests/reader_sim/paced_clock.h"

namespace sim {

class SessionClock : public plat::IClock {
 public:
  // A device of this process.
  void Follow(const SimReader& device) { paced_.emplace(device); }
  // A device in another process: `behind` tells that it lags.
  void Follow(std::function<bool()> behind) { paced_.emplace(std::move(behind)); }
  uint32_t NowMs() override { return paced_ ? paced_->NowMs() : steady_.NowMs(); }

 private:
  plat::SteadyClock steady_;
  std::optional<PacedClock> paced_;
};

}  // namespace sim
