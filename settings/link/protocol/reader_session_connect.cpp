// Line synchronisation, identification, the "PARA" read, setting mode,
// block writes and the commit.
#include <algorithm>
#include <cstring>

#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/block_text.h"
#include "settings/link/protocol/para_reply.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {

// Takes a reader from a closed port to a known line, an identity and its parameters, then writes
// settings blocks and commits them. SyncLine does the searching for both link kinds: it configures
// a line, sends a probe and keeps the first line answered with ACK. A write needs its steps in
// order: a setting-mode command, the blocks, then WaitSettingsWriteReply; LeaveSettingMode is for
// a write that failed on the way. Failures travel upward as Status, and ConnectToReader keeps the
// code but puts its own message text on it.
const uint8_t kAckOrNak[] = {kACK, kNAK};
// Used by the line search: a NAK does not count as proof that the line is right.
const uint8_t kAckOnly[] = {kACK};
constexpr uint8_t kWakeProbe[] = {kSYN, kSYN, kSYN};
constexpr uint8_t kDetectProbe[] = {kSYN, kETB, kSYN};

struct LinkTexts {
  int rs232c, usb, bluetooth;
};
constexpr LinkTexts kConnectFailedTexts{ids::kConnectFailedRs232c, ids::kConnectFailedUsb,
                                        ids::kConnectFailedBluetooth};
constexpr LinkTexts kTransmitErrorTexts{ids::kTransmitErrorRs232c, ids::kTransmitErrorUsb,
                                        ids::kTransmitErrorBluetooth};

// RS-232C shares the default branch, so a link kind outside the list gets its texts as well.
int ByLink(const LinkTexts& texts, int linkKind) {
  switch (linkKind) {
    case kLinkUsb:
      return texts.usb;
    case kLinkBluetooth:
      return texts.bluetooth;
    default:
      return texts.rs232c;
  }
}

// Leaves the port field alone, and accepts null from callers that only want to know whether a line
// was found.
void StoreLine(const LineSetting& line, PORT_CONFIG* found) {
  if (!found) return;
  found->baud = line.baud;
  found->dataBits = line.dataBits;
  found->stopBits = line.stopBits;
  found->parity = line.parity;
}

}  // namespace

int ReaderSession::ConnectFailedId() const { return ByLink(kConnectFailedTexts, LinkKind()); }
int ReaderSession::TransmitErrorId() const { return ByLink(kTransmitErrorTexts, LinkKind()); }
bool ReaderSession::ReaderGone() const {
  // HID mode is ruled out first, so a missing HID scanner keeps its own message even if it was
  // opened before.
  return !link_.HidMode() && link_.OpenedBefore(LaunchPort());
}

int ReaderSession::OpenErrorId() const {
  if (link_.HidMode()) return ids::kScannerNotFound;
  return ReaderGone() ? ConnectFailedId() : ids::kInvalidPort;
}

int ReaderSession::AckWaitMs() const {
  return OnBluetooth() ? rules_.timings.ackWaitBluetoothMs : rules_.timings.ackWaitMs;
}

std::string ReaderSession::LaunchPort() const { return port_().port; }

LineSetting ReaderSession::BluetoothLine() const {
  // Read once, so that all four values come from the same choice even if the source changes
  // meanwhile.
  const PortChoice choice = port_();
  return {TextAt(kBaudRates9, choice.btBaudIndex), TextAt(kLineDataBits, choice.btDataBitsIndex),
          TextAt(kLineStopBits, choice.btStopBitsIndex),
          TextAt(kLineParities, choice.btParityIndex)};
}

// ---- Line ---------------------------------------------------------------

Status ReaderSession::OpenLinkForCommand() {
  if (link_.OpenPersistentPort(LaunchPort())) return Status::Done();
  return Status::Failed(StatusCode::PortNotOpen, OpenErrorId());
}

Status ReaderSession::OpenPort(const std::string& baud, const std::string& dataBits,
                               const std::string& stopBits, const std::string& parity) {
  if (!link_.IsOpen()) return Status::Failed(StatusCode::PortNotOpen);
  if (link_.Configure(baud, dataBits, stopBits, parity, kFlowNone)) return Status::Done();
  return Status::Failed(StatusCode::PortNotOpen, OpenErrorId());
}

