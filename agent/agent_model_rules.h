#pragma once
// The agent's own product rules on a reader's model names. The agent serves
// readers of every family with one table: these are not a family's rules (a
// family library derives its firmware names by rules of its own).
#include <span>

#include "settings/core/model/model_rules.h"

namespace voskel {

// The rewrite name derived from the reported model name when the model's
// definition gives none; no case: empty.
std::span<const tarnel::PrefixCase> RewriteNameCases();
// The machine name that replaces one of the wide-image series, asked with
// the identification text as the version (its last two digits).
std::span<const tarnel::PrefixCase> WideMachineNameCases();

}  // namespace voskel
