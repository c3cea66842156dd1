#pragma once
// The settings library's globals for one Start call: the launch records and
// the offline flag. Calls are not re-entrant; one set serves the library.
#include "launch_data/launch_records.h"

namespace tarnel {

class CPrjTarnelDlg;

struct LibraryGlobals {
  START_DATA launch{};   // copy of the caller's record; copied back on a family change
  START_DATA working{};  // what the main window works with
  int offline = 1;       // 0 online, 1 offline, anything else ends at once
  CPrjTarnelDlg* mainWindow = nullptr;
};

LibraryGlobals& Library();

}  // namespace tarnel
