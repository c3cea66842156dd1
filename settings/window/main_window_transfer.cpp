// The reader commands of the main window: online start, Update set data,
// Load set data and Reconnect, on the window's reader session.
#include <QComboBox>
#include <QProgressBar>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <memory>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/files/model_application.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/preset_file.h"
#include "settings/core/record/record_roles.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/protocol/model_match.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/reply_fields.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/link/tools/dlg_bt_connect.h"
#include "settings/window/dialogs/dlg_wait_msg.h"
#include "settings/window/library_globals.h"
#include "settings/window/main_window.h"
#include "settings/window/window_session_host.h"

namespace tarnel {
namespace {

constexpr int kAdfModeScript = 4;
constexpr const char* kStatusConnect = "CONNECT";
constexpr const char* kStatusOnline = "ONLINE";

// Families with a settings library of their own.
bool OtherFamily(const MTYPE_DATA& row) {
  const std::string_view family = launch::Text(row.family);
  return family == "A" || family == "B" || family == "C";
}

void ClearIdentity(MTYPE_DATA& row) {
  row.productName[0] = row.modelLabel[0] = row.modelName[0] = '\0';
}

// A digit of the reader's line text, or -1.
int DigitAt(std::string_view text, size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1;
}

}  // namespace

void CPrjTarnelDlg::CreateSession() {
  comm_.SetFamilyRules(kit_.link);
  comm_.BindInterfaceType(&current_.Head.interfaceType);
  comm_.SetServices(&pump_, &plat::DefaultClock());
  link_ = std::make_unique<SerialCommLink>(comm_);
  sessionHost_ = std::make_unique<WindowSessionHost>(*this);
  session_ = std::make_unique<ReaderSession>(*link_, current_, Library().working, ui_, kit_.profile,
                                             kit_.timings, sessionHost_.get());
  session_->paramImage = outputImage_;
  session_->paramTransferLength = paramLength_;
}

void CPrjTarnelDlg::ShowOpenError() {
  ReportError(comm_.HidMode() ? ids::kScannerNotFound : ids::kInvalidPort);
}

// --- online start -----------------------------------------------------------

std::optional<int> CPrjTarnelDlg::StartOnline() {
  LibraryGlobals& lib = Library();
  auto abandon = [&] {
    comm_.Disconnect();
    return std::optional<int>(kResultBack);
  };
  if (!comm_.OpenPersistentPort(launch::Str(lib.working.port))) {
    ShowOpenError();
    return abandon();
  }
  ApplyModel(0);  // the model's interface decides the connection dialog
  if (roles::LinkType(current_) == kLinkBluetooth && !roles::ViaCradle(current_)) {
    COMM_DATA record;
    record.port = launch::Str(lib.working.port);
    record.baudIndex = static_cast<uint8_t>(lib.working.btBaudIndex);
    record.parityIndex = static_cast<uint8_t>(lib.working.btParityIndex);
    record.dataBitsIndex = static_cast<uint8_t>(lib.working.btDataBitsIndex);
    record.stopBitsIndex = static_cast<uint8_t>(lib.working.btStopBitsIndex);
    bool autoClose = comClose_;
    bool ok = false;
    if (env_.connectBluetooth) {
      ok = env_.connectBluetooth(record, autoClose);
    } else {
      CDlgBtConnect dialog(this);
      dialog.SetCommData(record, false);
      ok = dialog.exec() == QDialog::Accepted;
      bool series = false;
      if (ok) dialog.GetCommData(&record, &series);
    }
    if (!ok) return abandon();
    comClose_ = autoClose;
    comm_.SetAutoClose(autoClose);
    lib.working.btBaudIndex = record.baudIndex;
    lib.working.btParityIndex = record.parityIndex;
    lib.working.btDataBitsIndex = record.dataBitsIndex;
    lib.working.btStopBitsIndex = record.stopBitsIndex;
  }

  // The applied model has told the link its kind: a Bluetooth port is the
  // one kept open across the exchanges.
  if (!comm_.OpenPersistentPort(launch::Str(lib.working.port))) {
    ShowOpenError();
    return abandon();
  }
  MTYPE_DATA row{};
  COMM_DATA line;
  bool lineFound = false;
  std::string identCode2;
  if (!IdentifyReaderRow(&row, &line, &lineFound, &identCode2)) {
    if (comm_.IsPortOpen()) comm_.Close();
    return abandon();
  }
  if (comm_.IsPortOpen()) comm_.Close();
  lib.working.model = row;
  launch::SetText(lib.working.modelName, launch::Text(row.modelName));
  connectedReader_ = row;
  launch::SetText(connectedReader_.paramVersion, readerVersion_);
  if (OtherFamily(row)) {
    lib.launch = lib.working;
    comm_.Disconnect();
    return kResultOtherFamily;
  }
  comm_.DisconnectIfAutoClose();
  if (!ApplyModel(0)) return kResultOk;
  if (lineFound) PreselectSerialLine(line, identCode2);
  return std::nullopt;
}

// Identify-only connection: the wait window counts three steps.
bool CPrjTarnelDlg::ConnectReader(MTYPE_DATA* identified, PORT_CONFIG* found) {
  auto end = [&](bool result) {
    wait_->ShowWindow(false);
    SetStatusText("");
    return result;
  };
  wait_->SetProgress(1, 3);
  wait_->ShowWindow(true);
  SetStatusText(kStatusConnect);
  std::vector<uint8_t> scratch(outputImage_.size());
  if (!session_->ConnectToReader(scratch, identified, found, false, false)) return end(false);
  wait_->SetProgress(2, 3);
  SetStatusText(kStatusOnline);
  if (!session_->SendSetnCommand()) {
    ReportError(ids::kConnectFailedBluetooth);
    session_->CloseReaderLink();
    return end(false);
  }
  return end(true);
}

// The reader on the link and its row of the model list (first the exact
// row, then the best row of its model by version); the line probe runs for
// models that ask for it.
bool CPrjTarnelDlg::IdentifyReaderRow(MTYPE_DATA* row, COMM_DATA* line, bool* lineFound,
                                      std::string* identCode2) {
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(programFolder_), rows)) {
    ReportError(ids::kModelListMissing);
    return false;
  }
  MTYPE_DATA reader{};
  if (!ConnectReader(&reader, &foundLine_)) return false;
  launch::SetText(Library().working.baud, foundLine_.baud);
  const int index = LookupModel<MTYPE_DATA, MTYPE_DATA>(reader, rows);
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    ReportError(ids::kModelNotSupported);
    return false;
  }
  *row = rows[index];
  readerVersion_ = launch::Str(reader.paramVersion);
  *identCode2 = launch::Str(reader.identCode2);
  *lineFound = false;
  if (tarnel::ReadScannerCommMode(launch::Text(row->modelName)) == 1)
    *lineFound = session_->DetectReaderLineSettings(foundLine_.baud, line);
  return true;
}

