/*
 * Rewrites the firmware of a reader or its cradle and reads the model and version from firmware
 * files. A rewrite is a fixed exchange: command, OK, line change, file by XMODEM, then the
 * device's own text messages, each awaited by WaitForReplyText. The header functions work on the
 * file alone and share FileHeader, which gives nothing for a file too short to hold a header.
 */
#include "agent/firmware_rewrite.h"

#include <array>
#include <fstream>
#include <optional>
#include <utility>

#include "agent/agent_exchange.h"
#include "agent/agent_xmodem.h"
#include "platform/files.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/line_settings.h"

namespace voskel {
namespace {

using tarnel::ReaderSession;

constexpr uint32_t kDownloadStartMs = 2000;
constexpr uint32_t kWritingStartMs = 2000;
// Three minutes, far longer than the other waits, because the device reports the result only after
// the writing has finished.
constexpr uint32_t kWriteResultMs = 180000;
constexpr uint32_t kMachineVersionMs = 5000;

constexpr std::string_view kDownloadStart = "TEST OK\rDOWNLOAD START(XMODEM 1K)\r";
constexpr std::string_view kRamError = "RAM ERROR !";
constexpr std::string_view kWriting = "SYSTEM PROGRAM WRITING...\r";
constexpr std::string_view kCommunicationError = "COMMUNICATION ERROR !\r";
constexpr std::string_view kCradleWriting =
    "SYSTEM PROGRAM WRITING...\rDO NOT TURN OFF THE POWER !\r";
constexpr std::string_view kCradleCommunicationError =
    "COMMUNICATION ERROR !\rSYSTEM PROGRAM RESTARTS AUTOMATICALLY\r";
constexpr std::string_view kWriteOk =
    "SYSTEM PROGRAM WRITE OK\rSYSTEM PROGRAM RESTARTS AUTOMATICALLY\r";
constexpr std::string_view kWriteNg = "SYSTEM PROGRAM WRITE NG\r";
constexpr std::string_view kMachineVersionError = "MACHINE VERSION ERROR !\r";

// The file's scrambled header, or nothing. Only a regular file is opened:
// a FIFO or a device could block for ever.
std::optional<std::string> FileHeader(const std::string& file) {
  if (!plat::IsRegularFile(file)) return std::nullopt;
  std::string head(tarnel::kFirmwareHeaderBytes, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  if (in.gcount() != static_cast<std::streamsize>(head.size())) return std::nullopt;
  return head;
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The unscrambled header's model field, NUL padded, or nothing.
std::optional<std::array<char, tarnel::kFirmwareModelChars>> HeaderModel(const std::string& file) {
  const auto head = FileHeader(file);
  if (!head) return std::nullopt;
  const auto model = tarnel::FirmwareFileModel(Bytes(*head));
  if (!model) return std::nullopt;
  std::array<char, tarnel::kFirmwareModelChars> field{};
  std::copy(model->begin(), model->end(), field.begin());
  return field;
}

void SendCommand(AgentLink& link, const tarnel::PORT_CONFIG& port, const std::string& command,
                 RewriteTarget target) {
  unsigned written = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(command.data());
  // The cradle takes the command between STX and ETX whatever the port settings say; a reader gets
  // the configured header and terminator instead.
  if (target == RewriteTarget::Cradle) {
    (void)link.WriteByte(tarnel::kSTX);
    (void)link.Write(bytes, static_cast<int>(command.size()), &written);
    (void)link.WriteByte(tarnel::kETX);
    return;
  }
  if (port.headerEnabled > 0) (void)link.WriteByte(port.headerByte);
  (void)link.Write(bytes, static_cast<int>(command.size()), &written);
  // The second limit keeps the loop inside the two-byte terminator array even if the length is
  // larger.
  for (int i = 0; i < port.terminatorLength && i < 2; ++i) (void)link.WriteByte(port.terminator[i]);
}

}  // namespace

// Collects the device's text until success or failure appears in it or the time runs out. carry
// links two waits: text that arrived behind the first message is handed to the next wait, which
// would otherwise miss it.
bool WaitForReplyText(AgentLink& link, std::string_view success, std::string_view failure,
                      uint32_t timeoutMs, std::string* carry) {
  // exchange empties the caller's carry at once, so after a failed wait it holds nothing old.
  std::string collected = carry ? std::exchange(*carry, {}) : std::string();
  size_t found = std::string::npos;
  const auto outcome = link.WaitFor(
      collected,
      [&](std::string_view got) {
        // Success is looked for first and wins when both texts have already arrived.
        if ((found = got.find(success)) != std::string_view::npos) return 1;
        if (got.find(failure) != std::string_view::npos) return 0;
        return ReaderSession::kPending;
      },
      timeoutMs, kCollectBytes);
  const bool ok = outcome.matched() && outcome.value == 1;
  // If "SYSTEM PROGRAM WRITING..." and its CR were followed by "SYSTEM PRO" in the same read,
  // those ten characters are kept as the start of the next message.
  if (ok && carry) *carry = collected.substr(found + success.size());
  return ok;
}

int RunFirmwareRewrite(AgentLink& link, AgentState& state, const RewriteRequest& request) {
  try {
    std::string command = std::string(tarnel::kRewritePrefix) + request.rewriteName;
    tarnel::LineSetting line{request.port.baud, request.port.dataBits, request.port.stopBits,
                             request.port.parity};
    // On RS-232C the command itself names the speed for the transfer, and line is set to the same
    // values so that both ends change together. On other links the requested port settings stay.
    if (state.interfaceKind == 1) {
      const bool high = request.speed == RewriteSpeed::High;
      command += high ? "_+B115200+PN+D8+S1" : "_+B38400+PN+D8+S1";
      line = {high ? "115200" : "38400", "8", "1", "NONE"};
    }
    (void)link.Purge();
    SendCommand(link, request.port, command, request.target);
    // The OK is awaited at the old settings, so the line may be changed only after it has arrived.
    if (!Exchange(link, state).WaitForToken("OK")) return kRewriteRefused;
    if (!link.ConfigureLine(line.baud, line.dataBits, line.stopBits, line.parity))
      return kRewriteRefused;
    (void)link.Purge();
    // The device takes the file even after reporting a RAM error; logged.
    (void)WaitForReplyText(link, kDownloadStart, kRamError, kDownloadStartMs);
    std::string bytes;
    if (!plat::ReadWholeFile(request.file, bytes)) return kRewriteRefused;
    const bool sent = XmodemSend(link, state, reinterpret_cast<const uint8_t*>(bytes.data()),
                                 static_cast<unsigned>(bytes.size()));
    // Swapping with an empty string frees the file's memory before the long waits; clear would
    // usually keep it.
    std::string().swap(bytes);
    if (!sent)
      return WaitForReplyText(link, kMachineVersionError, "", kMachineVersionMs)
                 ? kRewriteMachineVersion
                 : kRewriteTransferFailed;
    const bool cradle = request.target == RewriteTarget::Cradle;
    std::string carry;
    if (!WaitForReplyText(link, cradle ? kCradleWriting : kWriting,
                          cradle ? kCradleCommunicationError : kCommunicationError, kWritingStartMs,
                          &carry))
      return kRewriteNotWriting;
    // For the cradle the start of writing already counts as done; its write result is not awaited.
    if (cradle) return kRewriteDone;
    return WaitForReplyText(link, kWriteOk, kWriteNg, kWriteResultMs, &carry) ? kRewriteDone
                                                                              : kRewriteWriteFailed;
  } catch (...) {
    return kRewriteException;
  }
}

// Compares only as many characters as were given, so "AB" matches a header model "ABC". An empty
// model is refused, as it would match every header.
bool MatchFirmwareModel(const std::string& file, std::string_view model) {
  if (model.empty() || model.size() > tarnel::kFirmwareModelChars) return false;
  const auto field = HeaderModel(file);
  return field && std::string_view(field->data(), model.size()) == model;
}

// Always compares six characters: a longer model is cut and a shorter one filled with NUL. Here
// "AB" does not match a header model "ABC", unlike in MatchFirmwareModel.
bool MatchFirmwareModelSix(const std::string& file, std::string_view model) {
  const auto field = HeaderModel(file);
  if (!field) return false;
  std::array<char, 6> given{};
  std::copy_n(model.begin(), std::min<size_t>(model.size(), 6), given.begin());
  return std::equal(given.begin(), given.end(), field->begin());
}

bool ReadFirmwareHeader(const std::string& file, std::string& model, std::string& version) {
  const auto head = FileHeader(file);
  if (!head) return false;
  const auto m = tarnel::FirmwareFileModel(Bytes(*head));
  const auto v = tarnel::FirmwareFileVersion(Bytes(*head));
  // Both fields must be readable before either output is written, so a false result leaves the
  // caller's strings unchanged.
  if (!m || !v) return false;
  model = *m;
  version = *v;
  // Drops a last part from the version, but only behind at least four characters: "01.02.03" has
  // its last dot at 5 and becomes "01.02", while "1.02" has it at 1 and stays whole.
  if (const size_t dot = version.rfind('.'); dot != std::string::npos && dot >= 4)
    version.resize(dot);
  return true;
}

}  // namespace voskel
