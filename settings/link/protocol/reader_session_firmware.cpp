// The firmware rewrite dialogue with the reader's (or charger's) boot program.
#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reader_session.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

namespace {

// The boot texts below are searched for byte by byte, so spacing, punctuation and each CR must
// stay exactly as the boot program sends them. Those built from others, such as kWritingWired from
// kWriting, must stay below them, since these strings are initialised in order.
constexpr char CR = '\r';
const std::string kBootOk = "OK";
const std::string kDownloadStart = std::string("TEST OK") + CR + "DOWNLOAD START(XMODEM 1K)" + CR;
const std::string kRamError = "RAM ERROR !";
const std::string kWriting = std::string("SYSTEM PROGRAM WRITING...") + CR;
const std::string kWritingWired = kWriting + "DO NOT TURN OFF THE POWER !" + CR;
const std::string kCommError = std::string("COMMUNICATION ERROR !") + CR;
const std::string kCommErrorWired = kCommError + "SYSTEM PROGRAM RESTARTS AUTOMATICALLY" + CR;
const std::string kWriteOk =
    std::string("SYSTEM PROGRAM WRITE OK") + CR + "SYSTEM PROGRAM RESTARTS AUTOMATICALLY" + CR;
const std::string kWriteNg = std::string("SYSTEM PROGRAM WRITE NG") + CR;

// An int because SendAndWaitText takes one and adds the extra Bluetooth time to it. The unsigned
// limits below are used as they stand.
constexpr int kBootOkWaitMs = 2000;
constexpr unsigned kDownloadStartWaitMs = 40000;
constexpr unsigned kWritingStartWaitMs = 2000;
// Three minutes, but the wait ends as soon as the reader reports either result.
constexpr unsigned kWriteResultWaitMs = 180000;
constexpr unsigned kNoSystemProgramWaitMs = 30000;
const std::string kNoSystemProgram = "NO SYSTEM PROGRAM !";
const std::string kSctError = std::string("SCT ERROR !") + CR;

// Firmware file names the reader accepts without a header check when asked to.
constexpr std::string_view kUncheckedFirmwareNames[] = {"WP62OPUSYS.SYQ"};

// RunBootDialogue runs the same steps for a rewrite and for a first write; these two sets of ids
// are what makes its messages differ.
const ReaderSession::BootTexts kRewriteTexts{ids::kUpdatingFailed, ids::kFirmwareCleared,
                                             ids::kUpdateCompletedVersion, ids::kUpdateCompleted};
const ReaderSession::BootTexts kNewFirmwareTexts{ids::kNewFirmwareFailed, ids::kNewFirmwareCleared,
                                                 ids::kNewFirmwareCompletedVersion,
                                                 ids::kNewFirmwareCompleted};

// suffix is added to the rewrite command for the reader, baud is what this side switches to after
// the reader's "OK". The two must name the same speed, or the dialogue breaks off at the switch.
struct SpeedChoice {
  const char* suffix;
  const char* baud;
};
constexpr SpeedChoice kUpdateSpeeds[] = {{"_+B38400+PN+D8+S1", "38400"},
                                         {"_+B115200+PN+D8+S1", "115200"}};

}  // namespace

