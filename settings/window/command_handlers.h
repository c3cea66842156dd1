#pragma once
// A window member as a command handler, for the rows of a command table.
#include "settings/window/main_window.h"

namespace tarnel {

template <void (CPrjTarnelDlg::*Member)()>
void RunMember(CPrjTarnelDlg& window) {
  (window.*Member)();
}

}  // namespace tarnel