// The result points into `lines`, so the caller's list has to outlive its use. Null means no line
// answered or the port could not be configured; `failure`, when given, tells which.
const LineSetting* ReaderSession::SyncLine(std::span<const LineSetting> lines,
                                           std::span<const uint8_t> probe, int firstWaitMs,
                                           int waitMs, bool ackAfter, Status* failure) {
  bool first = true;
  for (const LineSetting& line : lines) {
    // A line that cannot be set ends the whole search, whereas a silent line only moves it on to
    // the next.
    if (Status opened = OpenPort(line.baud, line.dataBits, line.stopBits, line.parity); !opened) {
      if (failure) *failure = opened;
      return nullptr;
    }
    uint8_t answer = 0;
    // The first probe has its own wait. Three silent lines wait firstWaitMs, waitMs and waitMs.
    const int wait = first ? firstWaitMs : waitMs;
    first = false;
    if (!SendAndWaitByte(probe.data(), static_cast<int>(probe.size()), kAckOnly, 1, &answer, wait))
      continue;
    // Needs the caller's wish, a serial link and the family's switch together. The three ACKs with
    // their pauses add at least 60 ms before the line is returned.
    if (ackAfter && LinkKind() == kLinkRs232c && rules_.timings.ackAfterSyncOnRs232c) {
      for (int i = 0; i < 3; ++i) {
        link_.SendByte(kACK);
        PauseMs(20);
      }
    }
    return &line;
  }
  if (failure) *failure = Status::Failed(StatusCode::NoAnswer);
  return nullptr;
}

bool ReaderSession::SearchPortSettings(PORT_CONFIG* found) {
  // Kept in a local because the pointer from SyncLine refers to its elements.
  const std::vector<LineSetting> lines = SyncSearchOrder(port_().baud);
  const LineSetting* line = SyncLine(lines, kWakeProbe, rules_.timings.firstSyncWaitMs,
                                     rules_.timings.ackWaitMs, true, nullptr);
  if (line) StoreLine(*line, found);
  return line != nullptr;
}

bool ReaderSession::OpenPortAndSync(PORT_CONFIG* found) {
  // Bluetooth has nothing to search: only the line the user chose is tried, so both waits are the
  // same.
  const LineSetting lines[] = {BluetoothLine()};
  const LineSetting* line = SyncLine(lines, kWakeProbe, rules_.timings.syncWaitBluetoothMs,
                                     rules_.timings.syncWaitBluetoothMs, false, nullptr);
  if (line) StoreLine(*line, found);
  return line != nullptr;
}

// Probes with the detection sequence and reports the line as table indexes. An open link is used
// as it is, and a closed one is opened. Either way the link is closed at the end, so a caller that
// wants to continue must open it again. On Bluetooth `found` is not touched.
Status ReaderSession::DetectReaderLineSettings(const std::string& baud, COMM_DATA* found) {
  if (!link_.IsOpen() && !link_.Open(LaunchPort()))
    return Status::Failed(StatusCode::PortNotOpen, OpenErrorId());
  Status result = Status::Failed(StatusCode::NoAnswer);
  if (OnBluetooth()) {
    const LineSetting lines[] = {BluetoothLine()};
    if (SyncLine(lines, kDetectProbe, rules_.timings.ackWaitBluetoothMs,
                 rules_.timings.ackWaitBluetoothMs, false, &result))
      result = Status::Done();
  } else {
    const int baudIndex = IndexOfText(kBaudRates8, baud);
    // Taken from the baud passed in and stored before the search, so it is set even when no line
    // answers. A rate missing from the table becomes 0xFF.
    if (found) found->baudIndex = baudIndex < 0 ? 0xFF : static_cast<uint8_t>(baudIndex);
    const std::vector<LineSetting> lines = DetectSearchOrder(baud);
    if (const LineSetting* line = SyncLine(lines, kDetectProbe, rules_.timings.ackWaitMs,
                                           rules_.timings.ackWaitMs, true, &result)) {
      if (found) {
        found->dataBitsIndex = static_cast<uint8_t>(IndexOfText(kLineDataBits, line->dataBits));
        found->stopBitsIndex = static_cast<uint8_t>(IndexOfText(kLineStopBits, line->stopBits));
        found->parityIndex = static_cast<uint8_t>(IndexOfText(kLineParities, line->parity));
      }
      result = Status::Done();
    }
  }
  if (link_.IsOpen()) link_.Close();
  return result;
}