// Passes only if the model read from the file's contents equals expectedName, so an empty
// expectedName never passes by that route. Mode 1 lets the listed names through unread and also
// keeps a failure silent.
bool ReaderSession::CheckFirmwareFile(const std::string& path, std::string_view expectedName,
                                      int mode) {
  const std::string name = plat::FileNameOf(path);
  // The whole file name must be equal, including upper and lower case.
  for (std::string_view unchecked : kUncheckedFirmwareNames)
    if (mode == 1 && name == unchecked) return true;
  std::string bytes;
  bool ok = false;
  if (plat::ReadWholeFile(path, bytes)) {
    const auto model = FirmwareFileModel(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ok = model && !expectedName.empty() && *model == expectedName;
  }
  if (!ok && mode != 1) ShowError(ids::kUpdateFileInvalid);
  return ok;
}

// Comes after the boot program has taken over; seeing the RAM error text ends the wait at once
// rather than after the full 40 seconds.
bool ReaderSession::WaitDownloadStart() {
  return WaitForReplyText(kDownloadStart, kRamError, kDownloadStartWaitMs);
}

// Over Bluetooth only the first line is awaited, over a wire the power warning too. Both pairs
// start with the same line, so the shorter ones would also match wired texts but leave the second
// line in unreadText_.
bool ReaderSession::WaitWritingStarted() {
  return OnBluetooth() ? WaitForReplyText(kWriting, kCommError, kWritingStartWaitMs)
                       : WaitForReplyText(kWritingWired, kCommErrorWired, kWritingStartWaitMs);
}

bool ReaderSession::WaitWriteResult() {
  return WaitForReplyText(kWriteOk, kWriteNg, kWriteResultWaitMs);
}

// The file is checked before the link is touched, so a wrong file leaves the connection as it was.
bool ReaderSession::UpdateScannerFirmware(const std::string& filePath, int updateSpeed) {
  chargerUpdate = false;
  if (!CheckFirmwareFile(filePath, FieldText(settings_.Head.machineName), 0)) return false;
  PORT_CONFIG line = foundLine;
  line.port = LaunchPort();
  // An empty baud means foundLine holds no settings, so the working ones are used. The port always
  // comes from LaunchPort.
  if (line.baud.empty()) {
    const LineSetting w = WorkingLine();
    line.baud = w.baud;
    line.dataBits = w.dataBits;
    line.stopBits = w.stopBits;
    line.parity = w.parity;
  }
  return RewriteFirmware(filePath, line, updateSpeed,
                         std::string(FieldText(settings_.Head.rewriteName)));
}

// Reopens the link at the current speed, sends the rewrite command, waits for "OK", changes speed
// if needed and hands over to RunBootDialogue. The order matters: "OK" still comes at the old
// speed, so switching earlier would make it unreadable.
bool ReaderSession::RewriteFirmware(const std::string& filePath, const PORT_CONFIG& line,
                                    int updateSpeed, const std::string& rewriteName) {
  link_.SetHidMode(launch::Text(launch_.configInterface) == "H");
  if (link_.IsOpen()) link_.Close();
  if (!link_.Open(line.port)) {
    ShowOpenError();
    return false;
  }
  // Always returns false, so that callers can show, close and leave in one statement. An id of 0
  // closes without a message.
  auto failClose = [&](int id) {
    if (id) ShowError(id);
    link_.Close();
    return false;
  };
  try {
    if (!link_.Configure(line.baud, line.dataBits, line.stopBits, line.parity, kFlowNone))
      return failClose(ids::kInvalidPort);
    std::string command = kRewritePrefix + rewriteName;
    // Starts equal to the present line, so USB and Bluetooth keep their settings through the
    // second Configure.
    LineSetting after{line.baud, line.dataBits, line.stopBits, line.parity};
    if (LinkKind() == kLinkRs232c) {
      // For updateSpeed 1 the command ends in "_+B115200+PN+D8+S1" and the line goes to 115200, 8,
      // 1, NONE. A value outside 0 and 1 adds no suffix.
      if (updateSpeed >= 0 && updateSpeed < 2) {
        command += kUpdateSpeeds[updateSpeed].suffix;
        after = {kUpdateSpeeds[updateSpeed].baud, "8", "1", "NONE"};
      } else {
        after = {"", "", "", ""};  // the link takes these as 38400, 8, 1, NONE
      }
    }
    // Done here because the later SendAndWaitText is given an empty text and does not purge; old
    // input could otherwise supply the "OK".
    PurgeLink();
    std::string frame;
    // The charger takes STX and ETX as framing. The reader takes whatever it is set to: its header
    // byte if enabled, then at most two terminator bytes, so a length of 1 sends just
    // terminator[0].
    if (chargerUpdate) {
      frame = std::string(1, kSTX) + command + std::string(1, kETX);
    } else {
      if (line.headerEnabled > 0) frame.push_back(static_cast<char>(line.headerByte));
      frame += command;
      for (int i = 0; i < line.terminatorLength && i < 2; ++i)
        frame.push_back(static_cast<char>(line.terminator[i]));
    }
    unsigned written = 0;
    link_.Send(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size()),
               &written);
    // The frame is already out, so this only waits; a purge at this point could throw away a quick
    // "OK".
    if (!SendAndWaitText("", kBootOk, kBootOkWaitMs))
      return failClose(OnBluetooth() ? ids::kBootConnectBluetooth : ids::kBootConnect);
    if (!link_.Configure(after.baud, after.dataBits, after.stopBits, after.parity, kFlowNone))
      return failClose(ids::kInvalidPort);
    return RunBootDialogue(filePath, kRewriteTexts);
  } catch (...) {
    HideWait();
    return failClose(ids::kUpdatingFailedHelp);
  }
}

