// Charger (cradle) commands: information, firmware and Bluetooth-module
// updates, Ni-MH charging mode.
#include <cstdio>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {

// Runs the charger commands from the user's confirmation to the final message. They share one
// opening sequence: open the port, send the disconnect request, set the one-write flag, wake the
// charger, and only then exchange commands or rewrite firmware. The updates also disable the main
// window, and every way out after that has to enable it again, mostly through EndChargerUpdate.
// Charger information is collected in a copy and published only when both queries succeed.
const uint8_t kAckOrNak[] = {kACK, kNAK};
constexpr int kBleDisconnectAnswerMs = 10000;
constexpr int kWakeAnswerMs = 1000;
constexpr const char* kChargerBtLabel = "Charger Bluetooth FW Ver:";
constexpr size_t kChargerSerialChars = 10;

}  // namespace

bool ReaderSession::SendBleDisconnect(int a, int b) {
  const uint8_t hello[] = {kSYN, kEM, kSYN};
  uint8_t answer = 0;
  // The callers in this file ignore the result and go on to WakeCharger, whose answer decides
  // whether the command continues.
  if (!SendAndWaitByte(hello, 3, kAckOrNak, 2, &answer, kBleDisconnectAnswerMs)) return false;
  PauseMs(500);
  char text[40];
  std::snprintf(text, sizeof text, "BLE_DISCONNECT_R,%03d,%03d", a, b);
  const std::string frame = std::string(1, kSTX) + text + std::string(1, kETX);
  unsigned written = 0;
  const bool sent = link_.Send(reinterpret_cast<const uint8_t*>(frame.data()),
                               static_cast<int>(frame.size()), &written) &&
                    written == frame.size();
  PauseMs(500);
  return sent;
}

// SYN x5 answered by ACK or NAK: either means the charger is awake.
bool ReaderSession::WakeCharger() {
  PauseMs(500);
  const uint8_t syn[] = {kSYN, kSYN, kSYN, kSYN, kSYN};
  uint8_t answer = 0;
  return SendAndWaitByte(syn, 5, kAckOrNak, 2, &answer, kWakeAnswerMs);
}

// Opens the port for one command and reports a failure itself, so callers just return. A failureId
// of 0 selects the general opening message; a nonzero one replaces it with the command's own text.
bool ReaderSession::OpenCharger(int failureId) {
  link_.SetHidMode(launch::Text(launch_.configInterface) == "H");
  // A link left open by an earlier command is dropped only when it closes after each command;
  // otherwise it is reused.
  if (link_.IsOpen()) link_.DisconnectIfAutoClose();
  // The persistent opening only opens a Bluetooth port or the HID device; a
  // charger on a serial port is opened for the command as well.
  if (link_.OpenPersistentPort(LaunchPort()) && (link_.IsOpen() || link_.Open(LaunchPort())))
    return true;
  if (failureId)
    ShowError(failureId);
  else
    ShowOpenError();
  return false;
}

void ReaderSession::OnChargerInformation() {
  if (!OpenCharger(0)) return;
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  SendBleDisconnect(10, 2);
  ScopedFlag oneWrite(OneWriteFlag);
  if (!WakeCharger()) {
    // A plain box: no caption of its own and no icon.
    if (ui_.messages)
      ui_.messages->Show(plat::MessageRequest{
          plat::MsgKind::Information, LoadResString(ids::kChargerNotRecognized),
          plat::MsgButtons::Ok, plat::MsgIcon::ByKind, ids::kChargerNotRecognized});
    link_.DisconnectIfAutoClose();
    return;
  }
  // Works on a copy, so a failed query leaves currentModel as it was.
  MTYPE_DATA info = currentModel;
  std::string extraLine = kChargerBtLabel;
  std::string reply;
  uint8_t ack = 0;
  const bool verOk = ExchangeChargerCommand(kCmdVerAssy, reply, &ack) == kExchangeOk;
  if (verOk) {
    const auto fields = SplitReplyFields(reply, ' ');
    // Joins two separate fields: "1" and "05" give "Ver. 1.05". A missing field counts as empty,
    // so the text is still built.
    std::string version = "Ver. " + ReplyField(fields, 1).value_or("");
    version += "." + ReplyField(fields, 4).value_or("");
    launch::SetText(info.paramVersion, version);
    if (auto product = ReplyField(fields, 6)) launch::SetText(info.productName, *product);
    if (auto bt = ReplyField(fields, 8)) extraLine += *bt;
  }
  // Asked even when the version query failed; the two results are judged together after the
  // closing command.
  const bool idfOk = ExchangeChargerCommand(kCmdIdf, reply, &ack) == kExchangeOk;
  if (idfOk) launch::SetText(info.reserved, LastChars(reply, kChargerSerialChars));
  // Sent whether or not the queries succeeded, and before the link is dropped on either path. Its
  // own answer is not checked.
  ExchangeChargerCommand(kCmdEsc, reply, &ack);
  if (!verOk || !idfOk) {
    ShowConnectFailed();
    link_.Close();
    link_.Disconnect();
    return;
  }
  currentModel = info;
  host_.ShowScannerInfo(currentModel, extraLine);
  link_.DisconnectIfAutoClose();
}

