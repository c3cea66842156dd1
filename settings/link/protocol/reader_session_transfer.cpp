// Sending the settings and the ADF script, and identifying the connected
// reader for the tools.
#include <algorithm>

#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/family_profile.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/model_match.h"
#include "settings/link/protocol/reader_session.h"

namespace tarnel {

namespace {

// Value of Adf.mode that brings a script into play: with it UpdateSetData asks what to send, with
// other values only the parameters go out.
constexpr int kAdfModeScript = 4;
constexpr int kAdapterKeyboardProfile = 3;
// Handed to EndMainWindow when the identified reader's family is not run by this library.
constexpr int kResultOtherFamily = 4;
constexpr const char* kStatusConnect = "CONNECT";
constexpr const char* kStatusOnline = "ONLINE";

// Whether this settings library runs a model of the family letter: its own
// letter, and for family D every letter the launcher gives no other library.
bool RunsInThisLibrary(const FamilyProfile& library, std::string_view family) {
  const char own = library.letter;
  // An empty or longer family text also lands here, since only the exact texts "A", "B" and "C"
  // are turned away.
  if (own == 'D') return family != "A" && family != "B" && family != "C";
  return family.size() == 1 && family[0] == own;
}

}  // namespace

void ISessionHost::BuildParamImage(SETTINGS& settings, std::vector<uint8_t>& image) {
  SettingsToParamImage(image, settings);
}

bool ISessionHost::BuildAdfImage(const plat::UiServices& ui, const SETTINGS& settings,
                                 std::vector<uint8_t>& adfImage, int& adfLength) {
  ADF_IMAGE block{};
  size_t length = 0;
  if (!SettingsToAdfImage(ui, settings, block, &length)) return false;
  adfImage.assign(block.begin(), block.end());
  // The converter's length is capped at the block size, so adfLength never points past the bytes
  // copied into adfImage.
  adfLength = static_cast<int>(std::min(length, block.size()));
  return true;
}

bool ISessionHost::ReadModelList(std::vector<MTYPE_DATA>& rows) {
  return launch::ReadModelList(launch::ModelListPath(plat::ProgramFolder()), rows);
}

void ReaderSession::UpdateLaunchBaudFromSettings() {
  const int index = settings_.Serial.baudIndex;
  const std::string baud = OnBluetooth() ? TextAt(kLineBauds9, index) : TextAt(kLineBauds8, index);
  // An index without a text leaves the launch record's baud as it was.
  if (!baud.empty()) launch::SetText(launch_.baud, baud);
}

bool ReaderSession::UpdateSetData() {
  // A command opens the persistent port (a Bluetooth port stays open across
  // commands unless auto-close is on) and releases it at its end.
  if (!link_.OpenPersistentPort(LaunchPort())) {
    ShowOpenError();
    return false;
  }
  bool result = false;
  // Outside script mode there is nothing to choose, so the dialog is skipped. An empty answer from
  // the dialog cancels: result stays false and only the port release below still runs.
  if (settings_.Adf.mode != kAdfModeScript) {
    result = TransmitParameters(0);
  } else if (const auto choice = host_.AskSendChoice(LinkKind())) {
    // For a combined send the script goes first, and && keeps the parameters back when it fails.
    // Both halves get combined = 1, which changes their progress numbers and messages.
    if (choice->parameter && choice->adf)
      result = TransmitAdf(1) && TransmitParameters(1);
    else if (choice->adf)
      result = TransmitAdf(0);
    else if (choice->parameter)
      result = TransmitParameters(0);
  }
  link_.DisconnectIfAutoClose();
  return result;
}

// Builds the ADF block from the stored page, then connects, checks the model and writes through
// ConnectAndSendAdf. A failed conversion skips the link but still passes through the cleanup,
// which enables the main window again.
bool ReaderSession::TransmitAdf(int combined) {
  if (!host_.ValidatePage()) return false;
  host_.EnableMainWindow(false);
  host_.StorePage();
  bool result = false;
  if (host_.BuildAdfImage(ui_, settings_, adfImage, adfLength)) {
    MTYPE_DATA identified{};
    result = ConnectAndSendAdf(true, &identified, &foundLine, combined);
    if (result) {
      connected = true;
      UpdateLaunchBaudFromSettings();
    }
    // Not tied to result: a send that failed after identification still updates currentModel,
    // unless the failing step cleared the name.
    if (identified.productName[0]) currentModel = identified;
  }
  if (link_.IsOpen()) link_.Close();
  host_.SetStatusText("");
  host_.EnableMainWindow(true);
  return result;
}

// The order matters: the page is validated and the preset file reloaded before StorePage, and the
// image is built only after the stored settings have passed CheckMinDigits. Unlike TransmitAdf it
// may ask the user first.
bool ReaderSession::TransmitParameters(int combined) {
  if (!host_.ValidatePage() || !host_.ReloadPresetFile()) return false;
  host_.StorePage();
  host_.CheckMinDigits();
  // The adapter questions belong to a parameter send on its own; in a combined send they are
  // skipped.
  if (combined == 0 && OnBluetooth()) {
    const auto& term = settings_.UoHeadTerm;
    // A header or terminator that is switched on but holds no characters needs the user's consent.
    // Refusing returns before the main window is disabled, so nothing has to be undone.
    if (settings_.UoSerial.hostInterface == kAdapterKeyboardProfile &&
        ((term.headerOn && term.headerCount <= 0) ||
         (term.terminatorOn && term.terminatorCount <= 0))) {
      if (ui_.Message(plat::MsgKind::Confirmation, LoadResString(ids::kAdapterSubstitution),
                      plat::MsgButtons::YesNo, ids::kAdapterSubstitution) != plat::MsgAnswer::Yes)
        return false;
    }
    if (host_.HasAdapterPage() && host_.AdapterSettingFlag() == 1)
      ui_.Message(plat::MsgKind::Information, LoadResString(ids::kAdapterUpdateHint),
                  plat::MsgButtons::Ok, ids::kAdapterUpdateHint);
  }
  host_.EnableMainWindow(false);
  host_.BuildParamImage(settings_, paramImage);
  MTYPE_DATA identified{};
  const bool result = ConnectReader(true, &identified, &foundLine, combined);
  if (result) {
    connected = true;
    UpdateLaunchBaudFromSettings();
    if (settings_.Head.attachedCradle == 0 && OnBluetooth())
      ui_.Message(plat::MsgKind::Information, LoadResString(ids::kBluetoothReconnectHint),
                  plat::MsgButtons::Ok, ids::kBluetoothReconnectHint);
    if (settings_.Head.viaCradle) ShowCradleReflectMenu();
  }
  if (identified.productName[0]) currentModel = identified;
  // Failing steps may have closed the link already, hence the check. On a kept Bluetooth port
  // Close only flushes; UpdateSetData decides afterwards whether to disconnect.
  if (link_.IsOpen()) link_.Close();
  host_.SetStatusText("");
  host_.EnableMainWindow(true);
  return result;
}

// With writing false the reader is only identified and put into ADF setting mode, and the link
// stays open for the caller. With writing true the whole transfer runs and the link is closed.
bool ReaderSession::ConnectAndSendAdf(bool writing, MTYPE_DATA* identified, PORT_CONFIG* found,
                                      int combined) {
  return writing ? ConnectAndWrite(true, identified, found, combined)
                 : ConnectAndEnterMode(true, identified, found, combined);
}

bool ReaderSession::ConnectReader(bool writing, MTYPE_DATA* identified, PORT_CONFIG* found,
                                  int combined) {
  return writing ? ConnectAndWrite(false, identified, found, combined)
                 : ConnectAndEnterMode(false, identified, found, combined);
}

void ReaderSession::ShowStep(int step, int combined, bool adf) {
  if (!ui_.wait) return;
  // A combined send counts as one run of six steps: step 2 shows as 2 of 6 for the script and 5 of
  // 6 for the parameters. A single send shows 2 of 3.
  const int total = combined == 1 ? 6 : 3;
  const int shown = (!adf && combined == 1) ? step + 3 : step;
  ui_.wait->SetProgress(shown, total);
  ui_.wait->ShowWindow(true);
}

void ReaderSession::HideWait() {
  if (ui_.wait) ui_.wait->ShowWindow(false);
}

// Common exit for a step that fails once the link is up. An errorId of 0 closes without a message.
void ReaderSession::FailAndDrop(int errorId) {
  if (errorId) ShowError(errorId);
  CloseReaderLink();
  HideWait();
  host_.SetStatusText("");
}

bool ReaderSession::ConnectAndIdentifyStep(bool adf, MTYPE_DATA* identified, PORT_CONFIG* found,
                                           int combined, bool reportErrors) {
  // Only the second half of a combined send pauses, because the script transfer has just closed
  // the link it is about to open again.
  if (!adf && combined == 1) PauseMs(400);
  ShowStep(1, combined, adf);
  host_.SetStatusText(kStatusConnect);
  std::span<uint8_t> scratch = adf ? std::span<uint8_t>(adfImage) : std::span<uint8_t>(paramImage);
  if (!ConnectToReader(scratch, identified, found, reportErrors, false)) {
    HideWait();
    host_.SetStatusText("");
    return false;
  }
  ShowStep(2, combined, adf);
  host_.SetStatusText(kStatusOnline);
  return true;
}

bool ReaderSession::ConnectAndEnterMode(bool adf, MTYPE_DATA* identified, PORT_CONFIG* found,
                                        int combined) {
  // Connection errors are not reported here, unlike in ConnectAndWrite, and no model check
  // follows: the caller gets whatever reader answered.
  if (!ConnectAndIdentifyStep(adf, identified, found, combined, false)) return false;
  if (!(adf ? SendSetAdfCommand() : SendSetCommand())) {
    FailAndDrop(ids::kConnectFailedBluetooth);
    return false;
  }
  return true;
}

// The launch record's row against the identified reader: true to go on.
bool ReaderSession::ModelCheck(MTYPE_DATA* identified, bool* versionDiffers) {
  *versionDiffers = false;
  // The launch record holds the model being edited. An exact match or a mere version difference
  // lets the write go on; from the model list onward each path returns false.
  const MTYPE_DATA& row = launch_.model;
  if (ExactMatch(*identified, row)) {
    *identified = row;
    return true;
  }
  if (SameModel(*identified, row)) {
    *versionDiffers = true;
    // Dropped for now; the Transmit method sets it again once the write has succeeded.
    connected = false;
    MTYPE_DATA kept = row;
    // The row supplies the names, but the version stays the reader's own, because ConnectAndWrite
    // compares it with the launch record's after the commit.
    std::memcpy(kept.paramVersion, identified->paramVersion, sizeof kept.paramVersion);
    *identified = kept;
    return true;
  }
  // The reader is another model, so nothing will be written. The list only decides which message
  // fits: a known model that is not the edited one, or an unknown model.
  std::vector<MTYPE_DATA> rows;
  if (!host_.ReadModelList(rows)) {
    ShowError(ids::kModelListMissing);
    CloseReaderLink();
    HideWait();
    host_.SetStatusText("");
    return false;
  }
  bool listed = false;
  for (const MTYPE_DATA& r : rows) {
    // An exact hit passes the list row back, and the Transmit method then stores it as
    // currentModel although the send fails.
    if (ExactMatch(*identified, r)) {
      *identified = r;
      listed = true;
      break;
    }
  }
  if (!listed) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      if (SameModel(*identified, *it)) {
        // Names of a reader that is not the edited model are not shown as current.
        ClearIdentity(currentModel);
        // The Transmit method copies any identity that has a product name into currentModel, so
        // this one has to be cleared as well.
        ClearIdentity(*identified);
        listed = true;
        break;
      }
    }
  }
  connected = false;
  FailAndDrop(listed ? ids::kScannerNotCorrectlySet : ids::kModelNotSupported);
  return false;
}

