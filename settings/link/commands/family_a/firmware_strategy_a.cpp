/*
 * Builds a FirmwareStrategy from closures that hold the `series` and `paramVersion` callbacks by
 * value and call them each time a command or an expected model field is wanted, so an answer
 * follows the model of that moment. The answers come from the family's rule and link tables; the
 * unit check is hooked in only when the caller gave one.
 */
#include "settings/link/commands/family_a/firmware_strategy_a.h"

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/model/model_rules.h"
#include "settings/link/commands/family_a/firmware_tables_a.h"
#include "settings/link/protocol/firmware_header_scramble.h"

namespace tarnel {

namespace {
// Only the units of this file group may carry a model text to convert first.
constexpr std::string_view kConvertedGroup = "LM52";
}  // namespace

FirmwareStrategy FamilyAFirmwareStrategy(std::function<std::string()> series,
                                         std::function<std::string()> paramVersion,
                                         UnitCheck checkUnit) {
  FirmwareStrategy strategy;
  strategy.command = [series](int linkKind, int speed) {
    return FamilyARewriteCommand(series(), linkKind, speed);
  };
  strategy.expectedModel = [series, paramVersion](int linkKind, std::string_view secondText) {
    return FamilyAExpectedModelField(series(), linkKind, paramVersion(), secondText);
  };
  strategy.minimumFileBytes = kFirmwareHeaderBytes;
  strategy.failedSendEnds = true;
  if (checkUnit)
    strategy.beforeRewrite = [series, checkUnit](const PORT_CONFIG& line) {
      if (FamilyAModelRules().Answer(a_rule::kFirmwareFileGroup, series()) != kConvertedGroup)
        return true;
      // The flag goes no further: a conversion closes the link, and the rewrite notices that by
      // asking whether the link is still open.
      bool converted = false;
      return checkUnit(line, &converted);
    };
  return strategy;
}

}  // namespace tarnel
