/*
 * Finds out which reader is on the link, matches it to a row of the model list and tells the
 * caller what to do next. The three entry points all go through IdentifyReaderRow, which reads the
 * list, connects, looks up the row, may probe the line and closes the link. They differ in what
 * they then do with the shared launch record and reader state, and in when they ask for a model
 * change. A reader of another family leads to a hand-over instead of applying the model.
 */
#include "settings/link/commands/reader_identification.h"

#include <cstring>

#include "launch_data/family_letter.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/commands/identity_record.h"
#include "settings/link/protocol/model_match.h"

namespace tarnel {

namespace {
constexpr const char* kStatusConnect = "CONNECT";
constexpr const char* kStatusOnline = "ONLINE";
}  // namespace

ReaderIdentification::ReaderIdentification(ReaderSession& session, START_DATA& launch,
                                           ReaderState& state, ICommandUi& ui, ModelSource models,
                                           char ownFamily)
    : session_(session),
      launch_(launch),
      state_(state),
      ui_(ui),
      models_(std::move(models)),
      ownFamily_(ownFamily) {}

bool ReaderIdentification::HandsOver(const MTYPE_DATA& row) const {
  return launch::FamilyLetterOf(row) != ownFamily_;
}

// Each exit goes through `end`, which takes down the wait window and the status text and shows a
// message only when the status carries a text id. On success the link is left open for the caller,
// which may still probe the line.
Status ReaderIdentification::ConnectReader(MTYPE_DATA* identified) {
  auto end = [&](Status status) {
    ui_.ShowWait(false);
    ui_.SetStatusText("");
    if (status.textId) ui_.Message(plat::MsgKind::Error, status.textId);
    return status;
  };
  ui_.SetWaitStep(1, 3);
  ui_.ShowWait(true);
  ui_.SetStatusText(kStatusConnect);
  std::vector<uint8_t> scratch(session_.Timings().imageBytes);
  ReaderIdentity identity;
  if (Status status = session_.ConnectToReader(scratch, &identity, &state_.foundLine, false, false);
      !status)
    return end(status);
  // `identified` may be null when the caller needs only the connection and the line found.
  if (identified) *identified = RecordOf(identity);
  ui_.SetWaitStep(2, 3);
  ui_.SetStatusText(kStatusOnline);
  // The link is closed here because IdentifyReaderRow returns a failed connect as it is, without
  // closing anything.
  if (!session_.SendSetnCommand()) {
    session_.CloseReaderLink();
    return end(Status::Failed(StatusCode::Refused, ids::kConnectFailedBluetooth));
  }
  ui_.SetWaitStep(3, 3);
  return end(Status::Done());
}

Status ReaderIdentification::IdentifyReaderRow(IdentifiedReader* out) {
  std::vector<MTYPE_DATA> rows;
  // The list is read before the reader is contacted, so a missing list ends the call with the link
  // untouched.
  if (const int fault = models_.ReadList(rows)) {
    ui_.Message(plat::MsgKind::Error, fault);
    return Status::Failed(StatusCode::ListMissing, fault);
  }
  MTYPE_DATA reader{};
  if (Status connected = ConnectReader(&reader); !connected) return connected;
  // This happens before the lookup, so the launch record keeps the new baud even when the model
  // turns out to be unknown.
  launch::SetText(launch_.baud, state_.foundLine.baud);
  const int index = LookupModel<MTYPE_DATA, MTYPE_DATA>(reader, rows);
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    if (session_.Link().IsOpen()) session_.Link().Close();
    ui_.Message(plat::MsgKind::Error, ids::kModelNotSupported);
    return Status::Failed(StatusCode::ModelUnknown, ids::kModelNotSupported);
  }
  // The row holds the list's values, while the three texts below come from the reader itself; the
  // two versions can differ.
  out->row = rows[index];
  out->version = launch::Str(reader.paramVersion);
  out->identCode2 = launch::Str(reader.identCode2);
  out->serial = launch::Str(reader.reserved);
  out->lineFound = false;
  // The probe needs the link still open, so it comes before the close. Its failure only leaves
  // lineFound false; the identification still succeeds.
  if (models_.commMode && models_.commMode(out->row) == 1)
    out->lineFound = bool(session_.DetectReaderLineSettings(state_.foundLine.baud, &out->line));
  if (session_.Link().IsOpen()) session_.Link().Close();
  return Status::Done();
}

// The launch record gets the list's row unchanged, while the connected reader's record gets the
// reader's own version in its place.
void ReaderIdentification::TakeReader(const IdentifiedReader& reader) {
  launch_.model = reader.row;
  launch::SetText(launch_.modelName, launch::Text(reader.row.modelName));
  state_.connectedReader = reader.row;
  launch::SetText(state_.connectedReader.paramVersion, reader.version);
  state_.connected = true;
}

// Success names a next step even for the model already set, unlike Reconnect. Failure leaves
// `connected` and the connected reader's record as they were.
IdentifyOutcome ReaderIdentification::StartOnline() {
  IdentifyOutcome outcome;
  outcome.status = IdentifyReaderRow(&outcome.reader);
  if (!outcome.status) return outcome;
  TakeReader(outcome.reader);
  const MTYPE_DATA& row = outcome.reader.row;
  outcome.next = HandsOver(row) ? NextStep::HandOver : NextStep::ApplyModel;
  return outcome;
}

IdentifyOutcome ReaderIdentification::Reconnect() {
  IdentifyOutcome outcome;
  // Copied now because TakeReader overwrites the launch model, and the comparison below needs the
  // old name.
  const std::string before = launch::Str(launch_.model.modelName);
  outcome.status = IdentifyReaderRow(&outcome.reader);
  if (!outcome.status) {
    state_.connected = false;
    ClearIdentity(state_.connectedReader);
    if (outcome.status.code == StatusCode::ListMissing) outcome.next = NextStep::CloseWindow;
    return outcome;
  }
  TakeReader(outcome.reader);
  const MTYPE_DATA& row = outcome.reader.row;
  // The same model as before leaves the next step at None, so the window keeps its settings.
  if (launch::Text(row.modelName) != before)
    outcome.next = HandsOver(row) ? NextStep::HandOver : NextStep::ApplyModel;
  return outcome;
}

IdentifyOutcome ReaderIdentification::IdentifyConnectedReader(bool forTool) {
  IdentifyOutcome outcome;
  outcome.status = IdentifyReaderRow(&outcome.reader);
  if (!outcome.status) {
    state_.connected = false;
    ClearIdentity(state_.connectedReader);
    if (outcome.status.code == StatusCode::ListMissing) outcome.next = NextStep::CloseWindow;
    return outcome;
  }
  // TakeReader is not used here: the launch model must stay unchanged if a tool finds a different
  // reader. The reader state is updated first, so it names the reader really present even when the
  // mismatch below is reported.
  MTYPE_DATA row = outcome.reader.row;
  launch::SetText(row.paramVersion, outcome.reader.version);
  state_.connectedReader = row;
  state_.connected = true;
  if (launch::Text(row.modelName) == launch::Text(launch_.model.modelName)) return outcome;
  if (forTool) {
    ui_.Message(plat::MsgKind::Error, ids::kScannerNotCorrectlySet);
    outcome.status = Status::Failed(StatusCode::ModelMismatch, ids::kScannerNotCorrectlySet);
    return outcome;
  }
  launch_.model = outcome.reader.row;
  launch::SetText(launch_.modelName, launch::Text(row.modelName));
  session_.Link().Disconnect();
  outcome.next = HandsOver(row) ? NextStep::HandOver : NextStep::ApplyModel;
  return outcome;
}

}  // namespace tarnel