// The reader's line settings shown on the serial page; only its controls
// change, the settings take them when the page is stored.
void CPrjTarnelDlg::PreselectSerialLine(const COMM_DATA& line, const std::string& identCode2) {
  const auto& s = current_.Serial;
  int baud = line.baudIndex == 0xFF ? -1 : line.baudIndex;
  int dataBits = line.dataBitsIndex, parity = line.parityIndex, stop = line.stopBitsIndex;
  const size_t colon = identCode2.find(':');
  if (s.avail232ccninfo == 1) {
    if (colon != std::string::npos && identCode2.size() >= colon + 6) {
      const int tens = DigitAt(identCode2, colon + 1), ones = DigitAt(identCode2, colon + 2);
      baud = tens < 0 || ones < 0 ? -1 : tens * 10 + ones;
      dataBits = DigitAt(identCode2, colon + 3);
      parity = DigitAt(identCode2, colon + 4);
      parity = parity == 2 ? 1 : parity == 4 ? 2 : parity;
      stop = DigitAt(identCode2, colon + 5);
    } else {
      stop = -1;
    }
  } else {
    stop = -1;
  }
  if (baud >= 0)
    baud -= s.avail4800bps != 1 ? 3 : s.avail2400bps != 1 ? 2 : s.avail1200bps == 1 ? 0 : 1;
  FramePage* page = pages_[Index(PageId::Serial)];
  if (!page) return;
  auto offered = [](bool on, int index) { return on ? index : -1; };
  page->PreselectLine({offered(s.availBps == 1, baud), offered(s.availDatabit == 1, dataBits),
                       offered(s.availParity == 1, parity), offered(s.availStopbit == 1, stop)});
}

