/*
 * Sends wave files to the reader, one per sound slot, and tells the user how each went.
 * RunDownload finds the line the reader answers on, sends kCmdSetn, detects the line again, lets
 * the user adjust it, and hands the result to DownloadSound for one slot or for each registered
 * one. The link is shared by these steps: detection closes it, and DownloadSound opens and closes
 * it again for each sound. SetCommData has to come first, because the framing and link type it
 * stores steer the later steps.
 */
#include "settings/link/commands/sound_download.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/link/commands/identity_record.h"
#include "settings/link/xmodem_progress.h"

namespace tarnel {

namespace {

constexpr uint8_t kAckOnly[] = {kACK};
// The reader answers either probe with one ACK. kWakeProbe serves the first search for its line,
// kDetectProbe the detection after kCmdSetn.
constexpr uint8_t kWakeProbe[] = {kSYN, kSYN, kSYN};
constexpr uint8_t kDetectProbe[] = {kSYN, kETB, kSYN};
// The bauds this search tries: the launch baud first when it is one of them.
constexpr std::string_view kSearchBauds[] = {"38400", "115200", "57600", "19200", "9600", "4800"};

constexpr int kSetnWaitMs = 200;
constexpr int kLineSettlePauseMs = 100;
constexpr int kAcceptWaitMs = 2000;
constexpr int kSendRequestWaitMs = 2000;
constexpr int kSizeOverWaitMs = 2500;
constexpr unsigned kWriteStartWaitMs = 5000;
// By far the longest wait, 48 s, because the reader writes the sound to ROM before it reports the
// result.
constexpr unsigned kWriteResultWaitMs = 48000;

// Clears a flag when the command ends, whichever way it ends.
class FlagReset {
 public:
  explicit FlagReset(std::atomic<bool>& flag) : flag_(flag) {}
  ~FlagReset() { flag_ = false; }

 private:
  std::atomic<bool>& flag_;
};

}  // namespace

std::string SoundCommand(int index) {
  return "DLSND" + std::to_string(index >= 0 && index < kSoundCount ? index + 1 : 1);
}

std::string SoundEntryMessage(int number, int textId) {
  return LoadResString(ids::kAudioData) + std::to_string(number) + ": " + LoadResString(textId);
}

SoundDownload::SoundDownload(ReaderSession& session, const SETTINGS& settings,
                             const START_DATA& launch, ICommandUi& ui, ISoundDownloadUi& dialog,
                             const SoundList& list)
    : session_(session),
      settings_(settings),
      launch_(launch),
      ui_(ui),
      dialog_(dialog),
      list_(list) {}

// The line values set here match the 38400, 8, 1, NONE that ConnectToReader leaves a cabled link
// on, but SendFramed reads only the header and terminator fields.
void SoundDownload::SetCommData(const COMM_DATA& data, int linkType) {
  commData_ = data;
  linkType_ = linkType;
  // The dialog's own commands always go framed STX ... ETX.
  portConfig_ = PORT_CONFIG{};
  portConfig_.port = data.port;
  portConfig_.baud = "38400";
  portConfig_.dataBits = "8";
  portConfig_.stopBits = "1";
  portConfig_.parity = "NONE";
  portConfig_.headerEnabled = 1;
  portConfig_.headerByte = kSTX;
  portConfig_.terminatorLength = 1;
  portConfig_.terminator[0] = kETX;
}

// Ends a step that failed with the link open: message, close, then the status to return. A textId
// of 0 shows no message. Failures whose message needs a number or a path show it themselves and
// close the link on their own.
Status SoundDownload::Fail(int textId, StatusCode code) {
  if (textId) ui_.Message(plat::MsgKind::Error, textId);
  session_.Link().Close();
  return Status::Failed(code, textId);
}

void SoundDownload::ShowWaitText(int textId) {
  ui_.SetWaitText(textId, false);
  ui_.ShowWait(true);
}

// Sends header, text and terminator as separate writes; with portConfig_ that is STX, the command,
// ETX. At most two terminator bytes go out, whatever terminatorLength says. The result is true in
// every case, so callers go by the reader's reply.
bool SoundDownload::SendFramed(const PORT_CONFIG& cfg, std::string_view text) {
  IReaderLink& link = session_.Link();
  if (cfg.headerEnabled > 0) link.SendByte(cfg.headerByte);
  unsigned written = 0;
  link.Send(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()), &written);
  for (int i = 0; i < cfg.terminatorLength && i < 2; ++i) link.SendByte(cfg.terminator[i]);
  return true;
}

