/*
 * Carries out the dialogue with a reader or a cradle: wake-up, identification, mode changes,
 * reading and writing of configuration and ADF data, and release. Command and record texts sent
 * directly from here are framed by STX and ETX, while queries are left to Exchange, which shares
 * the same link and state. IdentifyReader stores the link kind in the state, and later calls
 * choose their waits by it. The record functions deliver 16 bytes a call, and CommitWrite then
 * asks the reader for the final result.
 */
#include "agent/reader_ops.h"

#include <cstdio>
#include <vector>

#include "agent/model_lookup.h"
#include "settings/core/files/adf_block_layout.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/link/protocol/block_text.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/hex_text.h"
#include "settings/link/protocol/para_reply.h"
#include "settings/link/protocol/reply_fields.h"

namespace voskel {
namespace {

using namespace tarnel;

constexpr uint32_t kWakeWaitWholeMs = 2300;
constexpr uint32_t kWakeWaitBytesMs = 1300;
constexpr uint32_t kAckPauseMs = 20;
constexpr uint32_t kLeaveWaitMs = 2650;
constexpr uint32_t kEndWaitMs = 2650;
constexpr uint32_t kDisconnectWaitMs = 10000;
constexpr uint32_t kDisconnectPauseMs = 500;
constexpr uint32_t kModeWaitMs = 150;
constexpr uint32_t kModeWaitBluetoothMs = 2650;
constexpr uint32_t kCommitAckWaitMs = 1000;
constexpr uint32_t kCommitAckWaitBluetoothMs = 3500;
constexpr uint32_t kCommitResultWaitMs = 30000;
// Tries in all, not repeats after the first. A record that is never acknowledged on Bluetooth
// holds the caller for about 5 x 2,650 = 13,250 ms.
constexpr int kTries = 5;

// The two control bytes add to the length: "WRITEOK" has 7 characters and its frame 9.
std::string Framed(std::string_view text) {
  std::string out(1, static_cast<char>(kSTX));
  out += text;
  out += static_cast<char>(kETX);
  return out;
}

// The span points into `s`, so the string must stay alive and unchanged while the span is in use;
// callers keep their frame in a local variable.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string LastChars(std::string_view text, size_t n) {
  return std::string(text.size() > n ? text.substr(text.size() - n) : text);
}

// A field the reply lacks reads as empty, so a short reply does not make the cradle's
// identification fail.
std::string Field(const std::vector<std::string>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

bool ReaderOps::WakeUp(int count) {
  std::string bytes(static_cast<size_t>(count), static_cast<char>(kSYN));
  if (count == 3 && state_.silent) bytes[1] = static_cast<char>(kEM);
  const PORT_CONFIG& port = state_.port;
  if (!link_.ConfigureLine(port.baud, port.dataBits, port.stopBits, port.parity)) return false;
  uint8_t answer = 0;
  if (!exchange_.SendAndWaitByte(Bytes(bytes), kAck, &answer,
                                 state_.wholeWrite ? kWakeWaitWholeMs : kWakeWaitBytesMs))
    return false;
  // The link kind tested here is the one known from before this wake-up. The three ACKs are each
  // followed by 20 ms, 60 ms together, and a failed write is ignored because the device has
  // already answered.
  if (state_.interfaceKind == kLinkRs232c) {
    for (int i = 0; i < 3; ++i) {
      (void)link_.WriteByte(kACK);
      link_.Pause(kAckPauseMs);
    }
  }
  return true;
}

// `out` may be null and is also written on failure, then with a record that may be empty or partly
// filled, so callers must go by the return value.
bool ReaderOps::IdentifyReader(READER_INFO* out) {
  READER_INFO record{};
  const auto finish = [&](bool ok) {
    if (out) *out = record;
    return ok;
  };
  // Identification runs at fixed line settings, not at those of state_.port that WakeUp uses.
  if (state_.interfaceKind != kLinkBluetooth && !link_.ConfigureLine("38400", "8", "1", "NONE"))
    return finish(false);
  // The first two queries only have to succeed; their replies are overwritten, and just the
  // version text is evaluated.
  std::string reply, version;
  if (!exchange_.QueryReader(kIdentQueryModel, reply) ||
      !exchange_.QueryReader(kIdentQueryCode, reply) ||
      !exchange_.QueryReader(kIdentQueryVersion, version))
    return finish(false);
  // The record keeps 63 characters: a longer version reply cannot be told
  // apart from a cut one.
  if (version.size() >= kVersionReplyLimit) return finish(false);

  // The model is the first 7 characters up to a space, and the eighth gives the link: "AB12   U"
  // is model "AB12" on USB.
  std::string reported = version.substr(0, 7);
  reported = reported.substr(0, reported.find(' '));
  CopyField(record.reportedModel, reported);
  const char kind = version.size() > 7 ? version[7] : '\0';
  // Any other letter, or a reply too short to have one, counts as RS-232C. The state keeps this
  // value even if a later step fails.
  state_.interfaceKind = kind == 'B' ? kLinkBluetooth : kind == 'U' ? kLinkUsb : kLinkRs232c;

  // The lookup replaces the whole record except the reported model, so that name is set before it
  // and the remaining fields after it; set earlier, they would be lost.
  if (!LookupModelRecord(folder_, version, record)) return finish(false);
  // The text from the 15th character on loses its last dotted part: "1.02.07" becomes "1.02". A
  // dot in first place is not cut at, as nothing would remain.
  std::string firmware = version.size() > 14 ? version.substr(14) : std::string();
  if (const size_t dot = firmware.rfind('.'); dot != std::string::npos && dot != 0)
    firmware.resize(dot);
  CopyField(record.firmwareVersion, firmware);
  CopyField(record.lastTwo, LastChars(version, 2));

  if (!exchange_.QueryReader(kCmdSerialId, reply)) return finish(false);
  CopyField(record.idText, LastChars(reply, 6));
  return finish(true);
}

bool ReaderOps::IdentifyCradle(CradleIdentity& out) {
  out = {};
  std::string reply;
  if (!exchange_.QueryCradle("VERASSYEX", reply)) return false;
  const std::vector<std::string> fields = SplitReplyFields(reply, ',');
  const std::string f0 = Field(fields, 0);
  out.field0 = f0.size() > 5 ? f0.substr(5) : f0;
  out.assembly = Field(fields, 1);
  // back() must not be called on an empty string. "A12B" becomes "A12X".
  if (!out.assembly.empty()) out.assembly.back() = 'X';
  out.field6 = Field(fields, 6);
  out.field10 = Field(fields, 10);
  const std::string f11 = Field(fields, 11);
  // Without a 17th character the result is empty, whereas field 0 is kept whole when it is too
  // short to cut.
  out.field11 = f11.size() > 16 ? f11.substr(16) : std::string();

  if (!exchange_.QueryCradle(kCmdIdf, reply)) return false;
  out.id = LastChars(reply, 6);

  // Without a module answer the names stay empty; the cradle itself answered.
  if (!exchange_.QueryCradle(kCmdVerBle, reply)) return true;
  const std::vector<std::string> ble = SplitReplyFields(reply, ',');
  out.module = Field(ble, 1);
  const std::string f2 = Field(ble, 2);
  out.moduleRewrite = f2.size() > 16 ? f2.substr(16) : std::string();
  out.field3 = Field(ble, 3);
  out.module2 = Field(ble, 4);
  return true;
}

// A NAK ends the wait at once and the next try follows directly; SendRecord instead waits out its
// time.
bool ReaderOps::SettingModeCommand(const char* command, uint32_t waitMs) {
  const std::string frame = Framed(command);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    uint8_t answer = 0;
    if (exchange_.SendAndWaitByte(Bytes(frame), kAckNak, &answer, waitMs) && answer == kACK)
      return true;
  }
  return false;
}

bool ReaderOps::LeaveSettingMode() { return SettingModeCommand(kCmdSetn, kLeaveWaitMs); }

bool ReaderOps::EnterSettingMode() {
  return SettingModeCommand(kCmdSet, OnBluetooth() ? kModeWaitBluetoothMs : kModeWaitMs);
}

bool ReaderOps::EnterAdfMode() {
  return SettingModeCommand(kCmdSetAdf, OnBluetooth() ? kModeWaitBluetoothMs : kModeWaitMs);
}

bool ReaderOps::ReadConfiguration(std::span<uint8_t> image, int* count) {
  std::string reply;
  // The reply carries the Bluetooth PIN: the log shows it as '*'.
  link_.Comm().MaskReceived(ParaReplyPinMask());
  const bool answered = exchange_.QueryReader(kCmdPara, reply);
  // Done before the failure return too, or the mask would stay in force for later replies.
  link_.Comm().MaskReceived({});
  if (!answered) return false;
  // Two hex characters make one byte, so a reply of 640 characters sets the count to 320. The
  // count is left alone on failure.
  if (ParseParaReply(reply, image) != ParaError::None) return false;
  *count = static_cast<int>(reply.size() / 2);
  return true;
}

bool ReaderOps::ReadAdfBlock(std::vector<uint8_t>& block) {
  std::string reply;
  // Nothing beyond the reader's block is taken.
  if (!exchange_.QueryReader(kCmdParaAdf, reply) || reply.size() % 32 != 0 ||
      reply.size() / 2 > kAdfBlockBytes)
    return false;
  // Decoded into a local buffer first, so `block` keeps its contents when a pair is not hex. An
  // empty reply passes the checks above and gives an empty block.
  std::vector<uint8_t> bytes(reply.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int byte = HexPairValue(reply[2 * i], reply[2 * i + 1]);
    if (byte < 0) return false;
    bytes[i] = static_cast<uint8_t>(byte);
  }
  block = std::move(bytes);
  return true;
}

bool ReaderOps::SendRecord(const std::string& text, std::span<const ByteRange> logMask) {
  const std::string frame = Framed(text);
  const uint32_t waitMs = OnBluetooth() ? kModeWaitBluetoothMs : kModeWaitMs;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    uint8_t answer = 0;
    // A NAK is no answer here: the try runs to its time-out.
    if (exchange_.SendAndWaitByte(Bytes(frame), kAck, &answer, waitMs, logMask)) return true;
  }
  return false;
}

