// The firmware exports: reader (checked and unchecked), cradle and the
// cradle's Bluetooth module.
#include "agent/agent.h"
#include "agent/agent_codes.h"
#include "agent/firmware_rewrite.h"
#include "platform/files.h"

namespace voskel {
namespace {

constexpr uint32_t kWakePauseMs = 500;
constexpr uint32_t kBeforeRewriteMs = 8000;
constexpr uint32_t kCradleDisconnectPauseMs = 3000;
constexpr int kDisconnectForRewrite = 20;
constexpr std::string_view kDefaultModule = "DXKB3BL";
constexpr std::string_view kDefaultModuleRewrite = "DXBLE";

}  // namespace

// Shared last step of the updates: the link is closed whatever the result. Success is tested
// before Stopped(), so a stop that comes after a finished rewrite does not hide it. Other results
// are added to `base`, which gives each kind of update its own range of codes.
int Agent::RewriteOutcome(int result, int base) {
  link_.Close();
  if (result == kRewriteDone) return kOk;
  if (Stopped()) return kStopped;
  return base + result;
}

// The reader is identified in a session of its own, which is ended before the file is compared and
// the rewrite starts. IdentifyReader fills state_.reader, from which both the model check and the
// rewrite name are taken, so it has to come first.
int Agent::UpdateScannerFirmware(const std::string& file) {
  state_.abort = 0;
  if (!plat::IsRegularFile(file)) return kFirmwareFileMissing;
  if (!OpenLink()) return kFirmwareLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  if (!ops.WakeUp(3)) return CloseWith(kFirmwareIdentifyFailed);
  link_.Pause(kWakePauseMs);
  if (!ops.IdentifyReader(&state_.reader)) return LeaveEndClose(ops, kFirmwareIdentifyFailed);
  // EndSession is tried only once setting mode has been left. From here on the session is over,
  // and a failure needs nothing more than closing the link.
  if (!ops.LeaveSettingMode() || !ops.EndSession()) return CloseWith(kFirmwareIdentifyFailed);
  link_.Pause(kWakePauseMs);
  if (!MatchFirmwareModel(file, FieldView(state_.reader.machineName)))
    return CloseWith(kFirmwareOtherModel);
  // The long pause comes after the model check, so a file for another model is refused without it.
  link_.Pause(kBeforeRewriteMs);
  const int result = RunFirmwareRewrite(link_, state_,
                                        {file, std::string(FieldView(state_.reader.rewriteName)),
                                         state_.port, RewriteSpeed::High, RewriteTarget::Reader});
  return RewriteOutcome(result, kFirmwareRewriteBase);
}

int Agent::UpdateScannerFirmwareNoCheck(const std::string& file) {
  state_.abort = 0;
  if (!plat::IsRegularFile(file)) return kFirmwareFileMissing;
  if (!OpenLink()) return kFirmwareLinkNotOpened;
  link_.Pause(kWakePauseMs);
  const int result = RunFirmwareRewrite(link_, state_,
                                        {file, std::string(FieldView(state_.reader.rewriteName)),
                                         state_.port, RewriteSpeed::Normal, RewriteTarget::Reader});
  return RewriteOutcome(result, kFirmwareRewriteBase);
}

int Agent::UpdateCradleFirmware(const std::string& file) {
  state_.abort = 0;
  if (!plat::IsRegularFile(file)) return kCradleFileMissing;
  if (!OpenLink()) return kCradleLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  (void)ops.DisconnectBluetoothCradle(kDisconnectForRewrite);
  link_.Pause(kCradleDisconnectPauseMs);
  if (Stopped()) return CloseWith(kStopped);
  if (!ops.WakeUp(5)) return CloseWith(kCradleIdentifyFailed);
  CradleIdentity cradle;
  // Once identification has been tried, a failure or a file for another model calls EscapeCradle
  // before the link closes, while the cradle can still be reached.
  if (!ops.IdentifyCradle(cradle)) {
    ops.EscapeCradle();
    return CloseWith(kCradleIdentifyFailed);
  }
  // field10 is what the file must match; field11 goes to the rewrite as its name.
  if (!MatchFirmwareModel(file, cradle.field10)) {
    ops.EscapeCradle();
    return CloseWith(kCradleOtherModel);
  }
  link_.Pause(kWakePauseMs);
  if (Stopped()) return CloseWith(kStopped);
  const int result = RunFirmwareRewrite(
      link_, state_,
      {file, cradle.field11, state_.port, RewriteSpeed::Normal, RewriteTarget::Cradle});
  return RewriteOutcome(result, kCradleRewriteBase);
}

int Agent::UpdateCradleModuleFirmware(const std::string& file) {
  state_.abort = 0;
  if (!plat::IsRegularFile(file)) return kModuleFileMissing;
  if (!OpenLink()) return kModuleLinkNotOpened;
  ReaderOps ops(link_, state_, places_.programFolder);
  (void)ops.DisconnectBluetoothCradle(kDisconnectForRewrite);
  link_.Pause(kCradleDisconnectPauseMs);
  if (Stopped()) return CloseWith(kStopped);
  if (!ops.WakeUp(5)) return CloseWith(kModuleIdentifyFailed);
  link_.Pause(kWakePauseMs);
  if (Stopped()) return CloseWith(kStopped);
  CradleIdentity cradle;
  if (!ops.IdentifyCradle(cradle)) {
    ops.EscapeCradle();
    return CloseWith(kModuleIdentifyFailed);
  }
  // A cradle that reports no module name is treated as "DXKB3BL", and without a rewrite name
  // "DXBLE" is used. The two defaults apply independently.
  const std::string module = cradle.module.empty() ? std::string(kDefaultModule) : cradle.module;
  const std::string rewrite =
      cradle.moduleRewrite.empty() ? std::string(kDefaultModuleRewrite) : cradle.moduleRewrite;
  // Matching either module name is enough; an empty module2 is not compared at all.
  if (!MatchFirmwareModel(file, module) &&
      (cradle.module2.empty() || !MatchFirmwareModel(file, cradle.module2))) {
    ops.EscapeCradle();
    // MatchFirmwareModelSix only chooses between two error codes here; the file is refused either
    // way.
    return CloseWith(MatchFirmwareModelSix(file, module) ? kModuleSixOnly : kModuleNoMatch);
  }
  const int result = RunFirmwareRewrite(
      link_, state_, {file, rewrite, state_.port, RewriteSpeed::Normal, RewriteTarget::Cradle});
  // Has to run before RewriteOutcome, which closes the link.
  if (result == kRewriteRefused) ops.EscapeCradle();
  return RewriteOutcome(result, kModuleRewriteBase);
}

// The header is read into local strings first, so the caller's buffers stay untouched when reading
// fails.
bool Agent::GetModelInfoFromSyq(const std::string& file, char* model, char* version) {
  std::string m, v;
  if (!ReadFirmwareHeader(file, m, v)) return false;
  CopyOut(model, m, 8);
  CopyOut(version, v, 7);
  return true;
}

}  // namespace voskel