Status SoundDownload::SetLineSettings(const std::string& baud, const std::string& dataBits,
                                      const std::string& stopBits, const std::string& parity) {
  Status status = session_.OpenPort(baud, dataBits, stopBits, parity);
  if (!status && status.textId) ui_.Message(plat::MsgKind::Error, ids::kInvalidPort);
  return status;
}

// Tries every combination of baud, data bits, stop bits and parity until one probe is
// acknowledged, and leaves the link on that line. `found` may be null and is written only on
// success.
bool SoundDownload::SearchPortSettings(PORT_CONFIG* found) {
  const std::string launchBaud = launch::Str(launch_.baud);
  std::vector<std::string_view> bauds;
  const auto* first = std::find(std::begin(kSearchBauds), std::end(kSearchBauds), launchBaud);
  // A launch baud outside the table falls back to 38400. With 9600 the order is 9600, 38400,
  // 115200, 57600, 19200, 4800: the loop below adds the rest and skips the one already in front.
  bauds.push_back(first != std::end(kSearchBauds) ? *first : kSearchBauds[0]);
  for (std::string_view b : kSearchBauds)
    if (b != bauds.front()) bauds.push_back(b);
  bool firstProbe = true;
  for (std::string_view baud : bauds)
    for (const char* dataBits : kLineDataBits)
      for (const char* stopBits : kLineStopBits)
        for (const char* parity : kLineParities) {
          // A line the port cannot take ends the whole search, while a missing answer only moves
          // on to the next combination.
          if (!SetLineSettings(std::string(baud), dataBits, stopBits, parity)) return false;
          uint8_t answer = 0;
          const int wait =
              firstProbe ? session_.Timings().firstSyncWaitMs : session_.Timings().ackWaitMs;
          firstProbe = false;
          if (!session_.SendAndWaitByte(kWakeProbe, 3, kAckOnly, 1, &answer, wait)) continue;
          if (found) {
            found->baud = baud;
            found->dataBits = dataBits;
            found->stopBits = stopBits;
            found->parity = parity;
          }
          return true;
        }
  return false;
}

// Finds the line the reader uses after kCmdSetn and stores it in `out` as table indexes. Once the
// port is open, the link is closed at the end whether or not the reader answered.
Status SoundDownload::DetectReaderLineSettings(const std::string& baud, COMM_DATA* out) {
  IReaderLink& link = session_.Link();
  if (!out) return Status::Failed(StatusCode::BadReply);
  if (!link.IsOpen() && !link.Open(session_.LaunchPort())) {
    ui_.Message(plat::MsgKind::Error, ids::kInvalidPort);
    return Status::Failed(StatusCode::PortNotOpen, ids::kInvalidPort);
  }
  Status result = Status::Failed(StatusCode::NoAnswer);
  uint8_t answer = 0;
  if (session_.OnBluetooth()) {
    // Bluetooth has a single line to try, so `out` keeps the values it came with.
    const LineSetting bt = session_.BluetoothLine();
    if (SetLineSettings(bt.baud, bt.dataBits, bt.stopBits, bt.parity) &&
        session_.SendAndWaitByte(kDetectProbe, 3, kAckOnly, 1, &answer,
                                 session_.Timings().ackWaitBluetoothMs))
      result = Status::Done();
  } else {
    const int baudIndex = IndexOfText(kBaudRates8, baud);
    // 0xFF marks a baud that is not in kBaudRates8. The index comes from the `baud` argument and
    // is stored before any probe, so it is set even when nothing answers.
    out->baudIndex = baudIndex < 0 ? 0xFF : static_cast<uint8_t>(baudIndex);
    for (const LineSetting& line : DetectSearchOrder(baud)) {
      if (!SetLineSettings(line.baud, line.dataBits, line.stopBits, line.parity)) break;
      if (!session_.SendAndWaitByte(kDetectProbe, 3, kAckOnly, 1, &answer,
                                    session_.Timings().ackWaitMs))
        continue;
      out->dataBitsIndex = static_cast<uint8_t>(IndexOfText(kLineDataBits, line.dataBits));
      out->stopBitsIndex = static_cast<uint8_t>(IndexOfText(kLineStopBits, line.stopBits));
      out->parityIndex = static_cast<uint8_t>(IndexOfText(kLineParities, line.parity));
      result = Status::Done();
      break;
    }
  }
  if (link.IsOpen()) link.Close();
  return result;
}