Status ReaderSession::ConnectToReader(std::span<uint8_t> image, ReaderIdentity* identified,
                                      PORT_CONFIG* found, bool perLinkTexts, bool readParameters) {
  // Starts from a fresh opening, so no line setting of an earlier command carries over.
  if (link_.IsOpen()) link_.Close();
  if (!link_.Open(LaunchPort())) {
    // The reader that answered on this port before is gone: the user reads
    // that it does not answer, as when it falls silent.
    const int text = !ReaderGone()  ? OpenErrorId()
                     : perLinkTexts ? ConnectFailedId()
                                    : ids::kConnectFailedBluetooth;
    return Status::Failed(StatusCode::PortNotOpen, text);
  }
  ReaderIdentity record;
  Status status = Status::Done();
  bool synced = OnBluetooth() ? OpenPortAndSync(found) : SearchPortSettings(found);
  if (synced && !OnBluetooth()) {
    // A wired reader was found on its search line; the queries run on the working line. A failure
    // to switch is treated like a reader that did not answer.
    const LineSetting w = WorkingLine();
    synced = link_.Configure(w.baud, w.dataBits, w.stopBits, w.parity, kFlowNone);
  }
  if (!synced) status = Status::Failed(StatusCode::NoAnswer);
  PauseMs(rules_.timings.syncPauseMs);
  // Each step runs only while the status is still good, so the first failure falls through to the
  // single cleanup below.
  if (status) status = QueryIdentity(record);
  if (status && TakesIdentityStep(record)) {
    if (readParameters) {
      if (settings_.Head.availScannerCommPara) {
        // The reply is decoded into a local buffer first, so the caller's image stays unchanged
        // after a failed read. The copy stops at the shorter of the two sizes.
        std::vector<uint8_t> local(rules_.timings.imageBytes, 0);
        status = ReadParamBlock(local);
        if (status) std::copy_n(local.begin(), std::min(local.size(), image.size()), image.begin());
      }
    } else if (settings_.Head.availScannerCommId) {
      std::string reply;
      // The serial number obeys the same limits as the identification texts: an overlong reply or
      // one with a zero byte fails the connection instead of being shortened.
      status = QueryReader(kCmdSerialId, reply);
      if (status &&
          (reply.size() > ReaderIdentity::kFieldLimit || reply.find('\0') != std::string::npos))
        status = Status::Failed(StatusCode::BadReply);
      else if (status)
        record.serial = reply;
    }
  }
  // `found` may already hold the line when a later step fails, but `identified` is written only on
  // full success.
  if (!status) {
    CloseReaderLink();
    return Status::Failed(status.code,
                          perLinkTexts ? ConnectFailedId() : ids::kConnectFailedBluetooth);
  }
  if (identified) *identified = record;
  return Status::Done();
}

bool ReaderSession::TakesIdentityStep(const ReaderIdentity& identity) const {
  // A family that supplies no test takes the step for every reader.
  return !rules_.protocol.takesIdentityStep || rules_.protocol.takesIdentityStep(identity);
}

Status ReaderSession::QueryIdentity(ReaderIdentity& identity) {
  struct Query {
    const char* command;
    std::string* field;
  } queries[] = {
      {kIdentQueryModel, &identity.identCode1},
      {kIdentQueryCode, &identity.identCode2},
      {kIdentQueryVersion, &identity.paramVersion},
  };
  // Stops at the first failure. If the second query fails, identCode1 is already filled while the
  // other two fields are unchanged, so the identity counts only when the result is good.
  for (const Query& q : queries) {
    std::string reply;
    if (Status status = QueryReader(q.command, reply); !status) return status;
    // A reply too long for its field is a reader we cannot trust, not one to cut.
    if (reply.size() > ReaderIdentity::kFieldLimit || reply.find('\0') != std::string::npos)
      return Status::Failed(StatusCode::BadReply);
    *q.field = reply;
  }
  return Status::Done();
}

