// "Update set data": the parameter image and the ADF block written into the
// reader, block by block, and committed.
#include <QProgressBar>
#include <memory>

#include "launcher/model_list.h"
#include "settings/link/protocol/line_settings.h"
#include "settings/link/protocol/model_match.h"
#include "settings/link/protocol/protocol_strings.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/reply_fields.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/record_roles.h"
#include "settings/window/transfer_strings.h"
#include "settings/window/window_session_host.h"

namespace tarnel {
namespace {

constexpr int kAdfModeScript = 4;
constexpr int kAdapterUsbHid = 3;
constexpr int kCombinedPauseMs = 400;
constexpr int kBlockBytes = 16;

// Texts by link type: USB, RS-232C, Bluetooth; any other type as RS-232C.
int ByLink(int linkType, int usb, int rs232c, int bluetooth) {
  return linkType == kLinkUsb ? usb : linkType == kLinkBluetooth ? bluetooth : rs232c;
}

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
    if (roles::AdapterHostInterface(s) == kAdapterUsbHid &&
        ((term.headerOn && term.headerCount <= 0) ||
         (term.terminatorOn && term.terminatorCount <= 0)) &&
        messages_->Show(plat::MsgKind::Confirmation, WindowText(wids::kAdapterSubstitution),
                        plat::MsgButtons::YesNo,
                        wids::kAdapterSubstitution) != plat::MsgAnswer::Yes)
      return false;
    if (FindPageTreeItem(70))
      messages_->Show(plat::MsgKind::Information, ProtocolText(pids::kAdapterUpdateHint),
                      plat::MsgButtons::Ok, pids::kAdapterUpdateHint);
  }
  setEnabled(false);
  BuildParamImage();
  const bool sent = SendToReader(false, combined);
  if (sent) {
    const int index = s.Serial.baudIndex;
    const std::string baud =
        link == kLinkBluetooth ? TextAt(kLineBauds9, index) : TextAt(kLineBauds8, index);
    if (!baud.empty()) launch::SetText(Library().working.baud, baud);
    if (link == kLinkBluetooth && !roles::ViaCradle(s))
      messages_->Show(plat::MsgKind::Information, ProtocolText(pids::kBluetoothReconnectHint),
                      plat::MsgButtons::Ok, pids::kBluetoothReconnectHint);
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
  if (sessionHost_->ISessionHost::BuildAdfImage(current_, adfBlock_, adfBlockLength_))
    sent = SendToReader(true, combined);
  if (comm_.IsPortOpen()) comm_.Close();
  SetStatusText("");
  setEnabled(true);
  return sent;
}

// Connection, identity check, setting mode, block writes and commit. The
// wait window counts 1-3 of 3, or 1-3 (ADF) and 4-6 (parameters) of 6.
bool CPrjTarnelDlg::SendToReader(bool adf, int combined) {
  const int link = roles::LinkType(current_);
  int step = combined == 1 && !adf ? 4 : 1;
  const int total = combined == 1 ? 6 : 3;
  auto nextStep = [&] {
    wait_->SetProgress(step++, total);
    wait_->ShowWindow(true);
  };
  auto drop = [&](int textId) {
    if (textId) ReportError(textId);
    session_->CloseReaderLink();
    wait_->ShowWindow(false);
    SetStatusText("");
    return false;
  };
  if (combined == 1 && !adf) comm_.PumpedPause(kCombinedPauseMs);
  nextStep();
  SetStatusText("CONNECT");
  MTYPE_DATA reader{};
  std::vector<uint8_t> scratch(outputImage_.size());
  if (!session_->ConnectToReader(scratch, &reader, &foundLine_, true, false)) {
    wait_->ShowWindow(false);
    SetStatusText("");
    return false;
  }
  nextStep();
  SetStatusText("ONLINE");

  // The reader must be the edited model; an older or newer parameter
  // version of it is written and judged after the commit.
  const MTYPE_DATA& model = Library().working.model;
  bool versionMark = false;
  if (!ExactMatch(reader, model)) {
    if (!SameModel(reader, model)) {
      std::vector<MTYPE_DATA> rows;
      if (!sessionHost_->ReadModelList(rows)) return drop(wids::kModelListMissing);
      bool listed = false;
      for (const MTYPE_DATA& row : rows)
        if (ExactMatch(reader, row)) listed = true;
      if (!listed) {
        for (auto it = rows.rbegin(); it != rows.rend() && !listed; ++it) {
          if (SameModel(reader, *it)) {
            ClearIdentity(connectedReader_);
            listed = true;
          }
        }
      }
      return drop(listed ? pids::kScannerNotCorrectlySet : pids::kModelNotSupported);
    }
    versionMark = true;
  }
  if (!(adf ? session_->SendSetAdfCommand() : session_->SendSetCommand()))
    return drop(ByLink(link, pids::kConnectFailedUsb, pids::kConnectFailedRs232c,
                       pids::kConnectFailedBluetooth));
  nextStep();

  const std::vector<uint8_t>& image = adf ? adfBlock_ : outputImage_;
  const int length =
      std::min<int>(adf ? adfBlockLength_ : paramLength_, static_cast<int>(image.size()));
  const bool written = session_->WriteImageBlocks(adf, image, length);
  SetStatusText("");
  if (!written)
    return drop(ByLink(link, pids::kTransmitErrorUsb, pids::kTransmitErrorRs232c,
                       pids::kTransmitErrorBluetooth));

  const bool committed = session_->WaitSettingsWriteReply(current_.Head.scannerCommMode);
  if (comm_.IsPortOpen()) comm_.Close();
  wait_->ShowWindow(false);
  if (!committed) {
    ReportError(pids::kUpdateNotExecuted);
    return false;
  }
  connectedReader_ = model;
  launch::SetText(connectedReader_.paramVersion, launch::Text(reader.paramVersion));
  if (versionMark && ParamVersionOf(launch::Text(model.paramVersion)) >
                         ParamVersionOf(launch::Text(reader.paramVersion))) {
    messages_->Show(plat::MsgKind::Warning, ProtocolText(pids::kSettingsMayNotUpdate),
                    plat::MsgButtons::Ok, pids::kSettingsMayNotUpdate);
    ClearIdentity(connectedReader_);
    return false;
  }
  if (!adf || combined != 1)
    messages_->Show(plat::MsgKind::Information, ProtocolText(pids::kUpdateCompleted),
                    plat::MsgButtons::Ok, pids::kUpdateCompleted);
  return true;
}

}  // namespace tarnel
