/*
 * Checks the model text of a connected unit before a firmware rewrite and converts it where the
 * rules ask for that. CheckModelBeforeRewrite reads the version reply, lets ConvertAssemblyModel
 * save the settings, write the new text and restore the settings, then reads the reply again to
 * see whether the text took. The version query and the table write open the link if needed and
 * close it when done, so each step starts on a fresh link.
 */
#include "settings/link/commands/family_a/assembly_check.h"

#include <vector>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/vocab/family_a/vocab_a.h"

namespace tarnel {

namespace {

// Only units of this part number carry an older model text to convert.
constexpr std::string_view kConvertiblePart = "582093";
// The trailing blank belongs to the text: the check after the conversion compares the whole
// string.
constexpr std::string_view kTargetModel = "LM52XN ";
constexpr int kVersionWaitMs = 2000;  // the session's Bluetooth margin is added
// Steps 1 and 2 cover connecting and preparing, 3 to 22 the 20 rebuild passes, and 23 the end.
// Changing the number of passes means changing the total as well.
constexpr int kConversionSteps = 23, kRebuildPasses = 20;
constexpr int kRebuildPassMs = 1000, kAfterSetnMs = 200, kAfterWriteBackMs = 2000;

}  // namespace

AssemblyCheck::AssemblyCheck(ReaderSession& session, SettingsTransfer& transfer, ICommandUi& ui,
                             SaveSettings save)
    : session_(session), transfer_(transfer), ui_(ui), save_(std::move(save)) {}

// Returns false so that a failing step can show its text and return in one statement.
bool AssemblyCheck::Error(int textId, std::initializer_list<std::string> args) {
  ui_.Message(plat::MsgKind::Error, textId, args);
  return false;
}

// A link that is already open is used as it is, without being configured again. One that opens but
// cannot be configured is closed, so false leaves no link open from here.
bool AssemblyCheck::OpenOnLine(const PORT_CONFIG& line) {
  IReaderLink& link = session_.Link();
  if (link.IsOpen()) return true;
  if (!link.Open(line.port)) return false;
  if (link.Configure(line.baud, line.dataBits, line.stopBits, line.parity, kFlowNone)) return true;
  link.Close();
  return false;
}

// Puts the header and terminator of the line around the text: with 0x02 and CR LF, 5 characters go
// out as 8 bytes. Old input is purged first, so that it is not taken for the reply.
void AssemblyCheck::SendInFraming(const PORT_CONFIG& line, std::string_view text) {
  std::string bytes;
  if (line.headerEnabled > 0) bytes.push_back(static_cast<char>(line.headerByte));
  bytes += text;
  for (int i = 0; i < line.terminatorLength && i < 2; ++i)
    bytes.push_back(static_cast<char>(line.terminator[i]));
  session_.PurgeLink();
  unsigned written = 0;
  session_.Link().Send(reinterpret_cast<const uint8_t*>(bytes.data()),
                       static_cast<int>(bytes.size()), &written);
}

bool AssemblyCheck::QueryVersionAssembly(const PORT_CONFIG& line, std::string* accepted) {
  bool ok = false;
  if (OpenOnLine(line)) {
    SendInFraming(line, kVersionAssemblyQueryA);
    const int limit =
        kVersionWaitMs + (session_.OnBluetooth() ? session_.Timings().textWaitExtraBluetoothMs : 0);
    std::string collected;
    const auto outcome = session_.WaitFor(
        collected,
        [](std::string_view text) {
          // Runs on what has been collected so far, so a reply that is too short or not yet
          // accepted keeps the wait going until the time limit.
          return text.size() >= kVersionReplyMinimum && AcceptedVersionReply(text)
                     ? 1
                     : ReaderSession::kPending;
        },
        static_cast<uint32_t>(limit), static_cast<size_t>(session_.Protocol().replyBufferBytes));
    if (outcome.matched()) {
      *accepted = *AcceptedVersionReply(collected);
      ok = true;
    }
  }
  // Closes the link after success and failure alike, even one that was open before the query.
  if (session_.Link().IsOpen()) session_.Link().Close();
  return ok;
}

bool AssemblyCheck::ReadVersionInfo(const PORT_CONFIG& line, AssemblyTexts* out) {
  std::string accepted;
  if (!QueryVersionAssembly(line, &accepted)) return Error(ids::kConnectFailedRs232c);
  const auto texts = SplitVersionReply(accepted);
  if (!texts) return Error(ids::kConnectFailedRs232c);
  *out = *texts;
  return true;
}

// True means the rewrite may go on, which includes units that need no conversion; converted tells
// those apart. False means that a read or the conversion failed, the user declined, or the new
// text did not show up.
bool AssemblyCheck::CheckModelBeforeRewrite(const PORT_CONFIG& line, bool* converted) {
  *converted = false;
  ui_.SetWaitText(session_.LinkKind() == kInterfaceUsb ? ids::kWritingRomUsb : ids::kWritingRom,
                  false);
  ui_.ShowWait(true);
  // The steps sit in a lambda so that each early return still passes the ShowWait(false) below.
  const bool ok = [&] {
    AssemblyTexts unit;
    if (!ReadVersionInfo(line, &unit)) return false;
    // rfind from position 0 tests the beginning: "5820931" matches, "1582093" does not.
    if (unit.partNumber.rfind(kConvertiblePart, 0) != 0 ||
        FamilyAModelRules().Answer(a_rule::kAssemblyConversion, unit.modelText) != a_rule::kYes)
      return true;
    if (!ConvertAssemblyModel(line, unit, kTargetModel)) return false;
    if (!ReadVersionInfo(line, &unit)) return false;
    *converted = unit.modelText == kTargetModel;
    return *converted;
  }();
  ui_.ShowWait(false);
  return ok;
}

bool AssemblyCheck::ConvertAssemblyModel(const PORT_CONFIG& line, const AssemblyTexts& unit,
                                         std::string_view target) {
  ui_.SetWaitStep(1, kConversionSteps);
  std::vector<uint8_t> image(session_.Timings().imageBytes);
  if (const Status connected = session_.ConnectToReader(image, nullptr, nullptr, true, true);
      !connected) {
    // A textId of 0 means there is no text to show, so the failure stays silent here.
    if (connected.textId) ui_.Message(plat::MsgKind::Error, connected.textId);
    return false;
  }
  if (!session_.SendSetnCommand()) {
    session_.CloseReaderLink();
    return Error(ids::kConnectFailedRs232c);
  }
  COMM_DATA found;
  if (!session_.DetectReaderLineSettings(line.baud, &found)) {
    session_.CloseReaderLink();
    return Error(ids::kConnectFailedRs232c);
  }
  session_.PauseMs(kAfterSetnMs);
  ui_.SetWaitStep(2, kConversionSteps);

  // The conversion returns the unit to its factory settings: they are kept
  // in a file first, and the user agrees knowing where.
  const std::string saved = save_ ? save_(image) : std::string();
  if (saved.empty()) {
    session_.CloseReaderLink();
    return Error(ids::kConversionNotSaved);
  }
  if (ui_.Message(plat::MsgKind::Confirmation, ids::kConfirmModelConversion,
                  {std::string(target), saved}, plat::MsgButtons::YesNo) != plat::MsgAnswer::Yes) {
    session_.CloseReaderLink();
    return false;
  }
  if (!SendAssemblyTableWrite(line, unit, target)) return Error(ids::kConnectFailedRs232c);

  // The unit rebuilds itself; nothing is read from it meanwhile.
  for (int pass = 0; pass < kRebuildPasses; ++pass) {
    session_.PauseMs(kRebuildPassMs);
    ui_.SetWaitStep(3 + pass, kConversionSteps);
  }
  // Sends back the image that was saved before the conversion.
  SendRequest request;
  request.paramImage = image;
  request.paramLength = static_cast<int>(image.size());
  request.announceCompletion = false;  // the firmware update tells its own end
  const bool writtenBack = bool(transfer_.TransmitParameters(0, request));
  // The unit is already converted at this point, so the message names the file that still holds
  // the settings.
  if (!writtenBack) ui_.Message(plat::MsgKind::Error, ids::kConversionSettingsLost, {saved});
  session_.PauseMs(kAfterWriteBackMs);
  ui_.SetWaitStep(kConversionSteps, kConversionSteps);
  return writtenBack;
}

// True means the command was sent, not that the unit took it; the second version read in
// CheckModelBeforeRewrite settles that. An empty command ends here before the link is opened.
bool AssemblyCheck::SendAssemblyTableWrite(const PORT_CONFIG& line, const AssemblyTexts& unit,
                                           std::string_view modelText) {
  const std::string command = AssemblyTableWriteCommand(unit, modelText);
  if (command.empty()) return false;
  if (!OpenOnLine(line)) return false;
  SendInFraming(line, command);
  session_.Link().Close();
  return true;
}

}  // namespace tarnel