Status ReaderSession::ReadParamBlock(std::span<uint8_t> image) {
  std::string reply;
  link_.MaskReceived(ParaReplyPinMask());
  const Status status = QueryReader(kCmdPara, reply);
  // Lifted before the status is examined; otherwise a failed query would leave the mask on for
  // later traffic.
  link_.MaskReceived({});
  if (!status) return status;
  ParaCheckRules rules{.secondCheck = rules_.timings.secondParaCheck};
  if (ParseParaReply(reply, image, rules) != ParaError::None)
    return Status::Failed(StatusCode::BadReply);
  return Status::Done();
}

// ---- Setting mode, blocks, commit -----------------------------------------

bool ReaderSession::SendSettingModeCommand(std::string_view command) {
  std::string frame;
  frame.push_back(static_cast<char>(kSTX));
  frame.append(command);
  frame.push_back(static_cast<char>(kETX));
  // A NAK and silence both cost one try. With 3 tries the command goes out at most three times,
  // and only an ACK ends the loop early.
  for (int attempt = 0; attempt < rules_.timings.tries; ++attempt) {
    uint8_t answer = 0;
    if (SendAndWaitByte(reinterpret_cast<const uint8_t*>(frame.data()),
                        static_cast<int>(frame.size()), kAckOrNak, 2, &answer, AckWaitMs()) &&
        answer == kACK)
      return true;
  }
  return false;
}

bool ReaderSession::SendSetCommand() { return SendSettingModeCommand(kCmdSet); }
bool ReaderSession::SendSetAdfCommand() { return SendSettingModeCommand(kCmdSetAdf); }
bool ReaderSession::SendSetnCommand() { return SendSettingModeCommand(kCmdSetn); }

// Sends one block between STX and ETX until it is acknowledged or the tries run out. `naked`,
// which may be null, lets the caller tell a refusal from silence; `logMask` names the bytes to
// hide in the log.
bool ReaderSession::SendFramedBlock(const std::string& text, bool* naked,
                                    std::span<const ByteRange> logMask) {
  std::string frame;
  frame.reserve(text.size() + 2);
  frame.push_back(static_cast<char>(kSTX));
  frame.append(text);
  frame.push_back(static_cast<char>(kETX));
  for (int attempt = 0; attempt < rules_.timings.tries; ++attempt) {
    // Sent in one write whatever the flag says: the block is one frame.
    PurgeLink();
    unsigned written = 0;
    // A partial write goes straight to the next try, since a cut frame could not be acknowledged.
    if (!link_.SendMasked(reinterpret_cast<const uint8_t*>(frame.data()),
                          static_cast<int>(frame.size()), &written, logMask) ||
        written < frame.size())
      continue;
    std::string collected;
    const WaitOutcome outcome = WaitFor(
        collected,
        [](std::string_view bytes) {
          // An ACK counts wherever it stands, so stray bytes before it do no harm. A NAK does not
          // end the wait: an ACK arriving after it still succeeds.
          return bytes.find(static_cast<char>(kACK)) == std::string_view::npos ? kPending : 1;
        },
        static_cast<uint32_t>(AckWaitMs()), std::string::npos);
    if (outcome.matched()) return true;
    // Looked for only after the wait has run out. Once set it stays set, so one NAK among several
    // silent tries is reported as a refusal.
    if (naked && collected.find(static_cast<char>(kNAK)) != std::string::npos) *naked = true;
  }
  return false;
}

bool ReaderSession::SendParamBlockWrite(int offset, std::span<const uint8_t> image) {
  std::string text;
  return BuildParamBlockText(offset, image, text) &&
         SendFramedBlock(text, nullptr, ParamBlockPinPlaces(offset));
}

bool ReaderSession::SendBlockWrite(int offset, std::span<const uint8_t> adfImage) {
  std::string text;
  return BuildAdfBlockText(offset, adfImage, text) && SendFramedBlock(text, nullptr, {});
}

