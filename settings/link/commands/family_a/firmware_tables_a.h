#pragma once
// Family A's firmware rewrite knows its commands and the files it accepts by
// series: the rewrite command of each series per link (RS-232C with the
// update speed), and the model field a firmware file must carry.
#include <optional>
#include <string>
#include <string_view>

#include "settings/link/commands/firmware_rewrite.h"

namespace tarnel {

// `linkKind`: 0 USB-COM, 1 RS-232C, 2 Bluetooth; `speed` 0 Normal, 1 High
// Speed (RS-232C only; another value gets no command there).
RewriteCommand FamilyARewriteCommand(std::string_view series, int linkKind, int speed);

// The model field a file for this model carries; `paramVersion` is the
// model row's, `secondText` the file's second model text. nullopt: no file
// fits (the rewrite refuses every one).
std::optional<std::string> FamilyAExpectedModelField(std::string_view series, int linkKind,
                                                     std::string_view paramVersion,
                                                     std::string_view secondText);

}  // namespace tarnel