// --- images -------------------------------------------------------------------

// The output image: the base image with the settings written over it.
void CPrjTarnelDlg::BuildParamImage() {
  StorePage(currentIndex_);
  ParamImageEnv env = ImageEnv();
  env.defaultPin = defaultBluetoothPin_.c_str();
  WriteParamImageFromBase(baseImage_, outputImage_, current_, env);
  info_.presetFile =
      std::string(current_.Datacmp.presetFile,
                  strnlen(current_.Datacmp.presetFile, sizeof current_.Datacmp.presetFile));
  info_.prefixCount = current_.Psfix.prefixCount;
  info_.suffixCount = current_.Psfix.suffixCount;
  info_.connectMethod = current_.Bluetooth.connectMethod;
  info_.security = current_.Bluetooth.security;
}

// --- Load set data ---------------------------------------------------------

void CPrjTarnelDlg::OnLoadSetData() {
  if (!comm_.OpenPersistentPort(launch::Str(Library().working.port))) {
    ShowOpenError();
    return;
  }
  LoadSetData();
  comm_.DisconnectIfAutoClose();
}

// What the reader sends is converted into a scratch record: the settings
// change only when the whole read and the conversion succeeded.
bool CPrjTarnelDlg::LoadSetData() {
  auto fail = [&](std::initializer_list<int> texts, bool drop) {
    if (drop) session_->CloseReaderLink();
    for (int id : texts) ReportError(id);
    return false;
  };
  std::vector<uint8_t> image(outputImage_.size(), 0);
  MTYPE_DATA reader{};
  if (!session_->ConnectToReader(image, &reader, &foundLine_, false, true))
    return fail({ids::kParameterReadFailed}, false);
  if (!session_->SendSetnCommand()) return fail({ids::kConnectFailedBluetooth}, true);
  COMM_DATA probed;
  if (!session_->DetectReaderLineSettings(foundLine_.baud, &probed))
    return fail({ids::kConnectFailedBluetooth}, true);

  const std::string_view readerVersion = launch::Text(reader.paramVersion);
  const std::string_view modelVersion = launch::Text(Library().working.model.paramVersion);
  const auto prefix = ModelPrefixOf(readerVersion);
  if (!prefix || modelVersion.substr(0, prefix->size()) != *prefix)
    return fail({ids::kModelNotCorresponding, ids::kParameterReadFailed}, true);
  if (ParamVersionOf(readerVersion) != ParamVersionOf(modelVersion))
    return fail({ids::kVersionNotCorresponding, ids::kParameterReadFailed}, true);

  auto scratch = std::make_unique<SETTINGS>(current_);
  const ParamImageEnv env = ImageEnv();
  if (!ParamImageToSettings(image, *scratch, env))
    return fail({ids::kParameterConvertFailed}, false);
  current_ = *scratch;
  outputImage_ = image;
  if (current_.Adf.mode == kAdfModeScript)
    messages_->Show(plat::MsgKind::Warning, LoadResString(ids::kAdfNotRead), plat::MsgButtons::Ok,
                    ids::kAdfNotRead);
  FixCradleUnsupportedSettings();
  messages_->Show(plat::MsgKind::Information, LoadResString(ids::kCompleted), plat::MsgButtons::Ok,
                  ids::kCompleted);
  UpdatePageIcons(&current_);
  if (roles::LinkType(current_) == kLinkBluetooth) current_.Bluetooth.settingsChange = 1;
  if (roles::LinkType(current_) == kLinkUsb) current_.SpUsb.antinoise = 0;
  LoadPage(currentIndex_);
  ReselectInterfacePage();
  LoadPage(currentIndex_);
  return true;
}