// For a reader without a system program: no rewrite command is sent. Once the user agrees, the
// link is opened and the boot program must announce itself before RunBootDialogue takes over.
bool ReaderSession::WriteNewFirmware(const std::string& filePath) {
  const int promptId = LinkKind() == kLinkBluetooth ? ids::kNewFirmwarePromptBluetooth
                       : LinkKind() == kLinkUsb     ? ids::kNewFirmwarePromptUsb
                                                    : ids::kNewFirmwarePromptRs232c;
  if (ui_.Message(plat::MsgKind::Information, LoadResString(promptId), plat::MsgButtons::OkCancel,
                  promptId) != plat::MsgAnswer::Ok)
    return false;
  chargerUpdate = false;
  link_.SetHidMode(launch::Text(launch_.configInterface) == "H");
  if (link_.IsOpen()) link_.Close();
  if (!link_.Open(LaunchPort())) {
    ShowOpenError();
    return false;
  }
  // Stays in force for RS-232C. USB takes its line from the stored serial settings, and Bluetooth
  // from the launch parameters.
  LineSetting line{"115200", "8", "1", "NONE"};
  if (LinkKind() == kLinkUsb) {
    const auto& s = settings_.Serial;
    line = {TextAt(kLineBauds8, s.baudIndex), TextAt(kLineDataBits, s.dataBitsIndex),
            TextAt(kLineStopBits, s.stopBitsIndex), TextAt(kLineParities, s.parityIndex)};
  } else if (OnBluetooth()) {
    line = {TextAt(kLineBauds9, launch_.btBaudIndex),
            TextAt(kLineDataBits, launch_.btDataBitsIndex),
            TextAt(kLineStopBits, launch_.btStopBitsIndex),
            TextAt(kLineParities, launch_.btParityIndex)};
  }
  try {
    if (!link_.Configure(line.baud, line.dataBits, line.stopBits, line.parity, kFlowNone)) {
      ShowError(ids::kInvalidPort);
      link_.Close();
      return false;
    }
    bool sctError = false;
    if (!WaitNoSystemProgram(&sctError)) {
      // A reported SCT error gets its own message; the other failures are shown as no boot program
      // found, worded by link.
      ShowError(sctError ? ids::kNewFirmwareFailedHelp
                         : (OnBluetooth() ? ids::kBootConnectBluetooth : ids::kNoLoader));
      link_.Close();
      return false;
    }
    return RunBootDialogue(filePath, kNewFirmwareTexts);
  } catch (...) {
    HideWait();
    ShowError(ids::kUpdatingFailedHelp);
    link_.Close();
    return false;
  }
}

// Reads the link itself instead of using WaitFor, and ends on the announcement, a '>' prompt, the
// SCT error, too much data or 30 seconds. *sctError is true only for the SCT error, which lets the
// caller tell it from silence.
bool ReaderSession::WaitNoSystemProgram(bool* sctError) {
  *sctError = false;
  std::string collected;
  const uint32_t start = ui_.Now();
  while (true) {
    int got = 0;
    PollReceive(rx_.data(), static_cast<unsigned>(rx_.size()), &got, true);
    if (got > 0) {
      if (collected.size() + got > static_cast<size_t>(timings_.replyBufferBytes)) return false;
      collected.append(reinterpret_cast<const char*>(rx_.data()), got);
      // The search covers all of collected, so a text cut in two by separate reads is found.
      // Success is tested before the error and wins if both are present.
      if (collected.find(kNoSystemProgram) != std::string::npos) return true;
      if (collected.find('>') != std::string::npos) return true;
      if (collected.find(kSctError) != std::string::npos) {
        *sctError = true;
        return false;
      }
    }
    if (plat::ElapsedMs(start, ui_.Now()) > kNoSystemProgramWaitMs) return false;
  }
}

