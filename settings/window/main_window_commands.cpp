// Commands of the window that only set a switch or choose a file.
#include "settings/window/main_window.h"

namespace tarnel {

// The switch opens only on a model with a service option; the pages then
// show their service options at once.
void CPrjTarnelDlg::OnExtendedOptions() {
  helpSuppressCtrlF1_ = true;
  if (extendedOptions_) return;
  const SETTINGS& s = current_;
  const bool offered = s.Adf.availCharconv2 || s.Serial.availRts ||
                       (!s.Triger.availMode && s.Triger.availBarcodeReactLevel);
  if (!offered) return;
  extendedOptions_ = true;
  if (currentPage_) {
    StorePage(currentIndex_);
    LoadPage(currentIndex_);
  }
  EnableAllPages(&current_);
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