// After settings came in: the interface item that fits them becomes current.
void CPrjTarnelDlg::ReselectInterfacePage() {
  const SETTINGS& s = current_;
  auto activate = [&](QTreeWidgetItem* item) {
    if (!item) return;
    SelectTreeItem(item);
    ActivateTreePage();
  };
  using P = PageId;
  const PageId shown = PageAt(currentIndex_);
  if (!roles::ViaCradle(s)) {
    if (shown == P::Serial || shown == P::Keyboard) {
      QTreeWidgetItem* category = tree_->topLevelItem(0);
      QTreeWidgetItem* first = category ? category->child(0) : nullptr;
      activate(roles::InterfaceKind(s) != 0 && category ? category->child(1) : first);
    }
  } else if (shown == P::Serial || shown == P::Keyboard || shown == P::BluetoothKeyboard ||
             shown == P::BluetoothSdk) {
    activate(FindPageTreeItem(CradleInterfacePage(s)));
  }
  if (shown == P::UoSerial || shown == P::UoUsbserial || shown == P::UoUsbhid)
    activate(FindPageTreeItem(AdapterHostPage(s)));
}

// --- Reconnect ----------------------------------------------------------------

void CPrjTarnelDlg::OnReconnect() {
  LibraryGlobals& lib = Library();
  const MTYPE_DATA before = lib.working.model;
  std::vector<MTYPE_DATA> rows;
  if (!launch::ReadModelList(launch::ModelListPath(programFolder_), rows)) {
    ReportError(ids::kModelListMissing);
    EndWindow(kResultOk);
    return;
  }
  MTYPE_DATA row{};
  COMM_DATA line;
  bool lineFound = false;
  std::string identCode2;
  // As the other reader commands: a Bluetooth port is opened for the command
  // and released at its end.
  const bool identified = comm_.OpenPersistentPort(launch::Str(lib.working.port)) &&
                          IdentifyReaderRow(&row, &line, &lineFound, &identCode2);
  if (!identified) {
    ClearIdentity(connectedReader_);
    if (comm_.IsPortOpen()) comm_.Close();
    comm_.DisconnectIfAutoClose();
    return;
  }
  lib.working.model = row;
  launch::SetText(lib.working.modelName, launch::Text(row.modelName));
  if (comm_.IsPortOpen()) comm_.Close();
  comm_.DisconnectIfAutoClose();
  connectedReader_ = row;
  if (launch::Text(row.modelName) != launch::Text(before.modelName)) {
    if (OtherFamily(row)) {
      // This library cannot edit that model: its own library takes over.
      lib.launch = lib.working;
      EndWindow(kResultOtherFamily);
      return;
    }
    if (!ApplyModel(1)) {
      EndWindow(kResultOk);
      return;
    }
  }
  if (lineFound) PreselectSerialLine(line, identCode2);
}

// --- preset file and cradle fix-ups --------------------------------------------

bool CPrjTarnelDlg::ReloadPresetFile() {
  SETTINGS& s = current_;
  // Without the data-compare page in this library there is no preset to read.
  if (s.Datacmp.availMode != 1 || !GetPage(PageId::Datacmp)) return true;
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
    LoadPage(Index(PageId::Datacmp));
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

// The adapter picture sheet decides what a cradle cannot carry; without it
// (no page 68 built) nothing needs changing.
void CPrjTarnelDlg::FixCradleUnsupportedSettings() {}

}  // namespace tarnel
