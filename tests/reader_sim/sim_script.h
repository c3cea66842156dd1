#pragma once
// A small script for the simulated device: each step waits for some bytes
// from the tool and answers with a reply or a named fault.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

enum class Fault {
  None,     // send the reply parts
  Silence,  // answer nothing
  Nak,      // answer NAK instead of the reply
  Garbage,  // answer bytes that mean nothing to the tool
  CutLine,  // hang up: the master side closes
};

std::string_view FaultName(Fault fault);
std::optional<Fault> ParseFault(std::string_view name);

struct Step {
  std::string expect;              // bytes to wait for ("" answers at once)
  std::vector<std::string> reply;  // parts, written one by one
  int pauseMs = 0;                 // between parts (splits a reply over reads)
  Fault fault = Fault::None;
};

inline Step Answer(std::string expect, std::string reply) {
  return Step{std::move(expect), {std::move(reply)}, 0, Fault::None};
}
inline Step Misbehave(std::string expect, Fault fault) {
  return Step{std::move(expect), {}, 0, fault};
}

}  // namespace sim
