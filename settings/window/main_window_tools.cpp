// The reader tools of the Tools menu: the communication check terminal,
// image capturing and the scan test. The picture tools ask the user to set
// the reader to their line first; all work on this window's link.
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/tools/dlg_dcd_test_mode.h"
#include "settings/link/tools/dlg_img_capture.h"
#include "settings/link/tools/dlg_terminal.h"
#include "settings/window/dialogs/dlg_message.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/window_command_ui.h"

namespace tarnel {

int CPrjTarnelDlg::PictureToolInstructionText() const {
  const bool noneAccepted = current_.Markdig.availTerminatornoneR == 1;
  switch (roles::LinkType(current_)) {
    case kInterfaceRs232c:
      return noneAccepted ? ids::kToolInstructionRs232cNone : ids::kToolInstructionRs232c;
    case kInterfaceBluetooth:
      return noneAccepted ? ids::kToolInstructionBluetoothNone : ids::kToolInstructionBluetooth;
    default:
      return noneAccepted ? ids::kToolInstructionUsbNone : ids::kToolInstructionUsb;
  }
}

COMM_DATA CPrjTarnelDlg::PictureToolCommData() const {
  // The reader's stored line does not count: the instruction asks for this one.
  COMM_DATA data;
  data.port = launch::Str(Library().working.port);
  data.baudIndex = roles::LinkType(current_) == kInterfaceBluetooth ? 8 : 7;
  data.dataBitsIndex = 1;
  data.stopBitsIndex = 0;
  data.parityIndex = 0;
  data.headerMode = 0;
  data.terminatorMode = 1;
  return data;
}

void CPrjTarnelDlg::OnCommunicationCheck() {
  CDlgTerminal terminal(this);
  terminal.SetMessageBox(messages_);
  terminal.SetSessionData(Library().working, &current_, &comm_);
  terminal.exec();
}

void CPrjTarnelDlg::OnImageCapture() {
  ReaderWork work(*this);
  if (comm_.IsPortOpen()) comm_.Close();
  const int text = PictureToolInstructionText();
  CDlgMessage instruction(english_, this);
  instruction.SetText(LoadResString(text));
  if (instruction.exec() != QDialog::Accepted) return;
  BuildParamImage();
  CDlgImgCapture dialog(comm_, *commandUi_, current_, dataFolder_, this);
  dialog.SetCommData(PictureToolCommData(), &comm_);
  Hooks().PrepareImageCapture(*this, dialog);
  dialog.exec();
}

void CPrjTarnelDlg::OnScanTest() {
  ReaderWork work(*this);
  if (comm_.IsPortOpen()) comm_.Close();
  const int text = PictureToolInstructionText();
  CDlgMessage instruction(english_, this);
  instruction.SetText(LoadResString(text));
  if (instruction.exec() != QDialog::Accepted) return;
  BuildParamImage();
  CDlgDcdTestMode dialog(comm_, *commandUi_, current_, dataFolder_, this);
  dialog.SetCommData(PictureToolCommData(), &comm_);
  Hooks().PrepareScanTest(*this, dialog);
  dialog.exec();
}

}  // namespace tarnel
