/*
 * Runs the charger commands: reading its identity, rewriting its firmware or Bluetooth module, and
 * switching it to Ni-MH charging. They share one sequence: open the link, send the Bluetooth
 * disconnect request, set the one-write flag, wake the charger, and then exchange commands or hand
 * over to firmware_. The request has to go out before the flag is set. Failures after the opening
 * let go of the link in their own branch, since the commands differ in how they close it. Results
 * come back as a Status, and most failures are also shown to the user.
 */
#include "settings/link/commands/charger_commands.h"

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/commands/identity_record.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {

constexpr const char* kChargerBtLabel = "Charger Bluetooth FW Ver:";
constexpr size_t kChargerSerialChars = 10;
constexpr const char* kChargerNotAwake = "Connection Error(2)";

}  // namespace

ChargerCommands::ChargerCommands(ReaderSession& session, const SETTINGS& settings,
                                 const START_DATA& launch, ReaderState& state, ICommandUi& ui)
    : session_(session),
      settings_(settings),
      launch_(launch),
      state_(state),
      ui_(ui),
      firmware_(session, settings, launch, state, ui) {}

// Opens the launch port afresh, after letting go of a link that is still open. A failureId of 0
// reports the session's own open error; another value replaces it, as the Ni-MH command does. The
// error box is shown here, so callers just pass the Status on.
Status ChargerCommands::OpenCharger(int failureId) {
  IReaderLink& link = session_.Link();
  link.SetHidMode(launch::Text(launch_.configInterface) == "H");
  if (link.IsOpen()) link.DisconnectIfAutoClose();
  // The persistent opening only opens a Bluetooth port or the HID device; a
  // charger on a serial port is opened for the command as well.
  if (link.OpenPersistentPort(session_.LaunchPort()) &&
      (link.IsOpen() || link.Open(session_.LaunchPort())))
    return Status::Done();
  const int id = failureId ? failureId : session_.OpenErrorId();
  ui_.Message(plat::MsgKind::Error, id);
  return Status::Failed(StatusCode::PortNotOpen, id);
}

Status ChargerCommands::OnChargerInformation() {
  if (Status opened = OpenCharger(0); !opened) return opened;
  IReaderLink& link = session_.Link();
  // Waking the charger and its replies take seconds: the wait window shows
  // until the answer or the error is shown.
  ui_.SetWaitText(session_.LinkKind() == kLinkUsb ? ids::kPleaseWaitUsb : ids::kPleaseWait, false);
  ui_.ShowWait(true);
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  session_.SendBleDisconnect(10, 2);
  ScopedFlag oneWrite(session_.OneWriteFlag());
  if (!session_.WakeCharger()) {
    ui_.ShowWait(false);
    // A plain box: no caption of its own and no icon.
    ui_.Message(plat::MsgKind::Plain, ids::kChargerNotRecognized);
    link.DisconnectIfAutoClose();
    return Status::Failed(StatusCode::NoAnswer, ids::kChargerNotRecognized);
  }
  // Replies are gathered in a copy, so state_.connectedReader stays as it was unless both queries
  // succeed.
  MTYPE_DATA info = state_.connectedReader;
  std::string extraLine = kChargerBtLabel;
  std::string reply;
  uint8_t ack = 0;
  const bool verOk = session_.ExchangeChargerCommand(kCmdVerAssy, reply, &ack) == kExchangeOk;
  if (verOk) {
    const auto fields = SplitReplyFields(reply, ' ');
    // Fields 1 and 4 form the version: "1.00" and "02" give "Ver. 1.00.02". A missing field leaves
    // its place empty, whereas the product name keeps its earlier value.
    std::string version = "Ver. " + ReplyField(fields, 1).value_or("");
    version += "." + ReplyField(fields, 4).value_or("");
    launch::SetText(info.paramVersion, version);
    if (auto product = ReplyField(fields, 6)) launch::SetText(info.productName, *product);
    if (auto bt = ReplyField(fields, 8)) extraLine += *bt;
  }
  // Sent even when the version query failed, and so is the ESC command after it; the two results
  // are judged together further down.
  const bool idfOk = session_.ExchangeChargerCommand(kCmdIdf, reply, &ack) == kExchangeOk;
  if (idfOk) launch::SetText(info.reserved, LastChars(reply, kChargerSerialChars));
  session_.ExchangeChargerCommand(kCmdEsc, reply, &ack);
  // The wait window goes before a box or the information dialog comes up.
  ui_.ShowWait(false);
  if (!verOk || !idfOk) {
    ui_.Message(plat::MsgKind::Error, session_.ConnectFailedId());
    // Closes and disconnects outright, while the other exits leave that to the auto-close setting.
    link.Close();
    link.Disconnect();
    return Status::Failed(StatusCode::NoAnswer, session_.ConnectFailedId());
  }
  state_.connectedReader = info;
  ui_.ShowScannerInfo(ScannerInfoOf(state_.connectedReader), extraLine);
  link.DisconnectIfAutoClose();
  return Status::Done();
}

