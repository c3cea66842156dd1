/*
 * Writes a firmware file into a reader along two paths that join in RunBootDialogue. The rewrite
 * checks the file against the model, opens the port, sends the command that starts the boot
 * program and, after its "OK", moves the link to the line the boot program uses; the new-firmware
 * write has the user bring the reader into its loader instead. Where the strategy's hooks are set
 * they replace single steps of the rewrite, and otherwise the names in the settings record serve.
 * Both paths hold the whole file in memory before they open the port, and a failure after that
 * leaves the link closed.
 */
#include "settings/link/commands/firmware_rewrite.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reply_fields.h"
#include "settings/link/xmodem_progress.h"

namespace tarnel {

namespace {

const std::string kBootOk = "OK";
constexpr int kBootOkWaitMs = 2000;  // the session adds its Bluetooth margin

// The largest program area of the readers served here; a bigger file cannot be
// firmware and is never read whole into memory.
constexpr uintmax_t kFirmwareFileLimitBytes = 16u << 20;

// The Bluetooth text here is a default: RewriteFirmware works on a copy and puts the strategy's
// own text in when there is one.
const FirmwareRewrite::BootTexts kRewriteTexts{.failedHelp = ids::kUpdatingFailedHelp,
                                               .writeFailed = ids::kUpdatingFailed,
                                               .firmwareCleared = ids::kFirmwareCleared,
                                               .completedVersion = ids::kUpdateCompletedVersion,
                                               .completed = ids::kUpdateCompleted,
                                               .replugUsb = true,
                                               .bluetoothCompleted = ids::kBluetoothDownloadDone};
// Without the replug step, a USB reader that does not answer after the write is reported with the
// plain completion text at once.
const FirmwareRewrite::BootTexts kNewFirmwareTexts{
    .failedHelp = ids::kNewFirmwareFailedHelp,
    .writeFailed = ids::kNewFirmwareFailed,
    .firmwareCleared = ids::kNewFirmwareCleared,
    .completedVersion = ids::kNewFirmwareCompletedVersion,
    .completed = ids::kNewFirmwareCompleted,
    .replugUsb = false,
    .bluetoothCompleted = ids::kNewFirmwareCompleted};

struct SpeedChoice {
  const char* suffix;
  const char* baud;
};
constexpr SpeedChoice kUpdateSpeeds[] = {{"_+B38400+PN+D8+S1", "38400"},
                                         {"_+B115200+PN+D8+S1", "115200"}};

}  // namespace

FirmwareRewrite::FirmwareRewrite(ReaderSession& session, const SETTINGS& settings,
                                 const START_DATA& launch, ReaderState& state, ICommandUi& ui)
    : session_(session), settings_(settings), launch_(launch), state_(state), ui_(ui) {}

// The common way out once the port is open: it closes the link and returns NoAnswer whatever the
// cause, so the text id is what tells failures apart. An id of 0 shows no message.
Status FirmwareRewrite::Fail(int textId) {
  if (textId) ui_.Message(plat::MsgKind::Error, textId);
  session_.Link().Close();
  return Status::Failed(StatusCode::NoAnswer, textId);
}

void FirmwareRewrite::ShowWaitText(int textId) {
  ui_.SetWaitText(textId, false);
  ui_.ShowWait(true);
}

// Returns 0 on success and otherwise the id of the text to show; showing it is left to the
// callers, as one of them may have to stay quiet. The size is asked first, so that an oversized
// file is turned away without being read.
int FirmwareRewrite::LoadFirmwareFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return ids::kLoadingFailed;
  if (size > kFirmwareFileLimitBytes) return ids::kFirmwareFileTooLarge;
  // The size is compared again after reading because the file may have grown since it was asked
  // for.
  return plat::ReadWholeFile(path, bytes) && bytes.size() <= kFirmwareFileLimitBytes
             ? 0
             : ids::kLoadingFailed;
}

// The two refusals fill their texts differently: the size refusal names the limit, 16777216 bytes,
// and the other one names the path.
bool FirmwareRewrite::LoadOrReport(const std::string& path, std::string& bytes) {
  const int refused = LoadFirmwareFile(path, bytes);
  if (refused == ids::kFirmwareFileTooLarge)
    ui_.Message(plat::MsgKind::Error, refused, {std::to_string(kFirmwareFileLimitBytes)});
  else if (refused)
    ui_.Message(plat::MsgKind::Error, refused, {path});
  return refused == 0;
}