// Runs connect, model check, setting command, block transfer and commit in that order, so no
// setting is sent to a reader that failed the check. It closes the link itself on success and on
// failure.
bool ReaderSession::ConnectAndWrite(bool adf, MTYPE_DATA* identified, PORT_CONFIG* found,
                                    int combined) {
  if (!ConnectAndIdentifyStep(adf, identified, found, combined, true)) return false;
  bool versionDiffers = false;
  if (!ModelCheck(identified, &versionDiffers)) return false;
  if (!(adf ? SendSetAdfCommand() : SendSetCommand())) {
    FailAndDrop(ConnectFailedId());
    return false;
  }
  ShowStep(3, combined, adf);
  const std::span<const uint8_t> image =
      adf ? std::span<const uint8_t>(adfImage) : std::span<const uint8_t>(paramImage);
  // The script's length comes from BuildAdfImage and varies with the settings; the parameter
  // length is held by the session.
  const int length = adf ? adfLength : paramTransferLength;
  if (!WriteImageBlocks(adf, image, length)) {
    ShowTransmitError();
    CloseReaderLink();
    HideWait();
    return false;
  }
  // Blocks that went through do not count as success: the reader's answer to the write decides.
  // The link is closed before any message is shown, so an open dialog does not hold the port.
  const bool committed = WaitSettingsWriteReply(settings_.Head.scannerCommMode);
  if (link_.IsOpen()) link_.Close();
  HideWait();
  if (!committed) {
    ShowError(ids::kUpdateNotExecuted);
    return false;
  }
  // A reader older than the edited model may not take every setting.
  if (versionDiffers && ParamVersionOf(launch::Text(launch_.model.paramVersion)) >
                            ParamVersionOf(launch::Text(identified->paramVersion))) {
    ui_.Message(plat::MsgKind::Warning, LoadResString(ids::kSettingsMayNotUpdate),
                plat::MsgButtons::Ok, ids::kSettingsMayNotUpdate);
    // The reader has committed the blocks by now, yet the send counts as failed: connected stays
    // false, and a combined send does not go on to the parameters.
    ClearIdentity(*identified);
    return false;
  }
  // The script half of a combined send stays silent, leaving one completion message after the
  // parameters.
  if (!adf || combined != 1)
    ui_.Message(plat::MsgKind::Information, LoadResString(ids::kUpdateCompleted),
                plat::MsgButtons::Ok, ids::kUpdateCompleted);
  return true;
}

