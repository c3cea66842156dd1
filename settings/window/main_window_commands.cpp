// Commands of the window that only set a switch or choose a file.
#include "settings/window/main_window.h"

namespace tarnel {

void CPrjTarnelDlg::OnExtendedOptions() {
  helpSuppressCtrlF1_ = true;
  extendedOptions_ = true;
}

void CPrjTarnelDlg::OnAltF1() { helpSuppressAltF1_ = true; }

// Firmware files of the reader and the charger, from the data folder.
std::string CPrjTarnelDlg::SelectFirmwareFile() {
  FileChoice choice;
  choice.filter = "Data File(*.syq)|*.syq||";
  choice.defaultExtension = "rvb";
  choice.initialFolder = dataFolder_;
  return ChooseFile(choice);
}

}  // namespace tarnel