Status ReaderSession::WriteImageBlocks(bool adf, std::span<const uint8_t> image, int length,
                                       const std::function<void(int, int)>& progress) {
  // Never past the image, whatever length the caller set.
  length = std::min<int>(length, static_cast<int>(image.size()));
  // Cleared on every return, including a block that fails halfway.
  ScopedFlag oneWrite(oneWrite_);
  // A length of 40 gives blocks at 0, 16 and 32. The first failure ends the write, and blocks
  // already taken are not recalled here; that is what LeaveSettingMode is for.
  for (int offset = 0; offset < length; offset += 16) {
    if (progress) progress(offset, length);
    std::string text;
    if (!(adf ? BuildAdfBlockText(offset, image, text) : BuildParamBlockText(offset, image, text)))
      return Status::Failed(StatusCode::NotConverted, TransmitErrorId());
    bool naked = false;
    // The block that carries the Bluetooth PIN keeps it out of Comm.log.
    const std::vector<ByteRange> pin = adf ? std::vector<ByteRange>{} : ParamBlockPinPlaces(offset);
    if (!SendFramedBlock(text, &naked, pin))
      return Status::Failed(naked ? StatusCode::Refused : StatusCode::NoAnswer, TransmitErrorId());
  }
  // Puts the display back to the start after the last block; a failed write returns without this
  // call.
  if (progress) progress(0, length);
  return Status::Done();
}

Status ReaderSession::WaitSettingsWriteReply(int commitMode) {
  const int ackWait = commitMode == 1 ? (OnBluetooth() ? rules_.timings.commitAckWaitBluetoothMs
                                                       : rules_.timings.commitAckWaitMs)
                                      : rules_.timings.commitOtherModeWaitMs;
  // Removes late bytes of the block exchange, because the first byte received after EOT is taken
  // as the reader's verdict.
  PurgeLink();
  if (!link_.SendByte(kEOT)) return Status::Failed(StatusCode::SendFailed);
  std::string collected;
  const WaitOutcome first = WaitFor(
      collected,
      [](std::string_view bytes) {
        // The cast through uint8_t keeps the value within 0 to 255. A plain signed char of 0xFF
        // would become -1, which is kPending, and the wait would not settle.
        return bytes.empty() ? kPending : static_cast<int>(static_cast<uint8_t>(bytes[0]));
      },
      static_cast<uint32_t>(ackWait), std::string::npos);
  if (!first.matched()) return Status::Failed(StatusCode::NoAnswer);
  if (first.value != kACK) return Status::Failed(StatusCode::Refused);
  // Mode 0 is finished with the acknowledgement; the other modes also wait for the result text.
  if (commitMode == 0) return Status::Done();
  const std::string ok = std::string(1, kSTX) + "WRITEOK" + std::string(1, kETX);
  const std::string ng = std::string(1, kSTX) + "WRITENG" + std::string(1, kETX);
  // Removes only the ACK. The start of the result frame may have arrived with it and must stay for
  // the next wait.
  collected.erase(0, 1);
  const WaitOutcome reply = WaitFor(
      collected,
      [&](std::string_view bytes) {
        // Compared with STX and ETX included, so a text that is still arriving does not match
        // early.
        if (bytes.find(ok) != std::string_view::npos) return 1;
        if (bytes.find(ng) != std::string_view::npos) return 0;
        return kPending;
      },
      static_cast<uint32_t>(rules_.timings.commitReplyWaitMs),
      static_cast<size_t>(rules_.protocol.replyBufferBytes));
  if (reply.end == WaitEnd::Overflow) return Status::Failed(StatusCode::Overflow);
  if (!reply.matched()) return Status::Failed(StatusCode::NoAnswer);
  return reply.value == 1 ? Status::Done() : Status::Failed(StatusCode::NotCommitted);
}

void ReaderSession::LeaveSettingMode() {
  // With the port closed or hung up there is nobody to send to, and trying would only cost the
  // wait.
  if (!link_.IsOpen() || link_.Lost()) return;
  const std::string frame = std::string(1, kSTX) + kCmdSetn + std::string(1, kETX);
  uint8_t answer = 0;
  // Not waited for beyond one acknowledgement wait: a reader that answers
  // late still reads it before the next command's wake-up.
  SendAndWaitByte(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size()),
                  kAckOrNak, 2, &answer, AckWaitMs());
}

void ReaderSession::CloseReaderLink() {
  // Does nothing on a closed link, so error paths may call it without checking first.
  if (link_.IsOpen()) {
    link_.Close();
    link_.Disconnect();
  }
}

}  // namespace tarnel
