/*
 * Sends parameters and ADF data to the reader and loads its settings back. A send opens the link
 * once and runs ConnectAndWrite for each part, which takes a shared WriteRun through a fixed table
 * of steps and stops at the first failure. Each part connects anew, since the commit closes the
 * link. AfterSend then records what was learnt about the reader, and ReleaseLink ends the command.
 * LoadSetData is a separate path that checks model and version before it converts the block it
 * read.
 */
#include "settings/link/commands/settings_transfer.h"

#include <algorithm>
#include <cstring>

#include "settings/core/checks/adapter_support.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/reader_block_read.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/commands/identity_record.h"
#include "settings/link/protocol/model_match.h"

namespace tarnel {

namespace {

constexpr const char* kStatusConnect = "CONNECT";
constexpr const char* kStatusOnline = "ONLINE";

}  // namespace

// The state one pass hands from step to step. `image` is only a view, so its bytes must outlive
// the run, and `identified` must not be null, because the model check dereferences it. The model
// check sets `versionDiffers`, and ConnectAndWrite reads it after the last step.
struct SettingsTransfer::WriteRun {
  bool adf = false;
  // 1 marks one half of a combined send of ADF and parameters; 0 marks a send on its own.
  int combined = 0;
  std::span<const uint8_t> image;
  int length = 0;
  MTYPE_DATA* identified = nullptr;
  bool versionDiffers = false;
};

// Connect-and-write, in order; the wait window counts three steps a half.
const SettingsTransfer::WriteStep SettingsTransfer::kWriteSteps[] = {
    {1, &SettingsTransfer::ConnectStep},   {2, &SettingsTransfer::ModelCheckStep},
    {0, &SettingsTransfer::EnterModeStep}, {3, &SettingsTransfer::WriteBlocksStep},
    {0, &SettingsTransfer::CommitStep},
};

SettingsTransfer::SettingsTransfer(ReaderSession& session, const SETTINGS& settings,
                                   START_DATA& launch, ReaderState& state, ICommandUi& ui,
                                   ModelSource models)
    : session_(session),
      settings_(settings),
      launch_(launch),
      state_(state),
      ui_(ui),
      models_(std::move(models)) {}

// Asks which parts to send only when the ADF mode is script; in other modes just the parameters go
// out. Once the link has been opened, ReleaseLink runs whatever the result.
Status SettingsTransfer::UpdateSetData(const SendRequest& request) {
  if (Status opened = session_.OpenLinkForCommand(); !opened) {
    ui_.Message(plat::MsgKind::Error, opened.textId);
    return opened;
  }
  // Stays Cancelled when the question gets no answer or neither part is chosen.
  Status result = Status::Failed(StatusCode::Cancelled);
  if (settings_.Adf.mode != kAdfModeScript) {
    result = TransmitParameters(0, request);
  } else if (const auto choice = ui_.AskSendChoice(session_.LinkKind())) {
    if (choice->parameter && choice->adf) {
      // ADF goes first, and the parameters follow only if it succeeded, so a failure here leaves
      // them unsent.
      result = TransmitAdf(1);
      if (result) result = TransmitParameters(1, request);
    } else if (choice->adf) {
      result = TransmitAdf(0);
    } else if (choice->parameter) {
      result = TransmitParameters(0, request);
    }
  }
  ReleaseLink(Sent(request));
  return result;
}

Status SettingsTransfer::UpdateAdf() {
  if (Status opened = session_.OpenLinkForCommand(); !opened) {
    ui_.Message(plat::MsgKind::Error, opened.textId);
    return opened;
  }
  const Status result = TransmitAdf(0);
  ReleaseLink(settings_);
  return result;
}

// The settings given in the request, if there are any, take the place of the edited ones for the
// adapter check and the choice of how to release the link.
const SETTINGS& SettingsTransfer::Sent(const SendRequest& request) const {
  return request.written ? *request.written : settings_;
}

// The link is kept only while the settings sent ask the reader to keep it.
void SettingsTransfer::ReleaseLink(const SETTINGS& sent) {
  if (sent.Bluetooth.settingsChange == 1)
    session_.Link().DisconnectIfAutoClose();
  else
    session_.Link().Disconnect();
  session_.ClearLogMasks();
}

Status SettingsTransfer::TransmitParameters(int combined, const SendRequest& request) {
  // Both prompts belong to a parameter send on its own over Bluetooth; a combined send skips them.
  // A "no" returns before any connection and leaves the link to ReleaseLink in the caller.
  if (combined == 0 && session_.OnBluetooth()) {
    if (AdapterSubstitutionEmpty(Sent(request)) &&
        ui_.Message(plat::MsgKind::Confirmation, ids::kAdapterSubstitution, {},
                    plat::MsgButtons::YesNo) != plat::MsgAnswer::Yes)
      return Status::Failed(StatusCode::Cancelled);
    if (request.adapterHint) ui_.Message(plat::MsgKind::Information, ids::kAdapterUpdateHint);
  }
  MTYPE_DATA identified{};
  const Status result = ConnectAndWrite(false, combined, request.paramImage, request.paramLength,
                                        &identified, request.announceCompletion);
  if (result) {
    UpdateLaunchBaudFromSettings();
    if (settings_.Head.attachedCradle == 0 && session_.OnBluetooth())
      ui_.Message(plat::MsgKind::Information, ids::kBluetoothReconnectHint);
    if (settings_.Head.viaCradle) ui_.ShowCradleReflectMenu();
  }
  AfterSend(identified, result);
  return result;
}

// Converts before contacting the reader, so settings that cannot be converted end the call with
// nothing written.
Status SettingsTransfer::TransmitAdf(int combined) {
  ADF_IMAGE block{};
  size_t length = 0;
  if (!SettingsToAdfImage(ui_.Services(), settings_, block, &length)) {
    EndTransfer();
    return Status::Failed(StatusCode::NotConverted);
  }
  adfImage_.assign(block.begin(), block.end());
  // The length is capped at the block's size so that the write cannot run past the copied image.
  const int adfLength = static_cast<int>(std::min(length, block.size()));
  MTYPE_DATA identified{};
  const Status result = ConnectAndWrite(true, combined, adfImage_, adfLength, &identified);
  if (result) UpdateLaunchBaudFromSettings();
  AfterSend(identified, result);
  return result;
}

// The reader is named when it is the edited model; the names of one that may
// not be taken as it are cleared.
void SettingsTransfer::AfterSend(const MTYPE_DATA& identified, const Status& result) {
  if (result) state_.connected = true;
  // Three cases: a product name means the record is usable and is kept; an identification code
  // alone means a reader answered but its names were cleared, so the old names go too; neither
  // means no reader was identified, and the earlier record stays.
  if (identified.productName[0])
    state_.connectedReader = identified;
  else if (identified.identCode1[0])
    ClearIdentity(state_.connectedReader);
  EndTransfer();
}

void SettingsTransfer::EndTransfer() {
  if (session_.Link().IsOpen()) session_.Link().Close();
  ui_.SetStatusText("");
}

// The same baud index is looked up in a different table on Bluetooth. An empty result leaves the
// launch baud as it was.
void SettingsTransfer::UpdateLaunchBaudFromSettings() {
  const int index = settings_.Serial.baudIndex;
  const std::string baud =
      session_.OnBluetooth() ? TextAt(kBaudRates9, index) : TextAt(kBaudRates8, index);
  if (!baud.empty()) launch::SetText(launch_.baud, baud);
}

// In a combined send the ADF part shows steps 1 to 3 of 6 and the parameters 4 to 6: parameter
// step 2 appears as 5 of 6. A send on its own counts to 3.
void SettingsTransfer::ShowStep(const WriteRun& run, int step) {
  const int total = run.combined == 1 ? 6 : 3;
  ui_.SetWaitStep(!run.adf && run.combined == 1 ? step + 3 : step, total);
  ui_.ShowWait(true);
}

// The steps look after the link when they fail; this method takes down the wait window and shows
// the message. Callers therefore show no error of their own for a returned failure.
Status SettingsTransfer::ConnectAndWrite(bool adf, int combined, std::span<const uint8_t> image,
                                         int length, MTYPE_DATA* identified,
                                         bool announceCompletion) {
  // The second half of a combined send gives the reader time after its commit.
  if (!adf && combined == 1) session_.PauseMs(400);
  WriteRun run{adf, combined, image, length, identified};
  for (const WriteStep& step : kWriteSteps) {
    // A step with number 0 leaves the wait window at the count already shown.
    if (step.waitStep) ShowStep(run, step.waitStep);
    if (Status status = (this->*step.run)(run); !status) {
      ui_.ShowWait(false);
      ui_.SetStatusText("");
      if (status.textId) ui_.Message(plat::MsgKind::Error, status.textId);
      return status;
    }
  }
  ui_.ShowWait(false);
  // A reader older than the edited model may not take every setting.
  if (run.versionDiffers && ParamVersionOf(launch::Text(launch_.model.paramVersion)) >
                                ParamVersionOf(launch::Text(identified->paramVersion))) {
    // The blocks are already written and committed at this point. The failed status still matters:
    // after the ADF half it keeps the parameter half from being sent, and AfterSend finds the
    // names cleared.
    ui_.Message(plat::MsgKind::Warning, ids::kSettingsMayNotUpdate);
    ClearIdentity(*identified);
    return Status::Failed(StatusCode::ModelMismatch, ids::kSettingsMayNotUpdate);
  }
  // The ADF half of a combined send stays quiet, since the parameters still have to follow.
  if (announceCompletion && (!adf || combined != 1))
    ui_.Message(plat::MsgKind::Information, ids::kUpdateCompleted);
  return Status::Done();
}

// On success the reader's identity goes into the run for the model check, and the line found goes
// into the shared state. On failure `identified` stays empty, which AfterSend reads as no reader
// known.
Status SettingsTransfer::ConnectStep(WriteRun& run) {
  ui_.SetStatusText(kStatusConnect);
  std::vector<uint8_t> scratch(session_.Timings().imageBytes);
  ReaderIdentity identity;
  Status status = session_.ConnectToReader(scratch, &identity, &state_.foundLine, true, false);
  if (status && run.identified) *run.identified = RecordOf(identity);
  if (status) ui_.SetStatusText(kStatusOnline);
  return status;
}

// The launch record's row against the identified reader.
Status SettingsTransfer::ModelCheckStep(WriteRun& run) {
  MTYPE_DATA& identified = *run.identified;
  const MTYPE_DATA& row = launch_.model;
  // The launch record's row replaces the reader's record, so AfterSend can store it under the
  // model's names.
  if (ExactMatch(identified, row)) {
    identified = row;
    return Status::Done();
  }
  // Same model, other version: the write goes on. The record takes the row's names but keeps the
  // reader's own version, which ConnectAndWrite compares with the model's after the commit.
  // `connected` turns true again only if the whole send succeeds.
  if (SameModel(identified, row)) {
    run.versionDiffers = true;
    state_.connected = false;
    MTYPE_DATA kept = row;
    std::memcpy(kept.paramVersion, identified.paramVersion, sizeof kept.paramVersion);
    identified = kept;
    return Status::Done();
  }
  // From here on the send has failed; the list only decides which error is reported, so the link
  // is closed first.
  session_.CloseReaderLink();
  std::vector<MTYPE_DATA> rows;
  if (const int fault = models_.ReadList(rows))
    return Status::Failed(StatusCode::ListMissing, fault);
  bool listed = false;
  // An exact row gives the record its names, which lets AfterSend name the reader that is present
  // although the send failed.
  for (const MTYPE_DATA& r : rows) {
    if (ExactMatch(identified, r)) {
      identified = r;
      listed = true;
      break;
    }
  }
  // Without an exact row, one row of the same model is enough to report a wrongly set scanner
  // instead of an unsupported model.
  if (!listed) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      if (SameModel(identified, *it)) {
        // Names of a reader that is not the edited model are not shown as current.
        ClearIdentity(state_.connectedReader);
        ClearIdentity(identified);
        listed = true;
        break;
      }
    }
  }
  state_.connected = false;
  return listed ? Status::Failed(StatusCode::ModelMismatch, ids::kScannerNotCorrectlySet)
                : Status::Failed(StatusCode::ModelUnknown, ids::kModelNotSupported);
}