bool ReaderOps::SendConfigRecord(int offset, std::span<const uint8_t> image) {
  std::string text;
  if (!BuildParamBlockText(offset, image, text)) return false;
  // Which bytes of a record belong to the PIN depends on its offset, so the log mask is worked out
  // for each record.
  return SendRecord(text, ParamBlockPinPlaces(offset));
}

bool ReaderOps::SendAdfRecord(int offset, std::span<const uint8_t> block) {
  std::string text;
  if (!BuildAdfBlockText(offset, block, text)) return false;
  return SendRecord(text, {});
}

// Bytes still unread are purged before the EOT, because a late ACK to the last record could
// otherwise be taken for the answer to it.
bool ReaderOps::CommitWrite() {
  try {
    (void)link_.Purge();
    if (!link_.WriteByte(kEOT)) return false;
    constexpr int kFirstIsAck = 1, kFirstIsOther = 2;
    std::string collected;
    const auto first = link_.WaitFor(
        collected,
        [](std::string_view got) {
          if (got.empty()) return ReaderSession::kPending;
          return got[0] == static_cast<char>(kACK) ? kFirstIsAck : kFirstIsOther;
        },
        OnBluetooth() ? kCommitAckWaitBluetoothMs : kCommitAckWaitMs, kCollectBytes);
    if (!first.matched() || first.value != kFirstIsAck) return false;
    // Only the ACK is removed: the result text may have arrived in the same burst and must remain
    // for the second wait.
    collected.erase(0, 1);
    const std::string ok = Framed("WRITEOK"), ng = Framed("WRITENG");
    const auto result = link_.WaitFor(
        collected,
        [&](std::string_view got) {
          if (got.find(ok) != std::string_view::npos) return 1;
          // Recognising the refusal ends the wait at once instead of after the full 30 seconds.
          if (got.find(ng) != std::string_view::npos) return 0;
          return ReaderSession::kPending;
        },
        kCommitResultWaitMs, kCollectBytes);
    return result.matched() && result.value == 1;
  } catch (...) {
    // An exception from the link or the waits counts as a failed commit and does not reach the
    // caller.
    return false;
  }
}