Status SoundDownload::ConnectToReader(MTYPE_DATA* info, PORT_CONFIG* found) {
  IReaderLink& link = session_.Link();
  const std::string port = session_.LaunchPort();
  if (link.IsOpen()) link.Close();
  // The port is opened, purged, closed and opened again, so the search starts on a fresh opening
  // with no old bytes waiting.
  for (int opening = 0; opening < 2; ++opening) {
    if (opening) link.Close();
    if (!link.Open(port)) {
      ui_.Message(plat::MsgKind::Error, ids::kInvalidPort);
      return Status::Failed(StatusCode::PortNotOpen, ids::kInvalidPort);
    }
    session_.PurgeLink();
  }
  bool ok = SearchPortSettings(found);
  // On a cable the identity is asked at 38400, 8, 1, NONE, whichever line answered the search.
  // `found` still holds the line that answered, and RunDownload passes its baud to the detection.
  if (ok && !session_.OnBluetooth())
    ok = static_cast<bool>(SetLineSettings("38400", "8", "1", "NONE"));
  session_.PauseMs(session_.Timings().syncPauseMs);
  ReaderIdentity identity;
  Status status = ok ? session_.QueryIdentity(identity) : Status::Failed(StatusCode::NoAnswer);
  MTYPE_DATA record = RecordOf(identity);
  const auto takesStep = session_.Protocol().takesSoundIdentityStep;
  // The serial ID is asked for only when the settings have it available. A protocol without a
  // takesSoundIdentityStep function takes the step for any reader; otherwise that function decides
  // from the identity.
  if (status && settings_.Head.availScannerCommId && (!takesStep || takesStep(identity))) {
    std::string reply;
    status = session_.QueryReader(kCmdSerialId, reply);
    if (status && !launch::SetText(record.reserved, reply))
      status = Status::Failed(StatusCode::BadReply);
  }
  if (!status) {
    ui_.Message(plat::MsgKind::Error, ids::kConnectFailedBluetooth);
    if (link.IsOpen()) link.Close();
    return Status::Failed(status.code, ids::kConnectFailedBluetooth);
  }
  if (info) *info = record;
  return Status::Done();
}

Status SoundDownload::RunDownload(bool all, int selectedIndex) {
  // DownloadSound clears the flag at its start, but this also covers the returns before it and a
  // cancel during the last sound.
  FlagReset cancelledAtEnd(g_SoundDownloadCancelled);
  if (ui_.Message(plat::MsgKind::Confirmation, ids::kConfirmSoundDownload, {},
                  plat::MsgButtons::OkCancel, plat::MsgIcon::Question) != plat::MsgAnswer::Ok)
    return Status::Failed(StatusCode::Cancelled);
  PORT_CONFIG found;
  if (Status connected = ConnectToReader(&readerInfo_, &found); !connected) return connected;
  session_.PurgeLink();
  SendFramed(portConfig_, kCmdSetn);
  if (!session_.WaitForReplyText(std::string(1, static_cast<char>(kACK)), {}, kSetnWaitMs))
    return Fail(ids::kBootConnect);
  if (!DetectReaderLineSettings(found.baud, &commData_)) return Fail(ids::kBootConnect);
  session_.PauseMs(kLineSettlePauseMs);
  // The stop bits offered to the user come from the settings and replace the detected index.
  commData_.stopBitsIndex = static_cast<uint8_t>(settings_.Serial.stopBitsIndex);
  const std::optional<COMM_DATA> chosen =
      dialog_.AskSoundLine(commData_, linkType_, settings_.Markdig.availTerminatornoneR != 0);
  // No close is needed here, since DetectReaderLineSettings has already closed the link.
  if (!chosen) return Status::Failed(StatusCode::Cancelled);
  commData_ = *chosen;
  PORT_CONFIG cfg;
  FillCommParams(&cfg, commData_, linkType_);

  // From here to the end there is no early return, so the dialog gets its input back after a
  // failure too. DownloadSound helps by turning exceptions into a status.
  dialog_.EnableDialog(false);
  // Stays Cancelled when "Download All" finds no registered sound, so no completion message
  // appears.
  Status result = Status::Failed(StatusCode::Cancelled);
  if (!all) {
    result = DownloadSound(cfg, selectedIndex);
  } else {
    for (int index = 0; index < kSoundCount; ++index) {
      if (list_[index].registered != 1) continue;
      result = DownloadSound(cfg, index);
      // The first sound that fails or is cancelled stops the rest; those already sent stay on the
      // reader.
      if (!result) break;
    }
  }
  IReaderLink& link = session_.Link();
  if (link.IsOpen()) link.Close();
  ui_.ShowXmodemProgress(false, {});
  ui_.SetWaitText(OnRs232c() ? ids::kPleaseWait : ids::kPleaseWaitUsb, true);
  ui_.ShowWait(false);
  if (result) ui_.Message(plat::MsgKind::Information, ids::kSoundDownloadCompleted);
  dialog_.EnableDialog(true);
  return result;
}

