// The texts of the reader's (or charger's) boot program, the reconnection
// after a rewrite, and the charger's wake-up.
#include <cstdio>
#include <utility>

#include "settings/link/protocol/reader_session.h"

namespace tarnel {

namespace {

// Waits for the fixed texts a boot program prints around a firmware rewrite, then finds the
// restarted reader again and reads its version. The waits share unreadText_: a successful one
// leaves there whatever followed its text and the next one starts from it, so they have to run in
// the order the texts arrive. ReconnectAfterRewrite reopens the port, searches the line, asks for
// the identity and has the link closed again when it succeeds. The two charger methods work on a
// link that is already open.
constexpr char CR = '\r';
const std::string kDownloadStart = std::string("TEST OK") + CR + "DOWNLOAD START(XMODEM 1K)" + CR;
const std::string kRamError = "RAM ERROR !";
const std::string kWriting = std::string("SYSTEM PROGRAM WRITING...") + CR;
const std::string kWritingWired = kWriting + "DO NOT TURN OFF THE POWER !" + CR;
const std::string kCommError = std::string("COMMUNICATION ERROR !") + CR;
const std::string kCommErrorWired = kCommError + "SYSTEM PROGRAM RESTARTS AUTOMATICALLY" + CR;
const std::string kWriteOk =
    std::string("SYSTEM PROGRAM WRITE OK") + CR + "SYSTEM PROGRAM RESTARTS AUTOMATICALLY" + CR;
const std::string kWriteNg = std::string("SYSTEM PROGRAM WRITE NG") + CR;
const std::string kNoSystemProgram = "NO SYSTEM PROGRAM !";
const std::string kSctError = std::string("SCT ERROR !") + CR;

constexpr unsigned kDownloadStartWaitMs = 40000;
constexpr unsigned kWritingStartWaitMs = 2000;
constexpr unsigned kWriteResultWaitMs = 180000;
constexpr unsigned kNoSystemProgramWaitMs = 30000;
constexpr int kBleDisconnectAnswerMs = 10000;
constexpr int kWakeAnswerMs = 1000;
const uint8_t kAckOrNak[] = {kACK, kNAK};

}  // namespace

bool ReaderSession::WaitDownloadStart() {
  return WaitForReplyText(kDownloadStart, kRamError, kDownloadStartWaitMs);
}

bool ReaderSession::WaitWritingStarted() {
  // A wired link waits for both lines of the text, because a match on the first alone would leave
  // the second in unreadText_ for the next wait.
  return OnBluetooth() ? WaitForReplyText(kWriting, kCommError, kWritingStartWaitMs)
                       : WaitForReplyText(kWritingWired, kCommErrorWired, kWritingStartWaitMs);
}

bool ReaderSession::WaitWriteResult() {
  return WaitForReplyText(kWriteOk, kWriteNg, kWriteResultWaitMs);
}

bool ReaderSession::WaitNoSystemProgram(bool* sctError) {
  *sctError = false;
  // Taking the kept text also empties unreadText_, so after a failed wait nothing of it remains.
  std::string collected = std::exchange(unreadText_, {});
  size_t greetingEnd = 0;
  const WaitOutcome outcome = WaitFor(
      collected,
      [&](std::string_view bytes) {
        // Tested before the '>' prompt, so when both are in the buffer the cut falls right after
        // this text. Found at position 0 it ends at 19, and a '>' behind it is kept for the next
        // wait.
        if (const size_t at = bytes.find(kNoSystemProgram); at != std::string_view::npos) {
          greetingEnd = at + kNoSystemProgram.size();
          return 1;
        }
        if (const size_t at = bytes.find('>'); at != std::string_view::npos) {
          greetingEnd = at + 1;
          return 1;
        }
        // Comes last: a prompt in the same buffer wins over the error text.
        if (bytes.find(kSctError) != std::string_view::npos) return 0;
        return kPending;
      },
      kNoSystemProgramWaitMs, static_cast<size_t>(rules_.protocol.replyBufferBytes));
  if (outcome.matched() && outcome.value == 0) *sctError = true;
  if (!outcome.matched() || outcome.value != 1) return false;
  // A fast loader sends its next texts in the same burst: they stay for the next wait.
  unreadText_ = collected.substr(greetingEnd);
  return true;
}

bool ReaderSession::ReconnectAfterRewrite(std::string_view productName, std::string* versionText) {
  if (link_.IsOpen()) link_.Close();
  bool synced = false;
  PORT_CONFIG found;
  for (int attempt = 0; attempt < 2 && !synced; ++attempt) {
    // The pause precedes both attempts, giving the restarting reader time before the port is
    // opened. A port that does not open uses up one of the two.
    PauseMs(rules_.timings.reconnectWaitMs);
    if (!link_.Open(LaunchPort())) continue;
    synced = OnBluetooth() ? OpenPortAndSync(&found) : SearchPortSettings(&found);
    if (synced) {
      const LineSetting w = WorkingLine();
      link_.Configure(w.baud, w.dataBits, w.stopBits, w.parity, kFlowNone);
    }
  }
  if (!synced) return false;
  PauseMs(rules_.timings.syncPauseMs);
  ReaderIdentity identity;
  if (!QueryIdentity(identity)) return false;
  const std::string& version = identity.paramVersion;
  // Only the part after the first colon is shown: product "P" with the version reply "V:1.05"
  // gives "P : 1.05". Without a colon the whole reply is used.
  const size_t colon = version.find(':');
  *versionText = std::string(productName) + " : " +
                 (colon == std::string::npos ? version : version.substr(colon + 1));
  if (!SendSetnCommand()) return false;
  COMM_DATA scratch;
  // The outcome does not change the result. The call matters for its side effect too, since it
  // leaves the link closed.
  DetectReaderLineSettings(found.baud, &scratch);
  return true;
}

bool ReaderSession::SendBleDisconnect(int a, int b) {
  const uint8_t hello[] = {kSYN, kEM, kSYN};
  uint8_t answer = 0;
  if (!SendAndWaitByte(hello, 3, kAckOrNak, 2, &answer, kBleDisconnectAnswerMs)) return false;
  PauseMs(500);
  char text[40];
  // For 10 and 2 this gives "BLE_DISCONNECT_R,010,002", 24 characters that become 26 bytes with
  // STX and ETX. No reply to the frame is awaited, so true means only that it was written
  // completely.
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

}  // namespace tarnel
