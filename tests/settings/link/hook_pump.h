#pragma once
// A pump that runs a hook on every call: the link tests press Stop there, or
// let a time-out elapse without real time.
#include <functional>

#include "platform/window_services.h"

namespace sim {

class HookPump : public plat::IPump {
 public:
  void PumpOne() override {
    if (hook) hook();
  }
  std::function<void()> hook;
};

}  // namespace sim
