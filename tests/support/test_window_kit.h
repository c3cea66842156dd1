#pragma once
// The test family's window kit: one command row in a menu of its own, on a
// key and on the tool bar, and hooks that record what the window asks.
#include <vector>

#include "settings/window/family_window_kit.h"

namespace tarnel::test_kit {

inline constexpr int kTestCommand = 40001;

struct TestWindowRecord {
  int commandRuns = 0;
  std::vector<PageId> activated;
  int imageBuilds = 0;
  int modelsApplied = 0;
};

// What the kit's command and hooks saw since the last reset.
TestWindowRecord& TestWindowSeen();

const FamilyWindowKit& TestWindowKit();

}  // namespace tarnel::test_kit
