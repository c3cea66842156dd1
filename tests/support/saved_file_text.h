#pragma once
// A saved setting file as tests compare it: its text from [PARAMETERS] on
// (its name and date above differ from save to save) and the first line
// where two such texts part.
#include <string>

namespace tarnel::testing {

inline std::string ParametersPart(const std::string& text) {
  const size_t from = text.find("[PARAMETERS]");
  return from == std::string::npos ? text : text.substr(from);
}

// The first line in which two saved files differ, both ways; empty when equal.
inline std::string DifferentLine(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  const auto line = [at](const std::string& text) {
    const size_t from = text.rfind('\n', at == 0 ? 0 : at - 1) + 1;
    return text.substr(from, text.find('\r', from) - from);
  };
  return line(a) + " -> " + line(b);
}

}  // namespace tarnel::testing