Status SettingsTransfer::EnterModeStep(WriteRun& run) {
  if (run.adf ? session_.SendSetAdfCommand() : session_.SendSetCommand()) return Status::Done();
  // A reader whose ACK came too late is in setting mode all the same.
  session_.LeaveSettingMode();
  session_.CloseReaderLink();
  return Status::Failed(StatusCode::Refused, session_.ConnectFailedId());
}

// The callback receives position before range, while SetProgress takes the range first, so the
// lambda swaps them. The bar returns to zero after success and failure alike. A failed write
// leaves setting mode before the link closes, as the request to do so still needs the link.
Status SettingsTransfer::WriteBlocksStep(WriteRun& run) {
  ui_.SetProgress(run.length, 0);
  const Status status =
      session_.WriteImageBlocks(run.adf, run.image, run.length,
                                [&](int position, int range) { ui_.SetProgress(range, position); });
  ui_.SetProgress(run.length, 0);
  if (!status) {
    session_.LeaveSettingMode();
    session_.CloseReaderLink();
  }
  return status;
}

// The link is closed on both outcomes, but only after an unconfirmed commit has been followed by
// leaving setting mode.
Status SettingsTransfer::CommitStep(WriteRun&) {
  const Status committed = session_.WaitSettingsWriteReply(settings_.Head.scannerCommMode);
  // A commit that was not confirmed may have left the reader in setting mode.
  if (!committed) session_.LeaveSettingMode();
  if (session_.Link().IsOpen()) session_.Link().Close();
  if (committed) return committed;
  // A failed commit can still carry the code Ok, which would read as success, so it becomes
  // NotCommitted; other codes are kept. The text is the same for both.
  return Status::Failed(
      committed.code == StatusCode::Ok ? StatusCode::NotCommitted : committed.code,
      ids::kUpdateNotExecuted);
}

