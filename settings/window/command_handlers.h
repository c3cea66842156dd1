#pragma once
// A window member as a command handler, for the rows of a command table.
#include "settings/window/family_window.h"

namespace tarnel {

// `Member`: a command of the family window (&FamilyWindow::OnOpen).
template <auto Member>
void RunMember(FamilyWindow& window) {
  (window.*Member)();
}

}  // namespace tarnel
