/*
 * Holds two fixed prefix tables; the spans stay valid for the whole run because the arrays are
 * static.
 */
#include "agent/agent_model_rules.h"

namespace voskel {

std::span<const tarnel::PrefixCase> RewriteNameCases() {
  // Longer prefixes stand before shorter ones: searched from the top, RV52 gives "RV52E" before
  // the general RV could give "RV41".
  static constexpr tarnel::PrefixCase kCases[] = {
      {"RV46", "RV46"}, {"RV52", "RV52E"}, {"RV", "RV41"},   {"WP5", "WP52"},
      {"WP", "WP43"},   {"LM43", "LM43"},  {"LM5", "LM52X"}, {"LM", "LM41"}};
  return kCases;
}

std::span<const tarnel::PrefixCase> WideMachineNameCases() {
  // From identification version 10 on, read as a number.
  static constexpr tarnel::PrefixCase kCases[] = {{"LM52", "+LM52XN", "10", true}};
  return kCases;
}

}  // namespace voskel
