#include "agent/reader_ops.h"

#include <cstdio>
#include <vector>

#include "agent/model_lookup.h"
#include "settings/link/protocol/control_bytes.h"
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
constexpr int kTries = 5;

const std::string kAck(1, static_cast<char>(kACK));
const std::string kAckNak{static_cast<char>(kACK), static_cast<char>(kNAK)};

std::string Framed(std::string_view text) {
  std::string out(1, static_cast<char>(kSTX));
  out += text;
  out += static_cast<char>(kETX);
  return out;
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string LastChars(std::string_view text, size_t n) {
  return std::string(text.size() > n ? text.substr(text.size() - n) : text);
}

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
  if (state_.interfaceKind == kLinkRs232c) {
    for (int i = 0; i < 3; ++i) {
      (void)link_.WriteByte(kACK);
      link_.Pause(kAckPauseMs);
    }
  }
  return true;
}

bool ReaderOps::IdentifyReader(READER_INFO* out) {
  READER_INFO record{};
  const auto finish = [&](bool ok) {
    if (out) *out = record;
    return ok;
  };
  if (state_.interfaceKind != kLinkBluetooth && !link_.ConfigureLine("38400", "8", "1", "NONE"))
    return finish(false);
  std::string reply, version;
  if (!exchange_.QueryReader(kIdentQueryModel, reply) ||
      !exchange_.QueryReader(kIdentQueryCode, reply) ||
      !exchange_.QueryReader(kIdentQueryVersion, version))
    return finish(false);
  // The record keeps 63 characters: a longer version reply cannot be told
  // apart from a cut one.
  if (version.size() >= kVersionReplyLimit) return finish(false);

  std::string reported = version.substr(0, 7);
  reported = reported.substr(0, reported.find(' '));
  CopyField(record.reportedModel, reported);
  const char kind = version.size() > 7 ? version[7] : '\0';
  state_.interfaceKind = kind == 'B' ? kLinkBluetooth : kind == 'U' ? kLinkUsb : kLinkRs232c;

  if (!LookupModelRecord(folder_, version, record)) return finish(false);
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
  if (!out.assembly.empty()) out.assembly.back() = 'X';
  out.field6 = Field(fields, 6);
  out.field10 = Field(fields, 10);
  const std::string f11 = Field(fields, 11);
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

bool ReaderOps::LeaveSettingMode() {
  const std::string frame = Framed(kCmdSetn);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    uint8_t answer = 0;
    if (exchange_.SendAndWaitByte(Bytes(frame), kAckNak, &answer, kLeaveWaitMs) && answer == kACK)
      return true;
  }
  return false;
}

bool ReaderOps::EndSession() {
  const PORT_CONFIG& port = state_.port;
  if (!link_.ConfigureLine(port.baud, port.dataBits, port.stopBits, port.parity)) return false;
  const std::string bytes{static_cast<char>(kSYN), static_cast<char>(kETB),
                          static_cast<char>(kSYN)};
  uint8_t answer = 0;
  return exchange_.SendAndWaitByte(Bytes(bytes), kAck, &answer, kEndWaitMs);
}

bool ReaderOps::EscapeCradle() {
  const std::string frame = Framed(kCmdEsc);
  unsigned written = 0;
  return link_.Write(Bytes(frame).data(), static_cast<int>(frame.size()), &written);
}

bool ReaderOps::DisconnectBluetoothCradle(int reason) {
  const std::string wake{static_cast<char>(kSYN), static_cast<char>(kEM), static_cast<char>(kSYN)};
  uint8_t answer = 0;
  if (!exchange_.SendAndWaitByte(Bytes(wake), kAckNak, &answer, kDisconnectWaitMs)) return false;
  link_.Pause(kDisconnectPauseMs);
  char text[40];
  std::snprintf(text, sizeof text, "BLE_DISCONNECT_R,%03d,%03d", reason, 2);
  const std::string frame = Framed(text);
  unsigned written = 0;
  if (!link_.Write(Bytes(frame).data(), static_cast<int>(frame.size()), &written)) return false;
  link_.Pause(kDisconnectPauseMs);
  return true;
}

}  // namespace voskel
