// The firmware commands of the main window: "Update scanner firmware" and
// "Write new scanner firmware". The window asks and prepares; the firmware
// command object talks to the boot program.
#include <QDialog>

#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/commands/firmware_rewrite.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/tools/dlg_comm_setting.h"
#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/window/dialogs/dlg_message.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/window_command_ui.h"

namespace tarnel {

// The line, header and terminator the rewrite command goes out with, as the
// communication setting dialog edits them.
COMM_DATA CPrjTarnelDlg::FirmwareCommData() const {
  // Port, header and terminator come from the serial data for every link. Over Bluetooth the four
  // line settings are replaced by those in the working data, as current_.Serial describes the
  // reader's own serial line.
  COMM_DATA data = SerialCommData();
  if (roles::LinkType(current_) == kLinkBluetooth) {
    const START_DATA& working = Library().working;
    data.baudIndex = static_cast<uint8_t>(working.btBaudIndex);
    data.dataBitsIndex = static_cast<uint8_t>(working.btDataBitsIndex);
    data.stopBitsIndex = static_cast<uint8_t>(working.btStopBitsIndex);
    data.parityIndex = static_cast<uint8_t>(working.btParityIndex);
  }
  return data;
}

// The port, the reader's own serial line settings, header and terminator.
COMM_DATA CPrjTarnelDlg::SerialCommData() const {
  COMM_DATA data;
  data.port = launch::Str(Library().working.port);
  const auto& serial = current_.Serial;
  data.baudIndex = static_cast<uint8_t>(serial.baudIndex);
  data.dataBitsIndex = static_cast<uint8_t>(serial.dataBitsIndex);
  data.stopBitsIndex = static_cast<uint8_t>(serial.stopBitsIndex);
  data.parityIndex = static_cast<uint8_t>(serial.parityIndex);
  data.headerMode = current_.HeadTerm.header;
  data.terminatorMode = current_.HeadTerm.terminator;
  // Modes from 4 up need a model that offers them. Without that, 5 falls back to 1, while 3 passes
  // unchanged.
  if (data.terminatorMode >= 4 && current_.Markdig.availTerminatornoneR == 0)
    data.terminatorMode = 1;
  return data;
}

// What every firmware command leaves behind, whatever its end.
void CPrjTarnelDlg::EndFirmwareCommand() {
  // Called after a rewrite has returned, so the port and the progress window may be in either
  // state and both are tested first.
  if (comm_.IsPortOpen()) comm_.Close();
  if (xmodemProgress_ && xmodemProgress_->IsShown()) xmodemProgress_->ShowWindow(false);
  const bool usb = roles::LinkType(current_) == kLinkUsb;
  // The text is put back to the standard one for the link before the wait display is hidden, so
  // the next command does not start with a firmware text.
  commandUi_->SetWaitText(usb ? ids::kPleaseWaitUsb : ids::kPleaseWait, true);
  commandUi_->ShowWait(false);
  SetStatusText("");
}

// True also when the window kit asks for no link at all; the hook is called just when the flag is
// set.
bool CPrjTarnelDlg::OpenLinkBeforeReaderCommand() {
  return !windowKit_.openLinkBeforeReaderCommand || Hooks().OpenReaderLink(*this);
}

// The steps are kept in a separate method so that its many early returns all come back here to
// Disconnect. The ReaderWork object lives until this method ends and thus spans the disconnection
// too.
void CPrjTarnelDlg::OnUpdateScannerFirmware() {
  ReaderWork work(*this);
  if (!OpenLinkBeforeReaderCommand()) return;
  UpdateScannerFirmware();
  comm_.Disconnect();
}

void CPrjTarnelDlg::UpdateScannerFirmware() {
  ICommandUi& ui = *commandUi_;
  if (ui.Message(plat::MsgKind::Confirmation, ids::kConfirmScannerFirmware, {},
                 plat::MsgButtons::OkCancel, plat::MsgIcon::Question) != plat::MsgAnswer::Ok)
    return;
  const bool viaCradle = roles::ViaCradle(current_);
  // This message has only an OK button, so it informs without offering a way out. The Bluetooth
  // instruction below can be cancelled and is skipped when the reader goes through the charger.
  if (viaCradle)
    ui.Message(plat::MsgKind::Confirmation, ids::kSetOnCharger, {}, plat::MsgButtons::Ok,
               plat::MsgIcon::Information);
  const int link = roles::LinkType(current_);
  if (link == kLinkBluetooth && !viaCradle) {
    CDlgMessage instruction(english_, this);
    instruction.SetText(LoadResString(ids::kBluetoothAdapterForFirmware));
    if (instruction.exec() != QDialog::Accepted) return;
  }
  // A port left open by earlier work is closed before the reader is identified.
  if (comm_.IsPortOpen()) comm_.Close();
  // The reader must be the edited model; a switch or a hand-over ends here.
  if (!IdentifyConnectedReader(false) || ended_) return;
  if (!BuildParamImage()) return;
  COMM_DATA data = FirmwareCommData();
  // In HID mode the dialog is skipped, and the rewrite runs with this speed and the data as
  // prepared above.
  int updateSpeed = 1;
  if (!comm_.HidMode()) {
    CDlgCommSetting setting(link, this);
    setting.SetCommData(data, link == kLinkRs232c ? 1 : 0, current_.Markdig.availTerminatornoneR,
                        true, false);
    if (setting.exec() != QDialog::Accepted) return;
    // The dialog's edits replace the prepared data for this command; they are not written back to
    // current_.
    setting.GetCommData(&data);
    updateSpeed = setting.GetUpdateSpeed();
  }
  // The file is asked for last, after identification and line settings, so a reader that does not
  // match ends the command before any file is picked.
  const std::string path = SelectFirmwareFile();
  if (path.empty()) return;
  PORT_CONFIG line;
  FillCommParams(&line, data, link);
  line.port = data.port;
  FirmwareRewrite firmware(*session_, current_, Library().working, reader_, ui);
  // The hook must run before the rewrite starts, as this is where the reader family adjusts the
  // command object.
  Hooks().PrepareFirmwareRewrite(*this, firmware);
  firmware.UpdateScannerFirmware(path, line, updateSpeed);
  EndFirmwareCommand();
}

void CPrjTarnelDlg::OnWriteNewFirmware() {
  ReaderWork work(*this);
  if (!OpenLinkBeforeReaderCommand()) return;
  WriteNewFirmware();
  comm_.Disconnect();
}

// Unlike the update, this neither identifies the reader nor asks for line settings. The check of
// the file against the model takes that place, and a refused file ends the command before anything
// is written.
void CPrjTarnelDlg::WriteNewFirmware() {
  ICommandUi& ui = *commandUi_;
  if (ui.Message(plat::MsgKind::Confirmation, ids::kConfirmNewFirmware, {},
                 plat::MsgButtons::OkCancel) != plat::MsgAnswer::Ok)
    return;
  if (comm_.IsPortOpen()) comm_.Close();
  const std::string path = SelectFirmwareFile();
  if (path.empty()) return;
  FirmwareRewrite firmware(*session_, current_, Library().working, reader_, ui);
  Hooks().PrepareNewFirmware(*this, firmware);
  if (!firmware.CheckFileForModel(path)) {
    // The refusal closes the port itself, because EndFirmwareCommand is reached only after the
    // write.
    if (comm_.IsPortOpen()) comm_.Close();
    return;
  }
  firmware.WriteNewFirmware(path);
  EndFirmwareCommand();
}

}  // namespace tarnel
