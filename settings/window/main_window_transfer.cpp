// The reader commands of the main window: online start, Update set data,
// Load set data, Reconnect and the identification before a tool. The
// command objects talk to the reader and the user; the window validates and
// stores its page, builds the images and refreshes pages and tree.
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "settings/core/files/model_application.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/files/setting_file_save.h"
#include "settings/core/image/held_fields_probe.h"
#include "settings/core/record/preset_file.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/session_rules_of.h"
#include "settings/link/commands/identity_record.h"
#include "settings/link/commands/reader_identification.h"
#include "settings/link/commands/settings_transfer.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/link/tools/dlg_xmodem_prgrs.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/family_window.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/window_command_ui.h"

namespace tarnel {

void CPrjTarnelDlg::SetReaderBusy(bool busy) {
  readerBusy_ = busy;
  QWidget* const parts[] = {menuBar_, toolBar_, tree_, pageFrame_};
  for (QWidget* part : parts)
    if (part) part->setEnabled(!busy);
  UpdateCommandStates();
}

void CPrjTarnelDlg::CreateSession() {
  comm_.SetFamilyRules(kit_.link);
  comm_.BindInterfaceType(&current_.Head.interfaceType);
  comm_.SetServices(&pump_, ui_.clock);
  xmodemProgress_ = new CDlgXmodemPrgrs(this);
  xmodemProgress_->SetSerialLink(&comm_);
  xmodemProgress_->hide();
  comm_.SetXmodemProgress(xmodemProgress_);
  link_ = std::make_unique<SerialCommLink>(comm_);
  session_ = std::make_unique<ReaderSession>(*link_, current_, PortSourceOf(Library().working), ui_,
                                             SessionRulesOf(kit_, Library().working));
  commandUi_ = std::make_unique<WindowCommandUi>(*this, ui_);
  const ModelSource models = ModelSource::FromFolder(programFolder_, ProfileOfLetter);
  transfer_ = std::make_unique<SettingsTransfer>(*session_, current_, Library().working, reader_,
                                                 *commandUi_, models);
  identification_ = std::make_unique<ReaderIdentification>(
      *session_, Library().working, reader_, *commandUi_, models, kit_.profile.letter);
}

ICommandUi& CPrjTarnelDlg::CommandUi() { return *commandUi_; }

void CPrjTarnelDlg::ShowOpenError() { ReportError(session_->OpenErrorId()); }

// --- online start and identification -----------------------------------------

// The Bluetooth connection dialog on the working record's line settings and,
// where the family offers it, the link's port-closing switch; OK takes both
// back.
bool CPrjTarnelDlg::RunBluetoothConnection() {
  const bool closeChoice = windowKit_.bluetoothCloseChoice;
  START_DATA& working = Library().working;
  COMM_DATA record;
  record.port = launch::Str(working.port);
  record.baudIndex = static_cast<uint8_t>(working.btBaudIndex);
  record.parityIndex = static_cast<uint8_t>(working.btParityIndex);
  record.dataBitsIndex = static_cast<uint8_t>(working.btDataBitsIndex);
  record.stopBitsIndex = static_cast<uint8_t>(working.btStopBitsIndex);
  CDlgBtConnect dialog(this, closeChoice);
  dialog.SetCommData(record, comClose_);
  if (dialog.exec() != QDialog::Accepted) return false;
  bool autoClose = comClose_;
  dialog.GetCommData(&record, &autoClose);
  if (closeChoice) {
    comClose_ = autoClose;
    comm_.SetAutoClose(autoClose);
  }
  working.btBaudIndex = record.baudIndex;
  working.btParityIndex = record.parityIndex;
  working.btDataBitsIndex = record.dataBitsIndex;
  working.btStopBitsIndex = record.stopBitsIndex;
  return true;
}

bool CPrjTarnelDlg::FollowIdentification(const IdentifyOutcome& outcome, int applyFlag) {
  switch (outcome.next) {
    case NextStep::CloseWindow:
      EndWindow(kResultOk);
      return false;
    case NextStep::HandOver:
      // This library cannot edit that model: its own library takes over.
      Library().launch = Library().working;
      comm_.Disconnect();
      EndWindow(kResultOtherFamily);
      return outcome.status.ok();
    case NextStep::ApplyModel:
      if (!ApplyModel(applyFlag)) {
        EndWindow(kResultOk);
        return false;
      }
      break;
    case NextStep::None:
      break;
  }
  if (!outcome.status) return false;
  if (outcome.reader.lineFound)
    Hooks().ShowIdentifiedLine(*this, outcome.reader.line, outcome.reader.identCode2);
  return true;
}

// --- Update set data -----------------------------------------------------------

// The adapter hint belongs to models whose tree shows the adapter pages.
bool CPrjTarnelDlg::AdapterHintShown() const {
  if (!adapterSetup_) return false;
  const QTreeWidgetItem* item = FindPageTreeItem(PageId::UoSerial);
  return item && !item->isHidden() && (!item->parent() || !item->parent()->isHidden());
}

void CPrjTarnelDlg::OnUpdateSetData() {
  ReaderWork work(*this);
  if (!ShownPageLetsThrough(cmd::kUpdateSetData)) return;
  StorePage(currentIndex_);
  if (!ReloadPresetFile()) return;
  CommitCurrentPage();
  if (!BuildParamImage()) return;
  SendRequest request;
  request.paramImage = outputImage_;
  request.paramLength = paramLength_;
  request.adapterHint = AdapterHintShown();
  request.written = written_.get();
  transfer_->UpdateSetData(request);
}

void CPrjTarnelDlg::TransmitAdfScript() {
  ReaderWork work(*this);
  if (!ValidatePage(currentIndex_)) return;
  StorePage(currentIndex_);
  transfer_->UpdateAdf();
}

// A refused conversion leaves the output image as it was. The fields the
// family settles for the block (a charger as the destination, the strings a
// charger carries) are settled in a copy: the pages keep what the user set.
bool CPrjTarnelDlg::WriteSettingsIntoImage() {
  std::vector<uint8_t> built = outputImage_;
  auto written = std::make_unique<SETTINGS>(current_);
  if (!BuildOutputImage(kit_.image, paramLength_ / kParamLineBytes, modelValues_, baseImage_, built,
                        *written, defaultBluetoothPin_.c_str(), Hooks().SavedSpecialUsb(*this)))
    return false;
  outputImage_ = std::move(built);
  written_ = std::move(written);
  return true;
}

// The output image: the base image with the settings written over it. False
// after the error message when the family could not convert the settings.
bool CPrjTarnelDlg::BuildParamImage() {
  StorePage(currentIndex_);
  if (!Hooks().BuildParamImage(*this)) {
    ReportError(ids::kParameterConvertFailed);
    return false;
  }
  TakeSettingsIntoInfo(current_, info_);
  return true;
}

// --- Load set data ---------------------------------------------------------

// The read converts into a scratch record: the settings change only when the
// whole read and the conversion succeeded. A model that does not read its
// parameters converts the output image as it stands.
void CPrjTarnelDlg::OnLoadSetData() {
  CurrentPageAccepted();  // its warning, if any; what the reader sends replaces the page
  ReaderWork work(*this);
  std::vector<uint8_t> image = outputImage_;
  auto loaded = std::make_unique<SETTINGS>(current_);
  if (!transfer_->LoadSetData(image, *loaded, ImageEnv(), kit_.profile)) return;
  current_ = *loaded;
  settingsRead_ = true;
  if (windowKit_.readBecomesBaseImage) baseImage_ = image;
  outputImage_ = std::move(image);
  if (current_.Adf.mode == kAdfModeScript)
    commandUi_->Message(plat::MsgKind::Warning, ids::kAdfNotRead);
  if (windowKit_.readFixesAdapterSettings) FixCradleUnsupportedSettings();
  commandUi_->Message(plat::MsgKind::Information, ids::kCompleted);
  UpdatePageIcons(&current_);
  if (roles::LinkType(current_) == kLinkBluetooth) current_.Bluetooth.settingsChange = 1;
  if (windowKit_.readResetsUsbAntinoise && roles::LinkType(current_) == kLinkUsb)
    current_.SpUsb.antinoise = 0;
  // Chosen by what was read, before reloading the shown page records its
  // own side over it.
  QTreeWidgetItem* fitting = Hooks().PageFittingSettings(*this, SettingsArrival::FromReader);
  LoadPage(currentIndex_);
  ShowFittingItem(fitting);
  LoadPage(currentIndex_);
}

void CPrjTarnelDlg::ShowFittingItem(QTreeWidgetItem* item) {
  if (!item) return;
  SelectTreeItem(item);
  ActivateTreePage();
}

// --- Reconnect and the identification of the tools ------------------------------

void CPrjTarnelDlg::OnReconnect() {
  ReaderWork work(*this);
  if (!Hooks().OpenReaderLink(*this)) return;
  const IdentifyOutcome outcome = identification_->Reconnect();
  if (comm_.IsPortOpen()) comm_.Close();
  Hooks().ReleaseReaderLink(*this);
  // A reader not found was told by the search's own error; one found is
  // told here, unless another library or nobody (a closed window) goes on.
  if (!FollowIdentification(outcome, 1) || outcome.next == NextStep::HandOver) return;
  messages_->Show(
      plat::MsgKind::Information,
      FormatResString(ids::kReaderReconnected, {launch::Str(outcome.reader.row.productName)}),
      plat::MsgButtons::Ok, ids::kReaderReconnected);
}

// The model switch of an identification is not made behind the user's back:
// unsaved edits are not thrown away without asking.
bool CPrjTarnelDlg::IdentifyConnectedReader(bool forTool) {
  ReaderWork work(*this);
  if (comm_.IsPortOpen()) comm_.Close();
  IdentifyOutcome outcome = identification_->IdentifyConnectedReader(forTool);
  if (outcome.next == NextStep::ApplyModel) {
    START_DATA& w = Library().working;
    if (messages_->Show(
            plat::MsgKind::Confirmation,
            FormatResString(ids::kModelSwitchQuestion, {launch::Str(w.model.productName)}),
            plat::MsgButtons::YesNo, ids::kModelSwitchQuestion) != plat::MsgAnswer::Yes) {
      // Refused: the edited model stays, and the window with it.
      w.model = appliedModel_.model;
      std::memcpy(w.modelName, appliedModel_.modelName, sizeof w.modelName);
      return false;
    }
  }
  return FollowIdentification(outcome, 1);
}

// --- Scanner information ------------------------------------------------------

void CPrjTarnelDlg::OnScannerInformation() {
  ReaderWork work(*this);
  if (!OpenLinkBeforeReaderCommand()) return;
  IdentifyOutcome outcome;
  outcome.status = identification_->IdentifyReaderRow(&outcome.reader);
  if (comm_.IsPortOpen()) comm_.Close();
  if (outcome.status.code == StatusCode::ListMissing) {
    EndWindow(kResultOk);
    return;
  }
  if (!outcome.status) {
    // The dialog still opens, with "-" for what the reader did not tell.
    reader_.connected = false;
    ClearIdentity(reader_.connectedReader);
    commandUi_->ShowScannerInfo(ScannerInfo{}, "");
    Hooks().ReleaseReaderLink(*this);
    return;
  }
  const MTYPE_DATA& row = outcome.reader.row;
  reader_.connectedReader = row;
  launch::SetText(reader_.connectedReader.paramVersion, outcome.reader.version);
  launch::SetText(reader_.connectedReader.reserved, outcome.reader.serial);
  commandUi_->ShowScannerInfo(ScannerInfoOf(reader_.connectedReader), "");
  START_DATA& working = Library().working;
  if (launch::Text(row.modelName) == launch::Text(working.model.modelName)) {
    reader_.connected = true;
    Hooks().ReleaseReaderLink(*this);
    return;
  }
  const bool change = commandUi_->Message(plat::MsgKind::Confirmation, ids::kChangeModelQuestion,
                                          {}, plat::MsgButtons::OkCancel,
                                          plat::MsgIcon::Question) == plat::MsgAnswer::Ok;
  comm_.Disconnect();
  if (!change) return;
  working.model = row;
  launch::SetText(working.modelName, launch::Text(row.modelName));
  reader_.connected = true;
  outcome.next = identification_->HandsOver(row) ? NextStep::HandOver : NextStep::ApplyModel;
  FollowIdentification(outcome, 1);
}

// --- preset file and cradle fix-ups --------------------------------------------

bool CPrjTarnelDlg::ReloadPresetFile() {
  SETTINGS& s = current_;
  // Without the data-compare page in this library there is no preset to read.
  if (s.Datacmp.availMode != 1 || !HasPage(PageId::Datacmp)) return true;
  QTreeWidgetItem* item = FindPageTreeItem(PageId::Datacmp);
  if (!item) return false;
  StorePage(currentIndex_);
  if (s.Datacmp.mode <= 0 || s.Datacmp.presetOn <= 0) return true;
  const std::string path(s.Datacmp.presetFile,
                         strnlen(s.Datacmp.presetFile, sizeof s.Datacmp.presetFile));
  if (path.empty()) return true;
  if (!plat::FileExists(path)) {
    ReportError(ids::kPresetMissing);
    s.Datacmp.presetFile[0] = '\0';
    for (CHAR_CELL& cell : s.Datacmp.presetData) {
      std::memset(cell.text, 0, sizeof cell.text);
      cell.code = 256;
    }
    LoadPage(Pages().Number(PageId::Datacmp));
    SelectTreeItem(item);
    return false;
  }
  CHAR_CELL cells[99];
  if (!LoadCharCellsFromFile(ui_, kit_.profile, path, 99, cells, s.Datacmp.presetCode)) {
    SelectTreeItem(item);
    return false;
  }
  std::copy(std::begin(cells), std::end(cells), std::begin(s.Datacmp.presetData));
  LoadPageFromSettings(s, 56);
  return true;
}

// What the adapter chosen on the charger sheet cannot carry is changed or
// reported; the warnings are the window's.
void CPrjTarnelDlg::FixCradleUnsupportedSettings() {
  HeldFieldsProbe& held = HeldProbe(current_);
  const auto holds = [&held](FieldRef f) { return held.Holds(f); };
  for (const AdapterWarning& w :
       FixAdapterUnsupported(current_, reference_, ChosenAdapter(), holds))
    messages_->Show(plat::MsgKind::Warning,
                    LoadResString(w.textId) + "\n" + LoadResString(w.secondLineId),
                    plat::MsgButtons::Ok, w.textId);
}

}  // namespace tarnel
