// "Update set data": the parameter image and the ADF block written into the
// reader, block by block, and committed.
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/protocol/line_settings.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/window_session_host.h"

namespace tarnel {
namespace {

// Sends the edited settings to the reader as a parameter image, an ADF block or both.
// OnUpdateSetData opens the port, UpdateSetData decides what goes out, and the two Transmit
// methods store the shown page, build their image with the window disabled and pass it on to
// SendToReader. That method copies the image into the session, runs the transfer and updates
// connectedReader_.
constexpr int kAdfModeScript = 4;
constexpr int kAdapterUsbHid = 3;
// Empties the three names by their first character; the identification codes in the row stay.
void ClearIdentity(MTYPE_DATA& row) {
  row.productName[0] = row.modelLabel[0] = row.modelName[0] = '\0';
}

}  // namespace

void CPrjTarnelDlg::OnUpdateSetData() {
  if (!comm_.OpenPersistentPort(launch::Str(Library().working.port))) {
    ShowOpenError();
    return;
  }
  UpdateSetData();
  // The link is kept only while the settings ask the reader to keep it.
  if (current_.Bluetooth.settingsChange == 1)
    comm_.DisconnectIfAutoClose();
  else
    comm_.Disconnect();
}

bool CPrjTarnelDlg::UpdateSetData() {
  if (!ValidatePage(currentIndex_)) return false;
  StorePage(currentIndex_);
  if (current_.Adf.mode != kAdfModeScript) return TransmitParameters(0);
  const std::optional<SendChoice> choice = sessionHost_->AskSendChoice(roles::LinkType(current_));
  if (!choice) return false;
  // The ADF block goes first, and a failure there stops the parameters from being sent. The 1
  // marks a combined send, which skips the Bluetooth adapter question and hint in
  // TransmitParameters.
  if (choice->parameter && choice->adf) return TransmitAdf(1) && TransmitParameters(1);
  if (choice->adf) return TransmitAdf(0);
  if (choice->parameter) return TransmitParameters(0);
  return false;
}

bool CPrjTarnelDlg::TransmitParameters(int combined) {
  if (!ValidatePage(currentIndex_) || !ReloadPresetFile()) return false;
  StorePage(currentIndex_);
  CommitCurrentPage();
  SETTINGS& s = current_;
  const int link = roles::LinkType(s);
  if (combined == 0 && link == kLinkBluetooth) {
    const auto& term = s.UoHeadTerm;
    // Asks only for a header or terminator that is switched on but empty: headerOn 1 with
    // headerCount 0 asks, terminatorOn 0 with terminatorCount 0 does not. The message box stands
    // last in the condition so that it opens only when the rest holds.
    if (roles::AdapterHostInterface(s) == kAdapterUsbHid &&
        ((term.headerOn && term.headerCount <= 0) ||
         (term.terminatorOn && term.terminatorCount <= 0)) &&
        messages_->Show(plat::MsgKind::Confirmation, LoadResString(ids::kAdapterSubstitution),
                        plat::MsgButtons::YesNo, ids::kAdapterSubstitution) != plat::MsgAnswer::Yes)
      return false;
    if (FindPageTreeItem(PageId::UoSerial))
      messages_->Show(plat::MsgKind::Information, LoadResString(ids::kAdapterUpdateHint),
                      plat::MsgButtons::Ok, ids::kAdapterUpdateHint);
  }
  setEnabled(false);
  BuildParamImage();
  const bool sent = SendToReader(false, combined);
  if (sent) {
    // The reader has taken the new settings, so the working record follows to their baud rate for
    // later connections. An empty table text leaves the old rate.
    const int index = s.Serial.baudIndex;
    const std::string baud =
        link == kLinkBluetooth ? TextAt(kLineBauds9, index) : TextAt(kLineBauds8, index);
    if (!baud.empty()) launch::SetText(Library().working.baud, baud);
    if (link == kLinkBluetooth && !roles::ViaCradle(s))
      messages_->Show(plat::MsgKind::Information, LoadResString(ids::kBluetoothReconnectHint),
                      plat::MsgButtons::Ok, ids::kBluetoothReconnectHint);
    if (roles::CradleSubMode(s)) sessionHost_->ShowCradleReflectMenu();
  }
  if (comm_.IsPortOpen()) comm_.Close();
  SetStatusText("");
  setEnabled(true);
  return sent;
}

bool CPrjTarnelDlg::TransmitAdf(int combined) {
  if (!ValidatePage(currentIndex_)) return false;
  StorePage(currentIndex_);
  setEnabled(false);
  bool sent = false;
  // The qualified name calls ISessionHost's own BuildAdfImage, past any override. If it fails,
  // nothing is sent, but the port is still closed and the window enabled again.
  if (sessionHost_->ISessionHost::BuildAdfImage(ui_, current_, adfBlock_, adfBlockLength_))
    sent = SendToReader(true, combined);
  if (comm_.IsPortOpen()) comm_.Close();
  SetStatusText("");
  setEnabled(true);
  return sent;
}

// Connection, identity check, setting mode, block writes and commit run in
// the reader session, on the images this window built.
bool CPrjTarnelDlg::SendToReader(bool adf, int combined) {
  if (adf) {
    session_->adfImage = adfBlock_;
    session_->adfLength = adfBlockLength_;
  } else {
    session_->paramImage = outputImage_;
    session_->paramTransferLength = paramLength_;
  }
  // Starts zeroed, so a filled field must come from the session. A product name replaces
  // connectedReader_, even when the send failed; an identCode1 without a name only clears the old
  // names; with neither, connectedReader_ stays as it was.
  MTYPE_DATA reader{};
  const bool sent = adf ? session_->ConnectAndSendAdf(true, &reader, &foundLine_, combined)
                        : session_->ConnectReader(true, &reader, &foundLine_, combined);
  // The session names the reader when it is the edited model and clears the
  // names of one that may not be taken as it.
  if (reader.productName[0])
    connectedReader_ = reader;
  else if (reader.identCode1[0])
    ClearIdentity(connectedReader_);
  return sent;
}

}  // namespace tarnel