namespace {
// The PIN as the image carries it: up to eight characters from byte 469.
std::string BluetoothPinOf(std::span<const uint8_t> image) {
  constexpr size_t kPinAt = 469, kPinBytes = 8;
  std::string pin;
  // Stops at the first zero byte or at the end of the image: with 472 bytes only places 469 to 471
  // are read.
  for (size_t i = kPinAt; i < kPinAt + kPinBytes && i < image.size() && image[i] != 0; ++i)
    pin += static_cast<char>(image[i]);
  return pin;
}
}  // namespace

bool ReaderSession::WriteImageBlocks(bool adf, std::span<const uint8_t> image, int length) {
  // Never past the image, whatever length the caller set.
  length = std::min<int>(length, static_cast<int>(image.size()));
  host_.SetProgress(length, 0);
  ScopedFlag oneWrite(OneWriteFlag);
  // The parameter blocks carry the Bluetooth PIN: keep it out of Comm.log.
  if (!adf) link_.SetLogSecrets({BluetoothPinOf(image)});
  bool ok = true;
  // Offsets advance in 16-byte steps, so a length of 40 writes at 0, 16 and 32. The first refused
  // block ends the loop, and progress and status text are reset either way.
  for (int offset = 0; offset < length; offset += 16) {
    host_.SetProgress(length, offset);
    if (!(adf ? SendBlockWrite(offset, image) : SendParamBlockWrite(offset, image))) {
      ok = false;
      break;
    }
  }
  host_.SetProgress(length, 0);
  host_.SetStatusText("");
  return ok;
}

