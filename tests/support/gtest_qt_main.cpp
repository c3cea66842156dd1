#include <gtest/gtest.h>

#include "tests/support/unanswered_modal_guard.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // The listing CTest asks for before a run needs no application: it comes
  // at once also on a loaded machine.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  tarnel::testing::GuardedApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