// Shared ending of both updates, for success and failure alike. It brings the link, the progress
// window, the wait text and the status bar back to rest and clears the one-write flag, so it can
// run whether or not the rewrite closed the link.
void ChargerCommands::EndChargerUpdate() {
  if (session_.Link().IsOpen()) session_.Link().DisconnectIfAutoClose();
  ui_.ShowXmodemProgress(false, "");
  ui_.SetWaitText(session_.LinkKind() == kLinkUsb ? ids::kPleaseWaitUsb : ids::kPleaseWait, true);
  ui_.ShowWait(false);
  session_.OneWriteFlag() = false;
  ui_.SetStatusText("");
}

// On failure the ending has already run when this returns, so a caller must return the Status
// without calling EndChargerUpdate again.
Status ChargerCommands::WakeOrReport() {
  if (session_.WakeCharger()) return Status::Done();
  ui_.MessageText(plat::MsgKind::Plain, kChargerNotAwake);
  EndChargerUpdate();
  return Status::Failed(StatusCode::NoAnswer);
}

// The user's consent, the file choice and the file check come before the charger is woken, so a
// cancelled or rejected update sends it no wake-up. A cancelled choice shows as an empty path.
Status ChargerCommands::UpdateChargerFirmware() {
  if (ui_.Message(plat::MsgKind::Confirmation, ids::kConfirmChargerFirmware, {},
                  plat::MsgButtons::OkCancel) != plat::MsgAnswer::Ok)
    return Status::Failed(StatusCode::Cancelled);
  const std::string path = ui_.ChooseFirmwareFile();
  if (path.empty()) return Status::Failed(StatusCode::Cancelled);
  // OnUpdateChargerFirmware comes here with the link already open, which is why a rejected file
  // closes it.
  if (!firmware_.CheckFirmwareFile(path, FieldText(settings_.Head.cradleName), 0)) {
    session_.Link().Close();
    return Status::Failed(StatusCode::FileInvalid, ids::kUpdateFileInvalid);
  }
  if (Status opened = OpenCharger(0); !opened) return opened;
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  session_.SendBleDisconnect(20, 2);
  ScopedFlag oneWrite(session_.OneWriteFlag());
  if (Status awake = WakeOrReport(); !awake) return awake;
  session_.PauseMs(500);
  // Only the port is filled in; the line texts stay empty and header and terminator stay off.
  PORT_CONFIG line;
  line.port = session_.LaunchPort();
  const Status result = firmware_.RewriteFirmware(
      path, line, 0, std::string(FieldText(settings_.Head.cradleRewriteName)), true);
  EndChargerUpdate();
  return result;
}

// Opens the port before asking anything, so an unreachable charger is reported first. After that
// the link is disconnected whatever the outcome, including a cancel.
Status ChargerCommands::OnUpdateChargerFirmware() {
  if (Status opened = OpenCharger(0); !opened) return opened;
  const Status result = UpdateChargerFirmware();
  session_.Link().Disconnect();
  return result;
}

