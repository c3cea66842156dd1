#include "settings/link/commands/family_b/firmware_strategy_b.h"

#include "settings/core/strings/family_b_ids.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/reply_fields.h"

namespace tarnel {

FirmwareStrategy FamilyBFirmwareStrategy(const SETTINGS& settings) {
  FirmwareStrategy strategy;
  strategy.command = [&settings](int, int) {
    return RewriteCommand{kRewritePrefix + std::string(FieldText(settings.Head.rewriteName)),
                          std::nullopt};
  };
  // The machine name's field as it is held, never cut at its first NUL: a
  // short name must not match a longer model's file.
  strategy.expectedModel = [&settings](int, std::string_view) {
    return std::optional<std::string>(
        std::string(settings.Head.machineName, kFamilyBModelFieldBytes));
  };
  strategy.comparedModelBytes = kFamilyBModelFieldBytes;
  strategy.minimumFileBytes = kFirmwareHeaderBytes;
  strategy.bluetoothCompletedText = ids::b::kBluetoothDownloadDone;
  return strategy;
}

}  // namespace tarnel