bool ReaderOps::EndSession() {
  const PORT_CONFIG& port = state_.port;
  // IdentifyReader may have left the line at 38,400 bit/s, so the caller's settings are restored
  // before the closing bytes go out.
  if (!link_.ConfigureLine(port.baud, port.dataBits, port.stopBits, port.parity)) return false;
  const std::string bytes{static_cast<char>(kSYN), static_cast<char>(kETB),
                          static_cast<char>(kSYN)};
  uint8_t answer = 0;
  return exchange_.SendAndWaitByte(Bytes(bytes), kAck, &answer, kEndWaitMs);
}

// No answer is awaited; true means only that the frame was written.
bool ReaderOps::EscapeCradle() {
  const std::string frame = Framed(kCmdEsc);
  unsigned written = 0;
  return link_.Write(Bytes(frame).data(), static_cast<int>(frame.size()), &written);
}

bool ReaderOps::DisconnectBluetoothCradle(int reason) {
  const std::string wake{static_cast<char>(kSYN), static_cast<char>(kEM), static_cast<char>(kSYN)};
  uint8_t answer = 0;
  // Either ACK or NAK will do here, since `answer` is not examined: the cradle only has to
  // respond.
  if (!exchange_.SendAndWaitByte(Bytes(wake), kAckNak, &answer, kDisconnectWaitMs)) return false;
  link_.Pause(kDisconnectPauseMs);
  char text[40];
  // Reason 7 gives "BLE_DISCONNECT_R,007,002", 24 characters. Even the longest int, 11 characters
  // with its sign, makes 32 and fits the buffer.
  std::snprintf(text, sizeof text, "BLE_DISCONNECT_R,%03d,%03d", reason, 2);
  const std::string frame = Framed(text);
  unsigned written = 0;
  if (!link_.Write(Bytes(frame).data(), static_cast<int>(frame.size()), &written)) return false;
  link_.Pause(kDisconnectPauseMs);
  return true;
}

}  // namespace voskel