// Unlike the firmware update, this one can check the file only after waking the charger, because
// the charger's reply may name the module to check against.
Status ChargerCommands::OnUpdateChargerBtModule() {
  if (ui_.Message(plat::MsgKind::Confirmation, ids::kConfirmChargerBtModule, {},
                  plat::MsgButtons::OkCancel) != plat::MsgAnswer::Ok)
    return Status::Failed(StatusCode::Cancelled);
  const std::string path = ui_.ChooseFirmwareFile();
  if (path.empty()) return Status::Failed(StatusCode::Cancelled);
  IReaderLink& link = session_.Link();
  link.SetHidMode(launch::Text(launch_.configInterface) == "H");
  if (link.IsOpen()) link.Close();
  if (!link.OpenPersistentPort(session_.LaunchPort()) ||
      (!link.IsOpen() && !link.Open(session_.LaunchPort()))) {
    ui_.Message(plat::MsgKind::Error, session_.OpenErrorId());
    return Status::Failed(StatusCode::PortNotOpen, session_.OpenErrorId());
  }
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  session_.SendBleDisconnect(20, 2);
  ScopedFlag oneWrite(session_.OneWriteFlag());
  if (Status awake = WakeOrReport(); !awake) return awake;
  session_.PauseMs(500);
  // The names from the settings are defaults. When the query fails or a field is missing, they
  // stay in force and the update goes on.
  std::string moduleName(FieldText(settings_.Head.cradleBtModuleName));
  std::string rewriteName(FieldText(settings_.Head.cradleBtModuleRewriteName));
  std::string secondName;
  std::string reply;
  uint8_t ack = 0;
  if (session_.ExchangeChargerCommand(kCmdVerBle, reply, &ack) == kExchangeOk) {
    const auto fields = SplitReplyFields(reply, ',');
    if (auto name = ReplyField(fields, 1)) moduleName = *name;
    // The first 16 characters of the field are dropped: 20 characters leave the last 4. A field of
    // 16 or fewer keeps the name from the settings, as nothing would be left.
    if (auto field2 = ReplyField(fields, 2); field2 && field2->size() > 16)
      rewriteName = field2->substr(16);
    if (auto second = ReplyField(fields, 4)) secondName = *second;
  }
  bool accepted;
  // With a second name the file may match either one; the second is tried only when the first does
  // not fit.
  if (!secondName.empty())
    accepted = firmware_.CheckFirmwareFile(path, moduleName, 1) ||
               firmware_.CheckFirmwareFile(path, secondName, 0);
  else
    accepted = firmware_.CheckFirmwareFile(path, moduleName, 0);
  if (!accepted) {
    // The charger is already awake here, so it is sent ESC and given a second before the link
    // closes.
    session_.ExchangeChargerCommand(kCmdEsc, reply, &ack);
    session_.PauseMs(1000);
    link.Close();
    EndChargerUpdate();
    return Status::Failed(StatusCode::FileInvalid, ids::kUpdateFileInvalid);
  }
  PORT_CONFIG line;
  line.port = session_.LaunchPort();
  const Status result = firmware_.RewriteFirmware(path, line, 0, rewriteName, true);
  EndChargerUpdate();
  return result;
}

// Both questions need a Yes, and the second appears only after the first got one. A No to either
// ends the command before the port is touched.
Status ChargerCommands::OnChargerNiMhMode() {
  if (ui_.Message(plat::MsgKind::Confirmation, ids::kConfirmNiMh, {}, plat::MsgButtons::YesNo,
                  plat::MsgIcon::Exclamation) != plat::MsgAnswer::Yes ||
      ui_.Message(plat::MsgKind::Confirmation, ids::kConfirmNiMhSure, {}, plat::MsgButtons::YesNo,
                  plat::MsgIcon::Exclamation) != plat::MsgAnswer::Yes)
    return Status::Failed(StatusCode::Cancelled);
  // Failures to open, to wake and to switch are all shown with the same Ni-MH text.
  if (Status opened = OpenCharger(ids::kNiMhFailed); !opened) return opened;
  // The disconnect request goes out byte by byte; the flag holds from the wake-up on.
  session_.SendBleDisconnect(10, 2);
  ScopedFlag oneWrite(session_.OneWriteFlag());
  if (!session_.WakeCharger()) {
    ui_.Message(plat::MsgKind::Error, ids::kNiMhFailed);
    session_.Link().DisconnectIfAutoClose();
    return Status::Failed(StatusCode::NoAnswer, ids::kNiMhFailed);
  }
  std::string reply;
  uint8_t ack = 0;
  if (session_.ExchangeChargerCommand(kCmdChargeMode, reply, &ack) != kExchangeOk) {
    ui_.Message(plat::MsgKind::Error, ids::kNiMhFailed);
    session_.CloseReaderLink();
    return Status::Failed(StatusCode::NoAnswer, ids::kNiMhFailed);
  }
  // The link is let go before the box, so that it is not held while the user reads.
  if (session_.Link().IsOpen()) session_.Link().DisconnectIfAutoClose();
  ui_.Message(plat::MsgKind::Information, ids::kNiMhDone);
  return Status::Done();
}

}  // namespace tarnel