// Compares only as many characters as `expectedName` has, up to eight, so it accepts a longer
// model name that begins the same way. Mode 1 gives the answer without messages; another mode
// reports each refusal.
bool FirmwareRewrite::CheckFirmwareFile(const std::string& path, std::string_view expectedName,
                                        int mode) {
  const bool quiet = mode == 1;
  auto refuse = [&](int id, std::initializer_list<std::string> args = {}) {
    if (!quiet) ui_.Message(plat::MsgKind::Error, id, args);
    return false;
  };
  // A file of a refused name is never written into a reader, whatever it holds.
  if (const ModelRules* rules = session_.Rules().models)
    for (std::string_view refused : rules->refusedFirmwareFiles)
      if (plat::FileNameOf(path) == refused) return refuse(ids::kUpdateFileInvalid);
  std::string bytes;
  if (const int refused = LoadFirmwareFile(path, bytes))
    return refused == ids::kFirmwareFileTooLarge
               ? refuse(refused, {std::to_string(kFirmwareFileLimitBytes)})
               : refuse(refused, {path});
  const auto model = FirmwareFileModel(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // The header names up to eight characters; an empty name matches no file.
  const size_t n = std::min<size_t>(expectedName.size(), 8);
  // With an expected name of four characters n is 4 and the rest of the header's name is ignored.
  // A header name shorter than n stays short after the cut and cannot match.
  if (model && n > 0 && model->substr(0, n) == expectedName.substr(0, n)) return true;
  return refuse(ids::kUpdateFileInvalid);
}

// The strategy decides which model field is right for the current link, and may use the file's own
// second text to choose it. A file without a readable model, or a model for which the strategy
// returns nullopt, is refused.
bool FirmwareRewrite::CheckFileByStrategy(const std::string& path) {
  auto refuse = [&](int id, std::initializer_list<std::string> args = {}) {
    ui_.Message(plat::MsgKind::Error, id, args);
    return false;
  };
  std::string bytes;
  if (const int refused = LoadFirmwareFile(path, bytes))
    return refused == ids::kFirmwareFileTooLarge
               ? refuse(refused, {std::to_string(kFirmwareFileLimitBytes)})
               : refuse(refused, {path});
  // Tested before the header is taken apart, so a file too short for the strategy gets the
  // invalid-file text.
  if (bytes.size() < strategy_.minimumFileBytes) return refuse(ids::kUpdateFileInvalid);
  const std::span<const uint8_t> file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const auto model = FirmwareFileModel(file);
  const auto second = FirmwareFileVersion(file);
  // A file without a second text passes an empty one, which matches no table row that asks for a
  // particular text.
  const auto expected =
      strategy_.expectedModel(session_.LinkKind(), second ? *second : std::string());
  if (model && expected && strategy_.comparedModelBytes > 0) {
    const size_t n = strategy_.comparedModelBytes;
    // Both sides are brought to exactly n bytes, cut or filled with NULs. With n = 4, "LM5"
    // becomes "LM5" and one NUL, which differs from "LM52"; a plain prefix comparison would have
    // let it match.
    auto fixed = [n](std::string text) { return text.resize(n, '\0'), text; };
    if (fixed(*model) == fixed(*expected)) return true;
  } else if (model && expected && *model == *expected) {
    return true;
  }
  return refuse(ids::kUpdateFileInvalid);
}

// A strategy without an expected-model hook falls back to the machine name of the settings record,
// compared as a prefix and with messages shown.
bool FirmwareRewrite::CheckFileForModel(const std::string& path) {
  return strategy_.expectedModel
             ? CheckFileByStrategy(path)
             : CheckFirmwareFile(path, FieldText(settings_.Head.machineName), 0);
}

Status FirmwareRewrite::UpdateScannerFirmware(const std::string& filePath, const PORT_CONFIG& line,
                                              int updateSpeed) {
  // The check comes before the reader is sent anything, so a refused file leaves its firmware
  // untouched. The check has already told the user why.
  if (!CheckFileForModel(filePath)) {
    if (session_.Link().IsOpen()) session_.Link().Close();
    return Status::Failed(StatusCode::FileInvalid, ids::kUpdateFileInvalid);
  }
  return RewriteFirmware(filePath, line, updateSpeed,
                         std::string(FieldText(settings_.Head.rewriteName)), false);
}

// Supplies the line when the caller has none: the line found earlier, but on the port of this
// launch. An empty baud means that no line was found, and then the four line values are replaced
// together, since they only make sense as a set.
Status FirmwareRewrite::UpdateScannerFirmware(const std::string& filePath, int updateSpeed) {
  PORT_CONFIG line = state_.foundLine;
  line.port = session_.LaunchPort();
  if (line.baud.empty() && session_.OnBluetooth()) {
    // The adapter's line, as the window's line dialog offers it.
    const LineSetting bt = session_.BluetoothLine();
    line.baud = bt.baud;
    line.dataBits = bt.dataBits;
    line.stopBits = bt.stopBits;
    line.parity = bt.parity;
  } else if (line.baud.empty()) {
    const LineSetting w = WorkingLine();
    line.baud = w.baud;
    line.dataBits = w.dataBits;
    line.stopBits = w.stopBits;
    line.parity = w.parity;
  }
  return UpdateScannerFirmware(filePath, line, updateSpeed);
}

// Runs in a fixed order: load the file, settle the command, open the port, check the unit, send
// the command, wait for "OK", change the line, then hand over to RunBootDialogue. Everything that
// can be refused without the reader comes first, because after the command the reader is in its
// boot program.
Status FirmwareRewrite::RewriteFirmware(const std::string& filePath, const PORT_CONFIG& line,
                                        int updateSpeed, const std::string& rewriteName,
                                        bool charger) {
  std::string file;
  if (!LoadOrReport(filePath, file)) {
    if (session_.Link().IsOpen()) session_.Link().Close();
    return Status::Failed(StatusCode::FileInvalid, ids::kLoadingFailed);
  }
  IReaderLink& link = session_.Link();
  std::optional<RewriteCommand> chosen;
  if (strategy_.command) {
    chosen = strategy_.command(session_.LinkKind(), updateSpeed);
    // Without a command the boot program is never reached: say so before
    // the port is touched.
    if (chosen->text.empty()) {
      ui_.Message(plat::MsgKind::Error, ids::kNoRewriteCommand);
      return Status::Failed(StatusCode::Refused, ids::kNoRewriteCommand);
    }
  }
  // Only the serial letter means a serial port; an empty letter is the HID link.
  link.SetHidMode(launch::Text(launch_.configInterface) != "C");
  if (link.IsOpen()) link.Close();
  if (Status opened = OpenOnLine(line); !opened) return opened;
  try {
    if (strategy_.beforeRewrite) {
      // A false answer ends the rewrite as Cancelled and with no message from here, so the hook
      // has to tell the user itself.
      if (!strategy_.beforeRewrite(line)) {
        if (link.IsOpen()) link.Close();
        return Status::Failed(StatusCode::Cancelled);
      }
      // The hook may have closed the link, as a model conversion does; the command below needs it
      // open on the same line again.
      if (!link.IsOpen())
        if (Status opened = OpenOnLine(line); !opened) return opened;
    }
    std::string command = kRewritePrefix + rewriteName;
    // The line for the talk with the boot program. It starts as the line already in use and
    // changes only when the chosen command or the RS-232C speed asks for another.
    LineSetting after{line.baud, line.dataBits, line.stopBits, line.parity};
    if (chosen) {
      command = chosen->text;
      if (chosen->after) after = *chosen->after;
    } else if (session_.LinkKind() == kLinkRs232c) {
      // Without a strategy command the speed travels in the command's suffix: speed 1 appends
      // "_+B115200+PN+D8+S1", and the link must then be set to 115200, 8, 1, NONE to match.
      if (updateSpeed >= 0 && updateSpeed < 2) {
        command += kUpdateSpeeds[updateSpeed].suffix;
        after = {kUpdateSpeeds[updateSpeed].baud, "8", "1", "NONE"};
      } else {
        after = {"", "", "", ""};  // the link takes these as 38400, 8, 1, NONE
      }
    }
    // Done before the command goes out, so that bytes left from earlier traffic are not taken for
    // the boot program's answer.
    session_.PurgeLink();
    std::string frame;
    // A charger takes its command between STX and ETX, whatever framing the line has. A reader
    // gets the header byte if enabled, the command, and at most two terminator bytes.
    if (charger) {
      frame = std::string(1, kSTX) + command + std::string(1, kETX);
    } else {
      if (line.headerEnabled > 0) frame.push_back(static_cast<char>(line.headerByte));
      frame += command;
      for (int i = 0; i < line.terminatorLength && i < 2; ++i)
        frame.push_back(static_cast<char>(line.terminator[i]));
    }
    // The count is not looked at: a command that did not get through shows as a missing "OK"
    // below.
    unsigned written = 0;
    link.Send(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size()),
              &written);
    // The command has already gone out in its own framing, so the text here is empty and the call
    // serves for its wait.
    if (!session_.SendAndWaitText("", kBootOk, kBootOkWaitMs))
      return Fail(session_.OnBluetooth() ? ids::kBootConnectBluetooth : ids::kBootConnect);
    // The line changes only after the "OK", which still arrives on the line the command was sent
    // on.
    if (!link.Configure(after.baud, after.dataBits, after.stopBits, after.parity, kFlowNone))
      return Fail(ids::kInvalidPort);
    BootTexts texts = kRewriteTexts;
    if (strategy_.bluetoothCompletedText)
      texts.bluetoothCompleted = strategy_.bluetoothCompletedText;
    return RunBootDialogue(filePath, file, texts, charger);
  } catch (...) {
    // RunBootDialogue catches its own exceptions, so this handles those of the steps before it.
    ui_.ShowWait(false);
    return Fail(ids::kUpdatingFailedHelp);
  }
}

