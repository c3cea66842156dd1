#pragma once
// Scrambling of the model identification text of setting files
// ([SCANNERINFO] Model). One reversible routine, shared by the settings
// libraries and the agent library so that both read each other's files.
#include <string>
#include <string_view>

namespace tarnel {

// Texts of at most this many characters use the short start value, longer
// ones (the labelled parameter-version form) the long one.
inline constexpr size_t kModelScrambleShortMax = 15;

// Every graphic ASCII character except the two quote marks is replaced by
// another one of that set, chosen by its position; all other bytes (space,
// quotes, control and non-ASCII bytes) stay as they are, so the result is
// always a safe one-line profile value whose ends are never trimmed away.
std::string ScrambleModelText(std::string_view plain);
std::string UnscrambleModelText(std::string_view scrambled);

}  // namespace tarnel