Status SoundDownload::DownloadSound(const PORT_CONFIG& cfg, int index) {
  IReaderLink& link = session_.Link();
  const SOUND_ENTRY& entry = list_[std::clamp(index, 0, kSoundCount - 1)];
  try {
    g_SoundDownloadCancelled = false;
    if (link.IsOpen()) link.Close();
    if (!link.Open(cfg.port)) {
      ui_.Message(plat::MsgKind::Error, ids::kInvalidPort);
      return Status::Failed(StatusCode::PortNotOpen, ids::kInvalidPort);
    }
    if (!link.Configure(cfg.baud, cfg.dataBits, cfg.stopBits, cfg.parity, kFlowNone))
      return Fail(ids::kInvalidPort, StatusCode::PortNotOpen);
    uint64_t size = 0;
    // Only a missing file stops the send here. The size is left to the reader, which can answer
    // kSizeOver.
    if (CheckSoundFile(entry.path, INT64_MAX, &size) == SoundFileCheck::Missing) {
      ui_.MessageText(plat::MsgKind::Error, SoundEntryMessage(index + 1, ids::kNoAudioFile));
      link.Close();
      return Status::Failed(StatusCode::FileInvalid, ids::kNoAudioFile);
    }
    // The command goes out on the line in `cfg`, the file on `transfer`. Over RS-232C the file
    // goes at 115200, 8, 1, NONE, whatever the user chose for the command.
    LineSetting transfer{cfg.baud, cfg.dataBits, cfg.stopBits, cfg.parity};
    if (linkType_ == kInterfaceRs232c) transfer = {"115200", "8", "1", "NONE"};
    if (linkType_ == kInterfaceBluetooth) transfer = {"", "", "", ""};

    session_.PurgeLink();
    SendFramed(cfg, SoundCommand(index));
    if (!session_.SendAndWaitText("", sound_text::kAccepted, kAcceptWaitMs))
      return Fail(ids::kBootConnect);
    // The switch has to follow the reader's "OK", which still arrives on the command line, and
    // precede the wait for "C", the XMODEM receiver's request to start.
    if (!link.Configure(transfer.baud, transfer.dataBits, transfer.stopBits, transfer.parity,
                        kFlowNone))
      return Fail(ids::kInvalidPort, StatusCode::PortNotOpen);
    ShowWaitText(ids::kVerifying);
    if (!session_.WaitForReplyText(sound_text::kSendRequest, {}, kSendRequestWaitMs)) {
      ui_.ShowWait(false);
      return Fail(ids::kSoundDownloadFailed);
    }
    ui_.ShowWait(false);

    std::string file;
    if (!plat::ReadWholeFile(entry.path, file)) {
      ui_.Message(plat::MsgKind::Error, ids::kLoadingFailed, {entry.path});
      link.Close();
      return Status::Failed(StatusCode::FileInvalid, ids::kLoadingFailed);
    }
    ui_.ShowXmodemProgress(true, entry.path);
    bool refusedForSize = false;
    // A failed send may be the reader refusing the size, so its text gets 2.5 s to arrive. Without
    // it and without a cancel, the code goes on to the kWriteStart wait, which then decides.
    if (!link.XmodemSend(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true))
      refusedForSize = session_.WaitForReplyText(sound_text::kSizeOver, {}, kSizeOverWaitMs);
    file.clear();
    file.shrink_to_fit();
    ui_.ShowXmodemProgress(false, entry.path);
    // Tested before the refusal, so a user who cancelled is told of the cancel and not of a
    // failure.
    if (g_SoundDownloadCancelled) return Fail(ids::kSoundDownloadCancelled, StatusCode::Cancelled);
    if (refusedForSize) return Fail(ids::kSoundDownloadFailed, StatusCode::Refused);

    using namespace sound_text;
    if (!session_.WaitForReplyText(kWriteStart, {kNotWav, kFormatNg, kSizeOver}, kWriteStartWaitMs))
      return Fail(ids::kSoundDownloadFailed, StatusCode::Refused);
    ShowWaitText(OnRs232c() ? ids::kWritingRom : ids::kWritingRomUsb);
    if (!session_.WaitForReplyText(kWriteOk, {kReceiveNg}, kWriteResultWaitMs)) {
      ui_.ShowWait(false);
      return Fail(ids::kSoundDownloadFailed, StatusCode::NotCommitted);
    }
    if (link.IsOpen()) link.Close();
    ui_.ShowWait(false);
    return Status::Done();
  } catch (...) {
    ui_.ShowWait(false);
    return Fail(ids::kSoundDownloadFailed, StatusCode::BadReply);
  }
}

}  // namespace tarnel