// A port that did not open leaves nothing to close, so that failure is returned directly; a line
// that cannot be set goes through Fail, which closes the port again.
Status FirmwareRewrite::OpenOnLine(const PORT_CONFIG& line) {
  IReaderLink& link = session_.Link();
  if (!link.Open(line.port)) {
    ui_.Message(plat::MsgKind::Error, session_.OpenErrorId());
    return Status::Failed(StatusCode::PortNotOpen, session_.OpenErrorId());
  }
  if (!link.Configure(line.baud, line.dataBits, line.stopBits, line.parity, kFlowNone))
    return Fail(ids::kInvalidPort);
  return Status::Done();
}

// Sends no rewrite command: the user starts the loader by hand, following a prompt chosen by link.
// Cancelling the prompt ends the call before the port is touched.
Status FirmwareRewrite::WriteNewFirmware(const std::string& filePath) {
  const int promptId = session_.LinkKind() == kLinkBluetooth ? ids::kNewFirmwarePromptBluetooth
                       : session_.LinkKind() == kLinkUsb     ? ids::kNewFirmwarePromptUsb
                                                             : ids::kNewFirmwarePromptRs232c;
  // The file is in memory before the user brings the reader into its loader.
  std::string file;
  if (!LoadOrReport(filePath, file)) {
    if (session_.Link().IsOpen()) session_.Link().Close();
    return Status::Failed(StatusCode::FileInvalid, ids::kLoadingFailed);
  }
  if (ui_.Message(plat::MsgKind::Information, promptId, {}, plat::MsgButtons::OkCancel) !=
      plat::MsgAnswer::Ok)
    return Status::Failed(StatusCode::Cancelled);
  IReaderLink& link = session_.Link();
  link.SetHidMode(launch::Text(launch_.configInterface) != "C");
  if (link.IsOpen()) link.Close();
  if (!link.Open(session_.LaunchPort())) {
    ui_.Message(plat::MsgKind::Error, session_.OpenErrorId());
    return Status::Failed(StatusCode::PortNotOpen, session_.OpenErrorId());
  }
  // This fixed line stays in force on RS-232C only; USB takes the line from the serial settings
  // and Bluetooth takes the adapter's.
  LineSetting line{"115200", "8", "1", "NONE"};
  if (session_.LinkKind() == kLinkUsb) {
    const auto& s = settings_.Serial;
    line = {TextAt(kBaudRates8, s.baudIndex), TextAt(kLineDataBits, s.dataBitsIndex),
            TextAt(kLineStopBits, s.stopBitsIndex), TextAt(kLineParities, s.parityIndex)};
  } else if (session_.OnBluetooth()) {
    line = session_.BluetoothLine();
  }
  try {
    if (!link.Configure(line.baud, line.dataBits, line.stopBits, line.parity, kFlowNone))
      return Fail(session_.OpenErrorId());
    // Tells the two failures apart: when it is set the user gets the failed-update help, otherwise
    // a text saying that the loader was not reached.
    bool sctError = false;
    if (!session_.WaitNoSystemProgram(&sctError))
      return Fail(sctError
                      ? ids::kNewFirmwareFailedHelp
                      : (session_.OnBluetooth() ? ids::kBootConnectBluetooth : ids::kNoLoader));
    return RunBootDialogue(filePath, file, kNewFirmwareTexts, false);
  } catch (...) {
    ui_.ShowWait(false);
    return Fail(ids::kNewFirmwareFailedHelp);
  }
}