// From the boot program's verification to the report: shared by the rewrite
// and by the new-firmware write.
bool ReaderSession::RunBootDialogue(const std::string& filePath, const BootTexts& texts) {
  // Used with 0 where the step has already shown a message of its own.
  auto failClose = [&](int id) {
    if (id) ShowError(id);
    link_.Close();
    return false;
  };
  try {
    // The wait window is optional, so each use has to test the pointer.
    if (ui_.wait) {
      ui_.wait->ShowProgress(false);
      ui_.wait->ShowWindow(true);
      ui_.wait->SetMessage(LoadResString(ids::kVerifying), false);
    }
    // Sending must not start earlier: this text is the reader's sign that it is ready to receive
    // by XMODEM.
    if (!WaitDownloadStart()) {
      HideWait();
      return failClose(ids::kUpdatingFailedHelp);
    }
    HideWait();
    std::string file;
    if (!plat::ReadWholeFile(filePath, file)) {
      ShowError(FormatResString(ids::kLoadingFailed, {filePath}), ids::kLoadingFailed);
      return failClose(0);
    }
    host_.ShowXmodemProgress(true, filePath);
    // Whether the transfer worked is judged by the text the reader sends next, in
    // WaitWritingStarted.
    link_.XmodemSend(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true);
    file.clear();
    host_.ShowXmodemProgress(false, filePath);
    if (!WaitWritingStarted()) return failClose(ids::kUpdatingFailedHelp);
    if (ui_.wait) {
      ui_.wait->ShowProgress(false);
      ui_.wait->ShowWindow(true);
      ui_.wait->SetMessage(
          LoadResString(LinkKind() == kLinkUsb ? ids::kWritingRomUsb : ids::kWritingRom), false);
    }
    bool chargerConfirmed = false;
    // A failed write on a reader shows two messages, the failure and then the cleared firmware,
    // and ends the dialogue. For a charger the result only selects the final message.
    if (!chargerUpdate) {
      if (!WaitWriteResult()) {
        ShowError(texts.writeFailed);
        HideWait();
        return failClose(texts.firmwareCleared);
      }
    } else {
      // The charger's write result decides what the user is told, not the download alone.
      chargerConfirmed = WaitWriteResult();
    }
    std::string version;
    bool reconnected = false;
    // Tried only for a reader on a wire. A charger or a Bluetooth link goes straight to the final
    // message without a version.
    if (!chargerUpdate && !OnBluetooth()) reconnected = ReconnectAfterRewrite(&version);
    // A successful reconnect leaves the link open, and it is to be closed whichever way the
    // dialogue went.
    if (link_.IsOpen()) link_.Close();
    HideWait();
    auto info = [&](int id, std::initializer_list<std::string> args = {}) {
      ui_.Message(plat::MsgKind::Information, FormatResString(id, args), plat::MsgButtons::Ok, id);
    };
    if (chargerUpdate) {
      info(chargerConfirmed ? ids::kUpdateCompleted : ids::kChargerDownloadDone);
    } else if (reconnected) {
      info(texts.completedVersion, {version});
    } else if (LinkKind() == kLinkUsb) {
      // Over USB the first reconnect can fail until the cable is plugged in again, so the user is
      // asked to do so and a second try follows.
      info(ids::kReconnectUsbCable);
      if (ReconnectAfterRewrite(&version))
        info(texts.completedVersion, {version});
      else
        info(texts.completed);
      if (link_.IsOpen()) link_.Close();
    } else {
      info(OnBluetooth() ? ids::kBluetoothDownloadDone : texts.completed);
    }
    if (OnBluetooth() && settings_.Head.attachedCradle == 0) info(ids::kBluetoothDisconnected);
    // The link is closed and the firmware replaced, so what was known of the reader no longer
    // holds. A failed reconnect still returns true: it costs only the version in the message.
    connected = false;
    ClearIdentity(currentModel);
    return true;
  } catch (...) {
    HideWait();
    return failClose(ids::kUpdatingFailedHelp);
  }
}

// Gives the restarted reader two chances, each after a pause, to open and sync. It then counts as
// reconnected only if three identity queries and SendSetnCommand succeed as well.
bool ReaderSession::ReconnectAfterRewrite(std::string* versionText) {
  if (link_.IsOpen()) link_.Close();
  bool synced = false;
  PORT_CONFIG found;
  for (int attempt = 0; attempt < 2 && !synced; ++attempt) {
    PauseMs(timings_.reconnectWaitMs);
    if (!link_.Open(LaunchPort())) continue;
    synced = OnBluetooth() ? OpenPortAndSync(&found) : SearchPortSettings(&found);
    if (synced) {
      const LineSetting w = WorkingLine();
      // The search may end on other line settings, so the working ones are set before the queries
      // go out.
      link_.Configure(w.baud, w.dataBits, w.stopBits, w.parity, kFlowNone);
    }
  }
  if (!synced) return false;
  PauseMs(timings_.syncPauseMs);
  std::string replies[3];
  const char* queries[] = {kIdentQueryModel, kIdentQueryCode, kIdentQueryVersion};
  // All three must be answered, although only the version reply goes into the text.
  for (int i = 0; i < 3; ++i)
    if (!QueryReader(queries[i], replies[i])) return false;
  // Keeps what follows the first colon: "VER:1.02" gives "1.02", and a reply without a colon is
  // used whole.
  const size_t colon = replies[2].find(':');
  *versionText = std::string(launch::Text(launch_.model.productName)) + " : " +
                 (colon == std::string::npos ? replies[2] : replies[2].substr(colon + 1));
  if (!SendSetnCommand()) return false;
  COMM_DATA scratch;
  DetectReaderLineSettings(found.baud, &scratch);
  return true;
}

}  // namespace tarnel