// Finds out which reader is attached and, when it is not the launch model, switches the session to
// it. A true result can also mean that the window is ending for another family.
bool ReaderSession::IdentifyConnectedReader() {
  MTYPE_DATA identified{};
  // Leaves no trace of a half-identified reader: not connected, identity cleared, link closed.
  auto fail = [&] {
    connected = false;
    ClearIdentity(identified);
    if (link_.IsOpen()) link_.Close();
    return false;
  };
  if (!ConnectToReader(paramImage, &identified, &foundLine, false, false)) return fail();
  if (!SendSetnCommand()) {
    ShowError(ids::kConnectFailedBluetooth);
    CloseReaderLink();
    return fail();
  }
  std::vector<MTYPE_DATA> rows;
  if (!host_.ReadModelList(rows)) {
    ShowError(ids::kModelListMissing);
    host_.CloseMainWindow();
    return false;
  }
  // Recorded before the model lookup, so the baud rate that worked is kept even when the model
  // turns out to be unknown.
  launch::SetText(launch_.baud, foundLine.baud);
  const int index = LookupModel<MTYPE_DATA, MTYPE_DATA>(identified, rows);
  if (index < 0) {
    ShowError(ids::kModelNotSupported);
    return fail();
  }
  MTYPE_DATA row = rows[index];
  // This copy carries the reader's real version and becomes currentModel; rows[index] keeps the
  // list's version and goes into the launch record further down.
  std::memcpy(row.paramVersion, identified.paramVersion, sizeof row.paramVersion);
  COMM_DATA line;
  bool detected = false;
  // Has to run while the link is still open; the result is used only after the new model has been
  // applied.
  if (host_.ReadScannerCommMode(rows[index]) == 1)
    detected = DetectReaderLineSettings(foundLine.baud, &line);
  currentModel = row;
  if (link_.IsOpen()) link_.Close();

  if (launch::Text(row.modelName) == launch::Text(launch_.model.modelName)) {
    connected = true;
    return true;
  }
  // A tool only wants to know whether the edited model is attached, so a mismatch is reported and
  // the launch record stays untouched.
  if (identifyForTool) {
    connected = true;
    ShowError(ids::kScannerNotCorrectlySet);
    return false;
  }
  // The launch record is switched before the family test, so it already names the new model when
  // the window ends with kResultOtherFamily.
  launch_.model = rows[index];
  launch::SetText(launch_.modelName, launch::Text(rows[index].modelName));
  connected = true;
  link_.Disconnect();
  if (!RunsInThisLibrary(family_, launch::Text(row.family))) {
    host_.EndMainWindow(kResultOtherFamily);
    return true;
  }
  if (!host_.ApplyModel()) {
    host_.CloseMainWindow();
    return false;
  }
  if (detected && !OnBluetooth()) {
    const auto& s = settings_.Serial;
    // 0xFF stands for no detected rate. The page's list starts later for models without the lowest
    // rates, so the index moves down by the missing entries: index 5 becomes 2 when 4800 is not
    // offered, 3 when only 2400 and below are missing.
    int baud = line.baudIndex == 0xFF ? -1 : line.baudIndex;
    if (baud >= 0 && s.availBps) {
      if (s.avail4800bps != 1)
        baud -= 3;
      else if (s.avail2400bps != 1)
        baud -= 2;
      else if (s.avail1200bps != 1)
        baud -= 1;
    }
    if (baud < 0) baud = -1;  // an index below the list leaves it unchanged
    // A setting the model does not offer is passed as -1, whatever was detected.
    host_.SetSerialPageIndexes(s.availBps ? baud : -1, s.availDatabit ? line.dataBitsIndex : -1,
                               s.availParity ? line.parityIndex : -1);
  }
  return true;
}

bool ReaderSession::IdentifyConnectedReaderForTool() {
  // The flag holds for this call only, so a later plain identification switches models again.
  ScopedFlag forTool(identifyForTool);
  return IdentifyConnectedReader();
}

void ReaderSession::ShowCradleReflectMenu() { host_.ShowCradleReflectMenu(); }

}  // namespace tarnel
