/*
 * Turns faults into words and back by scanning one shared table, so both directions agree.
 */
#include "tests/reader_sim/sim_script.h"

#include <array>
#include <utility>

namespace sim {
namespace {

constexpr std::array<std::pair<Fault, std::string_view>, 5> kNames = {{
    {Fault::None, "none"},
    {Fault::Silence, "silence"},
    {Fault::Nak, "nak"},
    {Fault::Garbage, "garbage"},
    {Fault::CutLine, "cut-line"},
}};

}  // namespace

std::string_view FaultName(Fault fault) {
  for (const auto& [f, name] : kNames)
    if (f == fault) return name;
  // A fault without a row in the table reads the same as Fault::None.
  return "none";
}

std::optional<Fault> ParseFault(std::string_view name) {
  for (const auto& [f, n] : kNames)
    if (n == name) return f;
  // The match is exact: "NAK" gives nullopt, which stays distinct from a parsed "none".
  return std::nullopt;
}

}  // namespace sim