// Reads the reader's block into `image` and converts it into `loaded` only after the SETN command,
// the line probe and the model and version checks have passed. Until then `loaded` is untouched.
// Exits after a successful open release the link by its auto-close setting and clear the log
// masks.
Status SettingsTransfer::LoadSetData(std::vector<uint8_t>& image, SETTINGS& loaded,
                                     const ParamImageEnv& env, const FamilyProfile& family,
                                     bool readFailureLast) {
  // Shows the texts in order and returns the last one as the status text, so the order in each
  // list matters. `drop` also closes the reader link before the messages appear.
  auto fail = [&](Status status, std::initializer_list<int> texts, bool drop) {
    if (drop) session_.CloseReaderLink();
    for (int id : texts) ui_.Message(plat::MsgKind::Error, id);
    session_.Link().DisconnectIfAutoClose();
    session_.ClearLogMasks();
    return Status::Failed(status.code, texts.size() ? *(texts.end() - 1) : 0);
  };
  if (Status opened = session_.OpenLinkForCommand(); !opened) {
    ui_.Message(plat::MsgKind::Error, opened.textId);
    return opened;
  }
  ui_.SetWaitStep(1, 3);
  ui_.ShowWait(true);
  // Hides the wait window on each return below, after `fail` has shown its messages.
  struct HideWait {
    ICommandUi& ui;
    ~HideWait() { ui.ShowWait(false); }
  } hideWait{ui_};
  ReaderIdentity identity;
  if (Status read = session_.ConnectToReader(image, &identity, &state_.foundLine, false, true);
      !read)
    return fail(read, {read.textId, ids::kParameterReadFailed}, false);
  const MTYPE_DATA reader = RecordOf(identity);
  ui_.SetWaitStep(2, 3);
  if (!session_.SendSetnCommand())
    return fail(Status::Failed(StatusCode::Refused), {ids::kConnectFailedBluetooth}, true);
  COMM_DATA probed;
  if (Status detected = session_.DetectReaderLineSettings(state_.foundLine.baud, &probed);
      !detected)
    return fail(detected, {ids::kConnectFailedBluetooth}, true);
  ui_.SetWaitStep(3, 3);

  const std::string_view readerVersion = launch::Text(reader.paramVersion);
  const std::string_view modelVersion = launch::Text(launch_.model.paramVersion);
  const auto prefix = ModelPrefixOf(readerVersion);
  const Status mismatch = Status::Failed(StatusCode::ModelMismatch);
  // The model's version text must begin with the reader's prefix. This comes before the version
  // comparison, so the version message appears only for a reader with the matching prefix.
  if (!prefix || modelVersion.substr(0, prefix->size()) != *prefix)
    return fail(mismatch, {ids::kModelNotCorresponding, ids::kParameterReadFailed}, true);
  if (ParamVersionOf(readerVersion) != ParamVersionOf(modelVersion))
    return fail(mismatch, {ids::kVersionNotCorresponding, ids::kParameterReadFailed}, true);

  // With `readFailureLast` a second message follows, and its id becomes the returned text in place
  // of the conversion error's.
  if (!ReaderBlockToSettings(image, loaded, env, family))
    return readFailureLast ? fail(Status::Failed(StatusCode::NotConverted),
                                  {ids::kParameterConvertFailed, ids::kParameterReadFailed}, false)
                           : fail(Status::Failed(StatusCode::NotConverted),
                                  {ids::kParameterConvertFailed}, false);
  session_.Link().DisconnectIfAutoClose();
  session_.ClearLogMasks();
  return Status::Done();
}

}  // namespace tarnel