// From the boot program's verification to the report: shared by the rewrite
// and by the new-firmware write.
Status FirmwareRewrite::RunBootDialogue(const std::string& filePath, const std::string& file,
                                        const BootTexts& texts, bool charger) {
  // From here the boot program sets the pace: it announces the download, receives the file by
  // XMODEM, reports that writing has begun and then how it ended. Each wait consumes one of these
  // stages, so they cannot change places.
  IReaderLink& link = session_.Link();
  try {
    ShowWaitText(ids::kVerifying);
    if (!session_.WaitDownloadStart()) {
      ui_.ShowWait(false);
      return Fail(texts.failedHelp);
    }
    ui_.ShowWait(false);
    // One progress dialog serves every XMODEM transfer; its Stop is read by the
    // sender, and the boot program's next text tells how the transfer ended.
    ui_.ShowXmodemProgress(true, filePath);
    const bool sent =
        link.XmodemSend(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true);
    // This flag is global, so it is cleared after each transfer, and in the handler below too;
    // left set, it would carry over into the next one.
    g_SoundDownloadCancelled = false;
    ui_.ShowXmodemProgress(false, filePath);
    // Without `failedSendEnds` a failed send is not final: the wait that follows lets the boot
    // program's own text decide.
    if (!sent && strategy_.failedSendEnds) return Fail(texts.failedHelp);
    if (!session_.WaitWritingStarted()) return Fail(texts.failedHelp);
    ShowWaitText(session_.LinkKind() == kLinkUsb ? ids::kWritingRomUsb : ids::kWritingRom);
    bool chargerConfirmed = false;
    if (!charger) {
      if (!session_.WaitWriteResult()) {
        // The user sees two messages here: that the write failed, and then, through Fail, that the
        // firmware is cleared.
        ui_.Message(plat::MsgKind::Error, texts.writeFailed);
        ui_.ShowWait(false);
        return Fail(texts.firmwareCleared);
      }
    } else {
      // The charger's write result decides what the user is told, not the download alone.
      chargerConfirmed = session_.WaitWriteResult();
    }
    std::string version;
    bool reconnected = false;
    // A charger is not looked for again, and neither is a reader on Bluetooth; both go on to their
    // completion text without a version.
    if (!charger && !session_.OnBluetooth())
      reconnected =
          session_.ReconnectAfterRewrite(launch::Text(launch_.model.productName), &version);
    // Closed before the messages, which wait for the user, so the port is not held meanwhile.
    if (link.IsOpen()) link.Close();
    ui_.ShowWait(false);
    auto info = [&](int id, std::initializer_list<std::string> args = {}) {
      ui_.Message(plat::MsgKind::Information, id, args);
    };
    // An unconfirmed charger write is not a failure: it only changes the text, and the status is
    // still Done.
    if (charger) {
      info(chargerConfirmed ? ids::kUpdateCompleted : ids::kChargerDownloadDone);
    } else if (reconnected) {
      info(texts.completedVersion, {version});
    } else if (texts.replugUsb && session_.LinkKind() == kLinkUsb) {
      // The second try comes after the user has been asked to replug the cable. If it fails as
      // well, the write still counts as completed and only the version is left out.
      info(ids::kReconnectUsbCable);
      if (session_.ReconnectAfterRewrite(launch::Text(launch_.model.productName), &version))
        info(texts.completedVersion, {version});
      else
        info(texts.completed);
      if (link.IsOpen()) link.Close();
    } else {
      info(session_.OnBluetooth() ? texts.bluetoothCompleted : texts.completed);
    }
    // An additional message after the completion text, for a Bluetooth link whose settings name no
    // attached cradle.
    if (session_.OnBluetooth() && settings_.Head.attachedCradle == 0)
      info(ids::kBluetoothDisconnected);
    // The identity read before the write no longer describes the reader, so it is dropped and the
    // reader counts as not connected.
    state_.connected = false;
    ClearIdentity(state_.connectedReader);
    return Status::Done();
  } catch (...) {
    g_SoundDownloadCancelled = false;
    ui_.ShowWait(false);
    return Fail(texts.failedHelp);
  }
}

}  // namespace tarnel
