// Family D's online start-up: the model's interface decides the connection
// dialog, the reader is identified on the kept port, and its model applied
// or handed over to its own library.
#include "settings/window/family_d/family_d_window_hooks.h"

namespace tarnel {

std::optional<int> FamilyDWindowHooks::StartOnline(FamilyWindow& window) const {
  return StartOnlineOnKeptPort(window, std::nullopt, true);
}

}  // namespace tarnel
