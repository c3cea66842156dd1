/*
 * Carries out the exports that query a reader or cradle or pass raw commands to it. Apart from the
 * USB cradle check, each call opens the link, talks through ReaderOps or Exchange, and closes the
 * link again on every path after a successful open. The identification calls also clear the abort
 * flag and report progress through the shared state. Caller buffers are filled only once the data
 * has been obtained, so an early error return leaves them untouched.
 */
#include "agent/agent.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "agent/agent_codes.h"
#include "agent/cradle_check.h"
#include "settings/link/protocol/reply_fields.h"

namespace voskel {
namespace {

constexpr uint32_t kWakePauseMs = 500;
constexpr uint32_t kCradleDisconnectPauseMs = 3000;
constexpr uint32_t kCradleWakePauseMs = 1500;
constexpr uint32_t kVersionPauseMs = 100;
constexpr int kCheckConnectionMs = 3000;
constexpr int kModelInfoMs = 2000;
constexpr size_t kModelInfoField = 255;
constexpr std::string_view kIdMark = "ID. ";

std::span<const uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

// Ports, log, clock and HID device id are handed to the link once, here; the HID mode is not,
// because OpenLink takes it from the state at each opening.
Agent::Agent(const AgentConfig& config, Places places, plat::IClock* clock)
    : places_(std::move(places)), vendorId_(config.hidId.vendorId) {
  link_.SetClock(clock);
  link_.SetLog(config.logEnabled, config.logPath);
  link_.SetPorts(config.ports);
  link_.SetHidDeviceId(config.hidId);
}

bool Agent::OpenLink() {
  link_.SetHidMode(state_.linkMode == LinkMode::Hid);
  return link_.Open(state_.port);
}

// The order is wake up, identify, leave setting mode, end the session. The texts are copied before
// the last two steps, so kInfoEndFailed can come back with the buffers already filled.
int Agent::GetScannerInfo(char* idText, char* code, char* machineName, char* firmwareVersion) {
  state_.abort = 0;
  state_.Progress(0, 2);
  if (!OpenLink()) return kInfoLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  if (!ops.WakeUp(3)) {
    link_.Close();
    return kInfoIdentifyFailed;
  }
  link_.Pause(kWakePauseMs);
  READER_INFO record{};
  if (!ops.IdentifyReader(&record)) {
    // The reader is taken out of setting mode even though identification failed; the results are
    // ignored because the return code is already decided.
    ops.LeaveSettingMode();
    ops.EndSession();
    link_.Close();
    return kInfoIdentifyFailed;
  }
  CopyOut(idText, FieldView(record.idText), 6);
  CopyOut(code, FieldView(record.code), 63);
  CopyOut(machineName, FieldView(record.machineName), 7);
  CopyOut(firmwareVersion, FieldView(record.firmwareVersion), 63);
  state_.Progress(1, 2);
  // If leaving setting mode fails, the short circuit skips EndSession and the link is simply
  // closed.
  if (!ops.LeaveSettingMode() || !ops.EndSession()) {
    link_.Close();
    return kInfoEndFailed;
  }
  link_.Close();
  state_.Progress(2, 2);
  return kOk;
}

// A failed Bluetooth disconnect does not end the call: the wake-up is tried regardless. Stop
// requests are looked at after each of the two long pauses, so one made during the 3000 ms pause
// takes effect when that pause ends.
int Agent::GetCradleInfo(char* cradleId, char* assembly, char* field10, char* field0, char* module,
                         char* field6) {
  state_.abort = 0;
  state_.Progress(0, 3);
  if (!OpenLink()) return kCradleInfoLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  (void)ops.DisconnectBluetoothCradle(10);
  state_.Progress(1, 3);
  link_.Pause(kCradleDisconnectPauseMs);
  if (Stopped()) {
    link_.Close();
    return kStopped;
  }
  if (!ops.WakeUp(5)) {
    link_.Close();
    return kCradleInfoIdentifyFailed;
  }
  link_.Pause(kCradleWakePauseMs);
  state_.Progress(2, 3);
  if (Stopped()) {
    link_.Close();
    return kStopped;
  }
  CradleIdentity cradle;
  if (!ops.IdentifyCradle(cradle)) {
    ops.EscapeCradle();
    link_.Close();
    return kCradleInfoIdentifyFailed;
  }
  CopyOut(cradleId, cradle.id, 6);
  CopyOut(assembly, cradle.assembly, 127);
  CopyOut(field10, cradle.field10, 127);
  CopyOut(field0, cradle.field0, 127);
  // field3 takes precedence; the module text is used only when field3 is empty.
  CopyOut(module, cradle.field3.empty() ? cradle.module : cradle.field3, 127);
  CopyOut(field6, cradle.field6, 127);
  ops.EscapeCradle();
  link_.Close();
  state_.Progress(3, 3);
  return kOk;
}

int Agent::RawRoundTrip(std::span<const uint8_t> command, std::string& reply, uint32_t timeoutMs) {
  if (!OpenLink()) return kRawNotOpened;
  Exchange exchange(link_, state_);
  const int result = exchange.RawExchange(command, reply, timeoutMs);
  link_.Close();
  return result;
}

int Agent::SendCommandWithResponse(const char* command, int length, char* reply, int* replyLength,
                                   int timeoutMs) {
  const auto bytes = RawCommandOf(command, length);
  if (!bytes) return kRefused;
  std::string text;
  // A negative timeout becomes 0 before the cast; otherwise -1 would turn into 4294967295 ms.
  const int result = RawRoundTrip(*bytes, text, static_cast<uint32_t>(std::max(timeoutMs, 0)));
  if (result != kRawDone) return result;
  // The limit is the reply's own length, so nothing is cut here and the caller's buffer must be
  // large enough for the whole reply.
  CopyOut(reply, text, text.size());
  if (replyLength) *replyLength = static_cast<int>(text.size());
  return kRawDone;
}

int Agent::SendCommandAndWait(const char* command, char* reply, int timeoutMs) {
  // A null command counts as length 0, since strlen must not be given a null pointer.
  const size_t length = command ? std::strlen(command) : 0;
  // A text longer than any int is refused as one byte too long.
  const int clamped = static_cast<int>(std::min(length, kRawCommandMax + 1));
  return SendCommandWithResponse(command, clamped, reply, nullptr, timeoutMs);
}

// No reply is read, so kRawDone does not mean that the reader accepted the command.
int Agent::SendCommand(const char* command, int length) {
  const auto bytes = RawCommandOf(command, length);
  if (!bytes) return kRefused;
  if (!OpenLink()) return kRawNotOpened;
  link_.Purge();
  Exchange(link_, state_).SendRaw(*bytes);
  link_.Close();
  return kRawDone;
}

int Agent::CheckScannerConnection(char* reply) {
  std::string text;
  if (RawRoundTrip(Bytes("ID"), text, kCheckConnectionMs) != kRawDone) return 0;
  // Everything up to and including the mark is dropped: "ID. AB12" gives "AB12". A reply without
  // the mark is passed on whole, and still counts as connected.
  const size_t mark = text.find(kIdMark);
  CopyOut(reply, mark == std::string::npos ? text : text.substr(mark + kIdMark.size()),
          kRawReplyMax);
  return 1;
}

bool Agent::GetVersion(char* reply) {
  if (!OpenLink()) return false;
  link_.Purge();
  // The version query goes without the length prefix, whatever the setting.
  Exchange(link_, state_).SendUnprefixed(Bytes("VER"));
  link_.Pause(kVersionPauseMs);
  // One read; the buffer keeps room for the NUL.
  std::vector<uint8_t> got(kRawReplyMax);
  int count = 0;
  // A failed read is treated as zero bytes, so the caller gets an empty text and still true; false
  // means only that the link did not open.
  if (!link_.Read(got.data(), static_cast<unsigned>(got.size()), &count)) count = 0;
  CopyOut(reply, std::string_view(reinterpret_cast<const char*>(got.data()), count), kRawReplyMax);
  link_.Close();
  return true;
}

int Agent::GetModelInfoFromScanner(char* field5, char* field0, char* field9, char* field8,
                                   char* field11) {
  std::string text;
  if (const int result = RawRoundTrip(Bytes("VERASSYEX"), text, kModelInfoMs); result != kRawDone)
    return result;
  // Only fields closed by a ',' count; each keeps 255 characters.
  std::vector<std::string> fields;
  // "a,b,c" yields just "a" and "b", because no comma closes "c". Two commas in a row give an
  // empty field, which keeps the later indexes in place.
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(text.substr(start, std::min(comma - start, kModelInfoField)));
    start = comma + 1;
  }
  // An index beyond the reply gives an empty text, so a short reply empties those outputs instead
  // of failing the call.
  const auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  const std::string f0 = field(0), f8 = field(8);
  CopyOut(field5, field(5), kModelInfoField);
  // Five leading characters are dropped from field 0 and four from field 8: "ABCDEFG" in field 0
  // becomes "FG". The size tests keep substr within range, as it throws when the start lies past
  // the end; a text of exactly the dropped length becomes empty.
  CopyOut(field0, f0.size() > 4 ? f0.substr(5) : f0, kModelInfoField);
  CopyOut(field9, field(9), kModelInfoField);
  CopyOut(field8, f8.size() > 3 ? f8.substr(4) : f8, kModelInfoField);
  CopyOut(field11, field(11), kModelInfoField);
  return kRawDone;
}

// Works from the system's USB device list and the configured vendor id without opening the link.
bool Agent::CheckCradleConnection(char* productText) {
  const auto found = FindUsbCradle(places_.usbDeviceRoot, vendorId_);
  if (!found) return false;
  CopyOut(productText, *found, 255);
  return true;
}

}  // namespace voskel