// Undoes what an update changed in the window and the link. The wait window gets its standard text
// and progress bar back before it is hidden, so the next command that shows it does not inherit
// the update's state.
void ReaderSession::EndChargerUpdate() {
  if (link_.IsOpen()) link_.DisconnectIfAutoClose();
  host_.ShowXmodemProgress(false, "");
  if (ui_.wait) {
    ui_.wait->SetMessage(
        LoadResString(LinkKind() == kLinkUsb ? ids::kPleaseWaitUsb : ids::kPleaseWait), false);
    ui_.wait->ShowProgress(true);
    ui_.wait->ShowWindow(false);
  }
  OneWriteFlag = false;
  host_.SetStatusText("");
  host_.EnableMainWindow(true);
}

bool ReaderSession::UpdateChargerFirmware() {
  if (ui_.Message(plat::MsgKind::Confirmation, LoadResString(ids::kConfirmChargerFirmware),
                  plat::MsgButtons::OkCancel, ids::kConfirmChargerFirmware) != plat::MsgAnswer::Ok)
    return false;
  // Holds for the whole update and is cleared on each return below, including a cancelled file
  // choice.
  ScopedFlag update(chargerUpdate);
  host_.BuildParamImage(settings_, paramImage);
  const std::string path = host_.SelectFirmwareFile();
  if (path.empty()) return false;
  // The file is checked before anything is sent, so a wrong file never interrupts a working
  // charger.
  if (!CheckFirmwareFile(path, FieldText(settings_.Head.cradleName), 0)) {
    link_.Close();
    return false;
  }
  // From here on no return may skip enabling the window again. The failed opening does it directly
  // because EndChargerUpdate would also reset displays that are not yet in use.
  host_.EnableMainWindow(false);
  if (!OpenCharger(0)) {
    host_.EnableMainWindow(true);
    return false;
  }
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  SendBleDisconnect(20, 2);
  ScopedFlag oneWrite(OneWriteFlag);
  if (!WakeCharger()) {
    ui_.Message(plat::MsgKind::Information, "Connection Error(2)");
    EndChargerUpdate();
    return false;
  }
  PauseMs(500);
  PORT_CONFIG line;
  // Only the port is filled in; the other line fields keep their defaults.
  line.port = LaunchPort();
  const bool ok =
      RewriteFirmware(path, line, 0, std::string(FieldText(settings_.Head.cradleRewriteName)));
  EndChargerUpdate();
  return ok;
}

void ReaderSession::OnUpdateChargerFirmware() {
  // Opened before the confirmation, so an unreachable charger is reported before the user is asked
  // anything. UpdateChargerFirmware then goes through OpenCharger again, and the link is
  // disconnected afterwards whatever it returned.
  if (!OpenCharger(0)) return;
  UpdateChargerFirmware();
  link_.Disconnect();
}

void ReaderSession::OnUpdateChargerBtModule() {
  if (ui_.Message(plat::MsgKind::Confirmation, LoadResString(ids::kConfirmChargerBtModule),
                  plat::MsgButtons::OkCancel, ids::kConfirmChargerBtModule) != plat::MsgAnswer::Ok)
    return;
  ScopedFlag update(chargerUpdate);
  host_.BuildParamImage(settings_, paramImage);
  const std::string path = host_.SelectFirmwareFile();
  if (path.empty()) return;
  host_.EnableMainWindow(false);
  link_.SetHidMode(launch::Text(launch_.configInterface) == "H");
  // Closes an open link outright, where OpenCharger would keep one that is not closed after each
  // command.
  if (link_.IsOpen()) link_.Close();
  if (!link_.OpenPersistentPort(LaunchPort()) || (!link_.IsOpen() && !link_.Open(LaunchPort()))) {
    ShowOpenError();
    host_.EnableMainWindow(true);
    return;
  }
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  SendBleDisconnect(20, 2);
  ScopedFlag oneWrite(OneWriteFlag);
  if (!WakeCharger()) {
    ui_.Message(plat::MsgKind::Information, "Connection Error(2)");
    EndChargerUpdate();
    return;
  }
  PauseMs(500);
  // These names from the settings are the fallback; the charger's own reply replaces them field by
  // field where it has a usable value.
  std::string moduleName(FieldText(settings_.Head.cradleBtModuleName));
  std::string rewriteName(FieldText(settings_.Head.cradleBtModuleRewriteName));
  std::string secondName;
  std::string reply;
  uint8_t ack = 0;
  if (ExchangeChargerCommand(kCmdVerBle, reply, &ack) == kExchangeOk) {
    const auto fields = SplitReplyFields(reply, ',');
    if (auto name = ReplyField(fields, 1)) moduleName = *name;
    // Drops the first 16 characters: a field of 20 leaves its last 4. A field of 16 or fewer would
    // leave nothing, so the name from the settings stays.
    if (auto field2 = ReplyField(fields, 2); field2 && field2->size() > 16)
      rewriteName = field2->substr(16);
    if (auto second = ReplyField(fields, 4)) secondName = *second;
  }
  bool accepted;
  // With two names a match on either is enough, and the second is tried only if the first fails.
  if (!secondName.empty())
    accepted = CheckFirmwareFile(path, moduleName, 1) || CheckFirmwareFile(path, secondName, 0);
  else
    accepted = CheckFirmwareFile(path, moduleName, 0);
  if (!accepted) {
    // The charger has already been woken and queried, so it gets the closing command and a
    // second's pause before the port closes.
    ExchangeChargerCommand(kCmdEsc, reply, &ack);
    PauseMs(1000);
    link_.Close();
    EndChargerUpdate();
    return;
  }
  PORT_CONFIG line;
  line.port = LaunchPort();
  RewriteFirmware(path, line, 0, rewriteName);
  EndChargerUpdate();
}

void ReaderSession::OnChargerNiMhMode() {
  const plat::MessageRequest first{plat::MsgKind::Confirmation, LoadResString(ids::kConfirmNiMh),
                                   plat::MsgButtons::YesNo, plat::MsgIcon::Exclamation,
                                   ids::kConfirmNiMh};
  // Without a message service no consent can be given, so the command ends here. This test also
  // covers the second question, which uses the pointer unchecked.
  if (ui_.messages == nullptr || ui_.messages->Show(first) != plat::MsgAnswer::Yes) return;
  const plat::MessageRequest second{plat::MsgKind::Confirmation,
                                    LoadResString(ids::kConfirmNiMhSure), plat::MsgButtons::YesNo,
                                    plat::MsgIcon::Exclamation, ids::kConfirmNiMhSure};
  if (ui_.messages->Show(second) != plat::MsgAnswer::Yes) return;
  // Passing the id makes a failed opening show the same text as a failed wake-up or a refused
  // command.
  if (!OpenCharger(ids::kNiMhFailed)) return;
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  SendBleDisconnect(10, 2);
  ScopedFlag oneWrite(OneWriteFlag);
  if (!WakeCharger()) {
    ShowError(ids::kNiMhFailed);
    link_.DisconnectIfAutoClose();
    return;
  }
  std::string reply;
  uint8_t ack = 0;
  if (ExchangeChargerCommand(kCmdChargeMode, reply, &ack) != kExchangeOk) {
    ShowError(ids::kNiMhFailed);
    CloseReaderLink();
    return;
  }
  if (link_.IsOpen()) link_.DisconnectIfAutoClose();
  ui_.Message(plat::MsgKind::Information, LoadResString(ids::kNiMhDone), plat::MsgButtons::Ok,
              ids::kNiMhDone);
}

}  // namespace tarnel
